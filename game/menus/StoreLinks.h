#pragma once
// The addresses the main menu opens: the game's own store page and the maker's developer
// listing. The parts come from the menu settings; only the shape is fixed here.

#include <string>

namespace game {

// rateForm followed by the application id, e.g. "market://details?id=" + "com.x.y".
std::string storePageLink(const std::string& rateForm, const std::string& applicationId);
// host + "/store/apps/developer?id=" + the store name, percent-encoded as a query value.
std::string developerPageLink(const std::string& host, const std::string& developerStoreName);
// Unreserved characters stay, everything else becomes %XX (a space too).
std::string percentEncode(const std::string& text);

}  // namespace game
