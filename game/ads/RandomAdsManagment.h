#pragma once
// The cross-promotion tile: every 1.8 s a randomly chosen promotion picture goes on the
// tile's button, and a click opens the link that belongs to the picture on show.

#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class RandomAdsManagment : public eng::Behaviour {
 public:
  static constexpr double kFirstChange = 1.0;
  static constexpr double kChangeEvery = 1.8;

  // Pictures by name (the icons the UI draws); entry i of strLinks belongs to picture i.
  std::vector<std::string> promImages;
  eng::Ref<eng::GameObject> randomImage;
  std::vector<std::string> strLinks;
  int linkNo = 0;
  // Seeds the draw, so headless runs repeat.
  unsigned seed = 1;

  void ChangesSprites();
  void linkButtonClick();

  void Start() override;
  void reflect(eng::Reflector& r) override;

 private:
  std::mt19937 draw_;
};

}  // namespace game
