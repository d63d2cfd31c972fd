/*
 * Rotates promotion pictures on a tile: a repeating timer draws an index, shows that picture and
 * keeps the index in linkNo, from which a click picks its link.
 */
#include "game/ads/RandomAdsManagment.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widgets.h"
#include "game/state/Checked.h"

namespace game {

void RandomAdsManagment::Start() {
  // Seeded before the first draw, so equal seeds give the same order of pictures.
  draw_.seed(seed);
  InvokeRepeating("ChangesSprites", kFirstChange, kChangeEvery);
}

void RandomAdsManagment::ChangesSprites() {
  if (promImages.empty()) {
    eng::Log::error("RandomAdsManagment on '" + gameObject().path() + "': promImages is empty");
    return;
  }
  // Both bounds are inclusive: four pictures give 0 to 3. An empty list would make the range
  // invalid, hence the return above.
  const int i =
      std::uniform_int_distribution<int>(0, static_cast<int>(promImages.size()) - 1)(draw_);
  if (auto tile = randomImage.lock()) {
    if (auto image = tile->GetComponent<eng::Image>())
      image->icon = promImages[static_cast<size_t>(i)];
  }
  linkNo = i;
}

void RandomAdsManagment::linkButtonClick() {
  const std::string link = at(strLinks, linkNo, "strLinks");
  if (link.empty()) return;
  eng::Runtime::current().device().openURL(link);
}

void RandomAdsManagment::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("promImages", promImages);
  r.field("randomImage", randomImage);
  r.field("strLinks", strLinks);
  r.field("linkNo", linkNo);
  r.field("seed", seed);
  r.op("ChangesSprites", [this] { ChangesSprites(); });
  r.op("linkButtonClick", [this] { linkButtonClick(); });
}

}  // namespace game
