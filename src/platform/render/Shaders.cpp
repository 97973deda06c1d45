#include "platform/render/Shaders.hpp"

namespace platform::shaders {

// Per-instance placement and look, shared by the lit and the shadow programs.
#define VALDRUNE_INSTANCE_INPUTS              \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec3 aNormal;\n"   \
  "layout(location = 2) in vec4 aColor;\n"    \
  "layout(location = 3) in vec4 iModel0;\n"   \
  "layout(location = 4) in vec4 iModel1;\n"   \
  "layout(location = 5) in vec4 iModel2;\n"   \
  "layout(location = 6) in vec4 iModel3;\n"   \
  "layout(location = 7) in vec4 iColor;\n"    \
  "layout(location = 8) in vec4 iEmissive;\n" \
  "layout(location = 9) in vec4 iFlags;\n"

// Lighting and fog are worked out per vertex: the meshes are flat-shaded (each face has its own
// vertices and normal), so that is exact for the light and close for the fog, and it leaves the
// rasterizer threads only the shadow lookup per pixel. Without shadows the light arrives summed,
// one interpolated colour: each of llvmpipe's triangles then carries, sets up and interpolates
// one input instead of three.
const char* const kMeshVertex = VALDRUNE_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
#if SHADOWS
out vec3 vBase;   // ambient and emissive light, fogged, premultiplied
out vec3 vSun;    // what the sun adds where it is not shadowed, fogged, premultiplied
out float vAlpha;
out vec4 vLightPos;
#else
out vec4 vColor;  // all the light, fogged, premultiplied
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // The cofactor matrix keeps normals right under non-uniform scale without an inverse.
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float handedness = sign(dot(m[0], cross(m[1], m[2])));
  vec3 n = normalize(cofactor * aNormal) * handedness;
  vec4 color = aColor * iColor;
  vec3 base = color.rgb;
  vec3 sun = vec3(0.0);
  if (iFlags.x < 0.5) {
    base = color.rgb * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    sun = color.rgb * uSunColor * max(dot(n, uToSun), 0.0);
  }
  base += iEmissive.rgb;
  float fog = clamp((distance(world.xyz, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
#if SHADOWS
  vBase = mix(base, uFogColor, fog) * color.a;
  vSun = sun * (1.0 - fog) * color.a;
  vAlpha = color.a;
  // Receivers only: the others keep their shadow coordinate out of the map.
  vLightPos = iFlags.y < 0.5 ? vec4(0.0, 0.0, 2.0, 1.0) : uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0);
#else
  vColor = vec4((mix(base, uFogColor, fog) + sun * (1.0 - fog)) * color.a, color.a);
#endif
  gl_Position = uViewProj * world;
}
)";

// Built with and without the shadow lookup, as llvmpipe runs both sides of a branch.
const char* const kMeshFragment = R"(
out vec4 outColor;
#if SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
in vec3 vBase;
in vec3 vSun;
in float vAlpha;
in vec4 vLightPos;

float Lit() {
  vec3 p = vLightPos.xyz * 0.5 + 0.5;  // orthographic: w is 1
  if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  // One bilinear comparison: four texels, smoothly weighted.
  return mix(1.0, texture(uShadowMap, p), uShadowStrength);
}

void main() {
  outColor = vec4(vBase + vSun * Lit(), vAlpha);
}
#else
in vec4 vColor;

void main() {
  outColor = vColor;
}
#endif
)";

const char* const kShadowedPrelude = "#version 330 core\n#define SHADOWS 1\n";
const char* const kUnshadowedPrelude = "#version 330 core\n#define SHADOWS 0\n";

const char* const kShadowVertex = "#version 330 core\n" VALDRUNE_INSTANCE_INPUTS R"(
uniform mat4 uLightViewProj;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uLightViewProj * model * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// A grid over the screen, coloured at its corners: the gradient and the sun's glow vary slowly,
// so the pixels only blend the corners' colours, the cheapest fill llvmpipe has. The view ray is
// linear across the screen, so every corner's ray is exact. Cells of 1/kSkyColumns by
// 1/kSkyRows of the screen; the grid's vertices come from gl_VertexID, no buffer needed.
const char* const kSkyVertex = R"(#version 330 core
uniform mat3 uNdcToRay;  // (x, y, 1) in normalised device coordinates to a world-space view ray
uniform vec2 uCells;     // columns, rows
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec3 vColor;
void main() {
  int cell = gl_VertexID / 6;
  int corner = gl_VertexID % 6;  // two triangles: (0,0) (1,0) (1,1)  (0,0) (1,1) (0,1)
  vec2 offset = vec2(corner == 1 || corner == 2 || corner == 4 ? 1.0 : 0.0,
                     corner == 2 || corner == 4 || corner == 5 ? 1.0 : 0.0);
  int columns = int(uCells.x);
  vec2 p = (vec2(float(cell % columns), float(cell / columns)) + offset) / uCells * 2.0 - 1.0;
  vec3 dir = normalize(uNdcToRay * vec3(p, 1.0));
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, uBottom, min(-up * 4.0, 1.0));
  float sun = max(dot(dir, uToSun), 0.0);
  color += uSunColor * (pow(sun, 600.0) * 1.5 + pow(sun, 12.0) * 0.18);
  vColor = color;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn last, only where nothing else is
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 outColor;
void main() {
  outColor = vec4(vColor, 1.0);
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iVelocityStretch;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 view = uView * vec4(iPositionSize.xyz, 1.0);
  float radius = iPositionSize.w * 0.5;
  vec2 offset = aCorner * radius;
  vec2 motion = (mat3(uView) * iVelocityStretch.xyz).xy * iVelocityStretch.w;
  float length2 = dot(motion, motion);
  if (length2 > 1e-8) {
    // Stretched along the motion on screen: sparks and trails.
    float len = sqrt(length2);
    vec2 along = motion / len;
    vec2 across = vec2(-along.y, along.x);
    offset = along * aCorner.x * (radius + len * 0.5) + across * aCorner.y * radius;
  }
  view.xy += offset;
  vUv = aCorner;
  vColor = iColor;
  vDistance = length(view.xyz);
  gl_Position = uProj * view;
}
)";

const char* const kParticleFragment = R"(#version 330 core
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uAdditive;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
out vec4 outColor;
void main() {
  float d = clamp(1.0 - length(vUv), 0.0, 1.0);
  float a = vColor.a * d * d * (3.0 - 2.0 * d);
  float fog = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  if (uAdditive == 1) {
    outColor = vec4(vColor.rgb * a * (1.0 - fog), 0.0);
  } else {
    outColor = vec4(mix(vColor.rgb, uFogColor, fog) * a, a);
  }
}
)";

#undef VALDRUNE_INSTANCE_INPUTS

}  // namespace platform::shaders
