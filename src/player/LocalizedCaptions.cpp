#include "player/LocalizedCaptions.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace player {

int LocalizedCaptions::StoredLanguage(const platform::SaveStore& store) {
  return store.GetInt(boot::keys::LANG, 0) == boot::EN ? boot::EN : boot::JP;
}

void LocalizedCaptions::Write(std::span<const Caption> captions, int lang) {
  for (const Caption& caption : captions)
    caption.text->SetText(std::string(boot::Localized(*caption.pair, lang)));
}

}  // namespace player
