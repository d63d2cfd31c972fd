/*
 * Runs the autopilot through one level and turns the result into a timed report, a printed line
 * and an exit code. The central playLevel stores the chosen level, loads the scene, attaches the
 * bot and calls the given frame function until the bot finishes, the frame cap is reached or the
 * game asks to quit. The other playLevel builds a whole runtime with silent audio and self-closing
 * ads around it, and the runAutoplay pair add the printing.
 */
#include "tools/autopilot/Autoplay.h"

#include <chrono>
#include <cstdio>

#include "adsdk/Sandbox.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdObjects.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/BuildList.h"

namespace autopilot {

namespace {

std::string number(const char* format, double v) {
  char b[48];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// The ad network outside the scenes, as the game's host runs it: fresh for this game,
// pumped with real frame time, its full-screen ads pausing the game and closing by
// themselves since nobody taps their close button.
class AdSide {
 public:
  // The ad state is process-wide, so whatever an earlier game left is cleared before the new
  // settings go in. The lambdas keep a plain pointer to the runtime, which must outlive their use.
  explicit AdSide(eng::Runtime& rt) {
    auto& sandbox = adsdk::Sandbox::instance();
    sandbox.reset();
    game::ads::resetProcessState();
    eng::Runtime* r = &rt;
    sandbox.setLifecycleSink({[r](bool paused) { r->applicationPause(paused); },
                              [r](bool focused) { r->applicationFocus(focused); }});
    rt.addFrameHook(eng::Runtime::Phase::Early,
                    [r] { adsdk::Sandbox::instance().update(r->time().unscaledDeltaTime); });
    game::ads::installFromFiles(scenes::assetPath("ads/ad_settings.json"),
                                scenes::assetPath("ads/sandbox.json"));
    sandbox.setDefaultAutoClose(adsdk::Sandbox::kHeadlessAutoClose);
  }
  ~AdSide() {
    adsdk::Sandbox::instance().reset();
    game::ads::resetProcessState();
  }
  AdSide(const AdSide&) = delete;
  AdSide& operator=(const AdSide&) = delete;
};

}  // namespace

std::string AutoplayReport::line() const {
  std::string s =
      std::string("autoplay: ") + (complete() ? "complete" : "failed") +
      " mode=" + std::to_string(goal.mode) + " level=" + std::to_string(goal.level) +
      " truck=" + std::to_string(goal.truck) + " game_time=" + number("%.1f", outcome.gameTime) +
      " wall_time=" + number("%.3f", wallTime) + " sim_speed=" + number("%.0f", simSpeed) +
      " coins=" + std::to_string(outcome.coins);
  // Every state but Complete is printed as failed, so such a line always carries a reason,
  // "unknown" at worst.
  if (!complete())
    s += " reason=" + (outcome.reason.empty() ? std::string("unknown") : outcome.reason);
  return s;
}

AutoplayReport playLevel(eng::Runtime& rt, const AutoplayOptions& o, const FrameFn& frame) {
  AutoplayReport report;
  report.goal = o.goal;
  if (auto* prefs = rt.findService<eng::Prefs>()) {
    // A choice given is stored as the menus would; the saves' own (even out of range) is
    // played as it is and never written back.
    auto choose = [prefs](int& value, const char* key) {
      if (value < 0)
        value = prefs->getInt(key);
      else
        prefs->setInt(key, value);
    };
    choose(report.goal.mode, game::keys::Mode);
    choose(report.goal.level, game::keys::levelno);
    choose(report.goal.truck, game::keys::vehicle);
  }
  const int gp = rt.scenes().indexOf(game::scene::gp);
  if (gp < 0) {
    eng::Log::error("autoplay: the build list has no scene \"gp\"");
    report.outcome.state = Outcome::State::Failed;
    report.outcome.reason = "no_level";
    return report;
  }

  Autopilot bot(o.bot);
  // Started before the load, so the wall time includes building the scene.
  const auto t0 = std::chrono::steady_clock::now();
  // The choices are in the store by now, ready to be read as the scene starts. The bot is attached
  // afterwards and takes its first look when a frame runs.
  rt.scenes().loadNow(gp);
  bot.attach(rt, report.goal);
  auto since = [&t0] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  double loaded = 0.0;
  // By default 2,000,000 frames of 1/60 s make about 33,333 s, far past the bot's own 1500 s
  // limit, so the cap matters mainly when game time is not advancing.
  while (!bot.finished() && report.frames < o.maxFrames && !rt.scenes().quitRequested()) {
    frame(o.frameDt);
    if (++report.frames == 1) loaded = since();
  }
  const long long frames = report.frames;
  // This replaces the whole report, so the frame count is set aside first, and it and the load
  // time are put back afterwards.
  report = reportOf(bot, since());
  report.frames = frames;
  report.loadTime = loaded;
  // An unfinished run comes back from reportOf as a timeout; a requested quit is told apart here.
  if (!bot.finished()) report.outcome.reason = rt.scenes().quitRequested() ? "quit" : "timeout";
  bot.detach();
  if (!report.outcome.detail.empty()) eng::Log::info("autoplay: " + report.outcome.detail);
  return report;
}

AutoplayReport reportOf(const Autopilot& bot, double wallTime) {
  AutoplayReport report;
  report.goal = bot.goal();
  report.outcome = bot.outcome();
  if (!bot.finished()) {
    report.outcome.state = Outcome::State::Failed;
    report.outcome.reason = "timeout";
  }
  report.wallTime = wallTime;
  // 90 s of game time in 0.5 s of wall time gives 180; a wall time of zero gives 0 instead of a
  // division by zero.
  report.simSpeed = wallTime > 0.0 ? report.outcome.gameTime / wallTime : 0.0;
  return report;
}

AutoplayReport playLevel(const AutoplayOptions& o, std::shared_ptr<eng::Prefs> prefs,
                         std::vector<eng::SceneDef> buildList) {
  // Declared before the ad side, so it is destroyed after it and the ad callbacks' pointer stays
  // valid until the ads are reset.
  eng::Runtime rt;
  rt.setService<eng::Prefs>(prefs ? std::move(prefs) : std::make_shared<eng::MemoryPrefs>());
  eng::Audio::useNullBackend();
  eng::Audio::attach(rt);
  AdSide ads(rt);
  rt.scenes().setBuildList(buildList.empty() ? scenes::buildList() : std::move(buildList));
  AutoplayReport report = playLevel(rt, o, [&rt](double dt) { rt.frame(dt); });
  rt.scenes().unloadAll();
  return report;
}

int runAutoplay(eng::Runtime& rt, const AutoplayOptions& o, const FrameFn& frame) {
  const AutoplayReport r = playLevel(rt, o, frame);
  std::printf("%s\n", r.line().c_str());
  std::fflush(stdout);
  return r.exitCode();
}

int runAutoplay(const AutoplayOptions& o) {
  const AutoplayReport r = playLevel(o);
  std::printf("%s\n", r.line().c_str());
  std::fflush(stdout);
  return r.exitCode();
}

}  // namespace autopilot
