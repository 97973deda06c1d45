#pragma once
#include <array>
#include <string>
#include <string_view>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Scene.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
class VirtualCamera;
}  // namespace platform

namespace tutorial {

class TutorialPlayerController;

// The script of the scene "Tutorial": the captain's three conversations, the four control
// missions (move, dodge, attack, the crystal), the monster behind the magic wall, the potion and
// the epilogue on a dark screen; then "Tutorial" = 1 is stored and "Main" loaded.
class TutorialManager : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr int kControlMissions = 4;
  static constexpr int kMoveSteps = 300;  // physics steps of walking that finish mission 0
  static constexpr int kPotionHeal = 43;
  static constexpr float kTypeSeconds = 0.05f;  // a character appears once more than this has passed
  static constexpr float kTapSeconds = 0.5f;    // a tap sooner than this after the last is ignored
  static constexpr float kTimerCap = 1.0f;      // the timers stop counting here
  static constexpr int kCameraInUse = 50;

  static constexpr std::array<TextPair, 3> FirstMes{{
      {"ここが魔物が大量発生している、\n「カービンの森」だ。",
       "This is the 「Reradod Ovezad」\nwhere monsters are spreading\nin large numbers."},
      {"早速森の中を調査するぞ。", "We'll investigate the forest\nas soon as we can."},
      {"その前に、操作方法は覚えているか？\n最後に確認しておこう",
       "First, try swiping anywhere\non the screen to move around."},
  }};
  static constexpr TextPair SecondMes{"操作は大丈夫そうだな！\n奥に魔物がいるから、倒して来てくれ！",
                                      "The controls look fine!\nThere's a Monster in the back,\ngo kill it!"};
  static constexpr TextPair FinalMes{"討伐ご苦労！\nポーションを支給する！",
                                     "Thanks for the kill!\nI'll supply the potions!"};
  static constexpr std::array<TextPair, kControlMissions> MissontMes{{
      {"画面の好きな場所をスワイプして移動しましょう", "Swipe anywhere on the screen to move!"},
      {"キャラクターが向いてる方向と逆方向に、\n素早くスワイプして回避しましょう",
       "Quickly swipe in the opposite direction\nof the character's direction to avoid it!"},
      {"画面下の[たたかう]をタップした後、\n画面の好きな場所をタップして攻撃しましょう",
       "Tap [BATTLE] at the bottom of the screen,\nthen tap anywhere on the screen to attack!"},
      {"白いクリスタルを\n剣で攻撃してみましょう", "Try to attack the\nwhite crystals with your sword!"},
  }};
  static constexpr TextPair MissontMes2{"魔物を倒しましょう", "Let's defeat the Monster."};
  static constexpr TextPair MissontMes3{
      "画面下の[アイテム]をタップした後、\nポーションをタップして回復しましょう",
      "Tap [ITEM] at the bottom of the screen,\nthen tap a potion to recover!"};
  static constexpr TextPair EndMes1{
      "その後、森の調査に向かった、\n\n騎士団一向は、姿を表すことは\nなかった...。",
      "After that, the Knights headed\noff to investigate the forest,\n\nbut they never showed up..."};
  static constexpr TextPair EndMes2{
      "10年の時が経過し、\n失踪した騎士団の一人が、\n\n女神の加護により、\n<color=red>「勇者」</"
      "color>として転生\nすることとなる...。",
      "Ten years have passed,\n\nand one of the missing knights\nis reincarnated as a <color=red>「Brave」 "
      "</color>\n\nwith the blessing of a goddess..."};
  static constexpr TextPair EndMes3{
      "そして、魔物に荒らされた世界を\n救う使命を背負った、\n\n<color=red>「勇者」</"
      "color>の物語が\n今、始まる...。",
      "And now begins the story\nof the <color=red>「Brave」</color>,\n\nwhose mission is to save a "
      "world\nlaid "
      "waste by monsters..."};
  static constexpr TextPair m_CharName{"アバン隊長", "Cap Aban"};
  static constexpr TextPair m_PotionName{"ポーション", "potion"};
  static constexpr TextPair m_MPotionName{"メガポーション", "M-potion"};
  static constexpr TextPair m_GPotionName{"ギガポーション", "G-potion"};

  // Set in the scene.
  platform::Template m_FadeOutImg;  // the opening fade
  platform::Template m_FadeInImg;   // the closing fade
  platform::Transform* m_LoadTra = nullptr;
  platform::GameObject* m_MesWindow = nullptr;  // children "Mes" and "Name"; itself a button
  platform::GameObject* m_TapMesObj = nullptr;
  platform::GameObject* m_Clistal = nullptr;
  platform::GameObject* m_MagicWall = nullptr;
  platform::GameObject* m_ItemButton = nullptr;
  platform::Text* m_PotionNumText = nullptr;
  platform::Text* m_PotionText = nullptr;
  platform::Text* m_MPotionText = nullptr;
  platform::Text* m_GPotionText = nullptr;
  platform::Image* m_MonoImage = nullptr;
  std::array<platform::Text*, 3> m_MonoMes{};  // m_MonoMes1 .. 3, each on a canvas group
  platform::GameObject* m_MainCanvas = nullptr;
  platform::VirtualCamera* m_VCAM = nullptr;
  platform::VirtualCamera* m_VCAM2 = nullptr;
  TutorialPlayerController* m_PlayCon = nullptr;
  platform::GameObject* m_MissonObj = nullptr;
  platform::Text* m_MissonMes = nullptr;
  platform::Text* m_PerMes = nullptr;
  platform::Color m_OKColor{0, 1, 0, 1};
  platform::Color m_NGColor{1, 1, 1, 1};

  // State.
  int m_MisCnt = 0;
  platform::Button* m_TapButton = nullptr;
  platform::Text* m_MesText = nullptr;
  platform::Text* m_NameText = nullptr;
  int m_lang = 0;
  int m_EventNum = 0;  // 1 opening, 2 before the monster, 3 after it
  bool m_open = false;
  bool m_skip = false;
  int m_MesCnt = 0;
  int m_TextCnt = 0;
  std::string m_DispText;
  float m_MesTimer = 0;
  float m_BtnTimer = 0;
  int m_cnt = 0;

  void Awake() override;
  void FixedUpdate() override;

  bool PUB_Step1();
  bool PUB_Step2();
  bool PUB_Step3();
  void PUB_Step4();
  void PUB_Step5();
  void BTN_Message();
  void BTN_Potion();

  void Rady();
  void MessageStart();
  void MissonStep();
  void MissonStep2();
  void MissonStep3();
  void TutorialEnd();
  void NextScene();

 private:
  void RequireReferences() const;
  std::string_view Say(const TextPair& pair) const { return boot::Localized(pair, m_lang); }
  std::string_view Typed() const;
  void TypeNext();
  void StartConversation(int event, bool tappable);
  void ShowWholeMessage();
  void ResetTyping();
  void EndConversation();
  void ShowMission(const TextPair& text);
  void ShowDone();  // "OK" in m_OKColor
  bool MissionDone();
  void Epilogue();
  void FadeMono(size_t slot, float alpha, float delay, float duration);
  platform::GameObject& SpawnAtAnchor(const platform::Template& tmpl);

  size_t m_Byte = 0;          // where m_TextCnt characters end in the message's UTF-8
  bool m_PotionRuns = false;  // the potion entry takes its one tap only while its mission runs
  bool m_Leaving = false;
  std::array<platform::CanvasGroup*, 3> m_MonoGroups{};
  std::array<platform::Tween, 7> m_EpilogueTweens;
};

}  // namespace tutorial
