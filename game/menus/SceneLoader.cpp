/*
 * Loads a scene in the background and holds it back until the player taps. Start and LoadScene
 * both set sceneName and launch the same coroutine, which leaves the pending load in
 * asyncOperation for TabToContinue to release.
 */
#include "game/menus/SceneLoader.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/MenuAds.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
// A float as a debug line shows one: "0", "0.9".
std::string floatText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

void SceneLoader::Start() {
  sceneName = scene::gp;
  StartCoroutine(LoadSceneCoroutine());
  menuAds().Show_Interstitial(true);
}

void SceneLoader::LoadScene(std::string name) {
  sceneName = std::move(name);
  StartCoroutine(LoadSceneCoroutine());
}

eng::Co SceneLoader::LoadSceneCoroutine() {
  co_await eng::Wait(1.2);
  asyncOperation = eng::Runtime::current().scenes().LoadSceneAsync(sceneName);
  // An unknown scene is refused with an error line by the scene manager; no tap button
  // then, and the player stays on level selection.
  if (!asyncOperation || asyncOperation->failed()) co_return;
  // Held back before the coroutine first yields on the load, so the new scene cannot replace this
  // one ahead of the tap.
  asyncOperation->allowSceneActivation = false;
  eng::Log::info(floatText(asyncOperation->progress()));
  while (!asyncOperation->isDone()) {
    // Readiness is judged by progress, because the load is not done while activation is held. The
    // loop goes on after that, setting the same two states each frame until the tap lets the load
    // finish.
    if (asyncOperation->progress() >= 0.9f) {
      if (loadingImg) loadingImg->SetActive(false);
      if (tapToContinueBtn) tapToContinueBtn->SetActive(true);
    }
    co_await eng::NextFrame();
  }
}

void SceneLoader::TabToContinue() {
  menuAds().hideBannerAdView();
  if (auto level = LevelSelection::instance.lock())
    if (auto* source = level->click_audio_source.get())
      source->PlayOneShot(level->click_audio_clip);
  // Null until the first wait is over; a tap before then still clicks and hides the banner view
  // but releases nothing.
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void SceneLoader::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("tapToContinueBtn", tapToContinueBtn);
  r.field("loadingImg", loadingImg);
  r.field("sceneName", sceneName);
  r.opArg("LoadScene", [this](const eng::Value& v) { LoadScene(eng::toString(v)); });
  r.op("TabToContinue", [this] { TabToContinue(); });
}

}  // namespace game
