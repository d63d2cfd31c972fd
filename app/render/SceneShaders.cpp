/*
 * Supplies the GLSL for the scene's shadow, material and sky passes as strings. The instanced
 * vertex shader hands world position, flat normal and colour to the material fragment shaders,
 * whose inputs must agree with its outputs in name and type or the program will not link. Those
 * fragment shaders share one pasted-in fog function, and litFragment() completes the lit one for a
 * chosen shadow filter.
 */
#include "app/render/SceneShaders.h"

#include <string>

namespace app::shaders {

// vShadow drops w without dividing by it, so uShadowTexture must be affine, as with a parallel
// light. Flat outputs take one vertex's value for the whole triangle, so its vertices should agree
// on the normal. With a box stretched by (4, 1, 1), the normal (0.707, 0.707, 0) becomes about
// (0.243, 0.970, 0), leaning away from the stretch.
const char* const kInstancedVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iTexture;

uniform mat4 uViewProj;
uniform mat4 uShadowTexture;
uniform float uNormalOffset;

out vec3 vWorld;
flat out vec3 vNormal;  // unit length
flat out vec4 vColor;   // one per instance: nothing to interpolate
out vec2 vUv;
out vec3 vShadow;

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse transpose keeps faces lit right on stretched boxes (fences, planks).
  vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
  vWorld = world.xyz;
  vNormal = n;
  vColor = iColor;
  vUv = aUv * iTexture.xy + iTexture.zw;
  // Sampling the shadow map a little off the surface keeps lit faces free of acne.
  vShadow = (uShadowTexture * vec4(world.xyz + n * uNormalOffset, 1.0)).xyz;
  gl_Position = uViewProj * world;
}
)";

// Paste this after the float precision and vWorld, which applyFog() reads. Squaring x keeps near
// things clear: with k = 2 and a normaliser of 1.0187, f is about 0.64 at half the far distance
// and 1 at far.
#define FT_FOG_GLSL                                              \
  "uniform vec3 uCameraPos;\n"                                   \
  "uniform vec3 uFogColor;\n"                                    \
  "uniform vec2 uFog;\n" /* x: k / far, y: normaliser */         \
  "vec3 applyFog(vec3 c) {\n"                                    \
  "  float x = length(vWorld - uCameraPos) * uFog.x;\n"          \
  "  float f = clamp((1.0 - exp(-x * x)) * uFog.y, 0.0, 1.0);\n" \
  "  return mix(c, uFogColor, f);\n"                             \
  "}\n"

// Has no #version or SHADOWS of its own: litFragment() puts both in front. Faces turned from the
// light skip the map, having no direct light to lose, and points outside the map count as lit.
// Shadow strength scales direct light only, so ambient remains in full shadow. Ambient runs from
// 0.72 facing down through 0.92 on walls to 1.12 facing up.
const char* const kLitFragmentBody =
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "flat in vec3 vNormal;\n"
    "flat in vec4 vColor;\n"
    "in vec2 vUv;\n"
    "in vec3 vShadow;\n" FT_FOG_GLSL R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowFadeStart;
uniform float uShadowFadeEnd;
uniform vec2 uShadowTexel;
out vec4 fragColor;

// SHADOWS is fixed per program, not a uniform: a software rasteriser runs every side of a
// branch, so one program for all filters would pay for all of them on every pixel.
#if SHADOWS == 0
float shadowLight() { return 1.0; }
#else
uniform highp sampler2DShadow uShadowMap;

float shadowCompare(vec3 p) {
#if SHADOWS < 3
  return texture(uShadowMap, p);  // nearest or bilinear, as the sampler says
#else
  // 3x3 taps of the bilinear compare: a soft edge about four texels wide.
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z));
  return lit / 9.0;
#endif
}

float shadowLight() {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit = shadowCompare(p);
  float fade = smoothstep(uShadowFadeStart, uShadowFadeEnd, length(vWorld - uCameraPos));
  return mix(lit, 1.0, fade);
}
#endif

void main() {
  vec3 n = vNormal;
  float diffuse = max(dot(n, uToLight), 0.0);
  float lit = diffuse > 0.0 ? shadowLight() : 1.0;
  // Sky light from above, a little bounce from the ground below.
  vec3 ambient = uAmbient * mix(0.72, 1.12, n.y * 0.5 + 0.5);
  vec3 light = ambient + uLightColor * diffuse * mix(1.0, lit, uShadowStrength);
  vec3 c = vColor.rgb * light;
  fragColor = vec4(applyFog(c), vColor.a);
}
)";

// Fog changes the colour but not the alpha, so a see-through item stays as see-through in the
// distance.
const char* const kUnlitFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "flat in vec3 vNormal;\n"
    "flat in vec4 vColor;\n"
    "in vec2 vUv;\n" FT_FOG_GLSL R"(
out vec4 fragColor;
void main() {
  fragColor = vec4(applyFog(vColor.rgb), vColor.a);
}
)";

// vUv arrives already scaled and shifted by the instance's iTexture. The texel is multiplied by
// the instance colour, so white shows the texture unchanged.
const char* const kArrowFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "flat in vec3 vNormal;\n"
    "flat in vec4 vColor;\n"
    "in vec2 vUv;\n" FT_FOG_GLSL R"(
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  vec4 c = t * vColor;
  fragColor = vec4(applyFog(c.rgb), c.a);
}
)";

// Seen at a flatter angle, water turns more opaque and nearer the sky colour. With facing 0.5,
// fresnel is 0.125: the sky's share is about 0.08 and an alpha of 0.5 rises to 0.5625. The
// highlight is added before the fog, so distance dims it too.
const char* const kWaterFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "flat in vec3 vNormal;\n"
    "flat in vec4 vColor;\n"
    "in vec2 vUv;\n" FT_FOG_GLSL R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
out vec4 fragColor;
void main() {
  vec3 n = vNormal;
  vec3 v = normalize(uCameraPos - vWorld);
  float facing = max(dot(n, v), 0.0);
  float fresnel = pow(1.0 - facing, 3.0);
  vec3 c = vColor.rgb * (uAmbient + uLightColor * max(dot(n, uToLight), 0.0));
  c = mix(c, uSkyColor, fresnel * 0.65);
  vec3 h = normalize(v + uToLight);
  c += uLightColor * pow(max(dot(n, h), 0.0), 90.0) * 0.9;
  fragColor = vec4(applyFog(c), mix(vColor.a, 1.0, fresnel));
}
)";

#undef FT_FOG_GLSL

// The enum's order is part of the shader: Bilinear becomes SHADOWS 2, and the body tests for 0 and
// for less than 3. Nearest and Bilinear run the same code and differ only by the sampler bound.
std::string litFragment(LitShadows shadows) {
  // #version has to come first in the source, and the define must precede the body's #if lines.
  return "#version 300 es\n#define SHADOWS " + std::to_string(static_cast<int>(shadows)) + "\n" +
         kLitFragmentBody;
}

// Keeps the matrix columns at locations 3 to 6, as in kInstancedVertex, so the same attribute
// layout serves both passes.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any shader code, but an ES program still needs a fragment shader to
// link.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex attributes: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3). Depth comes out
// as 1.0, so over a depth buffer cleared to 1 the test must accept equal values.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec3 vDir;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // From the eye to the far plane's point, times that point's w (positive for a perspective
  // camera): linear across the screen, so it is interpolated, not unprojected at every pixel.
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vDir = far.xyz - uCameraPos * far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// s is clamped at 0 because its even powers would otherwise glow opposite the sun too. The disc is
// full within about 1.4 degrees of the sun's centre and gone by 2.1, with a tight and a wide glow
// around it.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uFogColor;
uniform float uFogAmount;   // 0 without fog
uniform vec3 uToLight;
uniform vec3 uSunColor;
uniform float uSun;         // 0 or 1
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vDir);
  float h = clamp(dir.y, 0.0, 1.0);
  vec3 c = mix(uHorizon, uZenith, pow(h, 0.55));
  // The far ground fades into fog; the sky low down meets it in the same colour.
  c = mix(c, uFogColor, uFogAmount * (1.0 - smoothstep(0.0, 0.22, dir.y)));
  float s = max(dot(dir, uToLight), 0.0);
  float s4 = s * s;
  s4 *= s4;
  float s8 = s4 * s4;
  float s24 = s8 * s8 * s8;
  c += uSun * uSunColor * (0.9 * smoothstep(0.9993, 0.9997, s) + 0.28 * s24 + 0.1 * s4);
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace app::shaders
