// Trees and hay bales. Scattered trees are placed by a seeded generator, so the farm looks
// the same on every run, and skip anywhere the keep-out areas forbid.

#include <cmath>
#include <random>

#include "scenes/gp/Palette.h"
#include "scenes/gp/world/FarmParts.h"

namespace scenes::gp::farm {

using eng::Mesh;

namespace {

// Meant for scale 1; buildNature multiplies it by the tree's scale, so a 1.3 tree asks for 3.25.
constexpr float kTreeRadius = 2.5f;  // what a tree keeps clear around itself
constexpr int kTriesPerTree = 6;

// s scales every offset and size, so the tree keeps its shape. variant changes the look without
// random draws: it turns the tree by 37 degrees a step and darkens every third crown.
void roundTree(eng::GameObject& parent, glm::vec2 at, float s, bool solid, int variant) {
  GO t = holder(parent, "Tree", {at.x, 0.0f, at.y}, 37.0f * static_cast<float>(variant));
  // The box stands on the ground and is little wider than the trunk, so the crown overhangs it.
  if (solid) solidBox(*t, {0.7f * s, 4.0f * s, 0.7f * s}, {0, 2.0f * s, 0});
  part(*t, "Trunk", Mesh::Cylinder, palette::trunk, {0, 1.5f * s, 0},
       {0.55f * s, 1.5f * s, 0.55f * s});
  const glm::vec4 leaf = variant % 3 == 0 ? palette::leafDark : palette::leaf;
  part(*t, "Crown", Mesh::Sphere, leaf, {0, 4.3f * s, 0}, {4.2f * s, 3.6f * s, 4.2f * s});
  part(*t, "CrownTop", Mesh::Sphere, leaf, {0.6f * s, 5.6f * s, 0.3f * s},
       {2.6f * s, 2.2f * s, 2.6f * s});
}

void pineTree(eng::GameObject& parent, glm::vec2 at, float s, bool solid) {
  GO t = holder(parent, "Pine", {at.x, 0.0f, at.y});
  if (solid) solidBox(*t, {0.6f * s, 4.0f * s, 0.6f * s}, {0, 2.0f * s, 0});
  part(*t, "Trunk", Mesh::Cylinder, palette::trunk, {0, 1.0f * s, 0},
       {0.45f * s, 1.0f * s, 0.45f * s});
  part(*t, "Lower", Mesh::Cone, palette::leafDark, {0, 3.4f * s, 0},
       {3.6f * s, 3.6f * s, 3.6f * s});
  part(*t, "Upper", Mesh::Cone, palette::leafDark, {0, 5.6f * s, 0},
       {2.5f * s, 3.0f * s, 2.5f * s});
}

}  // namespace

void buildNature(eng::GameObject& root, const FarmData& d, const KeepOut& keep) {
  GO trees = holder(root, "Trees");
  int variant = 0;
  // Trees beyond the edge walls are out of reach and carry no collider.
  auto reachable = [&](glm::vec2 p) { return std::abs(p.x) < d.edge && std::abs(p.y) < d.edge; };
  for (const auto& t : d.trees) {
    const glm::vec2 at{t.x, t.y};
    roundTree(*trees, at, t.z, reachable(at), variant++);
  }
  for (const auto& sc : d.treeScatter) {
    // Each area starts its own generator, so editing one area leaves the trees of the others in
    // place. Every attempt draws x, z and scale in that order; adding or dropping a draw would
    // move the trees that follow.
    std::mt19937 rng(sc.seed);
    std::uniform_real_distribution<float> ux(sc.area.x.from, sc.area.x.to);
    std::uniform_real_distribution<float> uz(sc.area.z.from, sc.area.z.to);
    std::uniform_real_distribution<float> us(0.8f, 1.3f);
    for (int i = 0; i < sc.count; ++i) {
      // The count is an upper limit: a tree whose six spots are all blocked is left out.
      for (int attempt = 0; attempt < kTriesPerTree; ++attempt) {
        const glm::vec2 at{ux(rng), uz(rng)};
        const float s = us(rng);
        if (keep.blocked(at, kTreeRadius * s)) continue;
        // Mixed areas pick pines by index, not by attempt: trees 0, 3, 6 and so on.
        const bool pine = sc.kind == "pine" || (sc.kind == "mixed" && i % 3 == 0);
        if (pine) {
          pineTree(*trees, at, s, reachable(at));
        } else {
          roundTree(*trees, at, s, reachable(at), variant++);
        }
        break;
      }
    }
  }

  GO hay = holder(root, "HayBales");
  for (const auto& h : d.hayBales) {
    GO bale = holder(*hay, "HayBale", {h.x, 0.0f, h.y}, h.z);
    solidBox(*bale, {1.5f, 1.5f, 1.4f}, {0, 0.75f, 0});
    // Lying on its side with radius 0.75, the bale is raised by the same 0.75 to rest on the
    // ground.
    part(*bale, "Bale", Mesh::Cylinder, palette::hay, {0, 0.75f, 0}, {1.5f, 0.7f, 1.5f},
         {0, 0, 90});
    part(*bale, "Band", Mesh::Cylinder, palette::woodLight, {0, 0.75f, 0}, {1.52f, 0.08f, 1.52f},
         {0, 0, 90});
  }
}

}  // namespace scenes::gp::farm
