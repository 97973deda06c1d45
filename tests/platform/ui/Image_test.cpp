#include "platform/ui/Image.hpp"

#include <gtest/gtest.h>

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

// A border drawn round a panel blended its clear middle over the whole panel for nothing.
TEST(ImageTest, ASlicedBorderLeavesOutItsClearMiddleAndAFilledPanelKeepsIt) {
  testworld::TestWorld world;
  Image* border = nullptr;
  Image* panel = nullptr;
  world.Build([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const ProceduralSprites& sprites = UiSystem::Of(scene.world()).sprites();
    for (auto [image, sprite] :
         {std::pair{&panel, &sprites.panel()}, std::pair{&border, &sprites.outline()}}) {
      GameObject& o = scene.CreateObject("Panel", &canvas);
      o.AddComponent<RectTransform>().sizeDelta = Vec2(400, 300);
      *image = &o.AddComponent<Image>();
      (*image)->sprite = sprite;
      (*image)->type = Image::Type::kSliced;
    }
  });
  UiMesh mesh;
  border->SetEnabled(false);
  UiSystem::Of(world.world()).BuildMesh(mesh);
  EXPECT_EQ(mesh.quadCount(), 9u);
  border->SetEnabled(true);
  panel->SetEnabled(false);
  UiSystem::Of(world.world()).BuildMesh(mesh);
  EXPECT_EQ(mesh.quadCount(), 8u);
}

}  // namespace
}  // namespace platform
