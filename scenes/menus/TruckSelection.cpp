// The truck showroom: the four trucks on a turning stand in the farm yard, a data sheet
// per truck (speed, power, load), the coin balance, price or video counter, lock, Buy and Play.
#include <algorithm>
#include <cstdio>

#include "engine/render/ParticleSystem.h"
#include "game/menus/TruckSelection.h"
#include "game/sound/ClipNames.h"
#include "scenes/BuildList.h"
#include "scenes/menus/LowPoly.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuData.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/ShowroomTrucks.h"
#include "scenes/menus/Turntable.h"

namespace scenes {

namespace {

using ui::Place;
namespace colour = ui::colour;
namespace anchor = ui::anchor;

std::string tonnes(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f t", t);
  return buf;
}

// One data sheet per truck: name and three bars, scaled to the best of the four.
void specPanels(eng::GameObject& spec, const std::vector<TruckData>& trucks) {
  int topSpeed = 1, topPower = 1;
  double topLoad = 0.1;
  for (const TruckData& t : trucks) {
    topSpeed = std::max(topSpeed, t.speed);
    topPower = std::max(topPower, t.power);
    topLoad = std::max(topLoad, t.load);
  }
  for (size_t i = 0; i < trucks.size(); ++i) {
    const TruckData& t = trucks[i];
    auto panel = ui::rect(spec, "Spec" + std::to_string(i), {{0, 0}, {560, 520}});
    ui::label(*panel, "Name", t.name, {{0, -190}, {540, 90}}, 60, colour::yellow);
    struct Line {
      const char* title;
      const char* iconName;
      std::string value;
      float amount;
      glm::vec4 colour;
    };
    const Line lines[] = {
        {"Speed", "speed", std::to_string(t.speed) + " km/h",
         static_cast<float>(t.speed) / static_cast<float>(topSpeed), colour::blue},
        {"Power", "power", std::to_string(t.power) + " hp",
         static_cast<float>(t.power) / static_cast<float>(topPower), colour::red},
        {"Load", "load", tonnes(t.load), static_cast<float>(t.load / topLoad), colour::green},
    };
    float y = -70.0f;
    for (const Line& l : lines) {
      ui::icon(*panel, std::string(l.title) + "Icon", l.iconName, {{-230, y}, {70, 70}});
      ui::label(*panel, std::string(l.title) + "Title", l.title, {{-90, y - 22}, {200, 50}}, 40,
                colour::white);
      ui::label(*panel, std::string(l.title) + "Value", l.value, {{140, y - 22}, {240, 50}}, 40,
                colour::cream);
      ui::bar(*panel, std::string(l.title) + "Bar", {{40, y + 26}, {440, 30}}, l.amount, l.colour);
      y += 120.0f;
    }
    panel->SetActive(i == 0);
  }
}

}  // namespace

void buildTruckSelection(eng::Scene& s) {
  const MenuData data = loadMenuData();
  beginMenuScene(s);
  buildMenuBackdrop(s, {{-3.0f, 4.2f, 12.5f}, {-1.8f, 1.4f, 0.0f}, 42.0f});

  // The stand: a round platform that turns, carrying the trucks.
  auto stand = s.CreateObject("Stand");
  stand->transform().setPosition({-2.2f, 0.0f, 0.0f});
  lowpoly::part(*stand, "Base", eng::Mesh::Cylinder, {0.35f, 0.37f, 0.42f, 1.0f}, {0, 0.1f, 0},
                {9.0f, 0.1f, 9.0f});
  lowpoly::part(*stand, "Rim", eng::Mesh::Ring, colour::yellow, {0, 0.2f, 0}, {9.2f, 0.4f, 9.2f});
  auto turning = stand->CreateChild("Turntable");
  turning->transform().setLocalPosition({0, 0.2f, 0});
  turning->AddComponent<Turntable>()->degreesPerSecond = 20.0f;
  auto trucks = turning->CreateChild("Trucks");
  for (size_t i = 0; i < data.trucks.size(); ++i) {
    auto t = buildShowroomTruck(*trucks, static_cast<int>(i), "Truck" + std::to_string(i));
    t->SetActive(i == 0);
  }

  auto confetti = s.CreateObject("confettiParticles");
  confetti->transform().setPosition({-2.2f, 5.0f, 0.0f});
  auto particles = confetti->AddComponent<eng::ParticleSystem>();
  particles->burstCount = 120;
  particles->palette = {colour::red, colour::yellow, colour::blue, colour::green, colour::pink};
  confetti->SetActive(false);

  auto click = addSource(s, "ClickSound", "", false);
  auto change = addSource(s, "TruckChangeSound", "", false);
  auto confettiSound = addSource(s, "ConfettiSound", game::clips::kConfetti, false);
  auto music = addSource(s, "MenuMusic", game::clips::kMenuMusic, true);

  auto canvas = ui::canvas(s, "TruckCanvas");
  auto screen = canvas->AddComponent<game::TruckSelection>();
  eng::Ref<game::TruckSelection> ref = screen;
  auto bind = [ref](void (game::TruckSelection::*op)()) {
    return [ref, op] {
      if (auto* p = ref.get()) (p->*op)();
    };
  };

  ui::button(*canvas, "Back_To_MainMenu", {{110, 100}, {130, 130}, anchor::topLeft},
             {"", "back", colour::red, 48, 65}, bind(&game::TruckSelection::Back_To_MainMenu));
  ui::label(*canvas, "Title", "CHOOSE YOUR TRUCK", {{0, 215}, {1000, 120}, anchor::top}, 84,
            colour::yellow);

  // The coin balance; tapping it refreshes it (after a reward elsewhere).
  auto coins = ui::button(
      *canvas, "Rewarded_Video_Button", {{-230, 200}, {360, 110}, anchor::topRight},
      {"", "", colour::brown, 48, 55}, bind(&game::TruckSelection::Rewarded_Video_Button));
  ui::icon(coins->gameObject(), "CoinIcon", "coin", {{-120, 0}, {86, 86}}, colour::yellow);
  auto cash = ui::label(coins->gameObject(), "total_cash_text", "0", {{40, 0}, {240, 100}}, 60,
                        colour::yellow);

  auto prev = ui::button(*canvas, "Pre_Truck_Button", {{120, 0}, {150, 150}, anchor::left},
                         {"", "arrow_left", colour::orange, 48, 75},
                         bind(&game::TruckSelection::Pre_Truck_Button));
  auto next = ui::button(*canvas, "Next_Truck_Button", {{-780, 0}, {150, 150}, anchor::right},
                         {"", "arrow_right", colour::orange, 48, 75},
                         bind(&game::TruckSelection::Next_Truck_Button));

  auto specCard = ui::panel(*canvas, "SpecCard", {{-340, 40}, {600, 560}, anchor::right},
                            {0.10f, 0.14f, 0.25f, 0.78f}, 40);
  auto spec = ui::rect(*specCard, "spec", {{0, 0}, {560, 520}});
  specPanels(*spec, data.trucks);

  // The big lock over the stand while the truck on show is not owned.
  auto lock = ui::icon(*canvas, "truck_lock", "lock", {{-260, -20}, {190, 190}}, colour::yellow);

  auto price = ui::panel(*canvas, "truck_priceimage", {{-260, -370}, {420, 110}, anchor::bottom},
                         colour::brown, 55);
  ui::icon(*price, "CoinIcon", "coin", {{-150, 0}, {80, 80}}, colour::yellow);
  auto priceText = ui::label(*price, "truck_price", "0", {{40, 0}, {300, 100}}, 60, colour::yellow);

  auto buy =
      ui::button(*canvas, "Buy_Truck", {{-420, -200}, {400, 160}, anchor::bottom},
                 {"BUY", "cart", colour::orange, 72, 55}, bind(&game::TruckSelection::Buy_Truck));
  auto video = ui::button(*canvas, "WatchVideoVehicle", {{60, -200}, {400, 160}, anchor::bottom},
                          {"", "video", colour::purple, 60, 55},
                          bind(&game::TruckSelection::WatchVideoVehicle));
  auto counter =
      ui::label(video->gameObject(), "watchedVideoText", "0/0", {{50, 0}, {240, 120}}, 64);
  auto play =
      ui::button(*canvas, "Play_Button", {{-260, -200}, {480, 170}, anchor::bottom},
                 {"PLAY", "play", colour::green, 84, 60}, bind(&game::TruckSelection::Play_Button));

  auto notCash = ui::modal(*canvas, "NotCash_panel");
  auto card = ui::panel(*notCash, "Card", {{0, 0}, {900, 560}}, colour::cream, 48, true);
  auto head = ui::panel(*card, "Header", {{0, 60}, {900, 120}, anchor::top}, colour::red, 48);
  ui::label(*head, "Title", "NOT ENOUGH COINS", {{0, 0}, {880, 110}}, 68);
  ui::icon(*card, "CoinIcon", "coin", {{0, -40}, {140, 140}}, colour::yellow);
  ui::label(*card, "Hint", "Finish levels or watch videos to earn more!", {{0, 70}, {840, 80}}, 44,
            colour::dark);
  ui::button(*card, "No", {{0, 190}, {320, 120}}, {"OK", "check", colour::green, 60},
             bind(&game::TruckSelection::No));
  notCash->SetActive(false);

  screen->Trucks = trucks;
  screen->spec = spec;
  screen->buy_button = buy->gameObject().shared_from_this();
  screen->truck_priceimage = price;
  screen->truck_lock = lock->gameObject().shared_from_this();
  screen->play_button = play->gameObject().shared_from_this();
  screen->NotCash_panel = notCash;
  screen->nextBtn = next->gameObject().shared_from_this();
  screen->prevBtn = prev->gameObject().shared_from_this();
  screen->confettiParticles = confetti;
  screen->total_cash_text = cash;
  screen->truck_price = priceText;
  screen->watchedVideoText = counter;
  screen->click_audio_source = click;
  screen->click_audio_clip = game::clips::kClick;
  screen->truck_change_sorce = change;
  screen->truck_change_clip = game::clips::kTruckChange;
  screen->confettiSound = confettiSound;
  screen->mmSound = music;
  for (const TruckData& t : data.trucks) {
    screen->vehicleprices.push_back(t.price);
    screen->watchVideoCount.push_back(t.videos);
  }
}

}  // namespace scenes
