// Fences, paddocks with their gates and animals, and gates across the roads.

#include <cmath>
#include <random>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/Palette.h"
#include "scenes/gp/models/Animals.h"
#include "scenes/gp/world/FarmParts.h"

namespace scenes::gp::farm {

using eng::Mesh;

namespace {

// A target, not the exact distance: fenceSegment stretches or shrinks it to fit whole steps.
constexpr float kPostSpacing = 6.0f;
constexpr float kFenceHeight = 1.2f;
constexpr float kRoadClearance = 2.0f;  // beyond the road's edge
constexpr float kGateGap = 8.0f;

// A circle in which no post may stand. The edge itself is free, as the test is a strict less-than.
struct Gap {
  glm::vec2 at;
  float halfWidth;
};

// Yaw that turns an object's +Z along d: (0, 1) gives 0 and (1, 0) gives 90. The arguments are x
// before z for that reason.
float headingOf(glm::vec2 d) { return glm::degrees(std::atan2(d.x, d.y)); }

// One straight fence from a to b: posts every kPostSpacing, two rails and one solid box for
// each run of posts that no road or gap interrupts.
void fenceSegment(eng::GameObject& parent, glm::vec2 a, glm::vec2 b, bool white,
                  const KeepOut& keep, const std::vector<Gap>& gaps) {
  const glm::vec4 c = white ? palette::white : palette::wood;
  const float len = glm::distance(a, b);
  // Also keeps the division by len below away from zero when two points coincide.
  if (len < 0.5f) return;
  const glm::vec2 dir = (b - a) / len;
  // Rounding to whole steps puts a post exactly on both ends. A length of 20 gives 3 steps of
  // 6.67, and a length of 2 still gets one step.
  const int steps = std::max(1, static_cast<int>(std::round(len / kPostSpacing)));
  const float step = len / static_cast<float>(steps);
  // Only post positions are tested, so an opening must be wider than one step to be sure of
  // catching a post.
  auto free = [&](glm::vec2 p) {
    if (keep.onRoad(p, kRoadClearance)) return false;
    for (const auto& g : gaps)
      if (glm::distance(p, g.at) < g.halfWidth) return false;
    return true;
  };
  int runStart = -1;
  auto closeRun = [&](int last) {
    // A run needs two posts to carry rails, so a lone post stays without them. The reset lets the
    // next free post start a new run.
    if (runStart < 0 || last <= runStart) {
      runStart = -1;
      return;
    }
    const glm::vec2 p0 = a + dir * (step * static_cast<float>(runStart));
    const glm::vec2 p1 = a + dir * (step * static_cast<float>(last));
    const glm::vec2 mid = 0.5f * (p0 + p1);
    const float runLen = glm::distance(p0, p1);
    // Placed at the run's middle with its Z along the fence, so the box and rails only need their
    // z size set to the run's length.
    GO run = holder(parent, "FenceRun", {mid.x, 0.0f, mid.y}, headingOf(dir));
    solidBox(*run, {0.3f, kFenceHeight, runLen}, {0, kFenceHeight * 0.5f, 0});
    part(*run, "RailTop", Mesh::Cube, c, {0, 1.0f, 0}, {0.12f, 0.14f, runLen});
    part(*run, "RailLow", Mesh::Cube, c, {0, 0.55f, 0}, {0.12f, 0.14f, runLen});
    runStart = -1;
  };
  for (int i = 0; i <= steps; ++i) {
    const glm::vec2 p = a + dir * (step * static_cast<float>(i));
    if (!free(p)) {
      // The run ends at the post before the blocked one. With 4 posts and number 2 blocked, rails
      // join 0 and 1 and post 3 stands alone. Further blocked posts find no open run and change
      // nothing.
      closeRun(i - 1);
      continue;
    }
    if (runStart < 0) runStart = i;
    part(parent, "Post", Mesh::Cube, c, {p.x, kFenceHeight * 0.5f, p.y},
         {0.22f, kFenceHeight, 0.22f});
  }
  // Closes the run still open at the far end, which no blocked post has ended.
  closeRun(steps);
}

void fence(eng::GameObject& parent, const std::vector<glm::vec2>& pts, bool closed, bool white,
           const KeepOut& keep, const std::vector<Gap>& gaps = {}) {
  // Written as i + 1 < size because size - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    fenceSegment(parent, pts[i], pts[i + 1], white, keep, gaps);
  // With only two points, closing would lay the same fence again backwards.
  if (closed && pts.size() > 2) fenceSegment(parent, pts.back(), pts.front(), white, keep, gaps);
}

}  // namespace

GO gateVolume(eng::GameObject& parent, const std::string& name, glm::vec2 at, float yawDeg,
              float width, float depth) {
  GO v = holder(parent, name, {at.x, 0.0f, at.y}, yawDeg);
  v->setTag(game::tags::DoorEntrance);
  // The trigger is centred on the gate, so it reaches half the depth to each side: a depth of 10
  // is noticed from 5 away, coming or going.
  triggerBox(*v, {width, 4.0f, depth}, {0, 2.0f, 0});
  v->AddComponent<eng::Animator>();
  auto swing = v->AddComponent<eng::ProceduralMotion>();
  swing->kind = eng::ProceduralMotion::Kind::DoorSwing;
  swing->flag = game::anim::enter;
  // The hinge at the left post; the leaf spans the opening. It carries no collider, so a
  // closed gate never traps anyone.
  GO hinge = holder(*v, "Hinge", {-width * 0.5f, 0.0f, 0.0f});
  // Shifted back by half the width, so the leaf is centred on the opening yet turns about the left
  // post. A width of 7 puts the hinge at -3.5 and the leaf's middle at 0.
  GO leaf = holder(*hinge, "Leaf", {width * 0.5f, 0.0f, 0.0f});
  for (float y : {0.45f, 0.85f, 1.25f})
    part(*leaf, "Bar", Mesh::Cube, palette::white, {0, y, 0}, {width - 0.3f, 0.12f, 0.1f});
  part(*leaf, "Brace", Mesh::Cube, palette::white, {0, 0.85f, 0}, {0.12f, 0.12f, width * 1.05f},
       {0, 90, 42});
  for (float x : {-width * 0.5f, width * 0.5f})
    part(*v, "GatePost", Mesh::Cube, palette::wood, {x, 0.8f, 0}, {0.3f, 1.6f, 0.3f});
  return v;
}

void buildFences(eng::GameObject& root, const FarmData& d, const KeepOut& keep,
                 FarmWorldParts& parts) {
  GO fences = holder(root, "Fences");
  for (const auto& f : d.fences) fence(*fences, f.points, f.closed, f.white, keep);

  GO paddocks = holder(root, "Paddocks");
  // A fixed seed gives the same herd at each start. All paddocks draw from this one generator in
  // turn, so one more animal moves those in every later paddock.
  std::mt19937 rng(7);
  int n = 0;
  for (const auto& p : d.paddocks) {
    GO pad = holder(*paddocks, "Paddock_" + p.animal + std::to_string(n++));
    // Listed in order round the rectangle, so each neighbouring pair is a side and the closing
    // segment is the fourth.
    const std::vector<glm::vec2> corners{{p.area.x.from, p.area.z.from},
                                         {p.area.x.to, p.area.z.from},
                                         {p.area.x.to, p.area.z.to},
                                         {p.area.x.from, p.area.z.to}};
    fence(*pad, corners, true, true, keep, {{p.gate, kGateGap * 0.5f}});
    // The gate faces along the fence it stands in.
    const bool onNorthOrSouth =
        std::abs(p.gate.y - p.area.z.to) < 0.6f || std::abs(p.gate.y - p.area.z.from) < 0.6f;
    // Sides at constant z run along x, as a gate does at yaw 0; the other two need the quarter
    // turn. The 0.6 tolerance is a little wider than the 0.5 the reader allows.
    const float gateYaw = onNorthOrSouth ? 0.0f : 90.0f;
    GO gate = gateVolume(*pad, "Gate", p.gate, gateYaw, kGateGap - 1.0f, 10.0f);
    parts.gates.push_back(gate);
    // The animals graze inside, clear of the gate.
    std::uniform_real_distribution<float> ux(p.area.x.from + 3.0f, p.area.x.to - 3.0f);
    // Keeps animals 3 away from the fence. The paddock must span at least 6 each way, since a
    // distribution needs its lower bound no greater than its upper.
    std::uniform_real_distribution<float> uz(p.area.z.from + 3.0f, p.area.z.to - 3.0f);
    std::uniform_real_distribution<float> uy(0.0f, 360.0f);
    const auto kind = models::animalFromName(p.animal);
    for (int a = 0; a < p.animals; ++a) {
      glm::vec2 at{ux(rng), uz(rng)};
      // Moved once, halfway to the middle, rather than drawn again. In a 40 x 40 paddock with its
      // gate at (20, 0), an animal at (20, 4) goes to (20, 12).
      if (glm::distance(at, p.gate) < 6.0f)
        at = 0.5f * (at + glm::vec2(p.area.x.mid(), p.area.z.mid()));
      models::animal(*pad, kind, "Grazing" + p.animal, {at.x, 0.0f, at.y}, uy(rng));
    }
  }

  GO roadGates = holder(root, "RoadGates");
  int g = 0;
  for (const auto& gs : d.gates) {
    // Added after the paddock gates, so parts.gates holds those first and then the road gates,
    // each in the data's order.
    parts.gates.push_back(
        gateVolume(*roadGates, "RoadGate" + std::to_string(g++), gs.at, gs.yaw, gs.width, 10.0f));
  }
}

}  // namespace scenes::gp::farm
