#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// Colours of a humanoid, linear 0..1.
struct HumanoidLook {
  platform::Vec4 skin{1.0f, 0.78f, 0.62f, 1};
  platform::Vec4 hair{0.55f, 0.28f, 0.1f, 1};
  platform::Vec4 shirt{0.16f, 0.42f, 0.85f, 1};
  platform::Vec4 trousers{0.32f, 0.26f, 0.2f, 1};
  platform::Vec4 boots{0.36f, 0.2f, 0.1f, 1};
  platform::Vec4 belt{0.85f, 0.65f, 0.2f, 1};
  platform::Vec4 eyes{0.08f, 0.06f, 0.12f, 1};
};

// The chunky humanoid of the hero (and of any two-legged figure that shares the hero's clips):
// big head, short limbs, about 1.5 m tall, standing on its parent's origin and facing +Z. Joints
// (pivots, rest rotation identity) and anchors are named by the constants below; clips address the
// joints by these names. Hand anchors hold models built along +Y from their grip: +Y points forward
// while the arm hangs.
class HumanoidRig {
 public:
  static constexpr const char* kHips = "Hips";
  static constexpr const char* kSpine = "Spine";
  static constexpr const char* kHead = "Head";
  static constexpr const char* kUpperArmL = "UpperArm.L";
  static constexpr const char* kLowerArmL = "LowerArm.L";
  static constexpr const char* kHandL = "Hand.L";
  static constexpr const char* kUpperArmR = "UpperArm.R";
  static constexpr const char* kLowerArmR = "LowerArm.R";
  static constexpr const char* kHandR = "Hand.R";
  static constexpr const char* kUpperLegL = "UpperLeg.L";
  static constexpr const char* kLowerLegL = "LowerLeg.L";
  static constexpr const char* kUpperLegR = "UpperLeg.R";
  static constexpr const char* kLowerLegR = "LowerLeg.R";

  static constexpr const char* kSwordHand = "SwordHand";
  static constexpr const char* kShieldHand = "ShieldHand";
  static constexpr const char* kSwordBack = "SwordBack";
  static constexpr const char* kShieldBack = "ShieldBack";
  static constexpr const char* kHammerHand = "HammerHand";
  static constexpr const char* kAxeHand = "AxeHand";
  static constexpr const char* kBowHand = "BowHand";

  // Builds the rig under `parent`.
  HumanoidRig(platform::Scene& scene, platform::GameObject& parent, const HumanoidLook& look = {});

  platform::GameObject& hips() const { return *hips_; }
  platform::GameObject& swordHand() const { return *swordHand_; }
  platform::GameObject& shieldHand() const { return *shieldHand_; }
  platform::GameObject& swordBack() const { return *swordBack_; }
  platform::GameObject& shieldBack() const { return *shieldBack_; }
  platform::GameObject& hammerHand() const { return *hammerHand_; }
  platform::GameObject& axeHand() const { return *axeHand_; }
  platform::GameObject& bowHand() const { return *bowHand_; }

 private:
  platform::GameObject* hips_;
  platform::GameObject* swordHand_ = nullptr;
  platform::GameObject* shieldHand_ = nullptr;
  platform::GameObject* swordBack_ = nullptr;
  platform::GameObject* shieldBack_ = nullptr;
  platform::GameObject* hammerHand_ = nullptr;
  platform::GameObject* axeHand_ = nullptr;
  platform::GameObject* bowHand_ = nullptr;
};

}  // namespace content
