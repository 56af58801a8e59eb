/*
 * Holds the text forms behind EnumName and EnumFromName, which turn an enumeration value into its
 * level-file name and back by position in a table. Entry k must therefore name the enumerator
 * whose value is k. The specializations below hand out read-only views of these constant arrays,
 * plus a label for each enumeration to use in messages. The primary templates are only declared,
 * so an enumeration used without its specializations fails at link time.
 */
#include "play/format/LevelEnums.h"

#include <array>

namespace inkleap {
namespace {

// These spellings are the file format: EnumFromName compares them exactly, so altering even
// "Respberry" or "p20" stops files that contain it from matching.
constexpr std::array<std::string_view, 39> BLOCK_TYPE_NAMES = {
    "None",        "Blue",        "Green",       "Olympic",     "Purple",      "Pink",        "Respberry",
    "Orange",      "Magenta",     "Mint",        "Blueberry",   "Emerald",     "Salmon",      "Kelly",
    "Vanilla",     "Honey",       "Olive",       "Taffy",       "Sky",         "Placement5",  "Placement6",
    "Placement7",  "Placement8",  "Placement9",  "Placement10", "Placement11", "Placement12", "Placement13",
    "Placement14", "Placement15", "Placement16", "Placement17", "Placement18", "Placement19", "p20",
    "Ground",      "Red",         "Yellow",      "Pumpkin",
};
// Pumpkin has value 38, so 39 entries are required. An enumerator added at the end must also
// replace Pumpkin here. The check compares sizes only; order is kept by hand.
static_assert(BLOCK_TYPE_NAMES.size() == static_cast<size_t>(BlockType::Pumpkin) + 1);

// The order differs from GravityType's: "Down" is 4 here but 1 there, so convert between the two
// by name, not by casting.
constexpr std::array<std::string_view, 6> AREA_TYPE_NAMES = {"None", "Static", "Up", "Right", "Down", "Left"};
static_assert(AREA_TYPE_NAMES.size() == static_cast<size_t>(AreaType::Left) + 1);

constexpr std::array<std::string_view, 3> BLOCK_MATERIAL_NAMES = {"Metal", "Plastic", "Wood"};
static_assert(BLOCK_MATERIAL_NAMES.size() == static_cast<size_t>(BlockMaterial::Wood) + 1);

constexpr std::array<std::string_view, 2> PATH_TYPE_NAMES = {"CatmullRom", "Linear"};
static_assert(PATH_TYPE_NAMES.size() == static_cast<size_t>(PathType::Linear) + 1);

constexpr std::array<std::string_view, 2> STAR_BOX_KIND_NAMES = {"StarBox", "StarBox_Pumpkin"};
static_assert(STAR_BOX_KIND_NAMES.size() == static_cast<size_t>(StarBoxKind::StarBox_Pumpkin) + 1);

constexpr std::array<std::string_view, 2> BLOCK_BODY_NAMES = {"Dynamic", "Static"};
static_assert(BLOCK_BODY_NAMES.size() == static_cast<size_t>(BlockBody::Static) + 1);

constexpr std::array<std::string_view, 4> GRAVITY_TYPE_NAMES = {"Up", "Down", "Left", "Right"};
static_assert(GRAVITY_TYPE_NAMES.size() == static_cast<size_t>(GravityType::Right) + 1);

}  // namespace

template <>
std::span<const std::string_view> EnumNames<BlockType>() {
  return BLOCK_TYPE_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<AreaType>() {
  return AREA_TYPE_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<BlockMaterial>() {
  return BLOCK_MATERIAL_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<PathType>() {
  return PATH_TYPE_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<StarBoxKind>() {
  return STAR_BOX_KIND_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<BlockBody>() {
  return BLOCK_BODY_NAMES;
}
template <>
std::span<const std::string_view> EnumNames<GravityType>() {
  return GRAVITY_TYPE_NAMES;
}

template <>
std::string_view EnumTypeName<BlockType>() {
  return "BlockType";
}
template <>
std::string_view EnumTypeName<AreaType>() {
  return "AreaType";
}
template <>
std::string_view EnumTypeName<BlockMaterial>() {
  return "BlockMaterial";
}
template <>
std::string_view EnumTypeName<PathType>() {
  return "PathType";
}
template <>
std::string_view EnumTypeName<StarBoxKind>() {
  return "star box kind";
}
template <>
std::string_view EnumTypeName<BlockBody>() {
  return "body type";
}
template <>
std::string_view EnumTypeName<GravityType>() {
  return "GravityType";
}

}  // namespace inkleap
