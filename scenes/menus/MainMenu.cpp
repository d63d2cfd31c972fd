// The main menu: a truck parked on the sunny farm, the big Play button, two columns of round
// buttons (settings, shop, rate, more apps, privacy) and Exit, with their panels.
#include <iterator>

#include "game/menus/MainMenu.h"
#include "game/menus/SettingManagment.h"
#include "game/sound/ClipNames.h"
#include "scenes/BuildList.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuData.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/ShowroomTrucks.h"
#include "scenes/menus/StartEvent.h"
#include "scenes/menus/Turntable.h"

namespace scenes {

namespace {

using ui::Place;
namespace colour = ui::colour;
namespace anchor = ui::anchor;

// A dialog card on a dimmed layer, inactive until its button opens it.
std::shared_ptr<eng::GameObject> dialog(eng::GameObject& parent, const std::string& name,
                                        const std::string& title, glm::vec4 titleColour,
                                        glm::vec2 size) {
  // Nests the card as layer, Safe, Card. The panel builders below find it again by the path
  // Safe/Card, so a level renamed here makes their lookup fail. What is returned is the layer, so
  // showing or hiding it takes the whole dialog along.
  auto layer = ui::modal(parent, name);
  auto safe = ui::safeArea(*layer, "Safe", ui::Zone::Content);
  auto card = ui::panel(*safe, "Card", {{0, 0}, size}, colour::cream, 48, true);
  // Its centre lies 60 below the card's top, half its height of 120, so the two top edges meet.
  auto head = ui::panel(*card, "Header", {{0, 60}, {size.x, 120}, anchor::top}, titleColour, 48);
  ui::label(*head, "Title", title, {{0, 0}, {size.x, 110}}, 72);
  layer->SetActive(false);
  return layer;
}

// Builds the dialog, its controls and the component that handles them. menu receives the finished
// panel; self is needed as well because the OK handler keeps its own reference to the menu.
void settingsPanel(eng::GameObject& canvas, game::MainMenu& menu,
                   const std::shared_ptr<game::MainMenu>& self) {
  auto panel = dialog(canvas, "setting_panel", "SETTINGS", colour::blue, {780, 760});
  auto card = panel->findChild("Safe/Card");
  auto settings = panel->AddComponent<game::SettingManagment>();
  eng::Ref<game::SettingManagment> ref = settings;
  // Makes a tap handler from a member function. The inner lambda copies ref and op, because taps
  // come after this function has returned, and it does nothing if ref yields no component.
  auto call = [ref](void (game::SettingManagment::*op)()) {
    return [ref, op] {
      if (auto* s = ref.get()) (s->*op)();
    };
  };
  // Each "off" control lies over its "on" control: hiding it uncovers the one beneath.
  struct Row {
    const char* title;
    float y;
    // The names tell what a tap does, not what is shown: the control with onName reads OFF and
    // runs turnOn, the one with offName reads ON and runs turnOff.
    const char* onName;
    const char* offName;
    const char* onIcon;
    const char* offIcon;
    void (game::SettingManagment::*turnOn)();
    void (game::SettingManagment::*turnOff)();
  };
  const Row rows[] = {
      {"Sound", -180, "soundONBtn", "soundOFFBtn", "sound_off", "sound",
       &game::SettingManagment::SoundOnBtn, &game::SettingManagment::SoundOffBtn},
      {"Music", -40, "musicONBtn", "musicOFFBtn", "music_off", "music",
       &game::SettingManagment::MusicOnBtn, &game::SettingManagment::MusicOffBtn},
  };
  // Every row's title and button share one column each.
  auto titleAt = [](float y) { return Place{{-180, y}, {320, 110}}; };
  auto buttonAt = [](float y) { return Place{{170, y}, {290, 120}}; };
  for (const Row& row : rows) {
    ui::label(*card, std::string(row.title) + "Label", row.title, titleAt(row.y), 60, colour::dark);
    ui::button(*card, row.onName, buttonAt(row.y), {"OFF", row.onIcon, colour::grey, 56},
               call(row.turnOn));
    auto off = ui::button(*card, row.offName, buttonAt(row.y),
                          {"ON", row.offIcon, colour::green, 56}, call(row.turnOff));
    // Wrapped in std::string because comparing two const char* would compare addresses. Every
    // other row lands in musicOFFBtn, so a third row needs its own branch here.
    if (std::string(row.offName) == "soundOFFBtn")
      settings->soundOFFBtn = off->gameObject().shared_from_this();
    else
      settings->musicOFFBtn = off->gameObject().shared_from_this();
  }
  // The graphics quality: one button that steps through the levels and names the current one.
  ui::label(*card, "GraphicsLabel", "Graphics", titleAt(100), 60, colour::dark);
  auto graphics = ui::button(*card, "GraphicsBtn", buttonAt(100), {"HIGH", "", colour::blue, 56},
                             call(&game::SettingManagment::GraphicsBtn));
  // The component gets the button's own text, so that it can name the current level; without a
  // Label child the field is left unset.
  if (auto text = graphics->gameObject().findChild("Label"))
    settings->graphicsText = text->GetComponent<eng::Text>();
  eng::Ref<game::MainMenu> m = self;
  ui::button(*card, "SettingOKBtn", {{0, 270}, {340, 120}}, {"OK", "check", colour::orange, 60},
             [m] {
               if (auto* p = m.get()) p->SettingOKBtn();
             });
  menu.setting_panel = panel;
}

// m is taken by value and copied into each handler, so nothing refers to this function's arguments
// once it returns. menu is used here only to hand over the finished panel.
void shopPanel(eng::GameObject& canvas, game::MainMenu& menu, eng::Ref<game::MainMenu> m) {
  auto panel = dialog(canvas, "shop_panel", "SHOP", colour::purple, {780, 640});
  auto card = panel->findChild("Safe/Card");
  ui::icon(*card, "Coins", "coin", {{0, -70}, {160, 160}}, colour::yellow);
  ui::label(*card, "Offer", "Watch a video, get 500 coins!", {{0, 50}, {740, 90}}, 44,
            colour::dark);
  ui::button(*card, "WatchVideoShopBtn", {{-165, 220}, {370, 130}},
             {"+500", "video", colour::green, 64}, [m] {
               if (auto* p = m.get()) p->WatchVideoShopBtn();
             });
  ui::button(*card, "ShopBackBtn", {{210, 220}, {290, 130}}, {"BACK", "back", colour::red, 56},
             [m] {
               if (auto* p = m.get()) p->ShopBackBtn();
             });
  menu.shop_panel = panel;
}

// Same pattern as the shop: YES and NO each call one menu method, and the panel itself holds no
// logic. The buttons are 310 wide at -180 and 180, which leaves 50 between them.
void exitPanel(eng::GameObject& canvas, game::MainMenu& menu, eng::Ref<game::MainMenu> m) {
  auto panel = dialog(canvas, "exit_panel", "EXIT", colour::red, {780, 560});
  auto card = panel->findChild("Safe/Card");
  ui::label(*card, "Question", "Leave the farm already?", {{0, -10}, {740, 100}}, 52, colour::dark);
  ui::button(*card, "ok", {{-180, 170}, {310, 130}}, {"YES", "check", colour::red, 60}, [m] {
    if (auto* p = m.get()) p->ok();
  });
  ui::button(*card, "Not_Now", {{180, 170}, {310, 130}}, {"NO", "close", colour::green, 60}, [m] {
    if (auto* p = m.get()) p->Not_Now();
  });
  menu.exit_panel = panel;
}

}  // namespace

void buildMainMenu(eng::Scene& s) {
  const MenuData data = loadMenuData();
  beginMenuScene(s);
  buildMenuBackdrop(s, {{-5.0f, 3.2f, 9.5f}, {1.5f, 1.2f, 0.0f}, 45.0f});

  // Truck 0 slowly turning on the meadow, to the right of the buttons.
  auto stand = s.CreateObject("ParkedTruck");
  stand->transform().setPosition({2.5f, 0.0f, 0.0f});
  // The turntable sits on the stand and the truck is built under it, so the truck turns along. At
  // 12 degrees a second a full turn takes 30 seconds.
  stand->AddComponent<Turntable>()->degreesPerSecond = 12.0f;
  buildShowroomTruck(*stand, showroomTrucks().front(), "Truck");

  auto click = addSource(s, "ClickSound", "", false);
  auto music = addSource(s, "MenuMusic", game::clips::kMenuMusic, true);

  auto canvas = ui::canvas(s, "MenuCanvas");
  auto menu = canvas->AddComponent<game::MainMenu>();
  menu->click_audio_source = click;
  menu->click_audio_clip = game::clips::kClick;
  menu->mmSound = music;
  menu->applicationId = data.applicationId;
  menu->developerStoreName = data.developerStoreName;
  menu->privacyPolicyUrl = data.privacyPolicyUrl;
  menu->rateLinkForm = data.rateLinkForm;
  menu->developerPageHost = data.developerPageHost;
  eng::Ref<game::MainMenu> m = menu;
  // The counterpart of call in settingsPanel, for menu methods; it lets the table of round buttons
  // below hold plain member function pointers.
  auto bind = [m](void (game::MainMenu::*op)()) {
    return [m, op] {
      if (auto* p = m.get()) (p->*op)();
    };
  };

  // The title in the corner the banners leave free; every button right of the rectangle.
  auto header = ui::safeArea(*canvas, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*canvas, "Content", ui::Zone::Content);
  auto title = ui::panel(*header, "TitleBoard", {{0, 0}, {720, 180}}, colour::brown, 40);
  ui::label(*title, "Title", "FARM TRUCK", {{0, -8}, {690, 160}}, 104, colour::yellow);

  ui::button(*content, "Play_Button", {{-80, -260}, {560, 190}},
             {"PLAY", "play", colour::green, 96, 60}, bind(&game::MainMenu::Play_Button));
  ui::button(*content, "Exit_Button", {{330, -380}, {130, 130}}, {"", "exit", colour::red, 48, 65},
             bind(&game::MainMenu::Exit_Button));

  struct Round {
    const char* name;
    const char* iconName;
    const char* text;
    glm::vec4 colour;
    void (game::MainMenu::*op)();
  };
  // Table order is screen order, left to right and then down. An entry added here needs no other
  // change to be placed, since the count and the positions follow from the table.
  const Round grid[] = {
      {"SettingBtn", "settings", "Settings", colour::blue, &game::MainMenu::SettingBtn},
      {"ShopBtn", "cart", "Shop", colour::purple, &game::MainMenu::ShopBtn},
      {"Rate_us", "star", "Rate us", colour::orange, &game::MainMenu::Rate_us},
      {"More_App", "apps", "More apps", colour::pink, &game::MainMenu::More_App},
      {"Privacy_Policy", "shield", "Privacy", colour::grey, &game::MainMenu::Privacy_Policy},
  };
  const int count = static_cast<int>(std::size(grid));
  for (int i = 0; i < count; ++i) {
    const Round& r = grid[i];
    // Two columns; an odd last one alone in the middle.
    const bool alone = i == count - 1 && count % 2 == 1;
    // Buttons 370 wide centred at -195 and 195 leave 20 between the columns.
    const float x = alone ? 0.0f : (i % 2 == 0 ? -195.0f : 195.0f);
    // Integer division pairs the buttons: 0 and 1 sit at -50, 2 and 3 at 90, and 4 at 230.
    const float y = -50.0f + 140.0f * static_cast<float>(i / 2);
    ui::button(*content, r.name, {{x, y}, {370, 120}}, {r.text, r.iconName, r.colour, 44, 60},
               bind(r.op));
  }

  // The dialogs come after the buttons they have to cover. settingsPanel takes the shared pointer
  // because it makes its own reference; the other two get the one made above.
  settingsPanel(*canvas, *menu, menu);
  shopPanel(*canvas, *menu, m);
  exitPanel(*canvas, *menu, m);

  // The scene's "menu shown" event asks for the launch app-open ad (once per process).
  s.CreateObject("MenuShownEvent")->AddComponent<StartEvent>()->onStart =
      bind(&game::MainMenu::Splash_Control);
}

}  // namespace scenes
