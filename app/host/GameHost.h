#pragma once
// Puts the game together: the runtime with its process-wide services (preferences, audio,
// device), the scenes in build order, and the first scene. The window, the scenario runner
// and the headless loop all drive a GameHost.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host/Options.h"
#include "engine/core/Runtime.h"

namespace eng {
class Prefs;
}

namespace app {

class GameHost {
 public:
  // prefsPath empty: resolved from the command line and environment. A scenario passes a
  // fresh temporary file instead, so it never touches the player's own saves.
  GameHost(const Options& options, const std::string& prefsPath);
  ~GameHost();

  eng::Runtime& runtime() { return *rt_; }
  eng::Prefs& prefs() { return *prefs_; }
  const Options& options() const { return options_; }

  // Resolves the start scene (name or index) and loads it. False, with an error line, when
  // it does not exist.
  bool start(const std::string& scene);
  void frame(double realDt) { rt_->frame(realDt); }
  // The ad sandbox's settings for this run (from a scenario's "ads" object).
  void configureAds(const nlohmann::json& settings) { adSettings_ = settings; }
  const nlohmann::json& adSettings() const { return adSettings_; }
  bool quitRequested() { return rt_->scenes().quitRequested(); }

 private:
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
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace app
