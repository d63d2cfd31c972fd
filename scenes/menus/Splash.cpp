// Stand-in until the screen is built: an empty scene with a title.
#include "engine/ui/Widgets.h"
#include "scenes/BuildList.h"

namespace scenes {

void buildSplash(eng::Scene& s) {
  auto canvas = s.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  canvas->AddComponent<eng::Text>()->text = "Splash";
}

}  // namespace scenes
