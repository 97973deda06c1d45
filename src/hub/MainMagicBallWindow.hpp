#pragma once
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class AudioClip;
class CharacterController;
class MapTargetArrow;
class MusicPlayer;
class Text;
class WindowToggle;
}  // namespace platform
namespace player {
class MainPlayerController;
}
namespace dungeon {
class HintBarMessage;
}

namespace hub {

// The return orb's question ("MagicBallWindow", the window toggle of its own object): for all of
// the hero's MP, back to the hub. Its teleport also serves the game-over window's retry. The
// builder puts this component before the toggle on the object, so it wakes with the scene even
// though the toggle hides the object at once.
class MainMagicBallWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Main{
      "MPを全て消費して、\n<color=red>スカイピア</color>に帰還しますか？",
      "Would you like to expend all of your MP\n and return to the <color=red>Zidodo</color>?"};
  static constexpr TextPair m_Ok{"帰還する", "Returning"};
  static constexpr TextPair m_Ng{"やめとく", "Cancel"};

  // Set in the scene.
  platform::Text* m_MainText = nullptr;
  platform::Text* m_OkText = nullptr;
  platform::Text* m_NgText = nullptr;
  platform::Template m_FadeInOutImg;  // fade-out-and-in, spawned under m_LoadTra
  platform::Transform* m_LoadTra = nullptr;
  platform::GameObject* m_BaseArea = nullptr;  // the hub's area
  std::vector<platform::GameObject*> m_Area;   // every stage area
  platform::Transform* m_move = nullptr;       // the hero's arrival point in the hub
  platform::MusicPlayer* m_audio = nullptr;
  const platform::AudioClip* m_BaseBGM = nullptr;
  platform::MapTargetArrow* m_MapArrow = nullptr;  // cleared on return
  platform::GameObject* m_MPCharge = nullptr;      // notice: no MP left; hides itself again
  platform::GameObject* m_NoUse = nullptr;         // notice: not here, not now; hides itself again

  bool m_UseOk = true;  // the orb may be used (false in a boss room)
  // Found: the object tagged "Player", and the scene's "HintBar".
  platform::GameObject* m_Player = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  dungeon::HintBarMessage* m_HintBar = nullptr;

  void Awake() override;

  // The orb from the tool list: the question, or the notice saying why not.
  void PUB_BtnOpen();
  // Runs when the question is shown.
  void PUB_Open();
  // "Returning": all MP spent, then home. A second tap of the same press returns once.
  void BTN_ReturnOn();
  void PUB_UseMode(bool mode) { m_UseOk = mode; }

  // The teleport to the hub: fade, hub area on, the hero there 0.7 s later, hub music. A journey
  // under way is not started again.
  void Move();
  void MoveOn();
  void StageNameView();

  bool Travelling() const;

 private:
  platform::WindowToggle& Window() const;
  // Not in a boss room, nor while the hero lies dead or a scene holds him (a cut-scene would be
  // left with its camera and the HUD switched off in an area that is gone).
  bool MayReturnNow() const;
};

}  // namespace hub
