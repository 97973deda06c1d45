/*
 * Decides per address whether a request may go ahead: under one lock it refills the address's
 * bucket for the time passed, then takes a token or answers the wait in seconds.
 */
#include "RateLimiter.hpp"

#include <algorithm>
#include <cmath>

namespace server {

namespace {
// A bucket full again is the same as no bucket; sweeping now and then keeps the map small.
constexpr auto kSweepEvery = std::chrono::seconds(60);
constexpr size_t kSweepAbove = 4096;
}  // namespace

std::optional<int> RateLimiter::Admit(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kSweepAbove && now - lastSweep_ > kSweepEvery) ForgetIdle(now);
  auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    const double elapsed = std::chrono::duration<double>(now - b.refilled).count();
    b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
    b.refilled = now;
  }
  if (b.tokens >= 1.0) {
    b.tokens -= 1.0;
    return std::nullopt;
  }
  // Rounded up so that a retry after the wait finds a whole token: with 0.25 tokens at 0.5 per
  // second, 0.75 / 0.5 = 1.5 becomes 2.
  return std::max(1, static_cast<int>(std::ceil((1.0 - b.tokens) / perSecond_)));
}

void RateLimiter::ForgetIdle(Clock::time_point now) {
  lastSweep_ = now;
  const double fullAfter = burst_ / perSecond_;
  std::erase_if(buckets_, [&](const auto& entry) {
    return std::chrono::duration<double>(now - entry.second.refilled).count() >= fullAfter;
  });
}

}  // namespace server
