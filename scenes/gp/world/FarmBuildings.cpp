// The farm's buildings, one small builder per kind. A building stands at its data's
// position, turned by its yaw, its front (doors) facing its own +Z; it is solid as one box
// (the machine shed as three walls, so trucks can stand inside).

#include <cmath>

#include "scenes/gp/Palette.h"
#include "scenes/gp/world/FarmParts.h"

namespace scenes::gp::farm {

using eng::Mesh;

namespace {

// The two colours a builder paints its walls and roof with. lookFor settles them once, so the
// builder never has to ask whether the file gave a colour.
struct Look {
  glm::vec4 walls, roof;
};

// The has flags decide, not the colours themselves, because BuildingDef's walls and roof hold a
// default even when the file gives none. The arguments are the kind's own colours: a barn with
// only a roof colour in the file keeps its barn-red walls.
Look lookFor(const BuildingDef& b, glm::vec4 walls, glm::vec4 roof) {
  return {b.hasWalls ? b.walls : walls, b.hasRoof ? b.roof : roof};
}

// A gable roof over a w x l box whose walls end at height h, the ridge along z.
void gableRoof(eng::GameObject& g, float w, float h, float l, float rise, glm::vec4 c) {
  // The eaves stand out by this much on all four sides. Each half is w/2 + over wide and centred
  // w/4 + over/2 from the middle, so the halves meet at the ridge. With w = 10 the left half is
  // 5.5 wide at x = -2.75 and covers -5.5 to 0.
  const float over = 0.5f;
  // The size is given before the quarter turn, so its x is the length along the ridge and its z
  // the width across the slope.
  part(g, "RoofL", Mesh::Wedge, c, {-w * 0.25f - over * 0.5f, h + rise * 0.5f, 0},
       {l + 2 * over, rise, w * 0.5f + over}, {0, 90, 0});
  // Turned the opposite way to the left half, so that both slopes climb towards the ridge.
  part(g, "RoofR", Mesh::Wedge, c, {w * 0.25f + over * 0.5f, h + rise * 0.5f, 0},
       {l + 2 * over, rise, w * 0.5f + over}, {0, -90, 0});
  // Gable ends: a wedge pair in the wall colour would show seams; a flat band suffices.
}

// Splits the width into `count` equal cells and puts a square window in the middle of each: w = 20
// with 4 windows gives x = -7.5, -2.5, 2.5 and 7.5. A count of 0 draws nothing and never reaches
// the division.
void windows(eng::GameObject& g, float w, float y, float z, int count, float size) {
  for (int i = 0; i < count; ++i) {
    const float x = -w * 0.5f + w * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    part(g, "WindowFrame", Mesh::Cube, palette::white, {x, y, z},
         {size + 0.2f, size + 0.2f, 0.08f});
    // The pane's front lies at z + 0.06 and the frame's at z + 0.04. That 0.02 keeps the glass
    // visible, so a thicker frame needs the pane moved out as well.
    part(g, "Window", Mesh::Cube, palette::glass, {x, y, z + 0.03f}, {size, size, 0.06f});
  }
}

void house(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::cream, palette::roofRed);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  gableRoof(g, s.x, s.y, s.z, s.x * 0.4f, k.roof);
  // Fixed-size parts stand on the ground by having their centre at half their height, here 1.1 for
  // 2.2. The 0.05 is half the door's thickness, which puts its back on the wall's face.
  part(g, "Door", Mesh::Cube, palette::wood, {0, 1.1f, s.z * 0.5f + 0.05f}, {1.2f, 2.2f, 0.1f});
  windows(g, s.x, s.y * 0.62f, s.z * 0.5f + 0.05f, 2, 1.1f);
  part(g, "Chimney", Mesh::Cube, palette::stone, {s.x * 0.25f, s.y + s.x * 0.35f, -s.z * 0.2f},
       {0.8f, 1.8f, 0.8f});
}

void barn(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::barnRed, palette::roofGrey);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  gableRoof(g, s.x, s.y, s.z, s.x * 0.45f, k.roof);
  // The centre plane of the door and loft. Being 0.1 thick, they start 0.01 clear of the wall, so
  // the faces do not coincide.
  const float front = s.z * 0.5f + 0.06f;
  part(g, "Door", Mesh::Cube, palette::white, {0, s.y * 0.35f, front},
       {s.x * 0.4f, s.y * 0.7f, 0.1f});
  // The cross takes the wall colour to show on the white door. Its bars reach 0.145 from the wall
  // and the door 0.11, so they stand out from it.
  part(g, "DoorX1", Mesh::Cube, k.walls, {0, s.y * 0.35f, front + 0.06f},
       {0.25f, s.y * 0.78f, 0.05f}, {0, 0, 35});
  part(g, "DoorX2", Mesh::Cube, k.walls, {0, s.y * 0.35f, front + 0.06f},
       {0.25f, s.y * 0.78f, 0.05f}, {0, 0, -35});
  part(g, "Loft", Mesh::Cube, palette::white, {0, s.y * 0.88f, front}, {1.6f, 1.2f, 0.1f});
  // A band round the top of the walls, 0.05 proud on each side so that it is not buried in them.
  part(g, "Trim", Mesh::Cube, palette::white, {0, s.y, 0}, {s.x + 0.1f, 0.2f, s.z + 0.1f});
}

void stable(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::woodLight, palette::roofRed);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  gableRoof(g, s.x, s.y, s.z, s.x * 0.3f, k.roof);
  for (int i = 0; i < 3; ++i) {
    // The doors stand at -0.33, 0 and 0.33 of the width, but their size is fixed. The 2.1-wide
    // tops stay apart only when the stable is wider than about 6.4.
    const float x = -s.x * 0.33f + s.x * 0.33f * static_cast<float>(i);
    part(g, "StallDoor", Mesh::Cube, palette::wood, {x, 1.1f, s.z * 0.5f + 0.05f},
         {2.0f, 2.2f, 0.1f});
    part(g, "StallTop", Mesh::Cube, palette::white, {x, 2.3f, s.z * 0.5f + 0.06f},
         {2.1f, 0.2f, 0.1f});
  }
}

void dairy(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::white, palette::roofBlue);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  gableRoof(g, s.x, s.y, s.z, s.x * 0.22f, k.roof);
  part(g, "Stripe", Mesh::Cube, palette::roofBlue, {0, s.y * 0.8f, 0},
       {s.x + 0.1f, 0.6f, s.z + 0.1f});
  part(g, "Door", Mesh::Cube, palette::stone, {0, 2.0f, s.z * 0.5f + 0.05f}, {5.0f, 4.0f, 0.1f});
  windows(g, s.x, s.y * 0.55f, s.z * 0.5f + 0.05f, 4, 1.2f);
  // The tanks stand beyond the side walls, outside the box buildBuildings gives the dairy, so each
  // needs a solid box of its own.
  for (float x : {-s.x * 0.5f - 3.0f, s.x * 0.5f + 3.0f}) {
    GO tank = holder(g, "MilkTank", {x, 0.0f, -s.z * 0.2f});
    solidBox(*tank, {3.6f, 8.0f, 3.6f}, {0, 4.0f, 0});
    // The cylinder mesh is two units tall at scale 1, so a y scale of 4 makes the 8 high tank that
    // the solid box matches. The cone then sits on top, from 8.0 to 9.2.
    part(*tank, "Tank", Mesh::Cylinder, palette::chrome, {0, 4.0f, 0}, {4.0f, 4.0f, 4.0f});
    part(*tank, "Top", Mesh::Cone, palette::chrome, {0, 8.6f, 0}, {4.0f, 1.2f, 4.0f});
  }
}

void shed(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::woodLight, palette::roofGrey);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  // One wedge, 1 high and centred 0.5 above the walls, so its base rests on them; it overhangs by
  // 0.3 on each side.
  part(g, "Roof", Mesh::Wedge, k.roof, {0, s.y + 0.5f, 0}, {s.x + 0.6f, 1.0f, s.z + 0.6f},
       {0, 180, 0});
  part(g, "Door", Mesh::Cube, palette::wood, {0, 1.2f, s.z * 0.5f + 0.05f}, {2.4f, 2.4f, 0.1f});
}

void henhouse(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, glm::vec4(0.98f, 0.80f, 0.30f, 1), palette::roofRed);
  const auto& s = b.size;
  // The house stands on stilts 0.6 high. The same 0.6 lifts the walls here, sets the stilts'
  // height and is added to the roof's height below, so the three must change together.
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f + 0.6f, 0}, {s.x, s.y, s.z});
  for (float x : {-s.x * 0.4f, s.x * 0.4f})
    for (float z : {-s.z * 0.4f, s.z * 0.4f})
      part(g, "Stilt", Mesh::Cube, palette::wood, {x, 0.3f, z}, {0.25f, 0.6f, 0.25f});
  gableRoof(g, s.x, s.y + 0.6f, s.z, s.x * 0.4f, k.roof);
  // Tilted 20 degrees over a length of 2, its ends lie about 0.34 above and below the centre at
  // 0.35, which takes it from the ground to just over the floor at 0.6.
  part(g, "Ramp", Mesh::Cube, palette::wood, {0, 0.35f, s.z * 0.5f + 0.9f}, {0.7f, 0.08f, 2.0f},
       {20, 0, 0});
  part(g, "Hatch", Mesh::Cube, palette::wood, {0, 0.9f, s.z * 0.5f + 0.05f}, {0.7f, 0.7f, 0.1f});
}

void silo(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, glm::vec4(0.85f, 0.87f, 0.9f, 1), palette::roofRed);
  const auto& s = b.size;
  // Only size.x sets the tower's width, while the solid box from buildBuildings uses both x and z.
  // Give a silo equal x and z so that the two agree.
  part(g, "Tower", Mesh::Cylinder, k.walls, {0, s.y * 0.5f, 0}, {s.x, s.y * 0.5f, s.x});
  part(g, "Dome", Mesh::Sphere, k.roof, {0, s.y, 0}, {s.x, s.x * 0.7f, s.x});
  // Bands from height 2 upwards, 3 apart and below the top: a tower 10 high gets them at 2, 5 and
  // 8, one of 2 or less gets none.
  for (float y = 2.0f; y < s.y; y += 3.0f)
    part(g, "Band", Mesh::Cylinder, palette::stone, {0, y, 0}, {s.x + 0.08f, 0.08f, s.x + 0.08f});
}

void shop(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, glm::vec4(0.98f, 0.70f, 0.55f, 1), palette::roofBlue);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  part(g, "Roof", Mesh::Cube, k.roof, {0, s.y + 0.15f, 0}, {s.x + 0.4f, 0.3f, s.z + 0.4f});
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    // The stripes touch and fill the whole front, the roof's colour first and then white in turn.
    // A shop 12 wide gets stripes 2 wide, centred at -5, -3, -1, 1, 3 and 5.
    const float x = -s.x * 0.5f + s.x * (static_cast<float>(i) + 0.5f) / stripes;
    part(g, "Awning", Mesh::Cube, i % 2 ? palette::white : k.roof,
         {x, s.y * 0.62f, s.z * 0.5f + 0.8f}, {s.x / stripes, 0.12f, 1.8f}, {-15, 0, 0});
  }
  part(g, "Sign", Mesh::Cube, palette::checkpointBanner, {0, s.y + 1.0f, s.z * 0.5f - 0.2f},
       {s.x * 0.6f, 1.2f, 0.15f});
  part(g, "Door", Mesh::Cube, palette::glass, {0, 1.1f, s.z * 0.5f + 0.05f}, {1.6f, 2.2f, 0.1f});
  windows(g, s.x, 1.6f, s.z * 0.5f + 0.05f, 2, 1.5f);
}

void factory(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, glm::vec4(0.93f, 0.92f, 0.88f, 1), palette::roofGrey);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  part(g, "Roof", Mesh::Cube, k.roof, {0, s.y + 0.2f, 0}, {s.x + 0.4f, 0.4f, s.z + 0.4f});
  // With the two-unit cylinder, a y scale of 4 gives 8 of height, so the chimney starts at the top
  // of the walls and ends 8 above them.
  part(g, "Chimney", Mesh::Cylinder, palette::barnRed, {s.x * 0.3f, s.y + 4.0f, -s.z * 0.25f},
       {1.6f, 4.0f, 1.6f});
  part(g, "Sign", Mesh::Cube, k.roof, {0, s.y * 0.8f, s.z * 0.5f + 0.08f},
       {s.x * 0.5f, 1.4f, 0.1f});
  part(g, "Door", Mesh::Cube, palette::stone, {0, 2.2f, s.z * 0.5f + 0.05f}, {6.0f, 4.4f, 0.1f});
  windows(g, s.x, s.y * 0.5f, s.z * 0.5f + 0.05f, 5, 1.4f);
}

void machineShed(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::roofGrey, palette::roofBlue);
  const auto& s = b.size;
  const float t = 0.4f;
  // Back and sides only, leaving the +Z front open. Each wall is centred on the edge of the
  // footprint, so half its thickness lies outside.
  const struct {
    const char* name;
    glm::vec3 at, size;
  } walls[] = {{"Back", {0, s.y * 0.5f, -s.z * 0.5f}, {s.x, s.y, t}},
               {"SideL", {-s.x * 0.5f, s.y * 0.5f, 0}, {t, s.y, s.z}},
               {"SideR", {s.x * 0.5f, s.y * 0.5f, 0}, {t, s.y, s.z}}};
  for (const auto& w : walls) {
    GO wall = holder(g, w.name, w.at);
    // Box and panel share one size and sit at the holder's origin, which is the wall's centre;
    // what is seen and what is solid stay equal.
    solidBox(*wall, w.size);
    part(*wall, "Panel", Mesh::Cube, k.walls, {0, 0, 0}, w.size);
  }
  part(g, "Roof", Mesh::Cube, k.roof, {0, s.y + 0.2f, 0}, {s.x + 1.0f, 0.4f, s.z + 1.0f});
}

// There is no lookFor here, so wall and roof colours given for a windmill have no effect. The
// tower is round, and size.x serves as both width and depth.
void windmill(eng::GameObject& g, const BuildingDef& b) {
  const auto& s = b.size;
  part(g, "Tower", Mesh::Cone, palette::white, {0, s.y * 0.5f, 0}, {s.x, s.y, s.x});
  part(g, "Cap", Mesh::Sphere, palette::roofRed, {0, s.y, 0},
       {s.x * 0.45f, s.x * 0.45f, s.x * 0.45f});
  // The blades are children of one holder in front of the tower, so turning that object turns them
  // all about the hub.
  GO hub = holder(g, "Hub", {0, s.y * 0.95f, s.x * 0.35f});
  for (int i = 0; i < 4; ++i)
    part(*hub, "Blade", Mesh::Cube, palette::woodLight, {0, 0, 0}, {0.8f, s.y * 0.6f, 0.1f},
         {0, 0, 45.0f + 90.0f * static_cast<float>(i)});
}

void milkHouse(eng::GameObject& g, const BuildingDef& b) {
  const Look k = lookFor(b, palette::white, palette::roofBlue);
  const auto& s = b.size;
  part(g, "Walls", Mesh::Cube, k.walls, {0, s.y * 0.5f, 0}, s);
  gableRoof(g, s.x, s.y, s.z, s.x * 0.35f, k.roof);
  part(g, "Door", Mesh::Cube, palette::roofBlue, {0, 1.1f, s.z * 0.5f + 0.05f}, {1.4f, 2.2f, 0.1f});
  for (int i = 0; i < 3; ++i)
    part(g, "MilkCan", Mesh::Cylinder, palette::chrome,
         {s.x * 0.5f - 0.6f - 0.7f * static_cast<float>(i), 0.45f, s.z * 0.5f + 1.0f},
         {0.5f, 0.45f, 0.5f});
}

}  // namespace

void buildBuildings(eng::GameObject& root, const FarmData& d) {
  GO all = holder(root, "Buildings");
  int n = 0;
  for (const auto& b : d.buildings) {
    // One counter runs through all the kinds, so names stay unique and follow the data's order:
    // barn0, silo1, barn2. The y of `at` is the ground's z.
    GO g = holder(*all, b.kind + std::to_string(n++), {b.at.x, 0.0f, b.at.y}, b.yaw);
    // The machine shed gets no box here, since one over its whole footprint would fill the space
    // trucks drive into; machineShed makes its own walls solid.
    if (b.kind != "machineShed" && b.kind != "windmill") {
      solidBox(*g, b.size, {0, b.size.y * 0.5f, 0});
    } else if (b.kind == "windmill") {
      // The cone narrows upwards, so the box takes 0.6 of the width rather than stopping trucks in
      // the open air beside the tower.
      solidBox(*g, {b.size.x * 0.6f, b.size.y, b.size.x * 0.6f}, {0, b.size.y * 0.5f, 0});
    }
    // The last branch takes whatever is not named above it, so a kind added to the reader's list
    // without a branch here is built as a milk house.
    if (b.kind == "house")
      house(*g, b);
    else if (b.kind == "barn")
      barn(*g, b);
    else if (b.kind == "stable")
      stable(*g, b);
    else if (b.kind == "dairy")
      dairy(*g, b);
    else if (b.kind == "shed")
      shed(*g, b);
    else if (b.kind == "henhouse")
      henhouse(*g, b);
    else if (b.kind == "silo")
      silo(*g, b);
    else if (b.kind == "shop")
      shop(*g, b);
    else if (b.kind == "factory")
      factory(*g, b);
    else if (b.kind == "machineShed")
      machineShed(*g, b);
    else if (b.kind == "windmill")
      windmill(*g, b);
    else
      milkHouse(*g, b);
  }
}

}  // namespace scenes::gp::farm
