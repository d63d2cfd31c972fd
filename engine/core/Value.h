#pragma once
// A small dynamic value, so fields and operations can be reached by name: scheduled calls
// by name, button bindings, scene data and the scenario runner all go through it.

#include <glm/vec3.hpp>
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, bool, int, double, std::string, glm::vec3>;

bool toBool(const Value& v);
int toInt(const Value& v);
double toDouble(const Value& v);
std::string toString(const Value& v);
glm::vec3 toVec3(const Value& v);

}  // namespace eng
