/*
 * Assembles a boss fight from one BossRoomDesc: the boss with its senses, the gate with its veil,
 * the introduction's screen and camera, and the hero's arrival point. BuildBossRoom runs the
 * steps, and the helpers that follow the boss store what they make in the gate controller's
 * fields. The boss comes first, because the camera aims at it and the gate copies its index and
 * flag. Places in the description are local to the area, and the area, the exit spot and `tune`
 * must be set.
 */
#include "content/areas/BossRoomKit.hpp"

#include <cmath>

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

// Degrees about the vertical axis, from +Z toward +X: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
// The vector's length does not matter, as atan2 uses only its direction.
float Yaw(Vec3 facing) {
  return std::atan2(facing.x, facing.z) * platform::kRad2Deg;
}

struct Boss {
  GameObject* root = nullptr;
  enemies::MainBossController* con = nullptr;
  platform::Animator* animator = nullptr;
  const platform::AudioClip* voice = nullptr;
  float height = 1;
};

Boss BuildBoss(Scene& s, const BossRoomDesc& d) {
  GameObject& home = s.CreateObject("BossHome", d.area);
  home.transform().SetLocalPosition(d.home);
  home.transform().SetLocalEulerAngles(Vec3(0, Yaw(d.facing), 0));
  const BossBodyParts b = BuildBossBody(s, d.area, d.monsterType);
  // World values: they already include the area's own position and turn, so the boss lands on the
  // marker wherever the area stands.
  b.root->transform().SetPositionAndRotation(home.transform().position(), home.transform().rotation());
  auto& c = b.root->AddComponent<enemies::MainBossController>();
  c.m_MonsterType = d.monsterType;
  c.m_BossName = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(d.monsterType)];
  // After the type and name, so `tune` may replace them, and before the wiring below, which
  // overwrites whatever it sets in those fields. The pointer is called unchecked.
  d.tune(c);
  c.m_SPeffect = &b.charge->gameObject();
  c.m_SPeffect2 = &b.burst->gameObject();
  c.m_HitSenser = b.attack;
  // One number gives a cube: 3 makes a box reaching 1.5 metres each way from its centre. Zero or
  // less leaves the size that BuildBossBody chose.
  if (d.strikeSize > 0) b.attack->size = Vec3(d.strikeSize);
  c.m_SPHitSenser = b.specialAttack;
  c.m_HitEffect = b.hitEffect;
  c.m_ClitHitEffect = b.critEffect;
  c.m_DeathEffect = b.deathEffect;
  c.m_DamegeSE = b.hitSound;
  c.m_DieSE = b.dieSound;
  c.m_InitTra = &home.transform();
  c.m_TroffiTab = d.stageClear;
  // The exit gate has to be under the exit spot by now; if it is not, or has no
  // BaseGateController, m_BaseMng is null.
  platform::GameObject* exit = d.exitSpot->FindChild("ExitGate");
  c.m_BaseMng = exit ? exit->GetComponent<dungeon::BaseGateController>() : nullptr;
  b.damage->gameObject().AddComponent<enemies::BossDamegeSenser>();
  b.attack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  b.specialAttack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  return {b.root, &c, b.animator, b.voice, b.height};
}

// A veil across the way in with a glow at its foot and at each end: only the gate's journey
// passes it. The veil is solid and stays; the glows go out when the boss is beaten.
void BuildVeil(Scene& s, GameObject& gate, dungeon::BossGateController& g, const BossRoomDesc& d) {
  constexpr float kHeight = 4;
  const float width = d.veilWidth, inside = d.veilInside;
  GameObject& wall = s.CreateObject("BossGateWall", &gate);
  auto& solid = wall.AddComponent<platform::BoxCollider>();
  // The solid is 0.6 thick and the visible sheet 0.05; both are centred at half the height, so
  // they stand on the gate's foot.
  solid.size = Vec3(width, kHeight, 0.6f);
  solid.center = Vec3(0, kHeight / 2, inside);
  platform::MeshRenderer& veil = MeshPart(s, "Veil", platform::primitives::Box(Vec3(width, kHeight, 0.05f)),
                                          d.veilColor, Vec3(0, kHeight / 2, inside), &gate);
  veil.material.transparent = true;
  veil.material.emissive = d.veilGlow;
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

void ExamineVolume(GameObject& gate, dungeon::BossGateController& g) {
  gate.SetTag("BossGate");
  auto& box = gate.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3(5, 3, 2.4f);
  // The depth of 2.4 ends 1.2 from the gate's foot, while at the default veilInside of 2.2 the
  // solid veil begins at 1.9, so the hero can stand in this volume without the veil in his way.
  box.center = Vec3(0, 1.5f, 0);
  g.m_Coll = &box;
}

// The introduction's screen: the banner with the name and the subtitle, then black over
// everything; every fade of the journey is spawned on it too, above the hidden HUD.
void BuildIntroScreen(Scene& s, dungeon::BossGateController& g, const BossRoomDesc& d) {
  GameObject& canvas = s.CreateObject("BossIntroCanvas");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>().sortingOrder = kIntroSortingOrder;
  g.m_LoadTra = &canvas.transform();
  platform::Image& band =
      hud::Box(s, "BossNameLabel", canvas, Vec2(0.5f, 0.3f), Vec2(0), Vec2(1920, 230), d.bandColor);
  band.raycastTarget = false;
  // Across the whole screen at any aspect, not only the reference width.
  band.rectTransform().anchorMin = Vec2(0, 0.3f);
  band.rectTransform().anchorMax = Vec2(1, 0.3f);
  // The width now comes from the anchors, so the 1920 given at creation is dropped and only the
  // height of 230 stays.
  band.rectTransform().sizeDelta = Vec2(0, 230);
  g.m_BossNameLabel = &band.gameObject();
  g.m_BossNameLabel->SetActive(false);
  // Makes one line of the banner. The text starts empty and its group fully transparent; the
  // wording is stored apart, on the gate. `size` sets the box height as well as the lettering: 96
  // gives a box 134.4 high.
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
  g.m_BossNameStr = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(d.monsterType)];
  g.m_BossNameSubStr = d.subtitle;
  platform::Image& black = hud::Box(s, "BossBlackFade", canvas, Vec2(0.5f), Vec2(0), Vec2(0), {0, 0, 0, 0});
  black.rectTransform().Stretch();
  black.raycastTarget = true;  // while it is on, no press reaches the game under it
  g.m_BlackFade = &black.gameObject();
  g.m_BlackFade->SetActive(false);
}

// The camera is put in place before it is aimed, because LookAt works from where it stands. The
// aim is three quarters of the way up the boss: 3 metres above its feet for a height of 4.
void BuildBossCamera(Scene& s, const BossRoomDesc& d, const Boss& boss, dungeon::BossGateController& g) {
  GameObject& cam = s.CreateObject("BossCamAngle", d.area);
  cam.transform().SetLocalPosition(d.cameraAt);
  cam.transform().LookAt(boss.root->transform().position() + Vec3(0, boss.height * 0.75f, 0));
  auto& vc = cam.AddComponent<platform::VirtualCamera>();
  vc.priority = kBossCameraPriority;
  vc.lens.fieldOfView = 45;
  cam.SetActive(false);
  g.m_BossCamAngle = &cam;
}

}  // namespace

BossRoomRefs BuildBossRoom(Scene& s, const BossRoomDesc& d) {
  const Boss boss = BuildBoss(s, d);
  GameObject& gate = s.CreateObject(d.gateName, d.area);
  gate.transform().SetLocalPosition(d.gateAt);
  // Opposite to the boss, so the gate's local +Z points into the room and a positive veilInside
  // lies on the boss's side.
  gate.transform().SetLocalEulerAngles(Vec3(0, Yaw(-d.facing), 0));
  auto& g = gate.AddComponent<dungeon::BossGateController>();
  ExamineVolume(gate, g);
  BuildVeil(s, gate, g, d);
  BuildIntroScreen(s, g, d);
  BuildBossCamera(s, d, boss, g);
  g.m_FadeInOutImg = FadeInOut();
  GameObject& arrival = s.CreateObject("BossRoomArrival", d.area);
  arrival.transform().SetLocalPosition(d.arrival + Vec3(0, kFeetToCentre, 0));
  g.m_move = &arrival.transform();
  g.m_MainCanvas = d.hud;
  g.m_BossAnimator = boss.animator;
  g.m_BossControl = boss.root;
  // `tune` has run by now, so these are the tuned values; they are read once, here.
  g.m_BossIdx = boss.con->m_BossIdx;
  g.m_EventFlag = boss.con->m_EventFlag;
  g.m_Voice = boss.voice;
  return {boss.con, &g};
}

}  // namespace content
