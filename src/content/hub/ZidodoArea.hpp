#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// Where things stand in the hub, in metres; the plaza's centre is the origin, +Z is the back.
struct ZidodoLayout {
  static constexpr platform::Vec3 kArrival{0, 0, -7};
  static constexpr platform::Vec3 kDore{0, 0, 1.5f};
  static constexpr platform::Vec3 kWinde{-9, 0, 3};
  static constexpr platform::Vec3 kSpring{-9.5f, 0, 7.5f};
  static constexpr platform::Vec3 kFreya{9, 0, 3};
  static constexpr platform::Vec3 kMirror{11.5f, 0, 6};
  // Far enough from Freya that the hero never stands in both examine volumes at once.
  static constexpr platform::Vec3 kWardrobe{7, 0, 10};
  static constexpr platform::Vec3 kGate{0, 0, 15};
  static constexpr float kPlazaRadius = 17;
  static constexpr float kIslandRadius = 26;
};

struct ZidodoRefs {
  platform::GameObject* area = nullptr;  // "BaseArea": switched off when the hero goes down
  platform::GameObject* dore = nullptr;
  platform::GameObject* winde = nullptr;
  platform::GameObject* freya = nullptr;
  platform::GameObject* wardrobe = nullptr;  // Freya's wardrobe, examined to change skins
  platform::GameObject* gate = nullptr;
  platform::GameObject* spring = nullptr;
};

// The floating island "Zidodo" above the clouds at noon: marble plaza, grass and flowers, the three
// goddesses with their examine volumes (tag "BaseEvent"), the healing spring and the gate.
ZidodoRefs BuildZidodo(platform::Scene& scene);

}  // namespace content
