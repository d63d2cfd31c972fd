#include "scenes/gp/behaviours/BuildOnWake.h"

#include "engine/core/GameObject.h"

namespace scenes::gp {

void BuildOnWake::Awake() {
  // Parts made here wake at once: their parents are already active.
  auto pending = std::move(builds);
  builds.clear();
  for (auto& build : pending) build();
}

void buildLater(Builds* later, const std::shared_ptr<eng::GameObject>& at,
                std::function<void(eng::GameObject&)> build) {
  if (!later) {
    build(*at);
    return;
  }
  later->push_back([ref = eng::Ref<eng::GameObject>(at), build = std::move(build)] {
    if (auto g = ref.lock()) build(*g);
  });
}

}  // namespace scenes::gp
