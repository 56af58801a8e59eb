/*
 * Scans a string once for tags and cuts it into runs of one style. Parse finds each candidate
 * between '<' and '>', and Apply either changes the style state or refuses, in which case the
 * characters stay in the pending text. Colours and sizes are kept on separate stacks and bold as a
 * counter, so closing tags need not mirror the opening order. Append merges and drops pieces so
 * that the runs come out minimal.
 */
#include "platform/text/RichText.h"

#include <cctype>
#include <optional>

namespace inkleap {

namespace {

// Sizes outside this range are treated as typos and the tag is shown as text.
constexpr float MAX_TAG_SIZE = 1000.0f;

struct Style {
  Color color;
  float size;
  bool bold;
};

// Exact float comparison is enough: sizes are copied from the base or parsed from digits, and
// equal digits give equal floats.
bool SameStyle(const TextRun& run, const Style& style) {
  return run.color == style.color && run.size == style.size && run.bold == style.bold;
}

// Keeps runs non-empty and neighbours different: "a<b></b>b" drops the empty bold piece and joins
// the rest into one run "ab".
void Append(std::vector<TextRun>& runs, std::string_view text, const Style& style) {
  if (text.empty()) return;
  if (!runs.empty() && SameStyle(runs.back(), style)) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), style.color, style.size, style.bold});
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // UTF-8 bytes can be in a signed char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A tag value may be quoted: <color="#ff0000">.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// A plain decimal number ("40", "12.5"); nothing for anything else.
std::optional<float> ParseSize(std::string_view text) {
  // Authors write "<size=24  >" as readily as "<size=24>": spaces around the number are fine.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  float value = 0.0f, scale = 0.0f;
  bool digits = false;
  for (char c : text) {
    // A zero scale means no point has been seen, so a second point falls through to the refusal
    // below. "12.5" builds 12, then the point sets scale to 1 and the 5 adds 0.1 * 5.
    if (c == '.' && scale == 0.0f) {
      scale = 1.0f;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (scale == 0.0f) {
        value = value * 10.0f + static_cast<float>(c - '0');
      } else {
        scale *= 0.1f;
        value += scale * static_cast<float>(c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  // The digits flag refuses a lone "."; zero is refused as well, since fonts need a positive size.
  if (!digits || value <= 0.0f || value > MAX_TAG_SIZE) return std::nullopt;
  return value;
}

class Parser {
 public:
  Parser(Color color, float size, bool bold) : base_{color, size, bold} {}

  std::vector<TextRun> Parse(std::string_view source) {
    size_t textStart = 0;
    size_t pos = 0;
    while (pos < source.size()) {
      if (source[pos] != '<') {
        ++pos;
        continue;
      }
      // Stopping at '<' too keeps a stray one from swallowing a real tag: in "a < b <b>c" the
      // first '<' stays text and "<b>" still works.
      const size_t close = source.find_first_of("<>", pos + 1);
      if (close == std::string_view::npos || source[close] != '>') {
        ++pos;
        continue;
      }
      // The style in force before the tag applies to the text before it.
      const Style before = Current();
      if (!Apply(source.substr(pos + 1, close - pos - 1))) {
        // textStart is left alone, so the refused tag joins the text around it.
        ++pos;
        continue;
      }
      Append(runs_, source.substr(textStart, pos - textStart), before);
      pos = close + 1;
      textStart = pos;
    }
    Append(runs_, source.substr(textStart), Current());
    // A member is not moved implicitly on return; the move empties runs_, so a Parser serves one
    // Parse call.
    return std::move(runs_);
  }

 private:
  Style Current() const {
    return {colors_.empty() ? base_.color : colors_.back(), sizes_.empty() ? base_.size : sizes_.back(),
            base_.bold || boldDepth_ > 0};
  }

  // Applies a tag's effect; false when the tag is not one we understand (it then stays as text).
  bool Apply(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string name = Lowered(tag.substr(0, equals));
    if (equals == std::string_view::npos) {
      if (name == "b") {
        ++boldDepth_;
        return true;
      }
      // A "/b" with nothing open is refused and shown. It also cannot switch off a bold base
      // style, which Current adds separately.
      if (name == "/b" && boldDepth_ > 0) {
        --boldDepth_;
        return true;
      }
      if (name == "/color" && !colors_.empty()) {
        colors_.pop_back();
        return true;
      }
      if (name == "/size" && !sizes_.empty()) {
        sizes_.pop_back();
        return true;
      }
      return false;
    }
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (name == "color") {
      if (value.empty() || value.front() != '#') return false;
      const std::optional<Color> color = Color::FromHex(value);
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (name == "size") {
      const std::optional<float> size = ParseSize(value);
      if (!size) return false;
      sizes_.push_back(*size);
      return true;
    }
    return false;
  }

  Style base_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize, bool baseBold) {
  return Parser(baseColor, baseSize, baseBold).Parse(source);
}

}  // namespace inkleap
