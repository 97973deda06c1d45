/*
 * Supplies the key poses and timings of the castle's monsters. MotionOf picks a builder by kind
 * number, and each builder fills a fresh MonsterMotion with two idle and two move poses, a windup,
 * a strike, a flinch, a fallen pose and the seconds for idling and moving, then returns it by
 * value, so calls share nothing. Angles are in degrees; about X a negative turn leans a body back
 * or lifts an arm, and a positive one leans the body forward. Builders that do not set blow keep
 * whatever MonsterMotion starts with.
 */
#include "content/anim/CastleMonsterClips.hpp"

#include <cassert>

#include "content/models/MonsterModels.hpp"

namespace content {
namespace {

using M = MonsterModels;
using Blow = MonsterClips::Blow;
using Motion = MonsterMotion;

// A pose of the right-hand joints only, with the left-hand ones mirroring it.
Pose BothSides(const Pose& right) {
  // Callers chain the turns of body, head, jaw and tail on after this call, because a centre joint
  // passed in would meet its own mirrored copy here.
  return right.With(right.Mirrored());
}

Motion FullDrago() {
  Motion m;
  m.idleA = BothSides(Pose().Turn(M::kWingR, 0, 0, -10)).Turn(M::kTail, 0, 12, 0).Turn(M::kHead, 5);
  m.idleB = BothSides(Pose().Turn(M::kWingR, 0, 0, 15))
                .Turn(M::kTail, 0, -12, 0)
                .Turn(M::kHead, -5)
                .Shift(M::kBody, 0, 0.04f, 0);
  m.idleSeconds = 1.4f;
  // It half flies: big slow wing beats lift it off its short legs at every stride.
  const Pose beatDown = BothSides(Pose().Turn(M::kWingR, 0, 0, -35).Turn(M::kLegR, 20));
  m.moveA = beatDown.With(Pose().Turn(M::kBody, 8).Turn(M::kTail, 10));
  // Between the two move poses the wings sweep 75 degrees, from -35 to 40, while the body rises
  // 0.3 and its pitch goes from 8 to -4.
  m.moveB = BothSides(Pose().Turn(M::kWingR, 0, 0, 40).Turn(M::kLegR, -15))
                .Shift(M::kBody, 0, 0.3f, 0)
                .Turn(M::kBody, -4)
                .Turn(M::kTail, -10);
  m.moveSeconds = 0.7f;
  m.windup = BothSides(Pose().Turn(M::kWingR, 0, 0, 50))
                 .Turn(M::kHead, -35)
                 .Turn(M::kJaw, 45)
                 .Turn(M::kBody, -12)
                 .Shift(M::kBody, 0, 0.1f, -0.15f);
  // The bite carries the body from -0.15 to 0.4, so 0.55 forward in all, as the jaw closes from 45
  // to 10 degrees.
  m.strike = BothSides(Pose().Turn(M::kWingR, 0, 0, -30))
                 .Turn(M::kHead, 30)
                 .Turn(M::kJaw, 10)
                 .Turn(M::kBody, 14)
                 .Shift(M::kBody, 0, 0, 0.4f);
  m.flinch =
      BothSides(Pose().Turn(M::kWingR, 0, 0, 30)).Turn(M::kBody, -18).Turn(M::kHead, -25).Turn(M::kJaw, 30);
  // Rolled 95 degrees about Z it lies just past flat on its side. Turn and Shift fill separate
  // channels of a joint, so their order in the chain does not matter.
  m.fallen = BothSides(Pose().Turn(M::kWingR, 0, 0, -60).Turn(M::kLegR, -30))
                 .Turn(M::kBody, 0, 0, 95)
                 .Shift(M::kBody, 0, -0.4f, 0)
                 .Turn(M::kHead, 30)
                 .Turn(M::kJaw, 30);
  return m;
}

Motion MachineGolem() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -5).Turn(M::kArmL, -5).Turn(M::kHead, 0, 12, 0);
  m.idleB =
      Pose().Turn(M::kArmR, -8).Turn(M::kArmL, -8).Turn(M::kHead, 0, -12, 0).Shift(M::kBody, 0, -0.03f, 0);
  m.idleSeconds = 2.0f;
  // Heavy, stiff steps that rock the whole block from side to side.
  const Pose step = Pose().Turn(M::kLegR, -22).Turn(M::kLegL, 18).Turn(M::kArmR, 15).Turn(M::kArmL, -15);
  // Turn edits the pose it is called on, so this works on a copy: step is const and the next pose
  // still needs it as it was.
  m.moveA = Pose(step).Turn(M::kBody, 0, 0, 5);
  // Mirroring swaps the sides, so the left leg now takes the -22 and the right one the 18. The
  // body's rock is added after the mirroring, which lets each half of the stride state its own
  // tilt, 5 and then -5.
  m.moveB = step.Mirrored().Turn(M::kBody, 0, 0, -5).Shift(M::kBody, 0, 0.05f, 0);
  m.moveSeconds = 0.9f;
  // Both fists raised over its head, then brought down together.
  m.windup = BothSides(Pose().Turn(M::kArmR, -170, 0, -15)).Turn(M::kBody, -10).Turn(M::kHead, -10);
  // The arms come down through 110 degrees, from -170 to -60, while the body pitches from -10 to
  // 22 and sinks 0.15 to put weight behind the fists.
  m.strike = BothSides(Pose().Turn(M::kArmR, -60, 0, 10))
                 .Turn(M::kBody, 22)
                 .Shift(M::kBody, 0, -0.15f, 0.15f)
                 .Turn(M::kHead, 10);
  m.flinch =
      Pose().Turn(M::kBody, -10, 0, 6).Turn(M::kHead, -20, 20, 0).Turn(M::kArmR, 25).Turn(M::kArmL, 25);
  // It topples forward and the head jolts loose.
  m.fallen = Pose()
                 .Turn(M::kBody, 80)
                 .Shift(M::kBody, 0, -0.7f, 0.3f)
                 .Turn(M::kLegR, -75)
                 .Turn(M::kLegL, -70)
                 .Turn(M::kArmR, -80, 0, -20)
                 .Turn(M::kArmL, -80, 0, 20)
                 .Turn(M::kHead, 20, 40, 15);
  return m;
}

Motion MadSpider() {
  Motion m;
  // This rig's arm joints are the front legs and its leg joints the hind ones, so a change to
  // kArmR here moves a walking leg.
  m.idleA = BothSides(Pose().Turn(M::kArmR, 0, 0, 5)).Turn(M::kJaw, 10);
  m.idleB = BothSides(Pose().Turn(M::kArmR, 0, 0, -8).Turn(M::kLegR, 0, 0, 5))
                .Turn(M::kHead, 0, 12, 0)
                .Shift(M::kBody, 0, -0.05f, 0);
  m.idleSeconds = 0.7f;  // it twitches, never still
  const Pose skitter = Pose()
                           .Turn(M::kArmR, 0, 28, 0)
                           .Turn(M::kLegL, 0, 28, 0)
                           .Turn(M::kArmL, 0, -20, 0)
                           .Turn(M::kLegR, 0, -20, 0);
  m.moveA = Pose(skitter).Shift(M::kBody, 0, 0.05f, 0);
  m.moveB = skitter.Mirrored();
  // The shortest move time of the castle's kinds; the golem's is 0.9.
  m.moveSeconds = 0.26f;
  // It rears onto its hind legs, front legs raised, then drops and bites.
  m.windup = BothSides(Pose().Turn(M::kArmR, -40, 0, -30))
                 .Turn(M::kBody, -28)
                 .Shift(M::kBody, 0, 0.15f, -0.1f)
                 .Turn(M::kJaw, 40);
  // From the rear-up the body drops 0.2 and darts 0.55 forward, from -0.1 to 0.45, while the jaw
  // shuts from 40 to -10.
  m.strike = BothSides(Pose().Turn(M::kArmR, 20, 0, 10))
                 .Turn(M::kBody, 12)
                 .Shift(M::kBody, 0, -0.05f, 0.45f)
                 .Turn(M::kJaw, -10);
  m.flinch =
      BothSides(Pose().Turn(M::kArmR, 0, 0, -30)).Turn(M::kBody, -15).Shift(M::kBody, 0, 0.08f, -0.15f);
  // On its back with its legs curled in.
  m.fallen = BothSides(Pose().Turn(M::kArmR, 0, 0, 70).Turn(M::kLegR, 0, 0, 70))
                 .Turn(M::kBody, 0, 0, 170)
                 .Shift(M::kBody, 0, 0.1f, 0)
                 .Turn(M::kJaw, 30);
  m.blow = Blow::kLunge;
  return m;
}

Motion KillerBox() {
  Motion m;
  // The jaw joint is the lid, and it opens with negative angles, the reverse of the dragon, spider
  // and snake, whose jaws open with positive ones.
  m.idleA = Pose().Turn(M::kJaw, -8).Turn(M::kHead, 0);
  m.idleB = Pose().Turn(M::kJaw, -18).Turn(M::kBody, 0, 0, 2).Shift(M::kBody, 0, 0.02f, 0);
  m.idleSeconds = 1.5f;  // the lid breathes open a crack
  // It hops on its stubby feet, the lid clapping.
  m.moveA = BothSides(Pose().Turn(M::kLegR, -25)).Turn(M::kJaw, -5).Turn(M::kBody, 0, 0, 4);
  // The lid is at -5 on the ground and -30 at the top of the hop, so it claps through 25 degrees
  // each time the body rises 0.28.
  m.moveB = BothSides(Pose().Turn(M::kLegR, 25))
                .Turn(M::kJaw, -30)
                .Turn(M::kBody, 0, 0, -4)
                .Shift(M::kBody, 0, 0.28f, 0);
  m.moveSeconds = 0.45f;
  m.windup = Pose().Turn(M::kJaw, -80).Turn(M::kBody, -12).Shift(M::kBody, 0, 0.1f, -0.2f);
  // A lid angle of 0 is fully shut, so the bite snaps through the whole 80 degrees of the windup
  // while the chest jumps 0.75 forward, from -0.2 to 0.55.
  m.strike = Pose().Turn(M::kJaw, 0).Turn(M::kBody, 10).Shift(M::kBody, 0, 0.2f, 0.55f);
  m.flinch = Pose().Turn(M::kJaw, -40).Turn(M::kBody, -12, 0, 8).Shift(M::kBody, 0, 0, -0.2f);
  // The lid falls open for good, the chest tipped on its side.
  m.fallen = Pose().Turn(M::kJaw, -110).Turn(M::kBody, 0, 0, 80).Shift(M::kBody, 0.4f, -0.05f, 0);
  m.blow = Blow::kLunge;
  return m;
}

Motion ClayGuardian() {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -8, 0, -5).Turn(M::kArmL, -8, 0, 5);
  m.idleB = Pose()
                .Turn(M::kArmR, -4, 0, -8)
                .Turn(M::kArmL, -4, 0, 8)
                .Turn(M::kHead, 0, 8, 0)
                .Shift(M::kBody, 0, -0.03f, 0);
  m.idleSeconds = 1.7f;
  const Pose waddle = Pose().Turn(M::kLegR, -25).Turn(M::kLegL, 22).Turn(M::kArmR, 18).Turn(M::kArmL, -18);
  m.moveA = Pose(waddle).Turn(M::kBody, 0, 0, 7);
  m.moveB = waddle.Mirrored().Turn(M::kBody, 0, 0, -7).Shift(M::kBody, 0, 0.05f, 0);
  m.moveSeconds = 0.65f;
  // A right hook, then a left.
  m.windup = Pose().Turn(M::kArmR, -60, 40, 60).Turn(M::kArmL, -30).Turn(M::kBody, 0, -30, 0);
  // One pose holds both punches: the right arm has swung across, from 40 to -30 about Y, while the
  // left is already lifted from -30 to -60. The body's twist from -30 to 30 drives them.
  m.strike = Pose()
                 .Turn(M::kArmR, -90, -30, -10)
                 .Turn(M::kArmL, -60, 30, -40)
                 .Turn(M::kBody, 8, 30, 0)
                 .Shift(M::kBody, 0, 0, 0.2f);
  m.flinch = Pose().Turn(M::kBody, -15).Turn(M::kHead, -20).Turn(M::kArmR, 30).Turn(M::kArmL, 30);
  // It sits down hard and its head cracks off sideways.
  m.fallen = Pose()
                 .Shift(M::kBody, 0, -0.5f, 0)
                 .Turn(M::kLegR, -85)
                 .Turn(M::kLegL, -85)
                 .Turn(M::kBody, -15)
                 .Turn(M::kArmR, 0, 0, 40)
                 .Turn(M::kArmL, 0, 0, -40)
                 .Shift(M::kHead, 0.3f, -0.3f, 0.2f)
                 .Turn(M::kHead, 20, 0, 75);
  // There is a single windup and a single strike pose, so the pair of hits is expressed by this
  // value alone.
  m.blow = Blow::kDouble;
  return m;
}

Motion Venom() {
  Motion m;
  m.idleA = Pose().Turn(M::kHead, 5, 15, 0).Turn(M::kTail, 0, 20, 0).Turn(M::kJaw, 5);
  m.idleB = Pose().Turn(M::kHead, -5, -15, 0).Turn(M::kTail, 0, -20, 0).Turn(M::kBody, 0, 8, 0);
  m.idleSeconds = 1.3f;
  // It glides on its coils, the raised head swaying against them.
  m.moveA = Pose().Turn(M::kBody, 0, 15, 4).Turn(M::kHead, 0, -20, 0).Turn(M::kTail, 0, 30, 0);
  // The exact mirror of moveA, written out by hand by flipping each Y and Z angle, as the snake
  // uses only centre joints. Change both poses together or the glide will pull to one side.
  m.moveB = Pose().Turn(M::kBody, 0, -15, -4).Turn(M::kHead, 0, 20, 0).Turn(M::kTail, 0, -30, 0);
  m.moveSeconds = 0.5f;
  m.windup = Pose().Turn(M::kBody, -18).Turn(M::kHead, -30).Turn(M::kJaw, 55).Shift(M::kBody, 0, 0, -0.15f);
  // The head and body whip forward from a reared pose: body pitch goes from -18 to 22, the jaw
  // from 55 to 10, and the body travels 0.6 in all.
  m.strike = Pose().Turn(M::kBody, 22).Turn(M::kHead, 25).Turn(M::kJaw, 10).Shift(M::kBody, 0, 0, 0.45f);
  m.flinch = Pose().Turn(M::kBody, -22, 0, 10).Turn(M::kHead, -30).Turn(M::kJaw, 35).Turn(M::kTail, 0, 40, 0);
  m.fallen = Pose()
                 .Turn(M::kBody, 0, 40, 85)
                 .Shift(M::kBody, 0, 0.2f, 0)
                 .Turn(M::kHead, 40)
                 .Turn(M::kJaw, 40)
                 .Turn(M::kTail, 0, 40, 0);
  return m;
}

// The body floats at rest, which is why its fallen pose sinks 1.1, further than that of the other
// castle kinds, to reach the floor.
Motion GhostSword() {
  Motion m;
  m.idleA = BothSides(Pose().Turn(M::kWingR, 0, 0, 10)).Turn(M::kBody, 0, 20, 3);
  m.idleB =
      BothSides(Pose().Turn(M::kWingR, 0, 0, -10)).Turn(M::kBody, 0, -20, -3).Shift(M::kBody, 0, 0.15f, 0);
  m.idleSeconds = 1.8f;  // it hovers, turning slowly
  m.moveA = BothSides(Pose().Turn(M::kWingR, 0, 0, 20)).Turn(M::kBody, 20);
  // Both move poses keep a forward lean, 20 and 25 degrees, so it stays tilted into its flight and
  // only the wings and height pulse.
  m.moveB = BothSides(Pose().Turn(M::kWingR, 0, 0, -5)).Turn(M::kBody, 25).Shift(M::kBody, 0, 0.12f, 0);
  m.moveSeconds = 0.6f;
  // It swings itself point-first: a backhand slash, then a forehand one.
  m.windup =
      BothSides(Pose().Turn(M::kWingR, 0, 0, 30)).Turn(M::kBody, 40, -40, 0).Shift(M::kBody, 0, 0.2f, -0.1f);
  // The blade is the body itself, so the cut is made by kBody: pitch runs from 40 to -75, a sweep
  // of 115 degrees, as the yaw crosses from -40 to 40.
  m.strike =
      BothSides(Pose().Turn(M::kWingR, 0, 0, -20)).Turn(M::kBody, -75, 40, 0).Shift(M::kBody, 0, 0, 0.35f);
  m.flinch =
      BothSides(Pose().Turn(M::kWingR, 0, 0, 40)).Turn(M::kBody, -25, 0, 20).Shift(M::kBody, 0, 0.1f, -0.2f);
  // The flame goes out and the blade clatters flat on the floor.
  m.fallen = BothSides(Pose().Turn(M::kWingR, 0, 0, -60))
                 .Turn(M::kBody, 90, 0, 0)
                 .Shift(M::kBody, 0, -1.1f, -0.5f)
                 .Turn(M::kHead, 0, 0, 10);
  m.blow = Blow::kDouble;
  return m;
}

}  // namespace

// Shared by kinds 20 and 25, which differ only in tempo. The arms are posed one by one instead of
// through BothSides, because the two sides take different angles in the idle, move, windup and
// strike poses.
MonsterMotion CastleMonsterClips::MageMotion(float idleSeconds) {
  Motion m;
  m.idleA = Pose().Turn(M::kArmR, -20).Turn(M::kArmL, -10, 0, -10).Turn(M::kHead, 5);
  m.idleB = Pose()
                .Turn(M::kArmR, -24)
                .Turn(M::kArmL, -14, 0, -14)
                .Turn(M::kHead, -2, 10, 0)
                .Shift(M::kBody, 0, 0.05f, 0);
  m.idleSeconds = idleSeconds;
  // They glide rather than walk: the robe sways, the body bobs.
  m.moveA = Pose().Turn(M::kBody, 8, 0, 4).Turn(M::kArmR, -30).Turn(M::kArmL, 10);
  m.moveB =
      Pose().Turn(M::kBody, 8, 0, -4).Turn(M::kArmR, -26).Turn(M::kArmL, 20).Shift(M::kBody, 0, 0.08f, 0);
  // The glide's time follows the idle's, so one argument sets the whole tempo: 1.6 gives 0.72
  // seconds and 1.1 gives 0.495.
  m.moveSeconds = idleSeconds * 0.45f;
  m.windup = Pose()
                 .Turn(M::kArmR, -170, 0, -10)
                 .Turn(M::kArmL, -100, 0, -30)
                 .Turn(M::kBody, -12)
                 .Turn(M::kHead, -15)
                 .Shift(M::kBody, 0, 0.12f, 0);
  // Both arms end near -90, pointing straight ahead: the right falls from overhead at -170 to -85,
  // the left from -100 to -80. The body comes down from its 0.12 rise and pushes 0.15 forward.
  m.strike = Pose()
                 .Turn(M::kArmR, -85, 0, 5)
                 .Turn(M::kArmL, -80, 0, -10)
                 .Turn(M::kBody, 12)
                 .Turn(M::kHead, 8)
                 .Shift(M::kBody, 0, 0, 0.15f);
  m.flinch = Pose().Turn(M::kBody, -20).Turn(M::kHead, -25).Turn(M::kArmR, 20).Turn(M::kArmL, 20);
  // The robe crumples to the floor.
  m.fallen = Pose()
                 .Turn(M::kBody, -75)
                 .Shift(M::kBody, 0, -0.6f, -0.35f)
                 .Turn(M::kArmR, 0, 0, 60)
                 .Turn(M::kArmL, 0, 0, -60)
                 .Turn(M::kHead, -20);
  m.blow = Blow::kMagic;
  return m;
}

MonsterMotion CastleMonsterClips::MotionOf(int kind) {
  // The range is half open and has a hole in it: 17, the castle's boss, lies inside but has no
  // motion here.
  assert(kind >= M::kCastleFirst && kind < M::kCastleEnd && kind != M::kCastleBoss &&
         "CastleMonsterClips: the castle's kinds are 16 and 18..25");
  switch (kind) {
    case 16:
      return FullDrago();
    case 18:
      return MachineGolem();
    case 19:
      return MadSpider();
    case 20:
      return MageMotion(1.6f);
    case 21:
      return KillerBox();
    case 22:
      return ClayGuardian();
    case 23:
      return Venom();
    case 24:
      return GhostSword();
    // Kind 25 has no case and lands here as the quicker mage. With asserts compiled out so would
    // any kind outside the list, and a newly added kind without a case would silently move like a
    // mage.
    default:
      return MageMotion(1.1f);
  }
}

}  // namespace content
