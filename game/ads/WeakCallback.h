#pragma once
// Ad callbacks arrive after the ad closes, often after the screen that asked has been left.
// A screen hands the ad side a callback bound through weakly(): it holds only a weak
// reference, and a call that finds its target gone does nothing.
//
//   Advertisements::Instance().ShowRewardedVideo(
//       game::weakly(self, &LevelSelection::OnVideoDone));   // self: eng::Ref<LevelSelection>
//
//   game::weakly(self, [](TruckSelection& t, bool done, std::string who) { ... });

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace game {

// A member function of the target, called only while the target lives.
template <class T, class R, class... Args>
std::function<void(Args...)> weakly(const eng::Ref<T>& target, R (T::*method)(Args...)) {
  return [target, method](Args... args) {
    if (auto p = target.lock()) ((*p).*method)(std::forward<Args>(args)...);
  };
}

template <class T, class R, class... Args>
std::function<void(Args...)> weakly(const std::shared_ptr<T>& target, R (T::*method)(Args...)) {
  return weakly(eng::Ref<T>(target), method);
}

// Any callable taking the target first: f(T&, args...).
template <class T, class F>
auto weakly(const eng::Ref<T>& target, F f) {
  // Constrained, so a callback for (bool) is told apart from one for (bool, string).
  return [ target, f = std::move(f) ](
      auto&&... args) requires std::is_invocable_v<const F&, T&, decltype(args)...> {
    if (auto p = target.lock()) f(*p, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace game
