#pragma once
// The contract between the game's code and its scenes: build order and scene names, the
// tags and object names that code looks up or compares, the animator flags it sets, and
// the lengths the scenes' arrays must have. Gameplay, menus and scene builders all take
// their names from here, so a name exists in one spelling only.
//
// Each string constant is named after its text. Mind the near twins: the tag "MenPos" and
// the object "Menpos"; the objects "Truckpos" (truck start) and "truckpos" (Animal hand-over).
//
// Sections: scene (order and names), tags (looked up, then compared), names (looked up,
// then compared), anim and material (flags and properties set), lengths (arrays).

#include "game/state/Modes.h"

namespace game {

namespace scene {
// Menu screens move by build index relative to the current scene (current +1 / -1), so
// this order is load-bearing: inserting a scene between two menus moves every such step.
inline constexpr int SplashIndex = 0;
inline constexpr int MainMenuIndex = 1;  // where the level HUD returns
inline constexpr int TruckSelectionIndex = 2;
inline constexpr int ModeSelectionIndex = 3;
inline constexpr int LevelSelectionIndex = 4;  // with the loading screen
// The gameplay scene is reached by name only; no code relies on its index.
inline constexpr int GameplayIndex = 5;

inline constexpr char MainMenu[] = "MainMenu";  // loaded by name from the splash
inline constexpr char gp[] = "gp";              // loaded by name from level selection
// Names of our choosing for the build list; no game code loads these by name.
inline constexpr char Splash[] = "Splash";
inline constexpr char TruckSelection[] = "TruckSelection";
inline constexpr char ModeSelection[] = "ModeSelection";
inline constexpr char LevelSelection[] = "LevelSelection";
}  // namespace scene

namespace tags {
// Looked up: the one active object with the tag.
inline constexpr char Players[] = "Players";  // the walking character
inline constexpr char truck[] = "truck";      // the chosen player truck, and nothing else active
inline constexpr char Ani[] = "Ani";          // Animal-mode object placed on "startpos"
inline constexpr char MenPos[] = "MenPos";    // what the orbit camera circles

// Compared on the volume entered, stayed in or left, or on the object collided with.
inline constexpr char NewParking[] = "NewParking";      // Milk bays, entered by the truck
inline constexpr char park1[] = "park1";                // truck door trigger: boarding
inline constexpr char ani1park[] = "ani1park";          // walker stops, cut-scene driver starts
inline constexpr char Ani3park[] = "Ani3park";          // walker boards without a cut scene
inline constexpr char menstop[] = "menstop";            // stop point of "animalmanager"
inline constexpr char water[] = "water";                // trigger or solid: level failed
inline constexpr char CheckPoint[] = "CheckPoint";      // route checkpoints
inline constexpr char ani2park[] = "ani2park";          // Animal destination bay, held to 50
inline constexpr char park2[] = "park2";                // stop trigger of Animalmodmanagment
inline constexpr char DoorEntrance[] = "DoorEntrance";  // door volumes with an "enter" flag
}  // namespace tags

namespace names {
// Looked up: the one active object with the name (the chosen level's, others are inactive).
inline constexpr char Truckpos[] = "Truckpos";        // truck start marker
inline constexpr char Menpos[] = "Menpos";            // walking character start marker (Milk)
inline constexpr char startpos[] = "startpos";        // "Ani" / Animalmode "Players" start marker
inline constexpr char truckpos[] = "truckpos";        // truck place at the Animal hand-over
inline constexpr char DriveCamera[] = "DriveCamera";  // the vehicle camera
inline constexpr char DriveCanvas[] = "DriveCanvas";  // the HUD canvas with UIControler
inline constexpr char ChracterCam[] = "ChracterCam";  // the walking character's camera
inline constexpr char dummyTruck[] = "dummyTruck";    // parked dummy truck, hidden in Animal mode
inline constexpr char Model_Trailer[] = "Model_Trailer";  // trailer model, hidden likewise

// Compared with a carrier's own name on "menstop".
inline constexpr char animalmanager[] = "animalmanager";  // the Animal-mode walking character
}  // namespace names

namespace anim {
inline constexpr char IsRuning[] = "IsRuning";  // walking characters: run animation
inline constexpr char walk[] = "walk";          // Animal cut-scene drivers walking
inline constexpr char enter[] = "enter";        // door animators while a carrier is inside
}  // namespace anim

namespace material {
inline constexpr char MainTex[] = "_MainTex";  // texture offset scrolled on direction arrows
}  // namespace material

// Minimum entries of the scene arrays the game indexes without checks; the scene builders
// and loaders validate against these.
namespace lengths {
// T, the number of selectable trucks; every per-truck array has T entries.
inline constexpr int trucks = 4;

// Level_Manager_Milk
inline constexpr int Levelsman = kMilkLevelCount;   // by Milk level
inline constexpr int Levelani = kAnimalLevelCount;  // by Animal level
inline constexpr int animalsSounds = 5;             // by animal call
// Trucks, dummyTrucks, dummyDrivers, cag, hen, level1..4AnimalDummyTruckPos: trucks each.

// CutSceneWork
inline constexpr int wayPointsLevelWise = kMilkLevelCount;  // by Milk level
inline constexpr int camAttachTrailers = kMilkLevelCount;   // by Milk level
// dummyTruckMilkMode: trucks.

// Milk_Level_Parking on the truck carriers
inline constexpr int parking2 = 2;                // by Milk level
inline constexpr int parking3 = kMilkLevelCount;  // by Milk level
// `dummytruck` on a truck carrier, by Milk level (the walking carrier's is per truck).
inline constexpr int truckDummytruck = kMilkLevelCount;
inline constexpr int AniParking2 = kAnimalLevelCount;  // by Animal level
// Milk_Level_Parking on every carrier: driverEnterPoint, trucks.
// Milk_Level_Parking on the Animal walking carrier
inline constexpr int AniParking1 = kAnimalLevelCount;  // by Animal level
// dummytruck, Truckcage, horse, cow, goat, sheep on that carrier: trucks each.

// CheckPointAndArrowsControl, in each level root
inline constexpr int directionArrows = 3;
inline constexpr int chkPointsAndFP1Min = 1;  // one entry per marker of the level's route
inline constexpr int chkPointsAndFP2Min = 1;

// Each waypoint parent needs at least one child; its children in order are the waypoints.
inline constexpr int waypointChildrenMin = 1;
}  // namespace lengths

}  // namespace game
