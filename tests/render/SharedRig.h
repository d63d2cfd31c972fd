#pragma once
// One hidden window and GL context for all GL tests of this binary; made on first use.
// Tests skip, with the reason, where no OpenGL ES 3.0 context can be had.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/render/DemoScene.h"

namespace demo {

inline DemoRig* sharedRig() {
  static std::unique_ptr<DemoRig> rig = DemoRig::open();
  return rig.get();
}

#define FT_REQUIRE_GL()                                                                        \
  do {                                                                                         \
    if (!::demo::sharedRig())                                                                  \
      GTEST_SKIP() << "No OpenGL ES 3.0 context here (try SDL_VIDEODRIVER=offscreen or Xvfb)"; \
  } while (0)

}  // namespace demo
