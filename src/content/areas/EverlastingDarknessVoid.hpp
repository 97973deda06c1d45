#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class CharacterController;
class Transform;
}  // namespace platform

namespace content {

// The void under the dark altar's platforms. Rails keep the hero on the stone, but should anything
// put him over the edge all the same (a blow through a gap, a teleport gone wrong) he does not fall
// for ever: once he is well below every floor he is set down on the platform nearest to where he
// fell, whole. On the area's object.
class EverlastingDarknessVoid : public platform::Component {
 public:
  // Set in the scene: the centres of the platforms' floors, in the area's space.
  std::vector<platform::Vec3> landings;
  float floorOfTheVoid = -12;  // metres below the area's origin where a fall is caught
  float feetToCentre = 1.05f;  // from the hero's feet to his mover's centre

  void Start() override;
  void FixedUpdate() override;

 private:
  platform::Transform* hero_ = nullptr;
  platform::CharacterController* mover_ = nullptr;

  platform::Vec3 NearestLanding(platform::Vec3 local) const;
};

}  // namespace content
