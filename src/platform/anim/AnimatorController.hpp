#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.hpp"

namespace platform {

enum class ParameterType { kBool, kInt, kFloat, kTrigger };

enum class ConditionMode { kTrue, kFalse, kGreater, kLess, kEquals, kNotEqual };

// One test of a transition. kTrue also tests a trigger (which the transition then consumes).
struct Condition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::kTrue;
  float threshold = 0;
};

inline Condition IsTrue(int parameter) {
  return {parameter, ConditionMode::kTrue, 0};
}
inline Condition IsFalse(int parameter) {
  return {parameter, ConditionMode::kFalse, 0};
}
inline Condition Equals(int parameter, float value) {
  return {parameter, ConditionMode::kEquals, value};
}
inline Condition NotEqual(int parameter, float value) {
  return {parameter, ConditionMode::kNotEqual, value};
}
inline Condition Greater(int parameter, float value) {
  return {parameter, ConditionMode::kGreater, value};
}
inline Condition Less(int parameter, float value) {
  return {parameter, ConditionMode::kLess, value};
}

// A move from one state (or from any state) to another, taken when every condition holds and,
// with an exit time, once the state has played that far (normalized: 1 = the clip's end).
struct TransitionDesc {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = -1;
  std::vector<Condition> conditions{};
  bool hasExitTime = false;
  float exitTime = 1;
  // Seconds of cross-fade from the old pose to the new state; 0.1 by default.
  float duration = 0.1f;
  // Whether a transition from any state may restart the state it leads to; false by default.
  bool canTransitionToSelf = false;
};

// A child of a 1-D blend tree: its clip gets full weight when the parameter equals the threshold.
struct BlendChild {
  std::shared_ptr<const AnimationClip> clip;
  float threshold = 0;
};

// The shared, immutable-once-built description of a state machine: parameters, states with
// their clips or 1-D blend trees, and transitions. Names are resolved to indices here, once;
// animators and their users work with the indices.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    ParameterType type;
    float defaultValue;
  };
  // A clip of a state, with the index in joints() of each of its tracks.
  struct Motion {
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0;
    std::vector<int> trackJoints;
  };
  struct State {
    std::string name;
    std::vector<Motion> motions;  // one clip, or the children of a blend tree
    int blendParameter = -1;      // the float driving the blend tree; -1 for a single clip
    float speed = 1;
  };
  struct Joint {
    std::string name;
    bool rotation = false;
    bool position = false;
  };

  // Returns the parameter's index. Bools and triggers default to false (0).
  int AddParameter(std::string name, ParameterType type, float defaultValue = 0);
  // Returns the state's index. The first state added is the entry state.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  // Children are sorted by ascending threshold; their clips carry no events.
  int AddBlendState(std::string name, int floatParameter, std::vector<BlendChild> children, float speed = 1);
  void AddTransition(TransitionDesc transition);
  void SetEntryState(int state);

  // -1 when there is no such name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  // Like the Find functions, but a missing name is a programming error.
  int ParameterId(std::string_view name) const;
  int StateId(std::string_view name) const;

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Joint>& joints() const { return joints_; }
  int entryState() const { return entryState_; }
  // The transitions out of a state, in the order they were added; any-state ones come first
  // through anyStateTransitions() and are tested before these.
  const std::vector<TransitionDesc>& TransitionsFrom(int state) const { return transitions_[state]; }
  const std::vector<TransitionDesc>& anyStateTransitions() const { return anyState_; }

 private:
  Motion BindMotion(std::shared_ptr<const AnimationClip> clip, float threshold);
  int JointIndex(const JointTrack& track);
  void CheckCondition(const Condition& condition) const;

  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Joint> joints_;
  std::vector<std::vector<TransitionDesc>> transitions_;
  std::vector<TransitionDesc> anyState_;
  int entryState_ = 0;
};

}  // namespace platform
