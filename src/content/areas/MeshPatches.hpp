#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/render/MeshBuilder.hpp"

namespace platform {
class MeshRenderer;
}

namespace content {

// An area's static parts merged into one mesh per square patch of the ground, so the camera's view
// (and the forest's fog) can leave out whole patches instead of testing thousands of parts.
class MeshPatches {
 public:
  static constexpr float kPatch = 16;  // metres a side

  // The builder of the patch that holds `p`.
  platform::MeshBuilder& At(platform::Vec3 p);

  // One object `name` under `parent` per patch, its renderer added to `out`; `finish`, when
  // given, reworks each merged mesh before it is drawn.
  void Build(platform::Scene& s, platform::GameObject& parent, const std::string& name,
             std::vector<platform::MeshRenderer*>& out,
             const std::function<platform::MeshPtr(platform::MeshPtr)>& finish = {});

 private:
  std::map<std::pair<int, int>, platform::MeshBuilder> patches_;
};

}  // namespace content
