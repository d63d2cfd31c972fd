#pragma once
// The checks a scenario's `expect` and `waitUntil` make on the running game.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace app {

// True when every check of the object holds; otherwise `detail` says which failed and what
// was seen.
bool checkExpect(const nlohmann::json& expect, std::string& detail);
bool validExpect(const nlohmann::json& expect, std::string& error);

// JSON to engine value (numbers, booleans, strings, [x, y, z]).
eng::Value jsonToValue(const nlohmann::json& j);
std::string valueText(const eng::Value& v);

}  // namespace app
