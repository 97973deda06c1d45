/*
 * Keeps the game's own account of which voices are sounding, in real seconds, beside the mixer
 * that gets the matching commands, so handles and end times also work on a backend without a
 * mixer. Play claims a slot and either starts it or leaves it pending; the per-frame Advance moves
 * the clock and starts pending slots whose clips have become ready. Stop and SetVolume first check
 * the handle against its slot and ignore a stale one.
 */
#include "platform/audio/Audio.hpp"

#include <cassert>
#include <limits>

#include "platform/audio/SdlAudioDevice.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/core/World.hpp"

namespace platform {
namespace {

// End time of loops, and of a new slot until StartInMixer works out the real one.
constexpr double kNever = std::numeric_limits<double>::infinity();
// Frame lengths add up in floats: without slack a 0.1 s sound would outlive five 0.02 s frames.
constexpr double kSlack = 1e-6;

}  // namespace

Audio::Audio(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(std::move(backend)) {
  assert(backend_ && "Audio: needs a backend (OpenBackend gives the silent one when there is no device)");
  hook_ = world_.AddHook(Phase::kAfterLateUpdate, [this] { Advance(world_.clock().UnscaledDeltaTime()); });
}

// The hook's lambda captures `this`, so it must go before the object does. Members are then
// destroyed in reverse order of declaration: backend_ and worker_ before clips_, so the clips
// outlast both.
Audio::~Audio() {
  world_.RemoveHook(hook_);
}

Audio& Audio::Of(World& world) {
  return world.Installed<Audio>("Audio");
}

std::unique_ptr<AudioBackend> Audio::OpenBackend(bool wantDevice, Log& log) {
  if (!wantDevice) return std::make_unique<SilentAudioBackend>();
  std::string error;
  if (auto device = SdlAudioDevice::Open(error)) {
    log.Info(device->Describe());
    return device;
  }
  log.Error("no audio device (" + error + "): sound is off");
  return std::make_unique<SilentAudioBackend>(error);
}

// The id is the clip's position in clips_, which Prepare relies on. Clips are held by pointer, so
// returned references survive growth of the vector.
const AudioClip& Audio::AddClip(std::string name, std::vector<float> samples) {
  const int id = static_cast<int>(clips_.size());
  return *clips_.emplace_back(std::make_unique<AudioClip>(id, std::move(name), std::move(samples)));
}

const AudioClip& Audio::AddClip(std::string name, int frames, AudioClip::Renderer renderer) {
  const int id = static_cast<int>(clips_.size());
  return *clips_.emplace_back(std::make_unique<AudioClip>(id, std::move(name), frames, std::move(renderer)));
}

// Callers hold const references; the id leads back to the mutable clip that the worker needs.
// Without a mixer nothing is requested.
void Audio::Prepare(const AudioClip& clip) {
  assert(clip.id() < static_cast<int>(clips_.size()) &&
         clips_[static_cast<size_t>(clip.id())].get() == &clip && "Audio: the clip belongs to another Audio");
  if (backend_->mixer()) worker_.Request(*clips_[static_cast<size_t>(clip.id())]);
}

const AudioClip* Audio::FindClip(const std::string& name) const {
  for (const auto& clip : clips_)
    if (clip->name() == name) return clip.get();
  return nullptr;
}

// `stopped` is tested first, because a stopped loop would otherwise stay busy for good. A voice
// stopped at 2.0 s with a 0.5 s fade keeps its slot until 2.5 s, so the fade is not cut off while
// other slots are free.
bool Audio::Busy(const Slot& slot) const {
  if (!slot.clip) return false;
  if (slot.stopped) return time_ + kSlack < slot.quietAt;
  return slot.pending || slot.desc.loop || time_ + kSlack < slot.endTime;
}

// Takes the first free slot, else the oldest one-shot, else the oldest loop. With all slots busy,
// a loop from 1 s and one-shots from 4 s and 6 s, the one-shot from 4 s gives way.
int Audio::ChooseSlot() const {
  int oldest = 0;
  int oldestOneShot = -1;
  for (int i = 0; i < Mixer::kVoices; ++i) {
    const Slot& slot = slots_[static_cast<size_t>(i)];
    if (!Busy(slot)) return i;
    if (slot.startTime < slots_[static_cast<size_t>(oldest)].startTime) oldest = i;
    if (!slot.desc.loop &&
        (oldestOneShot < 0 || slot.startTime < slots_[static_cast<size_t>(oldestOneShot)].startTime))
      oldestOneShot = i;
  }
  return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

Audio::Voice Audio::Play(const AudioClip& clip, const PlayDesc& desc) {
  const int index = ChooseSlot();
  Slot& slot = slots_[static_cast<size_t>(index)];
  // Raising the generation makes handles to the slot's former sound stale.
  slot = Slot{slot.generation + 1, &clip, desc, time_, kNever, 0, false, false};
  // Recorded at the time of the request; a pending sound is not recorded again when it starts.
  Record(PlayRecord::Event::kStart, slot, desc.volume);
  // Without a mixer a deferred clip is never rendered, so waiting for ready() would leave the slot
  // pending forever.
  if (!backend_->mixer() || clip.ready()) {
    StartInMixer(index, slot);
  } else {
    slot.pending = true;
    Prepare(clip);
  }
  return Voice{index, slot.generation};
}

void Audio::StartInMixer(int index, Slot& slot) {
  slot.pending = false;
  // Timing restarts here so that a delayed sound keeps its full length: a 1 s clip requested at
  // 3.0 s and ready at 3.4 s ends at 4.4 s.
  slot.startTime = time_;
  slot.endTime = slot.desc.loop ? kNever : time_ + slot.clip->seconds();
  if (Mixer* mixer = backend_->mixer())
    Send(mixer->StartVoice(
        index, Mixer::Start{slot.clip, slot.desc.volume, slot.desc.loop, slot.desc.fadeInSeconds}));
}

void Audio::Stop(Voice voice, float fadeOutSeconds) {
  Slot* slot = Live(voice);
  if (!slot) return;
  slot->stopped = true;
  slot->quietAt = time_ + fadeOutSeconds;
  Record(PlayRecord::Event::kStop, *slot, slot->desc.volume);
  // A pending voice has not reached the mixer; the stopped flag alone keeps Advance from starting
  // it.
  if (Mixer* mixer = backend_->mixer(); mixer && !slot->pending)
    Send(mixer->StopVoice(voice.slot, fadeOutSeconds));
}

void Audio::SetVolume(Voice voice, float volume) {
  Slot* slot = Live(voice);
  if (!slot || slot->desc.volume == volume) return;
  // Stored even while pending, since StartInMixer reads the volume from here.
  slot->desc.volume = volume;
  if (Mixer* mixer = backend_->mixer(); mixer && !slot->pending)
    Send(mixer->SetVoiceGain(voice.slot, volume));
}

bool Audio::IsPlaying(Voice voice) const {
  return Live(voice) != nullptr;
}

// Rejects the default handle (slot -1), reused slots and finished sounds. A voice counts as not
// playing from the moment of Stop, even while it fades out.
const Audio::Slot* Audio::Live(Voice voice) const {
  if (voice.slot < 0 || voice.slot >= Mixer::kVoices) return nullptr;
  const Slot& slot = slots_[static_cast<size_t>(voice.slot)];
  if (slot.generation != voice.generation || slot.stopped || !Busy(slot)) return nullptr;
  return &slot;
}

Audio::Slot* Audio::Live(Voice voice) {
  return const_cast<Slot*>(static_cast<const Audio&>(*this).Live(voice));
}

void Audio::Advance(float realSeconds) {
  time_ += realSeconds;
#ifdef __EMSCRIPTEN__
  // Runs before the loop below, so a clip that becomes ready here starts in the same frame.
  worker_.RenderNext();
#endif
  for (int i = 0; i < Mixer::kVoices; ++i) {
    Slot& slot = slots_[static_cast<size_t>(i)];
    if (slot.pending && !slot.stopped && slot.clip->ready()) StartInMixer(i, slot);
  }
}

void Audio::Send(bool accepted) {
  if (!accepted) world_.log().Error("audio: the mixer is not taking commands; a sound was dropped");
}

void Audio::Record(PlayRecord::Event event, const Slot& slot, float volume) {
  backend_->Record(PlayRecord{event, slot.clip, volume, slot.desc.loop, time_});
}

}  // namespace platform
