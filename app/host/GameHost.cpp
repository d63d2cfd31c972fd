#include "app/host/GameHost.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/prefs/OpenPrefs.h"
#include "engine/prefs/Prefs.h"
#include "game/state/PrefsKeys.h"
#include "scenes/BuildList.h"

namespace app {

GameHost::GameHost(const Options& options, const std::string& prefsPath)
    : options_(options), rt_(std::make_unique<eng::Runtime>()) {
  std::string path = prefsPath.empty() ? eng::resolvePrefsPath(options.prefsPath) : prefsPath;
  prefs_ = std::shared_ptr<eng::Prefs>(eng::openPrefs(path));
  rt_->setService<eng::Prefs>(prefs_);
  // Fold the write-ahead log into the file where it costs the player nothing.
  auto prefs = prefs_;
  rt_->addPauseListener([prefs](bool paused) {
    if (paused) prefs->checkpoint();
  });
  rt_->scenes().addSceneChangeListener([prefs](eng::Scene&) { prefs->checkpoint(); });

  if (options.memoryMB > 0) rt_->device().setMemoryMB(options.memoryMB);
  rt_->device().setMobile(options.mobile);
  // Headless runs keep the null backend (it still tracks what plays); the window installs
  // the mixer over it.
  eng::Audio::useNullBackend();
  eng::Audio::attach(*rt_);
  rt_->scenes().setBuildList(scenes::buildList());
}

GameHost::~GameHost() {
  rt_.reset();
  if (prefs_) prefs_->checkpoint();
}

bool GameHost::start(const std::string& requested) {
  auto& sm = rt_->scenes();
  std::string scene = requested;
  if (options_.mode) {
    prefs_->setInt(game::keys::Mode, *options_.mode);
    prefs_->setInt(game::keys::levelno, options_.level.value_or(0));
    prefs_->setInt(game::keys::vehicle, options_.truck.value_or(0));
    if (scene.empty()) scene = "gp";
  }
  int index = -1;
  if (scene.empty()) {
    index = 0;
  } else if (scene.find_first_not_of("0123456789") == std::string::npos) {
    index = std::atoi(scene.c_str());
    if (index >= sm.sceneCountInBuildSettings()) index = -1;
  } else {
    index = sm.indexOf(scene);
  }
  if (index < 0) {
    eng::Log::error("Scene '" + scene + "' couldn't be loaded because it is not in the build list");
    return false;
  }
  sm.loadNow(index);
  return true;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "farmtruck-XXXXXX").string();
  if (char* p = mkdtemp(tmpl.data())) path_ = p;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace app
