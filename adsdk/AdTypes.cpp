/*
 * Turns ad kinds, response details and errors into text.
 */
#include "adsdk/AdTypes.h"

#include <nlohmann/json.hpp>

namespace adsdk {

const char* toString(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "appOpen";
    case AdKind::None:
      break;
  }
  return "none";
}

std::string ResponseInfo::toString() const {
  // ordered_json keeps the keys in insertion order, where plain json would sort them. dump()
  // without an indent stays on one line.
  nlohmann::ordered_json j;
  j["responseId"] = responseId;
  j["adapter"] = adapterClassName;
  j["unit"] = unitId;
  return j.dump();
}

std::string AdError::toString() const {
  // The cast prints the code as its number.
  return "Code: " + std::to_string(static_cast<int>(code)) + ", Domain: " + domain +
         ", Message: " + message;
}

}  // namespace adsdk
