#include "platform/ui/UiMesh.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A quad of the table: where it is (a 10 x 10 square at x, y) and its ink.
struct Quad {
  float x, y;
  char ink;  // 'p' plain, 's' a sprite of page 0, 't' page 1, 'g' glyphs
};

void Add(UiMesh& mesh, const Quad& q) {
  const UiRect rect{{q.x, q.y}, {10, 10}};
  if (q.ink == 'p')
    mesh.AddPlainRect(rect, Vec4(1));
  else
    mesh.AddRect(rect, Vec2(0), Vec2(1), Vec4(1), q.ink == 't' ? 1 : 0, q.ink == 'g');
}

// The batches' inks in drawing order, and the x of each quad as drawn.
std::string Inks(const UiMesh& mesh) {
  std::string inks;
  for (const UiBatch& b : mesh.batches()) inks += b.plain ? 'p' : b.glyph ? 'g' : b.page == 1 ? 't' : 's';
  return inks;
}
std::vector<float> DrawnXs(const UiMesh& mesh) {
  std::vector<float> xs;
  for (size_t v = 0; v < mesh.vertices().size(); v += 4) xs.push_back(mesh.vertices()[v].position.x);
  return xs;
}

// A quad joins the latest batch of its ink unless a batch after that one overlaps it: then it
// must be drawn after that batch, so it opens a new one.
TEST(UiMeshTest, AQuadJoinsAnEarlierBatchOfItsInkOnlyPastBatchesItDoesNotOverlap) {
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::string inks;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {"panels side by side", {{0, 0, 'p'}, {0, 0, 's'}, {20, 0, 'p'}, {20, 0, 's'}}, "ps", {0, 20, 0, 20}},
      {"one panel over another", {{0, 0, 'p'}, {0, 0, 's'}, {5, 5, 'p'}, {5, 5, 's'}}, "psps", {0, 0, 5, 5}},
      {"touching edges do not overlap", {{0, 0, 'p'}, {10, 0, 's'}, {20, 0, 'p'}}, "ps", {0, 20, 10}},
      {"pages and glyphs apart",
       {{0, 0, 's'}, {20, 0, 't'}, {40, 0, 'g'}, {60, 0, 's'}},
       "stg",
       {0, 60, 20, 40}},
      {"the same ink stays in order", {{0, 0, 's'}, {5, 0, 's'}, {2, 0, 's'}}, "s", {0, 5, 2}},
  };
  for (const Case& c : cases) {
    UiMesh mesh;
    for (const Quad& q : c.quads) Add(mesh, q);
    EXPECT_EQ(Inks(mesh), c.inks) << c.what;
    EXPECT_EQ(DrawnXs(mesh), c.xs) << c.what;
    EXPECT_EQ(mesh.quadCount(), c.quads.size()) << c.what;
  }
}

TEST(UiMeshTest, AQuadNeverJoinsABatchOfAnotherClipOrOneTooFarBack) {
  UiMesh mesh;
  Add(mesh, {0, 0, 'p'});
  mesh.SetClip(true, UiRect{{0, 0}, {100, 100}});
  Add(mesh, {20, 0, 'p'});
  EXPECT_EQ(mesh.batches().size(), 2u) << "another clip";
  mesh.Clear();
  Add(mesh, {0, 0, 'p'});
  // Each overlaps the one before, so none joins another.
  for (size_t i = 0; i < UiMesh::kLookBack; ++i)
    Add(mesh, {20.0f + 5 * static_cast<float>(i), 0, i % 2 ? 's' : 't'});
  Add(mesh, {-20, 0, 'p'});
  EXPECT_EQ(mesh.batches().size(), UiMesh::kLookBack + 2) << "the first plain batch is out of reach";
  EXPECT_TRUE(mesh.batches().back().plain);
}

TEST(UiMeshTest, ClearingKeepsNothingOfTheFrameBefore) {
  UiMesh mesh;
  Add(mesh, {0, 0, 'p'});
  Add(mesh, {0, 0, 's'});
  mesh.Clear();
  Add(mesh, {0, 0, 's'});
  EXPECT_EQ(Inks(mesh), "s");
  EXPECT_EQ(mesh.vertices().size(), 4u);
  EXPECT_EQ(mesh.batches().front().firstQuad, 0u);
}

}  // namespace
}  // namespace platform
