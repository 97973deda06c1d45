/*
 * Builds the hero's animation clips in code: small functions return key poses, clip functions
 * place those poses and named events on a timeline, and the constructor stores the results. Poses
 * combine by overlay: Pose::With and a repeated Turn replace a joint's value instead of adding to
 * it, so the order of calls decides which value stays. Weapon holds name a few joints and are laid
 * over the shared idle and run poses. Angles are in degrees, times in seconds.
 */
#include "content/anim/HeroClips.hpp"

#include <string>

#include "content/anim/PoseClip.hpp"
#include "content/models/HumanoidRig.hpp"

namespace content {
namespace {

using Rig = HumanoidRig;
using ClipPtr = HeroClips::ClipPtr;

// Marks the last instant of draws, put-aways and tool actions; the other one-shot clips use event
// names of their own.
constexpr const char* kActionEnd = "ANM_ActionEnd";

// ---- Standing and moving ----

Pose IdleInhale() {
  return Pose()
      .Turn(Rig::kSpine, 2)
      .Turn(Rig::kHead, -2)
      .Turn(Rig::kUpperArmR, 0, 0, 8)
      .Turn(Rig::kUpperArmL, 0, 0, -8)
      .Turn(Rig::kLowerArmR, -12)
      .Turn(Rig::kLowerArmL, -12);
}

// Starts from the inhale and overwrites parts of it: the upper arms go from 8 to 11 degrees of
// roll, not to 19, because Turn replaces. The lower arms are not named here and keep -12.
Pose IdleExhale() {
  return IdleInhale()
      .With(Pose().Turn(Rig::kSpine, 5).Turn(Rig::kHead, 1))
      .Turn(Rig::kUpperArmR, 0, 0, 11)
      .Turn(Rig::kUpperArmL, 0, 0, -11)
      .Shift(Rig::kHips, 0, -0.012f, 0);
}

// Right foot forward, left arm forward: the first contact of a stride.
Pose RunContact() {
  return Pose()
      .Turn(Rig::kSpine, 12, -8, 0)
      .Turn(Rig::kHips, 0, 8, 0)
      .Turn(Rig::kHead, -8, 6, 0)
      .Turn(Rig::kUpperLegR, -42)
      .Turn(Rig::kLowerLegR, 18)
      .Turn(Rig::kUpperLegL, 32)
      .Turn(Rig::kLowerLegL, 55)
      .Turn(Rig::kUpperArmR, 38, 0, 10)
      .Turn(Rig::kLowerArmR, -45)
      .Turn(Rig::kUpperArmL, -42, 0, -10)
      .Turn(Rig::kLowerArmL, -70)
      .Shift(Rig::kHips, 0, -0.03f, 0);
}

// Right foot under the body, left leg swinging through: the top of the bounce.
Pose RunPassing() {
  return Pose()
      .Turn(Rig::kSpine, 12)
      .Turn(Rig::kHead, -8)
      .Turn(Rig::kUpperLegR, -2)
      .Turn(Rig::kLowerLegR, 12)
      .Turn(Rig::kUpperLegL, -28)
      .Turn(Rig::kLowerLegL, 95)
      .Turn(Rig::kUpperArmR, 5, 0, 10)
      .Turn(Rig::kLowerArmR, -60)
      .Turn(Rig::kUpperArmL, -5, 0, -10)
      .Turn(Rig::kLowerArmL, -60)
      .Shift(Rig::kHips, 0, 0.045f, 0);
}

// A joint named in `arms` holds still through the breath, since both keys get the same value. With
// BowLowered the right arm still sways; with SwordGuard the spine stays at (6, 8, 0).
ClipPtr Idle(const std::string& name, const Pose& arms) {
  return PoseClip(name, 1.6f, true)
      .Key(0, IdleInhale().With(arms))
      .Key(0.8f, IdleExhale().With(arms))
      .Build();
}

// Arms held by a weapon swing less: `arms` replaces the arm swing, keeping the body's.
ClipPtr Run(const std::string& name, const Pose& arms) {
  // The second half of the stride is the first half mirrored, 0.3 s later. `arms` has to be laid
  // on after Mirrored(): laid on before, a hold for the right arm would jump to the left for half
  // the stride. Joints that `arms` leaves out keep the run's motion, so BowLowered leaves the
  // right arm swinging, while SwordGuard also names the spine and changes its pitch from 12 to 6.
  return PoseClip(name, 0.6f, true)
      .Key(0, RunContact().With(arms))
      .Key(0.15f, RunPassing().With(arms))
      .Key(0.3f, RunContact().Mirrored().With(arms))
      .Key(0.45f, RunPassing().Mirrored().With(arms))
      .Build();
}

// ---- Holding each weapon ----

Pose SwordGuard() {
  return Pose()
      .Turn(Rig::kUpperArmR, -25, 0, 18)
      .Turn(Rig::kLowerArmR, -50)
      .Turn(Rig::kHandR, 40)
      .Turn(Rig::kUpperArmL, -30, 65, -8)
      .Turn(Rig::kLowerArmL, -70)
      .Turn(Rig::kSpine, 6, 8, 0);
}

Pose HammerOnShoulder() {
  return Pose().Turn(Rig::kUpperArmR, -12, 0, 16).Turn(Rig::kLowerArmR, -125).Turn(Rig::kHandR, -20);
}

Pose AxeAtTheReady() {
  return Pose().Turn(Rig::kUpperArmR, -20, 0, 18).Turn(Rig::kLowerArmR, -85);
}

Pose BowLowered() {
  return Pose().Turn(Rig::kUpperArmL, -20, 20, -10).Turn(Rig::kLowerArmL, -45);
}

// The hand that fetches the sword and shield from the back, or raises a tool to call it up.
Pose ReachOverShoulder() {
  return Pose()
      .Turn(Rig::kUpperArmR, -160, 0, 28)
      .Turn(Rig::kLowerArmR, -80)
      .Turn(Rig::kUpperArmL, 20, 0, -25)
      .Turn(Rig::kLowerArmL, -40)
      .Turn(Rig::kSpine, -4, -18, 0)
      .Turn(Rig::kHead, 0, 20, 0);
}

Pose RaiseRight() {
  return Pose()
      .Turn(Rig::kUpperArmR, -170, 0, 12)
      .Turn(Rig::kLowerArmR, -15)
      .Turn(Rig::kSpine, -6)
      .Turn(Rig::kHead, -15);
}

// Mirroring moves the raised arm to the left and flips its roll from 12 to -12; the spine and head
// carry pitch alone and stay as they are.
Pose RaiseLeft() {
  return RaiseRight().Mirrored();
}

// From `from` through `reach` (where the weapon changes place, at `event`) to `to`.
ClipPtr Exchange(const std::string& name, float length, const Pose& from, const Pose& reach, const Pose& to,
                 const std::string& event) {
  // The reach is keyed twice so that the hand is still when the event falls between the two keys.
  // With a length of 0.5 the hold runs from 0.21 to 0.275 and the event comes at 0.24.
  return PoseClip(name, length, false)
      .Key(0, from)
      .Key(length * 0.42f, reach)
      .Key(length * 0.55f, reach)
      .Key(length, to)
      .Event(length * 0.48f, event)
      .Event(length, kActionEnd)
      .Build();
}

// Draw and put-away are one exchange with its ends swapped: draw finishes on the first key of the
// armed idle, put-away on the first key of the unarmed one. `action` stays null here; the
// constructor sets it for the tools.
HeroClips::WeaponClips WeaponSet(const std::string& name, const Pose& hold, const Pose& reach, float length,
                                 const std::string& drawEvent, const std::string& putAwayEvent) {
  const Pose rest = IdleInhale();
  HeroClips::WeaponClips clips;
  clips.idle = Idle(name + "Idle", hold);
  clips.run = Run(name + "Run", hold);
  clips.draw = Exchange(name + "Draw", length, rest, reach, rest.With(hold), drawEvent);
  clips.putAway = Exchange(name + "PutAway", length, rest.With(hold), reach, rest, putAwayEvent);
  return clips;
}

// ---- Sword swings ----

Pose Lunge() {
  // Names only the legs and the hips' position, so laying it over a strike leaves the arms, spine
  // and hip turn alone: position and rotation are separate channels.
  return Pose()
      .Turn(Rig::kUpperLegR, -35)
      .Turn(Rig::kLowerLegR, 30)
      .Turn(Rig::kUpperLegL, 25)
      .Turn(Rig::kLowerLegL, 20)
      .Shift(Rig::kHips, 0, -0.06f, 0.04f);
}

// Wind-up, strike (the blade live from ANM_AttackStart to ANM_AttackEnd), follow-through, recovery
// to the guard (with `settle` over it). Each pose is laid over the guard.
ClipPtr Swing(const std::string& name, const Pose& windUp, const Pose& strike, const Pose& follow,
              const Pose& settle = Pose()) {
  // Joints that a pose leaves out keep the guard's value, which is why the slashes need not
  // mention the shield arm. The strike is reached at 0.19, inside the live span from 0.1 to 0.24;
  // the wind-up at 0.09 lies just before that span and the follow-through at 0.29 after it, so
  // keys and events must be moved together.
  const Pose guard = IdleInhale().With(SwordGuard());
  return PoseClip(name, 0.45f, false)
      .Key(0, guard)
      .Key(0.09f, guard.With(windUp))
      .Key(0.19f, guard.With(strike).With(Lunge()))
      .Key(0.29f, guard.With(follow).With(Lunge()))
      .Key(0.45f, guard.With(settle))
      .Event(0.1f, "ANM_AttackStart")
      .Event(0.24f, "ANM_AttackEnd")
      .Event(0.43f, "ANM_AttackMotionEnd")
      .Build();
}

// The arm held out forward swept about the vertical by `yaw` degrees (+ to the right), the wrist
// bent so that the blade extends the arm.
Pose BladeOut(float yaw, float pitch = -90) {
  // `pitch` sets the height of the arm: -90 is level and values nearer zero are lower, as in the
  // chop, which goes from -75 to -40. Callers can chain further turns to override what is set
  // here.
  return Pose().Turn(Rig::kUpperArmR, pitch, yaw, 0).Turn(Rig::kLowerArmR, -8).Turn(Rig::kHandR, 82);
}

ClipPtr SlashRightToLeft() {
  return Swing("Attack1", BladeOut(80, -80).Turn(Rig::kSpine, 5, 35, 0),
               BladeOut(-25).Turn(Rig::kSpine, 12, -25, 0), BladeOut(-80, -80).Turn(Rig::kSpine, 12, -45, 0));
}

ClipPtr SlashLeftToRight() {
  return Swing("Attack2", BladeOut(-75, -95).Turn(Rig::kSpine, 5, -40, 0),
               BladeOut(30).Turn(Rig::kSpine, 12, 25, 0), BladeOut(85, -80).Turn(Rig::kSpine, 10, 45, 0));
}

ClipPtr OverheadChop() {
  // The wind-up sets the hand to 0 explicitly because leaving it out would keep the guard's 40. In
  // the follow-through the last Turn replaces BladeOut's 82 for the hand with 60.
  return Swing("Attack3",
               Pose()
                   .Turn(Rig::kSpine, -12)
                   .Turn(Rig::kHead, -10)
                   .Turn(Rig::kUpperArmR, -170, 0, 10)
                   .Turn(Rig::kLowerArmR, -40)
                   .Turn(Rig::kHandR, 0)
                   .Turn(Rig::kUpperArmL, -150, 0, -15),
               BladeOut(0, -75).Turn(Rig::kSpine, 28),
               BladeOut(0, -40).Turn(Rig::kSpine, 32).Turn(Rig::kHandR, 60));
}

ClipPtr SpinSlash() {
  const Pose armOut = Pose()
                          .Turn(Rig::kUpperArmR, 0, 0, 85)
                          .Turn(Rig::kLowerArmR, -5)
                          .Turn(Rig::kHandR, 85)
                          .Turn(Rig::kUpperArmL, 0, 0, -60);
  // The spin is in the hips' yaw: 60, -150, -330, then -360 in `settle`. -360 faces the same way
  // as the guard's 0 but lies only 30 degrees further on; settling on the bare guard would take
  // the values back through 330 degrees.
  return Swing("Attack4", armOut.With(Pose().Turn(Rig::kHips, 0, 60, 0).Turn(Rig::kSpine, 5, 30, 0)),
               armOut.With(Pose().Turn(Rig::kHips, 0, -150, 0)),
               armOut.With(Pose().Turn(Rig::kHips, 0, -330, 0)), Pose().Turn(Rig::kHips, 0, -360, 0));
}

// ---- Moves and reactions ----

ClipPtr StepIn() {
  const Pose dash = Pose()
                        .Turn(Rig::kSpine, 32)
                        .Turn(Rig::kHead, -20)
                        .Turn(Rig::kUpperLegR, -55)
                        .Turn(Rig::kLowerLegR, 35)
                        .Turn(Rig::kUpperLegL, 45)
                        .Turn(Rig::kLowerLegL, 35)
                        .Turn(Rig::kUpperArmR, 45, 0, 25)
                        .Turn(Rig::kLowerArmR, -20)
                        .Turn(Rig::kUpperArmL, -30, 60, -10)
                        .Turn(Rig::kLowerArmL, -70)
                        .Shift(Rig::kHips, 0, -0.08f, 0);
  // The last key keeps the dash and only eases the spine from 32 to 24, so the clip ends leaning
  // forward, not in the guard.
  return PoseClip("Step", 0.3f, false)
      .Key(0, IdleInhale().With(SwordGuard()))
      .Key(0.08f, dash)
      .Key(0.3f, dash.With(Pose().Turn(Rig::kSpine, 24)))
      .Event(0, "ANM_StepStart")
      .Event(0.3f, "ANM_SwordStepEND")
      .Build();
}

Pose Tucked(float somersault, float drop) {
  return Pose()
      .Turn(Rig::kHips, somersault)
      .Shift(Rig::kHips, 0, -drop, 0)
      .Turn(Rig::kSpine, 40)
      .Turn(Rig::kHead, 35)
      .Turn(Rig::kUpperLegR, -110)
      .Turn(Rig::kUpperLegL, -105)
      .Turn(Rig::kLowerLegR, 125)
      .Turn(Rig::kLowerLegL, 120)
      .Turn(Rig::kUpperArmR, -70, 0, 10)
      .Turn(Rig::kUpperArmL, -70, 0, -10)
      .Turn(Rig::kLowerArmR, -100)
      .Turn(Rig::kLowerArmL, -100);
}

ClipPtr Roll() {
  const Pose crouch = Pose()
                          .Turn(Rig::kSpine, 35)
                          .Turn(Rig::kUpperLegR, -60)
                          .Turn(Rig::kUpperLegL, -50)
                          .Turn(Rig::kLowerLegR, 80)
                          .Turn(Rig::kLowerLegL, 70)
                          .Turn(Rig::kUpperArmR, -50)
                          .Turn(Rig::kUpperArmL, -50)
                          .Shift(Rig::kHips, 0, -0.18f, 0);
  // The hips' pitch keeps rising: 0, 110, 220, 320, 360. The closing idle is written as 360
  // because with 0 there the values would run back through 320 degrees during the recovery.
  return PoseClip("Roll", 0.6f, false)
      .Key(0, IdleInhale())
      .Key(0.07f, crouch)
      .Key(0.17f, Tucked(110, 0.3f))
      .Key(0.3f, Tucked(220, 0.32f))
      .Key(0.42f, Tucked(320, 0.26f))
      .Key(0.6f, IdleInhale().With(Pose().Turn(Rig::kHips, 360)))
      .Event(0.02f, "ANM_RollStart")
      .Event(0.56f, "ANM_RollEnd")
      .Build();
}

Pose Recoil() {
  return Pose()
      .Turn(Rig::kSpine, -28, 10, 0)
      .Turn(Rig::kHead, -25, 0, 8)
      .Turn(Rig::kUpperArmR, -35, 0, 45)
      .Turn(Rig::kUpperArmL, -35, 0, -45)
      .Turn(Rig::kLowerArmR, -40)
      .Turn(Rig::kLowerArmL, -40)
      .Turn(Rig::kUpperLegR, -20)
      .Turn(Rig::kLowerLegR, 25)
      .Shift(Rig::kHips, 0, -0.03f, -0.08f);
}

ClipPtr Hit() {
  // The recoil is reached in 0.06 s and released slowly: by 0.16 the spine has eased only from -28
  // to -20, and the remaining 0.24 s lead back to the idle.
  return PoseClip("Hit", 0.4f, false)
      .Key(0, IdleInhale())
      .Key(0.06f, Recoil())
      .Key(0.16f, Recoil().With(Pose().Turn(Rig::kSpine, -20, 6, 0)))
      .Key(0.4f, IdleInhale())
      .Event(0, "ANM_HitStart")
      .Event(0.38f, "ANM_HitEnd")
      .Build();
}

ClipPtr GameOver() {
  const Pose kneel = Pose()
                         .Turn(Rig::kSpine, 25)
                         .Turn(Rig::kHead, 20)
                         .Turn(Rig::kUpperLegR, -10)
                         .Turn(Rig::kUpperLegL, 5)
                         .Turn(Rig::kLowerLegR, 95)
                         .Turn(Rig::kLowerLegL, 90)
                         .Turn(Rig::kUpperArmR, -10, 0, 8)
                         .Turn(Rig::kUpperArmL, -10, 0, -8)
                         .Shift(Rig::kHips, 0, -0.26f, -0.04f);
  const Pose lying = Pose()
                         .Turn(Rig::kHips, 84)
                         .Turn(Rig::kHead, -30, 30, 0)
                         .Turn(Rig::kUpperArmR, -150, 0, 30)
                         .Turn(Rig::kUpperArmL, -120, 0, -40)
                         .Turn(Rig::kLowerArmR, -20)
                         .Turn(Rig::kLowerLegL, 20)
                         .Shift(Rig::kHips, 0, -0.4f, 0.25f);
  // There is no key back to the idle: the last one differs from `lying` in the head alone, so the
  // hero is still down when the event comes.
  return PoseClip("GameOver", 1.3f, false)
      .Key(0, IdleInhale())
      .Key(0.15f, Recoil())
      .Key(0.55f, kneel)
      .Key(0.9f, lying)
      .Key(1.3f, lying.With(Pose().Turn(Rig::kHead, -25, 35, 0)))
      .Event(1.3f, "ANM_GameOver")
      .Build();
}

// ---- Magic tools ----

ClipPtr HammerBlow() {
  const Pose hold = IdleInhale().With(HammerOnShoulder());
  const Pose overhead = Pose()
                            .Turn(Rig::kSpine, -16)
                            .Turn(Rig::kHead, -12)
                            .Turn(Rig::kUpperArmR, -170, 0, 5)
                            .Turn(Rig::kLowerArmR, -45)
                            .Turn(Rig::kUpperArmL, -165, 0, -5)
                            .Turn(Rig::kLowerArmL, -45)
                            .Shift(Rig::kHips, 0, 0.03f, 0);
  const Pose slam = Pose()
                        .Turn(Rig::kSpine, 38)
                        .Turn(Rig::kUpperArmR, -70, 0, 5)
                        .Turn(Rig::kLowerArmR, -5)
                        .Turn(Rig::kHandR, 95)
                        .Turn(Rig::kUpperArmL, -65, 0, -5)
                        .Turn(Rig::kLowerArmL, -10)
                        .Turn(Rig::kUpperLegR, -45)
                        .Turn(Rig::kLowerLegR, 60)
                        .Turn(Rig::kUpperLegL, 10)
                        .Turn(Rig::kLowerLegL, 45)
                        .Shift(Rig::kHips, 0, -0.14f, 0);
  // ANM_HammerActionEnd falls at 0.3, when the slam pose is reached, not at the end of the clip,
  // which kActionEnd marks. The slam is keyed again at 0.42 to hold it before the hammer returns
  // to the shoulder.
  return PoseClip("HammerAction", 0.6f, false)
      .Key(0, hold)
      .Key(0.2f, overhead)
      .Key(0.3f, slam)
      .Key(0.42f, slam)
      .Key(0.6f, hold)
      .Event(0.04f, "ANM_HammerStart")
      .Event(0.3f, "ANM_HammerActionEnd")
      .Event(0.6f, kActionEnd)
      .Build();
}

ClipPtr AxeWhirl() {
  const Pose hold = IdleInhale().With(AxeAtTheReady());
  const Pose armOut =
      Pose().Turn(Rig::kUpperArmR, -85, 0, 85).Turn(Rig::kLowerArmR, -5).Turn(Rig::kUpperArmL, 0, 0, -70);
  // As in SpinSlash, the closing hold keeps the hips at -360 so that the recovery does not unwind
  // the turn. ANM_AxeActionEnd at 0.22 comes before the half turn at 0.25.
  return PoseClip("AxeAction", 0.6f, false)
      .Key(0, hold)
      .Key(0.12f, armOut.With(Pose().Turn(Rig::kSpine, 5, 45, 0).Shift(Rig::kHips, 0, -0.05f, 0)))
      .Key(0.25f, armOut.With(Pose().Turn(Rig::kHips, 0, -180, 0).Shift(Rig::kHips, 0, -0.05f, 0)))
      .Key(0.4f, armOut.With(Pose().Turn(Rig::kHips, 0, -360, 0)))
      .Key(0.6f, hold.With(Pose().Turn(Rig::kHips, 0, -360, 0)))
      .Event(0.04f, "ANM_AxeStart")
      .Event(0.22f, "ANM_AxeActionEnd")
      .Event(0.6f, kActionEnd)
      .Build();
}

ClipPtr BowShot() {
  const Pose hold = IdleInhale().With(BowLowered());
  const Pose aim = Pose()
                       .Turn(Rig::kSpine, 0, 25, 0)
                       .Turn(Rig::kHead, 0, -25, 0)
                       .Turn(Rig::kUpperArmL, -88, -25, 0)
                       .Turn(Rig::kLowerArmL, -5)
                       .Turn(Rig::kUpperArmR, -88, -35, 0)
                       .Turn(Rig::kLowerArmR, -120);
  const Pose drawn = aim.With(Pose().Turn(Rig::kUpperArmR, -85, 5, 10).Turn(Rig::kLowerArmR, -140));
  const Pose loosed = aim.With(Pose().Turn(Rig::kUpperArmR, -70, 30, 45).Turn(Rig::kLowerArmR, -60));
  // ANM_BowActionEnd at 0.32 lies between the drawn key at 0.3 and the loosed key at 0.36, so it
  // marks the release; retiming either key means retiming the event.
  return PoseClip("BowAction", 0.55f, false)
      .Key(0, hold)
      .Key(0.14f, aim)
      .Key(0.3f, drawn)
      .Key(0.36f, loosed)
      .Key(0.55f, hold)
      .Event(0.32f, "ANM_BowActionEnd")
      .Event(0.55f, kActionEnd)
      .Build();
}

}  // namespace

HeroClips::HeroClips() {
  idle = Idle("Idle", Pose());
  run = Run("Run", Pose());
  weapons[kSword] =
      WeaponSet("Sword", SwordGuard(), ReachOverShoulder(), 0.5f, "ANM_UnSheathe", "ANM_Sheathe");
  weapons[kHammer] = WeaponSet("Hammer", HammerOnShoulder(), RaiseRight(), 0.45f, "ANM_HanmmerUnSheathe",
                               "ANM_HanmmerSheathe");
  weapons[kAxe] =
      WeaponSet("Axe", AxeAtTheReady(), RaiseRight(), 0.45f, "ANM_AxeUnSheathe", "ANM_AxeSheathe");
  weapons[kBow] = WeaponSet("Bow", BowLowered(), RaiseLeft(), 0.45f, "ANM_BowUnSheathe", "ANM_BowSheathe");
  // The actions have to be set after the WeaponSet assignments, since each of those replaces the
  // whole WeaponClips with one whose action is null. The sword's action stays null; its attacks
  // are in `swings`.
  weapons[kHammer].action = HammerBlow();
  weapons[kAxe].action = AxeWhirl();
  weapons[kBow].action = BowShot();
  swings = {SlashRightToLeft(), SlashLeftToRight(), OverheadChop(), SpinSlash()};
  step = StepIn();
  roll = Roll();
  hit = Hit();
  gameOver = GameOver();
}

}  // namespace content
