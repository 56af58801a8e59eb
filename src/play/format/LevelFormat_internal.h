#pragma once
// The three halves of the format behind LevelFileIO.h: JSON to LevelFile (shape of the document),
// the content checks (values, bounds, references), and LevelFile back to JSON.

#include <string>

#include "play/format/JsonReader_internal.h"
#include "play/format/LevelFile.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {

// Builds the level from a parsed document; throws LevelFault on a wrong field, type or name.
LevelFile ReadLevel(const Json& document);

// Checks the level's values and references; throws LevelFault with the JSON path of the first fault.
void CheckLevel(const LevelFile& level, const LevelRules& rules);

// The level as a document of the current schema, keys in the documented order.
Json WriteLevel(const LevelFile& level);

// Indented text of the document; short arrays and small objects stay on one line, point lists
// wrap, so hint lines and outlines stay readable.
std::string PrettyPrint(const Json& document);

}  // namespace inkleap
