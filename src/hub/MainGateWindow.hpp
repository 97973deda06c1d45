#pragma once
#include <array>
#include <string>

#include "boot/TextPair.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {
class AudioClip;
class Button;
class CharacterController;
class Image;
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

// The "World Map" behind the hub's gate: the three main stages and the sub stage with their
// recommended levels and a star for each beaten boss; choosing one fades the screen, switches the
// stage's area on and the hub off, puts the hero at the stage's entrance, points the map's arrow at
// the stage's next objective, changes the music and shows the stage's name.
class MainGateWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr int kMainNum = 3;   // main stages, STAGE_TYPE 1..3 in order
  static constexpr int kEventNum = 1;  // sub stages
  static constexpr int kBGMNum = 4;    // music by STAGE_TYPE; 0 is the hub's, unused here

  static constexpr TextPair m_title{"ワールドマップ", "World Map"};
  static constexpr TextPair m_Maintab{"メイン", "MAIN"};
  static constexpr TextPair m_Eventtab{"サブ", "SUB"};
  static constexpr std::array<TextPair, kMainNum> m_MainAreaName{{{"カービンの森", "Reradod Ovezad"},
                                                                  {"クレーバー砂漠", "Cleaver Desert"},
                                                                  {"マスティフの城跡", "Mastiff Castle"}}};
  static constexpr std::array<TextPair, kMainNum> m_MainArealv{
      {{"推奨LV：1〜", "Rec LV：1〜"}, {"推奨LV：12〜", "Rec LV：12〜"}, {"推奨LV：23〜", "Rec LV：23〜"}}};
  static constexpr std::array<TextPair, kEventNum> m_EventAreaName{{{"常闇の祭壇", "Everlasting Darkness"}}};
  static constexpr std::array<TextPair, kEventNum> m_EventArealv{{{"推奨LV：35〜", "Rec LV：35〜"}}};
  static constexpr platform::Color kTabOn{1, 0.9f, 0.1f, 1};  // the selected tab: yellow
  static constexpr platform::Color kTabOff{1, 1, 1, 1};

  // Set in the scene: the window's texts, lists and tabs.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MainTabText = nullptr;
  platform::Text* m_EventTabText = nullptr;
  std::array<platform::Text*, kMainNum> m_MainAreaText{};
  std::array<platform::Text*, kMainNum> m_MainAreaLVText{};
  std::array<platform::GameObject*, kMainNum> m_MainAreaStar{};
  std::array<platform::Text*, kEventNum> m_EventAreaText{};
  std::array<platform::Text*, kEventNum> m_EventAreaLVText{};
  std::array<platform::GameObject*, kEventNum> m_EventAreaStar{};
  platform::GameObject* m_MainList = nullptr;
  platform::GameObject* m_EventList = nullptr;
  platform::Image* m_MainTabImg = nullptr;
  platform::Image* m_EventTabImg = nullptr;
  // Each stage's button and the "closed" mark shown on it while the stage has no area yet.
  std::array<platform::Button*, kMainNum> m_MainAreaBtn{};
  std::array<platform::GameObject*, kMainNum> m_MainAreaClosed{};
  std::array<platform::Button*, kEventNum> m_EventAreaBtn{};
  std::array<platform::GameObject*, kEventNum> m_EventAreaClosed{};

  // Set in the scene: where the journeys go. A stage whose area is null cannot be entered.
  platform::GameObject* m_BaseArea = nullptr;
  platform::GameObject* m_GreenWood = nullptr;
  platform::GameObject* m_Clistal = nullptr;
  platform::GameObject* m_Dangeon = nullptr;
  platform::GameObject* m_Event1Area = nullptr;
  platform::Transform* m_GreenWoodPos = nullptr;
  platform::Transform* m_ClistalPos = nullptr;
  platform::Transform* m_DangeonPos = nullptr;
  platform::Transform* m_Event1Pos = nullptr;
  // Objective 0 and 1 of each main stage for the map's arrow (null: none there yet).
  std::array<platform::GameObject*, 2> m_CarvinAreaTgt{};
  std::array<platform::GameObject*, 2> m_ClaverAreaTgt{};
  std::array<platform::GameObject*, 2> m_MastiffAreaTgt{};
  platform::MapTargetArrow* m_MapArrow = nullptr;
  platform::Template m_FadeInOutImg;  // spawned under m_LoadTra
  platform::Transform* m_LoadTra = nullptr;
  platform::MusicPlayer* m_audio = nullptr;
  std::array<const platform::AudioClip*, kBGMNum> m_WolrdBGM{};  // by STAGE_TYPE
  std::array<const platform::AudioClip*, kEventNum> m_SubWolrdBGM{};

  // Found: the object tagged "Player", his mover and controller, the scene's "HintBar" and the
  // window toggle on this object.
  platform::GameObject* m_Player = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  dungeon::HintBarMessage* m_HintBar = nullptr;
  platform::WindowToggle* m_Window = nullptr;

  int m_areaNum = 0;  // STAGE_TYPE of the last main stage chosen

  void Awake() override;
  // Fills the window in the stored language; runs each time it is shown.
  void PUB_Open();

  void BTN_MainTab();
  void BTN_EventTab();
  void BTN_01GreenWood();
  void BTN_02Crystal();
  void BTN_03Castle();
  void BTN_01Event();

  void MainMoveOn();
  void EventMoveOn();
  void StageNameView();
  void SubStageNameView();

  // Between a stage button and the hero's arrival: a second choice (a double tap, an examine of
  // the gate in the fade) starts nothing.
  bool Travelling() const;
  // Whether the main stage of `stageType` (1..3), or the sub stage, has an area to go to.
  bool Enterable(int stageType) const;
  bool EventEnterable() const;
  // The objective the map's arrow points at in main stage `stageType` by the stage's two keys, or
  // null when both are done.
  platform::GameObject* ArrowTarget(int stageType) const;

 private:
  struct Stage {
    platform::GameObject* area;
    platform::Transform* arrival;
    const std::array<platform::GameObject*, 2>* targets;
    std::string firstKey;   // while 0, the arrow points at objective 0
    std::string secondKey;  // then, while 0, at objective 1
  };
  Stage MainStage(int stageType) const;
  void EnterMainStage(dungeon::STAGE_TYPE stage);
  void ShowTab(bool main);
  void StartJourney(platform::GameObject& area, int hintIdx);
  void Teleport(platform::Transform& arrival);
  void ShowStageStates();
  bool Stored(const std::string& key) const;
};

}  // namespace hub
