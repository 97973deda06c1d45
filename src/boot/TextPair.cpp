/*
 * Reads the stored language index, falling back to Japanese, and gives each caption the entry of
 * its text pair for one language.
 */
#include "boot/TextPair.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

int StoredLanguage(const platform::SaveStore& store) {
  return SaveReader(store).Int(keys::LANG, JP);
}

void WriteCaptions(std::span<const Caption> captions, int lang) {
  for (const Caption& caption : captions) caption.text->SetText(Localized(*caption.pair, lang));
}

}  // namespace boot
