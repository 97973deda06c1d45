#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/TextLayout.hpp"

namespace platform {

// The UI's typeface (a regular and a bold face) rasterised by FreeType into a glyph atlas.
// A code the face lacks is drawn as a hollow box.
class Font : public GlyphSource {
 public:
  // Null, with a message, when a file cannot be opened.
  static std::unique_ptr<Font> Open(const std::string& regularPath, const std::string& boldPath,
                                    GlyphAtlas& atlas, std::string& error);
  ~Font() override;

  const GlyphInfo& Glyph(char32_t code, int pixelSize, bool bold) override;
  float LineHeight(int pixelSize) const override;
  float Ascender(int pixelSize) const override;
  // From the face's kerning table; a face without one (BIZ UD Gothic has none) sets as before.
  float Kerning(char32_t left, char32_t right, int pixelSize, bool bold) override;
  bool HasGlyph(char32_t code) const;
  // The glyph grown by `radius` pixels all round (FreeType's stroker), drawn once behind the fill
  // as its outline: one quad instead of a copy of the text per direction.
  const GlyphInfo& OutlineGlyph(char32_t code, int pixelSize, bool bold, float radius);

 private:
  struct Library;
  Font(std::unique_ptr<Library> library, GlyphAtlas& atlas);
  GlyphInfo Rasterise(char32_t code, int pixelSize, bool bold);
  GlyphInfo RasteriseOutline(char32_t code, int pixelSize, bool bold, float radius);
  GlyphInfo Placeholder(int pixelSize);
  GlyphInfo Store(const uint8_t* rows, glm::ivec2 size, int pitch, glm::ivec2 bearing);

  std::unique_ptr<Library> lib_;
  GlyphAtlas& atlas_;
  std::unordered_map<uint64_t, GlyphInfo> cache_;  // nodes stay put, so callers may keep pointers
  std::unordered_map<uint64_t, GlyphInfo> outlineCache_;
};

}  // namespace platform
