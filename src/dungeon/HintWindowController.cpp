/*
 * Shows a sign's hint in a shared window while a close-up camera takes the view. Awake finds the
 * window, its text, the camera and the camera brain by name. PUB_Open shortens the blend, raises
 * the camera and has the window's hidden event call PUB_Close, which lowers the camera and leaves
 * LateCamSpeedFix to bring the usual blend back.
 */
#include "dungeon/HintWindowController.hpp"

#include "boot/TextPair.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace dungeon {
namespace {

template <class T>
T* Named(const platform::Scene& scene, std::string_view name) {
  platform::GameObject* o = scene.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// A null parent gives null, so nested calls fall through at the first missing level, and the size
// check keeps the index in range.
platform::GameObject* Child(platform::GameObject* parent, int index) {
  if (!parent || static_cast<int>(parent->children().size()) <= index) return nullptr;
  return &parent->child(index);
}

}  // namespace

void HintWindowController::Awake() {
  const platform::Scene& s = scene();
  m_Window = Named<platform::WindowToggle>(s, "HintWindow");
  // The window's text sits three levels down, under its second child.
  platform::GameObject* text = Child(Child(Child(s.Find("HintWindow"), 1), 0), 0);
  m_HintMes = text ? text->GetComponent<platform::Text>() : nullptr;
  m_VCam = Named<platform::VirtualCamera>(s, "PlayerLookVC");
  m_BCam = Named<platform::CameraBrain>(s, "DangeonCamera");
  platform::RequireSceneReferences(*this, "HintWindowController",
                                   {VALDRUNE_SCENE_REF(m_Window), VALDRUNE_SCENE_REF(m_HintMes),
                                    VALDRUNE_SCENE_REF(m_VCam), VALDRUNE_SCENE_REF(m_BCam)});
}

void HintWindowController::PUB_Open() {
  if (!m_Window || !m_HintMes || !m_VCam || !m_BCam) return;
  // Reopened within 0.5 s of closing, the sign still has a restore pending, which would set the 2
  // s blend during the new close-up.
  CancelInvoke(&HintWindowController::LateCamSpeedFix);
  m_BCam->defaultBlend.time = kLookBlend;
  m_VCam->priority = kLookPriority;
  m_VCam->lens.nearClipPlane = kLookNearClip;
  m_HintMes->SetText(boot::StoredLanguage(store()) == boot::EN ? m_MesEN : m_MesJP);
  m_Window->Show();
  // Whichever sign opened the shared window last is the one told when it closes.
  m_Window->onHidden.RemoveAllListeners();
  m_Window->onHidden.AddListener(*this, [this] { PUB_Close(); });
}

void HintWindowController::PUB_Close() {
  m_VCam->priority = 0;
  // Waits as long as the way back takes, so that the blend time changes only after it.
  Invoke(&HintWindowController::LateCamSpeedFix, kLookBlend);
}

void HintWindowController::LateCamSpeedFix() {
  m_BCam->defaultBlend.time = kPlayBlend;
}

}  // namespace dungeon
