/*
 * Turns start, stop and gain requests into queued commands, which the audio thread carries out at
 * the beginning of its next Render. The voices are touched only there, so the main loop shares
 * nothing with it but the queue and the finished clips. Each voice then adds its samples to the
 * buffer while its gain moves frame by frame towards a target.
 */
#include "platform/audio/Mixer.hpp"

#include <algorithm>
#include <cassert>

#include "platform/audio/AudioClip.hpp"

namespace platform {

bool Mixer::StartVoice(int voice, const Start& start) {
  assert(start.clip && start.clip->ready() && "Mixer::StartVoice: the clip must be rendered first");
  return commands_.Push(Command{Kind::kStart, voice, start, start.fadeInSeconds});
}

bool Mixer::StopVoice(int voice, float fadeOutSeconds) {
  return commands_.Push(Command{Kind::kStop, voice, {}, fadeOutSeconds});
}

bool Mixer::SetVoiceGain(int voice, float gain) {
  Start level;
  level.gain = gain;
  return commands_.Push(Command{Kind::kGain, voice, level, kGainGlideSeconds});
}

void Mixer::Glide(Voice& voice, float target, float seconds) {
  voice.target = target;
  const float frames = seconds * AudioClip::kSampleRate;
  // A change from 1 to 0.4 over 0.03 s takes 1440 frames, a step of about -0.0004. Under one frame
  // there is nothing to glide over, so the gain jumps to the target.
  voice.step = frames >= 1.0f ? (target - voice.gain) / frames : 0.0f;
  if (voice.step == 0) voice.gain = target;
}

void Mixer::Apply(const Command& command) {
  assert(command.voice >= 0 && command.voice < kVoices && "Mixer: voice index out of range");
  Voice& voice = voices_[static_cast<size_t>(command.voice)];
  switch (command.kind) {
    case Kind::kStart:
      // Replaces the whole voice: whatever the slot was playing is cut, and fields not listed
      // return to their defaults, including stopAtSilence from an earlier stop.
      voice = Voice{command.start.clip->samples().data(),
                    command.start.clip->channels(),
                    command.start.clip->sampleScale(),
                    command.start.clip->frames(),
                    0,
                    command.start.loop};
      if (voice.frames == 0) voice.samples = nullptr;
      voice.gain = command.seconds > 0 ? 0.0f : command.start.gain;
      Glide(voice, command.start.gain, command.seconds);
      break;
    case Kind::kStop:
      voice.stopAtSilence = true;
      Glide(voice, 0, command.seconds);
      break;
    case Kind::kGain:
      // A voice that is fading out ignores volume changes; a new target would keep it from
      // reaching silence and freeing its slot.
      if (!voice.stopAtSilence) Glide(voice, command.start.gain, command.seconds);
      break;
  }
}

void Mixer::MixVoice(Voice& voice, float* stereo, int frames) {
  for (int i = 0; i < frames && voice.samples; ++i) {
    if (voice.step != 0) {
      voice.gain += voice.step;
      // Summed steps carry rounding errors, so passing the target counts as arriving and the exact
      // value is then set.
      const bool arrived = voice.step > 0 ? voice.gain >= voice.target : voice.gain <= voice.target;
      if (arrived) {
        voice.gain = voice.target;
        voice.step = 0;
      }
    }
    // Tested before the frame is added, so a stop without a fade is silent from its first frame.
    if (voice.stopAtSilence && voice.step == 0 && voice.gain <= 0) voice.samples = nullptr;
    if (!voice.samples) break;
    const float gain = voice.gain * voice.scale;
    const int16_t* frame = voice.samples + voice.position * voice.channels;
    stereo[2 * i] += frame[0] * gain;
    // With one channel the index is 0 and the same sample goes to both sides; with two it is 1,
    // the right side.
    stereo[2 * i + 1] += frame[voice.channels - 1] * gain;
    if (++voice.position < voice.frames) continue;
    voice.position = 0;
    if (!voice.loop) voice.samples = nullptr;
  }
}

void Mixer::Render(float* stereo, int frames) {
  Command command;
  while (commands_.Pop(command)) Apply(command);
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  for (Voice& voice : voices_)
    if (voice.samples) MixVoice(voice, stereo, frames);
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace platform
