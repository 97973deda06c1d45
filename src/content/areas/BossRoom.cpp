#include "content/areas/BossRoom.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/effects/ParticleLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/models/MeshPart.hpp"
#include "content/monsters/BossBody.hpp"
#include "content/scenes/MainTravel.hpp"
#include "dungeon/BaseGateController.hpp"
#include "dungeon/BossGateController.hpp"
#include "enemies/BossAttackSenser.hpp"
#include "enemies/BossDamegeSenser.hpp"
#include "enemies/MainBossController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

constexpr int kIntroSortingOrder = 20;   // over the HUD and its windows
constexpr int kBossCameraPriority = 30;  // over the hero's camera, under his death camera
constexpr float kFeetToCentre = 1.05f;   // the hero's mover centre above his feet
// Metres: the edge of the body's blow box at the striking hand, and the tallest boss whose hand it
// follows low enough to reach the hero's head.
constexpr float kPlainStrike = 1.3f;
constexpr float kPlainStrikeHeight = 3.0f;

float Yaw(Vec3 facing) {
  return std::atan2(facing.x, facing.z) * platform::kRad2Deg;
}

// A taller boss's hand comes down higher, and its blow would pass over the hero's head: the box,
// centred on the hand, grows so that its lower face comes down as far as the boss stands taller.
float StrikeEdge(float height) {
  return kPlainStrike + 2 * std::max(0.0f, height - kPlainStrikeHeight);
}

struct Boss {
  GameObject* root = nullptr;
  enemies::MainBossController* con = nullptr;
  platform::Animator* animator = nullptr;
  const platform::AudioClip* voice = nullptr;
  float height = 1;
};

Boss BuildBoss(Scene& s, const BossRoomWiring& w, const BossRoomDesc& p) {
  std::string name(hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(p.monsterType)][boot::EN]);
  std::erase(name, ' ');
  GameObject& home = s.CreateObject(name + "Home", w.area);
  home.transform().SetLocalPosition(p.home);
  home.transform().SetLocalEulerAngles(Vec3(0, Yaw(p.facing), 0));
  const BossBodyParts b = BuildBossBody(s, w.area, p.monsterType);
  b.root->transform().SetPositionAndRotation(home.transform().position(), home.transform().rotation());
  auto& c = b.root->AddComponent<enemies::MainBossController>();
  p.tune(c);
  c.m_MonsterType = p.monsterType;
  c.m_BossName = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(p.monsterType)];
  c.m_SPeffect = &b.charge->gameObject();
  c.m_SPeffect2 = &b.burst->gameObject();
  c.m_HitSenser = b.attack;
  b.attack->size = Vec3(StrikeEdge(b.height));
  c.m_SPHitSenser = b.specialAttack;
  c.m_HitEffect = b.hitEffect;
  c.m_ClitHitEffect = b.critEffect;
  c.m_DeathEffect = b.deathEffect;
  c.m_DamegeSE = b.hitSound;
  c.m_DieSE = b.dieSound;
  c.m_InitTra = &home.transform();
  c.m_TroffiTab = w.stageClear;
  platform::GameObject* exit = w.exitSpot->FindChild("ExitGate");
  c.m_BaseMng = exit ? exit->GetComponent<dungeon::BaseGateController>() : nullptr;
  b.damage->gameObject().AddComponent<enemies::BossDamegeSenser>();
  b.attack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  b.specialAttack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  return {b.root, &c, b.animator, b.voice, b.height};
}

// A veil across the way in with a glow at its foot and at each end: only the gate's journey
// passes it. The veil is solid and stays; the glows go out when the boss is beaten.
void BuildVeil(Scene& s, GameObject& gate, dungeon::BossGateController& g, const BossRoomDesc& p) {
  const float width = p.veilWidth, height = p.veilHeight, inside = p.veilInside;
  GameObject& wall = s.CreateObject("BossGateWall", &gate);
  auto& solid = wall.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(width, height, 0.6f);
  solid.center = Vec3(0, height / 2, inside);
  platform::MeshRenderer& veil = MeshPart(s, "Veil", platform::primitives::Box(Vec3(width, height, 0.05f)),
                                          p.veilColor, Vec3(0, height / 2, inside), &gate);
  veil.material.transparent = true;
  veil.material.emissive = p.veilGlow;
  veil.castShadows = false;
  GameObject* glows[3] = {};
  const float across[3] = {0, -width / 2 + 0.6f, width / 2 - 0.6f};
  for (int i = 0; i < 3; ++i) {
    GameObject& glow = s.Instantiate(effects::GateGlow(), &gate);
    glow.SetName("GateGlow");
    glow.transform().SetLocalPosition(Vec3(across[i], 0.2f, inside));
    glows[i] = &glow;
  }
  g.m_EF = glows[0];
  g.m_EF2 = glows[1];
  g.m_EF3 = glows[2];
}

void ExamineVolume(GameObject& gate, dungeon::BossGateController& g, Vec3 size) {
  gate.SetTag("BossGate");
  auto& box = gate.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = Vec3(0, size.y / 2, 0);
  g.m_Coll = &box;
}

// The introduction's screen: the banner with the name and the subtitle, then black over
// everything; every fade of the journey is spawned on it too, above the hidden HUD.
void BuildIntroScreen(Scene& s, dungeon::BossGateController& g, const BossRoomDesc& p) {
  GameObject& canvas = s.CreateObject(p.introName);
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>().sortingOrder = kIntroSortingOrder;
  g.m_LoadTra = &canvas.transform();
  platform::Image& band =
      hud::Box(s, "BossNameLabel", canvas, Vec2(0.5f, 0.3f), Vec2(0), Vec2(1920, 230), p.bandColor);
  band.raycastTarget = false;
  // Across the whole screen at any aspect, not only the reference width.
  band.rectTransform().anchorMin = Vec2(0, 0.3f);
  band.rectTransform().anchorMax = Vec2(1, 0.3f);
  band.rectTransform().sizeDelta = Vec2(0, 230);
  g.m_BossNameLabel = &band.gameObject();
  g.m_BossNameLabel->SetActive(false);
  auto name = [&](const char* objectName, int size, platform::Color color, float y) {
    platform::Text& t = hud::Text(s, objectName, band.gameObject(), "", size, color, Vec2(0.5f), Vec2(0, y),
                                  Vec2(1600, size * 1.4f));
    t.rectTransform().pivot = Vec2(0.5f);
    t.alignment = platform::TextAnchor::kMiddleCenter;
    t.bold = true;
    t.outline.enabled = true;
    t.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0;
    return &t.gameObject();
  };
  g.m_BossName = name("BossName", 96, hud::kGold, 20);
  g.m_BossNameSub = name("BossNameSub", 40, hud::kWhite, -70);
  g.m_BossNameStr = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(p.monsterType)];
  g.m_BossNameSubStr = p.subtitle;
  platform::Image& black = hud::Box(s, "BossBlackFade", canvas, Vec2(0.5f), Vec2(0), Vec2(0), {0, 0, 0, 0});
  black.rectTransform().Stretch();
  black.raycastTarget = true;  // while it is on, no press reaches the game under it
  g.m_BlackFade = &black.gameObject();
  g.m_BlackFade->SetActive(false);
}

// At the plan's spot, looking up at the boss's face.
void BuildBossCamera(Scene& s, GameObject& area, const BossRoomDesc& p, const Boss& boss,
                     dungeon::BossGateController& g) {
  GameObject& cam = s.CreateObject("BossCamAngle", &area);
  cam.transform().SetLocalPosition(p.cameraAt);
  cam.transform().LookAt(boss.root->transform().position() + Vec3(0, boss.height * 0.75f, 0));
  auto& vc = cam.AddComponent<platform::VirtualCamera>();
  vc.priority = kBossCameraPriority;
  vc.lens.fieldOfView = 45;
  cam.SetActive(false);
  g.m_BossCamAngle = &cam;
}

}  // namespace

BossRoomDesc RoundBossRoom(Vec3 centre, Vec3 wayIn, float gateOut) {
  constexpr float kBossOut = -4;       // metres along the way in: the boss waits across the floor
  constexpr float kArrivalOut = 2.5f;  // and the hero arrives a few strides inside the gate
  const auto at = [&](float out) { return centre + wayIn * out; };
  BossRoomDesc d;
  d.home = at(kBossOut);
  d.facing = wayIn;
  d.gateAt = at(gateOut);
  d.arrival = at(kArrivalOut);
  d.cameraAt = at(1.2f) + Vec3(1.2f, 1.3f, 0);  // low in front of the boss
  return d;
}

BossRoomRefs BuildBossRoom(Scene& s, const BossRoomWiring& w, const BossRoomDesc& p) {
  const Boss boss = BuildBoss(s, w, p);
  GameObject& gate = s.CreateObject(p.gateName, w.area);
  gate.transform().SetLocalPosition(p.gateAt);
  gate.transform().SetLocalEulerAngles(Vec3(0, Yaw(-p.facing), 0));
  auto& g = gate.AddComponent<dungeon::BossGateController>();
  ExamineVolume(gate, g, p.examineSize);
  BuildVeil(s, gate, g, p);
  BuildIntroScreen(s, g, p);
  BuildBossCamera(s, *w.area, p, boss, g);
  g.m_FadeInOutImg = FadeInOut();
  GameObject& arrival = s.CreateObject("BossRoomArrival", w.area);
  arrival.transform().SetLocalPosition(p.arrival + Vec3(0, kFeetToCentre, 0));
  g.m_move = &arrival.transform();
  g.m_MainCanvas = w.hud;
  g.m_MiniMap = w.miniMap;
  g.m_BossAnimator = boss.animator;
  g.m_BossControl = boss.root;
  g.m_BossIdx = boss.con->m_BossIdx;
  g.m_EventFlag = boss.con->m_EventFlag;
  g.m_Voice = boss.voice;
  return {boss.con, &g};
}

}  // namespace content
