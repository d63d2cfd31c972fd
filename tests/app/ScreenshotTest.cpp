#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

// The game's --screenshot run as CI uses it: offscreen, no display, no sound device; at the
// quality this machine picks, and at low, whose 3D view is drawn smaller and stretched under
// a full-size UI.
class Screenshot : public testing::TestWithParam<const char*> {};

TEST_P(Screenshot, WritesAPictureOfTheGameAtTheAskedSize) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("farmtruck-shot-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path png = dir / "shot.png";
  // Leak checking stays on in the sanitizer build; the GL driver's own leaks are suppressed
  // through LSAN_OPTIONS, which the child inherits.
  const std::string cmd =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(FARMTRUCK_EXE) +
      " --screenshot " + png.string() + " --at 0.5 --size 480x270 --scene MainMenu " + GetParam() +
      " --prefs " + (dir / "prefs.sqlite").string() + " > " + (dir / "out.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 3) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
  }
  ASSERT_EQ(code, 0) << cmd;
  int w = 0, h = 0, n = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(png.string().c_str(), &w, &h, &n, 4), stbi_image_free);
  ASSERT_TRUE(pixels) << png;
  EXPECT_EQ(w, 480);
  EXPECT_EQ(h, 270);
  std::set<uint32_t> colours;
  for (int i = 0; i < w * h; i += 7) {
    const unsigned char* p = pixels.get() + static_cast<size_t>(i) * 4;
    colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
  }
  EXPECT_GT(colours.size(), 50u) << "the picture is (nearly) one flat colour";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Qualities, Screenshot, testing::Values("", "--quality low"));

// A scenario asked for a picture of where it ended passes only when the picture is written:
// a file that cannot be written (its folder is missing) is a failed run that says so.
TEST(ScenarioScreenshot, APictureThatCannotBeWrittenFailsTheRun) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("farmtruck-scenario-shot-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "menu.json";
  { std::ofstream(script) << R"({"scene": "MainMenu", "steps": [{"wait": 0.1}]})"; }
  const fs::path out = dir / "out.txt";
  auto run = [&](const fs::path& png) {
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                            std::string(FARMTRUCK_EXE) + " --scenario " + script.string() +
                            " --screenshot " + png.string() + " --size 320x180 --prefs " +
                            (dir / "prefs.sqlite").string() + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const int written = run(dir / "shot.png");
  if (written == 3) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
  }
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(fs::exists(dir / "shot.png"));

  const fs::path missing = dir / "no-such-folder" / "shot.png";
  EXPECT_EQ(run(missing), 2);  // kExitBadInput
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("1 passed, 0 failed"), std::string::npos) << text;
  EXPECT_NE(text.find("screenshot " + missing.string() + ": not written"), std::string::npos)
      << text;
  fs::remove_all(dir);
}
