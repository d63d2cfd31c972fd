#pragma once
// GLSL ES 3.00 sources of the scene passes. Attribute locations are fixed here and in
// MeshLibrary: 0 position, 1 normal, 2 uv, 3-6 model matrix columns, 7 colour,
// 8 texture scale and offset.

#include <string>

namespace app::shaders {

extern const char* const kInstancedVertex;  // lit, unlit and arrow materials
// How the lit material reads the shadow map: one program each, since a software rasteriser
// runs every side of a branch and would pay for every filter on every pixel.
enum class LitShadows { None, Nearest, Bilinear, NineTaps, Count };
std::string litFragment(LitShadows shadows);
extern const char* const kUnlitFragment;
extern const char* const kArrowFragment;
extern const char* const kWaterFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace app::shaders
