#include "scenes/gp/world/FarmData.h"

#include "engine/data/DataReader.h"
#include "scenes/gp/data/ParsedFiles.h"

namespace scenes::gp {

namespace {

// Measured along each axis on its own, not as a distance from the centre; exactly 460 still
// passes.
constexpr float kFar = 460.0f;  // nothing of the farm lies beyond this

const std::vector<std::string> kSurfaces{"gravel", "concrete", "none"};
const std::vector<std::string> kCrops{"wheat", "corn", "meadow", "soil", "sunflower", "lavender"};
const std::vector<std::string> kAnimals{"horse", "cow", "goat", "sheep", "hen"};
// The builders compare these words as strings, so a spelling changed here must change there as
// well.
const std::vector<std::string> kBuildings{"house",   "barn",        "dairy",    "shed",
                                          "stable",  "henhouse",    "silo",     "shop",
                                          "factory", "machineShed", "windmill", "milkHouse"};
const std::vector<std::string> kTrees{"round", "pine", "mixed"};

// A point off the farm becomes the origin and its element is kept. In a list the point is
// replaced, not dropped, so a road keeps its number of points but then runs through the farm's
// centre.
glm::vec2 point(const eng::DataNode& n) {
  const glm::vec2 v = n.vec2({0.0f, 0.0f});
  if (std::abs(v.x) > kFar || std::abs(v.y) > kFar) {
    n.error("lies off the farm");
    return {0.0f, 0.0f};
  }
  return v;
}

// A range that is empty, reversed or off the farm has no sensible stand-in: the element it
// belongs to is skipped (its error line says why), never built with a span of nothing.
std::optional<Range> range(const eng::DataNode& n) {
  // The fallback is itself an empty range, so a value that falls back to it is rejected below.
  const glm::vec2 v = n.vec2({0.0f, 0.0f});
  // Written as a negation so that NaN fails too. [5, 5] and [8, 2] are both refused; nothing swaps
  // reversed ends.
  if (!(v.x < v.y)) {
    n.error("a range runs from a smaller to a larger number; the element is left out");
    return std::nullopt;
  }
  if (std::abs(v.x) > kFar || std::abs(v.y) > kFar) {
    n.error("lies off the farm; the element is left out");
    return std::nullopt;
  }
  return Range{v.x, v.y};
}

std::optional<Rect> rect(const eng::DataNode& n) {
  // Both ranges are read before either is tested, so a rectangle with two bad sides reports both
  // at once.
  const auto x = range(n["x"]), z = range(n["z"]);
  if (!x || !z) return std::nullopt;
  return Rect{*x, *z};
}

// Gives an empty list when the array is refused, for example with fewer than minLen points. Roads
// and fences are still kept then, with no points, so code that walks them must cope with an empty
// list.
std::vector<glm::vec2> points(const eng::DataNode& n, size_t minLen) {
  std::vector<glm::vec2> out;
  if (!n.requireArray(minLen, 200)) return out;
  for (size_t i = 0; i < n.size(); ++i) out.push_back(point(n[i]));
  return out;
}

// `read` gives the element, or nothing when the element is left out.
template <class T, class F>
void each(const eng::DataNode& list, size_t maxLen, std::vector<T>& out, F read) {
  if (!list.optionalArray(maxLen)) return;
  for (size_t i = 0; i < list.size(); ++i) {
    const eng::DataNode n = list[i];
    if (!n.requireObject()) continue;
    // A reader that returns a plain T converts to a full optional, so its element is always kept.
    // Only those declared to return an optional can leave one out.
    if (std::optional<T> e = read(n)) out.push_back(std::move(*e));
  }
}

FarmData readFarm(eng::DataReader& r) {
  FarmData d;
  const eng::DataNode root = r.root();
  // Without a readable root object the caller gets the defaults: a ground of 900 with nothing on
  // it.
  if (!r.loaded() || !root.requireObject()) return d;

  const eng::DataNode ground = root["ground"];
  if (ground.present() && ground.requireObject()) {
    d.groundSize = ground["size"].numberOr(d.groundSize, 200.0f, 2000.0f);
    // The upper limit is half the ground just read, so size has to come first: a ground of 600
    // allows an edge of up to 300.
    d.edge = ground["edge"].numberOr(d.edge, 50.0f, d.groundSize * 0.5f);
    d.groundColour = ground["colour"].colourOr(d.groundColour);
  }

  each(root["roads"], 50, d.roads, [](const eng::DataNode& n) {
    RoadDef s;
    s.name = n["name"].textOr("road");
    s.asphalt = n["kind"].choiceOr({"asphalt", "dirt"}, "asphalt") == "asphalt";
    // The default width depends on the kind, 12 for asphalt and 8 for dirt, so the kind must be
    // read before it.
    s.width = n["width"].numberOr(s.asphalt ? 12.0f : 8.0f, 2.0f, 30.0f);
    s.closed = n["closed"].booleanOr(false);
    s.points = points(n["points"], 2);
    return s;
  });

  const eng::DataNode water = root["water"];
  if (water.present() && water.requireObject()) {
    each(water["ponds"], 20, d.ponds, [](const eng::DataNode& n) {
      PondDef p;
      p.at = point(n["at"]);
      p.radius = n["radius"].number(p.radius, 2.0f, 80.0f);
      return p;
    });
    const eng::DataNode river = water["river"];
    // The steps are chained so that a farm without a river reports nothing: x is read only when
    // the river is there, and z only when x was good. The river counts as present only with both.
    const auto riverX = river.present() && river.requireObject() ? range(river["x"]) : std::nullopt;
    const auto riverZ = riverX ? range(river["z"]) : std::nullopt;
    if (riverX && riverZ) {
      d.river.present = true;
      d.river.x = *riverX;
      d.river.z = *riverZ;
      const eng::DataNode gaps = river["gaps"];
      if (gaps.optionalArray(10)) {
        // A bad gap is dropped alone, which leaves the water unbroken at that place; the other
        // gaps and the river stay.
        for (size_t i = 0; i < gaps.size(); ++i)
          if (auto gap = range(gaps[i])) d.river.gaps.push_back(*gap);
      }
    }
    // Reading a bridge opens no gap in the river. The file has to list the gap under the river as
    // well.
    each(water["bridges"], 10, d.bridges, [](const eng::DataNode& n) -> std::optional<BridgeDef> {
      const auto x = range(n["x"]), z = range(n["z"]);
      if (!x || !z) return std::nullopt;
      return BridgeDef{*x, *z};
    });
  }

  each(root["pads"], 60, d.pads, [](const eng::DataNode& n) -> std::optional<PadDef> {
    PadDef p;
    p.name = n["name"].textOr("pad");
    const auto area = rect(n);
    if (!area) return std::nullopt;
    p.area = *area;
    p.surface = n["surface"].choiceOr(kSurfaces, "gravel");
    return p;
  });
  each(root["fields"], 60, d.fields, [](const eng::DataNode& n) -> std::optional<FieldDef> {
    FieldDef f;
    const auto area = rect(n);
    if (!area) return std::nullopt;
    f.area = *area;
    f.crop = n["crop"].choice(kCrops, "meadow");
    return f;
  });
  each(root["fences"], 80, d.fences, [](const eng::DataNode& n) {
    FenceDef f;
    f.points = points(n["points"], 2);
    f.closed = n["closed"].booleanOr(false);
    f.white = n["kind"].choiceOr({"wood", "white"}, "wood") == "white";
    return f;
  });
  each(root["paddocks"], 20, d.paddocks, [](const eng::DataNode& n) -> std::optional<PaddockDef> {
    PaddockDef p;
    p.animal = n["animal"].choice(kAnimals, "cow");
    const auto area = rect(n);
    if (!area) return std::nullopt;
    p.area = *area;
    p.gate = point(n["gate"]);
    p.animals = n["animals"].integerOr(p.animals, 0, 12);
    // The mistake is only reported: the paddock is kept, with its gate where the file put it.
    if (!p.area.contains(p.gate, 0.5f))
      n["gate"].error("the gate must stand on the paddock's edge");
    return p;
  });
  each(root["gates"], 20, d.gates, [](const eng::DataNode& n) {
    GateDef g;
    g.at = point(n["at"]);
    g.yaw = n["yaw"].numberOr(0.0f, -360.0f, 360.0f);
    g.width = n["width"].numberOr(g.width, 2.0f, 20.0f);
    return g;
  });
  each(root["buildings"], 80, d.buildings, [](const eng::DataNode& n) {
    BuildingDef b;
    b.kind = n["kind"].choice(kBuildings, "house");
    b.at = point(n["at"]);
    b.yaw = n["yaw"].numberOr(0.0f, -360.0f, 360.0f);
    b.size = n["size"].vec3(b.size);
    // One side out of bounds resets all three to the default 10 x 6 x 10; nothing is clamped. A
    // size of [130, 8, 20] therefore loses its 8 and 20 too.
    if (b.size.x < 1.0f || b.size.y < 1.0f || b.size.z < 1.0f || b.size.x > 120.0f ||
        b.size.y > 60.0f || b.size.z > 120.0f) {
      n["size"].error("a building is 1 to 120 wide and long and 1 to 60 high");
      b.size = BuildingDef{}.size;
    }
    // These record that the file names a colour, apart from what colourOr makes of it. lookFor
    // needs them to choose between the file's colour and the kind's own.
    b.hasWalls = n["walls"].present();
    b.hasRoof = n["roof"].present();
    b.walls = n["walls"].colourOr(b.walls);
    b.roof = n["roof"].colourOr(b.roof);
    return b;
  });

  const eng::DataNode trees = root["trees"];
  if (trees.present() && trees.requireObject()) {
    const eng::DataNode list = trees["list"];
    if (list.optionalArray(500)) {
      for (size_t i = 0; i < list.size(); ++i) {
        const glm::vec3 t = list[i].vec3({0.0f, 0.0f, 1.0f});
        // The vector holds x, z and scale in that order, so t.y is a ground position and t.z the
        // scale. A refused tree is skipped and the rest are still read.
        if (std::abs(t.x) > kFar || std::abs(t.y) > kFar || t.z < 0.3f || t.z > 4.0f) {
          list[i].error("a tree is [x, z, scale] on the farm with a scale of 0.3 to 4");
          continue;
        }
        d.trees.push_back(t);
      }
    }
    each(trees["scatter"], 40, d.treeScatter,
         [](const eng::DataNode& n) -> std::optional<TreeScatter> {
           TreeScatter s;
           const auto area = rect(n);
           if (!area) return std::nullopt;
           s.area = *area;
           s.count = n["count"].integer(s.count, 0, 400);
           // The limits keep the seed between 0 and 1073741824, so the cast to unsigned changes
           // nothing.
           s.seed = static_cast<unsigned>(n["seed"].integerOr(1, 0, 1 << 30));
           s.kind = n["kind"].choiceOr(kTrees, "round");
           return s;
         });
  }
  const eng::DataNode hay = root["hayBales"];
  if (hay.optionalArray(200)) {
    for (size_t i = 0; i < hay.size(); ++i) {
      const glm::vec3 h = hay[i].vec3({0.0f, 0.0f, 0.0f});
      // Only the position is checked. The third number is the yaw, and any angle will do.
      if (std::abs(h.x) > kFar || std::abs(h.y) > kFar) {
        hay[i].error("lies off the farm");
        continue;
      }
      d.hayBales.push_back(h);
    }
  }
  return d;
}

}  // namespace

FarmData loadFarmData(const std::string& fullPath, const std::string& file) {
  // Made on the first call and shared by all later ones. The farm is returned by value, so a
  // caller may change its own without touching another's.
  static ParsedFiles<FarmData> files;
  return files.load(fullPath, file, [](eng::DataReader& r) { return readFarm(r); });
}

// Reads the farm from text already in memory, by the same rules as a file. It goes round the
// shared `files`, so each call parses afresh.
FarmData parseFarmData(std::string_view text, const std::string& file) {
  eng::DataReader r(file);
  (void)r.parse(text);  // a reader that did not load gives the default farm
  return readFarm(r);
}

}  // namespace scenes::gp
