/*
 * Turns the truck JSON into a TruckData with one TruckDef for each slot the scene expects.
 * loadTruckData goes through a cache kept for the whole process, while parseTruckData reads text
 * directly; both end in readTrucks, so the same checks and defaults apply to either. Each truck
 * starts from defaults chosen by its place in the list, and its record then overwrites them field
 * by field, so a bad field costs only that field. The mesh name lookup is shared with other
 * readers through the header.
 */
#include "scenes/gp/data/TruckData.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/data/DataReader.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/Palette.h"
#include "scenes/gp/data/ParsedFiles.h"

namespace scenes::gp {

namespace {

// The size must match the entries: a larger one would leave pairs with a null name, which
// meshFromName cannot compare. A new mesh also needs its name in the error text of readMesh.
constexpr std::array<std::pair<const char*, eng::Mesh>, 9> kMeshes{{
    {"Cube", eng::Mesh::Cube},
    {"Sphere", eng::Mesh::Sphere},
    {"Cylinder", eng::Mesh::Cylinder},
    {"Cone", eng::Mesh::Cone},
    {"Capsule", eng::Mesh::Capsule},
    {"Plane", eng::Mesh::Plane},
    {"Wedge", eng::Mesh::Wedge},
    {"Ring", eng::Mesh::Ring},
    {"Arrow", eng::Mesh::Arrow},
}};

// Part colours may name the truck's own paint and trim or a few shared materials.
glm::vec4 partColour(const eng::DataNode& n, const TruckDef& t) {
  if (n.present() && n.isArray()) return n.colour(t.paint);
  // A part that gives no colour takes the truck's paint, the same as writing "paint".
  const std::string s = n.textOr("paint");
  if (s == "paint") return t.paint;
  if (s == "trim") return t.trim;
  if (s == "glass") return palette::glass;
  if (s == "chrome") return palette::chrome;
  if (s == "black") return palette::black;
  if (s == "tyre") return palette::tyre;
  if (s == "wood") return palette::wood;
  if (s == "lamp") return palette::lamp;
  if (!s.empty() && s[0] == '#') return n.colour(t.paint);
  n.error("unknown colour \"" + s +
          "\" (paint, trim, glass, chrome, black, tyre, wood, lamp, #rrggbb or [r, g, b])");
  return t.paint;
}

// Each field passes its current value as its own default, so `t` must come in already filled. A
// missing tuning object is accepted silently and leaves all of it unchanged. Fields not listed
// here, such as connectionHeight, suspensionTravel, throttleRiseRate and dragCoefficient, keep the
// VehicleTuning defaults, though rideHeight and truckStats work with them.
void readTuning(const eng::DataNode& n, veh::VehicleTuning& t) {
  if (!n.present()) return;
  if (!n.requireObject()) return;
  t.mass = n["mass"].numberOr(t.mass, 500.0f, 12000.0f);
  t.engineTorque = n["engineTorque"].numberOr(t.engineTorque, 500.0f, 30000.0f);
  t.topSpeedKmh = n["topSpeedKmh"].numberOr(t.topSpeedKmh, 20.0f, 160.0f);
  t.reverseTopSpeedKmh = n["reverseTopSpeedKmh"].numberOr(t.reverseTopSpeedKmh, 5.0f, 60.0f);
  t.brakeForce = n["brakeForce"].numberOr(t.brakeForce, 1000.0f, 120000.0f);
  t.handbrakeForce = n["handbrakeForce"].numberOr(t.handbrakeForce, 0.0f, 80000.0f);
  t.steerAngleDeg = n["steerAngleDeg"].numberOr(t.steerAngleDeg, 10.0f, 50.0f);
  t.highSpeedSteerFactor = n["highSpeedSteerFactor"].numberOr(t.highSpeedSteerFactor, 0.1f, 1.0f);
  t.steerRampSeconds = n["steerRampSeconds"].numberOr(t.steerRampSeconds, 0.0f, 3.0f);
  t.steerReturnSeconds = n["steerReturnSeconds"].numberOr(t.steerReturnSeconds, 0.0f, 3.0f);
  t.keySteerLockAtSpeed = n["keySteerLockAtSpeed"].numberOr(t.keySteerLockAtSpeed, 0.1f, 1.0f);
  t.keySteerLockKmh = n["keySteerLockKmh"].numberOr(t.keySteerLockKmh, 10.0f, 160.0f);
  t.allWheelDrive = n["allWheelDrive"].booleanOr(t.allWheelDrive);
  t.suspensionStiffness = n["suspensionStiffness"].numberOr(t.suspensionStiffness, 10.0f, 200.0f);
  t.suspensionRestLength = n["suspensionRestLength"].numberOr(t.suspensionRestLength, 0.1f, 1.0f);
  t.wheelRadius = n["wheelRadius"].numberOr(t.wheelRadius, 0.25f, 1.0f);
  t.trackWidth = n["trackWidth"].numberOr(t.trackWidth, 1.2f, 3.0f);
  t.wheelbase = n["wheelbase"].numberOr(t.wheelbase, 2.0f, 7.0f);
  t.axleOffsetZ = n["axleOffsetZ"].numberOr(t.axleOffsetZ, -2.0f, 2.0f);
  t.tireGrip = n["tireGrip"].numberOr(t.tireGrip, 0.5f, 3.0f);
  t.rollInfluence = n["rollInfluence"].numberOr(t.rollInfluence, 0.0f, 1.0f);
}

// What a truck costs when its record cannot say: dearer along the list, as shipped, so a
// broken file never hands out trucks for nothing.
TruckDef pricedDefault(size_t index) {
  constexpr int kPrices[] = {0, 1500, 3000, 5000};
  constexpr int kVideos[] = {0, 3, 5, 8};
  // Slots past the tables take the last entry: index 5 is clamped to 3 and costs 5000 coins or 8
  // videos. The one limit serves both tables, so they must stay the same length.
  constexpr size_t kLast = std::size(kPrices) - 1;
  TruckDef t;
  t.price = kPrices[std::min(index, kLast)];
  t.videos = kVideos[std::min(index, kLast)];
  return t;
}

TruckDef readTruck(const eng::DataNode& n, size_t index) {
  TruckDef t = pricedDefault(index);
  if (!n.requireObject()) return t;
  t.name = n["name"].text(t.name);
  t.price = n["price"].integer(t.price, 0, 1000000000);
  t.videos = n["videos"].integer(t.videos, 0, 1000);
  // Paint and trim have to be read before the parts below, because partColour copies them out of
  // `t` for parts that name them.
  t.paint = n["paint"].colour(t.paint);
  t.trim = n["trim"].colourOr(t.trim);
  readTuning(n["tuning"], t.tuning);

  const eng::DataNode collider = n["collider"];
  if (collider.requireObject()) {
    t.colliderSize = collider["size"].vec3(t.colliderSize);
    t.colliderLift = collider["lift"].numberOr(t.colliderLift, 0.0f, 3.0f);
    t.colliderZ = collider["z"].numberOr(t.colliderZ, -3.0f, 3.0f);
  }
  t.wheelWidth = n["wheelWidth"].numberOr(t.wheelWidth, 0.1f, 1.0f);
  const eng::DataNode axles = n["extraAxles"];
  if (axles.optionalArray(4)) {
    for (size_t i = 0; i < axles.size(); ++i) t.extraAxles.push_back(axles[i].number(0, -6, 6));
  }
  t.door = n["door"].vec3(t.door);
  t.bed = n["bed"].vec3(t.bed);
  t.cageSize = n["cageSize"].vec3Or(t.cageSize);
  t.hitch = n["hitch"].vec3(t.hitch);
  t.cameraDistance = n["cameraDistance"].numberOr(t.cameraDistance, 4.0f, 30.0f);
  t.cameraHeight = n["cameraHeight"].numberOr(t.cameraHeight, 1.0f, 15.0f);

  const eng::DataNode parts = n["parts"];
  if (parts.requireArray(1, 200)) {
    for (size_t i = 0; i < parts.size(); ++i) {
      // A part is [name, mesh, colour, [x, y, z], [sx, sy, sz]] with an optional [ex, ey, ez].
      const eng::DataNode p = parts[i];
      // A part of the wrong shape is dropped on its own and the parts after it are still read, so
      // positions in t.parts may not match those in the file.
      if (!p.requireArray(5, 6)) continue;
      TruckPart part;
      part.name = p[0].text("Part");
      part.mesh = readMesh(p[1], eng::Mesh::Cube);
      part.colour = partColour(p[2], t);
      part.at = p[3].vec3(part.at);
      part.size = p[4].vec3(part.size);
      part.euler = p[5].vec3Or(part.euler);
      t.parts.push_back(part);
    }
  }
  return t;
}

// A plain box truck for a slot the file leaves empty, so the scene keeps all its trucks.
TruckDef fallbackTruck(size_t index) {
  TruckDef t = pricedDefault(index);
  t.name = "Truck " + std::to_string(index);
  // The values follow the member order of TruckPart: name, mesh, colour, at, size, euler.
  // Reordering that struct would silently swap the three vectors here.
  t.parts = {
      {"Body", eng::Mesh::Cube, t.paint, {0, 1.3f, -0.4f}, {2.0f, 1.2f, 4.6f}, {0, 0, 0}},
      {"Cab", eng::Mesh::Cube, t.paint, {0, 1.7f, 1.9f}, {2.0f, 1.6f, 1.4f}, {0, 0, 0}},
  };
  return t;
}

TruckData readTrucks(eng::DataReader& r) {
  TruckData d;
  const eng::DataNode list = r.root()["trucks"];
  const size_t want = static_cast<size_t>(game::lengths::trucks);
  // A wrong count is an error line; the trucks that are there are still used.
  if (r.loaded() && (list.requireArray(want, want) || list.isArray())) {
    // Entries beyond `want` are ignored and missing ones are filled below: with four slots, a list
    // of six gives its first four, and a list of two leaves slots 2 and 3 to fallbackTruck.
    for (size_t i = 0; i < list.size() && i < want; ++i) d.trucks.push_back(readTruck(list[i], i));
  }
  while (d.trucks.size() < want) d.trucks.push_back(fallbackTruck(d.trucks.size()));
  return d;
}

}  // namespace

// The match is exact, including case, so "cube" is not found. `out` is written only on a match,
// which readMesh relies on to keep its fallback.
bool meshFromName(const std::string& name, eng::Mesh& out) {
  for (const auto& [n, m] : kMeshes) {
    if (name == n) {
      out = m;
      return true;
    }
  }
  return false;
}

eng::Mesh readMesh(const eng::DataNode& n, eng::Mesh fallback) {
  const std::string s = n.text("Cube");
  eng::Mesh m = fallback;
  if (!meshFromName(s, m)) {
    n.error("unknown mesh \"" + s +
            "\" (Cube, Sphere, Cylinder, Cone, Capsule, Plane, Wedge, Ring, Arrow)");
  }
  return m;
}

float TruckDef::rideHeight() const {
  // Each wheel carries a quarter of the weight: stiffness x compression x mass = mass x g / 4.
  const float sag = 9.81f / (4.0f * tuning.suspensionStiffness);
  // Adds up from the ground: the wheel's centre is one radius up, the spring reaches its rest
  // length less the sag above that, and the body origin lies connectionHeight below the spring's
  // top. The mass cancels out of the sag, which is about 0.245 at stiffness 10 and 0.012 at 200. A
  // stiffness of zero would divide by zero.
  return tuning.wheelRadius + tuning.suspensionRestLength - tuning.connectionHeight - sag;
}

TruckData loadTruckData(const std::string& fullPath, const std::string& file) {
  // One cache for all calls, created on the first one and kept until the process ends. Callers get
  // their own copy of the trucks, so changing it does not alter what later loads receive.
  static ParsedFiles<TruckData> files;
  return files.load(fullPath, file, [](eng::DataReader& r) { return readTrucks(r); });
}

// Bypasses the cache, so the text is parsed on each call and nothing is kept; `file` only names
// the source to the reader.
TruckData parseTruckData(std::string_view text, const std::string& file) {
  eng::DataReader r(file);
  (void)r.parse(text);  // a reader that did not load gives the default trucks
  return readTrucks(r);
}

}  // namespace scenes::gp
