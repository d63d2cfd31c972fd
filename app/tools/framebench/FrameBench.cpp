// farmtruck_framebench: what the windowed game costs against a bare GL program, measured in
// the same run so the ratios hold on any machine.
//
//   frames    a bare clear-and-present (clear colour and depth, swap) in a plain window, then
//             the game's gameplay, main menu and showroom frames (the game's frame, the 3D
//             view, the UI, swap) at the same size, per graphics quality; each game frame
//             is timed right after a bare one, and the ratio is of the two medians
//   start-up  process start to the first presented frame: a bare GL program (this binary
//             with --bare-first-frame) against the game (farmtruck --frames 1), median of runs
//   --shots   also writes DIR/<case>-<quality>.png, the frame after the timed ones, to
//             compare the look before and after a change
//
// Run it under the renderer you mean to measure, e.g. SDL_VIDEODRIVER=offscreen
// MESA_GLES_VERSION_OVERRIDE=3.0 SDL_AUDIODRIVER=dummy.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adsdk/Sandbox.h"
#include "app/host/FramePresenter.h"
#include "app/host/GameHost.h"
#include "app/host/Options.h"
#include "app/host/Surface.h"
#include "app/platform/Window.h"
#include "app/render/PngWriter.h"
#include "app/render/RenderTarget.h"
#include "engine/core/Log.h"
#include "game/state/GraphicsQuality.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Settings {
  glm::ivec2 size{1280, 720};
  int frames = 120;  // timed frames per case
  int warmFrames = 150;
  int startupRuns = 5;
  std::vector<game::GraphicsQuality> qualities{
      game::GraphicsQuality::Low, game::GraphicsQuality::Medium, game::GraphicsQuality::High};
  bool startup = true;
  bool frameCosts = true;
  std::string shots;  // a folder for a picture of each case's last frame; empty: none
};

app::WindowConfig bareConfig(glm::ivec2 size) {
  app::WindowConfig cfg;
  cfg.title = "bare";
  cfg.width = size.x;
  cfg.height = size.y;
  cfg.resizable = false;
  cfg.vsync = false;
  cfg.msaaSamples = 0;
  return cfg;
}

void clearAndPresent(app::Window& w) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const glm::ivec2 s = w.drawableSize();
  glViewport(0, 0, s.x, s.y);
  glClearColor(0.3f, 0.5f, 0.8f, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  w.swap();
}

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// What frames cost: wall time, and the processor time of the whole process (a software
// renderer's threads included), which other work on a shared machine hardly moves.
struct Cost {
  double wallMs = 0.0, cpuMs = 0.0;
};

// The mean cost of `frames` calls of `frame`, each one finished before the next: with SDL's
// offscreen driver a swap presents nothing, so without it a software renderer would fold a
// run of bare clears into one.
template <typename F>
Cost timeFrames(int frames, F&& frame) {
  glFinish();
  const auto start = Clock::now();
  const double cpu = processCpuMs();
  for (int i = 0; i < frames; ++i) {
    frame();
    glFinish();
  }
  const double n = std::max(frames, 1);
  return {msSince(start) / n, (processCpuMs() - cpu) / n};
}

// The bare GL program: a window, one cleared frame presented, a line on stdout.
int bareFirstFrame(glm::ivec2 size) {
  auto w = app::Window::open(bareConfig(size));
  if (!w) return 3;
  clearAndPresent(*w);
  glFinish();
  std::printf("first frame\n");
  std::fflush(stdout);
  return 0;
}

// Milliseconds from spawning `args` to the first stdout line that starts with `marker`.
double spawnToLine(const std::vector<std::string>& args, const std::string& marker) {
  int fds[2];
  if (pipe(fds) != 0) return -1.0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double ms = -1.0;
  if (rc == 0) {
    std::string line;
    char c = 0;
    while (read(fds[0], &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.rfind(marker, 0) == 0) {
        ms = msSince(start);
        break;
      }
      line.clear();
    }
  }
  close(fds[0]);
  if (rc == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  return ms;
}

std::string selfDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

void measureStartup(const Settings& s) {
  const std::string dir = selfDir();
  const std::string size = std::to_string(s.size.x) + "x" + std::to_string(s.size.y);
  app::TempDir tmp;
  const std::string prefs = tmp.path() + "/prefs.sqlite";
  std::vector<double> bare, game;
  for (int i = 0; i < s.startupRuns; ++i) {
    bare.push_back(
        spawnToLine({dir + "/farmtruck_framebench", "--bare-first-frame", size}, "first frame"));
    game.push_back(spawnToLine(
        {dir + "/farmtruck", "--frames", "1", "--stats", "--size", size, "--prefs", prefs},
        "stats:"));
  }
  const double b = median(bare), g = median(game);
  std::printf("start-up to the first frame (median of %d)\n", s.startupRuns);
  std::printf("  %-28s %9.1f ms\n", "bare GL program", b);
  std::printf("  %-28s %9.1f ms  %6.2fx\n", "game (splash)", g, b > 0 ? g / b : 0.0);
}

struct Case {
  const char* label;
  const char* file;  // of its picture
  std::string scene;
  bool level;  // straight into Milk level 2 with truck 0
};

// The frame after the timed ones, drawn as the window would show it, as a PNG: what was
// measured, to compare the look before and after a change.
void writeShot(const std::string& path, eng::Runtime& rt, app::FramePresenter& presenter,
               glm::ivec2 size) {
  auto target = app::RenderTarget::create(size, 0);
  if (!target) return;
  target->bind();
  presenter.present(rt, size, app::PlatformEvents{}, 1.0f / 60.0f);
  if (!app::writePng(path, target->readPixels()))
    std::fprintf(stderr, "farmtruck_framebench: cannot write %s\n", path.c_str());
  app::RenderTarget::bindDefault();
}

void measureFrames(const Settings& s) {
  auto bare = app::Window::open(bareConfig(s.size));
  if (!bare) return;
  app::WindowConfig gameCfg;  // as the game opens its window
  gameCfg.width = s.size.x;
  gameCfg.height = s.size.y;
  gameCfg.vsync = false;
  gameCfg.msaaSamples = 0;  // the presenter multisamples as the quality says, never the window
  auto window = app::Window::open(gameCfg);
  if (!window) return;
  auto bareFrame = [&] {
    bare->makeCurrent();
    return timeFrames(1, [&] { clearAndPresent(*bare); });
  };
  for (int i = 0; i < 30; ++i) bareFrame();  // warm
  const Case cases[] = {{"gameplay (Milk level 2)", "gameplay", "gp", true},
                        {"main menu", "menu", "MainMenu", false},
                        {"showroom", "showroom", "2", false}};
  std::printf(
      "frame at %dx%d: medians of %d frames, each timed right after a bare one; "
      "ratios to the bare frame\n",
      s.size.x, s.size.y, s.frames);
  std::vector<double> bares, bareCpus;
  for (game::GraphicsQuality q : s.qualities) {
    std::printf("  quality %s\n", game::qualityName(q));
    for (const Case& c : cases) {
      app::TempDir tmp;
      app::Options o;
      o.width = s.size.x;
      o.height = s.size.y;
      if (c.level) {
        o.mode = 1;
        o.level = 2;
        o.truck = 0;
      }
      o.quality = q;
      window->makeCurrent();
      app::GameHost host(o, tmp.path() + "/prefs.sqlite");
      host.useAdFiles(false);
      auto presenter = app::FramePresenter::create();
      if (!presenter || !host.start(c.level ? "" : c.scene)) return;
      eng::Runtime& rt = host.runtime();
      const double dt = 1.0 / 60.0;
      double gameMs = 0.0;  // the game's own frame, without drawing
      app::RenderStats drawn;
      auto frame = [&] {
        const glm::ivec2 size = window->drawableSize();
        app::setSurfaceSize(size);
        const auto start = Clock::now();
        host.frame(dt);
        gameMs += msSince(start);
        app::RenderTarget::bindDefault();
        drawn = presenter->present(rt, size, app::PlatformEvents{}, static_cast<float>(dt));
        window->swap();
      };
      timeFrames(s.warmFrames, frame);
      // The menu greets with an app-open ad; the frame measured is the screen under it, so
      // the ad is closed as the player would close it.
      const bool adClosed = adsdk::Sandbox::instance().fullScreen().has_value();
      if (adClosed) {
        adsdk::Sandbox::instance().close();
        timeFrames(30, frame);
      }
      gameMs = 0.0;
      // Frame by frame in turn with the bare one, so that a machine busy with other work
      // weighs on both alike.
      std::vector<double> wall, cpu, bareWall, bareCpu;
      for (int i = 0; i < s.frames; ++i) {
        const Cost b = bareFrame();
        bareWall.push_back(b.wallMs);
        bareCpu.push_back(b.cpuMs);
        window->makeCurrent();
        const Cost g = timeFrames(1, frame);
        wall.push_back(g.wallMs);
        cpu.push_back(g.cpuMs);
      }
      bares.insert(bares.end(), bareWall.begin(), bareWall.end());
      bareCpus.insert(bareCpus.end(), bareCpu.begin(), bareCpu.end());
      std::printf("    %-24s wall %7.2f ms %6.2fx   cpu %7.2f ms %6.2fx\n", c.label, median(wall),
                  median(wall) / median(bareWall), median(cpu), median(cpu) / median(bareCpu));
      std::printf(
          "    %-24s (game's own frame %.3f ms, %d draw calls, %lld triangles, scene "
          "\"%s\"%s)\n",
          "", gameMs / s.frames, drawn.drawCalls, static_cast<long long>(drawn.triangles),
          rt.scenes().activeName().c_str(), adClosed ? ", its full-screen ad closed" : "");
      if (!s.shots.empty())
        writeShot(s.shots + "/" + c.file + "-" + game::qualityName(q) + ".png", rt, *presenter,
                  s.size);
    }
  }
  std::printf("  %-26s wall %7.2f ms           cpu %7.2f ms\n", "bare clear-and-present",
              median(bares), median(bareCpus));
}

bool parse(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--frames" || a == "--runs") {
      const char* v = next();
      const int n = v ? std::atoi(v) : 0;
      if (n <= 0) return false;
      (a == "--frames" ? s.frames : s.startupRuns) = n;
    } else if (a == "--size") {
      const char* v = next();
      if (!v || std::sscanf(v, "%dx%d", &s.size.x, &s.size.y) != 2 || s.size.x < 64 ||
          s.size.y < 64)
        return false;
    } else if (a == "--quality") {
      const char* v = next();
      auto q = v ? game::parseQuality(v) : std::nullopt;
      if (!q) return false;
      s.qualities = {*q};
    } else if (a == "--shots") {
      const char* v = next();
      if (!v) return false;
      s.shots = v;
    } else if (a == "--startup-only") {
      s.frameCosts = false;
    } else if (a == "--frames-only") {
      s.startup = false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--bare-first-frame") == 0) {
    glm::ivec2 size{1280, 720};
    std::sscanf(argv[2], "%dx%d", &size.x, &size.y);
    return bareFirstFrame(size);
  }
  Settings s;
  if (!parse(argc, argv, s)) {
    std::fprintf(stderr,
                 "usage: farmtruck_framebench [--size WxH] [--frames N] [--runs N]\n"
                 "                            [--quality low|medium|high] [--startup-only | "
                 "--frames-only]\n"
                 "                            [--shots DIR]\n");
    return 2;
  }
  eng::Log::setEcho(false);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  if (s.startup) measureStartup(s);
  if (s.frameCosts) measureFrames(s);
  return 0;
}
