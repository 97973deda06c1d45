/*
 * Asks the store on every update for a pending failure notice, and on receiving one instantiates
 * the template at the anchor with the localized message.
 */
#include "boot/SaveFailureNotice.hpp"

#include <cassert>

#include "boot/TextPair.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void SaveFailureNotice::Awake() {
  assert(m_Notice && m_Anchor && "the scene builder must give SaveFailureNotice its notice and anchor");
}

void SaveFailureNotice::Update() {
  if (!store().TakeFailureNotice()) return;
  platform::GameObject& notice = scene().Instantiate(m_Notice, m_Anchor);
  // Checking the count first avoids asking a childless notice for child 0.
  auto* label = notice.childCount() > 0 ? notice.child(0).GetComponent<platform::Text>() : nullptr;
  assert(label && "the save-failure notice needs a text on its first child");
  label->SetText(Localized(m_mes, store()));
}

}  // namespace boot
