/*
 * Bounded history of plays: at kMaxRecords the oldest goes first.
 */
#include "platform/audio/SilentAudioBackend.hpp"

namespace platform {

void SilentAudioBackend::Record(const PlayRecord& record) {
  if (records_.size() == kMaxRecords) records_.pop_front();
  records_.push_back(record);
}

}  // namespace platform
