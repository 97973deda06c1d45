/*
 * Builds a state machine as plain tables: each Add call appends an entry and returns its position,
 * which stays valid because nothing here removes or reorders entries. Parameters must exist before
 * the blend states and transitions that refer to them, and states before the transitions and entry
 * choice that name them. Adding a state also binds its clips' tracks to one joint list shared by
 * the whole controller. Misuse is caught by asserts alone, so a build with NDEBUG stores whatever
 * it is given.
 */
#include "platform/anim/AnimatorController.hpp"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

// Linear search that returns the first match, or -1; it works for any element type with a `name`
// member.
template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
  const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
  assert(FindParameter(name) < 0 && "parameter names are unique");
  parameters_.push_back(Parameter{std::move(name), type, defaultValue});
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  assert(clip && "a state needs a clip");
  assert(FindState(name) < 0 && "state names are unique");
  State state{std::move(name), {}, -1, speed};
  state.motions.push_back(BindMotion(std::move(clip), 0));
  states_.push_back(std::move(state));
  // transitions_ runs parallel to states_, so every new state needs its own list, even an empty
  // one, for TransitionsFrom to index.
  transitions_.emplace_back();
  return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::AddBlendState(std::string name, int floatParameter, std::vector<BlendChild> children,
                                      float speed) {
  assert(!children.empty() && "a blend tree needs children");
  assert(floatParameter >= 0 && floatParameter < static_cast<int>(parameters_.size()) &&
         parameters_[static_cast<size_t>(floatParameter)].type == ParameterType::kFloat &&
         "a blend tree is driven by a float parameter");
  assert(FindState(name) < 0 && "state names are unique");
  // Blend1DWeights expects ascending thresholds, so children given at 5, 0, 2 are stored as 0, 2,
  // 5. The stable sort keeps children with equal thresholds in the order given.
  std::stable_sort(children.begin(), children.end(),
                   [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
  State state{std::move(name), {}, floatParameter, speed};
  for (BlendChild& child : children) {
    assert(child.clip && child.clip->events().empty() && "blend tree clips carry no events");
    state.motions.push_back(BindMotion(std::move(child.clip), child.threshold));
  }
  states_.push_back(std::move(state));
  transitions_.emplace_back();
  return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::AddTransition(TransitionDesc transition) {
  [[maybe_unused]] const int states = static_cast<int>(states_.size());
  assert(transition.to >= 0 && transition.to < states && "a transition needs a destination state");
  assert(transition.from >= TransitionDesc::kAnyState && transition.from < states);
  assert(transition.duration >= 0);
  // With neither, nothing would hold the transition back and its source state would be left at
  // once.
  assert((transition.hasExitTime || !transition.conditions.empty()) &&
         "a transition needs a condition or an exit time");
  for (const Condition& c : transition.conditions) CheckCondition(c);
  // kAnyState is -1 and cannot index transitions_, so these transitions have a list of their own.
  if (transition.from == TransitionDesc::kAnyState) {
    anyState_.push_back(std::move(transition));
  } else {
    transitions_[static_cast<size_t>(transition.from)].push_back(std::move(transition));
  }
}

void AnimatorController::SetEntryState(int state) {
  assert(state >= 0 && state < static_cast<int>(states_.size()));
  entryState_ = state;
}

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexOfName(parameters_, name);
}

int AnimatorController::FindState(std::string_view name) const {
  return IndexOfName(states_, name);
}

// With asserts compiled out, an unknown name comes back as -1, just as from FindParameter.
int AnimatorController::ParameterId(std::string_view name) const {
  const int id = FindParameter(name);
  assert(id >= 0 && "no animator parameter of that name: declare it in the controller");
  return id;
}

int AnimatorController::StateId(std::string_view name) const {
  const int id = FindState(name);
  assert(id >= 0 && "no animator state of that name: declare it in the controller");
  return id;
}

AnimatorController::Motion AnimatorController::BindMotion(std::shared_ptr<const AnimationClip> clip,
                                                          float threshold) {
  Motion motion{std::move(clip), threshold, {}};
  // Reads motion.clip because `clip` has been moved from. Entry i of trackJoints belongs to track
  // i of the clip, so the two must keep the same order.
  for (const JointTrack& track : motion.clip->tracks()) motion.trackJoints.push_back(JointIndex(track));
  return motion;
}

// Finds or adds the joint by name. A rotation track and a position track of the same joint, even
// from different clips, get the same index and end up setting both flags.
int AnimatorController::JointIndex(const JointTrack& track) {
  int index = IndexOfName(joints_, track.joint);
  if (index < 0) {
    joints_.push_back(Joint{track.joint});
    index = static_cast<int>(joints_.size()) - 1;
  }
  // Taken only after the push_back above, which may reallocate joints_ and would invalidate an
  // earlier reference. The flags are only ever switched on, so they gather what all clips animate.
  Joint& joint = joints_[static_cast<size_t>(index)];
  (track.channel == JointChannel::kRotation ? joint.rotation : joint.position) = true;
  return index;
}

void AnimatorController::CheckCondition(const Condition& condition) const {
  assert(condition.parameter >= 0 && condition.parameter < static_cast<int>(parameters_.size()) &&
         "a condition needs a declared parameter");
  [[maybe_unused]] const ParameterType type = parameters_[static_cast<size_t>(condition.parameter)].type;
  [[maybe_unused]] const bool flag =
      condition.mode == ConditionMode::kTrue || condition.mode == ConditionMode::kFalse;
  // Both sides must agree: an int parameter tested with kTrue gives false == true and fails, as
  // does a bool tested with kGreater.
  assert((type == ParameterType::kBool || type == ParameterType::kTrigger) == flag &&
         "bools and triggers are tested for true or false, numbers are compared");
  // The check above lets this pair through, since both count as flags, so it is ruled out
  // separately.
  assert(!(type == ParameterType::kTrigger && condition.mode == ConditionMode::kFalse) &&
         "a trigger is tested as set");
}

}  // namespace platform
