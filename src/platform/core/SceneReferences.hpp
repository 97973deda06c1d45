#pragma once
#include <initializer_list>
#include <string_view>

namespace platform {

class Component;

// A scene reference a component cannot work without, with the name of its field.
struct SceneReference {
  const void* pointer;
  std::string_view field;
};
// {m_Field, "m_Field"}, so the name in the message is always the field's own.
#define VALDRUNE_SCENE_REF(field) \
  ::platform::SceneReference {    \
    field, #field                 \
  }

// Checks a component's required scene references once, when it wakes. Each one missing is logged
// as an error naming the component, its object and the field the scene builder left unset; with
// assertions on (the test build) the run then stops there. Returns whether all were set.
bool RequireSceneReferences(const Component& component, std::string_view kind,
                            std::initializer_list<SceneReference> references);

}  // namespace platform
