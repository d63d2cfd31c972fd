#pragma once
// Puts the game together: the runtime with its process-wide services (preferences, audio,
// device), the ad sandbox pumped every frame, the scenes in build order, and the first
// scene. The window, the scenario runner and the headless loop all drive a GameHost.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/host/Options.h"
#include "engine/core/Runtime.h"

namespace eng {
class Prefs;
}

namespace app {

class GameHost {
 public:
  static constexpr const char* kLogFile = "farmtruck.log";

  // prefsPath empty: resolved from the command line and environment. A scenario passes a
  // fresh temporary file instead, so it never touches the player's own saves. The debug log
  // of the run is written beside the preferences (kLogFile), the previous run's kept as
  // kLogFile + ".1".
  GameHost(const Options& options, const std::string& prefsPath);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  eng::Runtime& runtime() { return *rt_; }
  eng::Prefs& prefs() { return *prefs_; }
  const Options& options() const { return options_; }

  // Resolves the start scene (name or index) and loads it. False, with an error line, when
  // it does not exist.
  [[nodiscard]] bool start(const std::string& scene);
  void frame(double realDt) { rt_->frame(realDt); }
  bool quitRequested() { return rt_->scenes().quitRequested(); }

  // The ad side, installed before start(). The window and headless runs read the settings
  // record and the sandbox network's behaviour from assets/ads; full-screen test ads close
  // by themselves after 2 s when nobody can press their close button (headless).
  void useAdFiles(bool closeByThemselves);
  // A scenario: the same settings record, the network's behaviour from the scenario's "ads"
  // object (an empty object when it has none); ads stay up until an {"ad": "close"} step.
  void configureAds(const nlohmann::json& settings, std::string_view scenarioFile);
  const nlohmann::json& adSettings() const { return adSettings_; }

  // Rigid bodies in the physics worlds of the loaded scenes.
  int physicsBodies();

 private:
  void applySeed();
  static void openLogBeside(const std::string& prefsPath);

  Options options_;
  std::unique_ptr<eng::Runtime> rt_;
  std::shared_ptr<eng::Prefs> prefs_;
  nlohmann::json adSettings_;
};

// A temporary directory removed with everything in it when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace app
