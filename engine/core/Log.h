#pragma once
// The debug log: plain lines and error lines, kept in a capture that tests, the scenario
// runner and the on-screen debug log read, optionally written to a file and echoed to stderr
// (everything by default; the game keeps plain lines off the player's terminal).

#include <functional>
#include <mutex>
#include <optional>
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
  enum class Echo { Off, Errors, All };
  static void setEcho(Echo echo);  // what goes to stderr; All by default
  static void setEcho(bool echo) { setEcho(echo ? Echo::All : Echo::Off); }
  // Every line from now on is also written to this file, which starts empty; an empty path
  // closes it. On failure the reason is returned and no file is written.
  [[nodiscard]] static std::optional<std::string> setFile(const std::string& path);
  // The capture is bounded so a long headless run does not grow without end.
  static void setCaptureLimit(size_t maxLines);

  using Listener = std::function<void(const LogLine&)>;
  static int addListener(Listener listener);
  static void removeListener(int id);

 private:
  static void write(bool error, std::string_view text);
};

}  // namespace eng
