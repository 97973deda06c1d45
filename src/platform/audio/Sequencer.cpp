/*
 * Turns text patterns into a finished loop in stages. Each track's pattern is parsed into tokens,
 * the tokens are laid over the steps of the loop as notes, and each note is mixed into one shared
 * stereo buffer through the synth layers of its instrument. Echo and the final scaling then work
 * on the whole buffer, so they run once, after the last track.
 */
#include "platform/audio/Sequencer.hpp"

#include <cassert>
#include <cmath>
#include <sstream>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Synth.hpp"

namespace platform {
namespace {

constexpr double kRate = AudioClip::kSampleRate;

// One parsed step. When it is neither a rest nor a tie, empty semitones mean a hit.
struct Token {
  bool rest = false;
  bool tie = false;
  std::vector<int> semitones;
  float velocity = 0.8f;
};

// Rounds down where plain division rounds towards zero: -1 over 7 gives -1 and -8 gives -2. b must
// be positive.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// In the default scale, degree 9 is octave 1, index 2, so 12 + 4 = 16 semitones; degree -1 is
// octave -1, index 6, so -12 + 11 = -1. The scale must not be empty.
int DegreeToSemitones(const std::vector<int>& scale, int degree) {
  const int size = static_cast<int>(scale.size());
  const int octave = FloorDiv(degree, size);
  return 12 * octave + scale[static_cast<size_t>(degree - octave * size)];
}

// Removes the mark from the text, so the caller goes on with the bare note. A chord has one mark,
// after its last degree.
float TakeVelocity(std::string& text) {
  if (text.empty()) return 0.8f;
  if (text.back() == '!') return text.pop_back(), 1.0f;
  if (text.back() == '?') return text.pop_back(), 0.5f;
  return 0.8f;
}

int PitchOf(const std::vector<int>& scale, const std::string& part) {
  int alter = 0;
  std::string digits = part;
  if (!digits.empty() && digits.back() == '#') alter = 1;
  if (!digits.empty() && digits.back() == 'b') alter = -1;
  if (alter != 0) digits.pop_back();
  size_t used = 0;
  // Text that does not start with a number makes stoi throw; the assert below catches leftovers
  // after the number.
  const int degree = std::stoi(digits, &used);
  assert(used == digits.size() && "Sequencer: a note is a scale degree, maybe with # or b");
  return DegreeToSemitones(scale, degree) + alter;
}

Token ParseToken(const std::vector<int>& scale, std::string text) {
  Token token;
  if (text == ".") return token.rest = true, token;
  if (text == "-") return token.tie = true, token;
  // Must come before the test for a hit, so that "x!" and "x?" are recognised as hits too.
  token.velocity = TakeVelocity(text);
  if (text == "x") return token;
  std::stringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) token.semitones.push_back(PitchOf(scale, part));
  assert(!token.semitones.empty() && "Sequencer: empty note");
  return token;
}

std::vector<Token> ParsePattern(const std::vector<int>& scale, const std::string& pattern) {
  std::vector<Token> tokens;
  std::stringstream words(pattern);
  for (std::string word; words >> word;) tokens.push_back(ParseToken(scale, word));
  return tokens;
}

void RenderNote(const Sequencer::Song& song, const Sequencer::Track& track, const Sequencer::Note& note,
                std::vector<float>& stereo) {
  const double secondsPerBeat = Sequencer::SecondsPerBeat(song);
  const auto start = static_cast<int64_t>(std::llround(note.beat * secondsPerBeat * kRate));
  const float hold = static_cast<float>(note.length * secondsPerBeat) * track.gate;
  const float gain = note.velocity * track.instrument.gain;
  std::vector<int> pitches = note.semitones;
  // A hit has no pitch of its own, but the loop below still has to run once for it.
  if (pitches.empty()) pitches.push_back(0);
  for (int semitones : pitches) {
    // MIDI note 69 is A4, the 440 Hz the layers are relative to. Root 57 with degree 0 gives
    // 2^(-12/12) = 0.5, which is 220 Hz.
    const float ratio =
        std::exp2(static_cast<float>(song.rootMidi + 12 * track.octave + semitones - 69) / 12.0f);
    // The layer is a copy, so changing its pitch and hold leaves the instrument as it was for the
    // next note.
    for (SynthLayer layer : track.instrument.layers) {
      // A hit keeps its own pitch and length; a note takes the pitch and length the pattern gives.
      if (track.instrument.pitched) {
        layer.hz *= ratio;
        layer.endHz *= ratio;
        layer.hold = hold;
      }
      Synth::MixLooped(layer, stereo, start, gain);
    }
  }
}

// A feedback echo around the loop: two laps, so the echoes of the end ring into the start.
void ApplyEcho(const Sequencer::Echo& echo, std::vector<float>& stereo) {
  if (echo.seconds <= 0 || echo.mix <= 0) return;
  const int64_t frames = static_cast<int64_t>(stereo.size() / 2);
  // The right channel repeats a little later than the left, which widens the echo.
  const int64_t delay[2] = {static_cast<int64_t>(echo.seconds * kRate),
                            static_cast<int64_t>(echo.seconds * 1.33 * kRate)};
  std::vector<float> wet(stereo.size(), 0.0f);
  // On the first lap, reads that reach back past the start find no echo yet. The second lap
  // recomputes every frame with the end of the loop already filled in.
  for (int64_t n = 0; n < 2 * frames; ++n) {
    for (int c = 0; c < 2; ++c) {
      // The remainder of a negative number is negative in C++, hence the second step: with 384000
      // frames, n = 100 and a delay of 14400 reads frame 369700.
      const int64_t from = (((n - delay[c]) % frames) + frames) % frames;
      const size_t at = static_cast<size_t>(2 * (n % frames) + c);
      const size_t back = static_cast<size_t>(2 * from + c);
      wet[at] = stereo[back] + echo.feedback * wet[back];
    }
  }
  // Added only now, so that the laps above read the dry sound alone from stereo.
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] += echo.mix * wet[i];
}

}  // namespace

// 16 beats at 120 bpm last 8 s, which is 384000 frames.
int64_t Sequencer::LoopFrames(const Song& song) {
  return static_cast<int64_t>(std::llround(song.beats * SecondsPerBeat(song) * kRate));
}

std::vector<Sequencer::Note> Sequencer::Notes(const Song& song, const Track& track) {
  const std::vector<Token> tokens = ParsePattern(song.scale, track.pattern);
  std::vector<Note> notes;
  if (tokens.empty()) return notes;
  const int totalSteps = song.beats * track.stepsPerBeat;
  const double stepBeats = 1.0 / track.stepsPerBeat;
  for (int step = 0; step < totalSteps; ++step) {
    // The pattern wraps around until the loop is full, and its last repeat may be cut short.
    const Token& token = tokens[static_cast<size_t>(step) % tokens.size()];
    // "0 - . 2" at two steps a beat gives a note at beat 0 lasting 1 beat and one at 1.5 lasting
    // 0.5. A tie before the first note acts as a rest; at the start of a repeat it extends the
    // previous note.
    if (token.tie && !notes.empty()) notes.back().length += stepBeats;
    if (token.rest || token.tie) continue;
    notes.push_back(Note{step * stepBeats, stepBeats, token.semitones, token.velocity});
  }
  return notes;
}

std::vector<float> Sequencer::Render(const Song& song) {
  std::vector<float> stereo(static_cast<size_t>(2 * LoopFrames(song)), 0.0f);
  for (const Track& track : song.tracks)
    for (const Note& note : Notes(song, track)) RenderNote(song, track, note, stereo);
  ApplyEcho(song.echo, stereo);
  // Scaling comes after the echo, so the echo counts towards the peak.
  Synth::Normalize(stereo, song.peak);
  return stereo;
}

}  // namespace platform
