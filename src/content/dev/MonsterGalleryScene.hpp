#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The developer scene "MonsterGallery": the forest's seven monster kinds side by side on a glade,
// each with its name in both languages beneath it, all playing idle, move, attack, hit and death in
// step (the state in a caption at the top, each monster's last animation event under its name).
// For screenshots and for telling the kinds apart by eye.
void BuildMonsterGallery(platform::Scene& scene);

}  // namespace content
