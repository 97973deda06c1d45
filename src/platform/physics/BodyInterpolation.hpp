#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class Clock;
class Transform;

// Draws moving bodies between their last two physics steps, so motion is smooth at any display
// rate while the physics and the game logic only ever see step positions.
//
// After each step it keeps every body's pose; after the frame's updates (before the late updates,
// the cameras and the drawing) it puts each body at the pose interpolated by how far the frame has
// run into the next step, and after the drawing it puts the step pose back, bit for bit. So the
// late updates (camera rigs) see the drawn pose and agree with the picture; a body drawn between
// steps lags its physics by up to one step (0.02 s).
//
// A part that its owner turns in the steps (the hero's body under his mover, turned to the stick)
// is added as a turn (InterpolatedTurn): its local rotation is drawn between its last two step
// rotations the same way, and it follows its drawn parent.
//
// A body moved outside the steps (teleported in an update, a tween, a late update), or one that
// travels or turns further in a step than a body can, is drawn where it is, without a smear.
class BodyInterpolation {
 public:
  // Travel in one step beyond which a move counts as a teleport (units; 100 units/s).
  static constexpr float kMaxStepTravel = 2.0f;
  // Turn in one step beyond which it counts as a flip (degrees); a half turn has no way round.
  static constexpr float kMaxStepTurnDegrees = 90.0f;

  // `transform` and `slot` must stay valid until Remove; `slot` holds the body's place here (-1
  // when not added), kept up to date as others leave.
  void Add(Transform& transform, int& slot);
  // Puts a drawn body back to its step pose first.
  void Remove(int& slot);
  int Count() const { return static_cast<int>(bodies_.size()); }

  // Same contract as Add and Remove; only the local rotation is drawn between steps.
  void AddTurn(Transform& transform, int& slot);
  void RemoveTurn(int& slot);
  int TurnCount() const { return static_cast<int>(turns_.size()); }

  // The engine's hooks: after each physics step, before the late updates, after the drawing.
  void RecordStep();
  void ApplyDrawnPoses(const Clock& clock);
  void RestoreStepPoses();

 private:
  struct Body {
    Transform* transform;
    int* slot;
    Vec3 previousPosition{0};
    Quat previousRotation{1, 0, 0, 0};
    Vec3 stepPosition{0};
    Quat stepRotation{1, 0, 0, 0};
    // While drawn: the local pose to put back, and the one set for drawing.
    bool drawn = false;
    Vec3 savedLocalPosition{0};
    Quat savedLocalRotation{1, 0, 0, 0};
    Vec3 drawnLocalPosition{0};
    Quat drawnLocalRotation{1, 0, 0, 0};
  };
  struct Turn {
    Transform* transform;
    int* slot;
    Quat previous{1, 0, 0, 0};
    Quat step{1, 0, 0, 0};
    bool drawn = false;
    Quat saved{1, 0, 0, 0};
    Quat drawnRotation{1, 0, 0, 0};
  };
  static void Snap(Body& body);
  static void Restore(Body& body);
  static void Snap(Turn& turn);
  static void Restore(Turn& turn);

  std::vector<Body> bodies_;
  std::vector<Turn> turns_;
};

}  // namespace platform
