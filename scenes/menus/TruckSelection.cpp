// The truck showroom: the four trucks on a turning stand in the farm yard, a data sheet
// per truck (speed, power, load and its 0-50 km/h time, worked out from its handling), the
// coin balance, price or video counter, lock, Buy and Play.
#include <algorithm>
#include <cstdio>

#include "engine/render/ParticleSystem.h"
#include "game/menus/TruckSelection.h"
#include "game/sound/ClipNames.h"
#include "scenes/BuildList.h"
#include "scenes/gp/Shapes.h"
#include "scenes/gp/data/TruckStats.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/ShowroomTrucks.h"
#include "scenes/menus/Turntable.h"

namespace scenes {

namespace {

using ui::Place;
namespace colour = ui::colour;
namespace anchor = ui::anchor;

std::string figure(const char* format, double value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// One data sheet per truck: name, three bars scaled to the best of the four, and the sprint
// from standing, all worked out from the truck's handling.
void specPanels(eng::GameObject& spec, const std::vector<gp::TruckDef>& trucks) {
  std::vector<gp::TruckStats> stats;
  float topSpeed = 1.0f, topPower = 1.0f, topLoad = 0.1f;
  for (const gp::TruckDef& t : trucks) {
    stats.push_back(gp::truckStats(t.tuning));
    topSpeed = std::max(topSpeed, stats.back().topSpeedKmh);
    topPower = std::max(topPower, static_cast<float>(stats.back().powerHp));
    topLoad = std::max(topLoad, stats.back().loadTonnes);
  }
  for (size_t i = 0; i < trucks.size(); ++i) {
    const gp::TruckStats& t = stats[i];
    auto panel = ui::rect(spec, "Spec" + std::to_string(i), {{0, 0}, {560, 520}});
    ui::label(*panel, "Name", trucks[i].name, {{0, -190}, {540, 90}}, 60, colour::yellow);
    struct Line {
      const char* title;
      const char* iconName;
      std::string value;
      float amount;
      glm::vec4 colour;
    };
    const Line lines[] = {
        {"Speed", "speed", figure("%.0f km/h", t.topSpeedKmh), t.topSpeedKmh / topSpeed,
         colour::blue},
        {"Power", "power", std::to_string(t.powerHp) + " hp",
         static_cast<float>(t.powerHp) / topPower, colour::red},
        {"Load", "load", figure("%.1f t", t.loadTonnes), t.loadTonnes / topLoad, colour::green},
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
    const std::string sprint =
        t.zeroTo50Seconds > 0 ? figure("0-50 km/h in %.1f s", t.zeroTo50Seconds) : "";
    ui::label(*panel, "SprintValue", sprint, {{0, 238}, {540, 40}}, 32, colour::cream);
    panel->SetActive(i == 0);
  }
}

}  // namespace

void buildTruckSelection(eng::Scene& s) {
  const std::vector<gp::TruckDef> records = showroomTrucks();
  beginMenuScene(s);
  buildMenuBackdrop(s, {{-3.0f, 4.2f, 12.5f}, {-1.8f, 1.4f, 0.0f}, 42.0f});

  // The stand: a round platform that turns, carrying the trucks; far enough left on screen
  // that the longest truck turns clear of the data sheet.
  auto stand = s.CreateObject("Stand");
  stand->transform().setPosition({0.8f, 0.0f, 0.0f});
  gp::part(*stand, "Base", eng::Mesh::Cylinder, {0.35f, 0.37f, 0.42f, 1.0f}, {0, 0.1f, 0},
           {9.0f, 0.1f, 9.0f});
  gp::part(*stand, "Rim", eng::Mesh::Ring, colour::yellow, {0, 0.2f, 0}, {9.2f, 0.4f, 9.2f});
  auto turning = stand->CreateChild("Turntable");
  turning->transform().setLocalPosition({0, 0.2f, 0});
  turning->AddComponent<Turntable>()->degreesPerSecond = 20.0f;
  auto trucks = turning->CreateChild("Trucks");
  for (size_t i = 0; i < records.size(); ++i) {
    auto t = buildShowroomTruck(*trucks, records[i], "Truck" + std::to_string(i));
    t->SetActive(i == 0);
  }

  auto confetti = s.CreateObject("confettiParticles");
  confetti->transform().setPosition({0.8f, 5.0f, 0.0f});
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

  // Back and the title in the corner the banners leave free; the data sheet, the coins and
  // every button right of the rectangle, clear of the stand.
  auto header = ui::safeArea(*canvas, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*canvas, "Content", ui::Zone::Content);
  ui::button(*header, "Back_To_MainMenu", {{75, 75}, {130, 130}, anchor::topLeft},
             {"", "back", colour::red, 48, 65}, bind(&game::TruckSelection::Back_To_MainMenu));
  ui::label(*header, "Title", "CHOOSE YOUR TRUCK", {{0, 40}, {720, 110}}, 64, colour::yellow);

  // The coin balance; tapping it refreshes it (after a reward elsewhere).
  auto coins = ui::button(
      *content, "Rewarded_Video_Button", {{-180, 50}, {340, 100}, anchor::topRight},
      {"", "", colour::brown, 48, 50}, bind(&game::TruckSelection::Rewarded_Video_Button));
  ui::icon(coins->gameObject(), "CoinIcon", "coin", {{-112, 0}, {80, 80}}, colour::yellow);
  auto cash = ui::label(coins->gameObject(), "total_cash_text", "0", {{40, 0}, {230, 90}}, 56,
                        colour::yellow);

  auto specCard =
      ui::panel(*content, "SpecCard", {{0, -80}, {600, 540}}, {0.10f, 0.14f, 0.25f, 0.78f}, 40);
  auto spec = ui::rect(*specCard, "spec", {{0, 0}, {560, 520}});
  specPanels(*spec, records);

  // The big lock over the stand while the truck on show is not owned.
  auto lock = ui::icon(*canvas, "truck_lock", "lock", {{-560, 60}, {190, 190}}, colour::yellow);

  auto price = ui::panel(*content, "truck_priceimage", {{0, 245}, {380, 90}}, colour::brown, 45);
  ui::icon(*price, "CoinIcon", "coin", {{-140, 0}, {70, 70}}, colour::yellow);
  auto priceText = ui::label(*price, "truck_price", "0", {{35, 0}, {270, 86}}, 54, colour::yellow);

  // The bottom row: the arrows at its ends, Play or Buy and the video unlock between them.
  auto prev = ui::button(*content, "Pre_Truck_Button", {{-325, 375}, {130, 130}},
                         {"", "arrow_left", colour::orange, 48, 65},
                         bind(&game::TruckSelection::Pre_Truck_Button));
  auto next = ui::button(*content, "Next_Truck_Button", {{325, 375}, {130, 130}},
                         {"", "arrow_right", colour::orange, 48, 65},
                         bind(&game::TruckSelection::Next_Truck_Button));
  auto buy =
      ui::button(*content, "Buy_Truck", {{-125, 375}, {240, 140}},
                 {"BUY", "cart", colour::orange, 56, 50}, bind(&game::TruckSelection::Buy_Truck));
  // The counter ("0/8") beside its video icon, not over it.
  auto video =
      ui::button(*content, "WatchVideoVehicle", {{125, 375}, {240, 140}},
                 {"", "", colour::purple, 56, 50}, bind(&game::TruckSelection::WatchVideoVehicle));
  ui::icon(video->gameObject(), "Icon", "video", {{-65, 0}, {76, 76}});
  auto counter =
      ui::label(video->gameObject(), "watchedVideoText", "0/0", {{45, 0}, {130, 110}}, 52);
  auto play =
      ui::button(*content, "Play_Button", {{0, 375}, {400, 150}},
                 {"PLAY", "play", colour::green, 80, 60}, bind(&game::TruckSelection::Play_Button));

  auto notCash = ui::modal(*canvas, "NotCash_panel");
  auto safe = ui::safeArea(*notCash, "Safe", ui::Zone::Content);
  auto card = ui::panel(*safe, "Card", {{0, 0}, {780, 560}}, colour::cream, 48, true);
  auto head = ui::panel(*card, "Header", {{0, 60}, {780, 120}, anchor::top}, colour::red, 48);
  ui::label(*head, "Title", "NOT ENOUGH COINS", {{0, 0}, {760, 110}}, 64);
  ui::icon(*card, "CoinIcon", "coin", {{0, -40}, {140, 140}}, colour::yellow);
  ui::label(*card, "Hint", "Finish levels or watch videos to earn more!", {{0, 70}, {740, 80}}, 34,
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
  for (const gp::TruckDef& t : records) {
    screen->vehicleprices.push_back(t.price);
    screen->watchVideoCount.push_back(t.videos);
  }
}

}  // namespace scenes
