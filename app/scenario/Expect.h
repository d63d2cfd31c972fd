#pragma once
// The checks a scenario's `expect` and `waitUntil` make on the running game.

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace app {

// Values a script captured by name (`capture`), for `equals`/`differs` "$name" later.
using Captures = std::map<std::string, eng::Value>;

// True when every check of the object holds; otherwise `detail` says which failed and what
// was seen.
[[nodiscard]] bool checkExpect(const nlohmann::json& expect, std::string& detail,
                               const Captures& captures = {});
// `captured`: the names earlier steps capture, the only ones "$name" may use.
[[nodiscard]] bool validExpect(const nlohmann::json& expect, std::string& error,
                               const std::set<std::string>& captured = {});

// JSON to engine value (numbers, booleans, strings, [x, y, z]).
eng::Value jsonToValue(const nlohmann::json& j);
std::string valueText(const eng::Value& v);

}  // namespace app
