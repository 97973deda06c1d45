/*
 * Draws a logo label through the UI system and checks that it changes from separate glyph quads to
 * one picture after staying the same for some frames, without a visible difference. A small model
 * of the renderer samples the atlas pages and blends a mesh over a background, so both forms can
 * be compared pixel by pixel. Each call of Frame builds the UI once and brings the logo a frame
 * nearer to its picture; Settled makes enough calls to reach it. Tests skip themselves where no
 * font is found.
 */
#include "content/title/LogoText.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FontLocator.hpp"
#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/SpriteAtlas.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestWorld.hpp"

namespace content {
namespace {

using platform::UiMesh;
using platform::UiVertex;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

// Serves as the row length of glyph and sprite pages alike, so the lookups below rely on both
// atlases using pages of this size.
constexpr int kPage = platform::GlyphAtlas::kPageSize;
// No channel is 0 or 1, so ink lighter or darker than the background changes the pixel.
const Vec3 kBackground(0.3f, 0.5f, 0.7f);

// Red is in the lowest byte and alpha in the highest: 0xff0000ff gives (1, 0, 0, 1). Shifts bind
// tighter than &, so each byte is moved down before it is masked.
Vec4 Unpacked(uint32_t c) {
  return Vec4(c & 0xff, c >> 8 & 0xff, c >> 16 & 0xff, c >> 24) / 255.0f;
}

// A texel of a page stored bottom row first, at a quad's pixel (x, y) without filtering.
glm::ivec2 Texel(const UiVertex* quad, int x, int y) {
  // Corners 0 and 2 are opposite, so t runs from 0 to 1 over the quad. In a quad 10 pixels wide
  // that starts at 0, pixel 4 has its centre at 4.5 and t = 0.45. Screen asks Covers first, which
  // no quad of zero width passes, so there is a width to divide by.
  const Vec2 t = (Vec2(x, y) + 0.5f - quad[0].position) / (quad[2].position - quad[0].position);
  return glm::ivec2(glm::floor((quad[0].uv + t * (quad[2].uv - quad[0].uv)) * float(kPage)));
}

// The near edges belong to the quad and the far ones do not, so a pixel centre on the edge shared
// by two neighbours is blended once, not twice.
bool Covers(const UiVertex* quad, int x, int y) {
  const Vec2 centre = Vec2(x, y) + 0.5f;
  return glm::all(glm::greaterThanEqual(centre, quad[0].position)) &&
         glm::all(glm::lessThan(centre, quad[2].position));
}

// The screen at pixel (x, y) after every quad of the mesh is blended over the background in
// order, as the UI renderer does: glyphs read as white with their coverage as alpha.
Vec3 Screen(const UiMesh& mesh, platform::UiSystem& ui, int x, int y) {
  Vec3 colour = kBackground;
  for (const platform::UiBatch& batch : mesh.batches())
    for (uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
      const UiVertex* quad = &mesh.vertices()[static_cast<size_t>(q) * 4];
      if (!Covers(quad, x, y)) continue;
      const glm::ivec2 t = Texel(quad, x, y);
      const size_t at = static_cast<size_t>(t.y) * kPage + static_cast<size_t>(t.x);
      Vec4 texel;
      if (batch.glyph) {
        texel =
            Vec4(1, 1, 1, ui.glyphAtlas().pages()[static_cast<size_t>(batch.page)]->coverage[at] / 255.0f);
      } else {
        const auto& pixels = ui.spriteAtlas().pages()[static_cast<size_t>(batch.page)]->pixels;
        texel = Vec4(pixels[at * 4], pixels[at * 4 + 1], pixels[at * 4 + 2], pixels[at * 4 + 3]) / 255.0f;
      }
      // The first corner's colour stands for the whole quad, which holds while its four vertices
      // share one colour.
      const Vec4 source = texel * Unpacked(quad[0].color);
      // Straight alpha: white at alpha 0.25 over a channel of 0.3 gives 0.25 + 0.225 = 0.475.
      colour = Vec3(source) * source.a + colour * (1 - source.a);
    }
  return colour;
}

class LogoTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([&](platform::Scene& scene) {
      platform::GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      platform::GameObject& label = scene.CreateObject("GameTitle", &canvas);
      label.AddComponent<platform::RectTransform>().sizeDelta = Vec2(900, 240);
      group = &label.AddComponent<platform::CanvasGroup>();
      logo = &label.AddComponent<LogoText>();
    });
    logo->SetText("Valdrune");
    logo->fontSize = 120;
    logo->color = platform::Color(1.0f, 0.87f, 0.48f, 1);
    // With outline and shadow both on, each letter takes three quads, which is where the counts of
    // 8 * 3 and 7 * 3 in the tests come from.
    logo->outline.enabled = true;
    logo->outline.color = platform::Color(0.08f, 0.06f, 0.22f, 0.95f);
    logo->outline.distance = Vec2(5, -5);
    logo->shadow.enabled = true;
    logo->shadow.color = platform::Color(0, 0, 0.1f, 0.55f);
    logo->shadow.distance = Vec2(6, -8);
  }
  platform::UiSystem& ui() { return platform::UiSystem::Of(world.world()); }
  // Refills the one shared mesh and returns a reference to it, so a test that needs an earlier
  // frame has to copy it before the next call.
  const UiMesh& Frame() {
    ui().BuildMesh(mesh);
    return mesh;
  }
  // One frame more than kSettleFrames: that many still draw glyphs after a change, and the next
  // one draws the picture.
  const UiMesh& Settled() {
    for (int i = 0; i <= LogoText::kSettleFrames; ++i) Frame();
    return mesh;
  }
  // The glyph flag is needed because a single plain letter would be one quad too.
  static bool IsPicture(const UiMesh& m) { return m.quadCount() == 1 && !m.batches().front().glyph; }

  testworld::TestWorld world;
  platform::CanvasGroup* group = nullptr;
  LogoText* logo = nullptr;
  UiMesh mesh;
};

TEST_F(LogoTextTest, SettledGlyphsBecomeOnePictureThatLooksTheSameOnScreen) {
  if (!ui().font()) GTEST_SKIP() << "install " << platform::FontLocator::kFontPackage;
  const UiMesh glyphs = Frame();
  ASSERT_EQ(glyphs.quadCount(), 8u * 3) << "the fill, the outline and the shadow of each letter";
  const UiMesh& picture = Settled();
  ASSERT_TRUE(IsPicture(picture));

  const UiVertex* quad = picture.vertices().data();
  float worst = 0;
  int inked = 0;
  for (int y = static_cast<int>(quad[0].position.y); y < static_cast<int>(quad[2].position.y); ++y)
    for (int x = static_cast<int>(quad[0].position.x); x < static_cast<int>(quad[2].position.x); ++x) {
      const Vec3 expected = Screen(glyphs, ui(), x, y);
      // Keeps the worst channel of the worst pixel, so one wrong spot fails where an average would
      // hide it.
      worst = std::max(worst, glm::compMax(glm::abs(Screen(picture, ui(), x, y) - expected)));
      if (glm::compMax(glm::abs(expected - kBackground)) > 0.1f) ++inked;
    }
  EXPECT_LE(worst, 3.0f / 255) << "one layer of 8-bit rounding more than the screen's own";
  EXPECT_GT(inked, 10000) << "the comparison covered the letters";
}

TEST_F(LogoTextTest, AChangeDrawsTheGlyphsUntilItSettlesAndAnEarlierPictureComesBackAtOnce) {
  if (!ui().font()) GTEST_SKIP() << "install " << platform::FontLocator::kFontPackage;
  ASSERT_TRUE(IsPicture(Settled()));
  logo->SetText("Orvessa");
  EXPECT_EQ(Frame().quadCount(), 7u * 3);
  // The frame checked just above was the first with the new text, so counting starts at 1.
  for (int i = 1; i < LogoText::kSettleFrames; ++i) EXPECT_FALSE(IsPicture(Frame())) << "frame " << i;
  EXPECT_TRUE(IsPicture(Settled()));
  logo->SetText("Valdrune");
  EXPECT_TRUE(IsPicture(Frame()));
}

TEST_F(LogoTextTest, AFadeOfItsGroupDimsThePictureWithoutLayingItAgain) {
  if (!ui().font()) GTEST_SKIP() << "install " << platform::FontLocator::kFontPackage;
  const UiVertex first = Settled().vertices().front();
  const size_t pages = ui().spriteAtlas().pages().size();
  group->alpha = 0.4f;
  const UiMesh& faded = Frame();
  ASSERT_TRUE(IsPicture(faded));
  EXPECT_EQ(faded.vertices().front().uv, first.uv) << "the same picture";
  // The fade travels in the vertex colour: 0.4 is 102 of 255, with one step of rounding allowed.
  EXPECT_NEAR(Unpacked(faded.vertices().front().color).a, 0.4f, 1.0f / 255);
  EXPECT_EQ(ui().spriteAtlas().pages().size(), pages);
}

// A window dragged through many sizes must not fill the atlas with pictures.
TEST_F(LogoTextTest, KeepsAFewPicturesAndDrawsGlyphsAtSizesBeyondThem) {
  if (!ui().font()) GTEST_SKIP() << "install " << platform::FontLocator::kFontPackage;
  for (int i = 0; i < LogoText::kMostPictures; ++i) {
    logo->fontSize = 100 + 4 * i;
    EXPECT_TRUE(IsPicture(Settled())) << "size " << logo->fontSize;
  }
  logo->fontSize = 90;
  // One size past the limit stays as glyphs even when settled. It pushes out no stored picture
  // either, since size 100, the first one made, is back on its first frame below.
  EXPECT_EQ(Settled().quadCount(), 8u * 3);
  logo->fontSize = 100;
  EXPECT_TRUE(IsPicture(Frame()));
}

}  // namespace
}  // namespace content
