#include "content/dev/WindowGalleryScene.hpp"

#include "content/dev/WindowGalleryDirector.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintWindowController.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

using platform::GameObject;

namespace {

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
  auto& director = s.CreateObject("WindowGalleryDirector").AddComponent<WindowGalleryDirector>();
  GameObject& newMedal = *s.Find("GetNewMedalWindow");
  director.newMedal = newMedal.GetComponent<hub::MainGetNewMedalWindow>();
  director.newMedalWindow = newMedal.GetComponent<platform::WindowToggle>();
  director.banner = s.Find("TroffiTabView")->GetComponent<hub::TroffiTabView>();
  director.sign = &BuildSign(s);
}

}  // namespace content
