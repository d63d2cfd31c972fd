#include <gtest/gtest.h>

#include "app/render/ArrowTexture.h"

namespace {

TEST(ArrowTexture, IsAChevronPointingAlongU) {
  app::ImageRgba img = app::makeArrowTexture(128);
  ASSERT_EQ(img.width, 128);
  ASSERT_EQ(img.height, 128);
  auto alpha = [&](float u, float v) {
    return img.at(static_cast<int>(u * 127), static_cast<int>(v * 127))[3];
  };
  EXPECT_GT(alpha(0.70f, 0.5f), 200);   // the tip, on the centre line
  EXPECT_EQ(alpha(0.2f, 0.5f), 0);      // inside the chevron's notch
  EXPECT_EQ(alpha(0.9f, 0.1f), 0);      // beyond the tip, off the line
  EXPECT_GT(alpha(0.35f, 0.16f), 200);  // the arm's tail
  // The ends of a tile are clear, so tiles repeat along u without seams.
  for (int y = 0; y < 128; ++y) {
    EXPECT_EQ(img.at(0, y)[3], 0);
    EXPECT_EQ(img.at(127, y)[3], 0);
  }
}

}  // namespace
