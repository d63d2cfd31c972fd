#pragma once
// The level roots: one per Milk level and one per Animal level, all inactive until the set-up
// picks one. Each carries its route holder (CheckPointAndArrowsControl) with three direction
// arrows and its two route lists, and the level's own markers ("Truckpos", "Menpos",
// "startpos", "truckpos"), bays and volumes, built from the level's data. The look of its
// markers (posts, banners, painted bays, the standing tanker's model) is built when the root
// first wakes: only the level played ever does.

#include <array>
#include <memory>
#include <vector>

#include "game/level/CheckPointAndArrowsControl.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/Shapes.h"
#include "scenes/gp/data/LevelData.h"

namespace scenes::gp {

struct MilkRoot {
  GO root;
  std::shared_ptr<game::CheckPointAndArrowsControl> route;
  GO truckpos, menpos;
  std::array<GO, 3> arrows;
  std::vector<GO> fp1, fp2;
  GO firstBay;  // the last of fp1
  GO lastBay;   // the level's final bay: the last of fp2, or the first bay where there is none
  GO tanker;    // the standing tanker
  GO cutRoute;  // the cut-scene truck's waypoints (children in order), under the cut scenes
  GO cutCamera;
};

struct AnimalRoot {
  GO root;
  std::shared_ptr<game::CheckPointAndArrowsControl> route;
  GO startpos, truckpos;  // truckpos: "truckpos" (levels 0-3) or "Truckpos" (level 4)
  GO characterPos;        // level 4: where the farmer starts
  std::array<GO, 3> arrows;
  std::vector<GO> fp1, fp2;
  GO first;  // "ani1park" or "Ani3park"
  GO menstop, park2;
  GO bay;                                                // "ani2park"
  std::array<GO, game::lengths::trucks> parkedTruckPos;  // levels 0-3
};

MilkRoot buildMilkRoot(eng::Scene& s, int level, const MilkLevel& data, eng::GameObject& cutScenes);
AnimalRoot buildAnimalRoot(eng::Scene& s, int level, const AnimalLevel& data);

}  // namespace scenes::gp
