#pragma once
// The JSON side of the mechanism kinds of a level's `objects`: their readers (for the reader's kind
// table), their writers (found by the writer's visit of an object) and their checks.

#include <functional>

#include "play/format/JsonReader_internal.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// Readers of one entry of `objects` of each mechanism kind.
LevelObjectDef ReadLaser(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadPipe(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadMoveablePlatform(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadDoorButton(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadLockDoor(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadHook(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadRope(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadSpringController(const Json& value, const JsonPath& path, std::string_view kind);
LevelObjectDef ReadMagnet(const Json& value, const JsonPath& path, std::string_view kind);

// Writers, every field in the documented order.
Json Write(const LaserDef& laser);
Json Write(const PipeDef& pipe);
Json Write(const MoveablePlatformDef& platform);
Json Write(const DoorButtonDef& button);
Json Write(const LockDoorDef& door);
Json Write(const HookDef& hook);
Json Write(const RopeDef& rope);
Json Write(const SpringControllerDef& spring);
Json Write(const MagnetDef& magnet);

// How the content checks lend theirs: a point that must lie on the field, and a moving path from
// `start`.
using PointCheck = std::function<void(const JsonPath& path, Vec2 point)>;
using PathCheck = std::function<void(const JsonPath& path, Vec2 start, const MovePathDef& move)>;

// Checks `object`, the entry at `path` of the content's objects, when it is a mechanism (the
// values, and its references to other objects of `content`); other kinds pass.
void CheckMechanism(const JsonPath& path, const LevelObjectDef& object, const LevelContent& content,
                    const PointCheck& inside, const PathCheck& movePath);

}  // namespace inkleap
