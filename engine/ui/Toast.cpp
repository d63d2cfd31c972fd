#include "engine/ui/Toast.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
std::vector<Toast::Entry>& entries() {
  static std::vector<Toast::Entry> e;
  return e;
}
}  // namespace

void Toast::show(const std::string& text, double seconds) {
  double now = Runtime::exists() ? Runtime::current().time().unscaledTime : 0.0;
  entries().push_back({text, seconds, now});
  Log::info("Toast: " + text);
}

const Toast::Entry* Toast::current(double now) {
  auto& e = entries();
  // A newer toast replaces the one on screen, as on a phone.
  if (e.empty()) return nullptr;
  auto& last = e.back();
  return now < last.shownAt + last.seconds ? &last : nullptr;
}

const std::vector<Toast::Entry>& Toast::history() { return entries(); }
void Toast::clear() { entries().clear(); }

}  // namespace eng
