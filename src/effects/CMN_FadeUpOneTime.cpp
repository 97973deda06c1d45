#include "effects/CMN_FadeUpOneTime.hpp"

#include <cassert>

#include "effects/FadeUpMotion.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"

namespace effects {

void CMN_FadeUpOneTime::Awake() {
  m_can = GetComponent<platform::CanvasGroup>();
  m_rect = GetComponent<platform::RectTransform>();
  assert(m_can && m_rect && "CMN_FadeUpOneTime needs a CanvasGroup and a RectTransform on its object");
  const platform::Vec3 p = FadeUpMotion::LocalPosition(*m_rect);
  m_Initpos_x = p.x;
  m_Initpos_y = p.y;
  m_Initpos_z = p.z;
}

void CMN_FadeUpOneTime::OnEnable() {
  FadeUpMotion::Play(*this, *m_can, *m_rect, 1, m_tw1, m_tw2);
  Invoke(&CMN_FadeUpOneTime::Disable, 1.1f);
}

void CMN_FadeUpOneTime::Disable() {
  gameObject().SetActive(false);
}

void CMN_FadeUpOneTime::OnDisable() {
  // A stale Disable from an earlier showing would cut the next one short.
  CancelInvoke(&CMN_FadeUpOneTime::Disable);
  FadeUpMotion::Reset(*m_can, *m_rect, {m_Initpos_x, m_Initpos_y, m_Initpos_z}, m_tw1, m_tw2);
}

}  // namespace effects
