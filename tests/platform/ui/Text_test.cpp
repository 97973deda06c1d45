/*
 * Checks text from the font face up to the quads that reach the mesh: glyph coverage, kerning,
 * outline glyphs, the search for a font file and the layout of a Text component. The font tests
 * take the Font from a world's UiSystem, or open one on an atlas of their own. The TextTest
 * fixture puts a label under a canvas; its tests either ask the label for a layout or let the
 * UiSystem build the whole mesh and count quads.
 */
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/FontLocator.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

TEST(Font, CoversEveryCharacterTheGameShowsAndBoxesTheRest) {
  testworld::TestWorld world;
  Font* font = UiSystem::Of(world.world()).font();
  ASSERT_NE(font, nullptr) << "install " << FontLocator::kFontPackage;
  std::vector<char32_t> codes;
  RichText::DecodeUtf8("〜♪「」m(_ _)m(´∀｀)アイテムショップ回復ゴールドABCxyz0189!?", codes);
  for (char32_t c : codes) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<uint32_t>(c);
  // U+10FFFD is a private-use code point. HasGlyph has to deny it, yet Glyph must still give
  // something with a size and an advance, so that an unknown character shows as a box and takes up
  // room.
  EXPECT_FALSE(font->HasGlyph(0x10FFFD));
  const GlyphInfo& box = font->Glyph(0x10FFFD, 32, false);
  EXPECT_GT(box.size.x, 0);
  EXPECT_GT(box.advance, 0);
}

TEST(Font, KernsPairsFromTheFacesKerningTable) {
  std::string error;
  const FontLocator::Faces faces = FontLocator::Find({"DejaVu Sans"}, false, error);
  if (faces.regular.empty()) GTEST_SKIP() << "no face with a kerning table: " << error;
  // Declared before the font, which is opened on it, so the atlas is destroyed after the font.
  GlyphAtlas atlas;
  std::unique_ptr<Font> font = Font::Open(faces.regular, faces.bold, atlas, error);
  ASSERT_NE(font, nullptr) << error;
  // Negative kerning pulls a pair together. Both sizes of "To" are below zero, so "less than"
  // means that the pair moves further at 32 px than at 16 px.
  EXPECT_LT(font->Kerning(U'A', U'V', 32, false), 0);
  EXPECT_LT(font->Kerning(U'T', U'o', 32, false), font->Kerning(U'T', U'o', 16, false))
      << "scales with the size";
  EXPECT_EQ(font->Kerning(U'o', U'o', 32, false), 0);
}

TEST(Font, AnOutlineGlyphIsTheGlyphGrownByItsRadiusAllRound) {
  testworld::TestWorld world;
  Font* font = UiSystem::Of(world.world()).font();
  ASSERT_NE(font, nullptr) << "install " << FontLocator::kFontPackage;
  for (const char32_t code : {U'V', U'o', U'回'})
    for (const float radius : {1.5f, 4.0f}) {
      // Copied, while the outline is held by reference: the check further down compares its
      // address.
      const GlyphInfo fill = font->Glyph(code, 64, true);
      const GlyphInfo& outline = font->OutlineGlyph(code, 64, true, radius);
      const glm::ivec2 grown = outline.size - fill.size;
      for (const int axis : {0, 1}) {
        // The radius counts on both sides. A radius of 1.5 should add 3 px and 2 to 6 pass; a
        // radius of 4 should add 8 px and 7 to 11 pass, which leaves room for rounding to whole
        // pixels.
        EXPECT_GE(grown[axis], static_cast<int>(2 * radius) - 1) << static_cast<uint32_t>(code);
        EXPECT_LE(grown[axis], static_cast<int>(2 * radius) + 3) << static_cast<uint32_t>(code);
      }
      EXPECT_NEAR(outline.bearing.x, fill.bearing.x - radius, 1.5f);
      EXPECT_NEAR(outline.bearing.y, fill.bearing.y + radius, 1.5f);
      // The same code, size, weight and radius must give back the very same object.
      EXPECT_EQ(&outline, &font->OutlineGlyph(code, 64, true, radius)) << "made once";
    }
}

TEST(FontLocator, NamesTheFontPackageWhenNoFaceIsFound) {
  std::string error;
  const FontLocator::Faces faces = FontLocator::Find({"No Such Family Valdrune"}, false, error);
  EXPECT_TRUE(faces.regular.empty());
  EXPECT_NE(error.find("fonts-morisawa-bizud-gothic"), std::string::npos) << error;
}

class TextTest : public ::testing::Test {
 protected:
  // Each call makes its own canvas. The pointer is set inside the build scope, and the scene keeps
  // the component.
  Text& AddText(Vec2 size) {
    Text* text = nullptr;
    world.Build([&](Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& label = scene.CreateObject("Label", &canvas);
      label.AddComponent<RectTransform>().sizeDelta = size;
      text = &label.AddComponent<Text>();
    });
    return *text;
  }
  // Builds the mesh of the whole UI, so the count is the label's alone only while a test adds
  // nothing else.
  int GlyphQuads() {
    UiSystem::Of(world.world()).BuildMesh(mesh);
    return static_cast<int>(mesh.quadCount());
  }
  testworld::TestWorld world;
  UiMesh mesh;
};

// The outline is one grown glyph behind each glyph, not a copy of the text per direction: the
// title's logo cost four extra full-size layers of blending.
TEST_F(TextTest, DrawsOneQuadPerVisibleGlyphAndOneMoreEachForAnOutlineAndAShadow) {
  Text& text = AddText(Vec2(800, 200));
  text.SetText("<color=red>HP</color> 回復");
  EXPECT_EQ(GlyphQuads(), 4);
  text.outline.enabled = true;
  EXPECT_EQ(GlyphQuads(), 8);
  // The shadow adds four quads, not eight: only the glyphs cast one, their outlines do not.
  text.shadow.enabled = true;
  EXPECT_EQ(GlyphQuads(), 12);
}

TEST_F(TextTest, BestFitShrinksLongTextIntoItsBox) {
  Text& text = AddText(Vec2(300, 60));
  text.bestFit = true;
  text.minSize = 10;
  text.maxSize = 60;
  text.SetText("Short");
  UiSystem& ui = UiSystem::Of(world.world());
  // The comma makes the layout run first; the size read after it is the one that layout chose.
  const int shortSize = (text.LayoutFor(ui, Vec2(300, 60), 1), text.laidOutPixelSize());
  text.SetText("A much longer line of text that cannot fit at a large size");
  const TextLayout& layout = text.LayoutFor(ui, Vec2(300, 60), 1);
  EXPECT_LT(text.laidOutPixelSize(), shortSize);
  EXPECT_GE(text.laidOutPixelSize(), 10);
  EXPECT_TRUE(layout.Fits(Vec2(300, 60)));
}

TEST_F(TextTest, FadingTheColourKeepsTheLayout) {
  Text& text = AddText(Vec2(800, 200));
  text.SetText("ゴールド");
  UiSystem& ui = UiSystem::Of(world.world());
  const PlacedGlyph* first = text.LayoutFor(ui, Vec2(800, 200), 1).glyphs().data();
  text.color.a = 0.3f;
  // An unchanged address of the glyph array stands for a layout that was not made again.
  EXPECT_EQ(text.LayoutFor(ui, Vec2(800, 200), 1).glyphs().data(), first);
  GlyphQuads();
  // Alpha is the top byte of the packed colour: 0.3 * 255 + 0.5 gives 77.
  EXPECT_EQ(mesh.vertices().front().color >> 24, static_cast<uint32_t>(0.3f * 255 + 0.5f));
}

TEST_F(TextTest, SetTextCopiesTheViewedCharacters) {
  Text& text = AddText(Vec2(800, 200));
  {
    const std::string line = "HP 60 / 60";
    // The view covers "HP 60" and ends inside the string, so no terminator follows it. The layout
    // places five glyphs because the space counts there, though it would draw no quad.
    text.SetText(std::string_view(line).substr(0, 5));
  }  // the viewed characters are gone; the text keeps its own copy
  EXPECT_EQ(text.text(), "HP 60");
  EXPECT_EQ(text.LayoutFor(UiSystem::Of(world.world()), Vec2(800, 200), 1).glyphs().size(), 5u);
}

}  // namespace
}  // namespace platform
