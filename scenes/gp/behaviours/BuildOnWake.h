#pragma once
// Parts of an object that only matter once it is shown, built the first time it is active in
// the loaded scene. A level's root carries the look of its markers this way (posts, banners,
// painted bays, the standing tanker's model), and a truck's root the look of its body, wheels,
// tanker and animals: of the fifteen level roots only the level played is ever switched on,
// and of the four trucks of each kind only the chosen one, so the others' hundreds of parts
// need never exist. What the game refers to (markers with their volumes and tags, a truck's
// wheels, cages and animals) is built as usual; only parts nothing names wait here.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

namespace scenes::gp {

using Builds = std::vector<std::function<void()>>;

class BuildOnWake : public eng::Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  Builds builds;  // run in order, once, when the object first wakes

  void Awake() override;
};

// Puts a build of the parts of `at` in `later`, to run on `at` if it is still there; with no
// list, builds them at once.
void buildLater(Builds* later, const std::shared_ptr<eng::GameObject>& at,
                std::function<void(eng::GameObject&)> build);

}  // namespace scenes::gp
