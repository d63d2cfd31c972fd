#include "scenes/gp/hud/DriveCanvas.h"

#include "engine/audio/AudioSource.h"
#include "game/hud/DoubleRewardButton.h"
#include "game/sound/ClipNames.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/behaviours/DriveAxisFeed.h"
#include "scenes/gp/hud/DriveButtons.h"
#include "scenes/gp/hud/GuideHud.h"
#include "scenes/gp/hud/HudWidgets.h"
#include "vehicle/HoldButton.h"
#include "vehicle/SteeringWheel.h"

namespace scenes::gp {

using namespace hudui;

namespace {

// A button that calls one of the HUD's operations; the HUD is held weakly.
std::function<void()> call(const std::shared_ptr<game::UIControler>& hud,
                           void (game::UIControler::*op)()) {
  eng::Ref<game::UIControler> weak(hud);
  return [weak, op] {
    if (auto h = weak.lock()) ((*h).*op)();
  };
}

std::shared_ptr<eng::AudioSource> sound(eng::GameObject& parent, const std::string& name,
                                        const char* clip, bool loop) {
  auto src = parent.CreateChild(name)->AddComponent<eng::AudioSource>();
  src->clip = clip;
  src->loop = loop;
  src->playOnAwake = false;
  return src;
}

// A full-screen result or pause panel: a dimmed layer that keeps taps off the level, a card
// with a ribbon title in the part of the screen the banners leave free.
GO resultPanel(eng::GameObject& canvas, const std::string& name, const std::string& title,
               glm::vec4 ribbon, GO& card, glm::vec2 cardSize = {790, 760}) {
  GO layer = fill(canvas, name, false);
  auto dim = layer->AddComponent<eng::Image>();
  dim->color = colour::dim;
  dim->cornerRadius = 0.0f;
  dim->raycastTarget = true;
  GO safe = safeArea(*layer, "Safe", Zone::Content);
  card = panel(*safe, "Card", {{0, 0}, cardSize}, colour::cream, 48.0f, true);
  const float ribbonY = 40.0f - cardSize.y * 0.5f;
  panel(*card, "Ribbon", {{0, ribbonY}, {700, 130}}, ribbon, 40.0f);
  label(*card, "Title", title, {{0, ribbonY}, {680, 120}}, 62.0f);
  return layer;
}

struct ResultTexts {
  std::shared_ptr<eng::Text> time, cash;
};

ResultTexts resultTexts(eng::GameObject& card, const std::string& prefix) {
  ResultTexts t;
  label(card, prefix + "TimeLabel", "TIME", {{-190, -120}, {300, 60}}, 40.0f, colour::dark);
  icon(card, prefix + "TimeIcon", "clock", {{-315, -45}, {76, 76}}, colour::blue);
  t.time = label(card, "Time" + prefix, "", {{-155, -45}, {230, 90}}, 60.0f, colour::dark);
  label(card, prefix + "CashLabel", "COINS", {{190, -120}, {300, 60}}, 40.0f, colour::dark);
  icon(card, prefix + "CashIcon", "coin", {{75, -45}, {76, 76}}, colour::yellow);
  t.cash = label(card, "Cash" + prefix, "0", {{235, -45}, {230, 90}}, 60.0f, colour::dark);
  return t;
}

void buildDrivingControls(DriveCanvasParts& p) {
  GO controls = fill(*p.canvas, "VehicleControls", false);
  p.vehicleControls = controls;
  // The pedal feed goes first, so the driving controls read this step's scripted pedals.
  controls->AddComponent<DriveAxisFeed>();
  p.vehicleInput = controls->AddComponent<veh::VehicleInput>();
  // All of them right of the rectangle, which may still be up from the last panel: steering
  // at the left of the free part, pedals at its right.
  GO zone = safeArea(*controls, "Safe", Zone::Content);
  p.vehicleZone = zone;
  auto hold = [&](const std::string& name, const Place& at, const std::string& iconName,
                  glm::vec4 c) {
    GO go = panel(*zone, name, at, c, 40.0f);
    icon(*go, "Icon", iconName, {{0, 0}, {at.size.x * 0.6f, at.size.x * 0.6f}});
    return go->AddComponent<veh::HoldButton>();
  };
  p.vehicleInput->steerLeftButton =
      hold("SteerLeft", {{95, -110}, {180, 190}, anchor::bottomLeft}, "left", colour::glass);
  p.vehicleInput->steerRightButton =
      hold("SteerRight", {{295, -110}, {180, 190}, anchor::bottomLeft}, "right", colour::glass);
  p.vehicleInput->gasPedal =
      hold("Gas", {{-90, -135}, {170, 250}, anchor::bottomRight}, "gas", {0.2f, 0.7f, 0.25f, 0.8f});
  p.vehicleInput->brakePedal = hold("Brake", {{-285, -100}, {170, 180}, anchor::bottomRight},
                                    "brake", {0.85f, 0.25f, 0.2f, 0.8f});
  GO handbrake = panel(*zone, "Handbrake", {{-285, -300}, {130, 130}, anchor::bottomRight},
                       colour::glass, 40.0f);
  label(*handbrake, "Label", "P", {{0, 0}, {110, 110}}, 66.0f);
  p.vehicleInput->handbrakeButton = handbrake->AddComponent<veh::HoldButton>();
  GO wheel = rect(*zone, "SteeringWheel", {{190, -175}, {340, 340}, anchor::bottomLeft});
  auto wheelImage = wheel->AddComponent<eng::Image>();
  wheelImage->icon = "wheel";
  wheelImage->color = {1, 1, 1, 0.9f};
  p.vehicleInput->steeringWheel = wheel->AddComponent<veh::SteeringWheel>();
}

void buildWalkingControls(DriveCanvasParts& p) {
  // Right of the rectangle, which may still be up from the last panel.
  GO zone = safeArea(*p.canvas, "WalkSafe", Zone::Content);
  GO stick = rect(*zone, "Joystick", {{170, -170}, {300, 300}, anchor::bottomLeft});
  p.joystick = stick;
  p.stick = stick->AddComponent<eng::Joystick>();
  p.stick->sourceHorizontal = "Joystick X";
  p.stick->sourceVertical = "Joystick Y";
  label(*stick, "Hint", "WALK", {{0, -185}, {280, 50}}, 34.0f);
}

}  // namespace

DriveCanvasParts buildDriveCanvas(eng::Scene& s) {
  DriveCanvasParts p;
  p.canvas = s.CreateObject(game::names::DriveCanvas);
  p.canvas->AddComponent<eng::Canvas>();
  p.hud = p.canvas->AddComponent<game::UIControler>();
  auto& h = *p.hud;
  eng::GameObject& c = *p.canvas;

  // Under everything: the look-around drag area. It feeds no input axes itself; the orbit and
  // vehicle cameras read it, so a drag never steers the truck or walks the driver.
  GO look = fill(c, "LookArea");
  p.lookDrag = look->AddComponent<eng::TouchDragInput>();
  p.lookDrag->horizontalAxis.clear();
  p.lookDrag->verticalAxis.clear();
  p.lookDrag->sourceHorizontal = "Drag X";
  p.lookDrag->sourceVertical = "Drag Y";

  // Sounds of the HUD.
  GO sounds = c.CreateChild("Sounds");
  h.click_audio_source = sound(*sounds, "Click", "", false);
  h.typingSound = sound(*sounds, "Typing", game::clips::kTyping, true);
  h.countingSound = sound(*sounds, "Counting", game::clips::kCounting, true);
  h.completeSound = sound(*sounds, "Complete", game::clips::kComplete, false);
  h.gp = sound(*sounds, "Music", game::clips::kGameplayMusic, true);
  h.chkPointSound = sound(*sounds, "Checkpoint", game::clips::kCheckpoint, false);
  h.gateSound = sound(*sounds, "Gate", game::clips::kGate, false);
  h.click_audio_clip = game::clips::kClick;
  h.notify_clip = game::clips::kNotify;

  buildWalkingControls(p);
  buildDrivingControls(p);
  buildDriveButtons(p);
  h.joystic = p.joystick;
  h.vehicleControls = p.vehicleControls;

  // Top left: pause, the level badge, the coin balance and the countdown. The top right stays
  // free for the banner, which reaches past the middle on a phone.
  button(c, "Pause_Button", {{95, 90}, {130, 130}, anchor::topLeft},
         {"", "pause", colour::orange, 50.0f, 36.0f},
         call(p.hud, &game::UIControler::Pause_Button));
  GO badge = panel(c, "LevelBadge", {{290, 90}, {220, 130}, anchor::topLeft}, colour::glass, 30.0f);
  label(*badge, "LevelLabel", "LEVEL", {{0, -38}, {200, 40}}, 30.0f, colour::yellow);
  h.levelNoTxt = label(*badge, "LevelNoTxt", "1", {{0, 18}, {200, 80}}, 68.0f);
  GO coins = panel(c, "CoinPill", {{290, 205}, {220, 76}, anchor::topLeft}, colour::glass, 38.0f);
  icon(*coins, "CoinIcon", "coin", {{-70, 0}, {58, 58}}, colour::yellow);
  h.game_Score_text = label(*coins, "ScoreText", "0", {{30, 0}, {150, 70}}, 44.0f);
  GO timer = panel(c, "TimerPill", {{580, 90}, {330, 100}, anchor::topLeft}, colour::glass, 50.0f);
  icon(*timer, "TimerIcon", "clock", {{-120, 0}, {64, 64}}, colour::white);
  auto timerText = label(*timer, "TimerText", "", {{30, 0}, {240, 90}}, 60.0f);
  GO timerHolder = c.CreateChild("Timer");
  p.timer = timerHolder->AddComponent<game::TimeManagment>();
  p.timer->Timetext = timerText->gameObject().shared_from_this();

  // Guidance while playing, under the mode's own HUD (the edge arrow may pass under the
  // parking bar), the notices and every panel.
  buildSpeedometer(c);
  GO guideZone = safeArea(c, "GuideSafe", Zone::Content);
  buildEdgeArrow(c, *guideZone);
  const auto farmPlan = buildMinimap(*guideZone, p.hud);

  // What each mode shows besides: its name, and in Animal mode the parking bar.
  GO milk = rect(c, "MilkHud", {{290, 290}, {220, 70}, anchor::topLeft}, false);
  h.MilkMode = milk;
  GO milkTag = panel(*milk, "MilkTag", {{0, 0}, {220, 70}}, {0.2f, 0.5f, 0.95f, 0.85f}, 34.0f);
  icon(*milkTag, "MilkIcon", "milk", {{-72, 0}, {50, 50}});
  label(*milkTag, "MilkName", "MILK RUN", {{26, 0}, {160, 60}}, 32.0f);
  GO animal = fill(c, "AnimalHud", false);
  h.Animalmode = animal;
  GO animalTag = panel(*animal, "AnimalTag", {{290, 290}, {220, 70}, anchor::topLeft},
                       {0.95f, 0.55f, 0.15f, 0.9f}, 34.0f);
  icon(*animalTag, "AnimalIcon", "cow", {{-72, 0}, {50, 50}});
  label(*animalTag, "AnimalName", "ANIMALS", {{26, 0}, {160, 60}}, 32.0f);
  // Under the notice strip, right of the rectangle and below the top banner.
  GO parkingZone = safeArea(*animal, "Safe", Zone::Content);
  GO parking = rect(*parkingZone, "ParkingSlider", {{0, 190}, {700, 46}, anchor::top}, false);
  p.parkingSlider = parking->AddComponent<eng::Slider>();
  p.parkingSlider->minValue = 0.0f;
  p.parkingSlider->maxValue = 50.0f;  // the bay completes when the bar is full, at 50
  p.parkingSlider->interactable = false;
  label(*parking, "ParkingLabel", "HOLD THE TRUCK IN THE BAY", {{0, -50}, {700, 50}}, 34.0f);

  // The notice strip, typed in by the level's rules, at the top of the part of the screen
  // the banners leave free.
  GO noticeZone = safeArea(c, "NoticeSafe", Zone::Content);
  GO notice = panel(*noticeZone, "NotifyImg", {{0, 48}, {790, 96}, anchor::top},
                    {0.1f, 0.12f, 0.2f, 0.75f}, 48.0f, false, false);
  h.notifyImg = notice;
  h.notifyTxt = label(*notice, "NotifyTxt", "", {{0, 0}, {770, 90}}, 36.0f, colour::yellow);

  // Covers the screen around camera cuts.
  GO black = fill(c, "BlackImage", false);
  auto blackImage = black->AddComponent<eng::Image>();
  blackImage->color = colour::black;
  blackImage->cornerRadius = 0.0f;
  blackImage->raycastTarget = true;
  h.blackImage = black;

  // Pause: resume, the three steering schemes, restart and the way out, and under them the
  // sound and music switches with the full map's button; taller than the other cards for
  // that row, which still fits the content zone at every shape.
  GO card;
  GO pause = resultPanel(c, "PausePanel", "PAUSED", colour::blue, card, {790, 840});
  h.game_pause_Panel = pause;
  label(*card, "SchemeLabel", "STEERING", {{0, -265}, {600, 60}}, 40.0f, colour::dark);
  button(*card, "Tile", {{-250, -165}, {230, 120}}, {"TILT", "", colour::purple, 46.0f},
         call(p.hud, &game::UIControler::Tile));
  button(*card, "Steering", {{0, -165}, {230, 120}}, {"WHEEL", "", colour::purple, 46.0f},
         call(p.hud, &game::UIControler::Steering));
  button(*card, "Arrow", {{250, -165}, {230, 120}}, {"ARROWS", "", colour::purple, 46.0f},
         call(p.hud, &game::UIControler::Arrow));
  button(*card, "Resume_Button", {{0, -10}, {560, 130}}, {"RESUME", "play", colour::green, 56.0f},
         call(p.hud, &game::UIControler::Resume_Button));
  button(*card, "Restart_Button", {{-150, 140}, {280, 120}},
         {"RESTART", "restart", colour::orange, 40.0f},
         call(p.hud, &game::UIControler::Restart_Button));
  button(*card, "Back_To_Mainmenu", {{150, 140}, {280, 120}}, {"MENU", "home", colour::red, 40.0f},
         call(p.hud, &game::UIControler::Back_To_Mainmenu));
  buildPauseExtras(*card);
  buildFullMap(*card->parent(), *card, farmPlan);

  // Level complete: stars with their sounds, time and coins, the double reward, next, restart
  // and menu. The next button shows when the coin count has finished.
  GO complete = resultPanel(c, "CompletePanel", "LEVEL COMPLETE!", colour::green, card);
  h.game_complete_panel = complete;
  GO stars = rect(*card, "Stars", {{0, -215}, {600, 120}});
  h.starObjP = stars;
  for (int i = 0; i < 3; ++i) {
    auto star =
        icon(*stars, "Star" + std::to_string(i), "star",
             {{-150.0f + 150.0f * static_cast<float>(i), i == 1 ? -20.0f : 0.0f}, {120, 120}},
             colour::yellow);
    auto src = star->gameObject().AddComponent<eng::AudioSource>();
    src->clip = game::clips::kStar;
    src->playOnAwake = false;
    h.starsSound.push_back(src);
  }
  ResultTexts texts = resultTexts(*card, "Complete");
  h.game_total_time_complete = texts.time;
  h.total_cash_com = texts.cash;
  auto doubleReward = button(*card, "WatchVideo2x", {{0, 80}, {600, 120}},
                             {"DOUBLE COINS", "video", colour::purple, 46.0f}, nullptr);
  game::bindDoubleRewardButton(doubleReward, p.hud);
  auto next =
      button(*card, "Next_Button", {{0, 225}, {390, 130}}, {"NEXT", "next", colour::green, 56.0f},
             call(p.hud, &game::UIControler::Next_Button));
  next->gameObject().SetActive(false);
  h.nextBtn = next->gameObject().shared_from_this();
  button(*card, "CompleteRestart", {{-300, 225}, {150, 130}}, {"", "restart", colour::orange},
         call(p.hud, &game::UIControler::Restart_Button));
  button(*card, "CompleteMenu", {{300, 225}, {150, 130}}, {"", "home", colour::red},
         call(p.hud, &game::UIControler::Back_To_Mainmenu));

  GO fail = resultPanel(c, "FailPanel", "LEVEL FAILED", colour::red, card);
  h.game_over_panel = fail;
  texts = resultTexts(*card, "Fail");
  h.game_total_time_fail = texts.time;
  h.total_cash_fail = texts.cash;
  label(*card, "FailHint", "Keep the truck out of the water!", {{0, 60}, {740, 70}}, 36.0f,
        colour::dark, false);
  button(*card, "FailRestart", {{-160, 220}, {300, 130}},
         {"RETRY", "restart", colour::orange, 46.0f},
         call(p.hud, &game::UIControler::Restart_Button));
  button(*card, "FailMenu", {{160, 220}, {300, 130}}, {"MENU", "home", colour::red, 46.0f},
         call(p.hud, &game::UIControler::Back_To_Mainmenu));

  GO over = resultPanel(c, "TimeOverPanel", "TIME'S UP!", colour::orange, card);
  h.time_over_Panel = over;
  texts = resultTexts(*card, "Over");
  h.game_total__time_over = texts.time;
  h.total_cash_time = texts.cash;
  button(*card, "TimeOverRestart", {{-160, 220}, {300, 130}},
         {"RETRY", "restart", colour::orange, 46.0f},
         call(p.hud, &game::UIControler::Restart_Button));
  button(*card, "TimeOverMenu", {{160, 220}, {300, 130}}, {"MENU", "home", colour::red, 46.0f},
         call(p.hud, &game::UIControler::Back_To_Mainmenu));

  // The rate prompt opens over the complete panel.
  GO rate = resultPanel(c, "RatePanel", "ENJOYING THE FARM?", colour::purple, card);
  h.game_rateus_panel = rate;
  for (int i = 0; i < 5; ++i)
    icon(*card, "RateStar" + std::to_string(i), "star",
         {{-240.0f + 120.0f * static_cast<float>(i), -150}, {100, 100}}, colour::yellow);
  label(*card, "RateText", "Tell us with a rating in the store!", {{0, -20}, {740, 70}}, 36.0f,
        colour::dark, false);
  button(*card, "Like_It", {{0, 110}, {520, 130}}, {"RATE NOW", "heart", colour::green, 50.0f},
         call(p.hud, &game::UIControler::Like_It));
  button(*card, "Maybe_Lattet", {{0, 260}, {400, 110}}, {"LATER", "", colour::orange, 44.0f},
         call(p.hud, &game::UIControler::Maybe_Lattet));
  return p;
}

}  // namespace scenes::gp
