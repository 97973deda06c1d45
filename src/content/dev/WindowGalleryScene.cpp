#include "content/dev/WindowGalleryScene.hpp"

#include "content/dev/WindowGalleryDirector.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintWindowController.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

using platform::GameObject;
using platform::Vec3;

namespace {

// In front of the hero at head height, looking back at his face.
void BuildCloseUp(platform::Scene& s) {
  GameObject& look = s.CreateObject("PlayerLookVC", s.FindWithTag("Player"));
  look.transform().SetLocalPosition(Vec3(0, 0.9f, 2.4f));
  look.transform().SetLocalEulerAngles(Vec3(8, 180, 0));
  look.AddComponent<platform::VirtualCamera>().priority = 0;
}

dungeon::HintWindowController& BuildSign(platform::Scene& s) {
  GameObject& sign = s.CreateObject("HintSign");
  sign.SetTag("WindowEvent");
  auto& hint = sign.AddComponent<dungeon::HintWindowController>();
  hint.m_MesJP = "道を塞ぐ岩は\n<color=orange>ハンマー</color>で壊せるようだ";
  hint.m_MesEN = "The rocks blocking the way\nlook as if a <color=orange>hammer</color>\ncould break them.";
  return hint;
}

}  // namespace

void BuildWindowGallery(platform::Scene& s) {
  BuildMain(s);
  BuildCloseUp(s);
  auto& director = s.CreateObject("WindowGalleryDirector").AddComponent<WindowGalleryDirector>();
  GameObject& newMedal = *s.Find("GetNewMedalWindow");
  director.newMedal = newMedal.GetComponent<hub::MainGetNewMedalWindow>();
  director.newMedalWindow = newMedal.GetComponent<platform::WindowToggle>();
  director.banner = s.Find("TroffiTabView")->GetComponent<hub::TroffiTabView>();
  director.sign = &BuildSign(s);
}

}  // namespace content
