/*
 * Converts strokes to JSON and back. Writing passes each coordinate through Exact, which keeps the
 * numbers short without changing the float they read back as. Reading checks the shape of each
 * stroke and point before converting it and returns at the first mismatch, so a caller gets the
 * whole list or an error. An empty array reads as zero strokes, but a stroke without points is
 * refused.
 */
#include "StrokesFile.h"

#include <charconv>
#include <fstream>
#include <string>

namespace inkleap::sim {

namespace {

// The shortest decimal that reads back as `value`, as a double that prints as that decimal.
double Exact(float value) {
  char text[32];
  const auto [end, written] = std::to_chars(text, text + sizeof text, value);
  // Plain widening is the fallback if to_chars fails. It would turn 0.1f into 0.10000000149011612,
  // where the text "0.1" gives the double 0.1.
  double exact = value;
  if (written == std::errc{}) std::from_chars(text, end, exact);
  return exact;
}

}  // namespace

nlohmann::json StrokesJson(const std::vector<Stroke>& strokes) {
  nlohmann::json json = nlohmann::json::array();
  for (const Stroke& stroke : strokes) {
    nlohmann::json points = nlohmann::json::array();
    for (Vec2 p : stroke) points.push_back({Exact(p.x), Exact(p.y)});
    json.push_back(std::move(points));
  }
  return json;
}

Result<std::vector<Stroke>> ReadStrokesFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Error{"cannot open " + file.string()};
  // With exceptions off, bad syntax yields a discarded value, tested next.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return Error{file.string() + ": not a JSON array of strokes"};
  std::vector<Stroke> strokes;
  for (size_t s = 0; s < json.size(); ++s) {
    const nlohmann::json& stroke = json[s];
    const std::string where = file.string() + ": stroke " + std::to_string(s);
    if (!stroke.is_array() || stroke.empty()) return Error{where + " is not a list of points"};
    Stroke& points = strokes.emplace_back();
    for (const nlohmann::json& p : stroke) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        return Error{where + ": a point is not [x, y]"};
      }
      points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  return strokes;
}

}  // namespace inkleap::sim
