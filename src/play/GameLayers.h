#pragma once
// The physics layers and tags of the game scene, and the collision rules between them. Every
// object of a level sits on one of these layers; the drawing manager's masks are built from them.

#include <string_view>

#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class PhysicsWorld;

namespace layers {
// Layer numbers (0..31) and names.
inline constexpr int DEFAULT = 0;
inline constexpr int IGNORE_RAYCAST = 2;
inline constexpr int BLOCK = 8;       // finished strokes, level blocks, their end caps
inline constexpr int ON_DRAW = 9;     // the stroke being drawn (and the finger's pointer)
inline constexpr int DRAW_AREA = 10;  // draw-area rectangles: found under the finger, touch nothing
inline constexpr int GROUND = 11;     // static scenery; no stroke starts over it
inline constexpr int STAR_BOX = 12;   // star boxes
inline constexpr int GOAL = 13;       // stars, delivery zones, dead zones, coins, the collector (triggers)
inline constexpr int ROPE = 14;       // rope segments

inline constexpr std::string_view BLOCK_NAME = "Block";
inline constexpr std::string_view ON_DRAW_NAME = "OnDraw";
inline constexpr std::string_view DRAW_AREA_NAME = "DrawArea";
inline constexpr std::string_view GROUND_NAME = "Ground";
inline constexpr std::string_view STAR_BOX_NAME = "StarBox";
inline constexpr std::string_view GOAL_NAME = "Goal";
inline constexpr std::string_view ROPE_NAME = "Rope";
}  // namespace layers

namespace tags {
inline constexpr std::string_view BLOCK = "Block";            // level blocks and finished strokes
inline constexpr std::string_view STAR_BOX = "StarBox";
inline constexpr std::string_view DELIVER_ZONE = "DeliverZone";
inline constexpr std::string_view UNDERWATER = "Underwater";
inline constexpr std::string_view COLLECTOR = "Collector";
inline constexpr std::string_view DRAW_AREA = "Inkleap";      // a draw area's collider
inline constexpr std::string_view GROUND = "Ground";
}  // namespace tags

// Names the game's layers in `world` and sets which of them collide: draw areas touch nothing,
// the stroke being drawn touches nothing solid, goals are triggers that meet everything.
void ConfigureGameLayers(PhysicsWorld& world);

// Layers a finger tests to find a draw area.
LayerMask DrawAreaMask();
// Layers under the finger on which no stroke may start.
LayerMask GroundMask();
// Layers that block the straight path from a stroke's last point to the finger.
LayerMask CheckingMask();

}  // namespace inkleap
