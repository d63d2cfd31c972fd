/*
 * Exercises the UI layer: font sizes and fallbacks, a button tap, and the pass that draws shapes
 * and text. A UI frame runs from beginFrame, which takes the events, window size and time step, to
 * endFrame, which draws and returns the counts; fonts are asked for and draw commands added in
 * between. Some tests use the shared rig's context, while those about baking and font files create
 * their own so that the starting fonts are under their control.
 */
#include <gtest/gtest.h>

#include <imgui.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <array>

#include "tests/render/SharedRig.h"

namespace {

TEST(UiFonts, FontsScaleWithTheWindowHeight) {
  FT_REQUIRE_GL();
  app::UiContext& ui = demo::sharedRig()->ui();
  // Font sizes are given for a window 1080 high and scale with the real height: 96 becomes 48 at
  // 540. The width follows in integer maths, 1920 and 960.
  for (int height : {1080, 540}) {
    ui.beginFrame({}, {height * 16 / 9, height}, 1.0f / 60);
    ImFont* big = ui.scaledFont(96, app::FontStyle::Bold);
    ImFont* body = ui.scaledFont(32);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(big->FontSize, 96.0f * height / 1080, 1.0f);
    EXPECT_NEAR(body->FontSize, 32.0f * height / 1080, 1.0f);
    EXPECT_NE(ui.font(body->FontSize, app::FontStyle::Bold), body);  // bold is its own face
    EXPECT_EQ(ui.font(body->FontSize + 0.4f), body);                 // nearest size
    ui.endFrame();
  }
}

TEST(UiFonts, HugeScreensStillGetAnAtlasEveryPhoneCanHold) {
  FT_REQUIRE_GL();
  app::UiContext& ui = demo::sharedRig()->ui();
  ui.beginFrame({}, {5120, 2880}, 1.0f / 60);
  const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  EXPECT_LE(atlas->TexWidth, 4096);
  EXPECT_LE(atlas->TexHeight, 4096);
  EXPECT_NE(ui.scaledFont(96, app::FontStyle::Bold), nullptr);
  ui.endFrame();
}

TEST(UiFonts, FontsBakedAheadAreTheOnesDrawnWith) {
  FT_REQUIRE_GL();
  struct Case {
    float bakedFor;  // the height guessed before the window opened
    int drawnAt;
  };
  // The first case guesses the height correctly, the second guesses double. Both must end with 32
  // * 360 / 1080, about 10.7 pixels.
  for (const Case& c : {Case{360, 360}, Case{720, 360}}) {
    // Baking has to come before create, because the fonts are moved into the context there and
    // this pointer is empty afterwards.
    auto fonts = std::make_unique<app::UiFonts>();
    fonts->prebake(c.bakedFor);
    auto ui = app::UiContext::create(std::move(fonts));
    ASSERT_NE(ui, nullptr);
    ui->beginFrame({}, {c.drawnAt * 16 / 9, c.drawnAt}, 1.0f / 60);
    ImFont* body = ui->scaledFont(32);
    ASSERT_NE(body, nullptr);
    // A wrong guess is baked again for the real height.
    EXPECT_NEAR(body->FontSize, 32.0f * c.drawnAt / 1080, 1.0f) << c.bakedFor;
    // The foreground list needs no ImGui window, so the text alone is enough to cause a draw call.
    ImGui::GetForegroundDrawList()->AddText(body, body->FontSize, ImVec2(10, 10), IM_COL32_WHITE,
                                            "baked");
    EXPECT_GT(ui->endFrame().drawCalls, 0);
  }
}

TEST(UiFonts, AFontFileThatCannotBeUsedFallsBackWithAnError) {
  FT_REQUIRE_GL();
  namespace fs = std::filesystem;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("farmtruck-fonts-" + std::to_string(getpid()));
  fs::create_directories(dir / "a-folder.ttf");
  // OTTO is the signature that opens an OpenType file with CFF outlines, so this file starts
  // correctly and then ends. Together with the missing path and the folder named like a font, it
  // gives three different ways to fail.
  std::ofstream(dir / "short.ttf") << "OTTO";
  for (const fs::path& bad :
       {fs::path("/nonexistent/Regular.ttf"), dir / "a-folder.ttf", dir / "short.ttf"}) {
    eng::Log::clear();
    app::FontFiles files{bad.string(), bad.string()};
    auto ui = app::UiContext::create(files);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(eng::Log::contains(bad.string())) << bad;
    ui->beginFrame({}, {640, 360}, 1.0f / 60);
    EXPECT_NE(ui->scaledFont(32), nullptr) << bad;
    ImGui::GetForegroundDrawList()->AddText(ImVec2(10, 10), IM_COL32_WHITE, "still drawn");
    EXPECT_GT(ui->endFrame().drawCalls, 0) << bad;
  }
  fs::remove_all(dir);
}

TEST(UiContext, AQuickTapOnAButtonClicksItOnce) {
  FT_REQUIRE_GL();
  app::UiContext& ui = demo::sharedRig()->ui();
  const glm::ivec2 size{640, 360};
  app::PlatformEvents ev;
  // The button's centre is 150 above the bottom on the 1080 scale, which is 50 pixels at height
  // 360, so y is 310 counted from the top.
  ev.pointer.position = {320, 360 - 150 * 360 / 1080.0f};  // the Play button's centre
  int clicks = 0;
  for (int frame = 0; frame < 4; ++frame) {
    // Down and up inside the second frame, as a fast finger does.
    ev.pointer.fromTouch = true;
    // The held flag stays false in all four frames; only the two edge flags are set, both in frame
    // 1. Code that looked at the held state alone would miss this tap.
    ev.pointer.button = {false, frame == 1, frame == 1};
    ui.beginFrame(ev, size, 1.0f / 60);
    if (demo::drawDemoUi(ui)) ++clicks;
    ui.endFrame();
  }
  EXPECT_EQ(clicks, 1);
}

TEST(UiContext, TheUiPassCountsItsDrawCalls) {
  FT_REQUIRE_GL();
  app::RenderStats stats;
  app::RenderFrame empty;
  app::RenderStats sceneOnly;
  demo::sharedRig()->render(empty, {320, 180}, {}, &sceneOnly);
  demo::sharedRig()->render(
      empty, {320, 180}, [](app::UiContext& c) { demo::drawDemoUi(c); }, &stats);
  EXPECT_GT(stats.drawCalls, sceneOnly.drawCalls);
  EXPECT_GT(stats.triangles, sceneOnly.triangles + 50);
}

// Shapes and text take different programs in one draw list; each keeps its colour and its
// place in the drawing order.
TEST(UiContext, ShapesAndTextInterleavedKeepTheirColoursAndOrder) {
  FT_REQUIRE_GL();
  app::RenderFrame empty;
  app::RenderStats stats;
  const app::ImageRgba img = demo::sharedRig()->render(
      empty, {320, 180},
      [](app::UiContext& c) {
        ImDrawList* dl = ImGui::GetForegroundDrawList();
        dl->AddRectFilled({10, 10}, {150, 90}, IM_COL32(200, 40, 30, 255));
        dl->AddText(c.font(40.0f), 40.0f, {20, 30}, IM_COL32(255, 255, 255, 255), "WWW");
        dl->AddRectFilled({14, 80}, {40, 88}, IM_COL32(30, 60, 220, 128));
        // Drawn after the text: covers the end of it.
        dl->AddRectFilled({90, 10}, {150, 90}, IM_COL32(20, 160, 40, 255));
      },
      &stats);
  auto rgb = [&](int x, int y) {
    const uint8_t* p = img.at(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb(14, 14), (std::array<int, 3>{200, 40, 30}));   // shape, exact
  EXPECT_EQ(rgb(120, 50), (std::array<int, 3>{20, 160, 40}));  // over the text
  int white = 0;  // the text shows between the rectangles (soft: a small font scaled up)
  for (int y = 30; y < 80; ++y)
    for (int x = 20; x < 90; ++x) {
      const auto c = rgb(x, y);
      // Adds 1 for each nearly white pixel. Green and blue are tested because the red rectangle
      // has only 40 and 30 there. The loops stop at x 90 and y 80, before the green and the blue
      // rectangles begin.
      white += c[1] > 200 && c[2] > 200;
    }
  EXPECT_GT(white, 100);
  // Half of the blue over the red: blended, not replaced.
  const auto blend = rgb(20, 84);
  // Alpha 128 of 255 weighs the blue by 128 and the red beneath by 127, so the expected pixel is
  // about 114, 50, 125. The point lies below the text, which therefore does not disturb the mix.
  EXPECT_NEAR(blend[0], (30 * 128 + 200 * 127) / 255, 2);
  EXPECT_NEAR(blend[1], (60 * 128 + 40 * 127) / 255, 2);
  EXPECT_NEAR(blend[2], (220 * 128 + 30 * 127) / 255, 2);
  EXPECT_GE(stats.drawCalls, 3);  // shapes, text, shapes
}

}  // namespace
