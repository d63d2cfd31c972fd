// The splash at launch: title, a fill bar, then the tap-to-continue button that leads to
// the main menu.
#include "game/menus/MenuAds.h"
#include "game/menus/SplashLoader.h"
#include "scenes/BuildList.h"
#include "scenes/menus/MenuData.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/SplashFill.h"

namespace scenes {

void buildSplash(eng::Scene& s) {
  const MenuData data = loadMenuData();
  beginMenuScene(s);

  auto root = ui::canvas(s, "Splash");
  auto loader = root->AddComponent<game::SplashLoader>();
  loader->setField("tapBtnOn", data.splashTapToContinue);

  // A sunny sky over a green hill.
  auto sky = ui::fill(*root, "Sky");
  sky->AddComponent<eng::Image>()->color = ui::colour::sky;
  sky->GetComponent<eng::Image>()->cornerRadius = 0.0f;
  ui::panel(*root, "Hill", {{0, 130}, {2600, 520}, ui::anchor::bottom}, ui::colour::grass, 260);
  ui::icon(*root, "Sun", "sun", {{260, 200}, {220, 220}, ui::anchor::topLeft}, ui::colour::yellow);
  ui::icon(*root, "Truck", "truck", {{0, -40}, {360, 240}}, ui::colour::red);

  ui::label(*root, "Title", "FARM TRUCK", {{0, -330}, {1400, 200}}, 150, ui::colour::yellow);
  ui::label(*root, "Subtitle", "Milk & Animal Delivery", {{0, -200}, {1200, 90}}, 64);

  auto textsBg = ui::panel(*root, "textsBg", {{0, 220}, {1100, 120}}, {0, 0, 0, 0.35f}, 60);
  ui::label(*textsBg, "Tip", "Deliver milk and animals across the farm!", {{0, 0}, {1060, 100}},
            44);

  auto bar = ui::panel(*root, "progressSlider", {{0, 360}, {1000, 64}}, {0, 0, 0, 0.3f}, 32);
  auto slider = bar->AddComponent<eng::Slider>();
  slider->interactable = false;
  auto fillObj = ui::fill(*bar, "Fill");
  auto fillImg = fillObj->AddComponent<eng::Image>();
  fillImg->color = ui::colour::orange;
  fillImg->cornerRadius = 32.0f;
  fillImg->fillAmount = 0.0f;
  auto percent = ui::label(*bar, "Percent", "0%", {{0, 0}, {300, 60}}, 40);
  auto anim = bar->AddComponent<SplashFill>();
  anim->slider = slider;
  anim->fillImage = fillImg;
  anim->percentText = percent;
  anim->splash = loader;
  anim->seconds = static_cast<float>(data.splashFillSeconds);

  auto tap = ui::button(*root, "SplashTapToContinue", {{0, 330}, {760, 150}},
                        {"TAP TO CONTINUE", "play", ui::colour::green, 60},
                        [] { game::menuAds().TapToContinueFunc(); });
  tap->gameObject().SetActive(false);

  loader->tapToContinueBtn = tap->gameObject().shared_from_this();
  loader->progressSlider = bar;
  loader->textsBg = textsBg;
}

}  // namespace scenes
