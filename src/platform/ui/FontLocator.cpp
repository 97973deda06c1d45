/*
 * Finds the files of a regular and a bold face. The web build checks two packed paths; elsewhere
 * fontconfig is asked for each family in turn, the first one present wins, and if permitted a font
 * that covers Japanese stands in. Failure returns empty faces and a message in error, which
 * success leaves untouched.
 */
#include "platform/ui/FontLocator.hpp"

#ifdef __EMSCRIPTEN__
#include <filesystem>
#else
#include <fontconfig/fontconfig.h>
#endif

#include <memory>

namespace platform {

const std::vector<std::string>& FontLocator::PreferredFamilies() {
  static const std::vector<std::string> families{"BIZ UDPGothic", "BIZ UDGothic"};
  return families;
}

#ifdef __EMSCRIPTEN__

// A page has no fontconfig: the web build packs the preferred family's two faces under /fonts.
FontLocator::Faces FontLocator::Find(const std::vector<std::string>&, bool, std::string& error) {
  Faces packed{"/fonts/BIZUDPGothic-Regular.ttf", "/fonts/BIZUDPGothic-Bold.ttf"};
  // Both files are required; the regular face does not stand in for a missing bold here.
  if (std::filesystem::exists(packed.regular) && std::filesystem::exists(packed.bold)) return packed;
  error =
      std::string(
          "the page's font files are missing from its data file; rebuild it with scripts/web (it packs ") +
      kFontPackage + ")";
  return {};
}

#else

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

Pattern Match(const std::string& query) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
  if (!pattern) return nullptr;
  // Matching expects the configured substitutions, and then the defaults, to be applied to the
  // query first.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

// fontconfig answers with its closest font even when the family is absent, so the name has to be
// checked. A font may list several family names, hence the loop.
bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(name)) return true;
  return false;
}

std::string FileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  // The string belongs to the pattern, so it is copied out.
  return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                      : "";
}

bool CoversJapanese(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  // One hiragana, one kanji and one Latin letter stand in for full coverage.
  return FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22) && FcCharSetHasChar(chars, 'A');
}

bool IsBold(FcPattern* font) {
  int weight = 0;
  return FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD;
}

}  // namespace

FontLocator::Faces FontLocator::Find(const std::vector<std::string>& families, bool allowAnyJapanese,
                                     std::string& error) {
  if (!FcInit()) {
    error = "fontconfig could not be initialised";
    return {};
  }
  for (const std::string& family : families) {
    const Pattern regular = Match(family);
    if (!regular || !HasFamily(regular.get(), family)) continue;
    // Bold starts as the regular file and is replaced only by a bold face of the same family.
    Faces faces{FileOf(regular.get()), FileOf(regular.get())};
    const Pattern bold = Match(family + ":weight=bold");
    if (bold && HasFamily(bold.get(), family) && IsBold(bold.get())) faces.bold = FileOf(bold.get());
    return faces;
  }
  if (allowAnyJapanese) {
    // A match by language is also just the closest font, hence the check of its characters.
    const Pattern any = Match(":lang=ja");
    if (any && CoversJapanese(any.get())) {
      const std::string file = FileOf(any.get());
      return Faces{file, file};
    }
  }
  error = std::string("no Japanese font found; install the Debian package ") + kFontPackage +
          " (sudo apt-get install " + kFontPackage + ")";
  return {};
}

#endif

}  // namespace platform
