/*
 * Turns characters into bitmaps with FreeType, hands them to the atlas and caches the resulting
 * glyph records. Open builds the library, both faces and the stroker before a Font exists, so the
 * other methods use them unchecked. Glyph and OutlineGlyph look in their caches first and
 * rasterise on a miss. A face carries its current pixel size as shared state, so methods that
 * depend on it set it first.
 */
#include "platform/ui/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// The code takes bits 0 to 31, the size 32 to 47 and bold 48, so sizes must stay below 65536;
// OutlineGlyph puts its radius from bit 49 up.
uint64_t GlyphKey(char32_t code, int pixelSize, bool bold) {
  return static_cast<uint64_t>(code) | static_cast<uint64_t>(pixelSize) << 32 |
         static_cast<uint64_t>(bold) << 48;
}

glm::ivec2 SizeOf(const FT_Bitmap& bitmap) {
  return {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
}

}  // namespace

struct Font::Library {
  FT_Library library = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};  // regular, bold
  FT_Stroker stroker = nullptr;
  // The stroker and faces belong to the library, so they go first. The null checks let a
  // half-built Library be destroyed when Open fails.
  ~Library() {
    if (stroker) FT_Stroker_Done(stroker);
    for (FT_Face face : faces)
      if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<Font> Font::Open(const std::string& regularPath, const std::string& boldPath,
                                 GlyphAtlas& atlas, std::string& error) {
  auto lib = std::make_unique<Library>();
  if (FT_Init_FreeType(&lib->library)) {
    error = "FreeType could not be initialised";
    return nullptr;
  }
  // Without a bold file the regular one is opened twice, so faces[1] is valid either way.
  const std::string paths[2] = {regularPath, boldPath.empty() ? regularPath : boldPath};
  for (int i = 0; i < 2; ++i)
    if (FT_New_Face(lib->library, paths[i].c_str(), 0, &lib->faces[i])) {
      error = "cannot open font file " + paths[i];
      return nullptr;
    }
  if (FT_Stroker_New(lib->library, &lib->stroker)) {
    error = "FreeType could not make a glyph stroker";
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(std::move(lib), atlas));
}

Font::Font(std::unique_ptr<Library> library, GlyphAtlas& atlas) : lib_(std::move(library)), atlas_(atlas) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
  return FT_Get_Char_Index(lib_->faces[0], code) != 0;
}

float Font::LineHeight(int pixelSize) const {
  const FT_Face face = lib_->faces[0];
  // Scales from font units: a height of 1200 in a face of 1000 units per em gives 48 pixels at
  // size 40.
  return static_cast<float>(face->height) * static_cast<float>(pixelSize) /
         static_cast<float>(face->units_per_EM);
}

float Font::Ascender(int pixelSize) const {
  const FT_Face face = lib_->faces[0];
  return static_cast<float>(face->ascender) * static_cast<float>(pixelSize) /
         static_cast<float>(face->units_per_EM);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize, bool bold) {
  const FT_Face face = lib_->faces[bold ? 1 : 0];
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                     &delta))
    return 0;
  // FreeType counts in 1/64 pixel here: -96 is -1.5 pixels.
  return static_cast<float>(delta.x) / 64.0f;
}

const GlyphInfo& Font::Glyph(char32_t code, int pixelSize, bool bold) {
  const uint64_t key = GlyphKey(code, pixelSize, bold);
  auto it = cache_.find(key);
  // Placeholders are cached as well, so a missing character is drawn into the atlas once per size
  // and weight.
  if (it == cache_.end()) it = cache_.emplace(key, Rasterise(code, pixelSize, bold)).first;
  return it->second;
}

GlyphInfo Font::Rasterise(char32_t code, int pixelSize, bool bold) {
  const FT_Face face = lib_->faces[bold ? 1 : 0];
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0 && code != U' ') return Placeholder(pixelSize);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
    return Placeholder(pixelSize);
  const FT_GlyphSlot slot = face->glyph;
  // The bitmap lives in the face's slot, which the next load overwrites, so it is stored now.
  GlyphInfo info = Store(slot->bitmap.buffer, SizeOf(slot->bitmap), slot->bitmap.pitch,
                         {slot->bitmap_left, slot->bitmap_top});
  info.advance = static_cast<float>(slot->advance.x) / 64.0f;
  return info;
}

GlyphInfo Font::Store(const uint8_t* rows, glm::ivec2 size, int pitch, glm::ivec2 bearing) {
  GlyphInfo info;
  info.size = size;
  info.bearing = bearing;
  // An empty bitmap, as a space usually has, takes no atlas room; Rasterise still gives it an
  // advance.
  if (size.x > 0 && size.y > 0) atlas_.Store(rows, size.x, size.y, pitch, info);
  return info;
}

const GlyphInfo& Font::OutlineGlyph(char32_t code, int pixelSize, bool bold, float radius) {
  // Quarter pixels are finer than any outline width anyone would tell apart.
  const auto quarters = static_cast<uint64_t>(std::clamp(std::lround(radius * 4), 1L, 255L));
  // A radius of 2.5 gives 10 quarters; the clamp keeps 0.25 to 63.75 pixels, so the value fits in
  // eight bits above the bold flag.
  const uint64_t key = GlyphKey(code, pixelSize, bold) | quarters << 49;
  auto it = outlineCache_.find(key);
  if (it == outlineCache_.end())
    it = outlineCache_.emplace(key, RasteriseOutline(code, pixelSize, bold, static_cast<float>(quarters) / 4))
             .first;
  return it->second;
}

// The outer border of the stroked outline, filled: the glyph's own shape grown by the radius,
// its counters shrunk by as much, as drawing it shifted every way round would give.
GlyphInfo Font::RasteriseOutline(char32_t code, int pixelSize, bool bold, float radius) {
  const FT_Face face = lib_->faces[bold ? 1 : 0];
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Unlike in Rasterise, a missing character gives an empty glyph here, not a box.
  if (index == 0) return GlyphInfo{};
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  FT_Glyph glyph = nullptr;
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph))
    return GlyphInfo{};
  FT_Stroker_Set(lib_->stroker, static_cast<FT_Fixed>(std::lround(radius * 64)), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphInfo info;
  // Each step runs only if the one before succeeded. Stroking and rendering both replace the glyph
  // and free the old one, so the single FT_Done_Glyph below releases whichever is left.
  if (glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
      !FT_Glyph_StrokeBorder(&glyph, lib_->stroker, false, true) &&
      !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    info = Store(bitmap->bitmap.buffer, SizeOf(bitmap->bitmap), bitmap->bitmap.pitch,
                 {bitmap->left, bitmap->top});
  }
  FT_Done_Glyph(glyph);
  return info;
}

// A hollow box the size of a capital letter, so a missing character is visible, not silent.
GlyphInfo Font::Placeholder(int pixelSize) {
  // At size 40 the box is 20 × 28 with walls 2 thick, a side bearing of 3 and an advance of 26;
  // the minimums keep it hollow at tiny sizes.
  const int w = std::max(3, pixelSize / 2), h = std::max(4, pixelSize * 7 / 10);
  const int stroke = std::max(1, pixelSize / 16);
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke)
        pixels[static_cast<size_t>(y) * w + x] = 255;
  GlyphInfo info;
  info.size = glm::ivec2(w, h);
  info.bearing = glm::ivec2(std::max(1, pixelSize / 12), h);
  info.advance = static_cast<float>(w + 2 * info.bearing.x);
  atlas_.Store(pixels.data(), w, h, w, info);
  return info;
}

}  // namespace platform
