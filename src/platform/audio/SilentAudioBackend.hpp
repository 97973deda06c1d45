#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "platform/audio/AudioBackend.hpp"

namespace platform {

// No sound at all (headless runs, CI, or no device): keeps the latest plays so tests can check
// what the game played, when, how loud and whether it loops.
class SilentAudioBackend final : public AudioBackend {
 public:
  // Older records are dropped beyond this many, so a long scripted run stays small.
  static constexpr size_t kMaxRecords = 4096;

  explicit SilentAudioBackend(std::string reason = "headless") : reason_(std::move(reason)) {}

  Mixer* mixer() override { return nullptr; }
  void Record(const PlayRecord& record) override;
  std::string Describe() const override { return "silent audio (" + reason_ + ")"; }

  const std::deque<PlayRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }

 private:
  std::string reason_;
  std::deque<PlayRecord> records_;
};

}  // namespace platform
