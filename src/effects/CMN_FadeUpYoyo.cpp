#include "effects/CMN_FadeUpYoyo.hpp"

#include <cassert>

#include "effects/FadeUpMotion.hpp"
#include "platform/tween/TweenDesc.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"

namespace effects {

void CMN_FadeUpYoyo::Awake() {
  m_can = GetComponent<platform::CanvasGroup>();
  m_rect = GetComponent<platform::RectTransform>();
  assert(m_can && m_rect && "CMN_FadeUpYoyo needs a CanvasGroup and a RectTransform on its object");
  const platform::Vec3 p = FadeUpMotion::LocalPosition(*m_rect);
  m_Initpos_x = p.x;
  m_Initpos_y = p.y;
  m_Initpos_z = p.z;
}

void CMN_FadeUpYoyo::OnEnable() {
  FadeUpMotion::Play(*this, *m_can, *m_rect, platform::TweenDesc::kEndless, m_tw1, m_tw2);
}

void CMN_FadeUpYoyo::OnDisable() {
  FadeUpMotion::Reset(*m_can, *m_rect, {m_Initpos_x, m_Initpos_y, m_Initpos_z}, m_tw1, m_tw2);
}

}  // namespace effects
