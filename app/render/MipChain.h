#pragma once
// Mipmap levels made on the CPU. A driver's own mipmap generation can cost far more than the
// few texels it averages (a software renderer compiles a blit pipeline for it at start-up),
// so small textures of ours bring their levels with them.

#include <vector>

#include "app/render/ImageRgba.h"

namespace app {

// Half the size in each direction (at least 1), each texel the rounded mean of the 2 x 2
// texels it covers; an odd last row or column is averaged with itself.
ImageRgba halfSize(const ImageRgba& image);

// Uploads `base` and its levels down to 1 x 1 to the GL_TEXTURE_2D bound now, as RGBA8.
void uploadWithMipmaps(const ImageRgba& base);

}  // namespace app
