#include "dungeon/EventWindowController.hpp"

#include <cassert>

#include "platform/ui/WindowToggle.hpp"

namespace dungeon {

void EventWindowController::PUB_Open() {
  assert(m_Window && "the scene must give an examined hub object its window");
  m_Window->Show();
}

}  // namespace dungeon
