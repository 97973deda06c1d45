#pragma once
#include <string_view>

namespace platform {
class SaveStore;
}

namespace dungeon {

// A puzzle's or switch's key (named in the scene): 1 once solved or pressed for good, default 0.
bool SwitchSaved(const platform::SaveStore& store, std::string_view key);
void SaveSwitch(platform::SaveStore& store, std::string_view key);

}  // namespace dungeon
