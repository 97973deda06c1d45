/*
 * Writes blended poses into transforms for drawing and takes them out again afterwards. RecordStep
 * shifts the newest pose into the previous one and reads the new one, ApplyDrawnPoses blends the
 * two, and RestoreStepPoses must run before the next step reads the transforms. Bodies are blended
 * in world space, turns by local rotation alone. Entries lie packed in two vectors, and each
 * points to its owner's slot number so that it can be renumbered. Wherever a transform is not
 * where it was left, the entry is snapped: both poses become the present one.
 */
#include "platform/physics/BodyInterpolation.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Clock.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace platform {
namespace {

template <typename Entry>
void Append(std::vector<Entry>& entries, Entry entry) {
  assert(*entry.slot < 0 && "BodyInterpolation: already here");
  *entry.slot = static_cast<int>(entries.size());
  entries.push_back(entry);
}

template <typename Entry>
Entry& At(std::vector<Entry>& entries, int slot) {
  assert(slot >= 0 && slot < static_cast<int>(entries.size()) && "BodyInterpolation: never added");
  return entries[static_cast<size_t>(slot)];
}

// The last entry takes the leaver's place.
template <typename Entry>
void Erase(std::vector<Entry>& entries, int& slot) {
  Entry& entry = At(entries, slot);
  // When the leaver is itself last, this copies it onto itself and the pop still removes the right
  // entry.
  entry = entries.back();
  *entry.slot = slot;
  entries.pop_back();
  // Must come after the moved entry has been given this number, or that entry would receive -1.
  slot = -1;
}

// The dot product is the cosine of half the angle, hence the doubling. Its sign is dropped because
// q and -q are the same rotation, and the cap at 1 keeps rounding from making acos return NaN.
bool TurnsTooFar(Quat from, Quat to) {
  const float halfCos = std::min(1.0f, std::abs(glm::dot(from, to)));
  return 2.0f * std::acos(halfCos) > BodyInterpolation::kMaxStepTurnDegrees * kDeg2Rad;
}

}  // namespace

void BodyInterpolation::Add(Transform& transform, int& slot) {
  Body body{&transform, &slot};
  // Both poses start at the present one; otherwise the first frame would blend from the origin.
  Snap(body);
  Append(bodies_, body);
}

void BodyInterpolation::Remove(int& slot) {
  // Must precede Erase, which overwrites the entry and with it the saved step pose.
  Restore(At(bodies_, slot));
  Erase(bodies_, slot);
}

void BodyInterpolation::AddTurn(Transform& transform, int& slot) {
  Turn turn{&transform, &slot};
  Snap(turn);
  Append(turns_, turn);
}

void BodyInterpolation::RemoveTurn(int& slot) {
  Restore(At(turns_, slot));
  Erase(turns_, slot);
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
    // Snapping makes both poses equal, so the blend that follows yields the new pose at any
    // fraction.
    if (glm::distance(body.previousPosition, body.stepPosition) > kMaxStepTravel ||
        TurnsTooFar(body.previousRotation, body.stepRotation))
      Snap(body);
  }
  for (Turn& turn : turns_) {
    turn.previous = turn.step;
    turn.step = turn.transform->localRotation();
    if (TurnsTooFar(turn.previous, turn.step)) Snap(turn);
  }
}

void BodyInterpolation::ApplyDrawnPoses(const Clock& clock) {
  // 0 gives the previous step and 1 the newest: a body going from x = 1.0 to 1.2 is drawn at 1.05
  // when this is 0.25.
  const float along = clock.StepFraction();
  for (Body& body : bodies_) {
    Transform& t = *body.transform;
    if (!t.gameObject().activeInHierarchy()) continue;
    // An exact comparison works because the transform still holds the very values RecordStep read,
    // unless something moved it since.
    if (t.position() != body.stepPosition || t.rotation() != body.stepRotation) {
      Snap(body);
      continue;
    }
    // The local pose is saved because converting back from world space could round it.
    body.savedLocalPosition = t.localPosition();
    body.savedLocalRotation = t.localRotation();
    t.SetPositionAndRotation(glm::mix(body.previousPosition, body.stepPosition, along),
                             glm::slerp(body.previousRotation, body.stepRotation, along));
    // Read back after the write, so Restore compares with what the transform really holds and not
    // with the blended input.
    body.drawnLocalPosition = t.localPosition();
    body.drawnLocalRotation = t.localRotation();
    body.drawn = true;
  }
  for (Turn& turn : turns_) {
    Transform& t = *turn.transform;
    if (!t.gameObject().activeInHierarchy()) continue;
    if (t.localRotation() != turn.step) {
      Snap(turn);
      continue;
    }
    turn.saved = t.localRotation();
    t.SetLocalRotation(glm::slerp(turn.previous, turn.step, along));
    turn.drawnRotation = t.localRotation();
    turn.drawn = true;
  }
}

void BodyInterpolation::RestoreStepPoses() {
  for (Body& body : bodies_) Restore(body);
  for (Turn& turn : turns_) Restore(turn);
}

void BodyInterpolation::Snap(Turn& turn) {
  turn.previous = turn.step = turn.transform->localRotation();
}

void BodyInterpolation::Restore(Turn& turn) {
  if (!turn.drawn) return;
  // Cleared at once, so a second restore before the next drawing does nothing.
  turn.drawn = false;
  Transform& t = *turn.transform;
  if (t.localRotation() != turn.drawnRotation) {
    Snap(turn);
    return;
  }
  // Only the rotation belongs to a turn, so the position is passed through as it stands now.
  t.RestoreLocalPose(t.localPosition(), turn.saved);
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
