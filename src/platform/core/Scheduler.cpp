/*
 * Keeps delayed calls in a binary heap ordered by due time and then by sequence number. Both
 * Schedule forms number their entry and hand it to Push; RunDue takes entries off the front.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>

namespace platform {

bool Scheduler::Later(const Entry& a, const Entry& b) {
  // Standard heaps keep the greatest element in front, so comparing by "later" puts the earliest
  // there. With equal times, sequence 3 runs before 5.
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

bool Scheduler::Matches(const Entry& e, const void* ownerId, const InvokeKey* key) {
  return e.owner.id == ownerId && (key == nullptr || e.key == *key);
}

void Scheduler::Schedule(double due, Owner owner, InvokeKey key, std::function<void()> call) {
  Push(Entry{due, nextSeq_++, std::move(owner), key, MemberCall{}, std::move(call)});
}

void Scheduler::Schedule(double due, Owner owner, InvokeKey key, MemberCall call) {
  Push(Entry{due, nextSeq_++, std::move(owner), key, call, {}});
}

void Scheduler::Push(Entry entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::Cancel(const void* ownerId, const InvokeKey* key) {
  const auto removed = std::erase_if(heap_, [&](const Entry& e) { return Matches(e, ownerId, key); });
  // Erasing from the middle breaks the heap order, so it is rebuilt.
  if (removed > 0) std::make_heap(heap_.begin(), heap_.end(), Later);
}

bool Scheduler::IsScheduled(const void* ownerId, const InvokeKey* key) const {
  return std::any_of(heap_.begin(), heap_.end(),
                     [&](const Entry& e) { return Matches(e, ownerId, key) && !e.owner.life.expired(); });
}

void Scheduler::RunDue(double now) {
  const uint64_t scheduledBefore = nextSeq_;
  while (!heap_.empty() && heap_.front().due <= now && heap_.front().seq < scheduledBefore) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    // Moved out before it runs, because the call may itself schedule or cancel and so change
    // heap_.
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    if (!entry.owner.life.expired()) entry.Run();
  }
}

}  // namespace platform
