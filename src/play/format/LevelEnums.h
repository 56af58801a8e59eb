#pragma once
// The named vocabularies a level file uses: colour classes, draw-area gravities, body materials,
// path interpolation, star-box kinds, block bodies and block gravities. Each enumeration runs from 0 without gaps, and its JSON form
// is the value's name.

#include <optional>
#include <span>
#include <string_view>

#include "platform/geometry/Spline.h"

namespace inkleap {

// Colour class shared by blocks, strokes, draw areas and goal objects; objects interact only when
// their classes are equal. `None` is the level's theme colour; k > 0 is theme material k - 1.
enum class BlockType {
  None,
  Blue,
  Green,
  Olympic,
  Purple,
  Pink,
  Respberry,
  Orange,
  Magenta,
  Mint,
  Blueberry,
  Emerald,
  Salmon,
  Kelly,
  Vanilla,
  Honey,
  Olive,
  Taffy,
  Sky,
  Placement5,
  Placement6,
  Placement7,
  Placement8,
  Placement9,
  Placement10,
  Placement11,
  Placement12,
  Placement13,
  Placement14,
  Placement15,
  Placement16,
  Placement17,
  Placement18,
  Placement19,
  p20,
  Ground,
  Red,
  Yellow,
  Pumpkin,
};

// Gravity of the strokes drawn in a draw area; `Static` strokes stay put.
enum class AreaType { None, Static, Up, Right, Down, Left };

// How a body behaves in water: metal sinks, plastic hovers, wood rises.
enum class BlockMaterial { Metal, Plastic, Wood };

// How a moving object's path runs through its corners: `PathType` of the path code.

// Which star box a level places; the pumpkin keeps its own artwork instead of a shape mesh.
enum class StarBoxKind { StarBox, StarBox_Pumpkin };

// How a level block's body moves: under gravity and pushes, or fixed where it is placed.
enum class BlockBody { Dynamic, Static };

// The direction a level block falls in, at 9.81 units/s² whatever its mass.
enum class GravityType { Up, Down, Left, Right };

// Every name of the enumeration E, indexed by value.
template <class E>
std::span<const std::string_view> EnumNames();

template <>
std::span<const std::string_view> EnumNames<BlockType>();
template <>
std::span<const std::string_view> EnumNames<AreaType>();
template <>
std::span<const std::string_view> EnumNames<BlockMaterial>();
template <>
std::span<const std::string_view> EnumNames<PathType>();
template <>
std::span<const std::string_view> EnumNames<StarBoxKind>();
template <>
std::span<const std::string_view> EnumNames<BlockBody>();
template <>
std::span<const std::string_view> EnumNames<GravityType>();

// The name of `value`, as level files write it.
template <class E>
std::string_view EnumName(E value) {
  return EnumNames<E>()[static_cast<size_t>(value)];
}

// The value named `name` (exact, case-sensitive match), or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto names = EnumNames<E>();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The type's own name for messages ("BlockType").
template <class E>
std::string_view EnumTypeName();

template <>
std::string_view EnumTypeName<BlockType>();
template <>
std::string_view EnumTypeName<AreaType>();
template <>
std::string_view EnumTypeName<BlockMaterial>();
template <>
std::string_view EnumTypeName<PathType>();
template <>
std::string_view EnumTypeName<StarBoxKind>();
template <>
std::string_view EnumTypeName<BlockBody>();
template <>
std::string_view EnumTypeName<GravityType>();

}  // namespace inkleap
