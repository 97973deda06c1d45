/*
 * Writes one caption in the stored language by handing the shared caption writer a list of one.
 */
#include "content/hud/LocalizedLabel.hpp"

#include "boot/TextPair.hpp"

namespace content {

void LocalizedLabel::OnEnable() {
  Relabel();
}

void LocalizedLabel::Relabel() {
  const boot::Caption caption{m_Label, &m_Text};
  boot::WriteCaptions({&caption, 1}, store());
}

}  // namespace content
