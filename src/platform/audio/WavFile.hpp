#pragma once
#include <filesystem>
#include <span>

namespace platform {

// Writes interleaved stereo samples as a 16-bit PCM WAV file at AudioClip::kSampleRate, for
// listening to and measuring synthesized sounds outside the game.
class WavFile {
 public:
  // False when the file cannot be written.
  static bool Write(const std::filesystem::path& path, std::span<const float> stereo);
};

}  // namespace platform
