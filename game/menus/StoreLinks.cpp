/*
 * Builds store links by joining text; only the developer name is percent-encoded, so the
 * application id must already fit a link.
 */
#include "game/menus/StoreLinks.h"

#include <cctype>

namespace game {

std::string storePageLink(const std::string& rateForm, const std::string& applicationId) {
  return rateForm + applicationId;
}

std::string developerPageLink(const std::string& host, const std::string& developerStoreName) {
  // Trailing slashes are dropped, since the path added below starts with one.
  std::string base = host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/store/apps/developer?id=" + percentEncode(developerStoreName);
}

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits first, then the low four: a space, 0x20, becomes %20.
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace game
