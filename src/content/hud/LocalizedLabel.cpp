#include "content/hud/LocalizedLabel.hpp"

#include "player/LocalizedCaptions.hpp"

namespace content {

void LocalizedLabel::OnEnable() {
  const player::LocalizedCaptions::Caption caption{m_Label, &m_Text};
  player::LocalizedCaptions::Write({&caption, 1}, store());
}

}  // namespace content
