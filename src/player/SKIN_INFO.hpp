#pragma once
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/render/Mesh.hpp"
#include "player/SKIN_MAT.hpp"

namespace player {

// The hero's equipment looks of one rarity. A body "mesh" is the set of part meshes of the body,
// parallel to the hero's body renderers; m_mat and m_mesh are parallel too, one entry per skin.
struct SKIN_INFO {
  std::vector<platform::GameObject*> sword;
  std::vector<platform::GameObject*> shiled;
  std::vector<SKIN_MAT> m_mat;
  std::vector<std::vector<platform::MeshPtr>> m_mesh;
};

}  // namespace player
