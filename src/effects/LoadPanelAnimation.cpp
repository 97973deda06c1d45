/*
 * Fades the loading panel and steps its label, independently of each other. Awake sets the
 * starting opacity and the tweens that m_fade asks for; the two kinds that end transparent also
 * book the object's removal.
 */
#include "effects/LoadPanelAnimation.hpp"

#include <cassert>

#include "effects/CanvasFade.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"

namespace effects {

void LoadPanelAnimation::Awake() {
  platform::GameObject* mes = gameObject().FindChild("LoadMes");
  m_LoadText = mes ? mes->GetComponent<platform::Text>() : nullptr;
  m_can = GetComponent<platform::CanvasGroup>();
  assert(m_LoadText && "a loading panel needs a child text named \"LoadMes\"");
  assert(m_can && "a loading panel needs a CanvasGroup on its own object");
  switch (m_fade) {
    case FADE_IN:
      m_can->alpha = 0;
      tw1 = FadeCanvasGroup(*this, *m_can, 1, 1.0f);
      break;
    case FADE_OUT:
      m_can->alpha = 1;
      // Opaque for 2 s and transparent at 3 s; the removal at 3.1 s leaves the fade time to
      // finish.
      tw1 = FadeCanvasGroup(*this, *m_can, 0, 1.0f).SetDelay(2.0f);
      scene().Destroy(gameObject(), 3.1f);
      break;
    case FADE_IN_OUT:
      m_can->alpha = 0;
      tw1 = FadeCanvasGroup(*this, *m_can, 1, 0.5f);
      // The delay keeps the two fades apart: in until 0.5 s, held until 1.5 s, out by 2 s, removed
      // at 2.6 s.
      tw2 = FadeCanvasGroup(*this, *m_can, 0, 0.5f).SetDelay(1.5f);
      scene().Destroy(gameObject(), 2.6f);
      break;
  }
}

void LoadPanelAnimation::FixedUpdate() {
  m_time += time().DeltaTime();
  // Ten float steps of 0.02 s fall a hair short of 0.2 s; the slack keeps the beat on the tenth step.
  if (m_time < mc_TextInterval - 1e-5f) return;
  m_time = 0;
  m_LoadText->SetText(m_load_str[static_cast<size_t>(m_text_cnt)]);
  // The index wraps from 4 to 0, so five texts at 0.2 s each make a 1 s round.
  m_text_cnt = (m_text_cnt + 1) % static_cast<int>(m_load_str.size());
}

void LoadPanelAnimation::OnDestroy() {
  tw1.Kill();
  tw2.Kill();
}

}  // namespace effects
