#pragma once
// The hidden window whose OpenGL ES 3.0 context a GL test draws with; null where none can be
// made (the test then skips).

#include <memory>

#include <glm/vec2.hpp>

#include "app/platform/Window.h"

namespace apptest {

inline std::unique_ptr<app::Window> openHiddenWindow(glm::ivec2 size) {
  app::WindowConfig cfg;
  cfg.width = size.x;
  cfg.height = size.y;
  cfg.hidden = true;
  cfg.vsync = false;
  cfg.msaaSamples = 0;
  return app::Window::open(cfg);
}

}  // namespace apptest
