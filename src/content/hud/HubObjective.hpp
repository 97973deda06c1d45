#pragma once
#include "dungeon/STAGE_IDX.hpp"
#include "platform/core/Component.hpp"

namespace dungeon {
class HintBarMessage;
}

namespace content {

// The hint bar shows the objective of the area "Main" starts in from the first frame: the hub's,
// or that of the area a developer started in.
class HubObjective : public platform::Component {
 public:
  dungeon::HintBarMessage* m_Bar = nullptr;  // set in the scene
  dungeon::STAGE_IDX m_Area = dungeon::BASE;

  void Start() override;
};

}  // namespace content
