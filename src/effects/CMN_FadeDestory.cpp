/*
 * Starts a notice's fade and books the removal of its object, both at creation.
 */
#include "effects/CMN_FadeDestory.hpp"

#include <cassert>

#include "effects/CanvasFade.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace effects {

void CMN_FadeDestory::Awake() {
  auto* group = GetComponent<platform::CanvasGroup>();
  assert(group && "CMN_FadeDestory fades the CanvasGroup on its own object");
  m_tw = FadeCanvasGroup(*this, *group, 0, 1.0f).SetDelay(2.0f);
  // The fade ends at 2 + 1 = 3 s, so the object goes half a second later.
  scene().Destroy(gameObject(), 3.5f);
}

void CMN_FadeDestory::OnDestroy() {
  m_tw.Kill();
}

}  // namespace effects
