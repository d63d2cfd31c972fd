#pragma once
// The farm as data (assets/levels/farm.json): ground, roads and tracks, water, paved pads,
// fields, fences, paddocks with their gates, buildings, trees and hay bales. Positions lie
// on the ground as [x, z]; ranges are [from, to].

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scenes::gp {

struct Range {
  float from = 0.0f, to = 0.0f;
  float mid() const { return 0.5f * (from + to); }
  float span() const { return to - from; }
  bool contains(float v, float margin = 0.0f) const {
    return v >= from - margin && v <= to + margin;
  }
};

struct Rect {
  Range x, z;
  bool contains(glm::vec2 p, float margin = 0.0f) const {
    return x.contains(p.x, margin) && z.contains(p.y, margin);
  }
};

struct RoadDef {
  std::string name;
  bool asphalt = true;  // else a dirt track
  float width = 12.0f;
  bool closed = false;
  std::vector<glm::vec2> points;
};

struct PondDef {
  glm::vec2 at{0.0f};
  float radius = 10.0f;
};

struct RiverDef {
  bool present = false;
  Range x, z;
  std::vector<Range> gaps;  // along z: no water there (bridges)
};

struct BridgeDef {
  Range x, z;
};

struct PadDef {
  std::string name;
  Rect area;
  std::string surface = "gravel";  // gravel, concrete, none
};

struct FieldDef {
  Rect area;
  std::string crop = "wheat";  // wheat, corn, meadow, soil, sunflower, lavender
};

struct FenceDef {
  std::vector<glm::vec2> points;
  bool closed = false;
  bool white = false;
};

struct PaddockDef {
  std::string animal = "cow";  // horse, cow, goat, sheep, hen
  Rect area;
  glm::vec2 gate{0.0f};  // on the fence line
  int animals = 3;
};

struct GateDef {  // a gate across a road or track, opened by a truck or walker in its volume
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
  float width = 10.0f;
};

struct BuildingDef {
  std::string kind = "house";
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
  glm::vec3 size{10.0f, 6.0f, 10.0f};  // width (x), wall height, length (z)
  glm::vec4 walls{1.0f};
  glm::vec4 roof{0.7f, 0.25f, 0.2f, 1.0f};
  bool hasWalls = false, hasRoof = false;  // colours given in the file
};

struct TreeScatter {
  Rect area;
  int count = 10;
  unsigned seed = 1;
  std::string kind = "round";  // round, pine, mixed
};

struct FarmData {
  float groundSize = 900.0f;
  float edge = 430.0f;  // the invisible walls stand at |x| and |z| = edge
  glm::vec4 groundColour{0.42f, 0.74f, 0.30f, 1.0f};
  std::vector<RoadDef> roads;
  std::vector<PondDef> ponds;
  RiverDef river;
  std::vector<BridgeDef> bridges;
  std::vector<PadDef> pads;
  std::vector<FieldDef> fields;
  std::vector<FenceDef> fences;
  std::vector<PaddockDef> paddocks;
  std::vector<GateDef> gates;
  std::vector<BuildingDef> buildings;
  std::vector<glm::vec3> trees;  // x, z, scale
  std::vector<TreeScatter> treeScatter;
  std::vector<glm::vec3> hayBales;  // x, z, yaw
};

FarmData loadFarmData(const std::string& fullPath, const std::string& file);
FarmData parseFarmData(std::string_view text, const std::string& file);

}  // namespace scenes::gp
