#pragma once
// The debug log: plain lines and error lines, echoed to stderr and kept in a capture
// that tests, the scenario runner and the on-screen debug log read.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct LogLine {
  bool error = false;
  std::string text;
};

class Log {
 public:
  static void info(std::string_view text);
  static void error(std::string_view text);

  // A copy, so readers never race a writer on another thread (the audio callback).
  static std::vector<LogLine> lines();
  static bool contains(std::string_view text);  // any line containing text
  static int count(std::string_view text);      // lines equal to text
  static void clear();
  static void setEcho(bool echo);  // stderr echo, on by default
  // The capture is bounded so a long headless run does not grow without end.
  static void setCaptureLimit(size_t maxLines);

  using Listener = std::function<void(const LogLine&)>;
  static int addListener(Listener listener);
  static void removeListener(int id);

 private:
  static void write(bool error, std::string_view text);
};

}  // namespace eng
