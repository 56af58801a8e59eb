#include "shop/ShopCatalogue.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/AssetDirectory.h"

namespace inkleap {

namespace {

using nlohmann::json;

constexpr size_t MAX_FILE_BYTES = 64 * 1024;
// The messages in ParseList and ParsePens spell out 64 KB, 32 and 6 as text, so a changed limit
// needs its message changed too.
constexpr size_t MAX_ITEMS = 32;
constexpr size_t MAX_LAYERS = 6;
constexpr int MAX_PRICE = 100000;

// Reads one entry's fields, naming the entry and the field of the first fault.
class Fields {
 public:
  // Keeps a reference to the entry, so the parsed JSON must outlive this reader; the parse
  // functions hold the list in a local for that reason.
  Fields(const json& entry, std::string where) : entry_(entry), where_(std::move(where)) {}

  bool Ok() const { return error_.empty(); }
  const std::string& ErrorText() const { return error_; }

  std::string Text(const char* key) {
    const auto it = entry_.find(key);
    // An empty string is refused just like a missing key or a value of another type.
    if (it == entry_.end() || !it->is_string() || it->get<std::string>().empty()) {
      Fail(std::string("\"") + key + "\" must be a text");
      return {};
    }
    return it->get<std::string>();
  }
  std::string IconName(const char* key) {
    std::string name = Text(key);
    // After a failed Text the name is empty, the loop does nothing and the earlier error stands.
    // The allowed characters leave no room for a dot or a slash.
    for (char c : name) {
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
        Fail(std::string("\"") + key + "\" must name an icon (a-z, 0-9, _)");
        break;
      }
    }
    return name;
  }
  int Whole(const char* key, int lo, int hi) {
    const auto it = entry_.find(key);
    // A value such as 3.0 is refused, since the JSON library stores it as a floating-point number.
    // The bounds are tested on 64 bits, before the cast to int could cut a large value short.
    if (it == entry_.end() || !it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi) {
      Fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return lo;
    }
    return static_cast<int>(it->get<int64_t>());
  }
  float Number(const char* key, float lo, float hi, std::optional<float> fallback = std::nullopt) {
    const auto it = entry_.find(key);
    // A fallback makes the key optional, not lenient: a key that is present with a wrong type or
    // range is still a fault.
    if (it == entry_.end() && fallback) return *fallback;
    if (it == entry_.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
        it->get<double>() > hi) {
      Fail(std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return lo;
    }
    return static_cast<float>(it->get<double>());
  }
  // A range written as one number or as [min, max].
  FloatRange Range(const char* key, float lo, float hi, FloatRange fallback) {
    const auto it = entry_.find(key);
    if (it == entry_.end()) return fallback;
    auto inside = [&](const json& v) { return v.is_number() && std::isfinite(v.get<double>()) && v >= lo && v <= hi; };
    if (inside(*it)) return FloatRange(it->get<float>());
    // The array and size tests must come before the indexing. [0.1, 0.3] and [0.2, 0.2] pass;
    // [0.3, 0.1] fails because the minimum may not exceed the maximum.
    if (it->is_array() && it->size() == 2 && inside((*it)[0]) && inside((*it)[1]) && (*it)[0] <= (*it)[1]) {
      return FloatRange((*it)[0].get<float>(), (*it)[1].get<float>());
    }
    Fail(std::string("\"") + key + "\" must be a number or [min, max] from " + std::to_string(lo) + " to " +
         std::to_string(hi));
    return fallback;
  }
  Color Paint(const char* key, std::optional<Color> fallback = std::nullopt) {
    const auto it = entry_.find(key);
    if (it == entry_.end() && fallback) return *fallback;
    // A missing key without a fallback, a value that is not a string and an unreadable colour all
    // end up as nullopt and share one message.
    const std::optional<Color> color =
        it != entry_.end() && it->is_string() ? Color::FromHex(it->get<std::string>()) : std::nullopt;
    if (!color) Fail(std::string("\"") + key + "\" must be #RRGGBB or #RRGGBBAA");
    return color.value_or(Color::White());
  }
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = where_ + ": " + why;
  }

 private:
  const json& entry_;
  std::string where_;
  std::string error_;
};

Result<json> ParseList(std::string_view text, const char* key, const char* file) {
  if (text.size() > MAX_FILE_BYTES) return Error{std::string(file) + " is larger than 64 KB"};
  // The last argument turns exceptions off. Broken JSON comes back as a discarded value, which is
  // not an object, so the check below refuses it with the same message.
  json root = json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains(key) || !root[key].is_array() || root[key].empty() ||
      root[key].size() > MAX_ITEMS) {
    return Error{std::string(file) + " needs an object with a \"" + key + "\" array of 1 to 32 entries"};
  }
  // Returns the array as a value of its own, since root ends with this function.
  return root[key];
}

Result<StrokeLayer> ParseLayer(const json& entry, const std::string& where) {
  if (!entry.is_object()) return Error{where + " is not an object"};
  Fields f(entry, where);
  StrokeLayer layer;
  layer.width = f.Number("width", 0.02f, 1.0f);
  layer.offset = f.Number("offset", -0.5f, 0.5f, 0.0f);
  layer.shade = f.Number("shade", -1.0f, 1.0f);
  layer.alpha = f.Number("alpha", 0.0f, 1.0f, 1.0f);
  layer.dash = f.Number("dash", 0.0f, 1.0f, 0.0f);
  layer.gap = f.Number("gap", 0.0f, 1.0f, 0.0f);
  if (f.Ok() && std::abs(layer.offset) + layer.width * 0.5f > 0.5f + 1e-4f) {
    f.Fail("the layer must stay inside the stroke (|offset| + width / 2 at most 0.5)");
  }
  if (!f.Ok()) return Error{f.ErrorText()};
  return layer;
}

Result<std::vector<Pen>> ParsePens(std::string_view text) {
  Result<json> list = ParseList(text, "pens", "pens.json");
  if (!list) return Error{list.ErrorMessage()};
  std::vector<Pen> pens;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string where = "pens.json: pen " + std::to_string(i);
    if (!entry.is_object()) return Error{where + " is not an object"};
    Fields f(entry, where);
    Pen pen;
    pen.id = f.Whole("id", 0, static_cast<int>(MAX_ITEMS) - 1);
    pen.name = f.Text("name");
    pen.icon = f.IconName("icon");
    pen.coinPrice = f.Whole("price", 0, MAX_PRICE);
    // Must precede the place check: a missing id reads as 0, which would match the first place or
    // be reported as a wrong place elsewhere.
    if (!f.Ok()) return Error{f.ErrorText()};
    // PenControl and the shop rows index the list by id, so a gap, a duplicate or a swapped pair
    // has to be refused here.
    if (pen.id != static_cast<int>(i)) return Error{where + ": \"id\" must be its place in the list, " + std::to_string(i)};
    // ShopKeys treats item 0 as owned without asking the store and falls back to it, so it cannot
    // carry a price.
    if (i == 0 && pen.coinPrice != 0) return Error{where + ": pen 0 is every player's first pen and costs nothing"};
    // The key is optional; without it the pen has no layers and StyleStroke leaves the stroke
    // plain.
    if (const auto layers = entry.find("layers"); layers != entry.end()) {
      if (!layers->is_array() || layers->size() > MAX_LAYERS) return Error{where + ": \"layers\" must be a list of up to 6"};
      for (size_t k = 0; k < layers->size(); ++k) {
        Result<StrokeLayer> layer = ParseLayer((*layers)[k], where + " layer " + std::to_string(k));
        if (!layer) return Error{layer.ErrorMessage()};
        pen.layers.push_back(*layer);
      }
    }
    pens.push_back(std::move(pen));
  }
  return pens;
}

std::optional<ParticleShape> ShapeNamed(std::string_view name) {
  if (name == "circle") return ParticleShape::Circle;
  if (name == "square") return ParticleShape::Square;
  if (name == "star") return ParticleShape::Star;
  if (name == "icon") return ParticleShape::Icon;
  return std::nullopt;
}

Result<std::vector<Effect>> ParseEffects(std::string_view text) {
  Result<json> list = ParseList(text, "effects", "effects.json");
  if (!list) return Error{list.ErrorMessage()};
  std::vector<Effect> effects;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string where = "effects.json: effect " + std::to_string(i);
    if (!entry.is_object()) return Error{where + " is not an object"};
    Fields f(entry, where);
    Effect effect;
    effect.id = f.Whole("id", 0, static_cast<int>(MAX_ITEMS) - 1);
    effect.name = f.Text("name");
    effect.icon = f.IconName("icon");
    effect.coinPrice = f.Whole("price", 0, MAX_PRICE);
    effect.color = f.Paint("color");
    if (!f.Ok()) return Error{f.ErrorText()};
    if (effect.id != static_cast<int>(i)) {
      return Error{where + ": \"id\" must be its place in the list, " + std::to_string(i)};
    }
    const auto trail = entry.find("trail");
    // Effect 0 leaves the loop here, before the trail that the other effects must have is asked
    // for. OnRotate relies on this entry meaning no trail.
    if (i == 0) {
      if (effect.coinPrice != 0 || trail != entry.end()) {
        return Error{where + ": effect 0 is no trail, free, with no \"trail\""};
      }
      effects.push_back(std::move(effect));
      continue;
    }
    if (trail == entry.end() || !trail->is_object()) return Error{where + ": \"trail\" must be an object"};
    // A second reader with its own prefix, so a fault reads like "effects.json: effect 3 trail:
    // ...".
    Fields t(*trail, where + " trail");
    TrailLook& look = effect.trail;
    const std::string shape = t.Text("shape");
    if (t.Ok() && !ShapeNamed(shape)) t.Fail("\"shape\" must be circle, square, star or icon");
    // Dereferences the lookup only after the line above has turned an unknown name into a fault.
    if (t.Ok()) look.shape = *ShapeNamed(shape);
    // Other shapes do not need an icon, and one given for them is not read.
    if (look.shape == ParticleShape::Icon) look.icon = t.IconName("icon");
    // Without a second colour both ends of the blend are the effect's own, which gives a trail of
    // one colour.
    look.color2 = t.Paint("color2", effect.color);
    if (const auto pick = trail->find("pick"); pick != trail->end()) look.pick = pick->is_boolean() && pick->get<bool>();
    look.rate = t.Number("rate", 1.0f, 200.0f);
    // The fallbacks here are the defaults of TrailLook, so changing one there changes each trail
    // that omits the key.
    look.size = t.Range("size", 0.01f, 1.0f, look.size);
    look.lifetime = t.Range("lifetime", 0.05f, 5.0f, look.lifetime);
    look.speed = t.Range("speed", 0.0f, 10.0f, look.speed);
    look.gravity = t.Number("gravity", -5.0f, 5.0f, 0.0f);
    look.endSize = t.Number("endSize", 0.0f, 3.0f, look.endSize);
    look.spin = t.Range("spin", -1000.0f, 1000.0f, look.spin);
    if (!t.Ok()) return Error{t.ErrorText()};
    effects.push_back(std::move(effect));
  }
  return effects;
}

// nullopt means the file could not be opened. An empty file gives an empty text instead, which
// ParseList refuses as lacking its array.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Pens are parsed first, so when both texts are faulty the pen error is the one returned.
Result<ShopCatalogue> ShopCatalogue::Parse(std::string_view penText, std::string_view effectText) {
  Result<std::vector<Pen>> pens = ParsePens(penText);
  if (!pens) return Error{pens.ErrorMessage()};
  Result<std::vector<Effect>> effects = ParseEffects(effectText);
  if (!effects) return Error{effects.ErrorMessage()};
  return ShopCatalogue{std::move(pens).Value(), std::move(effects).Value()};
}

Result<ShopCatalogue> ShopCatalogue::Load(const std::filesystem::path& folder) {
  const std::optional<std::string> pens = ReadFile(folder / "pens.json");
  const std::optional<std::string> effects = ReadFile(folder / "effects.json");
  if (!pens) return Error{"cannot read " + (folder / "pens.json").string()};
  if (!effects) return Error{"cannot read " + (folder / "effects.json").string()};
  return Parse(*pens, *effects);
}

std::filesystem::path ShopCatalogue::DefaultFolder() { return AssetPath("shop"); }

}  // namespace inkleap
