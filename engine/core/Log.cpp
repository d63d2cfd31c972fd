#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <map>

namespace eng {
namespace {
struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  size_t limit = 200000;
  bool echo = true;
  int nextListener = 1;
  std::map<int, Log::Listener> listeners;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::info(std::string_view text) { write(false, text); }
void Log::error(std::string_view text) { write(true, text); }

void Log::write(bool error, std::string_view text) {
  LogLine line{error, std::string(text)};
  std::vector<Listener> listeners;
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
      std::fprintf(stderr, "%s%s\n", error ? "error: " : "", line.text.c_str());
    }
    s.lines.push_back(line);
    while (s.lines.size() > s.limit) s.lines.pop_front();
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  // Outside the lock: a listener may log again (the on-screen log does not, but a test might).
  for (auto& l : listeners) l(line);
}

std::vector<LogLine> Log::lines() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

bool Log::contains(std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  for (auto& l : s.lines)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

int Log::count(std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int n = 0;
  for (auto& l : s.lines)
    if (l.text == text) ++n;
  return n;
}

void Log::clear() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

void Log::setEcho(bool echo) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::setCaptureLimit(size_t maxLines) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.limit = maxLines;
}

int Log::addListener(Listener listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextListener++;
  s.listeners[id] = std::move(listener);
  return id;
}

void Log::removeListener(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

}  // namespace eng
