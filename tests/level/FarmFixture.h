#pragma once
// A small gameplay scene with everything the level rules look up: two trucks, both walkers,
// every level root with its markers, routes and bays, the cut-scene objects and a HUD. The
// objects are kept by role so tests can place carriers into volumes and read the outcome.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Widgets.h"
#include "game/hud/UIControler.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/CutSceneWork.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/level/WayPointHandler.h"

namespace leveltest {

using GO = std::shared_ptr<eng::GameObject>;

// The walking controller comes from the walking code; the rules only switch it off, by name.
class LeftJoystickPlayerController : public eng::Behaviour {};

struct LevelRoot {
  GO root;
  GO Truckpos, Menpos, startpos, truckpos;
  std::shared_ptr<game::CheckPointAndArrowsControl> route;
  std::vector<GO> arrows, fp1, fp2;  // fp lists: checkpoints, then the route's end
  GO firstBay;                       // Milk: "NewParking" at the end of route 1
  GO destinationBay;                 // Milk: "NewParking" at the end of route 2
  GO aniFirst;                       // Animal: "ani1park" ("Ani3park" in level 4)
  GO aniBay;                         // Animal: "ani2park"
  GO menstop;
};

struct Carrier {
  GO obj;
  std::shared_ptr<game::Milk_Level_Parking> rules;
};

class Farm {
 public:
  static constexpr int kTrucks = 2;

  // Builds the scene into s; nothing starts until the scene activates.
  void build(eng::Scene& s);

  GO object(const std::string& name, const std::string& tag = "Untagged", GO parent = nullptr,
            bool active = true);
  GO volume(const std::string& name, const std::string& tag, GO parent, glm::vec3 at,
            bool active = true);

  eng::Scene* scene = nullptr;
  std::shared_ptr<game::Level_Manager_Milk> manager;
  std::shared_ptr<game::CutSceneWork> cut;
  std::shared_ptr<game::UIControler> hud;
  GO canvas, blackImage, joystic, particles, completePanel, overPanel, notifyImg;
  std::shared_ptr<eng::Text> notifyTxt;
  std::shared_ptr<eng::AudioSource> chkPointSound, completeSound;
  GO vehicleControls, driveCamera, characterCam, finishCam, particleChkPoint;
  std::shared_ptr<eng::Slider> slider;

  std::vector<Carrier> trucks;
  std::vector<GO> doors, tankers;   // per truck
  std::vector<GO> standingTankers;  // per Milk level
  Carrier milkWalker, animalWalker, otherWalker;
  GO ani;  // tagged "Ani"
  GO animalCharacter, level5CharacterPos;
  std::vector<GO> cages, hens, dummyTrucks, dummyDrivers, cutSceneTrucks;
  std::vector<std::vector<GO>> animalDummyTruckPos;  // [animal level 0..3][truck]
  std::vector<GO> camAttachTrailers, wayPointsLevelWise;
  GO driverRoute;
  std::vector<std::shared_ptr<eng::AudioSource>> animalsSounds;
  std::vector<GO> truckCages;            // per truck, on the Animal walker
  std::vector<std::vector<GO>> animals;  // [horse, cow, goat, sheep][truck]

  std::vector<LevelRoot> milk, animal;

  // Options read by build().
  bool singleWaypointLevel0 = false;
};

// A runtime with an in-memory store, silent audio and the farm loaded as scene "gp".
class FarmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Stores the choice and loads the farm; the first frame runs the starts.
  void start(int mode, int level, int vehicle = 0);

  eng::Prefs& store() { return *prefs; }
  eng::NullAudioBackend& audio() { return *backend; }
  // Runs frames for the given seconds of game time.
  void run(double seconds) { rt.runFor(seconds); }

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::shared_ptr<eng::NullAudioBackend> backend;
  Farm farm;
};

glm::vec3 pos(const GO& o);
bool active(const GO& o);
bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f);

}  // namespace leveltest
