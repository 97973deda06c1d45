/*
 * Runs one endless opacity tween from Awake until OnDestroy kills it.
 */
#include "effects/CMN_FadeYoyo.hpp"

#include <cassert>

#include "effects/CanvasFade.hpp"
#include "platform/tween/TweenDesc.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace effects {

void CMN_FadeYoyo::Awake() {
  auto* group = GetComponent<platform::CanvasGroup>();
  assert(group && "CMN_FadeYoyo fades the CanvasGroup on its own object");
  // Yoyo loops play every second pass backwards: by default 0.5 s towards opacity 0 and 0.5 s
  // back, a 1 s blink.
  m_tw = FadeCanvasGroup(*this, *group, m_EndAlpha, m_FadeTime)
             .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kYoyo);
}

void CMN_FadeYoyo::OnDestroy() {
  m_tw.Kill();
}

}  // namespace effects
