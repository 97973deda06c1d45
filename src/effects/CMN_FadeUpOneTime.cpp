#include "effects/CMN_FadeUpOneTime.hpp"

namespace effects {

void CMN_FadeUpOneTime::OnEnable() {
  PlayFadeUp(1);
  Invoke(&CMN_FadeUpOneTime::Disable, 1.1f);
}

void CMN_FadeUpOneTime::Disable() {
  gameObject().SetActive(false);
}

void CMN_FadeUpOneTime::OnDisable() {
  // A stale Disable from an earlier showing would cut the next one short.
  CancelInvoke(&CMN_FadeUpOneTime::Disable);
  FadeUpLabel::OnDisable();
}

}  // namespace effects
