#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// The look of a scene's sky, light and air; one per scene, set by the scene builder. Colours are
// linear 0..1. Without one the renderer uses these defaults.
class RenderSettings : public Component {
 public:
  struct Values {
    Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -1.0f, 0.55f));  // the way the light travels
    Vec3 sunColor{1.0f, 0.95f, 0.85f};
    float sunIntensity = 1.0f;
    Vec3 skyAmbient{0.45f, 0.55f, 0.7f};     // light from above
    Vec3 groundAmbient{0.3f, 0.26f, 0.22f};  // light bounced from below
    Vec3 skyTop{0.22f, 0.45f, 0.85f};
    Vec3 skyHorizon{0.75f, 0.86f, 0.95f};
    Vec3 skyBottom{0.55f, 0.6f, 0.62f};
    Vec3 fogColor{0.75f, 0.86f, 0.95f};
    float fogStart = 30;  // metres from the camera
    float fogEnd = 120;   // metres; fully fogged beyond
    // Where trees and fog close every view the sky is never seen: the clear colour, the fog's,
    // fills what little is left, and the sky's pass over the whole screen is saved.
    bool sky = true;
    bool shadows = true;
    float shadowDistance = 40;     // metres in front of the camera that receive shadows
    float shadowStrength = 0.75f;  // share of the sunlight a shadow takes away, 0..1
  };
  Values values;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
