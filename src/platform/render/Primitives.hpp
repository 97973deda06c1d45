#pragma once
#include <functional>

#include "platform/render/Mesh.hpp"

namespace platform::primitives {

// Procedural low-poly shapes, flat shaded, centred on the origin, Y up, in one vertex colour
// (white by default, so a material's base colour tints them). Sizes are full extents in metres.

MeshPtr Box(Vec3 size, Vec4 color = Vec4(1));
// A box whose edges and corners are rounded with `radius` in `segments` steps.
MeshPtr RoundedBox(Vec3 size, float radius, int segments = 2, Vec4 color = Vec4(1));
MeshPtr Sphere(float radius, int segments = 12, int rings = 8, Vec4 color = Vec4(1));
// Along Y; `height` is the full length including the two hemispheres.
MeshPtr Capsule(float radius, float height, int segments = 12, int rings = 4, Vec4 color = Vec4(1));
MeshPtr Cylinder(float radius, float height, int segments = 12, Vec4 color = Vec4(1));
// Base at y = -height / 2, apex at +height / 2.
MeshPtr Cone(float radius, float height, int segments = 12, Vec4 color = Vec4(1));
// Ring in the XZ plane around Y.
MeshPtr Torus(float majorRadius, float minorRadius, int majorSegments = 16, int minorSegments = 8,
              Vec4 color = Vec4(1));
// One-sided, facing +Y.
MeshPtr Plane(float width, float depth, Vec4 color = Vec4(1));

// A soft round shadow lying on the ground under a character, facing +Y: black, `darkness` of
// opacity at the centre fading to none at `radius`. Draw it unlit in the transparent pass.
MeshPtr ShadowBlob(float radius, float darkness, int segments = 16);

struct HeightFieldDesc {
  float width = 50;  // along X, metres
  float depth = 50;  // along Z, metres
  int cellsX = 25;
  int cellsZ = 25;
  std::function<float(float x, float z)> height = [](float, float) { return 0.0f; };
  // Colour of a face from its centre and normal; a flat grass green unless set.
  std::function<Vec4(Vec3 center, Vec3 normal)> color = [](Vec3, Vec3) { return Vec4(0.36f, 0.6f, 0.3f, 1); };
};
// Ground facing +Y, centred on the origin in X and Z.
MeshPtr HeightField(const HeightFieldDesc& desc);

}  // namespace platform::primitives
