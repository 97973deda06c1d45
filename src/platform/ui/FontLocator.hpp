#pragma once
#include <string>
#include <vector>

namespace platform {

// Finds font files through fontconfig at run time.
class FontLocator {
 public:
  struct Faces {
    std::string regular;
    std::string bold;
  };
  // The Debian package the game's preferred faces come from.
  static constexpr const char* kFontPackage = "fonts-morisawa-bizud-gothic";
  static const std::vector<std::string>& PreferredFamilies();

  // The first family of `families` that fontconfig really has (no substitution), else any
  // installed face that covers Japanese kana and Latin. Empty regular path with `error` naming the
  // package to install when there is none.
  static Faces Find(const std::vector<std::string>& families, bool allowAnyJapanese, std::string& error);
};

}  // namespace platform
