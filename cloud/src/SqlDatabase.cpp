/*
 * Reads one cell of a row as a number or as text; a column past the end makes at() throw
 * std::out_of_range.
 */
#include "SqlDatabase.h"

namespace inkleap::cloud {

int64_t SqlRow::Int(size_t column) const {
  const SqlValue& cell = cells.at(column);
  if (const int64_t* value = std::get_if<int64_t>(&cell)) return *value;
  if (const std::string* text = std::get_if<std::string>(&cell)) return std::stoll(*text);
  // Only a NULL cell gets here.
  return 0;
}

const std::string& SqlRow::Text(size_t column) const {
  // Static, so the returned reference outlives the call.
  static const std::string empty;
  const std::string* text = std::get_if<std::string>(&cells.at(column));
  return text ? *text : empty;
}

}  // namespace inkleap::cloud
