/*
 * Books the object's removal once, at Start, with the delay m_DestoryTime holds then.
 */
#include "effects/CMN_DestoryObject.hpp"

#include "platform/core/World.hpp"

namespace effects {

void CMN_DestoryObject::Start() {
  scene().Destroy(gameObject(), m_DestoryTime);
}

}  // namespace effects
