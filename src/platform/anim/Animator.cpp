/*
 * Plays a controller's states on a rig of joints. Awake binds joints and events to indices, and
 * Advance then runs once a frame: it moves the fade and the current phase, fires the events passed
 * over, tries transitions and writes the pose. Phase is measured in state lengths and is not
 * wrapped, so 1.25 is a quarter into the second cycle. Event handlers may change state or disable
 * the object in the middle of this, so entries_, raised by each Enter, is compared with an earlier
 * copy to notice it.
 */
#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/anim/AnimationEventReceiver.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/core/Log.hpp"

namespace platform {
namespace {

// A NaN blend value weighs no motion at all (and the sampler ran past the motions): whatever set
// it, NaN and −inf blend as the lowest threshold, +inf as the highest.
float FiniteBlendValue(float value) {
  if (std::isfinite(value)) return value;
  return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

}  // namespace

const AnimatorController::State& Animator::StateOf(const Playback& playback) const {
  return controller->states()[static_cast<size_t>(playback.state)];
}

// BindJoints must see the rig before any pose is written, since it records the current transforms
// as the rest pose.
void Animator::Awake() {
  assert(controller && "an Animator needs its controller set by the scene builder");
  assert(!controller->states().empty() && "an Animator's controller needs states");
  system_ = &AnimationSystem::Of(world());
  BindJoints();
  BindEvents();
  // Reserving for the state with the most motions lets ComputeWeights refill its buffers each
  // frame without allocating.
  size_t widest = 0;
  for (const auto& state : controller->states()) widest = std::max(widest, state.motions.size());
  thresholds_.reserve(widest);
  weights_.reserve(widest);
  ResetToEntry();
}

// Awake has already entered the entry state, so the first enabling skips the reset and keeps
// parameters set in between. Later ones start over with default parameters.
void Animator::OnEnable() {
  if (enabledBefore_) ResetToEntry();
  enabledBefore_ = true;
  system_->Add(*this);
}

void Animator::OnDisable() {
  system_->Remove(*this);
}

// joints_, rest_ and the pose buffers run parallel to the controller's joints. A joint missing
// from the rig keeps its slot with a null transform, so the indices of the others still match.
void Animator::BindJoints() {
  for (const auto& joint : controller->joints()) {
    GameObject* found = gameObject().FindChild(joint.name);
    if (!found)
      log().Error("Animator on \"" + gameObject().name() + "\": no joint \"" + joint.name + "\" in its rig");
    Transform* t = found ? &found->transform() : nullptr;
    joints_.push_back(t);
    rest_.push_back(t ? JointPose{t->localPosition(), t->localRotation()} : JointPose{});
  }
  pose_ = rest_;
  scratch_ = rest_;
  fadePose_ = rest_;
}

// Flattens all states' events into one list. If state 0 has two events and state 1 has three, the
// bases are 0 and 2, and the second event of state 1 is number 3. Each number maps to a range of
// bindings, one for each receiver that knows the name. Only a state's first motion supplies
// events, so every state needs a motion.
void Animator::BindEvents() {
  for (const auto& component : gameObject().components())
    if (const auto* receiver = dynamic_cast<const AnimationEventReceiver*>(component.get()))
      receivers_.push_back(Receiver{component.get(), &receiver->AnimationEvents()});
  std::string unreceived;
  for (const auto& state : controller->states()) {
    stateEventBase_.push_back(static_cast<int>(eventRanges_.size()));
    for (const AnimationEvent& event : state.motions.front().clip->events()) {
      const int begin = static_cast<int>(bindings_.size());
      for (size_t r = 0; r < receivers_.size(); ++r) {
        const int entry = receivers_[r].table->Find(event.name);
        if (entry >= 0) bindings_.push_back(EventBinding{static_cast<int>(r), entry});
      }
      const int end = static_cast<int>(bindings_.size());
      // The search includes the quotes, so a name that is part of a longer one is still reported.
      // An object without receivers reports nothing.
      if (begin == end && !receivers_.empty() &&
          unreceived.find("\"" + event.name + "\"") == std::string::npos)
        unreceived += (unreceived.empty() ? "\"" : ", \"") + event.name + "\"";
      eventRanges_.push_back(EventRange{begin, end});
    }
  }
  // One line for the whole rig: a controller shared by several clips names each event once.
  if (!unreceived.empty())
    log().Error("Animator on \"" + gameObject().name() + "\": no receiver of events " + unreceived);
}

// Clearing the fade and entering with 0 seconds makes the entry pose appear at once, without
// blending from the old state.
void Animator::ResetToEntry() {
  values_.clear();
  for (const auto& parameter : controller->parameters()) values_.push_back(parameter.defaultValue);
  fadeDuration_ = 0;
  Enter(controller->entryState(), 0);
}

void Animator::SetBool(int parameter, bool value) {
  assert(controller->parameters()[static_cast<size_t>(parameter)].type == ParameterType::kBool);
  values_[static_cast<size_t>(parameter)] = value ? 1.0f : 0.0f;
}

// Parameters of all types share one float array, so integers beyond 16777216 may lose their exact
// value.
void Animator::SetInteger(int parameter, int value) {
  assert(controller->parameters()[static_cast<size_t>(parameter)].type == ParameterType::kInt);
  values_[static_cast<size_t>(parameter)] = static_cast<float>(value);
}

void Animator::SetFloat(int parameter, float value) {
  assert(controller->parameters()[static_cast<size_t>(parameter)].type == ParameterType::kFloat);
  values_[static_cast<size_t>(parameter)] = value;
}

// The trigger stays set over frames until a transition that names it is taken, or until
// ResetTrigger or a reset to entry clears it.
void Animator::SetTrigger(int parameter) {
  assert(controller->parameters()[static_cast<size_t>(parameter)].type == ParameterType::kTrigger);
  values_[static_cast<size_t>(parameter)] = 1;
}

void Animator::ResetTrigger(int parameter) {
  assert(controller->parameters()[static_cast<size_t>(parameter)].type == ParameterType::kTrigger);
  values_[static_cast<size_t>(parameter)] = 0;
}

bool Animator::GetBool(int parameter) const {
  return values_[static_cast<size_t>(parameter)] != 0;
}

int Animator::GetInteger(int parameter) const {
  return static_cast<int>(std::lround(values_[static_cast<size_t>(parameter)]));
}

float Animator::GetFloat(int parameter) const {
  return values_[static_cast<size_t>(parameter)];
}

// Playing the state that is already current restarts it from phase 0. The joints change at the
// next Advance.
void Animator::Play(int state, float fadeSeconds) {
  assert(state >= 0 && state < static_cast<int>(controller->states().size()) && "Play of an unknown state");
  Enter(state, fadeSeconds);
}

const std::string& Animator::currentStateName() const {
  return StateOf(current_).name;
}

// The weight of the current state against the previous one: 0.05 s into a 0.2 s fade it is 0.25,
// and with no fade it is 1.
float Animator::currentWeight() const {
  return fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1.0f;
}

// Only two states are kept, so a fade begun during another drops the older state and blends from
// the one that was current. The counter rises even when a state is entered again, which is how
// callers up the stack learn of it.
void Animator::Enter(int state, float fadeSeconds) {
  if (fadeSeconds > 0 && current_.state >= 0) {
    previous_ = current_;
    fadeDuration_ = fadeSeconds;
    fadeElapsed_ = 0;
  } else {
    fadeDuration_ = 0;
  }
  current_ = Playback{state, 0};
  ++entries_;
}

// Transitions are tried only if no handler changed the state, so a Play made by an event is not
// overridden in the same frame. Any-state transitions come before the state's own, and at most one
// is taken.
void Animator::Advance(float seconds) {
  const unsigned entered = entries_;
  AdvanceFade(seconds);
  const AnimatorController::State& state = StateOf(current_);
  const float from = current_.phase;
  // Dividing by the length turns seconds into phase: half a second at speed 1 in a 2 s clip adds
  // 0.25.
  current_.phase += seconds * state.speed / StateLength(state);
  if (FireEvents(from, current_.phase) && entries_ == entered) {
    if (!TryTransitions(controller->anyStateTransitions()))
      TryTransitions(controller->TransitionsFrom(current_.state));
  }
  // A handler may have disabled the animator, and its joints are then left as they are.
  if (isActiveAndEnabled()) ApplyPose();
}

// The state being left keeps moving while it fades, but its events no longer fire.
void Animator::AdvanceFade(float seconds) {
  if (fadeDuration_ <= 0) return;
  const AnimatorController::State& state = StateOf(previous_);
  previous_.phase += seconds * state.speed / StateLength(state);
  fadeElapsed_ += seconds;
  // Tolerates the rounding of summed frame times, so a fade of n frames ends on the n-th.
  if (fadeElapsed_ >= fadeDuration_ - 1e-5f) fadeDuration_ = 0;
}

// The result lives in the shared weights_ until the next call, so read it before computing another
// state. A state without a blend parameter is weighed at 0.
void Animator::ComputeWeights(const AnimatorController::State& state) {
  thresholds_.clear();
  for (const auto& motion : state.motions) thresholds_.push_back(motion.threshold);
  weights_.resize(thresholds_.size());
  const float value = state.blendParameter >= 0 ? values_[static_cast<size_t>(state.blendParameter)] : 0.0f;
  Blend1DWeights(thresholds_, FiniteBlendValue(value), weights_);
}

// A blend state lasts the weighted sum of its clips: 1 s at 0.75 and 0.6 s at 0.25 give 0.9 s. Its
// motions share one phase and so stay in step.
float Animator::StateLength(const AnimatorController::State& state) {
  if (state.blendParameter < 0) return state.motions.front().clip->length();
  ComputeWeights(state);
  float length = 0;
  for (size_t i = 0; i < state.motions.size(); ++i) length += weights_[i] * state.motions[i].clip->length();
  return length;
}

// Fires the current clip's events whose times lie in [from, to) of played time (the end of a
// one-shot clip counts as reached). Returns false when a handler replaced the state or disabled us.
bool Animator::FireEvents(float fromPhase, float toPhase) {
  const unsigned entered = entries_;
  const AnimationClip& clip = *StateOf(current_).motions.front().clip;
  const float length = clip.length();
  const float from = fromPhase * length;
  const float to = toPhase * length;
  const auto& events = clip.events();
  const int base = stateEventBase_[static_cast<size_t>(current_.state)];
  // Fire takes its own copy of entries_ after calling the listener, so a state change made by the
  // listener is noticed only here.
  const auto stillPlaying = [&] { return entries_ == entered && isActiveAndEnabled(); };
  if (!clip.loop()) {
    // A one-shot clip past its end has fired everything. In a 1 s clip, an event at 1.0 fires on
    // the step that reaches the end, even if that step lands exactly on it.
    if (from >= length) return true;
    for (size_t e = 0; e < events.size(); ++e)
      if (events[e].time >= from && (events[e].time < to || to >= length))
        if (!Fire(base + static_cast<int>(e)) || !stillPlaying()) return false;
    return true;
  }
  // Visits each cycle the step touches. In a 1 s loop, a step from 0.9 to 1.2 fires an event at
  // 0.1 in the second cycle, at 1.1. A long frame fires the event once for every cycle it covers.
  for (float cycle = std::floor(from / length) * length; cycle < to; cycle += length) {
    for (size_t e = 0; e < events.size(); ++e) {
      const float at = cycle + events[e].time;
      if (at >= from && at < to)
        if (!Fire(base + static_cast<int>(e)) || !stillPlaying()) return false;
    }
  }
  return true;
}

// Takes the flattened event number; subtracting the state's base gives the index within the clip.
bool Animator::Fire(int event) {
  const AnimatorController::State& state = StateOf(current_);
  const int local = event - stateEventBase_[static_cast<size_t>(current_.state)];
  if (listener_) listener_(state.motions.front().clip->events()[static_cast<size_t>(local)].name);
  const EventRange range = eventRanges_[static_cast<size_t>(event)];
  const unsigned entered = entries_;
  for (int b = range.begin; b < range.end; ++b) {
    const EventBinding& binding = bindings_[static_cast<size_t>(b)];
    const Receiver& receiver = receivers_[static_cast<size_t>(binding.receiver)];
    receiver.table->Call(binding.entry, *receiver.component);
    // Once a receiver changes the state or disables the animator, the receivers after it do not
    // get this event.
    if (entries_ != entered || !isActiveAndEnabled()) return false;
  }
  return true;
}

// Bools and triggers are held as 0 or 1, so kTrue and kFalse serve both. Equality is exact, which
// suits integers better than computed floats.
bool Animator::Holds(const Condition& condition) const {
  const float value = values_[static_cast<size_t>(condition.parameter)];
  switch (condition.mode) {
    case ConditionMode::kTrue:
      return value != 0;
    case ConditionMode::kFalse:
      return value == 0;
    case ConditionMode::kGreater:
      return value > condition.threshold;
    case ConditionMode::kLess:
      return value < condition.threshold;
    case ConditionMode::kEquals:
      return value == condition.threshold;
    case ConditionMode::kNotEqual:
      return value != condition.threshold;
  }
  return false;
}

// Without the self check, an any-state transition whose condition stays true would restart its
// target each frame. Exit time is in phase units, so 0.9 means nine tenths through, and since
// phase is not wrapped it stays met in later loops. A transition with no conditions is allowed as
// soon as these checks pass.
bool Animator::Allows(const TransitionDesc& transition) const {
  if (transition.from == TransitionDesc::kAnyState && !transition.canTransitionToSelf &&
      transition.to == current_.state)
    return false;
  if (transition.hasExitTime && current_.phase < transition.exitTime) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const Condition& c) { return Holds(c); });
}

// List order is priority. Only the triggers of the transition taken are used up; those of refused
// ones stay set for later frames.
bool Animator::TryTransitions(const std::vector<TransitionDesc>& transitions) {
  for (const TransitionDesc& transition : transitions) {
    if (!Allows(transition)) continue;
    for (const Condition& c : transition.conditions)
      if (controller->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::kTrigger)
        values_[static_cast<size_t>(c.parameter)] = 0;
    Enter(transition.to, transition.duration);
    return true;
  }
  return false;
}

// The pose must already hold the rest values, because only channels with a track are written. A
// one-shot clip is held at its end, so phase 1.3 samples as 1, while a looping clip gets the
// unwrapped time.
void Animator::SampleMotion(const AnimatorController::Motion& motion, float phase,
                            std::vector<JointPose>& pose) const {
  const AnimationClip& clip = *motion.clip;
  const float seconds = (clip.loop() ? phase : std::min(phase, 1.0f)) * clip.length();
  const auto& tracks = clip.tracks();
  for (size_t t = 0; t < tracks.size(); ++t) {
    const size_t joint = static_cast<size_t>(motion.trackJoints[t]);
    const Vec3 value = clip.Sample(tracks[t], seconds);
    if (tracks[t].channel == JointChannel::kRotation) {
      // The offset stands on the right of the product, so it turns about the joint's axes as they
      // lie at rest.
      pose[joint].rotation = rest_[joint].rotation * EulerDegrees(value);
    } else {
      pose[joint].position = rest_[joint].position + value;
    }
  }
}

// Starting from rest returns joints this state does not animate to their rest pose instead of
// leaving the last state's values.
void Animator::SampleState(const Playback& playback, std::vector<JointPose>& pose) {
  const AnimatorController::State& state = StateOf(playback);
  std::copy(rest_.begin(), rest_.end(), pose.begin());
  if (state.blendParameter < 0) {
    SampleMotion(state.motions.front(), playback.phase, pose);
    return;
  }
  ComputeWeights(state);
  // A 1-D blend weighs at most two neighbours: sample the lower into the pose, the upper aside.
  const auto lower = std::find_if(weights_.begin(), weights_.end(), [](float w) { return w > 0; });
  // Weights of 0, 0.7 and 0.3 give lo = 1; motion 2 is then sampled aside and mixed in by 0.3. At
  // least one weight must be above 0, or lo would run past the motions.
  const size_t lo = static_cast<size_t>(lower - weights_.begin());
  SampleMotion(state.motions[lo], playback.phase, pose);
  if (lo + 1 >= weights_.size() || weights_[lo + 1] <= 0) return;
  std::copy(rest_.begin(), rest_.end(), scratch_.begin());
  SampleMotion(state.motions[lo + 1], playback.phase, scratch_);
  const float w = weights_[lo + 1];
  for (size_t j = 0; j < pose.size(); ++j) {
    pose[j].position = glm::mix(pose[j].position, scratch_[j].position, w);
    pose[j].rotation = glm::slerp(pose[j].rotation, scratch_[j].rotation, w);
  }
}

// Both states are sampled whole before they are mixed. The fade needs a buffer of its own, since
// SampleState may use scratch_ for either state.
void Animator::ApplyPose() {
  SampleState(current_, pose_);
  if (fadeDuration_ > 0) {
    SampleState(previous_, fadePose_);
    const float w = currentWeight();
    for (size_t j = 0; j < pose_.size(); ++j) {
      pose_[j].position = glm::mix(fadePose_[j].position, pose_[j].position, w);
      pose_[j].rotation = glm::slerp(fadePose_[j].rotation, pose_[j].rotation, w);
    }
  }
  const auto& joints = controller->joints();
  for (size_t j = 0; j < joints_.size(); ++j) {
    if (!joints_[j]) continue;
    // Channels the controller does not mark for a joint are not written, so other code can drive
    // them.
    if (joints[j].rotation) joints_[j]->SetLocalRotation(pose_[j].rotation);
    if (joints[j].position) joints_[j]->SetLocalPosition(pose_[j].position);
  }
}

}  // namespace platform
