#pragma once
// A multicast event on an ad object. Handlers are added and removed by id, so an app can
// take its own handlers off an ad it is about to throw away. Emitting works on a copy of
// the list and skips handlers removed by an earlier handler of the same emit (destroying
// the ad from a handler clears the list, so nothing after it runs).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace adsdk {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;  // 0 is never a valid id

  Id add(Handler handler) {
    if (!handler) return 0;
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }

  bool remove(Id id) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [id](const Entry& e) { return e.id == id; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
  }

  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  template <class... A>
  void emit(const A&... args) {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (!subscribed(e.id)) continue;
      e.handler(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  bool subscribed(Id id) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};

}  // namespace adsdk
