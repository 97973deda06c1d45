/*
 * Puts captions on their text objects in the stored language; a store without one gives Japanese,
 * and Write replaces the old text of each object passed in.
 */
#include "player/LocalizedCaptions.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace player {

int LocalizedCaptions::StoredLanguage(const platform::SaveStore& store) {
  return boot::SaveReader(store).Int(boot::keys::LANG, boot::JP);
}

void LocalizedCaptions::Write(std::span<const Caption> captions, int lang) {
  for (const Caption& caption : captions)
    caption.text->SetText(std::string(boot::Localized(*caption.pair, lang)));
}

}  // namespace player
