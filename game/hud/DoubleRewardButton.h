#pragma once
// The complete panel's double-reward button. WatchVideo2x sets no limit of its own and pays
// what the panel shows, which the last video has just doubled, so a freely repeatable button
// would double the payout without end. Bound through here, the button offers one video per
// level: once a video has been asked for it stops being interactable. When no video is
// available the toast shows and the button stays usable.

#include <memory>

#include "engine/ui/Widgets.h"
#include "game/hud/UIControler.h"

namespace game {

void bindDoubleRewardButton(const std::shared_ptr<eng::Button>& button,
                            const std::shared_ptr<UIControler>& hud);

}  // namespace game
