/*
 * Generates meshes along three routes. Boxes place quads or grids on the six faces of kBoxFaces;
 * the sphere, capsule, cylinder, cone and torus describe a profile that Lathe turns around the Y
 * axis; the plane, shadow blob and height field lay out their own corners. All but the shadow blob
 * go through MeshBuilder and rely on it for face normals and for dropping the empty triangles that
 * arise where a profile touches the axis or a rounding has no width.
 */
#include "platform/render/Primitives.hpp"

#include <algorithm>
#include <vector>

#include "platform/render/MeshBuilder.hpp"

namespace platform::primitives {
namespace {

// A point of a lathe profile: distance from the Y axis and height.
using ProfilePoint = Vec2;

struct FaceAxes {
  Vec3 normal;
  Vec3 tangent;  // cross(tangent, bitangent) == normal, so AddQuad faces outwards
  Vec3 bitangent;
};

// Opposite faces swap tangent and bitangent, which reverses the winding along with the normal.
constexpr FaceAxes kBoxFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

float Turn(int step, int steps) {
  // The last step returns exactly the first angle, because the sine of a float 2 * pi is not quite
  // 0 and the seam would not meet. With 12 steps, step 3 is a quarter turn and step 12 is 0 again.
  return step == steps ? 0.0f : 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
}

// Sweeps a profile, listed from bottom to top, once around the Y axis.
MeshPtr Lathe(const std::vector<ProfilePoint>& profile, int segments, Vec4 color) {
  MeshBuilder builder;
  auto at = [](ProfilePoint p, float angle) {
    return Vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int s = 0; s < segments; ++s) {
      const float a0 = Turn(s, segments);
      const float a1 = Turn(s + 1, segments);
      // This order faces away from the axis where the profile rises, and downwards where it runs
      // outwards at one height. At a point on the axis two corners coincide, and AddQuad keeps the
      // one real triangle.
      builder.AddQuad(at(profile[i], a0), at(profile[i], a1), at(profile[i + 1], a1), at(profile[i + 1], a0),
                      color);
    }
  }
  return builder.Build();
}

// Points of an arc of `radius` around `center` in the profile plane, angles in radians.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, giving steps + 1 points. `steps` must be at least 1, which each caller
  // ensures.
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back(center + radius * Vec2(std::cos(a), std::sin(a)));
  }
}

// Grid coordinate `index` of 0 .. 2 * segments + 1 across a rounded face of half extent `half`.
float RoundedCoordinate(int index, int segments, float half, float radius) {
  // With 2 segments, half 1 and radius 0.2, indices 0 to 5 give -1, -0.941, -0.8, 0.8, 0.941 and
  // 1: narrow cells over the roundings and one wide cell across the flat middle.
  const float inner = half - radius;
  if (index <= segments)
    return -inner - radius * std::cos(static_cast<float>(index) / static_cast<float>(segments) * kPi / 2);
  return inner +
         radius * std::sin(static_cast<float>(index - segments - 1) / static_cast<float>(segments) * kPi / 2);
}

}  // namespace

MeshPtr Box(Vec3 size, Vec4 color) {
  MeshBuilder builder;
  const Vec3 half = size * 0.5f;
  for (const FaceAxes& f : kBoxFaces) {
    const Vec3 c = f.normal * half;
    const Vec3 t = f.tangent * half;
    const Vec3 b = f.bitangent * half;
    builder.AddQuad(c - t - b, c + t - b, c + t + b, c - t + b, color);
  }
  return builder.Build();
}

MeshPtr RoundedBox(Vec3 size, float radius, int segments, Vec4 color) {
  const Vec3 half = size * 0.5f;
  // A radius above the smallest half extent would make `inner` negative and turn the clamp range
  // below inside out. A box of 1 x 2 x 4 allows at most 0.5.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  segments = std::max(segments, 1);
  const Vec3 inner = half - radius;
  const int cells = 2 * segments + 1;
  MeshBuilder builder;
  for (const FaceAxes& f : kBoxFaces) {
    auto point = [&](float u, float v) {
      // AddGrid passes fractions, and rounding recovers the whole grid index where truncation
      // could fall one short. The dot product picks the half extent along the face's tangent.
      const float x = RoundedCoordinate(static_cast<int>(std::lround(u * cells)), segments,
                                        glm::dot(glm::abs(f.tangent), half), radius);
      const float y = RoundedCoordinate(static_cast<int>(std::lround(v * cells)), segments,
                                        glm::dot(glm::abs(f.bitangent), half), radius);
      const Vec3 onCube = f.normal * half + f.tangent * x + f.bitangent * y;
      // The nearest point of the inner box is the centre of the rounding. Pushing out from it by
      // `radius` leaves the flat middle in place and brings neighbouring faces to the same edge
      // points: with half 1 and radius 0.2, the edge point (1, 1, 0) becomes (0.941, 0.941, 0)
      // from either side.
      const Vec3 core = glm::clamp(onCube, -inner, inner);
      const Vec3 out = onCube - core;
      // With a radius of 0 the point is its own centre, and normalizing a zero vector would give
      // NaN.
      return glm::dot(out, out) > 0 ? core + glm::normalize(out) * radius : onCube;
    };
    builder.AddGrid(cells, cells, point, color);
  }
  return builder.Build();
}

MeshPtr Sphere(float radius, int segments, int rings, Vec4 color) {
  std::vector<ProfilePoint> profile;
  // At least two rings are needed: with one, both profile points would lie on the axis and no
  // surface would remain.
  AddArc(profile, Vec2(0), radius, -kPi / 2, kPi / 2, std::max(rings, 2));
  // The cosine of a float quarter turn is not exactly 0; setting it makes all corners at a pole
  // the same point.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, std::max(segments, 3), color);
}

MeshPtr Capsule(float radius, float height, int segments, int rings, Vec4 color) {
  // Half the length of the straight wall: height 2 and radius 0.5 give 0.5. A height below two
  // radii gives 0, so the result is a sphere of the full radius, and the empty strip between the
  // arcs is dropped.
  const float straight = std::max(height - 2 * radius, 0.0f) / 2;
  std::vector<ProfilePoint> profile;
  AddArc(profile, Vec2(0, -straight), radius, -kPi / 2, 0, std::max(rings, 1));
  AddArc(profile, Vec2(0, straight), radius, 0, kPi / 2, std::max(rings, 1));
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, std::max(segments, 3), color);
}

MeshPtr Cylinder(float radius, float height, int segments, Vec4 color) {
  const float h = height / 2;
  // The first and last pairs of points sweep out the bottom and top caps, the middle pair the
  // wall.
  return Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, std::max(segments, 3), color);
}

MeshPtr Cone(float radius, float height, int segments, Vec4 color) {
  const float h = height / 2;
  return Lathe({{0, -h}, {radius, -h}, {0, h}}, std::max(segments, 3), color);
}

MeshPtr Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments, Vec4 color) {
  std::vector<ProfilePoint> profile;
  // The circle starts at its innermost point and passes the bottom, the outside and the top, so
  // the faces point out of the tube all the way round.
  AddArc(profile, Vec2(majorRadius, 0), minorRadius, -kPi, kPi, std::max(minorSegments, 3));
  // Float sines of -pi and pi differ in sign, so the end is copied from the start to close the
  // tube exactly.
  profile.back() = profile.front();
  return Lathe(profile, std::max(majorSegments, 3), color);
}

MeshPtr Plane(float width, float depth, Vec4 color) {
  MeshBuilder builder;
  const float x = width / 2;
  const float z = depth / 2;
  builder.AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
  return builder.Build();
}

MeshPtr ShadowBlob(float radius, float darkness, int segments) {
  const int n = std::max(segments, 3);
  const Vec3 up(0, 1, 0);
  // The vertices are set up by hand because MeshBuilder gives a face one colour, and the fade
  // needs opaque and clear corners in one triangle. The centre is vertex 0 and the rim follows
  // from 1.
  std::vector<MeshVertex> vertices{MeshVertex{Vec3(0), up, Vec4(0, 0, 0, darkness)}};
  std::vector<uint32_t> indices;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    vertices.push_back(MeshVertex{Vec3(std::sin(a), 0, std::cos(a)) * radius, up, Vec4(0)});
    const auto rim = static_cast<uint32_t>(i + 1);
    // The last triangle wraps round to the first rim vertex: three segments give (0, 1, 2), (0, 2,
    // 3) and (0, 3, 1).
    indices.insert(indices.end(), {0u, rim, static_cast<uint32_t>(i + 1 < n ? i + 2 : 1)});
  }
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

MeshPtr HeightField(const HeightFieldDesc& desc) {
  MeshBuilder builder;
  const int nx = std::max(desc.cellsX, 1);
  const int nz = std::max(desc.cellsZ, 1);
  auto corner = [&](int i, int j) {
    // Corner 0 lies at minus half the width and corner nx at plus half: width 50 in 25 cells gives
    // -25, -23 and so on up to 25.
    const float x = (static_cast<float>(i) / static_cast<float>(nx) - 0.5f) * desc.width;
    const float z = (static_cast<float>(j) / static_cast<float>(nz) - 0.5f) * desc.depth;
    return Vec3(x, desc.height(x, z), z);
  };
  auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
    // The colour callback needs the normal before the triangle is added, so it is worked out here
    // as well as in the builder.
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    builder.AddTriangle(a, b, c, desc.color((a + b + c) / 3.0f, n));
  };
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < nx; ++i) {
      const Vec3 a = corner(i, j);
      const Vec3 b = corner(i, j + 1);
      const Vec3 c = corner(i + 1, j + 1);
      const Vec3 d = corner(i + 1, j);
      // The halves go in separately, as each gets its own colour from its centre and slope. Both
      // run from `a` towards +Z first, which makes them face up.
      triangle(a, b, c);
      triangle(a, c, d);
    }
  }
  return builder.Build();
}

}  // namespace platform::primitives
