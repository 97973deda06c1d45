#include "platform/ui/Image.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/SpriteAtlas.hpp"
#include "platform/ui/SpriteImage.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

// A 32 x 32 ring 2 pixels wide, sliced 8 pixels in from every side, with one dot of ink at `dot`.
bool HollowWithDotAt(glm::ivec2 dot) {
  SpriteImage image(32, 32);
  image.Fill([](Vec2 p) { return SpriteImage::Ring(p, Vec2(16), 15.5f, 2); }, Vec4(1));
  if (dot.x >= 0) image.Blend(dot.x, dot.y, Vec4(1), 1.0f / 255);
  SpriteAtlas atlas;
  return atlas.Add(image, Vec4(8)).hollow;
}

// Filtering reads a texel beyond each edge of the middle, so ink there keeps the middle drawn.
TEST(SpriteAtlasTest, ASlicedSpriteIsHollowOnlyWhenItsMiddleAndTheTexelsBesideItAreClear) {
  struct Case {
    glm::ivec2 dot;
    bool hollow;
  };
  const Case cases[] = {{{-1, -1}, true}, {{16, 16}, false}, {{8, 16}, false},
                        {{7, 16}, false}, {{16, 24}, false}, {{6, 16}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(HollowWithDotAt(c.dot), c.hollow) << "dot at " << c.dot.x << ", " << c.dot.y;
}

TEST(SpriteAtlasTest, ASpriteWithoutSlicesIsNeverHollow) {
  SpriteAtlas atlas;
  EXPECT_FALSE(atlas.Add(SpriteImage(16, 16)).hollow);
}

// A 32 x 32 grey sprite with a white frame `frame` pixels wide, and a dark dot at `dot` if any.
SpriteImage FramedWithDotAt(int frame, glm::ivec2 dot) {
  SpriteImage image(32, 32);
  image.Fill([](Vec2) { return -10.0f; }, Vec4(0.5f, 0.5f, 0.5f, 1));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (std::min({x, y, 31 - x, 31 - y}) < frame) image.Blend(x, y, Vec4(1), 1);
  if (dot.x >= 0) image.Blend(dot.x, dot.y, Vec4(0, 0, 0, 1), 1);
  return image;
}

// The flat colour starts one texel inside the frame (filtering reads the frame's last texel); a
// frame as wide as the border, or ink in the middle or beside it, leaves the whole sprite textured.
TEST(SpriteAtlasTest, AFlatMiddleAndWhereItsColourBeginsInsideEachBorderAreFound) {
  struct Case {
    int frame;
    glm::ivec2 dot;
    bool flat;
    Vec4 inset;
  };
  const Case cases[] = {
      {2, {-1, -1}, true, Vec4(3)},          {0, {-1, -1}, true, Vec4(0)},
      {8, {-1, -1}, false, Vec4(8)},         {2, {16, 16}, false, Vec4(8)},
      {2, {7, 16}, false, Vec4(8)},          {2, {5, 16}, true, Vec4(7, 3, 3, 3)},
      {2, {16, 28}, true, Vec4(3, 3, 3, 5)},
  };
  for (const Case& c : cases) {
    SpriteAtlas atlas;
    const Sprite& sprite = atlas.Add(FramedWithDotAt(c.frame, c.dot), Vec4(8));
    EXPECT_EQ(sprite.flatMiddle.has_value(), c.flat)
        << "frame " << c.frame << " dot " << c.dot.x << ", " << c.dot.y;
    EXPECT_EQ(sprite.flatInset, c.inset) << "frame " << c.frame << " dot " << c.dot.x << ", " << c.dot.y;
    if (c.flat) {
      EXPECT_NEAR(sprite.flatMiddle->r, 0.5f, 1.0f / 255);
    }
  }
}

struct Coverage {
  float all = 0, plain = 0;
};

Coverage CoverageOf(const UiMesh& mesh) {
  Coverage c;
  for (const UiBatch& batch : mesh.batches())
    for (uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
      const UiVertex* v = &mesh.vertices()[static_cast<size_t>(q) * 4];
      const float area = (v[2].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y);
      c.all += area;
      if (batch.plain) c.plain += area;
    }
  return c;
}

// A border drawn round a panel blended its clear middle over the whole panel for nothing; a panel's
// one-colour middle, and the one-colour inner part of its borders, are drawn without a texture.
TEST(ImageTest, ASlicedPanelIsCoveredOnceMostlyInPlainColourAndABorderLeavesOutItsClearMiddle) {
  testworld::TestWorld world;
  Image* images[3] = {};  // the panel, its border, an unsliced white rectangle of the same size
  world.Build([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const ProceduralSprites& sprites = UiSystem::Of(scene.world()).sprites();
    const Sprite* looks[3] = {&sprites.panel(), &sprites.outline(), nullptr};
    for (int i = 0; i < 3; ++i) {
      GameObject& o = scene.CreateObject("Panel", &canvas);
      o.AddComponent<RectTransform>().sizeDelta = Vec2(400, 300);
      images[i] = &o.AddComponent<Image>();
      images[i]->sprite = looks[i];
      images[i]->type = looks[i] ? Image::Type::kSliced : Image::Type::kSimple;
    }
  });
  const auto drawnAlone = [&](int shown) {
    for (int i = 0; i < 3; ++i) images[i]->SetEnabled(i == shown);
    UiMesh mesh;
    UiSystem::Of(world.world()).BuildMesh(mesh);
    return CoverageOf(mesh);
  };
  const Coverage panel = drawnAlone(0), rim = drawnAlone(1), rect = drawnAlone(2);
  EXPECT_NEAR(panel.all, rect.all, rect.all * 1e-4f) << "every pixel of the panel once";
  EXPECT_EQ(rect.plain, rect.all);
  EXPECT_GT(panel.plain, panel.all * 0.8f);
  EXPECT_LT(rim.all, rect.all * 0.3f);
  EXPECT_EQ(rim.plain, 0) << "the clear middle is left out, not drawn plain";
}

}  // namespace
}  // namespace platform
