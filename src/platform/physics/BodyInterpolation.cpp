#include "platform/physics/BodyInterpolation.hpp"

#include <cassert>

#include "platform/core/Clock.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

void BodyInterpolation::Add(Transform& transform, int& slot) {
  assert(slot < 0 && "BodyInterpolation::Add: the body is already here");
  Body body{&transform, &slot};
  Snap(body);
  slot = static_cast<int>(bodies_.size());
  bodies_.push_back(body);
}

void BodyInterpolation::Remove(int& slot) {
  assert(slot >= 0 && slot < Count() && "BodyInterpolation::Remove: the body was never added");
  Body& body = bodies_[static_cast<size_t>(slot)];
  Restore(body);
  body = bodies_.back();
  *body.slot = slot;
  bodies_.pop_back();
  slot = -1;
}

void BodyInterpolation::Snap(Body& body) {
  body.previousPosition = body.stepPosition = body.transform->position();
  body.previousRotation = body.stepRotation = body.transform->rotation();
}

void BodyInterpolation::RecordStep() {
  for (Body& body : bodies_) {
    body.previousPosition = body.stepPosition;
    body.previousRotation = body.stepRotation;
    body.stepPosition = body.transform->position();
    body.stepRotation = body.transform->rotation();
    if (glm::distance(body.previousPosition, body.stepPosition) > kMaxStepTravel) Snap(body);
  }
}

void BodyInterpolation::ApplyDrawnPoses(const Clock& clock) {
  const float along = clock.StepFraction();
  for (Body& body : bodies_) {
    Transform& t = *body.transform;
    if (!t.gameObject().activeInHierarchy()) continue;
    if (t.position() != body.stepPosition || t.rotation() != body.stepRotation) {
      Snap(body);
      continue;
    }
    body.savedLocalPosition = t.localPosition();
    body.savedLocalRotation = t.localRotation();
    t.SetPositionAndRotation(glm::mix(body.previousPosition, body.stepPosition, along),
                             glm::slerp(body.previousRotation, body.stepRotation, along));
    body.drawnLocalPosition = t.localPosition();
    body.drawnLocalRotation = t.localRotation();
    body.drawn = true;
  }
}

void BodyInterpolation::RestoreStepPoses() {
  for (Body& body : bodies_) Restore(body);
}

void BodyInterpolation::Restore(Body& body) {
  if (!body.drawn) return;
  body.drawn = false;
  Transform& t = *body.transform;
  // Moved while drawn (a late update placed it): where it was put wins.
  if (t.localPosition() != body.drawnLocalPosition || t.localRotation() != body.drawnLocalRotation) {
    Snap(body);
    return;
  }
  t.RestoreLocalPose(body.savedLocalPosition, body.savedLocalRotation);
}

}  // namespace platform
