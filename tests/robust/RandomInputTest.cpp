// Random players: seeded scripts of clicks on whatever can be clicked, focus changes,
// driving input and ad closes, from every scene. A script fails on an error line or a stuck
// screen (the game stopped, nothing to press and no ad to close), and prints itself as a
// scenario that `farmtruck --scenario` replays. A crash or a sanitizer report ends the test
// run; the script so far is then in <build>/tests/robust/random-<seed>.json.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adsdk/Sandbox.h"
#include "app/host/GameHost.h"
#include "app/scenario/ScriptedInput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"

namespace {

using nlohmann::json;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kScenes = 6;  // Splash, MainMenu, TruckSelection, ModeSelection, LevelSelection, gp
constexpr int kStepsPerScript = 30;

void collectButtons(const std::shared_ptr<eng::GameObject>& go,
                    std::vector<std::shared_ptr<eng::GameObject>>& out) {
  if (!go->activeInHierarchy()) return;
  if (auto b = go->GetComponent<eng::Button>(); b && b->isActiveAndEnabled() && b->interactable)
    out.push_back(go);
  for (const auto& c : go->children()) collectButtons(c, out);
}

// The buttons a finger could press now: active, interactable, and on top where they are
// drawn (no test ad, banner or panel over their centre).
std::vector<std::string> pressable(app::GameHost& host) {
  std::vector<std::string> out;
  auto& sandbox = adsdk::Sandbox::instance();
  if (sandbox.fullScreen()) return out;
  auto& scenes = host.runtime().scenes();
  std::vector<eng::Scene*> drawn{&scenes.persistentScene(), &scenes.activeScene()};
  const auto canvases = eng::canvasesInDrawOrder(drawn);
  std::vector<std::shared_ptr<eng::GameObject>> buttons;
  for (eng::Scene* scene : drawn)
    for (const auto& root : scene->roots()) collectButtons(root, buttons);
  for (const auto& go : buttons) {
    std::shared_ptr<eng::Canvas> canvas;
    for (auto* g = go.get(); g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
    auto rect = go->GetComponent<eng::RectTransform>();
    if (!canvas || !rect) continue;
    const glm::vec2 centre = canvas->scaler().toWindow(rect->rect().center());
    bool underBanner = false;
    for (auto& b : sandbox.visibleBanners())
      underBanner = underBanner ||
                    (centre.x >= b.rect.x && centre.y >= b.rect.y &&
                     centre.x <= b.rect.x + b.rect.width && centre.y <= b.rect.y + b.rect.height);
    if (underBanner) continue;
    if (eng::raycastUI(canvases, centre).handler.get() != go->GetComponent<eng::Button>().get())
      continue;
    out.push_back("#" + go->name());
  }
  return out;
}

std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const auto& l : eng::Log::lines())
    if (l.error) out.push_back(l.text);
  return out;
}

class RandomInput : public ::testing::TestWithParam<int> {};

TEST_P(RandomInput, NoErrorLineAndNoStuckScreen) {
  const int index = GetParam();
  const unsigned seed = 7919u * static_cast<unsigned>(index + 1);
  std::mt19937 rng(seed);
  eng::Log::setEcho(false);
  eng::Log::clear();
  eng::Toast::clear();

  json script;
  script["_about"] = "random input, seed " + std::to_string(seed);
  script["scene"] = index % kScenes;
  const json ads = {{"default", {{"fill", rng() % 3 != 0}, {"after", 0.2}}},
                    {"reward", rng() % 2 == 0}};
  script["ads"] = ads;
  script["prefs"] = {{"score", static_cast<int>(rng() % 4) * 1500}};
  json& steps = script["steps"] = json::array();

  std::filesystem::create_directories(RANDOM_INPUT_DIR);
  const std::string kept =
      std::string(RANDOM_INPUT_DIR) + "/random-" + std::to_string(seed) + ".json";
  auto keep = [&] { std::ofstream(kept) << script.dump(1) << "\n"; };

  app::TempDir temp;
  app::Options options;
  options.headless = true;
  app::GameHost host(options, temp.path() + "/prefs.sqlite");
  host.prefs().setInt("score", script["prefs"]["score"].get<int>());
  host.configureAds(ads, "random input");
  ASSERT_TRUE(host.start(std::to_string(index % kScenes)));
  // A finger meets the screen as its first frame drew it, after the scene's Start hooks:
  // judged before, the HUD of a level that opens on a panel looks pressable.
  host.frame(kFrame);
  steps.push_back({{"wait", kFrame}});
  app::ScriptedInput input(host.runtime());
  auto run = [&](double seconds) {
    for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5); ++f) {
      if (host.quitRequested()) return;
      host.frame(kFrame);
    }
  };
  auto wait = [&](double s) {
    steps.push_back({{"wait", s}});
    run(s);
  };

  std::string failure;
  for (int n = 0; n < kStepsPerScript && failure.empty() && !host.quitRequested(); ++n) {
    keep();
    const auto buttons = pressable(host);
    const bool adUp = adsdk::Sandbox::instance().fullScreen().has_value();
    const unsigned pick = rng() % 100;
    std::string detail;
    if (adUp && (pick < 40 || buttons.empty())) {
      const bool reward = rng() % 2 == 0;
      steps.push_back({{"ad", "close"}, {"reward", reward}});
      adsdk::Sandbox::instance().closeFullScreen(reward);
      run(5 * kFrame);
    } else if (pick < 60 && !buttons.empty()) {
      const std::string ref = buttons[rng() % buttons.size()];
      // Only pressable controls are picked: one that does not take the press swallowed a
      // player's tap.
      steps.push_back({{"click", ref}});
      if (!input.click(host, ref, detail)) failure = "a press not taken: " + detail;
      wait(0.1 * (1 + rng() % 5));
    } else if (pick < 70) {
      steps.push_back({{"focus", false}});
      host.runtime().applicationFocus(false);
      host.runtime().applicationPause(true);
      wait(0.1 * (1 + rng() % 10));
      steps.push_back({{"focus", true}});
      host.runtime().applicationPause(false);
      host.runtime().applicationFocus(true);
    } else if (pick < 85) {
      const double seconds = 0.2 * (1 + rng() % 5);
      const json held = {
          {"joystick", {static_cast<int>(rng() % 3) - 1, static_cast<int>(rng() % 3) - 1}},
          {"throttle", (rng() % 3) / 2.0},
          {"steer", static_cast<int>(rng() % 3) - 1}};
      steps.push_back({{"input", held}, {"for", seconds}});
      if (!input.hold(host, held, seconds, detail)) failure = "input failed: " + detail;
    } else {
      wait(0.2 * (1 + rng() % 10));
    }
    if (const auto errors = errorLines(); failure.empty() && !errors.empty())
      failure = "error line: " + errors.front();
    // Stuck: the game clock stopped, nothing a finger can press, no ad to close. A toast or a
    // scene change may still be under way, so give it a moment first.
    if (failure.empty() && eng::Time::timeScale() == 0.0 && pressable(host).empty() &&
        !adsdk::Sandbox::instance().fullScreen()) {
      run(3.0);
      if (eng::Time::timeScale() == 0.0 && pressable(host).empty() &&
          !adsdk::Sandbox::instance().fullScreen() && !host.quitRequested())
        failure = "stuck: time scale 0, no control to press and no ad on screen";
    }
  }
  keep();
  if (failure.empty()) {
    std::filesystem::remove(kept);
    return;
  }
  steps.push_back({{"expect", {{"nolog", "error"}}}});
  FAIL() << failure << "\nthe script (kept in " << kept << "):\n" << script.dump(1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RandomInput, ::testing::Range(0, RANDOM_INPUT_SCRIPTS));

}  // namespace
