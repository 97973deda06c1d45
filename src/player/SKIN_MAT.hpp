#pragma once
#include <vector>

#include "platform/render/Material.hpp"

namespace player {

// The materials of one body skin, one per part of the hero's body.
struct SKIN_MAT {
  std::vector<platform::Material> m_mat;
};

}  // namespace player
