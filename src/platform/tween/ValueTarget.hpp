#pragma once
#include <concepts>
#include <functional>
#include <utility>

#include "platform/core/Math.hpp"
#include "platform/tween/TweenTarget.hpp"

namespace platform {

template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quat>;

// A value reached through a getter and a setter, moved from its value at the start to a target.
template <TweenValue T>
class ValueTarget final : public TweenTarget {
 public:
  ValueTarget(std::function<T()> get, std::function<void(T)> set, T target)
      : get_(std::move(get)), set_(std::move(set)), from_(target), to_(target) {}

  void CaptureStart() override { from_ = get_(); }
  void Apply(float progress) override { set_(Blend(progress)); }

 private:
  T Blend(float progress) const {
    if constexpr (std::same_as<T, Quat>)
      return glm::slerp(from_, to_, progress);
    else
      return from_ + (to_ - from_) * progress;
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_;
  T to_;
};

}  // namespace platform
