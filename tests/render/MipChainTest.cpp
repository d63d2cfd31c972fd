// Mipmap levels made on the CPU: each texel the rounded mean of the ones it covers.
#include <gtest/gtest.h>

#include "app/render/MipChain.h"

namespace {

// The list runs row by row and needs w * h values. The other three channels are constant, so
// averaging must leave them as they are.
app::ImageRgba image(int w, int h, std::vector<uint8_t> firstChannel) {
  app::ImageRgba img;
  img.width = w;
  img.height = h;
  for (uint8_t v : firstChannel) img.pixels.insert(img.pixels.end(), {v, 0, 255, 128});
  return img;
}

TEST(MipChain, HalfSizeAveragesEachTwoByTwoBlockRoundingToNearest) {
  // 4 x 2: blocks {0, 1, 2, 3} -> 1.5 -> 2, {10, 20, 30, 41} -> 25.25 -> 25
  const app::ImageRgba half = app::halfSize(image(4, 2, {0, 1, 10, 20, 2, 3, 30, 41}));
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.at(0, 0)[0], 2);
  EXPECT_EQ(half.at(1, 0)[0], 25);
  EXPECT_EQ(half.at(0, 0)[2], 255);  // the other channels keep their value
  EXPECT_EQ(half.at(1, 0)[3], 128);
}

// Sizes halve rounding down but never below 1: 5 x 1 becomes 2 x 1. With all texels at 200, a
// stray value or a wrong divisor would show up as a different mean.
TEST(MipChain, OddAndThinImagesShrinkToOneTexelWithoutReadingPastTheEdge) {
  struct Case {
    int w, h, halfW, halfH;
  } cases[] = {{3, 3, 1, 1}, {1, 8, 1, 4}, {5, 1, 2, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    const app::ImageRgba img = image(c.w, c.h, std::vector<uint8_t>(c.w * c.h, 200));
    const app::ImageRgba half = app::halfSize(img);
    EXPECT_EQ(half.width, c.halfW) << c.w << "x" << c.h;
    EXPECT_EQ(half.height, c.halfH) << c.w << "x" << c.h;
    // Four bytes per texel, with no padding between rows.
    EXPECT_EQ(half.pixels.size(), static_cast<size_t>(c.halfW * c.halfH * 4));
    EXPECT_EQ(half.at(0, 0)[0], 200);
  }
}

}  // namespace
