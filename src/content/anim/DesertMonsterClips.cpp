/*
 * Supplies the poses, paces and kind of blow for seven monsters, chosen by number in MotionOf.
 * Each builder fills its own Motion and returns it by value, with no state kept between calls.
 * Gaits are two opposite poses, moveA and moveB, and an attack is the change from windup to
 * strike. Symmetrical poses go through BothSides and alternating ones through Mirrored(), while
 * those that must keep one side still are written out joint by joint. Fields a builder leaves
 * alone keep what MonsterMotion starts with.
 */
#include "content/anim/DesertMonsterClips.hpp"

#include <cassert>

#include "content/models/MonsterModels.hpp"

namespace content {
namespace {

using M = MonsterModels;
using Blow = MonsterClips::Blow;
using Motion = MonsterMotion;

// A pose of the right-hand joints only, with the left-hand ones mirroring it.
Pose BothSides(const Pose& right) {
  // Callers pass right-hand arms, legs or wings alone and add body, head, jaw and tail to the
  // result. A middle joint passed in would be given by both halves. Mirroring keeps the pitch and
  // flips yaw and roll, so a right wing rolled 25 puts the left one at -25, while an arm pitched
  // -35 gives -35 on both sides.
  return right.With(right.Mirrored());
}

// The arm joints serve as the forelegs. The idle pace is not set, so MonsterMotion's own value
// stands.
Motion PitWolf() {
  Motion m;
  m.idleA = Pose().Turn(M::kHead, 5, 12, 0).Turn(M::kTail, 10, 15, 0);
  m.idleB = Pose().Turn(M::kHead, 12, -8, 0).Turn(M::kTail, 5, -15, 0).Shift(M::kBody, 0, -0.03f, 0);
  // A lope: the front pair reaches while the hind pair pushes, then the other way.
  const Pose reach = BothSides(Pose().Turn(M::kArmR, -35).Turn(M::kLegR, 35)).Turn(M::kBody, -5);
  // Both pairs swap direction against the reach, forelegs from -35 to 30 and hind legs from 35 to
  // -30, and the body's pitch rocks from -5 to 5 with them.
  const Pose gather = BothSides(Pose().Turn(M::kArmR, 30).Turn(M::kLegR, -30)).Turn(M::kBody, 5);
  m.moveA = reach.With(Pose().Turn(M::kTail, -10));
  m.moveB = gather.With(Pose().Shift(M::kBody, 0, 0.1f, 0).Turn(M::kTail, 15));
  m.moveSeconds = 0.42f;
  m.windup = BothSides(Pose().Turn(M::kArmR, -15).Turn(M::kLegR, 30))
                 .Turn(M::kBody, -12)
                 .Shift(M::kBody, 0, -0.1f, -0.15f)
                 .Turn(M::kHead, -12)
                 .Turn(M::kJaw, 35);
  // The leap runs from the crouch at y -0.1, z -0.15 to y 0.12, z 0.55, which is 0.22 up and 0.7
  // forward. The jaw closes from 35 to 3 on the way, so the bite lands with the leap.
  m.strike = BothSides(Pose().Turn(M::kArmR, -55).Turn(M::kLegR, 45))
                 .Turn(M::kBody, 8)
                 .Shift(M::kBody, 0, 0.12f, 0.55f)
                 .Turn(M::kHead, 15)
                 .Turn(M::kJaw, 3);
  m.flinch = Pose().Turn(M::kBody, -15).Shift(M::kBody, 0, 0, -0.2f).Turn(M::kHead, -25).Turn(M::kJaw, 25);
  m.fallen = Pose()
                 .Turn(M::kBody, 0, 0, 88)
                 .Shift(M::kBody, 0, -0.48f, 0)
                 .Turn(M::kArmR, -30)
                 .Turn(M::kLegR, 25)
                 .Turn(M::kHead, 20)
                 .Turn(M::kJaw, 25);
  m.blow = Blow::kLunge;
  return m;
}

// Body and crown are the only joints posed, so every action is a tilt or shift of the body with
// the crown bending along.
Motion RedSlime() {
  Motion m;
  m.idleA = Pose().Turn(M::kCrown, 0, 0, 8);
  m.idleB = Pose().Shift(M::kBody, 0, -0.04f, 0).Turn(M::kBody, 3).Turn(M::kCrown, -6, 0, -8);
  m.idleSeconds = 0.9f;  // it simmers faster than the green one
  m.moveA = Pose().Turn(M::kBody, -8).Turn(M::kCrown, -10);
  // This is the top of the hop: the body is 0.36 up and tips from -8 to 10, while the crown whips
  // from -10 to 20.
  m.moveB = Pose().Shift(M::kBody, 0, 0.36f, 0).Turn(M::kBody, 10).Turn(M::kCrown, 20);
  m.moveSeconds = 0.55f;
  m.windup = Pose().Turn(M::kBody, -22).Shift(M::kBody, 0, -0.08f, -0.2f).Turn(M::kCrown, -30);
  // From the windup the body tips through 50, from -22 to 28, and travels 0.75 forward, from z
  // -0.2 to 0.55.
  m.strike = Pose().Turn(M::kBody, 28).Shift(M::kBody, 0, 0.3f, 0.55f).Turn(M::kCrown, 25);
  m.flinch = Pose().Turn(M::kBody, -30, 0, -10).Shift(M::kBody, 0, 0, -0.22f).Turn(M::kCrown, -40);
  m.fallen = Pose().Turn(M::kBody, 0, -30, 0).Shift(M::kBody, 0, -0.45f, 0).Turn(M::kCrown, 70);
  m.blow = Blow::kLunge;
  return m;
}

Motion Armors() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -8).Turn(M::kArmL, -20).Turn(M::kHead, 0, 10, 0);
  m.idleB =
      Pose().Turn(M::kArmR, -12).Turn(M::kArmL, -22).Turn(M::kHead, 0, -10, 0).Shift(M::kBody, 0, -0.02f, 0);
  m.idleSeconds = 1.8f;
  // A heavy march: the shield stays up, only the mace arm swings.
  const Pose march = Pose().Turn(M::kLegR, -28).Turn(M::kLegL, 26).Turn(M::kArmR, 22).Turn(M::kArmL, -24);
  m.moveA = Pose(march).Turn(M::kBody, 0, 6, 0);
  // Written out because the arms don't trade places: Mirrored() would hand the left arm the mace
  // arm's 22 and drop the shield. The left arm keeps -24 in both steps as the right one goes from
  // 22 to -22.
  m.moveB = Pose()
                .Turn(M::kLegR, 26)
                .Turn(M::kLegL, -28)
                .Turn(M::kArmR, -22)
                .Turn(M::kArmL, -24)
                .Turn(M::kBody, 0, -6, 0)
                .Shift(M::kBody, 0, 0.04f, 0);
  // The longest step of the seven kinds, which gives the march its weight.
  m.moveSeconds = 0.8f;
  m.windup =
      Pose().Turn(M::kArmR, -165, 0, 10).Turn(M::kArmL, -30).Turn(M::kBody, -10, -15, 0).Turn(M::kHead, -8);
  // The mace arm comes down from -165 to -20, a swing of 145, and the body turns from -15 to 15
  // behind it. The left arm stays at -30 through windup and strike, so the shield does not drop
  // during the blow.
  m.strike = Pose()
                 .Turn(M::kArmR, -20, 0, -5)
                 .Turn(M::kArmL, -30)
                 .Turn(M::kBody, 16, 15, 0)
                 .Shift(M::kBody, 0, -0.06f, 0.15f)
                 .Turn(M::kHead, 8);
  m.flinch = Pose().Turn(M::kBody, -12).Turn(M::kHead, -22, 15, 0).Turn(M::kArmL, -60).Turn(M::kArmR, 20);
  // Nobody is inside: it falls back and the helm rolls off.
  m.fallen = Pose()
                 .Turn(M::kBody, -82)
                 .Shift(M::kBody, 0, -0.72f, -0.25f)
                 .Turn(M::kLegR, 70)
                 .Turn(M::kLegL, 62)
                 .Turn(M::kArmR, 0, 0, 45)
                 .Turn(M::kArmL, 0, 0, -45)
                 .Shift(M::kHead, 0.35f, -0.05f, 0.25f)
                 .Turn(M::kHead, 40, 30, 70);
  return m;
}

Motion SkullKnight() {
  Motion m;
  m.idleA = Pose().Turn(M::kHead, 5, 8, 6).Turn(M::kJaw, 12).Turn(M::kArmR, -20).Turn(M::kArmL, -10);
  m.idleB =
      Pose().Turn(M::kHead, -3, -8, -4).Turn(M::kArmR, -25).Turn(M::kArmL, -6).Shift(M::kBody, 0, -0.03f, 0);
  m.idleSeconds = 1.0f;  // a restless rattle
  const Pose stride = Pose().Turn(M::kLegR, -32).Turn(M::kLegL, 30).Turn(M::kArmR, -10).Turn(M::kArmL, 25);
  m.moveA = Pose(stride).Turn(M::kBody, 6, 5, 0);
  // Mirroring gives the right arm the left one's 25, so the extra Turn of -40 brings it forward
  // again. It must follow Mirrored(); put before it, the turn would end up on the left arm.
  m.moveB = stride.Mirrored().Turn(M::kArmR, -40).Turn(M::kBody, 6, -5, 0).Shift(M::kBody, 0, 0.05f, 0);
  m.moveSeconds = 0.55f;
  m.windup = Pose().Turn(M::kArmR, -130, 35, 30).Turn(M::kBody, -6, -28, 0).Turn(M::kJaw, 25);
  // A slash across rather than down: the body's yaw unwinds by 58, from -28 to 30, while the arm's
  // roll goes from 30 to -40.
  m.strike = Pose()
                 .Turn(M::kArmR, -45, -20, -40)
                 .Turn(M::kBody, 10, 30, 0)
                 .Shift(M::kBody, 0, 0, 0.2f)
                 .Turn(M::kJaw, 5);
  m.flinch = Pose().Turn(M::kBody, -15, 0, 8).Turn(M::kHead, -25).Turn(M::kJaw, 35).Turn(M::kArmR, 25);
  // The bones fold into a heap, the skull rolling off it.
  m.fallen = Pose()
                 .Shift(M::kBody, 0, -0.8f, 0)
                 .Turn(M::kBody, 25)
                 .Turn(M::kLegR, -90, 0, 15)
                 .Turn(M::kLegL, -85, 0, -15)
                 .Turn(M::kArmR, 0, 0, 70)
                 .Turn(M::kArmL, 0, 0, -70)
                 .Shift(M::kHead, 0.25f, -0.55f, 0.35f)
                 .Turn(M::kHead, 30, 0, 80)
                 .Turn(M::kJaw, 30);
  m.blow = Blow::kDouble;
  return m;
}

// The wing joints carry the shell halves. Their pitch tells the mood: 6 at rest, 15 in a flinch,
// 35 in the windup and 50 in the strike.
Motion Dooms() {
  Motion m;
  m.idleA = Pose().Turn(M::kHead, 5).Turn(M::kJaw, 0, 10, 0);
  m.idleB = BothSides(Pose().Turn(M::kWingR, 6, 0, 4)).Turn(M::kHead, -6).Shift(M::kBody, 0, 0.02f, 0);
  m.idleSeconds = 1.4f;
  // A scuttle: front and hind legs sweep against each other.
  const Pose sweep = Pose()
                         .Turn(M::kArmR, 0, 25, 0)
                         .Turn(M::kLegL, 0, -25, 0)
                         .Turn(M::kArmL, 0, 25, 0)
                         .Turn(M::kLegR, 0, -25, 0);
  // Both front legs have yaw 25, which on opposite sides means one reaches as the other pushes.
  // BothSides would flip the left one's sign and make the pair row together, so the sweep is
  // spelled out.
  m.moveA = Pose(sweep).Turn(M::kBody, 0, 0, 4);
  // Mirrored() turns each leg's 25 into -25 and the reverse, which is the other half of the
  // scuttle. The roll and lift are added afterwards, so they are not mirrored.
  m.moveB = sweep.Mirrored().Turn(M::kBody, 0, 0, -4).Shift(M::kBody, 0, 0.04f, 0);
  m.moveSeconds = 0.3f;
  // The shell lifts and the horn rears before the toss.
  m.windup = BothSides(Pose().Turn(M::kWingR, 35, 0, 25))
                 .Turn(M::kHead, -30)
                 .Turn(M::kJaw, 20)
                 .Turn(M::kBody, -8)
                 .Shift(M::kBody, 0, 0, -0.15f);
  m.strike = BothSides(Pose().Turn(M::kWingR, 50, 0, 35))
                 .Turn(M::kHead, 28)
                 .Turn(M::kBody, 10)
                 .Shift(M::kBody, 0, 0, 0.4f);
  m.flinch = BothSides(Pose().Turn(M::kWingR, 15, 0, 10))
                 .Turn(M::kBody, -12)
                 .Shift(M::kBody, 0, 0.05f, -0.2f)
                 .Turn(M::kHead, -15);
  // Flipped onto its shell, legs curled.
  m.fallen = BothSides(Pose().Turn(M::kArmR, 0, 0, -40).Turn(M::kLegR, 0, 0, -40))
                 .Turn(M::kBody, 0, 0, 165)
                 .Shift(M::kBody, 0, 0.02f, 0)
                 .Turn(M::kHead, 25);
  return m;
}

Motion BallDrago() {
  Motion m;
  m.idleA = BothSides(Pose().Turn(M::kWingR, 0, 0, -15)).Turn(M::kTail, 0, 15, 0);
  m.idleB = BothSides(Pose().Turn(M::kWingR, 0, 0, 25))
                .Turn(M::kTail, 0, -15, 0)
                .Shift(M::kBody, 0, 0.05f, 0)
                .Turn(M::kJaw, 10);
  m.idleSeconds = 0.8f;  // the stub wings never rest
  const Pose waddle =
      Pose().Turn(M::kLegR, -30).Turn(M::kLegL, 28).Turn(M::kBody, 0, 0, 8).Turn(M::kTail, 0, 20, 0);
  // The wing beat is laid over the waddle, not built into it. It is the same on both sides, so
  // mirroring would leave it unchanged and the wings would stay at -30 in both steps.
  m.moveA = waddle.With(BothSides(Pose().Turn(M::kWingR, 0, 0, -30)));
  // Here the legs, body roll and tail come from the mirror, and the wings get their own opposite
  // beat of 30.
  m.moveB = waddle.Mirrored().With(BothSides(Pose().Turn(M::kWingR, 0, 0, 30))).Shift(M::kBody, 0, 0.1f, 0);
  m.moveSeconds = 0.4f;
  m.windup = BothSides(Pose().Turn(M::kWingR, 0, 0, 40))
                 .Turn(M::kHead, -28)
                 .Turn(M::kJaw, 40)
                 .Turn(M::kBody, -15)
                 .Shift(M::kBody, 0, 0.05f, -0.1f);
  // The head snaps from -28 to 25 and the jaw from 40 to 8 while the body goes from z -0.1 to
  // 0.35, a lunge of 0.45.
  m.strike = BothSides(Pose().Turn(M::kWingR, 0, 0, -25))
                 .Turn(M::kHead, 25)
                 .Turn(M::kJaw, 8)
                 .Turn(M::kBody, 15)
                 .Shift(M::kBody, 0, 0, 0.35f);
  m.flinch =
      BothSides(Pose().Turn(M::kWingR, 0, 0, -40)).Turn(M::kBody, -20).Turn(M::kHead, -20).Turn(M::kJaw, 30);
  m.fallen = BothSides(Pose().Turn(M::kWingR, 0, 0, -50).Turn(M::kLegR, -40))
                 .Turn(M::kBody, -100)
                 .Shift(M::kBody, 0, -0.05f, -0.15f)
                 .Turn(M::kJaw, 30)
                 .Turn(M::kTail, 0, 30, 0);
  return m;
}

Motion GrimmLizard() {
  Motion m;
  m.idleA = Pose().Turn(M::kHead, 0, 15, 0).Turn(M::kTail, 0, -20, 0);
  m.idleB = Pose().Turn(M::kHead, -8, -10, 0).Turn(M::kTail, 0, 20, 0).Turn(M::kJaw, 12);
  m.idleSeconds = 1.6f;
  // It swims along the sand: the spine bends one way, the tail the other, the limbs sweep.
  const Pose slither = Pose()
                           .Turn(M::kBody, 0, 12, 0)
                           .Turn(M::kTail, 0, -32, 0)
                           .Turn(M::kHead, 0, -10, 0)
                           .Turn(M::kArmR, 0, -35, 0)
                           .Turn(M::kLegL, 0, -35, 0)
                           .Turn(M::kArmL, 0, 10, 0)
                           .Turn(M::kLegR, 0, 10, 0);
  m.moveA = slither;
  // A full mirror suffices, as nothing has to stay still: body yaw 12 becomes -12, the tail's -32
  // becomes 32, and the sweep of -35 on the right arm and left leg passes to the other diagonal as
  // 35.
  m.moveB = slither.Mirrored();
  m.moveSeconds = 0.4f;
  m.windup =
      Pose().Turn(M::kHead, -28).Turn(M::kJaw, 50).Shift(M::kBody, 0, 0.05f, -0.12f).Turn(M::kTail, 0, 35, 0);
  // The jaw shuts from 50 to 2 over a forward dart of 0.57, and the tail whips from 35 to -35
  // against it.
  m.strike =
      Pose().Turn(M::kHead, 12).Turn(M::kJaw, 2).Shift(M::kBody, 0, 0, 0.45f).Turn(M::kTail, 0, -35, 0);
  m.flinch = Pose().Turn(M::kBody, 0, 20, 0).Turn(M::kHead, -22).Turn(M::kJaw, 30).Turn(M::kTail, 0, 40, 0);
  m.fallen = BothSides(Pose().Turn(M::kArmR, 0, 0, 30).Turn(M::kLegR, 0, 0, 30))
                 .Turn(M::kBody, 0, 0, 160)
                 .Shift(M::kBody, 0, 0.05f, 0)
                 .Turn(M::kJaw, 35)
                 .Turn(M::kTail, 0, 25, 0);
  m.blow = Blow::kDouble;
  return m;
}

}  // namespace

// Kind 14 is reached through the default. Where NDEBUG removes the assert, a number outside the
// range also yields the lizard, so a new kind needs both the range and a case.
MonsterMotion DesertMonsterClips::MotionOf(int kind) {
  assert(kind >= M::kDesertFirst && kind < M::kDesertEnd &&
         "DesertMonsterClips: the desert's kinds are 8..14");
  switch (kind) {
    case 8:
      return PitWolf();
    case 9:
      return RedSlime();
    case 10:
      return Armors();
    case 11:
      return SkullKnight();
    case 12:
      return Dooms();
    case 13:
      return BallDrago();
    default:
      return GrimmLizard();
  }
}

}  // namespace content
