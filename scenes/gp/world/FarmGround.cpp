// The flat parts of the farm: ground and edge, roads, pads, fields, and the water.

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/state/SceneVocabulary.h"
#include "scenes/gp/Palette.h"
#include "scenes/gp/world/FarmParts.h"

namespace scenes::gp::farm {

using eng::Mesh;

namespace {

// Heights are the centres of thin slabs that overlap, so their tops decide what shows: fields end
// at 0.03, pads at 0.035 and roads at 0.05. Keep the tops apart when changing a height or a
// thickness, or surfaces that cross will flicker.
constexpr float kRoadY = 0.03f;  // road surfaces sit just above the grass
constexpr float kPadY = 0.02f;   // pads just under the roads
constexpr float kFieldY = 0.015f;
constexpr float kWaterY = 0.05f;
constexpr float kWallHeight = 4.0f;
constexpr float kDash = 5.0f, kDashGap = 7.0f;

// Yaw in degrees that turns local +z onto d, where d.y is world z; hence x goes first into atan2.
// (0, 1) gives 0 and (1, 0) gives 90.
float headingOf(glm::vec2 d) { return glm::degrees(std::atan2(d.x, d.y)); }

// A flat strip from a to b of the given width, as one cube.
GO strip(eng::GameObject& parent, const std::string& name, glm::vec2 a, glm::vec2 b, float width,
         float y, float thick, glm::vec4 colour, float extend = 0.0f) {
  const glm::vec2 d = b - a;
  const float len = glm::length(d);
  const glm::vec2 mid = 0.5f * (a + b);
  GO s = part(parent, name, Mesh::Cube, colour, {mid.x, y, mid.y}, {width, thick, len + extend},
              {0.0f, headingOf(d), 0.0f});
  s->GetComponent<eng::MeshRenderer>()->castShadows = false;
  return s;
}

GO flat(eng::GameObject& parent, const std::string& name, const Rect& r, float y, glm::vec4 c) {
  GO p =
      part(parent, name, Mesh::Cube, c, {r.x.mid(), y, r.z.mid()}, {r.x.span(), 0.03f, r.z.span()});
  p->GetComponent<eng::MeshRenderer>()->castShadows = false;
  return p;
}

glm::vec4 cropColour(const std::string& crop, int row) {
  const bool alt = row % 2 == 1;
  if (crop == "wheat") return alt ? glm::vec4(0.90f, 0.74f, 0.30f, 1) : palette::wheat;
  if (crop == "corn")
    return alt ? glm::vec4(0.45f, 0.68f, 0.20f, 1) : glm::vec4(0.55f, 0.76f, 0.25f, 1);
  if (crop == "soil") return alt ? glm::vec4(0.48f, 0.32f, 0.18f, 1) : palette::soil;
  if (crop == "sunflower")
    return alt ? glm::vec4(0.98f, 0.82f, 0.12f, 1) : glm::vec4(0.40f, 0.62f, 0.20f, 1);
  if (crop == "lavender")
    return alt ? glm::vec4(0.62f, 0.48f, 0.86f, 1) : glm::vec4(0.70f, 0.56f, 0.92f, 1);
  return alt ? palette::meadow : glm::vec4(0.50f, 0.78f, 0.32f, 1);
}

// Water volumes: trigger boxes tagged "water", reaching a little above the ground.
GO waterVolume(eng::GameObject& parent, const std::string& name, glm::vec2 at, float yawDeg,
               glm::vec2 size, FarmWorldParts& parts) {
  GO v = holder(parent, name, {at.x, 0.0f, at.y}, yawDeg);
  v->setTag(game::tags::water);
  triggerBox(*v, {size.x, 1.4f, size.y}, {0.0f, 0.1f, 0.0f});
  parts.water.push_back(v);
  return v;
}

}  // namespace

// The slab is 1 thick and centred at -0.5, which puts its top at y = 0, the level the other
// builders measure from.
void buildGround(eng::GameObject& root, const FarmData& d) {
  GO ground = holder(root, "Ground", {0.0f, -0.5f, 0.0f});
  solidBox(*ground, {d.groundSize, 1.0f, d.groundSize});
  auto mr = ground->AddComponent<eng::MeshRenderer>(Mesh::Cube, d.groundColour);
  mr->size = {d.groundSize, 1.0f, d.groundSize};
  mr->castShadows = false;

  // The edge: invisible walls, so a truck never leaves the farm.
  GO edge = holder(root, "Edge");
  // Walls are 1 thick and centred half a unit outside the edge, so their inner faces lie exactly
  // on it. The extra 2 in length closes the corners: with edge 100 a wall fills 100 to 101 and
  // runs from -101 to 101.
  const float e = d.edge, len = 2.0f * d.edge + 2.0f;
  const struct {
    const char* name;
    glm::vec3 at, size;
  } walls[] = {{"EdgeNorth", {0, kWallHeight * 0.5f, e + 0.5f}, {len, kWallHeight, 1}},
               {"EdgeSouth", {0, kWallHeight * 0.5f, -e - 0.5f}, {len, kWallHeight, 1}},
               {"EdgeEast", {e + 0.5f, kWallHeight * 0.5f, 0}, {1, kWallHeight, len}},
               {"EdgeWest", {-e - 0.5f, kWallHeight * 0.5f, 0}, {1, kWallHeight, len}}};
  for (const auto& w : walls) solidBox(*holder(*edge, w.name, w.at), w.size);
}

void buildRoads(eng::GameObject& root, const FarmData& d) {
  GO roads = holder(root, "Roads");
  for (const auto& road : d.roads) {
    GO r = holder(*roads, "Road_" + road.name);
    const glm::vec4 surface = road.asphalt ? palette::asphalt : palette::dirt;
    std::vector<glm::vec2> pts = road.points;
    // Repeating the first point makes the loop below lay the closing segment too. Two points are
    // left alone, since the way back would cover the same strip again.
    if (road.closed && pts.size() > 2) pts.push_back(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const glm::vec2 a = pts[i], b = pts[i + 1];
      // Passing the width as the extension lets each segment overrun both ends by half a width,
      // which fills the notch where two segments meet at an angle.
      strip(*r, "Segment" + std::to_string(i), a, b, road.width, kRoadY, 0.04f, surface,
            road.width);
      if (!road.asphalt) continue;
      // Dashed centre line, and solid edge lines on the asphalt.
      const glm::vec2 dir = glm::normalize(b - a);
      const float len = glm::distance(a, b);
      const float first = road.width * 0.5f + 2.0f;
      // A dash may start only if it also ends half a width before b. With width 8 and length 50,
      // first is 6 and room is 50 - 4 - 6 - 5 = 35; 35 / 12 rounds up to 3 dashes, at 6, 18 and
      // 30. A zero-length segment has no room, so its undefined direction is not used.
      const float room = len - road.width * 0.5f - first - kDash;  // for the dashes' starts
      const int dashes = room > 0.0f ? static_cast<int>(std::ceil(room / (kDash + kDashGap))) : 0;
      for (int k = 0; k < dashes; ++k) {
        const float t = first + static_cast<float>(k) * (kDash + kDashGap);
        strip(*r, "Dash", a + dir * t, a + dir * (t + kDash), 0.3f, kRoadY + 0.025f, 0.02f,
              palette::roadLine);
      }
    }
  }
}

void buildPads(eng::GameObject& root, const FarmData& d) {
  GO pads = holder(root, "Pads");
  for (const auto& p : d.pads) {
    // Only the drawing is skipped: KeepOut still reserves the area of such a pad.
    if (p.surface == "none") continue;
    const glm::vec4 c =
        p.surface == "concrete" ? glm::vec4(0.66f, 0.67f, 0.66f, 1) : palette::gravel;
    flat(*pads, "Pad_" + p.name, p.area, kPadY, c);
  }
}

void buildFields(eng::GameObject& root, const FarmData& d) {
  GO fields = holder(root, "Fields");
  int n = 0;
  for (const auto& f : d.fields) {
    GO field = holder(*fields, "Field" + std::to_string(n++));
    // Rows along the longer side, at most eight per field: stripes read as crops from afar.
    const bool alongZ = f.area.z.span() >= f.area.x.span();
    const float across = alongZ ? f.area.x.span() : f.area.z.span();
    // Rows are about 8 wide, with 2 to 8 of them: 30 across gives 3 rows of 10, 10 gives 2 of 5,
    // and 100 gives 8 of 12.5.
    const int rows = std::clamp(static_cast<int>(across / 8.0f), 2, 8);
    for (int i = 0; i < rows; ++i) {
      Rect r = f.area;
      const float w = across / static_cast<float>(rows);
      if (alongZ) {
        r.x = {f.area.x.from + w * static_cast<float>(i),
               f.area.x.from + w * static_cast<float>(i + 1)};
      } else {
        r.z = {f.area.z.from + w * static_cast<float>(i),
               f.area.z.from + w * static_cast<float>(i + 1)};
      }
      flat(*field, "Row" + std::to_string(i), r, kFieldY, cropColour(f.crop, i));
    }
  }
}

void buildWater(eng::GameObject& root, const FarmData& d, FarmWorldParts& parts) {
  GO water = holder(root, "Water");
  int n = 0;
  for (const auto& p : d.ponds) {
    GO pond = holder(*water, "Pond" + std::to_string(n++), {p.at.x, 0.0f, p.at.y});
    auto bank = part(*pond, "Bank", Mesh::Cylinder, palette::dirt, {0, 0.02f, 0},
                     {2.0f * p.radius + 3.0f, 0.02f, 2.0f * p.radius + 3.0f});
    bank->GetComponent<eng::MeshRenderer>()->castShadows = false;
    auto surface = part(*pond, "Surface", Mesh::Cylinder, palette::water, {0, kWaterY, 0},
                        {2.0f * p.radius, 0.02f, 2.0f * p.radius}, {0, 0, 0}, eng::Material::Water);
    surface->GetComponent<eng::MeshRenderer>()->castShadows = false;
    // Two squares, one turned, cover the round pond up to its rim.
    const float side = p.radius * 1.7f;
    // Both go into parts.water, so a pond adds two entries and something in its middle touches two
    // triggers at once.
    waterVolume(*pond, "WaterA", {0, 0}, 0.0f, {side, side}, parts);
    waterVolume(*pond, "WaterB", {0, 0}, 45.0f, {side, side}, parts);
    for (int k = 0; k < 3; ++k) {  // reeds
      const float a = 1.3f + 2.1f * static_cast<float>(k);
      part(*pond, "Reeds" + std::to_string(k), Mesh::Cone, palette::leafDark,
           {std::cos(a) * (p.radius + 0.6f), 0.6f, std::sin(a) * (p.radius + 0.6f)},
           {0.8f, 1.2f, 0.8f});
    }
  }

  if (d.river.present) {
    GO river = holder(*water, "River");
    // The stretches between the bridge gaps carry the water volumes; the surface runs under
    // the bridges too.
    std::vector<Range> wet;
    // The start of the stretch not yet dealt with. For a river from -100 to 100 with gaps -20 to
    // -10 and 30 to 40, the sweep yields -100 to -20, -10 to 30 and 40 to 100.
    float from = d.river.z.from;
    std::vector<Range> gaps = d.river.gaps;
    // The sweep needs the gaps in ascending order; d is const, so a copy is sorted.
    std::sort(gaps.begin(), gaps.end(),
              [](const Range& a, const Range& b) { return a.from < b.from; });
    for (const auto& g : gaps) {
      if (g.from > from) wet.push_back({from, g.from});
      // max stops the start from moving back when a gap lies inside an earlier one.
      from = std::max(from, g.to);
    }
    if (from < d.river.z.to) wet.push_back({from, d.river.z.to});
    const float w = d.river.x.span();
    for (const auto& side : {d.river.x.from - 1.5f, d.river.x.to + 1.5f}) {
      auto bank = part(*river, "Bank", Mesh::Cube, palette::dirt, {side, 0.02f, d.river.z.mid()},
                       {3.0f, 0.03f, d.river.z.span()});
      bank->GetComponent<eng::MeshRenderer>()->castShadows = false;
    }
    auto surface = part(*river, "Surface", Mesh::Cube, palette::water,
                        {d.river.x.mid(), kWaterY, d.river.z.mid()}, {w, 0.03f, d.river.z.span()},
                        {0, 0, 0}, eng::Material::Water);
    surface->GetComponent<eng::MeshRenderer>()->castShadows = false;
    int k = 0;
    for (const auto& z : wet) {
      waterVolume(*river, "RiverWater" + std::to_string(k++), {d.river.x.mid(), z.mid()}, 0.0f,
                  {w, z.span()}, parts);
    }
  }

  int b = 0;
  // A bridge does not open the water beneath it: the dry stretches come from river.gaps alone, so
  // a bridge moved without its gap would leave trigger volumes on its deck.
  for (const auto& br : d.bridges) {
    GO bridge = holder(*water, "Bridge" + std::to_string(b++), {br.x.mid(), 0.0f, br.z.mid()});
    part(*bridge, "Deck", Mesh::Cube, palette::woodLight, {0, 0.08f, 0},
         {br.x.span(), 0.1f, br.z.span()});
    for (float side : {-1.0f, 1.0f}) {
      // The rail's centre is 0.5 outside the deck and its box 0.6 thick, so the box starts 0.2
      // beyond the edge and the full deck width stays free.
      const float z = side * (br.z.span() * 0.5f + 0.5f);
      GO rail = holder(*bridge, side < 0 ? "RailSouth" : "RailNorth", {0, 0.0f, z});
      solidBox(*rail, {br.x.span(), 1.4f, 0.6f}, {0, 0.7f, 0});
      part(*rail, "Rail", Mesh::Cube, palette::wood, {0, 1.1f, 0}, {br.x.span(), 0.2f, 0.3f});
      // Seven posts whatever the span: a count, not a float step, ends the loop.
      constexpr int kPostGaps = 6;
      for (int k = 0; k <= kPostGaps; ++k) {
        // Casting before the division keeps the fraction: k = 0 gives -0.5 and k = 6 gives 0.5, so
        // a span of 12 puts posts from -6 to 6 in steps of 2.
        const float x = br.x.span() * (static_cast<float>(k) / kPostGaps - 0.5f);
        part(*rail, "Post", Mesh::Cube, palette::wood, {x, 0.6f, 0}, {0.3f, 1.2f, 0.3f});
      }
    }
  }
}

}  // namespace scenes::gp::farm
