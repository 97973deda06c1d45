#include "content/anim/BossClips.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "content/anim/PoseClip.hpp"
#include "content/models/BossModels.hpp"

namespace content {
namespace {

using B = BossModels;

// The key poses of a boss; the clips' timing is common to all.
struct Motion {
  Pose idleA, idleB;
  Pose moveA, moveB;
  Pose windup, strike;
  Pose rear, howl, howlShake, gather, leap, slam;
  Pose roarGather, roar, roarShake;
  Pose stagger, kneel, fallen;
};

// A leg as BossModels builds it: thigh, shin and foot to the sole, (y, z) metres.
using Leg = float[3][2];
constexpr Leg kWolfLeg = {{-0.5f, 0.25f}, {-0.5f, -0.3f}, {-0.27f, 0.1f}};
constexpr Leg kLizardLeg = {{-0.62f, 0}, {-0.6f, 0}, {-0.12f, 0}};
constexpr Leg kKnightLeg = {{-0.7f, 0}, {-0.68f, 0}, {-0.14f, 0}};
constexpr Leg kKingLeg = {{-0.8f, 0}, {-0.78f, 0}, {-0.14f, 0}};

// Both legs bent by these turns (degrees about X, each on top of the one before), the hips
// lowered by exactly what the bend takes, so the feet stay on the ground.
Pose Crouch(const Leg& leg, float thigh, float shin, float foot) {
  const float turns[3] = {thigh, thigh + shin, thigh + shin + foot};
  float height = 0;
  float rest = 0;
  for (int i = 0; i < 3; ++i) {
    const float a = turns[i] * platform::kDeg2Rad;
    height += leg[i][0] * std::cos(a) - leg[i][1] * std::sin(a);
    rest += leg[i][0];
  }
  return Pose()
      .Shift(B::kHips, 0, height - rest, 0)
      .Turn(B::kThighR, thigh)
      .Turn(B::kThighL, thigh)
      .Turn(B::kShinR, shin)
      .Turn(B::kShinL, shin)
      .Turn(B::kFootR, foot)
      .Turn(B::kFootL, foot);
}

// Both arms: the right one raised by `x` and spread by `z` (degrees), the left one its mirror,
// elbows bent by `elbow`.
Pose Arms(float x, float z, float elbow) {
  const Pose right = Pose().Turn(B::kUpperArmR, x, 0, z).Turn(B::kLowerArmR, elbow);
  return right.With(right.Mirrored());
}

Motion WereWolf() {
  Motion m;
  // It stands hunched and bent-kneed, arms hanging wide, panting through a half-open jaw.
  const Pose stance = Crouch(kWolfLeg, -12, 18, -6).With(Arms(-8, 14, -14));
  m.idleA = stance.With(Pose().Turn(B::kJaw, 6).Turn(B::kTail, 0, 14, 0).Turn(B::kHead, 6));
  m.idleB = stance.With(Pose()
                            .Turn(B::kSpine, 5)
                            .Turn(B::kHead, -3, 6, 0)
                            .Turn(B::kJaw, 14)
                            .Turn(B::kTail, 8, -14, 0)
                            .Turn(B::kUpperArmR, -4, 0, 19)
                            .Turn(B::kUpperArmL, -4, 0, -19));

  const Pose stride = Pose()
                          .Turn(B::kThighR, -38)
                          .Turn(B::kShinR, 34)
                          .Turn(B::kFootR, -10)
                          .Turn(B::kThighL, 22)
                          .Turn(B::kShinL, 20)
                          .Turn(B::kFootL, 10)
                          .Turn(B::kUpperArmR, 30, 0, 12)
                          .Turn(B::kUpperArmL, -40, 0, -12)
                          .Turn(B::kLowerArmL, -30)
                          .Turn(B::kSpine, 16, 8, 0)
                          .Turn(B::kHead, -10)
                          .Turn(B::kJaw, 12)
                          .Turn(B::kTail, 10, 20, 0)
                          .Shift(B::kHips, 0, -0.1f, 0);
  m.moveA = stride;
  m.moveB = stride.Mirrored().Shift(B::kHips, 0, 0.02f, 0);

  // The blow: the right claws drawn up behind the shoulder, then raked down across the front.
  m.windup = stance.With(Pose()
                             .Turn(B::kSpine, -8, 28, 0)
                             .Turn(B::kHead, -6, -18, 0)
                             .Turn(B::kJaw, 25)
                             .Turn(B::kUpperArmR, -155, 0, 35)
                             .Turn(B::kLowerArmR, -40)
                             .Turn(B::kUpperArmL, -30, 0, -25));
  m.strike = Crouch(kWolfLeg, -28, 38, -10)
                 .With(Pose()
                           .Turn(B::kSpine, 26, -30, 0)
                           .Turn(B::kHead, 8, 12, 0)
                           .Turn(B::kJaw, 30)
                           .Turn(B::kUpperArmR, -45, 0, -25)
                           .Turn(B::kLowerArmR, -10)
                           .Turn(B::kUpperArmL, 20, 0, -30)
                           .Turn(B::kTail, 0, -25, 0));

  // The tell of the special attack: it rears up to its full height, throws its head back and
  // howls with both claws raised high, for as long as the charge gathers around it.
  m.rear = Crouch(kWolfLeg, -20, 30, -10)
               .With(Arms(-60, 45, -50))
               .With(Pose().Turn(B::kSpine, 10).Turn(B::kJaw, 20));
  m.howl = Crouch(kWolfLeg, 4, 4, 6)
               .With(Arms(-165, 30, -35))
               .With(Pose()
                         .Turn(B::kSpine, -24)
                         .Turn(B::kHead, -42)
                         .Turn(B::kJaw, 42)
                         .Turn(B::kTail, -30, 0, 0)
                         .Turn(B::kHandR, 0, 0, 20)
                         .Turn(B::kHandL, 0, 0, -20));
  m.howlShake = m.howl.With(Pose().Turn(B::kSpine, -20, 4, 0).Turn(B::kHead, -37, -5, 0).Turn(B::kJaw, 36));
  m.gather = Crouch(kWolfLeg, -45, 62, -17)
                 .With(Arms(-170, 40, -70))
                 .With(Pose().Turn(B::kSpine, 30).Turn(B::kHead, -20));
  m.leap = Pose()
               .Shift(B::kHips, 0, 1.1f, 0.7f)
               .Turn(B::kThighR, -70)
               .Turn(B::kThighL, -70)
               .Turn(B::kShinR, 80)
               .Turn(B::kShinL, 80)
               .Turn(B::kFootR, 30)
               .Turn(B::kFootL, 30)
               .With(Arms(-175, 20, -20))
               .With(Pose().Turn(B::kSpine, -10).Turn(B::kHead, -15).Turn(B::kJaw, 35));
  m.slam =
      Crouch(kWolfLeg, -45, 62, -17)
          .With(Arms(-35, 28, -5))
          .With(Pose().Turn(B::kSpine, 48).Turn(B::kHead, -28).Turn(B::kJaw, 40).Turn(B::kTail, -25, 0, 0));
  m.slam.Shift(B::kHips, 0, -0.42f, 0.9f);

  // The roar of the introduction: arms flung wide, chest out, head back.
  m.roarGather = Crouch(kWolfLeg, -22, 34, -12)
                     .With(Arms(-20, 20, -60))
                     .With(Pose().Turn(B::kSpine, 22).Turn(B::kHead, 14));
  m.roar =
      Crouch(kWolfLeg, -6, 10, 0)
          .With(Arms(-35, 65, -40))
          .With(Pose().Turn(B::kSpine, -18).Turn(B::kHead, -40).Turn(B::kJaw, 44).Turn(B::kTail, -25, 0, 0));
  m.roarShake = m.roar.With(Pose().Turn(B::kHead, -34, 6, 0).Turn(B::kJaw, 38).Turn(B::kSpine, -15, -4, 0));

  // It reels back, drops to its knees and topples onto its back.
  m.stagger =
      stance.With(Arms(-50, 50, -30)).With(Pose().Turn(B::kSpine, -20).Turn(B::kHead, -35).Turn(B::kJaw, 35));
  m.kneel = Pose()
                .Shift(B::kHips, 0, -0.75f, 0.1f)
                .Turn(B::kThighR, -85)
                .Turn(B::kThighL, -85)
                .Turn(B::kShinR, 150)
                .Turn(B::kShinL, 150)
                .With(Arms(-10, 10, -10))
                .With(Pose().Turn(B::kSpine, 25).Turn(B::kHead, 30).Turn(B::kJaw, 20));
  m.fallen = Pose()
                 .Turn(B::kHips, -82)
                 .Shift(B::kHips, 0, -0.95f, -0.4f)
                 .Turn(B::kThighR, -20, 0, 10)
                 .Turn(B::kThighL, -5, 0, -15)
                 .Turn(B::kShinR, 40)
                 .Turn(B::kShinL, 20)
                 .With(Arms(-20, 75, -30))
                 .With(Pose().Turn(B::kHead, -15, 30, 0).Turn(B::kJaw, 30).Turn(B::kSpine, -8));
  return m;
}

// The pose without the joints a rig lacks (the shared upright motion turns tails and capes).
Pose Without(const Pose& pose, std::initializer_list<std::string_view> missing) {
  Pose kept;
  for (const Pose::Value& v : pose.values()) {
    if (std::find(missing.begin(), missing.end(), v.joint) != missing.end()) continue;
    if (v.channel == platform::JointChannel::kRotation)
      kept.Turn(v.joint, v.value.x, v.value.y, v.value.z);
    else
      kept.Shift(v.joint, v.value.x, v.value.y, v.value.z);
  }
  return kept;
}

void Drop(Motion& m, std::initializer_list<std::string_view> missing) {
  for (Pose* p :
       {&m.idleA, &m.idleB, &m.moveA, &m.moveB, &m.windup, &m.strike, &m.rear, &m.howl, &m.howlShake,
        &m.gather, &m.leap, &m.slam, &m.roarGather, &m.roar, &m.roarShake, &m.stagger, &m.kneel, &m.fallen})
    *p = Without(*p, missing);
}

// ---- The upright bosses share their gait, blow, roar and fall; each has its own tell ----

Motion Upright(const Leg& leg) {
  Motion m;
  const Pose stance = Crouch(leg, -14, 24, -10).With(Arms(-22, 12, -30));
  m.idleA = stance.With(Pose().Turn(B::kHead, 4));
  m.idleB =
      stance.With(Pose().Turn(B::kSpine, 4, 5, 0).Turn(B::kHead, -2, -6, 0).Turn(B::kUpperArmL, -26, 0, -16));

  const Pose stride = Pose()
                          .Turn(B::kThighR, -32)
                          .Turn(B::kShinR, 20)
                          .Turn(B::kThighL, 20)
                          .Turn(B::kShinL, 30)
                          .Turn(B::kFootL, -10)
                          .Turn(B::kUpperArmR, -30, 0, 10)
                          .Turn(B::kLowerArmR, -30)
                          .Turn(B::kUpperArmL, 20, 0, -10)
                          .Turn(B::kSpine, 6, 6, 0)
                          .Turn(B::kTail, 0, 15, 0)
                          .Turn(B::kCape, 12)
                          .Shift(B::kHips, 0, -0.06f, 0);
  m.moveA = stride;
  m.moveB = stride.Mirrored().Shift(B::kHips, 0, 0.02f, 0).Turn(B::kCape, 6);

  // The blow: the weapon drawn up over the right shoulder, then hewn down across the front.
  m.windup = stance.With(Pose()
                             .Turn(B::kSpine, -8, 25, 0)
                             .Turn(B::kUpperArmR, -160, 0, 25)
                             .Turn(B::kLowerArmR, -50)
                             .Turn(B::kUpperArmL, -35, 0, -20));
  m.strike = Crouch(leg, -34, 50, -16)
                 .With(Pose()
                           .Turn(B::kSpine, 24, -28, 0)
                           .Turn(B::kUpperArmR, -60, 0, -20)
                           .Turn(B::kLowerArmR, -10)
                           .Turn(B::kUpperArmL, 10, 0, -25)
                           .Turn(B::kCape, 20)
                           .Turn(B::kTail, 0, -25, 0));

  // After the tell, every one of them leaps and brings its weapon down on the landing point.
  m.gather = Crouch(leg, -50, 85, -35).With(Arms(-170, 30, -60)).With(Pose().Turn(B::kSpine, 25));
  m.leap = Crouch(leg, -60, 90, -20)
               .With(Arms(-175, 15, -30))
               .With(Pose().Turn(B::kSpine, -10).Turn(B::kCape, 50).Turn(B::kTail, -20, 0, 0));
  m.leap.Shift(B::kHips, 0, 1.0f, 0.7f);
  m.slam =
      Crouch(leg, -55, 95, -40)
          .With(Arms(-50, 20, -5))
          .With(Pose().Turn(B::kSpine, 40).Turn(B::kHead, -25).Turn(B::kCape, 35).Turn(B::kTail, -25, 0, 0));
  m.slam.Shift(B::kHips, 0, -0.3f, 0.9f);

  m.roarGather =
      Crouch(leg, -20, 36, -16).With(Arms(-20, 20, -60)).With(Pose().Turn(B::kSpine, 20).Turn(B::kHead, 12));
  m.roar = Crouch(leg, -4, 6, -2)
               .With(Arms(-40, 60, -35))
               .With(Pose().Turn(B::kSpine, -16).Turn(B::kHead, -30).Turn(B::kJaw, 40).Turn(B::kCape, 25));
  m.roarShake = m.roar.With(Pose().Turn(B::kHead, -26, 6, 0).Turn(B::kSpine, -13, -4, 0).Turn(B::kJaw, 32));

  m.stagger = stance.With(Arms(-50, 45, -30)).With(Pose().Turn(B::kSpine, -18).Turn(B::kHead, -30));
  m.kneel = Pose()
                .Shift(B::kHips, 0, (leg[0][0] + leg[1][0]) * 0.55f, 0.1f)
                .Turn(B::kThighR, -90)
                .Turn(B::kShinR, 90)
                .Turn(B::kThighL, -10)
                .Turn(B::kShinL, 100)
                .With(Arms(-15, 12, -10))
                .With(Pose().Turn(B::kSpine, 25).Turn(B::kHead, 30));
  m.fallen = Pose()
                 .Turn(B::kHips, -84)
                 .Shift(B::kHips, 0, leg[0][0] + leg[1][0] + 0.45f, -0.4f)
                 .Turn(B::kThighR, -15, 0, 10)
                 .Turn(B::kThighL, -5, 0, -12)
                 .Turn(B::kShinR, 30)
                 .With(Arms(-20, 75, -30))
                 .With(Pose().Turn(B::kHead, -15, 30, 0).Turn(B::kCape, -20));
  return m;
}

// Lizardman rears back on its tail, blade lifted, and its frill flares wide while the sand
// vortex gathers.
Motion Lizardman() {
  Motion m = Upright(kLizardLeg);
  m.idleA.Turn(B::kFrill, -70).Turn(B::kTail, 0, 12, 0);
  m.idleB.Turn(B::kFrill, -66).Turn(B::kTail, 0, -12, 0).Turn(B::kJaw, 10);
  m.rear = Crouch(kLizardLeg, -20, 34, -14)
               .With(Arms(-90, 30, -60))
               .With(Pose().Turn(B::kSpine, 12).Turn(B::kFrill, -40).Turn(B::kJaw, 15));
  m.howl = Crouch(kLizardLeg, 8, 10, -18)
               .With(Arms(-170, 35, -40))
               .With(Pose()
                         .Turn(B::kSpine, -26)
                         .Turn(B::kHead, -20)
                         .Turn(B::kJaw, 38)
                         .Turn(B::kFrill, 10)
                         .Turn(B::kTail, -20, 0, 0));
  m.howlShake = m.howl.With(Pose().Turn(B::kFrill, 18).Turn(B::kJaw, 30).Turn(B::kSpine, -23, 4, 0));
  Drop(m, {B::kCape});
  return m;
}

// Hell Knight plants his feet and lifts the great sword straight over his head, where the
// hellfire gathers on it.
Motion HellKnight() {
  Motion m = Upright(kKnightLeg);
  m.rear = Crouch(kKnightLeg, -24, 40, -16).With(Arms(-100, 20, -70)).With(Pose().Turn(B::kSpine, 10));
  m.howl = Crouch(kKnightLeg, -18, 30, -12)
               .With(Pose()
                         .Turn(B::kUpperArmR, -172, 0, 8)
                         .Turn(B::kLowerArmR, -10)
                         .Turn(B::kHandR, 85)
                         .Turn(B::kUpperArmL, -170, 0, -20)
                         .Turn(B::kLowerArmL, -80)
                         .Turn(B::kSpine, -12)
                         .Turn(B::kHead, -10));
  m.howlShake = m.howl.With(Pose().Turn(B::kSpine, -10, 3, 0).Turn(B::kUpperArmR, -168, 0, 10));
  Drop(m, {B::kCape, B::kTail, B::kJaw});
  return m;
}

// Night King rises off the ground, arms spread and sword raised, his cape lifting in the violet
// darkness he draws in.
Motion NightKing() {
  Motion m = Upright(kKingLeg);
  m.idleA.Turn(B::kCape, 3);
  m.idleB.Turn(B::kCape, 6);
  m.rear = Crouch(kKingLeg, -10, 18, -8).With(Arms(-80, 50, -40)).With(Pose().Turn(B::kCape, 15));
  m.howl = Pose()
               .Shift(B::kHips, 0, 0.35f, 0)
               .Turn(B::kFootR, 35)
               .Turn(B::kFootL, 35)
               .Turn(B::kUpperArmR, -168, 0, 25)
               .Turn(B::kLowerArmR, -20)
               .Turn(B::kUpperArmL, -45, 0, -22)
               .Turn(B::kSpine, -10)
               .Turn(B::kHead, -18)
               .Turn(B::kCape, 40);
  m.howlShake = m.howl.With(Pose().Shift(B::kHips, 0, 0.42f, 0).Turn(B::kCape, 48).Turn(B::kHead, -14));
  Drop(m, {B::kTail, B::kJaw});
  return m;
}

Motion MotionOf(int monsterType) {
  switch (monsterType) {
    case B::kLizardman:
      return Lizardman();
    case B::kHellKnight:
      return HellKnight();
    case B::kNightKing:
      return NightKing();
    default:
      return WereWolf();
  }
}

BossClips::ClipPtr Loop(const char* name, const Pose& a, const Pose& b, float seconds) {
  return PoseClip(name, seconds, true).Key(0, a).Key(seconds * 0.5f, b).Build();
}

BossClips::ClipPtr Attack(const Motion& m) {
  return PoseClip("Attack", 1.6f, false)
      .Key(0, m.idleA)
      .Key(0.45f, m.windup)
      .Key(0.55f, m.windup)
      .Key(0.72f, m.strike)
      .Key(0.9f, m.strike)
      .Key(1.45f, m.idleA)
      .Event(0.55f, "ANM_AttackStart")
      .Event(0.85f, "ANM_AttackEnd")
      .Event(1.45f, "ANM_AttackFin")
      .Build();
}

BossClips::ClipPtr SpecialAttack(const Motion& m) {
  // The charge runs 2.5 s from kChargeAt; the shakes keep the howl alive while it gathers.
  PoseClip clip("SPAttack", 4.6f, false);
  clip.Key(0, m.idleA).Key(0.3f, m.rear).Key(BossClips::kChargeAt, m.howl);
  for (int i = 0; i < 4; ++i) {
    const float t = BossClips::kChargeAt + 0.25f + 0.5f * static_cast<float>(i);
    clip.Key(t, m.howlShake).Key(t + 0.25f, m.howl);
  }
  return clip.Key(3.3f, m.gather)
      .Key(3.52f, m.leap)
      .Key(BossClips::kSlamAt, m.slam)
      .Key(3.95f, m.slam)
      .Key(4.5f, m.idleA)
      .Event(BossClips::kChargeAt, "ANM_SPAttackRady")
      .Event(BossClips::kSlamAt, "ANM_SPAttackStart")
      .Event(3.95f, "ANM_SPAttackEnd")
      .Event(4.5f, "ANM_SPAttackFin")
      .Build();
}

BossClips::ClipPtr Die(const Motion& m) {
  return PoseClip("Die", 2.6f, false)
      .Key(0, m.idleA)
      .Key(0.25f, m.stagger)
      .Key(0.7f, m.stagger)
      .Key(1.1f, m.kneel)
      .Key(1.5f, m.kneel)
      .Key(2.0f, m.fallen)
      .Key(2.6f, m.fallen)
      .Event(2.4f, "ANM_Die")
      .Build();
}

BossClips::ClipPtr Voice(const Motion& m) {
  return PoseClip("Voice", 2.2f, false)
      .Key(0, m.idleA)
      .Key(0.3f, m.roarGather)
      .Key(0.5f, m.roar)
      .Key(0.8f, m.roarShake)
      .Key(1.1f, m.roar)
      .Key(1.4f, m.roarShake)
      .Key(1.75f, m.roar)
      .Key(2.2f, m.idleA)
      .Build();
}

}  // namespace

BossClips::BossClips(int monsterType) {
  assert(BossModels::Has(monsterType) && "BossClips: no boss of this MONSTER_TYPE yet");
  const Motion m = MotionOf(monsterType);
  idle = Loop("Idle", m.idleA, m.idleB, 1.8f);
  move = Loop("Move", m.moveA, m.moveB, 0.8f);
  attack = Attack(m);
  spAttack = SpecialAttack(m);
  die = Die(m);
  voice = Voice(m);
}

}  // namespace content
