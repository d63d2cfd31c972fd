#include "tools/autopilot/TruckPilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace autopilot {

namespace {
constexpr float kKmh = 3.6f;      // km/h per m/s
constexpr float kLateral = 2.5f;  // m/s^2 planned in bends: a loaded truck stays upright
constexpr float kStuckKmh = 1.5f;
constexpr float kStuckAfter = 1.5f;  // s pushing without moving
constexpr float kUnstickFor = 2.0f;  // s backing off
constexpr float kTurnAroundDeg = 110.0f;
constexpr float kTurnedDeg = 50.0f;

float signedAngle(glm::vec2 forward, glm::vec2 right, glm::vec2 d) {
  return std::atan2(glm::dot(d, right), glm::dot(d, forward));
}
}  // namespace

void TruckPilot::follow(std::vector<glm::vec2> path, bool stopAtEnd) {
  path_ = std::move(path);
  stopAtEnd_ = stopAtEnd;
  along_.assign(path_.size(), 0.0f);
  for (size_t i = 1; i < path_.size(); ++i)
    along_[i] = along_[i - 1] + glm::distance(path_[i - 1], path_[i]);
  cornerKmh_.assign(path_.size(), settings_.cruiseKmh);
  for (size_t i = 1; i + 1 < path_.size(); ++i) {
    const glm::vec2 a = path_[i] - path_[i - 1], b = path_[i + 1] - path_[i];
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-3f || lb < 1e-3f) continue;
    const float turn = std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
    if (turn < glm::radians(3.0f)) continue;
    // The widest arc that fits in the corner, touching both legs half way along.
    const float radius = 0.5f * std::min(la, lb) / std::tan(0.5f * turn);
    float kmh = std::sqrt(kLateral * radius) * kKmh;
    if (turn > glm::radians(100.0f)) kmh = settings_.minCornerKmh;
    cornerKmh_[i] = std::clamp(kmh, settings_.minCornerKmh, settings_.cruiseKmh);
  }
  if (!path_.empty()) cornerKmh_.back() = stopAtEnd_ ? 0.0f : settings_.passKmh;
  segment_ = 0;
  s_ = 0.0f;
  remaining_ = along_.empty() ? 0.0f : along_.back();
  offPath_ = 0.0f;
  if (mode_ == Mode::TurnInReverse) mode_ = Mode::Follow;
}

void TruckPilot::clear() {
  path_.clear();
  along_.clear();
  cornerKmh_.clear();
  remaining_ = offPath_ = 0.0f;
  mode_ = Mode::Follow;
  stuckTime_ = 0.0f;
}

bool TruckPilot::takeReplanRequest() {
  const bool r = replan_;
  replan_ = false;
  return r;
}

// The truck's place on the path: the nearest point on the current or the next few legs,
// never going back, so a path that doubles back is followed in order.
void TruckPilot::locate(glm::vec2 p) {
  float best = 1e30f;
  size_t bestSeg = segment_;
  float bestS = s_;
  for (size_t k = segment_; k + 1 < path_.size() && k < segment_ + 4; ++k) {
    const glm::vec2 a = path_[k], ab = path_[k + 1] - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 1.0f;
    const float d = glm::distance(p, a + ab * t);
    if (d < best - 1e-4f) {
      best = d;
      bestSeg = k;
      bestS = along_[k] + t * std::sqrt(len2);
    }
  }
  segment_ = bestSeg;
  s_ = std::max(s_, bestS);
  offPath_ = best;
  remaining_ = std::max(0.0f, along_.back() - s_);
}

glm::vec2 TruckPilot::pointAhead(float distance) const {
  const float want = s_ + distance;
  for (size_t k = segment_; k + 1 < path_.size(); ++k) {
    if (along_[k + 1] >= want) {
      const float len = along_[k + 1] - along_[k];
      const float t = len > 0.0f ? (want - along_[k]) / len : 1.0f;
      return path_[k] + (path_[k + 1] - path_[k]) * t;
    }
  }
  return path_.back();
}

float TruckPilot::plannedSpeed() const {
  // What the bends and the end ahead allow, braking at the planned rate from here on.
  float v = settings_.cruiseKmh / kKmh;
  for (size_t k = segment_ + 1; k < path_.size(); ++k) {
    const float d = std::max(
        0.0f, along_[k] - s_ -
                  (k + 1 == path_.size() && stopAtEnd_ ? settings_.stopTolerance * 0.5f : 0.0f));
    const float corner = cornerKmh_[k] / kKmh;
    v = std::min(v, std::sqrt(corner * corner + 2.0f * settings_.brakeDecel * d));
    if (d > 150.0f) break;
  }
  return v * kKmh;
}

PedalCommand TruckPilot::update(const TruckState& st, double dtIn) {
  const float dt = static_cast<float>(dtIn);
  PedalCommand cmd;
  if (!hasPath()) {
    cmd.pedal = st.speedKmh > 2.0f ? -0.6f : 0.0f;
    return cmd;
  }
  locate(st.position);
  const float mps = std::abs(st.speedKmh) / kKmh;
  const float lookahead = std::clamp(4.0f + 0.55f * mps, 5.0f, 16.0f);
  const glm::vec2 aim = pointAhead(lookahead);
  const glm::vec2 toAim = aim - st.position;
  const float alpha = glm::length(toAim) > 1e-3f ? signedAngle(st.forward, st.right, toAim) : 0.0f;
  const float alphaDeg = glm::degrees(std::abs(alpha));

  // Steering the front wheels would have to take to hit the aim point on an arc.
  const float topFraction =
      std::clamp(std::abs(st.speedKmh) / std::max(st.topSpeedKmh, 1.0f), 0.0f, 1.0f);
  const float lock =
      glm::radians(st.steerLockDeg) * (1.0f + (st.highSpeedSteerFactor - 1.0f) * topFraction);
  const float aimDistance = std::max(glm::length(toAim), 1.0f);
  const float wheelAngle = std::atan(2.0f * st.wheelbase * std::sin(alpha) / aimDistance);
  const float forwardSteer = lock > 1e-3f ? std::clamp(wheelAngle / lock, -1.0f, 1.0f) : 0.0f;

  const bool atEnd = stopAtEnd_ && remaining_ <= settings_.stopTolerance;
  modeTime_ += dt;

  // The way lies behind: swing round forwards at full lock if the aim lies outside the
  // circle the truck turns in, else back round first.
  if (mode_ == Mode::Follow && alphaDeg > kTurnAroundDeg && !atEnd) {
    const float standingLock = glm::radians(std::max(st.steerLockDeg, 5.0f));
    const float circle = st.wheelbase / std::tan(standingLock);
    const glm::vec2 centre = st.position + st.right * (alpha > 0.0f ? circle : -circle);
    if (glm::distance(centre, aim) < 1.3f * circle) {
      mode_ = Mode::TurnInReverse;
      modeTime_ = 0.0f;
    }
  }
  if (mode_ == Mode::TurnInReverse) {
    if (alphaDeg < kTurnedDeg || modeTime_ > 8.0f) {
      mode_ = Mode::Follow;
      modeTime_ = 0.0f;
    } else {
      // Backing with the wheels turned away from the aim swings the nose towards it.
      cmd.pedal = -0.7f;
      cmd.steer = alpha > 0.0f ? -1.0f : 1.0f;
      if (st.speedKmh > 3.0f) cmd.steer = alpha > 0.0f ? 1.0f : -1.0f;
    }
  }
  if (mode_ == Mode::Unstick) {
    if (modeTime_ > kUnstickFor) {
      mode_ = Mode::Follow;
      modeTime_ = 0.0f;
      stuckTime_ = 0.0f;
      replan_ = true;
    } else {
      cmd.pedal = 0.8f * static_cast<float>(unstickDirection_);
      cmd.steer = unstickSteer_;
    }
  }
  if (mode_ == Mode::Follow) {
    float want = atEnd ? 0.0f : plannedSpeed();
    // A sharp turn to make is taken slowly, whatever the path says.
    if (alphaDeg > 25.0f) {
      want = std::min(want, std::max(settings_.minCornerKmh,
                                     settings_.cruiseKmh * (1.0f - (alphaDeg - 25.0f) / 65.0f)));
    }
    const float err = want - st.speedKmh;
    if (atEnd) {
      cmd.pedal = st.speedKmh > 1.0f ? -std::clamp(st.speedKmh / 10.0f, 0.3f, 1.0f) : 0.0f;
    } else if (err > 0.0f) {
      cmd.pedal = std::clamp(0.25f + err / 8.0f, 0.0f, 1.0f);
    } else if (err < -3.0f) {
      cmd.pedal = -std::clamp(-err / 12.0f, 0.15f, 1.0f);
    } else {
      cmd.pedal = 0.0f;
    }
    // Rolling backwards while wanting to go forwards: the brake would select reverse, so
    // only gas is given until the truck moves forwards.
    if (st.speedKmh < -1.0f && cmd.pedal < 0.0f) cmd.pedal = 0.3f;
    cmd.steer = forwardSteer;
  }

  // Pushing and not moving: back off the other way with the wheels turned, then plan anew.
  if (mode_ != Mode::Unstick && std::abs(cmd.pedal) > 0.3f && std::abs(st.speedKmh) < kStuckKmh &&
      !atEnd) {
    stuckTime_ += dt;
    if (stuckTime_ > kStuckAfter) {
      unstickDirection_ = cmd.pedal > 0.0f ? -1 : 1;
      unstickSteer_ = (cmd.steer >= 0.0f ? -1.0f : 1.0f) * static_cast<float>(-unstickDirection_);
      mode_ = Mode::Unstick;
      modeTime_ = 0.0f;
      stuckTime_ = 0.0f;
    }
  } else {
    stuckTime_ = 0.0f;
  }
  return cmd;
}

}  // namespace autopilot
