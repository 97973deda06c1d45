#pragma once
#include "platform/core/Component.hpp"

namespace dungeon {
class HintBarMessage;
}

namespace content {

// "Main" always starts in the hub: the hint bar shows the hub's objective from the first frame.
class HubObjective : public platform::Component {
 public:
  dungeon::HintBarMessage* m_Bar = nullptr;  // set in the scene

  void Start() override;
};

}  // namespace content
