/*
 * Builds the game's main scene and adds what the show of windows needs: a hint sign, a
 * conversation, a locked door and the director that drives them. BuildWindowGallery fills the
 * director's pointers partly by looking up objects by name in the finished scene and partly from
 * the parts it builds itself.
 */
#include "content/dev/WindowGalleryScene.hpp"

#include "content/areas/DungeonDoor.hpp"
#include "content/dev/WindowGalleryDirector.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/hud/ConversationLooks.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintWindowController.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MessageController.hpp"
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

// Dore greets the hero: two messages, the first with a coloured word.
void FillConversation(hub::MessageController& talk) {
  talk.m_CharName = {"ヴィーネ", "Dore"};  // as her shop names her
  // The director taps twice, so with two messages the second tap ends the talk; a third message
  // would need another tap.
  talk.m_Message = {{{"ようこそ、勇者様。\n森の奥には<color=orange>魔道具</color>が眠っています。",
                      "Welcome, brave one.\nA <color=orange>magic tool</color> sleeps deep in the forest."}},
                    {{"宝箱を見つけたら、調べてみてください。", "If you find a chest, examine it."}}};
}

}  // namespace

void BuildWindowGallery(platform::Scene& s) {
  // Has to come first: the lookups below expect its objects under exactly these names, and their
  // results are used at once.
  BuildMain(s);
  auto& director = s.CreateObject("WindowGalleryDirector").AddComponent<WindowGalleryDirector>();
  GameObject& newMedal = *s.Find("GetNewMedalWindow");
  // The window's logic and its toggle sit on the same object: the director opens it through the
  // one and hides it through the other.
  director.newMedal = newMedal.GetComponent<hub::MainGetNewMedalWindow>();
  director.newMedalWindow = newMedal.GetComponent<platform::WindowToggle>();
  director.banner = s.Find("TroffiTabView")->GetComponent<hub::TroffiTabView>();
  director.sign = &BuildSign(s);
  director.hintWindow = s.Find("HintWindow")->GetComponent<platform::WindowToggle>();
  GameObject& hud = *s.Find("HUD");
  director.talk = &BuildConversationWindow(s, hud);
  FillConversation(*director.talk);
  // A castle door on the plaza, a few steps ahead of the hero's arrival.
  director.door =
      &BuildLockedDoor(s, *s.Find("BaseArea"), ZidodoLayout::kArrival + platform::Vec3(0, 0, 4.5f), 180, 0,
                       DoorMessageHome(s, hud));
}

}  // namespace content
