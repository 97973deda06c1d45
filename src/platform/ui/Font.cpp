#include "platform/ui/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

struct Font::Library {
  FT_Library library = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};  // regular, bold
  ~Library() {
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
  const std::string paths[2] = {regularPath, boldPath.empty() ? regularPath : boldPath};
  for (int i = 0; i < 2; ++i)
    if (FT_New_Face(lib->library, paths[i].c_str(), 0, &lib->faces[i])) {
      error = "cannot open font file " + paths[i];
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
  return static_cast<float>(delta.x) / 64.0f;
}

const GlyphInfo& Font::Glyph(char32_t code, int pixelSize, bool bold) {
  const uint64_t key = static_cast<uint64_t>(code) | static_cast<uint64_t>(pixelSize) << 32 |
                       static_cast<uint64_t>(bold) << 48;
  auto it = cache_.find(key);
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
  GlyphInfo info;
  info.size = glm::ivec2(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
  info.bearing = glm::ivec2(slot->bitmap_left, slot->bitmap_top);
  info.advance = static_cast<float>(slot->advance.x) / 64.0f;
  if (info.size.x > 0 && info.size.y > 0)
    atlas_.Store(slot->bitmap.buffer, info.size.x, info.size.y, slot->bitmap.pitch, info);
  return info;
}

// A hollow box the size of a capital letter, so a missing character is visible, not silent.
GlyphInfo Font::Placeholder(int pixelSize) {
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
