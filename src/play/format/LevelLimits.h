#pragma once
// The limits a level file is checked against: the playing field of a 9:16 screen with the
// camera's orthographic size 5, and the sanity ranges of the level's numbers.

#include <cstddef>

namespace inkleap {

// The visible field: about 5.6 units wide, 10 tall, centred on the level's origin.
inline constexpr float FIELD_HALF_WIDTH = 2.8f;
inline constexpr float FIELD_BOTTOM = -5.0f;
inline constexpr float FIELD_TOP = 5.0f;

// Slack around the field for what the player must see and reach: draw areas, stars, ghosts,
// delivery zones, coins, hint points.
inline constexpr float PLAY_MARGIN = 0.25f;
// Slack for scenery that may run off screen: ground outlines, dead zones, the collector.
inline constexpr float SCENERY_MARGIN = 3.0f;

// A star box is watched at a point STAR_BOX_WATCH_Y below its centre (where the camera aims); when
// that point passes these lines the level restarts, so a box must start with it inside them.
inline constexpr float STAR_BOX_LIMIT_X = 3.0f;
inline constexpr float STAR_BOX_LIMIT_BOTTOM = -4.5f;
inline constexpr float STAR_BOX_WATCH_Y = -1.2f;

// Largest ink budget and level height a file may ask for (units).
inline constexpr int MAX_INK_LIMIT = 1000;
inline constexpr float MAX_LEVEL_HEIGHT = 100.0f;
// Theme materials every build has: indexes 0 to THEME_COUNT - 1.
inline constexpr int THEME_COUNT = 38;
// Stars a mode-4 level may hold: its medals are the stars collected, three at most.
inline constexpr int MAX_MEDALS = 3;
// Largest size, radius or width of one object (units), ten fields across: beyond it a number is
// a typo, and drawing it would walk through sizes no screen shows.
inline constexpr float MAX_EXTENT = 100.0f;
// Largest speed, force, power or density a file may give; more sends bodies beyond what the
// physics can step.
inline constexpr float MAX_MAGNITUDE = 10000.0f;
// Largest bounciness of a spring pad (1 throws back as fast as it came).
inline constexpr float MAX_BOUNCE = 10.0f;
// Smallest area of a polygon (square units), below which it is a sliver or a typo.
inline constexpr float MIN_POLYGON_AREA = 1e-3f;

// Ceilings on counts and lengths, far above any level a player can read, so a file at every
// ceiling still loads and sets up in well under a second (bench/bench_level_load).
// Largest level file, in bytes; the catalogue's largest is about 4 KB.
inline constexpr size_t MAX_LEVEL_FILE_BYTES = 256 * 1024;
// Deepest nesting of arrays and objects in a level file (a level nests 6 deep).
inline constexpr int MAX_LEVEL_JSON_DEPTH = 16;
// Most members of one JSON object, and most elements of one JSON array.
inline constexpr size_t MAX_OBJECT_FIELDS = 32;
inline constexpr size_t MAX_ARRAY_ELEMENTS = 1024;
// Most objects of one kind (stars, coins, ropes ...) and most objects in all holders together.
inline constexpr size_t MAX_OBJECTS_PER_KIND = 64;
inline constexpr size_t MAX_OBJECTS = 256;
// Most points of a polygon outline (ground, block or star box shape).
inline constexpr size_t MAX_POLYGON_POINTS = 128;
// Most points of a move path or a hint line (a hint drawn by hand is a point per frame).
inline constexpr size_t MAX_PATH_POINTS = 512;
// Most ropes of a level: each is a chain of dozens of hinged bodies, and ropes laid over each
// other touch segment by segment, so they cost far more than any other kind.
inline constexpr size_t MAX_ROPES = 4;
// Most nodes of a rope, and its longest course (units): its hinged segments follow the length.
inline constexpr size_t MAX_ROPE_NODES = 16;
inline constexpr float MAX_ROPE_LENGTH = 24.0f;

}  // namespace inkleap
