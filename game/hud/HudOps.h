#pragma once
// The few scene moves the HUD repeats on its many references: switching an object, writing a
// text, setting a volume, playing or stopping a source. The scene may leave any of them
// unset; that costs one error line naming "UIControler.<field>" and the HUD goes on with its
// next step, so a half-built panel never stops a level from ending.

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace game::hud {

void setActive(const eng::Ref<eng::GameObject>& obj, bool active, std::string_view what);
void setText(const eng::Ref<eng::Text>& text, const std::string& value, std::string_view what);
void setVolume(const eng::Ref<eng::AudioSource>& source, float volume, std::string_view what);
void play(const eng::Ref<eng::AudioSource>& source, std::string_view what);
void stop(const eng::Ref<eng::AudioSource>& source, std::string_view what);
void playOneShot(const eng::Ref<eng::AudioSource>& source, const std::string& clip,
                 std::string_view what);

// The live target, or null after an error line naming `what`.
template <class T>
std::shared_ptr<T> live(const eng::Ref<T>& ref, std::string_view what) {
  auto p = ref.lock();
  if (!p) eng::Log::error(std::string(what) + " is not set");
  return p;
}

}  // namespace game::hud
