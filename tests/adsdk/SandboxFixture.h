#pragma once
// Every test starts from a fresh sandbox and a quiet, empty log.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "adsdk/AdSdk.h"
#include "engine/core/Log.h"

class SandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    sandbox().reset();
  }
  void TearDown() override { sandbox().reset(); }

  static adsdk::Sandbox& sandbox() { return adsdk::Sandbox::instance(); }

  static void configure(std::string_view json) {
    sandbox().configure(adsdk::SandboxSettings::fromText(json, "test.json"));
  }
  // Frames of dt real seconds, as many as make up the given time.
  static void pump(double seconds, double dt = 0.05) {
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) sandbox().update(dt);
  }
  static int errorLines() {
    int n = 0;
    for (const auto& line : eng::Log::lines()) n += line.error ? 1 : 0;
    return n;
  }
};
