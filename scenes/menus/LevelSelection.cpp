// Level selection: the grid of the chosen mode (10 Milk levels, 5 Animal levels), a lock
// over each level beyond the player's progress that offers the level for a video, Back, and
// the loading screen that brings in the gameplay scene.
#include "game/menus/LevelSelection.h"
#include "game/menus/SceneLoader.h"
#include "game/sound/ClipNames.h"
#include "game/state/Modes.h"
#include "scenes/BuildList.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {

namespace {

using ui::Place;
namespace colour = ui::colour;
namespace anchor = ui::anchor;

struct Grid {
  const char* prefix;  // object names: <prefix>LevelBtn<i>, <prefix>Lock<i>
  const char* title;
  int count;
  int perRow;
  float size;  // of a level button; an eighth of it lies between two buttons
  glm::vec4 tint;
};

// One panel of level buttons with a lock button over each; returns the locks in level order.
std::vector<eng::Ref<eng::GameObject>> levelPanel(eng::GameObject& content, const std::string& name,
                                                  const Grid& g,
                                                  const eng::Ref<game::LevelSelection>& screen) {
  auto panel = ui::fill(content, name);
  ui::label(*panel, "ModeTitle", g.title, {{0, 55}, {720, 90}, anchor::top}, 64, colour::yellow);
  std::vector<eng::Ref<eng::GameObject>> locks;
  const int rows = (g.count + g.perRow - 1) / g.perRow;
  const float step = g.size * 1.12f;
  for (int i = 0; i < g.count; ++i) {
    const int row = i / g.perRow, col = i % g.perRow;
    const float x = (static_cast<float>(col) - (g.perRow - 1) * 0.5f) * step;
    const float y = (static_cast<float>(row) - (rows - 1) * 0.5f) * step + 50.0f;
    const std::string number = std::to_string(i + 1);
    const float s = g.size;
    auto level =
        ui::button(*panel, std::string(g.prefix) + "LevelBtn" + std::to_string(i), {{x, y}, {s, s}},
                   {number, "", g.tint, s * 0.43f, s * 0.21f}, [screen, i] {
                     if (auto* p = screen.get()) p->Level(i);
                   });
    ui::icon(level->gameObject(), "Star", "star", {{0, s * 0.34f}, {s * 0.24f, s * 0.24f}},
             colour::yellow);
    // The lock lies over the level button and takes its taps: play once for a video. It
    // repeats the level's number over the dimmed one, with the lock and the video mark below.
    auto lock = ui::button(
        level->gameObject(), std::string(g.prefix) + "Lock" + std::to_string(i), {{0, 0}, {s, s}},
        {"", "", glm::vec4(0.1f, 0.1f, 0.15f, 0.72f), 40, s * 0.21f}, [screen, i] {
          if (auto* p = screen.get()) p->WatchVideoToPlay(i);
        });
    ui::label(lock->gameObject(), "Number", number, {{0, 0}, {s, s}}, s * 0.43f, colour::cream);
    ui::icon(lock->gameObject(), "LockIcon", "lock",
             {{-s * 0.16f, s * 0.33f}, {s * 0.24f, s * 0.24f}}, colour::yellow);
    ui::icon(lock->gameObject(), "VideoIcon", "video",
             {{s * 0.17f, s * 0.33f}, {s * 0.22f, s * 0.22f}}, colour::white);
    locks.push_back(lock->gameObject().shared_from_this());
  }
  return locks;
}

// The loading screen: covers the grid, loads "gp" and waits for a tap.
std::shared_ptr<eng::GameObject> loadingScreen(eng::GameObject& canvas) {
  auto screen = ui::fill(canvas, "loading_img");
  auto bg = screen->AddComponent<eng::Image>();
  bg->color = colour::sky;
  bg->cornerRadius = 0.0f;
  bg->raycastTarget = true;
  ui::panel(*screen, "Hill", {{0, 130}, {2600, 520}, anchor::bottom}, colour::grass, 260);
  auto header = ui::safeArea(*screen, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*screen, "Content", ui::Zone::Content);
  ui::label(*header, "Title", "FARM TRUCK", {{0, 0}, {720, 160}}, 112, colour::yellow);

  auto picture = ui::rect(*content, "loadingImg", {{0, -80}, {760, 420}});
  ui::icon(*picture, "Truck", "truck", {{0, -40}, {320, 220}}, colour::red);
  ui::label(*picture, "Loading", "LOADING...", {{0, 140}, {700, 110}}, 76);

  auto loader = screen->AddComponent<game::SceneLoader>();
  eng::Ref<game::SceneLoader> ref = loader;
  auto tap = ui::button(*content, "LoadingTapToContinue", {{0, 270}, {720, 150}},
                        {"TAP TO CONTINUE", "play", colour::green, 60}, [ref] {
                          if (auto* p = ref.get()) p->TabToContinue();
                        });
  tap->gameObject().SetActive(false);
  loader->loadingImg = picture;
  loader->tapToContinueBtn = tap->gameObject().shared_from_this();
  screen->SetActive(false);
  return screen;
}

}  // namespace

void buildLevelSelection(eng::Scene& s) {
  beginMenuScene(s);
  buildMenuBackdrop(s, {{-6.0f, 3.0f, 10.0f}, {2.0f, 2.0f, -6.0f}, 50.0f});

  auto click = addSource(s, "ClickSound", "", false);
  auto music = addSource(s, "MenuMusic", game::clips::kMenuMusic, true);

  auto canvas = ui::canvas(s, "LevelCanvas");
  auto screen = canvas->AddComponent<game::LevelSelection>();
  screen->click_audio_source = click;
  screen->click_audio_clip = game::clips::kClick;
  screen->mmSound = music;
  eng::Ref<game::LevelSelection> ref = screen;

  // Back and the title in the corner the banners leave free, the grid right of the rectangle.
  auto header = ui::safeArea(*canvas, "Header", ui::Zone::Header);
  auto content = ui::safeArea(*canvas, "Content", ui::Zone::Content);
  ui::button(*header, "Back_Button", {{75, 75}, {130, 130}, anchor::topLeft},
             {"", "back", colour::red, 48, 65}, [ref] {
               if (auto* p = ref.get()) p->Back_Button();
             });
  ui::label(*header, "Title", "SELECT LEVEL", {{0, 40}, {720, 110}}, 72, colour::yellow);

  // Both panels start hidden: the screen shows the one of the stored mode.
  const Grid milk{"Milk", "MILK MODE", game::kMilkLevelCount, 4, 170, colour::blue};
  const Grid animal{"Animal", "ANIMAL MODE", game::kAnimalLevelCount, 3, 210, colour::orange};
  screen->Levels_lock_button_mode1 = levelPanel(*content, "MilkLevel", milk, ref);
  screen->Levels_lock_button_mode2 = levelPanel(*content, "AnimalLevel", animal, ref);
  screen->MilkLevel = content->findChild("MilkLevel");
  screen->AnimalLevel = content->findChild("AnimalLevel");
  screen->MilkLevel->SetActive(false);
  screen->AnimalLevel->SetActive(false);

  screen->loading_img = loadingScreen(*canvas);
}

}  // namespace scenes
