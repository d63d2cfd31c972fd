/*
 * Round-trips a small generated image through writePng and a separate decoder, stb_image, then
 * checks that an unwritable folder and a short pixel buffer each return false and put the path in
 * the log.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "app/render/PngWriter.h"
#include "engine/core/Log.h"

namespace {

app::ImageRgba checker() {
  app::ImageRgba img;
  img.width = 3;
  img.height = 2;
  for (int i = 0; i < 6; ++i) {
    uint8_t v = i % 2 ? 255 : 0;
    // Green is 40 * i, so it runs from 0 to 200 and no two pixels match; a swapped row or column
    // shows up in the comparison.
    img.pixels.insert(img.pixels.end(), {v, static_cast<uint8_t>(40 * i), 7, 255});
  }
  return img;
}

TEST(PngWriter, WritesRowsTopToBottom) {
  auto path = std::filesystem::temp_directory_path() / "png_writer_test.png";
  app::ImageRgba img = checker();
  ASSERT_TRUE(app::writePng(path.string(), img));
  int w = 0, h = 0, n = 0;
  unsigned char* back = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // 24 is 3 * 2 pixels at 4 bytes each.
  EXPECT_EQ(std::vector<uint8_t>(back, back + 24), img.pixels);
  stbi_image_free(back);
  std::filesystem::remove(path);
}

TEST(PngWriter, FailuresNameTheFile) {
  eng::Log::clear();
  EXPECT_FALSE(app::writePng("/nonexistent-dir/shot.png", checker()));
  EXPECT_TRUE(eng::Log::contains("/nonexistent-dir/shot.png"));
  app::ImageRgba broken = checker();
  broken.pixels.resize(5);  // fewer bytes than its size says
  EXPECT_FALSE(app::writePng("/tmp/broken.png", broken));
  EXPECT_TRUE(eng::Log::contains("/tmp/broken.png"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/broken.png"));
}

}  // namespace
