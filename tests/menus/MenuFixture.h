#pragma once
// The five menu scenes as the game builds them, plus a bare gameplay scene, in a runtime of
// their own: an in-memory preferences store, the silent audio backend and RecordingAds in
// place of the ad side. Buttons are clicked by object name.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingAds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Toast.h"
#include "engine/ui/Widgets.h"
#include "game/menus/MainMenu.h"
#include "scenes/BuildList.h"

#include "game/ads/AdObjects.h"

namespace test {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    eng::Log::setEcho(false);
    eng::Log::clear();
    eng::Toast::clear();
    resetProcess();
    audio = eng::Audio::useNullBackend();
    rt.setService<eng::Prefs>(prefs);
    rt.setService<game::MenuAds>(ads);
    rt.scenes().setBuildList({{"Splash", scenes::buildSplash},
                              {"MainMenu", scenes::buildMainMenu},
                              {"TruckSelection", scenes::buildTruckSelection},
                              {"ModeSelection", scenes::buildModeSelection},
                              {"LevelSelection", scenes::buildLevelSelection},
                              {"gp", [](eng::Scene& s) { s.CreateObject("DriveCanvas"); }}});
  }
  ~MenuTest() override { resetProcess(); }

  // A fresh process as far as the screens' statics go.
  static void resetProcess() {
    game::MainMenu::oneTimeAppOpen = false;
    game::ads::resetProcessState();
  }

  // Opens a scene and runs its first frame (Start).
  void open(int index) {
    rt.scenes().loadNow(index);
    frame();
  }
  void frame() { rt.frame(1.0 / 60.0); }
  void runFor(double seconds) { rt.runFor(seconds); }

  std::shared_ptr<eng::GameObject> object(const std::string& name) {
    return eng::GameObject::Find(name);
  }
  bool active(const std::string& name) { return object(name) != nullptr; }
  // A component on the active object of that name; fails the test when there is none.
  template <class T>
  std::shared_ptr<T> on(const std::string& name) {
    auto go = object(name);
    EXPECT_TRUE(go) << "no active object " << name;
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Clicks like a player whose press landed: only an active, interactable button.
  bool click(const std::string& name) { return eng::clickButton(name); }
  int scene() { return rt.scenes().activeIndex(); }
  int clicks() { return audio->playCount("click"); }
  std::string text(const std::string& name) {
    auto t = on<eng::Text>(name);
    return t ? t->text : "<none>";
  }

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  std::shared_ptr<eng::NullAudioBackend> audio;
};

}  // namespace test
