/*
 * Converts a Value to a requested type by testing which alternative it holds. Nothing throws on a
 * mismatch or unreadable text; the result falls back to false, zero or an empty string.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace eng {

bool toBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* d = std::get_if<double>(&v)) return *d != 0.0;
  // Only these exact spellings are true: the string "2" gives false, though the int 2 gives true.
  if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
  return false;
}

int toInt(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* d = std::get_if<double>(&v)) {
    // Out-of-range doubles would be undefined behaviour in a plain cast.
    if (!std::isfinite(*d)) return 0;
    if (*d >= static_cast<double>(std::numeric_limits<int>::max()))
      return std::numeric_limits<int>::max();
    if (*d <= static_cast<double>(std::numeric_limits<int>::min()))
      return std::numeric_limits<int>::min();
    // Drops the fraction towards zero, so -2.7 becomes -2.
    return static_cast<int>(*d);
  }
  if (auto* s = std::get_if<std::string>(&v)) {
    try {
      // Reads a leading number, so "12abc" gives 12 and "3.9" gives 3. Text too large for an int
      // throws and ends as 0, unlike a double, which is clamped.
      return std::stoi(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

double toDouble(const Value& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* s = std::get_if<std::string>(&v)) {
    try {
      return std::stod(*s);
    } catch (...) {
      return 0.0;
    }
  }
  return 0.0;
}

std::string toString(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  std::ostringstream out;
  // Default stream precision keeps six significant digits: 1234567.0 prints as 1.23457e+06, so the
  // text may not convert back to the same number.
  if (auto* d = std::get_if<double>(&v)) out << *d;
  if (auto* p = std::get_if<glm::vec3>(&v)) out << p->x << "," << p->y << "," << p->z;
  return out.str();
}

// Strings are not parsed, so the "1,2,3" that toString writes for a vector comes back as zero.
glm::vec3 toVec3(const Value& v) {
  if (auto* p = std::get_if<glm::vec3>(&v)) return *p;
  return glm::vec3(0.0f);
}

}  // namespace eng
