#include "scenes/gp/data/DataReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace scenes::gp {

using nlohmann::json;

namespace {

std::string kindOf(const json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a boolean";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "an array";
  return "an object";
}

std::string shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// --- DataReader --------------------------------------------------------------------------

DataReader::DataReader(std::string file) : file_(std::move(file)) {}

bool DataReader::load(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    error("", "cannot be read (missing file?)");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

bool DataReader::parse(std::string_view text) {
  loaded_ = false;
  doc_ = json();
  try {
    doc_ = json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const json::parse_error& e) {
    error("", std::string("is not valid JSON (") + e.what() + ")");
    doc_ = json();
    return false;
  }
  loaded_ = true;
  return true;
}

Node DataReader::root() { return Node(*this, loaded_ ? &doc_ : nullptr, ""); }

void DataReader::error(const std::string& path, const std::string& what) {
  ++errors_;
  eng::Log::error(path.empty() ? file_ + ": " + what : file_ + ": " + path + ": " + what);
}

// --- Node --------------------------------------------------------------------------------

Node::Node(DataReader& reader, const json* value, std::string path)
    : reader_(&reader), value_(value), path_(std::move(path)) {}

size_t Node::size() const { return isArray() ? value_->size() : 0; }

Node Node::operator[](std::string_view key) const {
  std::string p = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!isObject()) return Node(*reader_, nullptr, std::move(p));
  auto it = value_->find(key);
  return Node(*reader_, it == value_->end() ? nullptr : &*it, std::move(p));
}

Node Node::operator[](size_t index) const {
  std::string p = path_ + "[" + std::to_string(index) + "]";
  if (!isArray() || index >= value_->size()) return Node(*reader_, nullptr, std::move(p));
  return Node(*reader_, &(*value_)[index], std::move(p));
}

void Node::error(const std::string& what) const { reader_->error(path_, what); }

float Node::number(float fallback, float min, float max) const {
  if (!present()) {
    error("missing (a number is needed)");
    return fallback;
  }
  return numberOr(fallback, min, max);
}

float Node::numberOr(float fallback, float min, float max) const {
  if (!present()) return fallback;
  if (!value_->is_number()) {
    error("expected a number, found " + kindOf(*value_));
    return fallback;
  }
  const double d = value_->get<double>();
  const float f = static_cast<float>(d);
  if (!std::isfinite(d) || !std::isfinite(f) || f < min || f > max) {
    error("out of range (" + shown(f) + ", allowed " + shown(min) + " to " + shown(max) + ")");
    return fallback;
  }
  return f;
}

int Node::integer(int fallback, int min, int max) const {
  if (!present()) {
    error("missing (a whole number is needed)");
    return fallback;
  }
  return integerOr(fallback, min, max);
}

int Node::integerOr(int fallback, int min, int max) const {
  if (!present()) return fallback;
  if (!value_->is_number_integer()) {
    error("expected a whole number, found " + kindOf(*value_));
    return fallback;
  }
  const long long v = value_->get<long long>();
  if (v < min || v > max) {
    error("out of range (" + std::to_string(v) + ", allowed " + std::to_string(min) + " to " +
          std::to_string(max) + ")");
    return fallback;
  }
  return static_cast<int>(v);
}

bool Node::boolean(bool fallback) const {
  if (!present()) {
    error("missing (true or false is needed)");
    return fallback;
  }
  return booleanOr(fallback);
}

bool Node::booleanOr(bool fallback) const {
  if (!present()) return fallback;
  if (!value_->is_boolean()) {
    error("expected true or false, found " + kindOf(*value_));
    return fallback;
  }
  return value_->get<bool>();
}

std::string Node::text(const std::string& fallback) const {
  if (!present()) {
    error("missing (a text is needed)");
    return fallback;
  }
  return textOr(fallback);
}

std::string Node::textOr(const std::string& fallback) const {
  if (!present()) return fallback;
  if (!value_->is_string()) {
    error("expected a text, found " + kindOf(*value_));
    return fallback;
  }
  return value_->get<std::string>();
}

bool Node::vecInto(float* out, size_t n, const char* kind) const {
  if (!isArray() || value_->size() != n) {
    error(std::string("expected ") + kind + " (an array of " + std::to_string(n) +
          " numbers), found " + kindOf(*value_));
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const json& e = (*value_)[i];
    const double d = e.is_number() ? e.get<double>() : NAN;
    if (!std::isfinite(d) || std::abs(d) > 1e6) {
      error(std::string("expected ") + kind + ": entry " + std::to_string(i) +
            " is not a usable number");
      return false;
    }
    out[i] = static_cast<float>(d);
  }
  return true;
}

glm::vec2 Node::vec2(glm::vec2 fallback) const {
  if (!present()) {
    error("missing (an [x, z] pair is needed)");
    return fallback;
  }
  return vec2Or(fallback);
}

glm::vec2 Node::vec2Or(glm::vec2 fallback) const {
  if (!present()) return fallback;
  float v[2];
  return vecInto(v, 2, "a pair") ? glm::vec2(v[0], v[1]) : fallback;
}

glm::vec3 Node::vec3(glm::vec3 fallback) const {
  if (!present()) {
    error("missing (an [x, y, z] triple is needed)");
    return fallback;
  }
  return vec3Or(fallback);
}

glm::vec3 Node::vec3Or(glm::vec3 fallback) const {
  if (!present()) return fallback;
  float v[3];
  return vecInto(v, 3, "a triple") ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

glm::vec4 Node::colour(glm::vec4 fallback) const {
  if (!present()) {
    error("missing (a colour is needed)");
    return fallback;
  }
  return colourOr(fallback);
}

glm::vec4 Node::colourOr(glm::vec4 fallback) const {
  if (!present()) return fallback;
  if (value_->is_string()) {
    const std::string s = value_->get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
      float c[3];
      bool ok = true;
      for (int i = 0; i < 3; ++i) {
        const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        ok = ok && hi >= 0 && lo >= 0;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) return {c[0], c[1], c[2], 1.0f};
    }
    error("expected a colour \"#rrggbb\", found \"" + s + "\"");
    return fallback;
  }
  if (!isArray() || (value_->size() != 3 && value_->size() != 4)) {
    error("expected a colour ([r, g, b], [r, g, b, a] or \"#rrggbb\"), found " + kindOf(*value_));
    return fallback;
  }
  float c[4] = {0, 0, 0, 1};
  if (!vecInto(c, value_->size(),
               value_->size() == 3 ? "a colour [r, g, b]" : "a colour [r, g, b, a]"))
    return fallback;
  for (float& x : c) {
    if (x < 0.0f || x > 1.0f) {
      error("colour parts must lie between 0 and 1");
      return fallback;
    }
  }
  return {c[0], c[1], c[2], c[3]};
}

bool Node::requireArray(size_t minLen, size_t maxLen) const {
  if (!present()) {
    error("missing (an array is needed)");
    return false;
  }
  if (!isArray()) {
    error("expected an array, found " + kindOf(*value_));
    return false;
  }
  if (value_->size() < minLen || value_->size() > maxLen) {
    std::string range = maxLen == std::numeric_limits<size_t>::max()
                            ? "at least " + std::to_string(minLen)
                            : std::to_string(minLen) + " to " + std::to_string(maxLen);
    error("has " + std::to_string(value_->size()) + " entries, " + range + " needed");
    return false;
  }
  return true;
}

bool Node::optionalArray(size_t maxLen) const {
  if (!present()) return true;
  return requireArray(0, maxLen);
}

bool Node::requireObject() const {
  if (!present()) {
    error("missing (an object is needed)");
    return false;
  }
  if (!isObject()) {
    error("expected an object, found " + kindOf(*value_));
    return false;
  }
  return true;
}

std::string Node::choice(const std::vector<std::string>& choices,
                         const std::string& fallback) const {
  if (!present()) {
    error("missing (one of the known names is needed)");
    return fallback;
  }
  return choiceOr(choices, fallback);
}

std::string Node::choiceOr(const std::vector<std::string>& choices,
                           const std::string& fallback) const {
  if (!present()) return fallback;
  const std::string s = textOr("");
  for (const auto& c : choices)
    if (c == s) return s;
  std::string list;
  for (const auto& c : choices) list += (list.empty() ? "" : ", ") + c;
  if (value_->is_string()) error("unknown name \"" + s + "\" (known: " + list + ")");
  return fallback;
}

}  // namespace scenes::gp
