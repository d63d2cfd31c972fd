#pragma once
// Plays a level by putting the player's carriers onto the volumes in the order the level
// shows them, as a tester would: the walker onto the truck's door (or the pen spot), then the
// truck onto whatever route marker is shown, waiting out the cut scenes. No driving: it
// proves the level's content and flow, not the truck.

#include <string>

#include "GpFixture.h"

namespace gptest {

struct WalkResult {
  bool completed = false;
  int markersVisited = 0;
  double gameSeconds = 0.0;
  std::string stuck;  // why it stopped, when it did not complete
};

class LevelWalker {
 public:
  LevelWalker(eng::Runtime& rt, scenes::gp::GameplayParts& parts, int mode, int level, int truck)
      : rt_(rt), p_(parts), mode_(mode), level_(level), truck_(truck) {}

  WalkResult play(double timeoutSeconds = 240.0);

 private:
  void step(double seconds);
  void put(const GO& carrier, const GO& onto);
  GO shownMarker() const;
  bool completePanelUp() const;

  eng::Runtime& rt_;
  scenes::gp::GameplayParts& p_;
  int mode_, level_, truck_;
  double t_ = 0.0;
};

}  // namespace gptest
