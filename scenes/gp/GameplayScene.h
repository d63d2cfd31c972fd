#pragma once
// The gameplay scene "gp": one farm for every level, ten Milk and five Animal level roots,
// four player trucks with their cut-scene twins, the walkers, the cameras and the HUD, with
// every field of the level's behaviours bound. Nothing here depends on the stored mode,
// level or truck: Level_Manager_Milk picks what to switch on when the scene starts.
//
// Build order matters to the game: the ad objects first, then the UI event system, then the
// HUD (so it starts before the level manager and has the mode's environment and cameras on
// when the set-up looks for them), the world, and last the level manager.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "game/level/CutSceneWork.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/animal/Animalmodmanagment.h"
#include "scenes/gp/Characters.h"
#include "scenes/gp/LevelRoots.h"
#include "scenes/gp/Trucks.h"
#include "scenes/gp/data/LevelData.h"
#include "scenes/gp/data/TruckData.h"
#include "scenes/gp/hud/DriveCanvas.h"
#include "scenes/gp/world/FarmWorld.h"

namespace scenes::gp {

struct GameplayFiles {
  std::string farm;       // levels/farm.json
  std::string levelsDir;  // the folder of milk_<n>.json and animal_<n>.json
  std::string trucks;     // trucks/trucks.json
  static GameplayFiles installed();
};

struct GameplayParts {
  DriveCanvasParts hud;
  FarmWorldParts farm;
  GO milkEnv, animalEnv;
  Walker driver, farmer;
  std::shared_ptr<game::Animalmodmanagment> farmerBoarding;
  GO dog, stockTrailer;
  GO sun, overviewCamera, driveCamera, finishCamera;
  GO checkpointParticles, milkParticles;
  std::vector<PlayerTruck> trucks;
  std::vector<GO> cutSceneTrucks;
  std::vector<ParkedTruck> parkedTrucks;
  GO cutScenesHolder;
  std::shared_ptr<game::CutSceneWork> cutScenes;
  std::vector<MilkRoot> milk;
  std::vector<AnimalRoot> animal;
  GO managerObject;
  std::shared_ptr<game::Level_Manager_Milk> manager;
  LevelData levels;
  TruckData truckData;
};

GameplayParts buildGameplayScene(eng::Scene& s, const GameplayFiles& files);

}  // namespace scenes::gp
