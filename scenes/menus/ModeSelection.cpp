// Mode selection: two big cards, Milk mode and Animal mode, and Back.
#include "game/menus/Modeselection.h"
#include "game/sound/ClipNames.h"
#include "game/state/Modes.h"
#include "scenes/BuildList.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {

namespace {

namespace colour = ui::colour;
namespace anchor = ui::anchor;

// A mode card: the whole card is the button.
void modeCard(eng::GameObject& parent, const std::string& name, float x, const char* title,
              const char* iconName, const std::string& levels, glm::vec4 tint,
              std::function<void()> onClick) {
  // Text and icon name stay empty because the card lays out its own parts below. The tint colours
  // both the button and the icon on the pale picture.
  auto card =
      ui::button(parent, name, {{x, 60}, {375, 640}}, {"", "", tint, 60, 52}, std::move(onClick));
  auto& go = card->gameObject();
  // Offsets are from the card's centre, y downwards: the picture spans -280 to 20, the title 60 to
  // 150 and the level count 165 to 225, inside the card's 320 either way.
  ui::panel(go, "Picture", {{0, -130}, {325, 300}}, {1, 1, 1, 0.85f}, 36);
  ui::icon(go, "Icon", iconName, {{0, -130}, {240, 240}}, tint);
  ui::label(go, "Title", title, {{0, 105}, {355, 90}}, 54);
  ui::label(go, "Levels", levels, {{0, 195}, {355, 60}}, 42, colour::cream);
}

}  // namespace

// beginMenuScene must stay first, so that the event system updates before the screen added further
// down.
void buildModeSelection(eng::Scene& s) {
  beginMenuScene(s);
  buildMenuBackdrop(s, {{6.0f, 3.0f, 10.0f}, {-2.0f, 2.0f, -6.0f}, 50.0f});

  auto click = addSource(s, "ClickSound", "", false);
  auto music = addSource(s, "MenuMusic", game::clips::kMenuMusic, true);

  auto canvas = ui::canvas(s, "ModeCanvas");
  auto screen = canvas->AddComponent<game::Modeselection>();
  screen->click_audio_source = click;
  screen->click_audio_clip = game::clips::kClick;
  screen->mmSound = music;
  eng::Ref<game::Modeselection> ref = screen;
  // Turns a method of the screen into a button callback. The callback holds its own copies of ref
  // and op, so it still works after this function returns, and it looks the screen up on each
  // press: if the screen is gone, the press does nothing.
  auto bind = [ref](void (game::Modeselection::*op)()) {
    return [ref, op] {
      if (auto* p = ref.get()) (p->*op)();
    };
  };

  // Back and the title in the corner the banners leave free, the cards right of the rectangle.
  auto header = ui::safeArea(*canvas, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*canvas, "Content", ui::Zone::Content);
  ui::button(*header, "Back", {{75, 75}, {130, 130}, anchor::topLeft},
             {"", "back", colour::red, 48, 65}, bind(&game::Modeselection::Back));
  ui::label(*header, "Title", "CHOOSE A MODE", {{0, 40}, {720, 110}}, 72, colour::yellow);
  // Centres at -195 and 195 with cards 375 wide leave a gap of 15 between them; a wider card needs
  // a larger offset.
  modeCard(*content, "MilkMode", -195, "MILK MODE", "milk",
           std::to_string(game::kMilkLevelCount) + " levels", colour::blue,
           bind(&game::Modeselection::MilkMode));
  modeCard(*content, "Animalmode", 195, "ANIMAL MODE", "cow",
           std::to_string(game::kAnimalLevelCount) + " levels", colour::orange,
           bind(&game::Modeselection::Animalmode));
}

}  // namespace scenes
