/*
 * Supplies the method names and the header lookups, which scan the fields in order and compare
 * names without regard to ASCII case.
 */
#include "platform/services/HttpClient.h"

#include <cassert>

namespace inkleap {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    // Folds only A to Z, independent of the locale: 'D' becomes 'd', while '-' and bytes outside
    // ASCII must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::string_view HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Delete: return "DELETE";
  }
  // Reached only by a value outside the enum; with asserts disabled it is named GET.
  assert(false && "unknown HttpMethod");
  return "GET";
}

void HttpHeaders::Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }

const std::string* HttpHeaders::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : fields) {
    // The pointer refers into fields, so adding a field may invalidate it.
    if (SameNameIgnoringCase(fieldName, name)) return &value;
  }
  return nullptr;
}

size_t HttpHeaders::Count(std::string_view name) const {
  size_t count = 0;
  for (const auto& [fieldName, value] : fields) count += SameNameIgnoringCase(fieldName, name) ? 1 : 0;
  return count;
}

}  // namespace inkleap
