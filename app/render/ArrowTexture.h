#pragma once
// The direction-arrow texture, drawn in code: a bold chevron pointing along +u on a clear
// background, so a strip of them scrolling along u reads as "this way".

#include "app/render/ImageRgba.h"

namespace app {

ImageRgba makeArrowTexture(int size = 128);

}  // namespace app
