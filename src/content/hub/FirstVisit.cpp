#include "content/hub/FirstVisit.hpp"

#include "content/hub/ZidodoArea.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/scenes/MainTravel.hpp"
#include "content/title/TitleTemplates.hpp"
#include "hub/MainManager.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr boot::TextPair kDore{"ヴィーネ", "Dore"};

// Row = message; Japanese, then English.
constexpr std::array<boot::TextPair, hub::MainManager::kMessages> kMessages{{
    {"転生後の調子はどうかしら？",
     "How's your body feeling since your reincarnation？ I've been here for about a month."},
    {"もう一度だけ、ここ「スカイピア」について\n説明しておくわね。",
     "Let me explain one more time about this 「Zidodo」."},
    {"ここは、遥か上空に存在する地よ。\n女神の安息地となっているわ。",
     "This is a land that exists far above us. It's the resting place of the goddesses."},
    {"改めて紹介するわね。\n私は、「女神ヴィーネ」", "I'll introduce it again. I am 「Goddess Dore.」"},
    {"私にお布施をすることで、\n冒険に役立つアイテムを購入できるわ！",
     "By making offerings to me, you can purchase items that will help you in your adventures."},
    {"左側にいるのが、「女神ウィンデ」", "On the left is the 「Goddess Winde」."},
    {"お布施をすることで、\nHP/MPを全て全回復してくれるわ！",
     "They'll restore all of your HP&MP by making an offering."},
    {"冒険で傷を負ったら、\n回復してもらうことね！",
     "If you get hurt on an adventure, you need to be healed."},
    {"そして、右にいるのが「女神フレイア」", "And the one on the right is the 「Goddess Freya」."},
    {"お布施をすることで、\n装備品のスキン(見た目)を、\n変更してくれるわ。",
     "You can change the skin of your equipment by paying an offering."},
    {"好みのスキンでカスタマイズしてみてるといいわ！",
     "I hope you're trying to customize it with the skin of your choice!"},
    {"奥にあるのが[ゲート]よ。\nゲートから、\n地上に降りることができるわ。",
     "At the back of the Gate.\nThe gate will take you down to the surface."},
    {"準備が整ったら、\nゲートから地上に降りて、\n魔物の討伐に向かうのよ！",
     "Once we're ready, we'll go through the gate to the surface to take down the Monsters!"},
    {"......。", "Good luck with that!"},
}};

struct Viewpoint {
  Vec3 eye;
  Vec3 target;
};

// Viewpoint 0 serves messages 0..4 (the hub and Dore herself), viewpoint k the message k + 4.
// On her first greeting Dore comes out to meet the hero; afterwards she keeps to her shop.
constexpr Vec3 kDoreGreeting{0, 0, -3.5f};

void PlaceDore(platform::Scene& s, GameObject& hub, GameObject& dore, hub::MainManager& m) {
  GameObject& home = s.CreateObject("DorePos", &hub);
  home.transform().SetPosition(dore.transform().position());
  home.transform().SetRotation(dore.transform().rotation());
  dore.transform().SetPosition(hub.transform().position() + kDoreGreeting);
  m.m_Dore = &dore;
  m.m_DorePos = &home.transform();
}

constexpr Viewpoint kViewpoints[hub::MainManager::kViewpoints] = {
    {{2.5f, 2.2f, -6.8f}, kDoreGreeting + Vec3(0, 1.5f, 0)},          // Dore before the plaza and the gate
    {{-4, 2.2f, 0.5f}, ZidodoLayout::kWinde + Vec3(0, 1.5f, 0)},      // Winde, on the left
    {{-5.5f, 2.8f, 1.5f}, ZidodoLayout::kSpring},                     // her spring, that heals
    {{-7.5f, 1.8f, -0.5f}, ZidodoLayout::kWinde + Vec3(0, 1.6f, 0)},  // Winde close by
    {{4, 2.2f, -2.5f}, ZidodoLayout::kFreya + Vec3(0, 1.5f, 0)},      // Freya, on the right
    {{7.5f, 2.2f, 1.5f}, ZidodoLayout::kMirror + Vec3(0, 1.2f, 0)},   // her mirror: the skins
    {{4.5f, 2.5f, 5}, ZidodoLayout::kWardrobe + Vec3(0, 1, 0)},       // the wardrobe to choose from
    {{0, 3, 5}, ZidodoLayout::kGate + Vec3(0, 2, 0)},                 // the gate at the back
    {{0, 6, 9}, ZidodoLayout::kGate + Vec3(0, 0.5f, 0)},              // through it, down to the surface
    {{-1.2f, 1.9f, -5.8f}, kDoreGreeting + Vec3(0, 1.6f, 0)},         // Dore, wishing luck
};
// Above the hero's follow camera, each above the next, so that the first still active is seen.
constexpr int kTopPriority = 40;

std::vector<GameObject*> BuildViewpoints(platform::Scene& s, GameObject& hub) {
  std::vector<GameObject*> cams;
  int priority = kTopPriority;
  const Vec3 origin = hub.transform().position();
  for (const Viewpoint& v : kViewpoints) {
    GameObject& cam = s.CreateObject("FirstVisitVC" + std::to_string(cams.size()), &hub);
    cam.transform().SetPosition(origin + v.eye);
    cam.transform().LookAt(origin + v.target);
    cam.AddComponent<platform::VirtualCamera>().priority = priority--;
    cams.push_back(&cam);
  }
  return cams;
}

// Over the HUD, which is hidden while Dore speaks; the black overlay is drawn above it.
void BuildMessageWindow(platform::Scene& s, GameObject& layer, hub::MainManager& m) {
  GameObject& window = hud::Panel(s, "FirstMesWindow", layer, Vec2(0.5f, 0), Vec2(0, 40), Vec2(1500, 290));
  window.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f, 0);
  hud::Panel(s, "NamePlate", window, Vec2(0, 1), Vec2(40, 38), Vec2(380, 76));
  m.m_NameText = &hud::Text(s, "Name", window, "", 40, hud::kGold, Vec2(0, 1), Vec2(40, 38), Vec2(380, 76));
  m.m_NameText->alignment = platform::TextAnchor::kMiddleCenter;
  m.m_MesText = &hud::Text(s, "Mes", window, "", 42, hud::kWhite, Vec2(0, 1), Vec2(60, -70), Vec2(1380, 200));
  m.m_MesText->alignment = platform::TextAnchor::kUpperLeft;
  window.SetActive(false);
  m.m_MesWindow = &window;
}

void BuildBlackOverlay(platform::Scene& s, GameObject& layer, hub::MainManager& m) {
  GameObject& black = s.CreateObject("FirstBlackFade", &layer);
  black.AddComponent<platform::RectTransform>().Stretch();
  auto& image = black.AddComponent<platform::Image>();
  image.color = platform::Color(0, 0, 0, 0);
  image.alphaHitTestMinimumThreshold = kCoverAlpha;  // takes taps only while it covers the screen
  black.SetActive(false);
  m.m_BlackFade = &black;
}

// Japanese only: the game shows it to Japanese players alone.
void BuildAttackInfoWindow(platform::Scene& s, GameObject& canvas, ::effects::ClickOnSoundEffect& clicks) {
  platform::WindowToggle* toggle = nullptr;
  GameObject& panel = ModalWindow(s, canvas, clicks, "AttackInfoWindow", Vec2(1200, 640), toggle);
  hud::Text(s, "Title", panel, "攻撃について", 50, hud::kGold, Vec2(0, 1), Vec2(50, -30), Vec2(1100, 80));
  hud::Text(s, "Mes", panel,
            "魔物に近づくと、自動で攻撃するわ。\n攻撃ボタンを押すと、すぐに剣を振るの。\n"
            "魔法の道具を手に入れたら、道具ボタンで\n持ち替えて使ってみてね！",
            38, hud::kWhite, Vec2(0, 1), Vec2(60, -140), Vec2(1080, 420));
}

}  // namespace

hub::MainManager& BuildFirstVisit(platform::Scene& s, const FirstVisitRefs& refs,
                                  ::effects::ClickOnSoundEffect& clicks) {
  auto& m = s.CreateObject("MainManager").AddComponent<hub::MainManager>();
  m.m_FadeOutImg = LoadPanelTemplate(::effects::LoadPanelAnimation::FADE_OUT);
  m.m_LoadTra = &FadeLayer(s);
  m.m_1stCams = BuildViewpoints(s, *refs.hubArea);
  m.m_MainCanvas = refs.hud;
  m.m_MapCamera = refs.mapCamera;
  m.m_HintBar = refs.hintBar;
  m.m_MegamiDore = kDore;
  m.m_MesStr = kMessages;
  PlaceDore(s, *refs.hubArea, *refs.dore, m);
  BuildMessageWindow(s, m.m_LoadTra->gameObject(), m);
  BuildBlackOverlay(s, m.m_LoadTra->gameObject(), m);
  BuildAttackInfoWindow(s, *refs.hudRoot, clicks);
  return m;
}

}  // namespace content
