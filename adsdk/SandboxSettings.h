#pragma once
// What each ad unit of the sandbox network does, read from JSON:
//
//   {"units":   {"UNIT": [OUTCOME, ...], ...},   each load of UNIT takes the next outcome,
//                                                the last one repeating
//    "default": OUTCOME,                         for units without a list
//    "reward":  true,                            a closed rewarded video grants its reward
//    "autoClose": S}                             full-screen ads close by themselves after S
//                                                real seconds (absent: they stay up)
//   OUTCOME: {"fill": true, "after": S} or {"fill": false, "error": "text", "after": S}
//
// "after" defaults to 0.1 s and "error" to "No fill.". Keys starting with "_" are notes and
// are skipped. A bad field gets an error line naming the file and the field and falls back
// to its default; the rest of the settings still count.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace adsdk {

struct Outcome {
  bool fill = true;
  std::string error = "No fill.";
  double after = 0.1;  // real seconds from the load request to its answer
  bool operator==(const Outcome&) const = default;
};

struct SandboxSettings {
  std::map<std::string, std::vector<Outcome>> units;
  Outcome defaultOutcome;
  bool reward = true;
  std::optional<double> autoClose;

  // source names the file in error lines; fieldPrefix is put before field names when the
  // settings are one object inside a larger file (a scenario's "ads" gives "ads.").
  static SandboxSettings fromJson(const nlohmann::json& j, std::string_view source,
                                  std::string_view fieldPrefix = "");
  static SandboxSettings fromText(std::string_view text, std::string_view source);
  // A missing or unreadable file gives one error line and the defaults.
  static SandboxSettings fromFile(const std::string& path);
};

}  // namespace adsdk
