#pragma once
// Writing an RGBA image as a PNG file.

#include <string>

#include "app/render/ImageRgba.h"

namespace app {

// False, with an error line naming the file, when the image is empty or cannot be written.
[[nodiscard]] bool writePng(const std::string& path, const ImageRgba& image);

}  // namespace app
