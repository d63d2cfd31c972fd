/*
 * Sends each log line to stderr, an optional file, a bounded in-memory history and the registered
 * listeners. All of it lives in one shared state behind a single mutex, which every public call
 * takes. Writing does its output and history under that lock, then calls the listeners after
 * releasing it.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

namespace eng {
namespace {
struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  size_t limit = 200000;
  Log::Echo echo = Log::Echo::All;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
  int nextListener = 1;
  std::map<int, Log::Listener> listeners;
};
// Built on first use, so logging also works from the initialisers of other static objects.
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
    const char* prefix = error ? "error: " : "";
    if (s.echo == Echo::All || (error && s.echo == Echo::Errors)) {
      std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
    }
    if (s.file) std::fprintf(s.file.get(), "%s%s\n", prefix, line.text.c_str());
    s.lines.push_back(line);
    while (s.lines.size() > s.limit) s.lines.pop_front();
    // Copied because a listener may add or remove listeners while the calls run. One removed by
    // another thread after this point can still receive this line.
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

// Matches part of a line, whereas count compares whole lines: "abc" contains "b" but doesn't count
// as "b".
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

void Log::setEcho(Echo echo) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

std::optional<std::string> Log::setFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed before the new one is tried, so a failed open leaves no log file at
  // all. An empty path just closes it.
  s.file.reset();
  if (path.empty()) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return std::string(std::strerror(errno));
  // Line by line, so the log of a run that crashes ends with its last line.
  std::setvbuf(f, nullptr, _IOLBF, BUFSIZ);
  s.file.reset(f);
  return std::nullopt;
}

void Log::setCaptureLimit(size_t maxLines) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Takes effect at the next write, which drops the oldest lines; a limit of 0 keeps none.
  s.limit = maxLines;
}

int Log::addListener(Listener listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not handed out again after removal.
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
