/*
 * Turns stored values into ones within the allowed range or text rule. The short overloads look up
 * the key's catalogue row and pass its range to the ranged ones, which fetch the value through one
 * typed lookup, bring it to the nearest allowed value and report any difference. Strings have no
 * nearest value, so a refused text gives way to the fallback. The store is only read: a corrected
 * value is returned but not written back.
 */
#include "boot/SaveReader.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Log.hpp"

namespace boot {
namespace {

// Indexed by the stored variant's alternative, so the order must match the variant's: integer,
// float, string.
constexpr const char* kKindNames[] = {"an integer", "a float", "a string"};

// Where asserts are compiled out, an unknown key or wrong kind yields null, and the callers then
// read with the type's full range or without a text check.
const SaveKeyInfo* Catalogued(std::string_view key, SaveKind kind) {
  const SaveKeyInfo* row = FindSaveKey(key);
  assert(row && "the key is not in the catalogue: add it to SaveKeys.cpp, or give the reader its range");
  assert((!row || row->kind == kind) && "the key is read as another kind than the catalogue gives it");
  return row && row->kind == kind ? row : nullptr;
}

std::string Describe(IntRange range) {
  std::string text = std::to_string(range.min) + ".." + std::to_string(range.max);
  if (range.step > 1) text += " in steps of " + std::to_string(range.step);
  return text;
}

std::string Number(float value) {
  return std::to_string(value);
}

}  // namespace

// Clamps, then rounds to the closest step from min, with ties going up. For {30, 60, 30}, 44 gives
// (14 + 15) / 30 = 0 steps, so 30, while 45 gives 30 / 30 = 1 step, so 60. The 64-bit arithmetic
// keeps the subtraction from overflowing on wide ranges, and the last min matters when max is not
// a whole number of steps from min.
int SaveReader::Nearest(int value, IntRange range) {
  const int64_t clamped = std::clamp(value, range.min, range.max);
  if (range.step <= 1) return static_cast<int>(clamped);
  const int64_t steps = (clamped - range.min + range.step / 2) / range.step;
  return static_cast<int>(std::min<int64_t>(range.min + steps * range.step, range.max));
}

float SaveReader::Nearest(float value, FloatRange range) {
  return std::clamp(value, range.min, range.max);
}

void SaveReader::Report(std::string_view key, const std::string& problem) const {
  // The reporter is tested first, so the store is not asked about a first report that nobody could
  // log.
  platform::Log* log = store_.Reporter();
  if (log && store_.FirstReportOfDamage(key)) log->Error("saved " + std::string(key) + " " + problem);
}

// The stored value when it has the kind T; a value of another kind is reported and reads as absent.
template <class T>
const T* SaveReader::Stored(std::string_view key, const char* kindName, std::string_view fallbackText) const {
  const auto found = store_.Values().find(key);
  if (found == store_.Values().end()) return nullptr;
  // The pointer leads into the store's own values, so callers copy the value out before returning.
  const T* value = std::get_if<T>(&found->second);
  if (!value)
    Report(key, std::string("is ") + kKindNames[found->second.index()] + ", not " + kindName + "; reading " +
                    std::string(fallbackText));
  return value;
}

int SaveReader::Int(std::string_view key, int fallback) const {
  const SaveKeyInfo* row = Catalogued(key, SaveKind::kInt);
  return Int(key, fallback,
             row ? row->ints : IntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
}

int SaveReader::Int(std::string_view key, int fallback, IntRange range) const {
  // Null covers both an absent key and a wrong kind; the latter has already been reported.
  const int32_t* stored = Stored<int32_t>(key, kKindNames[0], std::to_string(fallback));
  if (!stored) return fallback;
  const int nearest = Nearest(*stored, range);
  if (nearest != *stored)
    Report(key, std::to_string(*stored) + " is outside " + Describe(range) + "; reading " +
                    std::to_string(nearest));
  return nearest;
}

float SaveReader::Float(std::string_view key, float fallback) const {
  const SaveKeyInfo* row = Catalogued(key, SaveKind::kFloat);
  return Float(
      key, fallback,
      row ? row->floats : FloatRange{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()});
}

float SaveReader::Float(std::string_view key, float fallback, FloatRange range) const {
  const float* stored = Stored<float>(key, kKindNames[1], Number(fallback));
  if (!stored) return fallback;
  // NaN is nearest to nothing: it reads as the default, brought into the range.
  const float nearest = std::isnan(*stored) ? Nearest(fallback, range) : Nearest(*stored, range);
  // NaN equals nothing, itself included, so it is reported here too.
  if (!(nearest == *stored))
    Report(key, Number(*stored) + " is outside " + Number(range.min) + ".." + Number(range.max) +
                    "; reading " + Number(nearest));
  return nearest;
}

std::string SaveReader::String(std::string_view key, std::string_view fallback) const {
  const SaveKeyInfo* row = Catalogued(key, SaveKind::kString);
  const std::string* stored = Stored<std::string>(key, kKindNames[2], "\"" + std::string(fallback) + "\"");
  if (!stored) return std::string(fallback);
  // Without a row or a validator, any text is accepted.
  if (!row || !row->validText || row->validText(*stored)) return *stored;
  // The text itself stays out of the log: it may be a credential.
  Report(key, "is a text of " + std::to_string(stored->size()) +
                  " bytes that the game never writes; reading \"" + std::string(fallback) + "\"");
  return std::string(fallback);
}

}  // namespace boot
