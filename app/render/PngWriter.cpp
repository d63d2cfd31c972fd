/*
 * Checks that an image's buffer matches its size, then has stb encode it to a file, logging either
 * failure.
 */
#include "app/render/PngWriter.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace app {

bool writePng(const std::string& path, const ImageRgba& image) {
  const size_t expected = static_cast<size_t>(image.width) * image.height * 4;
  // stb gets no buffer length, so a short buffer would be read past its end.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
    eng::Log::error("Screenshot " + path + ": no image to write (" + std::to_string(image.width) +
                    "x" + std::to_string(image.height) + ")");
    return false;
  }
  // Rows are tightly packed: the stride is width times 4 bytes.
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    eng::Log::error("Screenshot " + path + ": could not write the file");
    return false;
  }
  return true;
}

}  // namespace app
