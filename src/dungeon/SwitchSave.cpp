/*
 * Stores a solved puzzle or pressed switch as 1 under its key, and reads a key never written as
 * unsolved.
 */
#include "dungeon/SwitchSave.hpp"

#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"

namespace dungeon {

bool SwitchSaved(const platform::SaveStore& store, std::string_view key) {
  return boot::SaveReader(store).Int(key, 0, boot::IntRange{0, 1}) == 1;
}

void SaveSwitch(platform::SaveStore& store, std::string_view key) {
  store.SetInt(key, 1);
}

}  // namespace dungeon
