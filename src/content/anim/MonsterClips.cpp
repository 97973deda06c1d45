/*
 * Turns a monster kind into its five clips. MotionOf picks a set of key poses, from functions here
 * for the first kinds and from the desert, castle and dark sets for the higher ones; the
 * constructor then puts those poses on timelines shared by the kinds. Only the idle and move
 * periods and the type of blow vary the timing. The attack, hit and die clips start from idleA, so
 * that pose should suit them as well as the idle.
 */
#include "content/anim/MonsterClips.hpp"

#include <cassert>

#include "content/anim/CastleMonsterClips.hpp"
#include "content/anim/DarkMonsterClips.hpp"
#include "content/anim/DesertMonsterClips.hpp"
#include "content/anim/MonsterMotion.hpp"
#include "content/anim/PoseClip.hpp"
#include "content/models/MonsterModels.hpp"

namespace content {
namespace {

using M = MonsterModels;
using Blow = MonsterClips::Blow;

using Motion = MonsterMotion;

Motion Slime() {
  Motion m;
  // idleA is left empty, so the slime breathes between its rest pose and this one, and its attack
  // starts and ends at rest.
  m.idleB = Pose().Shift(M::kBody, 0, -0.03f, 0).Turn(M::kBody, 4);
  m.moveA = Pose().Turn(M::kBody, -6);
  m.moveB = Pose().Shift(M::kBody, 0, 0.3f, 0).Turn(M::kBody, 8);
  m.moveSeconds = 0.6f;
  m.windup = Pose().Turn(M::kBody, -25).Shift(M::kBody, 0, -0.05f, -0.15f);
  m.strike = Pose().Turn(M::kBody, 25).Shift(M::kBody, 0, 0.25f, 0.45f);
  m.flinch = Pose().Turn(M::kBody, -30, 0, 10).Shift(M::kBody, 0, 0, -0.2f);
  m.fallen = Pose().Turn(M::kBody, 0, 30, 0).Shift(M::kBody, 0, -0.4f, 0);  // melts into the ground
  m.blow = Blow::kLunge;
  return m;
}

Motion Rat(bool assassin) {
  // The assassin creeps low and springs at the hero; the grimm rat stands and claws.
  const Pose crouch = assassin ? Pose().Turn(M::kBody, 14).Turn(M::kHead, -12) : Pose();
  Motion m;
  // Both idle poses name the head and so replace the crouch's -12 there; what the assassin keeps
  // from the crouch while idle is the body's pitch of 14. The head's -12 shows in the move poses,
  // where the stride does not name the head.
  m.idleA = crouch.With(Pose().Turn(M::kHead, 5, 10, 0).Turn(M::kTail, 0, 15, 0).Turn(M::kArmR, -10));
  m.idleB =
      crouch.With(Pose().Turn(M::kHead, -5, -10, 0).Turn(M::kTail, 10, -15, 0).Shift(M::kBody, 0, -0.02f, 0));
  const Pose stride = Pose()
                          .Turn(M::kLegR, -35)
                          .Turn(M::kLegL, 30)
                          .Turn(M::kArmR, 30)
                          .Turn(M::kArmL, -30)
                          .Turn(M::kTail, 0, 20, 0);
  // The Turn after the overlay replaces the crouch's body pitch: the assassin runs at 20, not at
  // 14 + 20.
  m.moveA = crouch.With(stride).Turn(M::kBody, assassin ? 20 : 8);
  m.moveB = crouch.With(stride.Mirrored()).Turn(M::kBody, assassin ? 20 : 8).Shift(M::kBody, 0, 0.06f, 0);
  m.moveSeconds = assassin ? 0.36f : 0.45f;
  m.windup = Pose().Turn(M::kArmR, -120, 0, 20).Turn(M::kBody, -15, -20, 0).Turn(M::kHead, -10);
  m.strike = Pose().Turn(M::kArmR, 40, 0, -10).Turn(M::kBody, 20, 20, 0).Turn(M::kHead, 10);
  m.flinch = Pose().Turn(M::kBody, -25).Turn(M::kHead, -20).Turn(M::kArmL, -60).Turn(M::kArmR, -60);
  m.fallen = Pose()
                 .Turn(M::kBody, 0, 0, 90)
                 .Shift(M::kBody, 0, -0.22f, 0)
                 .Turn(M::kLegL, -40)
                 .Turn(M::kArmR, -50)
                 .Turn(M::kHead, 20);
  m.blow = assassin ? Blow::kLunge : Blow::kSingle;
  return m;
}

Motion Eye(bool crimson) {
  Motion m;
  m.idleA = Pose().Turn(M::kWingR, 0, 0, -20).Turn(M::kWingL, 0, 0, 20);
  m.idleB = Pose()
                .Shift(M::kBody, 0, 0.12f, 0)
                .Turn(M::kWingR, 0, 0, 25)
                .Turn(M::kWingL, 0, 0, -25)
                .Turn(M::kLidTop, 8);
  m.idleSeconds = 0.8f;
  m.moveA = Pose().Turn(M::kBody, 15).Turn(M::kWingR, 0, 0, -35).Turn(M::kWingL, 0, 0, 35);
  m.moveB = Pose()
                .Turn(M::kBody, 15)
                .Shift(M::kBody, 0, 0.08f, 0)
                .Turn(M::kWingR, 0, 0, 35)
                .Turn(M::kWingL, 0, 0, -35);
  m.moveSeconds = 0.4f;
  m.windup = Pose()
                 .Turn(M::kBody, -30)
                 .Shift(M::kBody, 0, 0.2f, -0.3f)
                 .Turn(M::kLidTop, -15)
                 .Turn(M::kLidBottom, 10)
                 .Turn(M::kWingR, 0, 0, 40)
                 .Turn(M::kWingL, 0, 0, -40);
  m.strike = Pose()
                 .Turn(M::kBody, 30)
                 .Shift(M::kBody, 0, -0.1f, 0.5f)
                 .Turn(M::kWingR, 0, 0, -30)
                 .Turn(M::kWingL, 0, 0, 30);
  m.flinch = Pose()
                 .Turn(M::kLidTop, 45)
                 .Turn(M::kLidBottom, -40)
                 .Shift(M::kBody, 0, 0.1f, -0.3f)
                 .Turn(M::kBody, -20);
  m.fallen = Pose()
                 .Shift(M::kBody, 0, -0.78f, 0)
                 .Turn(M::kBody, 0, 0, 70)
                 .Turn(M::kLidTop, 50)
                 .Turn(M::kLidBottom, -45)
                 .Turn(M::kWingR, 0, 0, -60)
                 .Turn(M::kWingL, 0, 0, 60);
  // The two eyes share their poses and differ only in this: the crimson one plays the wind-up and
  // strike twice on the longer double timeline.
  m.blow = crimson ? Blow::kDouble : Blow::kSingle;
  return m;
}

Motion Plant() {
  // The periods and the blow are not set, so the defaults of MonsterMotion apply: 1.2 s idle, 0.5
  // s move and a single blow.
  Motion m;
  m.idleA = Pose().Turn(M::kStem, 5, 0, 5).Turn(M::kHead, -5).Turn(M::kJaw, 10);
  m.idleB = Pose().Turn(M::kStem, -3, 0, -5).Turn(M::kHead, 5);
  m.moveA = Pose().Turn(M::kStem, -10);
  m.moveB = Pose().Shift(M::kBody, 0, 0.18f, 0).Turn(M::kBody, 0, 0, 5).Turn(M::kStem, 12).Turn(M::kJaw, 20);
  m.windup = Pose().Turn(M::kStem, -35).Turn(M::kHead, -20).Turn(M::kJaw, 45);
  m.strike = Pose().Turn(M::kStem, 45).Turn(M::kHead, 25);
  m.flinch = Pose().Turn(M::kStem, -30, 0, 15).Turn(M::kHead, -25).Turn(M::kJaw, 30);
  m.fallen = Pose().Turn(M::kStem, 80, 0, 20).Turn(M::kHead, 40).Turn(M::kJaw, 35);  // wilts over the pot
  return m;
}

Motion Oak() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, 0, 0, 10).Turn(M::kArmL, 0, 0, -10).Turn(M::kCrown, 0, 0, 4);
  m.idleB = Pose()
                .Turn(M::kArmR, 0, 0, 16)
                .Turn(M::kArmL, 0, 0, -16)
                .Turn(M::kCrown, 0, 0, -4)
                .Shift(M::kBody, 0, -0.02f, 0);
  m.idleSeconds = 1.6f;
  const Pose stomp = Pose()
                         .Turn(M::kLegR, -30)
                         .Turn(M::kLegL, 25)
                         .Turn(M::kBody, 0, 0, 6)
                         .Turn(M::kArmR, 20)
                         .Turn(M::kArmL, -20);
  m.moveA = stomp;
  // Mirroring swaps the legs and arms and flips the body's roll from 6 to -6, so the tree rocks
  // from side to side. The lift is added afterwards and belongs to this key alone.
  m.moveB = stomp.Mirrored().Shift(M::kBody, 0, 0.05f, 0);
  m.moveSeconds = 0.8f;
  m.windup = Pose()
                 .Turn(M::kArmR, -150, 0, 10)
                 .Turn(M::kArmL, -150, 0, -10)
                 .Turn(M::kBody, -12)
                 .Turn(M::kCrown, -10);
  m.strike = Pose().Turn(M::kArmR, 30).Turn(M::kArmL, 30).Turn(M::kBody, 18).Shift(M::kBody, 0, -0.08f, 0.1f);
  m.flinch = Pose()
                 .Turn(M::kBody, -15, 0, 8)
                 .Turn(M::kCrown, -20)
                 .Turn(M::kArmR, 0, 0, 50)
                 .Turn(M::kArmL, 0, 0, -50);
  m.fallen = Pose()
                 .Turn(M::kBody, -80)
                 .Shift(M::kBody, 0, -0.2f, -0.35f)
                 .Turn(M::kCrown, -10);  // topples like timber
  m.blow = Blow::kDouble;
  return m;
}

Motion MotionOf(int kind) {
  // The tests must run from the highest range down: each takes every kind from its first number
  // upwards, so testing the desert range first would also catch the castle and dark kinds.
  if (kind >= MonsterModels::kDarkFirst) return DarkMonsterClips::MotionOf(kind);
  if (kind >= MonsterModels::kCastleFirst) return CastleMonsterClips::MotionOf(kind);
  if (kind >= MonsterModels::kDesertFirst) return DesertMonsterClips::MotionOf(kind);
  switch (kind) {
    case 0:
      return Slime();
    case 1:
      return Rat(false);
    case 2:
      return Eye(false);
    case 3:
      return Eye(true);
    case 4:
      return Rat(true);
    case 5:
      return Plant();
    // Takes every kind left over, so a new kind below the desert range needs its own case or it
    // moves like the oak.
    default:
      return Oak();
  }
}

MonsterClips::ClipPtr Loop(const char* name, const Pose& a, const Pose& b, float seconds) {
  // There is no closing key: `b` sits at the midpoint, and the way back to `a` is left to the
  // clip's looping.
  return PoseClip(name, seconds, true).Key(0, a).Key(seconds * 0.5f, b).Build();
}

MonsterClips::ClipPtr Attack(const Motion& m) {
  // The same two poses are played twice. The first strike, at 0.45, lies in the Returns span from
  // 0.38 to 0.6; the second is held from 0.95 to 1.1, within the span from 0.9 to 1.1.
  // ANM_AttackIdleStart comes at 0.75, between the blows and not before the first.
  if (m.blow == Blow::kDouble) {
    return PoseClip("Attack", 1.5f, false)
        .Key(0, m.idleA)
        .Key(0.3f, m.windup)
        .Key(0.45f, m.strike)
        .Key(0.8f, m.windup)
        .Key(0.95f, m.strike)
        .Key(1.1f, m.strike)
        .Key(1.5f, m.idleA)
        .Event(0.38f, "ANM_AttackStartReturns")
        .Event(0.6f, "ANM_AttackEndReturns")
        .Event(0.75f, "ANM_AttackIdleStart")
        .Event(0.9f, "ANM_AttackStart")
        .Event(1.1f, "ANM_AttackEnd")
        .Build();
  }
  if (m.blow == Blow::kMagic) {
    // The staff is raised longer than a blow is drawn back: the spell's glow is the hero's warning.
    return PoseClip("Attack", 1.3f, false)
        .Key(0, m.idleA)
        .Key(0.5f, m.windup)
        .Key(0.7f, m.strike)
        .Key(0.95f, m.strike)
        .Key(1.3f, m.idleA)
        .Event(0.3f, "ANM_AttackIdleStart")
        .Event(0.62f, "ANM_MagicAttackStart")
        .Event(0.95f, "ANM_MagicAttackEnd")
        .Build();
  }
  // Single blows and lunges share the poses, with the strike held from 0.5 to 0.65, and differ in
  // their events. A lunge starts at 0.4, while the body is still moving into the strike, and ends
  // at 0.6; a single blow is live from 0.45 to 0.68.
  const bool lunge = m.blow == Blow::kLunge;
  return PoseClip("Attack", 1.0f, false)
      .Key(0, m.idleA)
      .Key(0.35f, m.windup)
      .Key(0.5f, m.strike)
      .Key(0.65f, m.strike)
      .Key(1.0f, m.idleA)
      .Event(0.32f, "ANM_AttackIdleStart")
      .Event(lunge ? 0.4f : 0.45f, lunge ? "ANM_MoveAttackStart" : "ANM_AttackStart")
      .Event(lunge ? 0.6f : 0.68f, "ANM_AttackEnd")
      .Build();
}

}  // namespace

MonsterClips::MonsterClips(int kind) {
  assert(MonsterModels::Builds(kind) && "MonsterClips: the kinds are those MonsterModels builds");
  const Motion m = MotionOf(kind);
  idle = Loop("Idle", m.idleA, m.idleB, m.idleSeconds);
  move = Loop("Move", m.moveA, m.moveB, m.moveSeconds);
  attack = Attack(m);
  hit = PoseClip("Hit", 0.45f, false)
            .Key(0, m.idleA)
            .Key(0.1f, m.flinch)
            .Key(0.45f, m.idleA)
            .Event(0.01f, "ANM_HitMotion")
            .Event(0.42f, "ANM_HitMotionEnd")
            .Build();
  // The fallen pose is keyed at 0.6 and again at 1.1, so the body lies still for the last half
  // second and the clip ends on the ground. ANM_DieEnd comes within that hold.
  die = PoseClip("Die", 1.1f, false)
            .Key(0, m.idleA)
            .Key(0.15f, m.flinch)
            .Key(0.6f, m.fallen)
            .Key(1.1f, m.fallen)
            .Event(1.05f, "ANM_DieEnd")
            .Build();
  // Kept with the clips because it decides which events the attack clip carries.
  blow = m.blow;
}

}  // namespace content
