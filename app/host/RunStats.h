#pragma once
// What --stats prints at exit: frame time, draw calls, physics bodies and peak memory.

#include <chrono>
#include <string>

namespace app {

using Clock = std::chrono::steady_clock;

// Seconds from t until now, for timing a frame.
inline double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

class RunStats {
 public:
  // seconds: what the frame cost (the game's frame, plus drawing in the window).
  void addFrame(double seconds, int drawCalls, int physicsBodies);

  long long frames() const { return frames_; }
  double meanFrameMs() const { return frames_ ? totalSeconds_ * 1000.0 / frames_ : 0.0; }
  double worstFrameMs() const { return worstSeconds_ * 1000.0; }
  double meanDrawCalls() const { return frames_ ? static_cast<double>(drawCalls_) / frames_ : 0.0; }
  int peakDrawCalls() const { return peakDrawCalls_; }
  int lastBodies() const { return lastBodies_; }
  int peakBodies() const { return peakBodies_; }

  // One line; `drawing` false says draw calls are not counted (headless).
  std::string summary(bool drawing) const;
  // The process's peak resident memory so far.
  static long peakMemoryMB();

 private:
  long long frames_ = 0;
  double totalSeconds_ = 0.0;
  double worstSeconds_ = 0.0;
  long long drawCalls_ = 0;
  int peakDrawCalls_ = 0;
  int lastBodies_ = 0;
  int peakBodies_ = 0;
};

}  // namespace app
