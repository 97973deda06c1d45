/*
 * Writes the header and then the samples in one pass. The sizes are computed from the span up
 * front, so nothing has to be patched afterwards.
 */
#include "platform/audio/WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/audio/AudioClip.hpp"

namespace platform {
namespace {

// Shifting gives little-endian bytes on any host: 0x01020304 is written as 04 03 02 01.
void Put32(std::ofstream& out, uint32_t value) {
  const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                         static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  out.write(bytes, 4);
}

void Put16(std::ofstream& out, uint16_t value) {
  const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, std::span<const float> stereo) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto dataBytes = static_cast<uint32_t>(stereo.size() * sizeof(int16_t));
  const uint32_t rate = AudioClip::kSampleRate;
  const uint16_t channels = AudioClip::kChannels;
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of format chunk and 8 of data chunk
  // header, then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * sizeof(int16_t));
  Put16(out, channels * sizeof(int16_t));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  // Clamping first keeps loud samples from overflowing 16 bits; 1.0 becomes 32767 and -1.0 becomes
  // -32767.
  for (float sample : stereo)
    Put16(out, static_cast<uint16_t>(
                   static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
  return static_cast<bool>(out);
}

}  // namespace platform
