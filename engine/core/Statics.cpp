/*
 * Holds the registry in a function-local static, so registrations made during static
 * initialisation find the map already constructed.
 */
#include "engine/core/Statics.h"

namespace eng {

std::map<std::string, StaticEntry>& statics() {
  static std::map<std::string, StaticEntry> s;
  return s;
}

const StaticEntry* findStatic(const std::string& className, const std::string& field) {
  auto& s = statics();
  auto it = s.find(className + "::" + field);
  return it == s.end() ? nullptr : &it->second;
}

}  // namespace eng
