/*
 * Checks generated meshes by geometry instead of stored vertex lists: closed surfaces, enclosed
 * volume, normals, bounds and triangle counts. One table of closed shapes with their exact volumes
 * feeds both the volume test and the normal test, which adds two open surfaces. The helpers
 * compare corners by position, because faces keep vertices of their own and indices alone would
 * not show which triangles touch. The last test covers MeshBuilder, which merges placed copies
 * into one mesh.
 */
#include "platform/render/Primitives.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/render/MeshBuilder.hpp"

namespace platform {
namespace {

struct ShapeCase {
  std::string name;
  MeshPtr mesh;
  float volume;     // expected, cubic metres; 0 for open surfaces
  float tolerance;  // fraction of the volume (facets cut into round shapes)
};

// Vertices with the same position (to a micrometre) count as one corner.
using Corner = std::tuple<long, long, long>;
// Rounding to whole numbers gives keys that compare exactly: a coordinate of 0.5 becomes 50000,
// and tiny float differences between faces mostly vanish.
Corner CornerOf(Vec3 p) {
  return {std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f)};
}

// Every directed edge of a closed, consistently wound surface is met once in reverse.
bool IsClosed(const Mesh& mesh) {
  // Counts each directed edge. A box has 12 triangles, so 36 directed edges that must pair up into
  // 18.
  std::map<std::pair<Corner, Corner>, int> edges;
  const auto& v = mesh.vertices();
  const auto& ix = mesh.indices();
  for (size_t t = 0; t < ix.size(); t += 3)
    for (int k = 0; k < 3; ++k)
      ++edges[{CornerOf(v[ix[t + k]].position), CornerOf(v[ix[t + (k + 1) % 3]].position)}];
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    // A count above 1 means two triangles run along an edge the same way, so one is flipped or
    // doubled; a missing reverse means a hole.
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

// Signed volume by the divergence theorem: positive when the faces point outwards.
float SignedVolume(const Mesh& mesh) {
  double sum = 0;
  const auto& v = mesh.vertices();
  const auto& ix = mesh.indices();
  for (size_t t = 0; t < ix.size(); t += 3)
    sum += glm::dot(v[ix[t]].position, glm::cross(v[ix[t + 1]].position, v[ix[t + 2]].position));
  // Each triple product is six times the signed volume of the tetrahedron from the origin to a
  // triangle. On a closed surface the parts outside cancel, so the origin may lie anywhere.
  return static_cast<float>(sum / 6);
}

// Volumes are those of the ideal round shapes; facets cut inside them, hence the tolerances. A
// 32-sided cylinder has about 0.6% less than the true one, within its 2%. The rounded box adds to
// its 1.2 m cube six slabs, twelve quarter cylinders (three whole ones) and eight octants (one
// sphere). The capsule's height of 2 includes its caps, leaving a cylinder 1 m long.
std::vector<ShapeCase> ClosedShapes() {
  const float pi = kPi;
  return {
      {"box", primitives::Box(Vec3(1, 2, 3)), 6, 1e-4f},
      // An inner 1.2 m cube grown by 0.4 m: faces, quarter-cylinder edges and sphere-octant corners.
      {"rounded box", primitives::RoundedBox(Vec3(2), 0.4f, 3),
       1.728f + 6 * 1.44f * 0.4f + 3 * 1.2f * pi * 0.16f + 4.0f / 3 * pi * 0.064f, 0.03f},
      {"sphere", primitives::Sphere(1, 24, 16), 4.0f / 3 * pi, 0.05f},
      {"capsule", primitives::Capsule(0.5f, 2, 24, 8), pi * 0.25f * 1 + 4.0f / 3 * pi * 0.125f, 0.05f},
      {"cylinder", primitives::Cylinder(1, 2, 32), 2 * pi, 0.02f},
      {"cone", primitives::Cone(1, 3, 32), pi, 0.02f},
      {"torus", primitives::Torus(2, 0.5f, 32, 16), 2 * pi * pi * 2 * 0.25f, 0.04f},
  };
}

TEST(PrimitivesTest, ClosedShapesAreWatertightOutwardFacingAndOfTheRightVolume) {
  for (const ShapeCase& c : ClosedShapes()) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.mesh->TriangleCount(), 0);
    EXPECT_TRUE(IsClosed(*c.mesh));
    EXPECT_NEAR(SignedVolume(*c.mesh), c.volume, c.volume * c.tolerance);
  }
}

TEST(PrimitivesTest, NormalsAreUnitLengthAndFlatPerFace) {
  auto shapes = ClosedShapes();
  // Open surfaces enclose no volume, so they join only here.
  shapes.push_back({"plane", primitives::Plane(2, 3), 0, 0});
  shapes.push_back({"height field", primitives::HeightField({}), 0, 0});
  for (const ShapeCase& c : shapes) {
    SCOPED_TRACE(c.name);
    const auto& v = c.mesh->vertices();
    const auto& ix = c.mesh->indices();
    for (size_t t = 0; t < ix.size(); t += 3) {
      // The winding gives the face's direction, so a normal pointing inwards fails as well. A
      // triangle without area would give NaN here and fail the comparison below.
      const Vec3 face = glm::normalize(
          glm::cross(v[ix[t + 1]].position - v[ix[t]].position, v[ix[t + 2]].position - v[ix[t]].position));
      for (int k = 0; k < 3; ++k) {
        ASSERT_NEAR(glm::length(v[ix[t + k]].normal), 1, 1e-4f);
        // 0.999 allows about 2.5 degrees, too little for normals smoothed across neighbouring
        // faces.
        ASSERT_GT(glm::dot(v[ix[t + k]].normal, face), 0.999f);
      }
    }
  }
}

TEST(PrimitivesTest, CountsFollowTheSegments) {
  EXPECT_EQ(primitives::Box(Vec3(1))->TriangleCount(), 12);
  EXPECT_EQ(primitives::Box(Vec3(1))->vertices().size(), 24u);  // four corners per face
  // Per segment, two triangles for the side and one for each cap.
  EXPECT_EQ(primitives::Cylinder(1, 1, 8)->TriangleCount(), 8 * 4);
  EXPECT_EQ(primitives::Cone(1, 1, 8)->TriangleCount(), 8 * 2);
  // The two middle rows have two triangles per segment, the two rows at the poles only one.
  EXPECT_EQ(primitives::Sphere(1, 8, 4)->TriangleCount(), 8 * 2 * 2 + 8 * 2);
  EXPECT_EQ(primitives::Torus(2, 1, 10, 6)->TriangleCount(), 10 * 6 * 2);
  EXPECT_EQ(primitives::Plane(1, 1)->TriangleCount(), 2);
}

TEST(PrimitivesTest, BoundsAreTheFullExtentsCentredOnTheOrigin) {
  const MeshPtr box = primitives::Box(Vec3(2, 4, 6));
  EXPECT_EQ(box->boundsMin(), Vec3(-1, -2, -3));
  EXPECT_EQ(box->boundsMax(), Vec3(1, 2, 3));
  // The distance to a corner: half extents 1, 2 and 3 give 1 + 4 + 9 = 14.
  EXPECT_NEAR(box->boundsRadius(), std::sqrt(14.0f), 1e-5f);
  const MeshPtr capsule = primitives::Capsule(0.5f, 3);
  EXPECT_NEAR(capsule->boundsMax().y, 1.5f, 1e-5f);
  EXPECT_NEAR(capsule->boundsMin().y, -1.5f, 1e-5f);
}

TEST(PrimitivesTest, HeightFieldFollowsItsHeightAndFacesUp) {
  primitives::HeightFieldDesc desc;
  desc.width = 10;
  desc.depth = 20;
  desc.cellsX = 5;
  desc.cellsZ = 4;
  desc.height = [](float x, float z) { return 0.1f * x + 0.05f * z; };
  const MeshPtr ground = primitives::HeightField(desc);
  EXPECT_EQ(ground->TriangleCount(), 5 * 4 * 2);
  for (const MeshVertex& v : ground->vertices()) {
    EXPECT_NEAR(v.position.y, 0.1f * v.position.x + 0.05f * v.position.z, 1e-5f);
    // This slope's true normal has y = 1 / sqrt(1 + 0.01 + 0.0025), about 0.99.
    EXPECT_GT(v.normal.y, 0.9f);
  }
  EXPECT_EQ(ground->boundsMin().x, -5);
  EXPECT_EQ(ground->boundsMax().z, 10);
}

TEST(PrimitivesTest, ShadowBlobFacesUpDarkAtTheCentreAndFadesToNothingAtItsRim) {
  const MeshPtr blob = primitives::ShadowBlob(0.5f, 0.4f, 12);
  ASSERT_EQ(blob->TriangleCount(), 12);
  const auto& v = blob->vertices();
  const auto& idx = blob->indices();
  for (size_t t = 0; t < idx.size(); t += 3) {
    const Vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0) << t;  // the front is up
  }
  for (const MeshVertex& vertex : v) {
    EXPECT_EQ(Vec3(vertex.color), Vec3(0));
    EXPECT_FLOAT_EQ(vertex.position.y, 0);
    const float r = glm::length(vertex.position);
    // Only the centre and the rim have vertices, so the fade comes from blending the alpha across
    // each triangle.
    EXPECT_NEAR(vertex.color.a, r < 1e-6f ? 0.4f : 0.0f, 1e-3f);  // kept as a half float
    if (r > 1e-6f) {
      EXPECT_NEAR(r, 0.5f, 1e-5f);
    }
  }
}

TEST(MeshBuilderTest, DropsDegenerateTrianglesAndAppendsPlacedCopies) {
  MeshBuilder builder;
  // Three points on one line span no area and so have no normal.
  builder.AddTriangle(Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec4(1));
  EXPECT_EQ(builder.VertexCount(), 0);
  const MeshPtr box = primitives::Box(Vec3(1));
  // Scaled first, then moved: the copy spans x from 9 to 11. Its volume of 2 and the plain box's 1
  // make the 3 expected below.
  builder.Append(*box, glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::scale(Mat4(1), Vec3(2, 1, 1)));
  builder.Append(*box, Mat4(1));
  const MeshPtr merged = builder.Build();
  EXPECT_EQ(merged->TriangleCount(), 24);
  EXPECT_EQ(merged->boundsMax(), Vec3(11, 0.5f, 0.5f));
  EXPECT_NEAR(SignedVolume(*merged), 3, 1e-4f);
  // The uneven scale would stretch normals along x to another length if they were not made unit
  // length again.
  for (const MeshVertex& v : merged->vertices()) EXPECT_NEAR(glm::length(v.normal), 1, 1e-5f);
}

}  // namespace
}  // namespace platform
