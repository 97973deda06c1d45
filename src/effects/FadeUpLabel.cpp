/*
 * Gives the floating labels their shared motion. Awake records the resting position, PlayFadeUp
 * starts one tween for opacity and one for height, and OnDisable undoes both so that the next
 * showing starts afresh.
 */
#include "effects/FadeUpLabel.hpp"

#include <cassert>

#include "effects/CanvasFade.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"

namespace effects {

void FadeUpLabel::Awake() {
  m_can = GetComponent<platform::CanvasGroup>();
  m_rect = GetComponent<platform::RectTransform>();
  assert(m_can && m_rect && "a floating label needs a CanvasGroup and a RectTransform on its object");
  // Read before a tween moves the label; a later reading could take a half-risen place for the
  // resting one.
  m_Initpos_x = m_rect->localPosition().x;
  m_Initpos_y = m_rect->localPosition().y;
  m_Initpos_z = m_rect->transform().localPosition().z;
}

void FadeUpLabel::PlayFadeUp(int loops) {
  platform::RectTransform* r = m_rect;
  m_tw1 = FadeCanvasGroup(*this, *m_can, 1, mc_Seconds).SetLoops(loops);
  m_tw2 = platform::Tweens::Of(world())
              .To<float>(
                  *this, r->gameObject(), [r] { return r->localPosition().y; },
                  [r](float y) { r->SetLocalPosition(platform::Vec2(r->localPosition().x, y)); }, mc_RiseY,
                  mc_Seconds)
              .SetLoops(loops);
}

void FadeUpLabel::OnDisable() {
  // Both tweens stop first, so neither can write over the values restored below.
  m_tw1.Kill();
  m_tw2.Kill();
  m_rect->SetLocalPosition(platform::Vec2(m_Initpos_x, m_Initpos_y));
  platform::Transform& t = m_rect->transform();
  // The rect's setter is given only x and y, so z goes back through the transform.
  t.SetLocalPosition(platform::Vec3(t.localPosition().x, t.localPosition().y, m_Initpos_z));
  m_can->alpha = 0;
}

}  // namespace effects
