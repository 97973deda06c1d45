#include "content/hud/LocalizedLabel.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace content {

void LocalizedLabel::OnEnable() {
  const size_t lang = store().GetInt(boot::keys::LANG, 0) == 1 ? 1 : 0;
  m_Label->SetText(std::string(m_Text[lang]));
}

}  // namespace content
