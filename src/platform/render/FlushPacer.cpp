/*
 * Sizes each draw by the triangles left in the budget and restarts the count once the budget is
 * reached.
 */
#include "platform/render/FlushPacer.hpp"

#include <algorithm>

namespace platform {

int FlushPacer::NextPiece(int triangles, int instances) const {
  // With a budget of 1000, 400 unflushed and 250 triangles a copy, 600 / 250 gives 2 copies.
  const int room = (budget_ - unflushed_) / std::max(triangles, 1);
  // A mesh too big for the room still draws one copy, so the caller advances.
  return std::clamp(room, 1, std::max(instances, 1));
}

bool FlushPacer::Drew(int triangles, int instances) {
  unflushed_ += triangles * instances;
  if (unflushed_ < budget_) return false;
  unflushed_ = 0;
  return true;
}

}  // namespace platform
