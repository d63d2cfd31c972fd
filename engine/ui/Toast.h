#pragma once
// A transient on-screen message. Process-wide (a toast outlives the scene that raised it);
// the app draws the current one, headless runs keep the record.

#include <string>
#include <vector>

namespace eng {

class Toast {
 public:
  struct Entry {
    std::string text;
    double seconds;
    double shownAt;  // real time
  };
  static void show(const std::string& text, double seconds);
  // The toast on screen at real time `now`, or null.
  static const Entry* current(double now);
  static const std::vector<Entry>& history();
  static void clear();
};

}  // namespace eng
