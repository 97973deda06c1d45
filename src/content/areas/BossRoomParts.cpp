/*
 * Builds a boss room in separate steps: BuildRoomBoss places and wires the boss, BuildBossGate
 * makes the gate with its introduction screen and camera, and BuildGateVeil closes the way in. The
 * order matters: the gate takes the boss's name, index, flag, voice and animator from the
 * RoomBoss, and the veil hangs on the finished gate's object. What the gate steps make is stored
 * in the gate controller's fields.
 */
#include "content/areas/BossRoomParts.hpp"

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

void ExamineVolume(GameObject& gate, dungeon::BossGateController& g, Vec3 size) {
  gate.SetTag("BossGate");
  auto& box = gate.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raised by half its height so the box stands on the gate's foot: a height of 3 spans 0 to 3.
  box.center = Vec3(0, size.y / 2, 0);
  g.m_Coll = &box;
}

// Every fade of the journey is spawned on the introduction's canvas too, above the hidden HUD.
void BuildIntroScreen(Scene& s, dungeon::BossGateController& g, const boot::TextPair& name,
                      const boot::TextPair& subtitle) {
  GameObject& canvas = s.CreateObject("BossIntroCanvas");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>().sortingOrder = kIntroSortingOrder;
  g.m_LoadTra = &canvas.transform();
  platform::Image& band = hud::Box(s, "BossNameLabel", canvas, Vec2(0.5f, 0.3f), Vec2(0), Vec2(1920, 230),
                                   {0.03f, 0.06f, 0.04f, 0.8f});
  band.raycastTarget = false;
  g.m_BossNameLabel = &band.gameObject();
  g.m_BossNameLabel->SetActive(false);
  // Both lines start empty and with alpha 0; their wording goes to the gate below. Each is centred
  // `y` off the band's middle: size 96 at 20 is 134.4 high and spans -47.2 to 87.2, within the
  // band's 115 either way.
  auto line = [&](const char* objectName, int size, platform::Color color, float y) {
    platform::Text& t = hud::Text(s, objectName, band.gameObject(), "", size, color, Vec2(0.5f), Vec2(0, y),
                                  Vec2(1600, size * 1.4f));
    t.rectTransform().pivot = Vec2(0.5f);
    t.alignment = platform::TextAnchor::kMiddleCenter;
    t.bold = true;
    t.outline.enabled = true;
    t.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0;
    return &t.gameObject();
  };
  g.m_BossName = line("BossName", 96, hud::kGold, 20);
  g.m_BossNameSub = line("BossNameSub", 40, hud::kWhite, -70);
  g.m_BossNameStr = name;
  g.m_BossNameSubStr = subtitle;
  platform::Image& black = hud::Box(s, "BossBlackFade", canvas, Vec2(0.5f), Vec2(0), Vec2(0), {0, 0, 0, 0});
  black.rectTransform().Stretch();
  black.raycastTarget = true;  // while it is on, no press reaches the game under it
  g.m_BlackFade = &black.gameObject();
  g.m_BlackFade->SetActive(false);
}

// `at` is local to the area, but the aim is a world point read from the boss as he stands now, so
// he must be placed first. It lies at three quarters of his height.
void BuildBossCamera(Scene& s, GameObject& area, Vec3 at, const RoomBoss& boss,
                     dungeon::BossGateController& g) {
  GameObject& cam = s.CreateObject("BossCamAngle", &area);
  cam.transform().SetLocalPosition(at);
  cam.transform().LookAt(boss.root->transform().position() + Vec3(0, boss.height * 0.75f, 0));
  auto& vc = cam.AddComponent<platform::VirtualCamera>();
  vc.priority = kBossCameraPriority;
  vc.lens.fieldOfView = 45;
  cam.SetActive(false);
  g.m_BossCamAngle = &cam;
}

}  // namespace

// Places the boss at `home`, turned by `yaw` degrees, both local to the area. `monsterType`
// indexes the name table unchecked, and the exit spot and `tune` must not be null. The attack
// volume is returned too, so a caller can still adjust it.
RoomBoss BuildRoomBoss(Scene& s, const BossRoomWiring& w, int monsterType, Vec3 home, float yaw,
                       void (*tune)(enemies::MainBossController&)) {
  // The marker is an object apart from the boss, so m_InitTra keeps the starting place when he
  // moves.
  GameObject& start = s.CreateObject(
      std::string(hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(monsterType)][boot::EN]) + " Home",
      w.area);
  start.transform().SetLocalPosition(home);
  start.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  const BossBodyParts b = BuildBossBody(s, w.area, monsterType);
  b.root->transform().SetPositionAndRotation(start.transform().position(), start.transform().rotation());
  auto& c = b.root->AddComponent<enemies::MainBossController>();
  // Runs before the assignments below, so the type, name and wiring win over anything `tune`
  // writes to the same fields.
  tune(c);
  c.m_MonsterType = monsterType;
  c.m_BossName = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(monsterType)];
  c.m_SPeffect = &b.charge->gameObject();
  c.m_SPeffect2 = &b.burst->gameObject();
  c.m_HitSenser = b.attack;
  c.m_SPHitSenser = b.specialAttack;
  c.m_HitEffect = b.hitEffect;
  c.m_ClitHitEffect = b.critEffect;
  c.m_DeathEffect = b.deathEffect;
  c.m_DamegeSE = b.hitSound;
  c.m_DieSE = b.dieSound;
  c.m_InitTra = &start.transform();
  c.m_TroffiTab = w.stageClear;
  GameObject* exit = w.exitSpot->FindChild("ExitGate");
  // Looked up once, now: an exit gate added later is not found, and m_BaseMng is then null.
  c.m_BaseMng = exit ? exit->GetComponent<dungeon::BaseGateController>() : nullptr;
  b.damage->gameObject().AddComponent<enemies::BossDamegeSenser>();
  b.attack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  b.specialAttack->gameObject().AddComponent<enemies::BossAttackSenser>().m_BossCon = &c;
  return {b.root, &c, b.animator, b.voice, b.attack, b.height};
}

// Needs a boss already built and tuned: the banner's name, the index and the flag are read from
// his controller here. The gate has no veil or glows until BuildGateVeil is called for it.
dungeon::BossGateController& BuildBossGate(Scene& s, const BossRoomWiring& w, const RoomBoss& boss,
                                           const BossGatePlace& place) {
  GameObject& gate = s.CreateObject(place.name, w.area);
  gate.transform().SetLocalPosition(place.at);
  gate.transform().SetLocalEulerAngles(Vec3(0, place.yaw, 0));
  auto& g = gate.AddComponent<dungeon::BossGateController>();
  ExamineVolume(gate, g, place.examineSize);
  BuildIntroScreen(s, g, boss.con->m_BossName, place.subtitle);
  BuildBossCamera(s, *w.area, place.camera, boss, g);
  g.m_FadeInOutImg = FadeInOut();
  GameObject& arrival = s.CreateObject("BossRoomArrival", w.area);
  arrival.transform().SetLocalPosition(place.arrival);
  g.m_move = &arrival.transform();
  g.m_MainCanvas = w.hud;
  g.m_BossAnimator = boss.animator;
  g.m_BossControl = boss.root;
  g.m_BossIdx = boss.con->m_BossIdx;
  g.m_EventFlag = boss.con->m_EventFlag;
  g.m_Voice = boss.voice;
  return g;
}

// The parts are children of the gate, so they turn with it: the width runs along its local X and
// `inside` along its local Z. Call this once for a gate, as a second call adds another veil and
// replaces the glow pointers.
void BuildGateVeil(Scene& s, dungeon::BossGateController& g, const VeilLook& k) {
  GameObject& gate = g.gameObject();
  GameObject& wall = s.CreateObject("BossGateWall", &gate);
  auto& solid = wall.AddComponent<platform::BoxCollider>();
  solid.size = Vec3(k.width, k.height, 0.6f);
  solid.center = Vec3(0, k.height / 2, k.inside);
  platform::MeshRenderer& veil =
      MeshPart(s, "Veil", platform::primitives::Box(Vec3(k.width, k.height, 0.05f)), k.color,
               Vec3(0, k.height / 2, k.inside), &gate);
  veil.material.transparent = true;
  veil.material.emissive = k.emissive;
  veil.castShadows = false;
  GameObject* glows[3] = {};
  // The first glow is in the middle, the others 0.6 short of each end: a width of 10 gives 0, -4.4
  // and 4.4.
  const float across[3] = {0, -k.width / 2 + 0.6f, k.width / 2 - 0.6f};
  for (int i = 0; i < 3; ++i) {
    GameObject& glow = s.Instantiate(effects::GateGlow(), &gate);
    glow.SetName("GateGlow");
    glow.transform().SetLocalPosition(Vec3(across[i], 0.2f, k.inside));
    glows[i] = &glow;
  }
  g.m_EF = glows[0];
  g.m_EF2 = glows[1];
  g.m_EF3 = glows[2];
}

}  // namespace content
