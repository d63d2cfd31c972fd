/*
 * Stores the sound, music and graphics choices and applies sound and music at once to the main
 * menu behind the panel. OnEnable sets the controls from the store; each switch button then
 * clicks, writes its value, acts on the menu's source and flips its "off" control. The menu is
 * looked up again on each use, and a choice is stored even when no menu is found.
 */
#include "game/menus/SettingManagment.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "game/menus/MainMenu.h"
#include "game/state/GraphicsQuality.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Switches.h"

namespace game {

namespace {
// The menu behind the panel; the panel is part of the main-menu scene.
MainMenu* menu() {
  MainMenu* m = MainMenu::instance.get();
  if (!m) eng::Log::error("SettingManagment: MainMenu has no instance");
  return m;
}

// GraphicsBtn steps on from this value and showGraphics displays it, so the button moves from the
// level the player sees.
GraphicsQuality currentQuality() {
  return graphicsQuality(prefs(), eng::Runtime::current().device(),
                         glm::ivec2(eng::UIScreen::windowSize()));
}
}  // namespace

void SettingManagment::OnEnable() {
  if (soundOFFBtn) soundOFFBtn->SetActive(soundOn(prefs()));
  if (musicOFFBtn) musicOFFBtn->SetActive(musicOn(prefs()));
  showGraphics();
}

void SettingManagment::showGraphics() {
  if (!graphicsText) return;
  std::string name = qualityName(currentQuality());
  // toupper is defined only for unsigned char values and EOF, so a plain char, which may be
  // negative, is cast first.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  graphicsText->text = name;
}

void SettingManagment::GraphicsBtn() {
  click();
  // Must come before the redraw, since showGraphics works the level out from the store again.
  setGraphicsQuality(prefs(), nextQuality(currentQuality()));
  showGraphics();
}

void SettingManagment::click() {
  if (MainMenu* m = menu(); m && m->click_audio_source)
    m->click_audio_source->PlayOneShot(m->click_audio_clip);
}

void SettingManagment::SoundOnBtn() {
  click();
  // The stored values run opposite to what one might expect: 0 is on and 1 is off, for music as
  // well.
  prefs().setInt(keys::SoundState, 0);
  soundOFFBtn->SetActive(true);
  if (MainMenu* m = menu(); m && m->click_audio_source) m->click_audio_source->setVolume(1.0f);
}

void SettingManagment::SoundOffBtn() {
  // Started while the volume is still up, before this method sets it to 0.
  click();
  prefs().setInt(keys::SoundState, 1);
  if (MainMenu* m = menu(); m && m->click_audio_source) m->click_audio_source->setVolume(0.0f);
  soundOFFBtn->SetActive(false);
}

void SettingManagment::MusicOnBtn() {
  click();
  prefs().setInt(keys::MusicState, 0);
  if (MainMenu* m = menu(); m && m->mmSound) m->mmSound->Play();
  musicOFFBtn->SetActive(true);
}

void SettingManagment::MusicOffBtn() {
  click();
  prefs().setInt(keys::MusicState, 1);
  if (MainMenu* m = menu(); m && m->mmSound) m->mmSound->Stop();
  musicOFFBtn->SetActive(false);
}

void SettingManagment::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("soundOFFBtn", soundOFFBtn);
  r.field("musicOFFBtn", musicOFFBtn);
  r.field("graphicsText", graphicsText);
  r.op("SoundOnBtn", [this] { SoundOnBtn(); });
  r.op("SoundOffBtn", [this] { SoundOffBtn(); });
  r.op("MusicOnBtn", [this] { MusicOnBtn(); });
  r.op("MusicOffBtn", [this] { MusicOffBtn(); });
  r.op("GraphicsBtn", [this] { GraphicsBtn(); });
}

}  // namespace game
