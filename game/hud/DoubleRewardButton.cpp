#include "game/hud/DoubleRewardButton.h"

#include "game/hud/HudAds.h"

namespace game {

void bindDoubleRewardButton(const std::shared_ptr<eng::Button>& button,
                            const std::shared_ptr<UIControler>& hud) {
  // Weak both ways: the button and the HUD belong to the scene, the binding to neither.
  eng::Ref<eng::Button> weakButton(button);
  eng::Ref<UIControler> weakHud(hud);
  button->addListener([weakButton, weakHud] {
    auto h = weakHud.lock();
    if (!h) return;
    const bool videoOffered = hudAds().IsRewardVideoAvailable();
    h->WatchVideo2x();
    if (!videoOffered) return;
    if (auto b = weakButton.lock()) b->interactable = false;
  });
}

}  // namespace game
