/*
 * Opens a locked door in exchange for one stored key. PUB_Open checks the door's saved flag and
 * then the key count, and either shows the no-key message or saves both changes and swaps the
 * closed leaf for the open one. Awake and OnDisable use the same flag to put an opened door
 * straight into its final state, with no effect or swing. Doors given the same m_key share one
 * flag, so each needs its own number.
 */
#include "dungeon/DoorControler.hpp"

#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {

void DoorControler::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  m_Volume = GetComponent<platform::BoxCollider>();
  platform::RequireSceneReferences(*this, "DoorControler",
                                   {VALDRUNE_SCENE_REF(m_DoorClose),
                                    VALDRUNE_SCENE_REF(m_DoorOpen),
                                    VALDRUNE_SCENE_REF(m_EF),
                                    {m_EasyMessage ? this : nullptr, "m_EasyMessage"},
                                    VALDRUNE_SCENE_REF(m_EasyMessageTra),
                                    {m_Volume, "the door's own BoxCollider"},
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  // PUB_Open uses this value as an index into m_keyTypeStr without a further check.
  assert(m_key_type >= 0 && m_key_type < KEY_TYPE_NUM && "m_key_type takes a KEY_TYPE");
  if (IsOpen()) ShowOpen();
}

// A door opened while its area was on is shown open when the area comes back.
void DoorControler::OnDisable() {
  // This also puts the hinge at its final angle, in case the area goes off during the one-second
  // swing.
  if (IsOpen()) ShowOpen();
}

bool DoorControler::IsOpen() const {
  return boot::SaveReader(store()).Int(boot::keys::Door(m_key), 0) != 0;
}

void DoorControler::ShowOpen() {
  m_DoorClose->SetActive(false);
  m_DoorOpen->SetActive(true);
  m_Volume->SetEnabled(false);
  if (m_Hinge) m_Hinge->SetLocalEulerAngles(platform::Vec3(0, kSwingDegrees, 0));
}

void DoorControler::PUB_Open() {
  if (IsOpen()) return;
  const std::string_view countKey = m_keyTypeStr[static_cast<size_t>(m_key_type)];
  const int count = boot::SaveReader(store()).Int(countKey, 0);
  // A count that was never saved reads as 0 and ends here too. Nothing has been changed yet, so
  // the door can be examined again. With 3 keys held, the commit below stores 2.
  if (count <= 0) {
    SayNoKey();
    return;
  }
  m_Volume->SetEnabled(false);
  m_PlayCon->PUB_SerchOff();
  // The key spent and the door opened in one commit: a crash between them loses neither.
  store().SetMany({{countKey, count - 1}, {boot::keys::Door(m_key), 1}});
  m_DoorClose->SetActive(false);
  m_DoorOpen->SetActive(true);
  m_EF->Play();
  if (m_Hinge) {
    // Reset first so that the swing covers the full 0 to -100 degrees, whatever angle the scene
    // gave the hinge.
    m_Hinge->SetLocalEulerAngles(platform::Vec3(0));
    platform::Tweens::Of(world()).LocalRotate(*this, *m_Hinge, platform::Vec3(0, kSwingDegrees, 0),
                                              kSwingSeconds);
  }
}

void DoorControler::SayNoKey() {
  platform::GameObject& message =
      scene().Instantiate(m_EasyMessage, &m_EasyMessageTra->gameObject(), m_EasyMessageTra->position(),
                          platform::Quat(1, 0, 0, 0));
  // Calling front() on an empty list is undefined, so the child must exist. A first child without
  // a text component is tolerated and keeps the template's own look.
  assert(!message.children().empty() && "m_EasyMessage's first child carries the text");
  if (auto* text = message.children().front()->GetComponent<platform::Text>())
    text->SetText(boot::Localized(m_EasyMes, store()));
}

}  // namespace dungeon
