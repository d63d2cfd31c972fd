#include "app/host/GameHost.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "adsdk/Sandbox.h"
#include "app/host/Surface.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/OpenPrefs.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdObjects.h"
#include "game/ads/AdSettings.h"
#include "game/state/GraphicsQuality.h"
#include "game/state/PrefsKeys.h"
#include "scenes/BuildList.h"

namespace app {

GameHost::GameHost(const Options& options, const std::string& prefsPath)
    : options_(options), rt_(std::make_unique<eng::Runtime>()) {
  // The player's saves live in the game's own folder of the data home.
  const eng::PrefsLocation location{"farmtruck", "FARMTRUCK_PREFS"};
  std::string path =
      prefsPath.empty() ? eng::resolvePrefsPath(options.prefsPath, location) : prefsPath;
  openLogBeside(path);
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
  if (options.quality) game::setGraphicsQuality(*prefs_, *options.quality);
  if (options.seed) std::srand(*options.seed);
  // Headless runs keep the null backend (it still tracks what plays); the window installs
  // the mixer over it.
  eng::Audio::useNullBackend();
  eng::Audio::attach(*rt_);

  // The ad network lives outside the scenes, as on a phone: a fresh one per game, pumped
  // with real time at the start of every frame (also while the game is paused or an ad is
  // up), and its full-screen ads pause the game and take its focus.
  auto& sandbox = adsdk::Sandbox::instance();
  sandbox.reset();
  game::ads::resetProcessState();
  eng::Runtime* rt = rt_.get();
  sandbox.setLifecycleSink({[rt](bool paused) { rt->applicationPause(paused); },
                            [rt](bool focused) { rt->applicationFocus(focused); }});
  rt_->addFrameHook(eng::Runtime::Phase::Early,
                    [rt] { adsdk::Sandbox::instance().update(rt->time().unscaledDeltaTime); });
  // Without a window the game plays on a phone-sized surface (the window replaces it with
  // its own size every frame).
  setSurfaceSize(kScenarioSurface);
  rt_->scenes().setBuildList(scenes::buildList());
}

GameHost::~GameHost() {
  rt_.reset();
  // Nothing of this game may reach into the next one (tests run several in a process).
  adsdk::Sandbox::instance().reset();
  game::ads::resetProcessState();
  if (prefs_) prefs_->checkpoint();
  (void)eng::Log::setFile("");  // closing the file cannot fail
}

void GameHost::openLogBeside(const std::string& prefsPath) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(prefsPath).parent_path();
  const fs::path log = folder / kLogFile;
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  // The run before this one stays readable beside it, for a player who restarts after a crash.
  if (fs::exists(log, ec)) fs::rename(log, fs::path(log.string() + ".1"), ec);
  if (auto why = eng::Log::setFile(log.string())) {
    // Nothing may be lost: without the file every line goes to the terminal.
    eng::Log::setEcho(eng::Log::Echo::All);
    eng::Log::error("log: cannot write " + log.string() + " (" + *why +
                    "); debug lines go to standard error");
  }
}

void GameHost::useAdFiles(bool closeByThemselves) {
  game::ads::installFromFiles(scenes::assetPath("ads/ad_settings.json"),
                              scenes::assetPath("ads/sandbox.json"));
  adsdk::Sandbox::instance().setDefaultAutoClose(
      closeByThemselves ? std::optional<double>(adsdk::Sandbox::kHeadlessAutoClose) : std::nullopt);
  applySeed();
}

void GameHost::configureAds(const nlohmann::json& settings, std::string_view scenarioFile) {
  adSettings_ = settings.is_object() ? settings : nlohmann::json::object();
  game::ads::installFromScenario(scenes::assetPath("ads/ad_settings.json"), adSettings_,
                                 scenarioFile);
  adsdk::Sandbox::instance().setDefaultAutoClose(std::nullopt);
  applySeed();
}

void GameHost::applySeed() {
  if (!options_.seed) return;
  if (auto record = game::AdSettingsData::get()) {
    game::AdSettings seeded = *record;
    seeded.percentSeed = *options_.seed;
    game::AdSettingsData::install(seeded);
  }
}

int GameHost::physicsBodies() {
  int n = 0;
  rt_->scenes().forEachLoaded([&](eng::Scene& s) {
    if (auto* world = s.findSystem<eng::PhysicsWorld>()) n += world->world().bodyCount();
  });
  return n;
}

bool GameHost::start(const std::string& requested) {
  auto& sm = rt_->scenes();
  std::string scene = requested;
  // --mode/--level/--truck go straight into a level, as if picked on the menus.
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
    auto r = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (r.ec != std::errc() || index >= sm.sceneCountInBuildSettings()) index = -1;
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
