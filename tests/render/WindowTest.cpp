/*
 * Opens a real hidden window to check its context, size and fullscreen switch, and renders the
 * demo in each shadow mode to see that GL reports no error.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include "app/platform/Window.h"
#include "tests/render/SharedRig.h"

namespace {

TEST(Window, OpensAnEs3ContextAndTogglesFullscreen) {
  FT_REQUIRE_GL();
  app::WindowConfig cfg;
  cfg.width = 200;
  cfg.height = 120;
  cfg.hidden = true;
  cfg.vsync = false;
  auto window = app::Window::open(cfg);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->glVersion().find("OpenGL ES 3"), std::string::npos) << window->glVersion();
  EXPECT_EQ(window->size(), glm::ivec2(200, 120));
  EXPECT_FALSE(window->fullscreen());
  window->toggleFullscreen();
  EXPECT_TRUE(window->fullscreen());
  window->toggleFullscreen();
  EXPECT_FALSE(window->fullscreen());
  window->swap();
}

TEST(Renderer, DrawsTheDemoWithoutGlErrors) {
  FT_REQUIRE_GL();
  // glGetError hands back and clears one recorded error per call, so this loop drops what earlier
  // tests left behind; otherwise the check at the end could fail for their errors.
  while (glGetError() != GL_NO_ERROR) {
  }
  for (auto mode : {app::ShadowMode::None, app::ShadowMode::Hard, app::ShadowMode::Soft})
    demo::sharedRig()->render(demo::buildDemoFrame({mode}), {160, 90},
                              [](app::UiContext& c) { demo::drawDemoUi(c); });
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
