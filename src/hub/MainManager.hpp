#pragma once
#include <array>
#include <string>
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
namespace player {
class MainPlayerController;
}
namespace dungeon {
class HintBarMessage;
}

namespace hub {

// The scene controller of "Main" in the hub: the opening fade; on the first entry ever Dore's
// explanation of the hub, typed message by message while the camera viewpoints are switched off
// one after the other; on every later entry only the hub's name. Each entry also opens the hub's
// list windows briefly so that their lists stand at the top, and the attack explanation is offered
// once per save.
class MainManager : public platform::Component {
 public:
  static constexpr int kMessages = 14;
  static constexpr int kViewpoints = 10;
  static constexpr size_t kHubWindowCount = 5;  // the windows holding scroll lists
  static constexpr float kJapaneseIntervalSec = 0.05f;

  // Developer switches: test values written into the save store at start.
  bool m_DebugGoldAll = false;
  bool m_DebugLevel10 = false;
  bool m_DebugMagicToolAll = false;
  bool m_DebugSkinAll = false;
  bool m_DebugMedalAll = false;

  // Set in the scene.
  platform::Template m_FadeOutImg;
  platform::Transform* m_LoadTra = nullptr;
  std::vector<platform::GameObject*> m_1stCams;
  platform::CanvasGroup* m_MainCanvas = nullptr;
  platform::GameObject* m_MapCamera = nullptr;  // optional: the mini map draws past the HUD's opacity
  platform::GameObject* m_Dore = nullptr;
  platform::Transform* m_DorePos = nullptr;
  platform::GameObject* m_BlackFade = nullptr;  // carries an Image, transparent at first
  platform::GameObject* m_MesWindow = nullptr;
  platform::Text* m_NameText = nullptr;
  platform::Text* m_MesText = nullptr;
  dungeon::HintBarMessage* m_HintBar = nullptr;
  boot::TextPair m_MegamiDore{};
  std::array<boot::TextPair, kMessages> m_MesStr{};

  std::string m_DispText;
  int m_TextCnt = 0;
  int m_MesCnt = 0;
  int m_CamCnt = 0;
  bool m_open = false;
  float m_MesTimer = 0;
  float m_IntervalSec = kJapaneseIntervalSec;
  player::MainPlayerController* m_PlayCon = nullptr;
  int m_lang = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void FirstGameExp();
  void NotCamMoveMes();
  void CamMoveMes();
  void FirstEnd();
  void FadeDisActive();
  void FadeEnd();
  void AttackInfoMessage();
  void DelaySetUp();
  void DelayMove();
  void DelayClose();

 private:
  void ApplyDebugSwitches();
  void PlaceDoreAfterExplanation();
  void ShowHubName();
  void StartMessage();
  void TypeNext();
  void FadeBlack(float alpha, float delay);
  void ShowHud(bool shown);

  platform::Image* m_BlackImage = nullptr;
  platform::Tween m_BlackTween;
  std::array<bool, kHubWindowCount> m_OpenBefore{};
  size_t m_Byte = 0;  // where m_TextCnt characters end in the current message's UTF-8
};

}  // namespace hub
