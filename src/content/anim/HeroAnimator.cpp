/*
 * Assembles the hero's animation state machine once and hands out the same read-only controller to
 * each caller. Builder registers parameters, then states, then the transitions that link them,
 * keeping the returned indexes in its members because later steps refer to states and parameters
 * by index. Controller() runs it on the first call and keeps the result in a static.
 */
#include "content/anim/HeroAnimator.hpp"

#include <array>
#include <string>

#include "content/anim/HeroClips.hpp"

namespace content {
namespace {

using platform::AnimatorController;
using platform::Equals;
using platform::IsFalse;
using platform::IsTrue;
using platform::ParameterType;
using platform::TransitionDesc;

constexpr float kFade = 0.1f;        // seconds between ordinary states
constexpr float kSwingFade = 0.05f;  // seconds into and between swings
constexpr std::array<const char*, HeroClips::kWeaponCount> kWeaponNames{"Sword", "Hammer", "Axe", "Bow"};
// Indexed by weapon number like kWeaponNames, so both lists must keep the same order. The null
// marks the sword, which has no tool bool.
constexpr std::array<const char*, HeroClips::kWeaponCount> kToolParameters{nullptr, "Hammer", "Axe", "Bow"};

class Builder {
 public:
  // The order matters: the index members start at -1 and are filled by the first two steps, so a
  // transition added earlier would point at nothing. Call it once per Builder, since a second call
  // would add everything to the same controller again.
  std::shared_ptr<const AnimatorController> Build() {
    AddParameters();
    AddStates();
    for (int w = 0; w < HeroClips::kWeaponCount; ++w) AddWeaponTransitions(w);
    AddSwingTransitions();
    for (const int state : {step_, roll_, hit_}) AddReturnHome(state);
    for (const int state : swings_) AddReturnHome(state);
    return controller_;
  }

 private:
  struct WeaponStates {
    int sheathe = -1;  // the put-away bool
    int tree = -1;
    int draw = -1;
    int putAway = -1;
    int action = -1;
  };

  void AddParameters() {
    speed_ = controller_->AddParameter("speed", ParameterType::kFloat);
    for (int w = 0; w < HeroClips::kWeaponCount; ++w)
      weapons_[w].sheathe =
          controller_->AddParameter(std::string(kWeaponNames[w]) + "Sheathe", ParameterType::kBool, 1);
    atack1_ = controller_->AddParameter("atack1", ParameterType::kBool);
    // Swings are numbered from 0 to 3, so the initial -1 matches none of them.
    swordCnt_ = controller_->AddParameter("sword_cnt", ParameterType::kInt, -1);
    // Pushes an entry for the sword too, -1, so that tools_ can be indexed by weapon number.
    for (const char* tool : kToolParameters)
      tools_.push_back(tool ? controller_->AddParameter(tool, ParameterType::kBool) : -1);
  }

  int Tree(const std::string& name, const HeroClips::ClipPtr& idle, const HeroClips::ClipPtr& run) {
    return controller_->AddBlendState(name, speed_, {{idle, 0}, {run, HeroAnimator::kRunSpeed}});
  }

  void AddStates() {
    nonTree_ = Tree("NonTree", clips_.idle, clips_.run);
    for (int w = 0; w < HeroClips::kWeaponCount; ++w) {
      const std::string name = kWeaponNames[w];
      const HeroClips::WeaponClips& clips = clips_.weapons[w];
      weapons_[w].tree = Tree(name + "Tree", clips.idle, clips.run);
      weapons_[w].draw = controller_->AddState(name + "Draw", clips.draw);
      weapons_[w].putAway = controller_->AddState(name + "PutAway", clips.putAway);
      // A weapon without an action clip keeps action at -1, which AddWeaponTransitions tests
      // before linking it.
      if (clips.action) weapons_[w].action = controller_->AddState(name + "Action", clips.action);
    }
    for (size_t i = 0; i < swings_.size(); ++i)
      swings_[i] = controller_->AddState("Attack" + std::to_string(i + 1), clips_.swings[i]);
    step_ = controller_->AddState("Step", clips_.step);
    roll_ = controller_->AddState("Roll", clips_.roll);
    hit_ = controller_->AddState("Hit", clips_.hit);
    // The index is dropped because no transition leaves this state; the hero stays in it until
    // another state is played.
    controller_->AddState("GameOver", clips_.gameOver);
  }

  void AddWeaponTransitions(int w) {
    const WeaponStates& weapon = weapons_[w];
    controller_->AddTransition(
        {.from = nonTree_, .to = weapon.draw, .conditions = {IsFalse(weapon.sheathe)}, .duration = kFade});
    // There is no condition, so a draw plays out even if the weapon is put away meanwhile; the
    // tree then starts the put-away.
    controller_->AddTransition(
        {.from = weapon.draw, .to = weapon.tree, .hasExitTime = true, .duration = kFade});
    controller_->AddTransition({.from = weapon.tree,
                                .to = weapon.putAway,
                                .conditions = {IsTrue(weapon.sheathe)},
                                .duration = kFade});
    // Passing true makes a weapon change play both halves: with the sword's bool turned true and
    // the bow's false, the path is SwordTree, SwordPutAway, BowDraw, BowTree.
    AddReturnHome(weapon.putAway, true);
    if (weapon.action < 0) return;
    const int tool = tools_[static_cast<size_t>(w)];
    controller_->AddTransition(
        {.from = weapon.tree, .to = weapon.action, .conditions = {IsTrue(tool)}, .duration = kFade});
    AddReturnHome(weapon.action);
  }

  // At the end of `state`: to the drawn weapon's tree, or its draw after a put-away.
  void AddReturnHome(int state, bool drawNext = false) {
    for (const WeaponStates& weapon : weapons_)
      controller_->AddTransition({.from = state,
                                  .to = drawNext ? weapon.draw : weapon.tree,
                                  .conditions = {IsFalse(weapon.sheathe)},
                                  .hasExitTime = true,
                                  .duration = kFade});
    // The fallback for when all four weapons are put away. It has no condition, so keep it behind
    // the tested ones; placed first, it could be taken while a weapon is drawn.
    controller_->AddTransition({.from = state, .to = nonTree_, .hasExitTime = true, .duration = kFade});
  }

  // The combo: from the guard or from any other swing to the swing of "sword_cnt".
  void AddSwingTransitions() {
    for (size_t i = 0; i < swings_.size(); ++i) {
      // A template without its source state, copied below for each one. With atack1 set and
      // sword_cnt at 1 it leads to Attack2. It has no exit time, so a swing can cut into the one
      // before it.
      const TransitionDesc into{.to = swings_[i],
                                .conditions = {IsTrue(atack1_), Equals(swordCnt_, static_cast<float>(i))},
                                .duration = kSwingFade};
      TransitionDesc fromGuard = into;
      fromGuard.from = weapons_[HeroClips::kSword].tree;
      controller_->AddTransition(fromGuard);
      for (size_t j = 0; j < swings_.size(); ++j) {
        // The conditions may still hold while the swing plays, and a transition to itself would
        // then restart it.
        if (j == i) continue;
        TransitionDesc fromSwing = into;
        fromSwing.from = swings_[j];
        controller_->AddTransition(fromSwing);
      }
    }
  }

  HeroClips clips_;
  std::shared_ptr<AnimatorController> controller_ = std::make_shared<AnimatorController>();
  int speed_ = -1;
  int atack1_ = -1;
  int swordCnt_ = -1;
  std::vector<int> tools_;
  int nonTree_ = -1;
  std::array<WeaponStates, HeroClips::kWeaponCount> weapons_;
  std::array<int, 4> swings_{};
  int step_ = -1;
  int roll_ = -1;
  int hit_ = -1;
};

}  // namespace

std::shared_ptr<const AnimatorController> HeroAnimator::Controller() {
  // Initialised on the first call, and the language makes that happen once even with several
  // threads.
  static const std::shared_ptr<const AnimatorController> controller = Builder().Build();
  return controller;
}

}  // namespace content
