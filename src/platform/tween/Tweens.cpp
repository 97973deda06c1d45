/*
 * Runs the tweens of one World from a hook after each update. Start fills a record in a reused or
 * new slot and hands out a Tween naming slot and generation; Update then advances each live
 * record, which samples its progress and applies it to the target. Finish is the one way out: it
 * retires the record, frees the slot and may run the callback. Getters, setters and callbacks are
 * callers' code that can start further tweens, so loops go by index and re-read the size.
 */
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/World.hpp"

namespace platform {

namespace {

// Frame lengths are floats (0.02f is a little under 0.02 s): a time this close to the end of a
// delay or a play counts as reached, so a whole number of frames lands exactly on it.
constexpr double kTimeTolerance = 1e-5;

// Where the last play of a finished tween leaves it: a yoyo with an even number of plays ends
// back at the start.
float EndProgress(const TweenDesc& desc) {
  const bool backAtStart =
      desc.loopType == LoopType::kYoyo && desc.loops != TweenDesc::kEndless && desc.loops % 2 == 0;
  return backAtStart ? 0.0f : 1.0f;
}

// `progress` is already eased; `done` means the last play is over and the record can be finished.
struct Sample {
  float progress;
  bool done;
};

// The eased progress of a tween `playing` seconds after its delay.
Sample SampleAt(const TweenDesc& desc, double playing) {
  assert((desc.duration > 0 || desc.loops != TweenDesc::kEndless) && "an endless tween needs a duration");
  // Leaves before the division below, which a zero duration would break.
  if (desc.duration <= 0) return {EndProgress(desc), true};
  double plays = playing / desc.duration;
  // The gap is scaled back to seconds, so the tolerance means the same for short and long plays.
  if (std::abs(plays - std::round(plays)) * desc.duration < kTimeTolerance) plays = std::round(plays);
  // `play` is the zero-based index of the current play. For a yoyo of 4 plays of 0.5 s, 0.8 s
  // gives plays 1.6, play 1 and within 0.6; play 1 runs backwards, so the curve is read at 0.4.
  const double play = std::floor(plays);
  if (desc.loops != TweenDesc::kEndless && play >= desc.loops) return {EndProgress(desc), true};
  const auto within = static_cast<float>(plays - play);
  const bool backwards = desc.loopType == LoopType::kYoyo && std::fmod(play, 2.0) >= 1.0;
  return {ApplyEase(desc.ease, backwards ? 1 - within : within), false};
}

using Vec3Getter = Vec3 (Transform::*)() const;
using Vec3Setter = void (Transform::*)(Vec3);

}  // namespace

Tweens& Tweens::Of(World& world) {
  return world.Installed<Tweens>("Tweens");
}

Tweens::Tweens(World& world) : world_(world) {
  // The hook captures `this`, so the destructor has to remove it.
  hookId_ = world_.AddHook(
      Phase::kAfterUpdate, [this] { Update(world_.clock().DeltaTime(), world_.clock().UnscaledDeltaTime()); },
      World::kOrderTweens);
}

Tweens::~Tweens() {
  world_.RemoveHook(hookId_);
}

Tween Tweens::Start(const Component& owner, const Tracked& subject, std::unique_ptr<TweenTarget> target,
                    float duration) {
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  Record& r = records_[slot];
  r.live = true;
  r.paused = false;
  r.started = false;
  // Update skips a tween in the frame it was born, which leaves time for chained setters and keeps
  // a tween started by a callback from advancing in the same pass.
  r.bornFrame = world_.clock().FrameCount();
  r.desc = TweenDesc{};
  r.desc.duration = duration;
  r.elapsed = 0;
  r.owner = &owner;
  // A second lifetime beside the owner's: the tween also ends when the animated object goes, even
  // if the owner lives on.
  r.subject = subject.LifeToken();
  r.target = std::move(target);
  ++active_;
  // The generation is not reset with the other fields; it has to keep growing for old handles to
  // stay inert.
  return Tween(this, slot, r.generation);
}

namespace {

template <class Make>
Tween AxisTween(Make&& make, Transform& transform, Vec3Getter get, Vec3Setter set, Axis axis, float target) {
  const auto i = static_cast<int>(axis);
  Transform* t = &transform;
  return make([t, get, i] { return (t->*get)()[i]; },
              [t, get, set, i](float v) {
                // Reads the whole vector afresh and changes one component, so tweens on x and y of
                // the same transform can run together without undoing each other.
                Vec3 p = (t->*get)();
                p[i] = v;
                (t->*set)(p);
              },
              target);
}

}  // namespace

Tween Tweens::Move(Component& owner, Transform& transform, Vec3 worldTarget, float duration) {
  // The lambdas keep a raw pointer. Passing the game object as subject is what protects it:
  // IsAlive is checked before the target is used.
  Transform* t = &transform;
  return To<Vec3>(
      owner, t->gameObject(), [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, worldTarget,
      duration);
}

Tween Tweens::LocalMove(Component& owner, Transform& transform, Vec3 localTarget, float duration) {
  Transform* t = &transform;
  return To<Vec3>(
      owner, t->gameObject(), [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
      localTarget, duration);
}

Tween Tweens::MoveAxis(Component& owner, Transform& transform, Axis axis, float worldTarget, float duration) {
  auto make = [&](auto get, auto set, float target) {
    return To<float>(owner, transform.gameObject(), get, set, target, duration);
  };
  return AxisTween(make, transform, &Transform::position, &Transform::SetPosition, axis, worldTarget);
}

Tween Tweens::LocalMoveAxis(Component& owner, Transform& transform, Axis axis, float localTarget,
                            float duration) {
  auto make = [&](auto get, auto set, float target) {
    return To<float>(owner, transform.gameObject(), get, set, target, duration);
  };
  return AxisTween(make, transform, &Transform::localPosition, &Transform::SetLocalPosition, axis,
                   localTarget);
}

Tween Tweens::Scale(Component& owner, Transform& transform, Vec3 target, float duration) {
  Transform* t = &transform;
  return To<Vec3>(
      owner, t->gameObject(), [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, target,
      duration);
}

Tween Tweens::Scale(Component& owner, Transform& transform, float uniformTarget, float duration) {
  return Scale(owner, transform, Vec3(uniformTarget), duration);
}

Tween Tweens::LocalRotate(Component& owner, Transform& transform, Vec3 eulerDegreesTarget, float duration) {
  Transform* t = &transform;
  // The angles become one rotation before the tween starts, so a target of 360 degrees names the
  // same orientation as 0 rather than a full turn.
  return To<Quat>(
      owner, t->gameObject(), [t] { return t->localRotation(); }, [t](Quat q) { t->SetLocalRotation(q); },
      EulerDegrees(eulerDegreesTarget), duration);
}

void Tweens::KillTweens(const Component& owner, bool complete) {
  // Callbacks of completed tweens may start others: index, and re-check the bound.
  for (uint32_t slot = 0; slot < records_.size(); ++slot) {
    const Record& r = records_[slot];
    // Paused and still delayed tweens are killed too.
    if (r.live && r.owner.Get() == &owner) Kill(slot, complete);
  }
}

void Tweens::Update(float gameSeconds, float realSeconds) {
  const long frame = world_.clock().FrameCount();
  for (uint32_t slot = 0; slot < records_.size(); ++slot) {
    const Record& r = records_[slot];
    if (!r.live || r.paused || r.bornFrame == frame) continue;
    // Must come before Advance, whose target may point into the object that is gone. The tween
    // ends quietly, without its callback.
    if (!IsAlive(r)) {
      Finish(slot, false);
      continue;
    }
    Advance(slot, r.desc.ignoreTimeScale ? realSeconds : gameSeconds);
  }
}

bool Tweens::IsAlive(const Record& record) {
  return record.owner && !record.subject.expired();
}

// Null for a slot out of range, a finished tween or a newer generation. Use the pointer at once:
// starting a tween can add records and move them.
Tweens::Record* Tweens::Find(uint32_t slot, uint32_t generation) {
  if (slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.live && r.generation == generation ? &r : nullptr;
}

// Getters and setters are the caller's code: records_ is indexed again after each of them.
void Tweens::Advance(uint32_t slot, float seconds) {
  records_[slot].elapsed += seconds;
  if (records_[slot].elapsed + kTimeTolerance < records_[slot].desc.delay) return;
  // The start value is read only once the delay is over, so changes made to the object while
  // waiting are respected.
  if (!records_[slot].started) {
    records_[slot].started = true;
    records_[slot].target->CaptureStart();
  }
  const Record& r = records_[slot];
  // Time beyond the delay counts towards the play: a delay of 0.5 s and 0.52 s elapsed start it
  // 0.02 s in. The tolerance can let `elapsed` fall just short of the delay, hence the floor at
  // zero.
  const Sample sample = SampleAt(r.desc, std::max(0.0, r.elapsed - r.desc.delay));
  r.target->Apply(sample.progress);
  if (sample.done) Finish(slot, true);
}

// Expects a live slot; finishing a free one would put it on the free list twice.
void Tweens::Kill(uint32_t slot, bool complete) {
  if (complete && IsAlive(records_[slot])) {
    // A tween killed during its delay has not read its start value, which the target needs before
    // Apply.
    if (!records_[slot].started) records_[slot].target->CaptureStart();
    records_[slot].target->Apply(EndProgress(records_[slot].desc));
  }
  Finish(slot, complete);
}

void Tweens::Finish(uint32_t slot, bool runCallback) {
  Record& r = records_[slot];
  // Moved out because the callback runs last, when the slot is already free: a tween it starts may
  // take this very slot, so `r` must not be touched after the call.
  std::function<void()> callback = std::move(r.onComplete);
  r.onComplete = nullptr;
  r.live = false;
  // Makes every handle to the finished tween inert before the slot can be reused.
  ++r.generation;
  r.target.reset();
  r.owner.Reset();
  r.subject.reset();
  free_.push_back(slot);
  --active_;
  if (runCallback && callback) callback();
}

}  // namespace platform
