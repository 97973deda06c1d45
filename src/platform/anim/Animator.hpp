#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class AnimationEventTable;
class AnimationSystem;
class Transform;

// Plays an AnimatorController on the joints below its object, once per frame after the updates
// (AnimationSystem), with the same timing headless. Parameters and states are addressed by the
// indices of the controller: resolve names once (ParameterId, StateId), never per frame.
//
// Events: each time the current state's clip passes an event's time (also when a long frame jumps
// over several, and at every loop wrap) the event fires once, calling the receivers on this
// object (AnimationEventReceiver). A state that is fading out fires nothing. An event handler may
// call Play or change parameters: the rest of that frame's pass is then dropped.
//
// Enabling the animator again after it was disabled starts over from the entry state with default
// parameters, as a freshly spawned object would.
class Animator : public Component {
 public:
  // Set by the scene builder before the object wakes.
  std::shared_ptr<const AnimatorController> controller;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  int ParameterId(std::string_view name) const { return controller->ParameterId(name); }
  int StateId(std::string_view name) const { return controller->StateId(name); }

  void SetBool(int parameter, bool value);
  void SetInteger(int parameter, int value);
  void SetFloat(int parameter, float value);
  void SetTrigger(int parameter);
  void ResetTrigger(int parameter);
  bool GetBool(int parameter) const;
  int GetInteger(int parameter) const;
  float GetFloat(int parameter) const;

  // Starts the state from its beginning (restarting it if it is current), cutting at once or
  // cross-fading over `fadeSeconds`.
  void Play(int state, float fadeSeconds = 0);

  int currentState() const { return current_.state; }
  bool IsInState(int state) const { return current_.state == state; }
  const std::string& currentStateName() const;
  // Cycles of the current state played: 0 at its start, 1 at the end of its first pass.
  float normalizedTime() const { return current_.phase; }
  bool IsInTransition() const { return fadeDuration_ > 0; }
  // Weight of the current state in the pose: 1 unless a cross-fade is under way.
  float currentWeight() const;

  // Called with each fired event's name before its receivers, e.g. for tests and tools.
  void SetEventListener(std::function<void(std::string_view event)> listener) {
    listener_ = std::move(listener);
  }

  // Advances by `seconds` of game time and poses the joints. Called by the AnimationSystem.
  void Advance(float seconds);

 private:
  struct Playback {
    int state = -1;
    float phase = 0;  // cycles played
  };
  struct Receiver {
    Component* component;
    const AnimationEventTable* table;
  };
  struct EventBinding {
    int receiver;
    int entry;
  };
  struct EventRange {
    int begin;
    int end;
  };
  struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
  };

  const AnimatorController::State& StateOf(const Playback& playback) const;
  void BindJoints();
  void BindEvents();
  void ResetToEntry();
  void Enter(int state, float fadeSeconds);
  void AdvanceFade(float seconds);
  void ComputeWeights(const AnimatorController::State& state);
  float StateLength(const AnimatorController::State& state);
  bool FireEvents(float fromPhase, float toPhase);
  bool Fire(int event);
  bool Holds(const Condition& condition) const;
  bool Allows(const TransitionDesc& transition) const;
  bool TryTransitions(const std::vector<TransitionDesc>& transitions);
  void SampleMotion(const AnimatorController::Motion& motion, float phase,
                    std::vector<JointPose>& pose) const;
  void SampleState(const Playback& playback, std::vector<JointPose>& pose);
  void ApplyPose();

  AnimationSystem* system_ = nullptr;
  bool enabledBefore_ = false;
  std::vector<float> values_;       // bools and triggers as 0 or 1
  std::vector<Transform*> joints_;  // null where the rig lacks the joint
  std::vector<JointPose> rest_;
  std::vector<JointPose> pose_;
  std::vector<JointPose> scratch_;
  std::vector<JointPose> fadePose_;
  std::vector<float> thresholds_;  // of the blend state being evaluated
  std::vector<float> weights_;
  std::vector<Receiver> receivers_;
  std::vector<int> stateEventBase_;      // per state: its first entry in eventRanges_
  std::vector<EventRange> eventRanges_;  // per event of each state's clip: its slice of bindings_
  std::vector<EventBinding> bindings_;
  std::function<void(std::string_view)> listener_;
  Playback current_;
  Playback previous_;
  float fadeDuration_ = 0;  // seconds; 0 when no cross-fade is under way
  float fadeElapsed_ = 0;
  unsigned entries_ = 0;  // counts state entries, so that a Play from an event handler is noticed
};

}  // namespace platform
