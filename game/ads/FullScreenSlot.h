#pragma once
// One tier's full-screen ad as the adapters think of it: an object that exists from the
// moment its load is asked for, holds the ad once it has loaded, and can be thrown away
// (its handlers taken off and late answers to its load ignored).

#include <cstdint>
#include <memory>
#include <string>

namespace game {

template <class Ad>
struct FullScreenSlot {
  std::string unit;
  std::shared_ptr<Ad> ad;   // set when the load filled
  bool exists = false;      // loading or loaded
  std::uint64_t token = 0;  // the load whose answer still counts

  bool loaded() const { return exists && ad && ad->canShow(); }

  // A fresh load on unit; returns the token its answer must carry.
  std::uint64_t begin(std::string onUnit) {
    drop();
    unit = std::move(onUnit);
    exists = true;
    return token;
  }
  bool current(std::uint64_t t) const { return exists && t == token; }

  void drop() {
    ++token;
    // An ad already on screen stays there until closed; it only stops reporting to us.
    if (ad) ad->destroy();
    ad.reset();
    exists = false;
  }
};

}  // namespace game
