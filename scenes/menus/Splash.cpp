// The splash at launch: title, a fill bar, then the tap-to-continue button that leads to
// the main menu.
#include "engine/core/Log.h"
#include "game/menus/MenuAds.h"
#include "game/menus/SplashLoader.h"
#include "scenes/BuildList.h"
#include "scenes/menus/MenuData.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/SplashFill.h"

namespace scenes {

// The menu data sets two things here: whether the tap button is wanted, passed to the loader, and
// how long the bar takes, passed to SplashFill.
void buildSplash(eng::Scene& s) {
  const MenuData data = loadMenuData();
  beginMenuScene(s);

  auto root = ui::canvas(s, "Splash");
  auto loader = root->AddComponent<game::SplashLoader>();
  // The field is set by its name, so renaming it in SplashLoader still compiles and shows up only
  // as this error line at run time.
  if (!loader->setField("tapBtnOn", data.splashTapToContinue))
    eng::Log::error("Splash: SplashLoader has no field tapBtnOn; the splash keeps its default");

  // A sunny sky over a green hill.
  auto sky = ui::fill(*root, "Sky");
  sky->AddComponent<eng::Image>()->color = ui::colour::sky;
  sky->GetComponent<eng::Image>()->cornerRadius = 0.0f;
  // Centred 130 above the bottom edge and 520 high, so only its lower part is cut off. At 2600
  // wide its round ends fall outside the 1920 reference width.
  ui::panel(*root, "Hill", {{0, 130}, {2600, 520}, ui::anchor::bottom}, ui::colour::grass, 260);
  ui::icon(*root, "Sun", "sun", {{260, 200}, {220, 220}, ui::anchor::topLeft}, ui::colour::yellow);
  // The title in the corner the banners leave free, the rest right of the rectangle.
  auto header = ui::safeArea(*root, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*root, "Content", ui::Zone::Content);
  ui::label(*header, "Title", "FARM TRUCK", {{0, -70}, {720, 150}}, 112, ui::colour::yellow);
  ui::label(*header, "Subtitle", "Milk & Animal Delivery", {{0, 60}, {700, 80}}, 50);
  ui::icon(*content, "Truck", "truck", {{0, -220}, {360, 240}}, ui::colour::red);

  auto textsBg = ui::panel(*content, "textsBg", {{0, 20}, {780, 110}}, {0, 0, 0, 0.35f}, 55);
  ui::label(*textsBg, "Tip", "Deliver milk and animals across the farm!", {{0, 0}, {750, 90}}, 31);

  auto bar = ui::panel(*content, "progressSlider", {{0, 200}, {720, 64}}, {0, 0, 0, 0.3f}, 32);
  auto slider = bar->AddComponent<eng::Slider>();
  // The slider only shows progress; the player must not be able to drag it.
  slider->interactable = false;
  auto fillObj = ui::fill(*bar, "Fill");
  auto fillImg = fillObj->AddComponent<eng::Image>();
  fillImg->color = ui::colour::orange;
  fillImg->cornerRadius = 32.0f;
  fillImg->fillAmount = 0.0f;
  auto percent = ui::label(*bar, "Percent", "0%", {{0, 0}, {300, 60}}, 40);
  // SplashFill moves the slider, the image and the percent text together each frame, then calls
  // the loader when the bar is full.
  auto anim = bar->AddComponent<SplashFill>();
  anim->slider = slider;
  anim->fillImage = fillImg;
  anim->percentText = percent;
  anim->splash = loader;
  // A value too small for a float becomes 0 here, which SplashFill treats as full on its first
  // update.
  anim->seconds = static_cast<float>(data.splashFillSeconds);

  auto tap = ui::button(*content, "SplashTapToContinue", {{0, 200}, {720, 150}},
                        {"TAP TO CONTINUE", "play", ui::colour::green, 60},
                        [] { game::menuAds().TapToContinueFunc(); });
  // The button shares the bar's centre and width, so it starts hidden; the loader gets both
  // objects below.
  tap->gameObject().SetActive(false);

  // gameObject() gives a reference, while the loader's field needs a shared handle to the same
  // object.
  loader->tapToContinueBtn = tap->gameObject().shared_from_this();
  loader->progressSlider = bar;
  loader->textsBg = textsBg;
}

}  // namespace scenes
