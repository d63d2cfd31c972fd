/*
 * Applies the HUD's small scene changes to references that may be empty. Each function locks its
 * target through live(), which logs the given name and returns null when nothing is there, so the
 * step is skipped and the caller carries on. The lock holds the target for the whole call.
 */
#include "game/hud/HudOps.h"

namespace game::hud {

void setActive(const eng::Ref<eng::GameObject>& obj, bool active, std::string_view what) {
  if (auto o = live(obj, what)) o->SetActive(active);
}

void setText(const eng::Ref<eng::Text>& text, const std::string& value, std::string_view what) {
  if (auto t = live(text, what)) t->text = value;
}

void setVolume(const eng::Ref<eng::AudioSource>& source, float volume, std::string_view what) {
  if (auto s = live(source, what)) s->setVolume(volume);
}

void play(const eng::Ref<eng::AudioSource>& source, std::string_view what) {
  if (auto s = live(source, what)) s->Play();
}

void stop(const eng::Ref<eng::AudioSource>& source, std::string_view what) {
  if (auto s = live(source, what)) s->Stop();
}

void playOneShot(const eng::Ref<eng::AudioSource>& source, const std::string& clip,
                 std::string_view what) {
  if (auto s = live(source, what)) s->PlayOneShot(clip);
}

}  // namespace game::hud
