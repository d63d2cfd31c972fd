#include "scenes/menus/MenuScene.h"

#include "engine/ui/UIEventSystem.h"

#include "game/ads/AdObjects.h"

namespace scenes {

void beginMenuScene(eng::Scene& s) {
  s.CreateObject("EventSystem")->AddComponent<eng::UIEventSystem>();
  // Copies made by later scenes remove themselves; every scene may start from here.
  game::ads::createAdObjects(s);
}

std::shared_ptr<eng::AudioSource> addSource(eng::Scene& s, const std::string& name,
                                            const std::string& clip, bool loop) {
  auto source = s.CreateObject(name)->AddComponent<eng::AudioSource>();
  source->clip = clip;
  source->loop = loop;
  source->playOnAwake = false;
  return source;
}

}  // namespace scenes
