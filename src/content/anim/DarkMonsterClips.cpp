/*
 * Turns a monster kind into the poses and paces it is animated with: pairs for idling and moving,
 * then windup, strike, flinch and fallen. MotionOf is the way in and picks a builder by kind; the
 * builder fills a fresh Motion and returns it by value, so the builders share no state and can run
 * in any order. A pose is a chain of Turn and Shift calls that names just the joints it moves. One
 * kind has no builder here and takes the castle casters' poses at its own pace.
 */
#include "content/anim/DarkMonsterClips.hpp"

#include <cassert>

#include "content/anim/CastleMonsterClips.hpp"
#include "content/models/MonsterModels.hpp"

namespace content {
namespace {

using M = MonsterModels;
using Blow = MonsterClips::Blow;
using Motion = MonsterMotion;

Motion SeaGuardian() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -30).Turn(M::kArmL, -10).Turn(M::kTail, 0, 15, 0).Turn(M::kJaw, 5);
  m.idleB = Pose()
                .Turn(M::kArmR, -34)
                .Turn(M::kArmL, -14)
                .Turn(M::kTail, 0, -15, 0)
                .Turn(M::kHead, 0, 10, 0)
                .Shift(M::kBody, 0, -0.03f, 0);
  m.idleSeconds = 1.6f;
  const Pose stride = Pose().Turn(M::kLegR, -26).Turn(M::kLegL, 24).Turn(M::kArmL, 20).Turn(M::kArmR, -30);
  m.moveA = Pose(stride).Turn(M::kTail, 0, 20, 0);
  // Legs and left arm reverse their swing here, but the right arm keeps the stride's -30. That
  // holds the trident steady through the walk, so this pose can't be a plain mirror image of
  // moveA.
  m.moveB = Pose()
                .Turn(M::kLegR, 24)
                .Turn(M::kLegL, -26)
                .Turn(M::kArmL, -20)
                .Turn(M::kArmR, -30)
                .Turn(M::kTail, 0, -20, 0)
                .Shift(M::kBody, 0, 0.05f, 0);
  m.moveSeconds = 0.75f;
  // The trident drawn back to the shoulder, then driven straight at the hero.
  m.windup = Pose()
                 .Turn(M::kArmR, -60, 30, 0)
                 .Shift(M::kArmR, 0, 0, -0.4f)
                 .Turn(M::kBody, -6, -20, 0)
                 .Turn(M::kJaw, 30);
  // The thrust is the difference from the windup: the right arm slides from -0.4 to 0.3 along z,
  // 0.7 in all, while the body goes forward 0.3 and its yaw unwinds from -20 to 15.
  m.strike = Pose()
                 .Turn(M::kArmR, -10, -5, 0)
                 .Shift(M::kArmR, 0, 0, 0.3f)
                 .Turn(M::kBody, 10, 15, 0)
                 .Shift(M::kBody, 0, 0, 0.3f);
  m.flinch = Pose().Turn(M::kBody, -14).Turn(M::kHead, -22).Turn(M::kJaw, 25).Turn(M::kArmR, 10);
  m.fallen = Pose()
                 .Turn(M::kBody, -85)
                 .Shift(M::kBody, 0, -0.75f, -0.3f)
                 .Turn(M::kLegR, 75)
                 .Turn(M::kLegL, 70)
                 .Turn(M::kArmR, 0, 0, 50)
                 .Turn(M::kArmL, 0, 0, -50)
                 .Turn(M::kJaw, 30);
  return m;
}

Motion Angry() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, 0, 0, 8).Turn(M::kArmL, 0, 0, -8).Turn(M::kJaw, 8);
  m.idleB = Pose()
                .Shift(M::kBody, 0, 0.12f, 0)
                .Shift(M::kArmR, 0, -0.08f, 0)
                .Shift(M::kArmL, 0, -0.08f, 0)
                .Turn(M::kJaw, 20);
  m.idleSeconds = 0.8f;  // it seethes
  // No leg joints are posed, so the gait comes from the body's roll, 6 against -6 in moveB, and
  // from the fists sliding 0.15 in opposite directions.
  m.moveA = Pose().Turn(M::kBody, 12, 0, 6).Shift(M::kArmR, 0, 0, -0.15f).Shift(M::kArmL, 0, 0, 0.15f);
  m.moveB = Pose()
                .Turn(M::kBody, 12, 0, -6)
                .Shift(M::kArmR, 0, 0, 0.15f)
                .Shift(M::kArmL, 0, 0, -0.15f)
                .Shift(M::kBody, 0, 0.1f, 0);
  m.moveSeconds = 0.45f;
  // Right fist, then left: each pulled back and thrown across.
  m.windup = Pose()
                 .Shift(M::kArmR, 0, 0.25f, -0.5f)
                 .Shift(M::kArmL, 0, 0, 0.2f)
                 .Turn(M::kBody, -15, -20, 0)
                 .Turn(M::kJaw, 40);
  // The right fist covers 1.1 along z, from -0.5 to 0.6, as the left drops back from 0.2 to -0.3.
  m.strike = Pose()
                 .Shift(M::kArmR, -0.35f, 0, 0.6f)
                 .Shift(M::kArmL, 0, 0.1f, -0.3f)
                 .Turn(M::kBody, 15, 20, 0)
                 .Turn(M::kJaw, 10);
  m.flinch = Pose().Turn(M::kBody, -25, 0, 15).Shift(M::kBody, 0, 0.1f, -0.2f).Turn(M::kJaw, 30);
  // The fire gutters out: it sinks to the floor and the fists fall beside it.
  m.fallen = Pose()
                 .Shift(M::kBody, 0, -0.7f, 0)
                 .Turn(M::kBody, 35)
                 .Shift(M::kArmR, 0.2f, -0.5f, 0.1f)
                 .Shift(M::kArmL, -0.2f, -0.5f, 0.1f)
                 .Turn(M::kJaw, 35);
  m.blow = Blow::kDouble;
  return m;
}

Motion PythonFencer() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -40, 20, 0).Turn(M::kArmL, -30, 0, -20).Turn(M::kTail, 0, 15, 0);
  m.idleB = Pose()
                .Turn(M::kArmR, -45, 25, 0)
                .Turn(M::kArmL, -32, 0, -22)
                .Turn(M::kTail, 0, -15, 0)
                .Turn(M::kBody, 0, 8, 0)
                .Turn(M::kJaw, 15);
  m.idleSeconds = 1.2f;
  // It glides on the coil in a fencer's guard, the tail lashing.
  m.moveA = Pose().Turn(M::kBody, 6, 12, 4).Turn(M::kTail, 0, -30, 0).Turn(M::kArmR, -50, 20, 0);
  // Body and tail flip sign against moveA and oppose each other, while the right arm stays at -50,
  // 20 in both poses to keep the guard still.
  m.moveB = Pose()
                .Turn(M::kBody, 6, -12, -4)
                .Turn(M::kTail, 0, 30, 0)
                .Turn(M::kArmR, -50, 20, 0)
                .Shift(M::kBody, 0, 0.04f, 0);
  m.moveSeconds = 0.5f;
  // A quick lunge and thrust, twice.
  m.windup = Pose().Turn(M::kArmR, -70, 40, 0).Turn(M::kBody, -8, -25, 0).Turn(M::kArmL, -60, 0, -30);
  m.strike = Pose()
                 .Turn(M::kArmR, -85, -5, 0)
                 .Turn(M::kBody, 18, 10, 0)
                 .Shift(M::kBody, 0, -0.05f, 0.45f)
                 .Turn(M::kJaw, 20);
  m.flinch = Pose().Turn(M::kBody, -18, 0, 10).Turn(M::kHead, -25).Turn(M::kJaw, 35).Turn(M::kTail, 0, 35, 0);
  m.fallen = Pose()
                 .Turn(M::kBody, -80, 0, 20)
                 .Shift(M::kBody, 0, -0.6f, -0.3f)
                 .Turn(M::kArmR, 0, 0, 60)
                 .Turn(M::kArmL, 0, 0, -60)
                 .Turn(M::kJaw, 35)
                 .Turn(M::kTail, 60, 30, 0);
  m.blow = Blow::kDouble;
  return m;
}

}  // namespace

// Kind 29 has no case of its own and is served by the default. The assert checks the half-open
// range kDarkFirst to kDarkEnd, but it is gone when NDEBUG is defined, and a kind outside the
// range then gets the caster's poses as well. A kind added to the range needs a case here, or it
// silently becomes a caster.
MonsterMotion DarkMonsterClips::MotionOf(int kind) {
  assert(kind >= M::kDarkFirst && kind < M::kDarkEnd && "DarkMonsterClips: the darkness's kinds are 26..29");
  switch (kind) {
    case 26:
      return SeaGuardian();
    case 27:
      return Angry();
    case 28:
      return PythonFencer();
    default:
      return CastleMonsterClips::MageMotion(1.3f);  // Black Magician: between the two castle mages
  }
}

}  // namespace content
