// Stand-in until the farm is built: an empty gameplay scene.
#include "engine/ui/Widgets.h"
#include "scenes/BuildList.h"

namespace scenes {

void buildGameplay(eng::Scene& s) {
  auto canvas = s.CreateObject("DriveCanvas");
  canvas->AddComponent<eng::Canvas>();
}

}  // namespace scenes
