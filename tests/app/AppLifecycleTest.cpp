/*
 * Plays a series of window states through AppLifecycle and checks which focus and pause callbacks
 * a component in the scene receives, and in what order. Each state is applied once and followed by
 * one runtime frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/AppLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class Recorder : public eng::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& out) : out_(out) {}
  void OnApplicationPause(bool paused) override { out_.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { out_.push_back(focused ? "focus" : "blur"); }

 private:
  std::vector<std::string>& out_;
};

struct Frame {
  bool hasFocus;
  bool minimized;
};

std::vector<std::string> play(const std::vector<Frame>& frames) {
  eng::Log::setEcho(false);
  // Declared before the runtime and so destroyed after it, because the Recorder in the scene
  // writes here through a reference.
  std::vector<std::string> calls;
  eng::Runtime rt;
  rt.scenes().setBuildList(
      {{"s", [&calls](eng::Scene& s) { s.CreateObject("r")->AddComponent<Recorder>(calls); }}});
  rt.scenes().loadNow(0);
  rt.frame(1.0 / 60.0);
  app::AppLifecycle life(rt);
  for (const Frame& f : frames) {
    app::PlatformEvents ev;
    ev.hasFocus = f.hasFocus;
    ev.isMinimized = f.minimized;
    life.apply(ev);
    rt.frame(1.0 / 60.0);
  }
  return calls;
}

}  // namespace

TEST(AppLifecycle, WindowStateBecomesFocusAndPauseInPhoneOrderOnce) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    V calls;
  };
  // Each list covers a whole run, so it fixes the order and number of calls but not their frame.
  // Blur comes before pause and resume before focus, and a repeated state adds nothing. The empty
  // list of the last case shows that AppLifecycle starts out focused and not paused.
  const Case cases[] = {
      {"another window takes focus and gives it back",
       {{false, false}, {false, false}, {true, false}},
       {"blur", "focus"}},
      {"minimised and restored",
       {{false, true}, {false, true}, {true, false}},
       {"blur", "pause", "resume", "focus"}},
      {"minimised while the focus event is still on its way",
       {{true, true}, {false, true}},
       {"blur", "pause"}},
      {"restored but still unfocused, then focused",
       {{false, true}, {false, false}, {true, false}},
       {"blur", "pause", "resume", "focus"}},
      {"nothing happens", {{true, false}, {true, false}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(play(c.frames), c.calls) << c.what;
}
