#pragma once
// The levels as data: one file per level root (assets/levels/milk_<n>.json, animal_<n>.json)
// with its start markers, direction arrows, route lists (checkpoint gates, and last the bay),
// the Milk trailer cut scene (standing tanker, waypoints, camera) and the Animal spots.
//
// Everything lies on the ground: positions are [x, z] and headings are degrees about Y
// (0 faces +Z, 90 faces +X). A file that is missing, broken or breaks a rule of the game's
// flow is reported line by line and its level falls back to a plain short layout, so every
// level root of the scene still has what the game's code reaches for.

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/state/Modes.h"

namespace scenes::gp {

struct GroundPose {
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
};

struct RouteMarker {
  enum class Kind { Checkpoint, Bay };
  Kind kind = Kind::Checkpoint;
  GroundPose pose;
  float width = 14.0f;          // checkpoint gate: the opening between the posts
  glm::vec2 size{7.0f, 14.0f};  // bay: the painted box, width x length
  glm::vec2 core{3.0f, 5.0f};   // bay: the volume the truck must reach, width x length
};

struct ArrowMarker {
  GroundPose pose;
  float length = 10.0f;
  float width = 3.0f;
};

struct MilkLevel {
  std::string title;
  GroundPose truckStart;   // "Truckpos"
  GroundPose walkerStart;  // "Menpos" (level 1 starts in the truck and has none)
  std::array<ArrowMarker, 3> arrows;
  std::vector<RouteMarker> route1;  // checkpoints, then the first bay
  std::vector<RouteMarker> route2;  // checkpoints, then the destination bay (levels 2 to 9)
  GroundPose tanker;                // the standing tanker the attached one replaces
  std::vector<glm::vec2> cutRoute;  // the cut-scene truck's waypoints to the tanker
  glm::vec3 cutCamera{0.0f, 8.0f, 0.0f};
  bool fromFile = false;  // false: the fallback layout
};

struct AnimalLevel {
  std::string title;
  GroundPose start;   // "startpos": the farmer's start (level 4: also his level-4 marker)
  GroundPose truck;   // levels 0-3: the parked truck and "truckpos"; level 4: "Truckpos"
  RouteMarker first;  // "ani1park" (levels 0-3) or "Ani3park" (level 4), with "menstop"
  std::array<ArrowMarker, 3> arrows;
  std::vector<RouteMarker> route1;  // checkpoints, then the "ani2park" bay
  bool fromFile = false;
};

struct LevelData {
  std::array<MilkLevel, game::kMilkLevelCount> milk;
  std::array<AnimalLevel, game::kAnimalLevelCount> animal;
};

// File names as the error lines give them: "levels/milk_3.json".
std::string milkLevelFile(int level);
std::string animalLevelFile(int level);

// Reads every level file from `dir` (the assets/levels folder).
LevelData loadLevelData(const std::string& dir);
// One level from text (tests); `file` names it in the error lines.
MilkLevel parseMilkLevel(int level, std::string_view text, const std::string& file);
AnimalLevel parseAnimalLevel(int level, std::string_view text, const std::string& file);

// The plain layouts a level falls back to.
MilkLevel fallbackMilkLevel(int level);
AnimalLevel fallbackAnimalLevel(int level);

// Driving distance of a level's routes, marker to marker from the truck's start, in metres.
float routeLength(const MilkLevel& l);
float routeLength(const AnimalLevel& l);

}  // namespace scenes::gp
