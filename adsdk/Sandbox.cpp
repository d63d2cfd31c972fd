/*
 * Simulates an ad network on a clock that moves when update is called. A load draws its outcome at
 * once and schedules the answer as a task; update runs the due tasks, which write to the journal
 * and raise events. One full-screen ad at a time is held in presentation_, from showFullScreen
 * through present to finishClose. reset raises generation_, which shuts out older ads and banners,
 * so code with steps left after a handler compares the generation before going on.
 */
#include "adsdk/Sandbox.h"

#include <algorithm>
#include <cmath>

#include "adsdk/BannerView.h"
#include "adsdk/FullScreenAd.h"

namespace adsdk {
namespace {

// Answers due at the same instant as the clock count as due, whatever the rounding of the
// frame deltas that got there.
constexpr double kEps = 1e-9;
constexpr const char* kAdapter = "adsdk.SandboxAdapter";
constexpr const char* kDomain = "adsdk.sandbox";

// What one impression of each kind pays, in micros of a US dollar: plausible, fixed.
std::int64_t paidMicros(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return 1500;
    case AdKind::Interstitial:
      return 20000;
    case AdKind::Rewarded:
      return 45000;
    case AdKind::AppOpen:
      return 12000;
    case AdKind::None:
      break;
  }
  return 0;
}

AdValue valueOf(AdKind kind) {
  AdValue v;
  v.valueMicros = paidMicros(kind);
  // Currency and precision keep AdValue's defaults, USD and Estimated.
  return v;
}

std::string describe(const AdValue& v) {
  return v.currencyCode + " " + std::to_string(v.valueMicros);
}

}  // namespace

const char* toString(BannerState state) {
  switch (state) {
    case BannerState::Shown:
      return "shown";
    case BannerState::Hidden:
      return "hidden";
    case BannerState::None:
      break;
  }
  return "none";
}

Sandbox& Sandbox::instance() {
  // Built on first use, so it is ready even for a caller running during static initialisation.
  static Sandbox sandbox;
  return sandbox;
}

// ---- 1. Time ---------------------------------------------------------------------------

void Sandbox::update(double realDt) {
  // A handler that pumps again would run answers out of order; the outer pump gets them.
  if (updating_) return;
  updating_ = true;
  // Lowers the flag on each way out, early returns and exceptions included; left raised, it would
  // block all later updates.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{updating_};

  // A negative, infinite or NaN delta counts as zero: the clock stands still, but due tasks still
  // run.
  if (!std::isfinite(realDt) || realDt < 0) realDt = 0;
  now_ += realDt;
  // 0 stands for no ad up. The time is added before tasks run, so an ad that comes up during this
  // update starts from 0.
  const std::uint64_t upBefore = presentation_ && presentation_->up ? presentation_->id : 0;
  if (upBefore) presentation_->shown += realDt;

  const std::uint64_t limit = nextSeq_;  // work made from here on waits for the next update
  const std::uint64_t gen = generation_;
  // Each round searches afresh, because a task may add or clear others. The earliest due time wins
  // and ties go to the lower seq: tasks due at 1.0 (seq 5), 1.0 (seq 3) and 0.5 (seq 9) run as 9,
  // 3, 5.
  for (;;) {
    if (generation_ != gen) return;  // a handler reset the sandbox
    auto best = tasks_.end();
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
      // With limit 7, a task made by a handler gets seq 7 or more and is passed over, so a handler
      // that keeps reloading without delay cannot hold the loop.
      if (it->seq >= limit || it->due > now_ + kEps) continue;
      if (best == tasks_.end() || it->due < best->due ||
          (it->due == best->due && it->seq < best->seq))
        best = it;
    }
    if (best == tasks_.end()) break;
    // Taken out of the list before it runs: the task may grow or clear tasks_, which would
    // invalidate best and destroy the function being run.
    Task task = std::move(*best);
    tasks_.erase(best);
    task.run();
  }

  // Closing is looked at only for an ad that was already up when this update began, so an ad
  // is on screen for at least one frame.
  if (!upBefore || !presentation_ || presentation_->id != upBefore) return;
  // A set value means a close was asked for; the bool inside says whether the reward is granted.
  // It goes ahead of auto-close.
  if (presentation_->closeWithReward) {
    finishClose(*presentation_->closeWithReward);
  } else if (auto seconds = autoClose(); seconds && presentation_->shown + kEps >= *seconds) {
    // Auto-close goes by the setting alone; the countdown is checked in close().
    finishClose(settings_.reward);
  }
}

void Sandbox::schedule(double after, std::function<void()> run) {
  // now_ already includes the running update's delta: a handler that asks for 2 seconds in an
  // update reaching 10.0 gets 12.0. Negative delays count as zero.
  tasks_.push_back({now_ + std::max(after, 0.0), nextSeq_++, std::move(run)});
}

void Sandbox::reset() {
  // Tells a running update or handler sequence to stop. The sequence, presentation and response
  // numbers are not restarted here.
  ++generation_;
  now_ = 0;
  tasks_.clear();
  settings_ = {};
  cursors_.clear();
  defaultAutoClose_.reset();
  sink_ = {};
  screen_ = {};
  configuration_ = {};
  iosPause_ = false;
  // An ad on screen vanishes without closed or resume events.
  presentation_.reset();
  banners_.clear();
  journal_.clear();
}

void Sandbox::record(Action action, AdKind kind, const std::string& unit, std::string detail,
                     std::map<std::string, std::string> extras) {
  journal_.add({now_, action, kind, unit, std::move(detail), std::move(extras)});
}

// ---- 2. Outcomes -------------------------------------------------------------------------

void Sandbox::configure(SandboxSettings settings) {
  settings_ = std::move(settings);
  // New outcome lists start from their first entry.
  cursors_.clear();
}

std::optional<double> Sandbox::autoClose() const {
  // The setting wins over the default. With neither, the ad stays up until a close is asked for.
  return settings_.autoClose ? settings_.autoClose : defaultAutoClose_;
}

Outcome Sandbox::nextOutcome(const std::string& unit) {
  auto it = settings_.units.find(unit);
  if (it == settings_.units.end() || it->second.empty()) return settings_.defaultOutcome;
  size_t& cursor = cursors_[unit];
  const auto& list = it->second;
  // The last outcome repeats once the list is used up: with two entries, four loads take indexes
  // 0, 1, 1, 1, and the cursor stops at 2.
  const Outcome outcome = list[std::min(cursor, list.size() - 1)];
  if (cursor < list.size()) ++cursor;
  return outcome;
}

ResponseInfo Sandbox::respond(const std::string& unit, bool filled) {
  // One number series serves all units, filled or not.
  return {"sandbox-" + std::to_string(nextResponse_++), filled ? kAdapter : "", unit};
}

Sandbox::LoadResult Sandbox::decide(const std::string& unit, double& after) {
  LoadResult r;
  r.generation = generation_;
  r.error.domain = kDomain;
  if (unit.empty()) {
    // Refused by the SDK itself, before any network: no outcome is used up.
    after = 0;
    r.error.code = ErrorCode::InvalidRequest;
    r.error.message = "Invalid ad unit id.";
    r.error.responseInfo = respond(unit, false);
    return r;
  }
  // Drawn when the load is made, so outcomes follow the order of requests, not of answers.
  const Outcome o = nextOutcome(unit);
  after = o.after;
  r.filled = o.fill;
  r.info = respond(unit, o.fill);
  if (!o.fill) {
    r.error.code = ErrorCode::NoFill;
    r.error.message = o.error;
    // A failed load reports the same response id in its error as in the result.
    r.error.responseInfo = r.info;
  }
  return r;
}

void Sandbox::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  record(Action::Initialize, AdKind::None, {});
  schedule(0, [this, done = std::move(onComplete)] {
    InitializationStatus status;
    status.adapters[kAdapter] = {AdapterStatus::State::Ready, "Sandbox ad network ready.", 0};
    record(Action::InitComplete, AdKind::None, {}, kAdapter);
    if (done) done(status);
  });
}

void Sandbox::setRequestConfiguration(const RequestConfiguration& configuration) {
  // Stored and journalled; decide does not consult it.
  configuration_ = configuration;
  record(Action::Configure, AdKind::None, {}, configuration.toString());
}

// ---- 3. Full-screen ads -------------------------------------------------------------------

void Sandbox::loadFullScreen(AdKind kind, const std::string& unit, const AdRequest& request,
                             std::string detail, std::function<void(const LoadResult&)> deliver) {
  record(Action::Load, kind, unit, std::move(detail), request.extras);
  double after = 0;
  LoadResult result = decide(unit, after);
  // Just the delivery waits. Two loads with delays 5 and 1 take the first and second outcomes but
  // are answered in reverse order.
  schedule(after, [this, kind, unit, result = std::move(result), deliver = std::move(deliver)] {
    record(result.filled ? Action::Loaded : Action::FailedToLoad, kind, unit,
           result.filled ? std::string() : result.error.message);
    if (deliver) deliver(result);
  });
}

void Sandbox::showFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                             std::function<void(const Reward&)> onReward) {
  // An ad that is destroyed or from before a reset is ignored outright, with no journal entry and
  // no failure event.
  if (ad->birth_.generation != generation_ || ad->destroyed_) return;
  record(Action::Show, ad->kind(), ad->unitId());
  if (ad->shown_) {
    failToShow(ad, ErrorCode::AlreadyShown, "The ad has already been shown.");
    return;
  }
  // Also true while the other ad is still waiting to come up. shown_ stays false here, so the
  // refused ad can be shown later.
  if (presentation_) {
    failToShow(ad, ErrorCode::AnotherAdShowing, "Another full-screen ad is already showing.");
    return;
  }
  // Set on request, not on appearance, so a second show() before the next update fails as already
  // shown.
  ad->shown_ = true;
  Presentation p;
  p.id = nextPresentation_++;
  // Kind and unit are copied because the ad is held weakly: the journal and the overlay still work
  // if the app drops it.
  p.kind = ad->kind();
  p.unit = ad->unitId();
  p.ad = ad;
  p.onReward = std::move(onReward);
  const std::uint64_t id = p.id;
  presentation_ = std::move(p);
  schedule(0, [this, id] { present(id); });
}

void Sandbox::failToShow(const std::shared_ptr<FullScreenAd>& ad, ErrorCode code,
                         std::string message) {
  // The weak reference does not keep the ad alive; the copied kind and unit let the failure be
  // recorded even when it is gone.
  schedule(0, [this, weak = std::weak_ptr<FullScreenAd>(ad), kind = ad->kind(), unit = ad->unitId(),
               code, message = std::move(message)] {
    record(Action::FailedToShow, kind, unit, message);
    if (auto a = weak.lock(); a && !a->destroyed_)
      a->onFailedToShow.emit(AdError{code, kDomain, message});
  });
}

void Sandbox::destroyFullScreen(FullScreenAd& ad) {
  if (ad.birth_.generation != generation_ || ad.destroyed_) return;
  // Besides silencing events, this flag stops finishClose from calling the reward handler, though
  // the reward is still recorded.
  ad.destroyed_ = true;
  ad.onOpened.clear();
  ad.onClosed.clear();
  ad.onFailedToShow.clear();
  ad.onImpression.clear();
  ad.onPaid.clear();
  record(Action::Destroy, ad.kind(), ad.unitId());
}

void Sandbox::present(std::uint64_t presentationId) {
  // Acts just on the presentation it was scheduled for.
  if (!presentation_ || presentation_->id != presentationId) return;
  presentation_->up = true;
  presentation_->shown = 0;
  // A copy, since a handler may reset the sandbox and with it presentation_.
  const Presentation p = *presentation_;
  const std::uint64_t gen = generation_;
  // Asked again before each event, because an earlier handler may have destroyed the ad. The
  // journal entries are written regardless.
  auto live = [&](const std::shared_ptr<FullScreenAd>& a) {
    return gen == generation_ && a && !a->destroyed_;
  };

  record(Action::Presented, p.kind, p.unit);
  // The app hears of the pause and the lost focus before the ad's own events.
  tellPause(true, p);
  if (gen != generation_) return;
  tellFocus(false, p);
  if (gen != generation_) return;

  // Holding a shared_ptr from here keeps the ad alive while its events run, even if a handler
  // drops the app's last reference.
  const std::shared_ptr<FullScreenAd> ad = p.ad.lock();
  if (live(ad)) ad->onOpened.emit();
  if (gen != generation_) return;
  record(Action::Impression, p.kind, p.unit);
  if (live(ad)) ad->onImpression.emit();
  if (gen != generation_) return;
  const AdValue value = valueOf(p.kind);
  record(Action::Paid, p.kind, p.unit, describe(value));
  if (live(ad)) ad->onPaid.emit(value);
}

// presentation_ must hold a value; update checks this before calling.
void Sandbox::finishClose(bool grantReward) {
  // Off the screen before anyone hears of it, so a handler (the app's resume rule) may show
  // the next ad at once.
  const Presentation p = std::move(*presentation_);
  // A moved-from optional still counts as full, so it has to be emptied explicitly.
  presentation_.reset();
  const std::uint64_t gen = generation_;
  const std::shared_ptr<FullScreenAd> ad = p.ad.lock();
  auto live = [&] { return gen == generation_ && ad && !ad->destroyed_; };

  if (p.kind == AdKind::Rewarded && grantReward) {
    const Reward reward;
    record(Action::Reward, p.kind, p.unit, reward.type + " " + std::to_string(reward.amount));
    if (live() && p.onReward) p.onReward(reward);
    if (gen != generation_) return;
  }
  record(Action::Closed, p.kind, p.unit);
  if (live()) ad->onClosed.emit();
  if (gen != generation_) return;
  // If onClosed showed another ad, its pause still comes after this resume, because present waits
  // for the next update.
  tellPause(false, p);
  if (gen != generation_) return;
  tellFocus(true, p);
}

void Sandbox::tellPause(bool paused, const Presentation& p) {
  record(paused ? Action::Pause : Action::Resume, p.kind, p.unit);
  // A copy: the handler may install another sink.
  const auto handler = sink_.onPause;
  if (handler) handler(paused);
}

void Sandbox::tellFocus(bool focused, const Presentation& p) {
  record(focused ? Action::FocusGained : Action::FocusLost, p.kind, p.unit);
  const auto handler = sink_.onFocus;
  if (handler) handler(focused);
}

std::optional<FullScreenInfo> Sandbox::fullScreen() const {
  // An ad that was asked for but is not up yet is not reported.
  if (!presentation_ || !presentation_->up) return std::nullopt;
  const Presentation& p = *presentation_;
  FullScreenInfo info{p.kind, p.unit, p.shown, 0};
  if (p.kind == AdKind::Rewarded) info.rewardCountdown = std::max(0.0, kRewardCountdown - p.shown);
  return info;
}

// ---- 4. Rewards ---------------------------------------------------------------------------

void Sandbox::close() {
  // The first close request stands; later ones cannot change its reward.
  if (!presentation_ || presentation_->closeWithReward) return;
  Presentation& p = *presentation_;
  // Closing too early stores false, which still closes the ad but grants nothing. A close asked
  // for before the ad is up waits until an update begins with it on screen.
  p.closeWithReward = settings_.reward && p.up && p.shown + kEps >= kRewardCountdown;
}

void Sandbox::closeFullScreen(std::optional<bool> reward) {
  if (!presentation_ || presentation_->closeWithReward) return;
  // Takes the caller's answer or else the setting, without looking at the countdown.
  presentation_->closeWithReward = reward.value_or(settings_.reward);
}

// ---- 5. Banners ---------------------------------------------------------------------------

void Sandbox::registerBanner(const std::shared_ptr<BannerView>& view) {
  // Dropping dead views on each registration keeps the list from growing; readers skip expired
  // entries themselves.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
  banners_.push_back(view);
}

void Sandbox::loadBanner(const std::shared_ptr<BannerView>& view, const AdRequest& request) {
  if (view->generation_ != generation_ || view->destroyed_) return;
  record(Action::Load, AdKind::Banner, view->unit_, {}, request.extras);
  // A second load raises the token from 1 to 2, so the answer carrying 1 is dropped without event
  // or journal entry. Its outcome is used up all the same.
  const std::uint64_t token = ++view->loadToken_;
  double after = 0;
  LoadResult result = decide(view->unit_, after);
  schedule(after,
           [this, weak = std::weak_ptr<BannerView>(view), token, result = std::move(result)] {
             auto v = weak.lock();
             if (!v || v->destroyed_ || v->loadToken_ != token || v->generation_ != generation_)
               return;
             answerBanner(v, result);
           });
}

void Sandbox::answerBanner(const std::shared_ptr<BannerView>& v, const LoadResult& result) {
  const std::uint64_t gen = generation_;
  if (!result.filled) {
    record(Action::FailedToLoad, AdKind::Banner, v->unit_, result.error.message);
    v->onFailedToLoad.emit(result.error);
    return;
  }
  // Taken before loaded_ changes, so reloading a visible banner is not recorded as presented
  // again, though the new ad does get its own impression.
  const bool wasVisible = v->isVisible();
  v->loaded_ = true;
  v->response_ = result.info;
  v->impressionDue_ = true;
  record(Action::Loaded, AdKind::Banner, v->unit_);
  if (!wasVisible && v->isVisible()) record(Action::Presented, AdKind::Banner, v->unit_);
  v->onLoaded.emit();
  if (gen != generation_) return;
  // If an onLoaded handler hid the banner, the impression stays due and is raised after a later
  // show.
  bannerImpression(v);
}

void Sandbox::bannerImpression(const std::shared_ptr<BannerView>& v) {
  if (!v->impressionDue_ || !v->isVisible() || v->generation_ != generation_) return;
  // Cleared before the events, so a handler that hides and shows the banner again cannot raise a
  // second impression for the same ad.
  v->impressionDue_ = false;
  const std::uint64_t gen = generation_;
  record(Action::Impression, AdKind::Banner, v->unit_);
  v->onImpression.emit();
  // Destroying the view in onImpression also drops the paid entry, unlike full-screen ads, where
  // it is still recorded.
  if (gen != generation_ || v->destroyed_) return;
  const AdValue value = valueOf(AdKind::Banner);
  record(Action::Paid, AdKind::Banner, v->unit_, describe(value));
  v->onPaid.emit(value);
}

void Sandbox::bannerMaybeAppeared(BannerView& v, bool wasVisible) {
  if (wasVisible || !v.isVisible()) return;
  record(Action::Presented, AdKind::Banner, v.unit_);
  if (!v.impressionDue_) return;
  // Scheduled so that show() raises no event from inside the call. If hide and show leave two such
  // tasks, the first clears impressionDue_ and the second does nothing.
  schedule(0, [this, weak = v.weak_from_this()] {
    if (auto view = weak.lock(); view && !view->destroyed_) bannerImpression(view);
  });
}

void Sandbox::showBanner(BannerView& v) {
  if (v.generation_ != generation_ || v.destroyed_) return;
  record(Action::Show, AdKind::Banner, v.unit_);
  const bool wasVisible = v.isVisible();
  // Before the ad has loaded this just keeps the wish, and answerBanner records the appearance
  // later.
  v.wantVisible_ = true;
  bannerMaybeAppeared(v, wasVisible);
}

void Sandbox::hideBanner(BannerView& v) {
  if (v.generation_ != generation_ || v.destroyed_) return;
  record(Action::Hide, AdKind::Banner, v.unit_);
  // The loaded ad is kept, so showing again needs no new load.
  v.wantVisible_ = false;
}

void Sandbox::destroyBanner(BannerView& v) {
  if (v.generation_ != generation_ || v.destroyed_) return;
  record(Action::Destroy, AdKind::Banner, v.unit_);
  v.destroyed_ = true;
  // Makes the answer of a load still under way stale.
  ++v.loadToken_;
  v.onLoaded.clear();
  v.onFailedToLoad.clear();
  v.onImpression.clear();
  v.onPaid.clear();
}

std::vector<BannerInfo> Sandbox::visibleBanners() const {
  std::vector<BannerInfo> out;
  for (const auto& weak : banners_) {
    auto v = weak.lock();
    if (v && v->isVisible()) out.push_back({v->unit_, v->size_, v->rect()});
  }
  return out;
}

BannerState Sandbox::bannerState(const std::string& unit) const {
  BannerState state = BannerState::None;
  for (const auto& weak : banners_) {
    auto v = weak.lock();
    if (!v || v->destroyed_ || v->unit_ != unit) continue;
    // One visible view decides for the unit, even if others are hidden. A view still waiting for
    // its first ad leaves the state at None.
    if (v->isVisible()) return BannerState::Shown;
    if (v->loaded_) state = BannerState::Hidden;
  }
  return state;
}

}  // namespace adsdk
