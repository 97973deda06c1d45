/*
 * Reports each required scene pointer a component lacks, then aborts or returns false depending on
 * the build.
 */
#include "platform/core/SceneReferences.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace platform {

bool RequireSceneReferences(const Component& component, std::string_view kind,
                            std::initializer_list<SceneReference> references) {
  std::string missing;
  for (const SceneReference& reference : references) {
    // The loop goes on past a missing reference, so one run names them all. Kind "Door", object
    // "Gate" and field "m_Key" give: Door on "Gate": the scene did not set m_Key.
    if (reference.pointer) continue;
    const std::string line = std::string(kind) + " on \"" + component.gameObject().name() +
                             "\": the scene did not set " + std::string(reference.field);
    component.log().Error(line);
    missing += line + "\n";
  }
#ifndef NDEBUG
  // A programming error of the scene builder: stop where it shows, saying what is miswired.
  if (!missing.empty()) {
    std::fputs(missing.c_str(), stderr);
    std::abort();
  }
#endif
  return missing.empty();
}

}  // namespace platform
