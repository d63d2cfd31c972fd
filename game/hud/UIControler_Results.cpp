// The three result panels. Completion pays, advances the stored progression, plays the star
// sounds, counts the reward up in real time and stops the world when the count ends; failure
// and time over show no coins, mute once and stop the world at once.

#include <charconv>
#include <string>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"
#include "game/hud/HudAds.h"
#include "game/hud/HudOps.h"
#include "game/hud/HudTexts.h"
#include "game/hud/LevelPay.h"
#include "game/hud/UIControler.h"
#include "game/state/Coins.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Switches.h"

namespace game {

namespace {

constexpr int kLevelReward = 500;
constexpr int kCountStep = 15;
constexpr double kCountStepSeconds = 0.005;  // real time: the count runs whatever the scale

constexpr char kNoVideoToast[] = "Connection Error";
constexpr double kNoVideoToastSeconds = 2.2;

// After these levels (zero-based, both modes) the player is asked to rate the game.
bool ratePromptLevel(int levelno) { return levelno == 1 || levelno == 4 || levelno == 7; }

}  // namespace

void UIControler::Level_complet() {
  hud::setActive(game_complete_panel, true, "UIControler.game_complete_panel");
  hud::setText(game_total_time_complete, hud::elapsedTimeText(total_time),
               "UIControler.game_total_time_complete");

  // Everything below happens once per scene. A second completion (the finish can be reached
  // twice, and the result is scheduled by name) only shows the panel again: paying and
  // advancing again would double the coins and skip a level.
  if (!comp) return;
  comp = false;

  // "levelno" is read before the progression step moves it on.
  if (ratePromptLevel(prefs().getInt(keys::levelno)) && prefs().getInt(keys::like) != 1) {
    hud::setActive(game_rateus_panel, true, "UIControler.game_rateus_panel");
  }

  // The balance held since the scene started, plus this level's reward.
  total_score = payLevelCompletion(prefs(), total_score, kLevelReward, mode, level);

  CompleteSoundAndMusicWork();
  StartCoroutine(RewardCharbyChar());
  hudAds().Show_Interstitial(true);
}

void UIControler::CompleteSoundAndMusicWork() {
  auto stars = hud::live(starObjP, "UIControler.starObjP");
  if (!stars) return;
  const bool on = soundOn(prefs());
  for (const auto& source : stars->GetComponentsInChildren<eng::AudioSource>()) {
    if (on) {
      source->Play();
    } else {
      source->Stop();
    }
  }
}

eng::Co UIControler::RewardCharbyChar() {
  hud::play(countingSound, "UIControler.countingSound");
  int counter = 0;
  while (true) {
    hud::setText(total_cash_com, std::to_string(counter), "UIControler.total_cash_com");
    co_await eng::WaitRealtime(kCountStepSeconds);
    counter += kCountStep;
    if (counter >= kLevelReward) {
      hud::setText(total_cash_com, std::to_string(kLevelReward), "UIControler.total_cash_com");
      hud::stop(countingSound, "UIControler.countingSound");
      hud::setActive(nextBtn, true, "UIControler.nextBtn");
      eng::Time::setTimeScale(0.0);
      co_return;
    }
  }
}

void UIControler::failPanel(const eng::Ref<eng::GameObject>& panel, const char* panelName,
                            const eng::Ref<eng::Text>& cashText, const char* cashName,
                            const eng::Ref<eng::Text>& timeText, const char* timeName) {
  hud::setActive(panel, true, panelName);
  hud::setText(cashText, "0", cashName);
  hud::setText(timeText, hud::elapsedTimeText(total_time), timeName);
  // Shared by failure and time over: whichever comes first mutes and asks for the ad.
  if (fail) {
    eng::Audio::setMasterVolume(0.0f);
    hudAds().Show_Interstitial(true);
    fail = false;
  }
  eng::Time::setTimeScale(0.0);
}

void UIControler::Level_Fail() {
  failPanel(game_over_panel, "UIControler.game_over_panel", total_cash_fail,
            "UIControler.total_cash_fail", game_total_time_fail,
            "UIControler.game_total_time_fail");
}

void UIControler::Time_Over() {
  failPanel(time_over_Panel, "UIControler.time_over_Panel", total_cash_time,
            "UIControler.total_cash_time", game_total__time_over,
            "UIControler.game_total__time_over");
}

void UIControler::WatchVideo2x() {
  if (!hudAds().IsRewardVideoAvailable()) {
    eng::Toast::show(kNoVideoToast, kNoVideoToastSeconds);
    return;
  }
  // The video may close after the level has been left; the callback then finds no HUD.
  eng::Ref<UIControler> self = std::static_pointer_cast<UIControler>(shared_from_this());
  hudAds().ShowRewardedVideo([self](bool completed) {
    if (auto hud = self.lock()) hud->CompleteMethod(completed);
  });
}

void UIControler::CompleteMethod(bool completed) {
  if (!completed) return;
  auto cash = hud::live(total_cash_com, "UIControler.total_cash_com");
  if (!cash) return;
  // Pays what the panel shows right now: 500 after the count, less while it still runs.
  const std::string& shown = cash->text;
  int amount = 0;
  const auto [end, err] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
  if (err != std::errc() || end != shown.data() + shown.size()) {
    eng::Log::error("UIControler.total_cash_com: '" + shown + "' is not a coin amount");
    return;
  }
  total_score = payReward(prefs(), total_score, amount);
  cash->text = std::to_string(saturatingAdd(amount, amount));
}

}  // namespace game
