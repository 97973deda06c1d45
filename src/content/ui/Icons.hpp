#pragma once
#include <array>
#include <cstddef>

namespace platform {
class World;
struct Sprite;
}  // namespace platform

namespace content::ui {

enum class Icon {
  kSword,
  kShield,
  kHammer,
  kAxe,
  kBow,
  kBall,
  kBag,
  kPotionSmall,
  kPotionMedium,
  kPotionLarge,
  kFlower,
  kJuice,
  kKey,
  kCoin,
  kMedal,
  kStar,
  kGear,
  kMap,
  kMenu,
  kBoot,
  kHeroMarker,  // an arrowhead pointing up
  kRadiance,    // golden rays from the centre: behind a find being announced
  kCoinBag,
  kCount
};

// The game's icons, painted in full colour from vector shapes when a world first asks for them.
// Draw them with a white image colour to show them as painted.
class Icons {
 public:
  static constexpr int kSize = 128;  // pixels

  // The world's icons, painted into its UI sprite atlas on first use.
  static const Icons& Of(platform::World& world);
  explicit Icons(platform::World& world);

  const platform::Sprite& Get(Icon icon) const { return *sprites_[static_cast<std::size_t>(icon)]; }

 private:
  std::array<const platform::Sprite*, static_cast<std::size_t>(Icon::kCount)> sprites_{};
};

}  // namespace content::ui
