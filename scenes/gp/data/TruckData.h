#pragma once
// The four player trucks as data (assets/trucks/trucks.json), the one record of each truck
// that the showroom and the level both build from: its name, price and video requirement,
// its look (its parts), size, collider, where its door, bed and hitch are, and its handling
// (vehicle tuning), from which the showroom's figures are worked out (TruckStats.h).
// Part positions are measured from the ground under the truck (y = 0 on the ground, +Z
// forward); the builder lifts them onto the wheels by the truck's ride height.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshRenderer.h"
#include "vehicle/VehicleTuning.h"

namespace eng {
class DataNode;
}

namespace scenes::gp {

struct TruckPart {
  std::string name;
  eng::Mesh mesh = eng::Mesh::Cube;
  glm::vec4 colour{1.0f};
  glm::vec3 at{0.0f};
  glm::vec3 size{1.0f};
  glm::vec3 euler{0.0f};
};

struct TruckDef {
  std::string name = "Truck";
  int price = 0;   // coins
  int videos = 0;  // completed rewarded videos that unlock it (0: owned once it is shown)
  glm::vec4 paint{0.9f, 0.2f, 0.2f, 1.0f};
  glm::vec4 trim{0.95f, 0.95f, 0.95f, 1.0f};
  std::vector<TruckPart> parts;
  glm::vec3 colliderSize{2.0f, 1.1f, 5.5f};
  float colliderLift = 0.65f;  // collider centre above the body origin
  float colliderZ = 0.0f;
  float wheelWidth = 0.4f;
  std::vector<float> extraAxles;      // z of axles that only show (the physics has four wheels)
  glm::vec3 door{-1.6f, 1.0f, 0.8f};  // the driver's door volume ("park1") centre
  glm::vec3 bed{0.0f, 1.1f, -1.4f};   // the cage floor's centre
  glm::vec3 cageSize{1.8f, 1.6f, 2.6f};
  glm::vec3 hitch{0.0f, 0.9f, -2.9f};  // where the tanker hangs on
  float cameraDistance = 10.0f;        // the chase camera's distance and height for this size
  float cameraHeight = 3.8f;
  veh::VehicleTuning tuning;

  // The body origin's height above the ground with the truck at rest on its wheels.
  float rideHeight() const;
};

struct TruckData {
  std::vector<TruckDef> trucks;  // exactly game::lengths::trucks once loaded
};

// Reads and checks the truck file. Missing trucks (a broken or short file) are filled with a
// plain default truck each, so every per-truck array of the scene still has its entries.
TruckData loadTruckData(const std::string& fullPath, const std::string& file);
TruckData parseTruckData(std::string_view text, const std::string& file);

// Mesh names as the data files write them ("Cube", "Sphere", ...).
[[nodiscard]] bool meshFromName(const std::string& name, eng::Mesh& out);
eng::Mesh readMesh(const eng::DataNode& n, eng::Mesh fallback);

}  // namespace scenes::gp
