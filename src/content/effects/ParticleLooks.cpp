/*
 * Builds the game's particle effects in code, each as a lambda that fills an empty root object
 * when the template is instantiated. A look starts from a description made by a helper or from
 * scratch, adjusts shape, speed and colours, and hands it to Add, which puts a system on the root
 * or on a child made by Child. In a one-shot look the root's system carries the destroy action, so
 * its timing governs the whole tree. Looping looks leave that action unset. No state is shared
 * between looks beyond three constant colours.
 */
#include "content/effects/ParticleLooks.hpp"

#include <initializer_list>
#include <utility>

#include "platform/render/ParticleSystem.hpp"

namespace content::effects {
namespace {

using platform::GameObject;
using platform::LifeCurve;
using platform::ParticleBlend;
using platform::ParticleDesc;
using platform::ParticleShape;
using platform::ParticleSpace;
using platform::ParticleSystem;
using platform::Quat;
using platform::Vec3;
using platform::Vec4;

// Each key pairs a fraction of the particle's life, 0 at birth and 1 at death, with the value
// reached there. Keys are listed in rising order.
LifeCurve<Vec4> Colors(std::initializer_list<std::pair<float, Vec4>> keys) {
  return LifeCurve<Vec4>{keys};
}
// Values scale the particle's start size: a start size of 0.5 with a key of 1.6 gives 0.8.
LifeCurve<float> Sizes(std::initializer_list<std::pair<float, float>> keys) {
  return LifeCurve<float>{keys};
}

// A one-shot cycle: everything at once, then nothing.
ParticleDesc Burst(int count, int pool = 0) {
  ParticleDesc d;
  // The pool normally matches the burst. An explicit pool allows a burst of zero, as in
  // SwordSlash, which still has room for one particle.
  d.maxParticles = pool > 0 ? pool : count;
  d.loop = false;
  d.rate = 0;
  // Everything is emitted at time 0, so the duration only needs to be short; the particles'
  // lifetimes decide how long the burst is seen.
  d.duration = 0.05f;
  d.bursts = {{0, count}};
  return d;
}

// A looping stream of `rate` particles per second.
ParticleDesc Stream(float rate, int pool) {
  ParticleDesc d;
  // The pool should hold rate times the longest lifetime, or the stream runs out of free
  // particles. Fire's flame needs 45 * 0.8 = 36 and gets 48.
  d.maxParticles = pool;
  d.loop = true;
  d.rate = rate;
  return d;
}

// The root's system decides when a one-shot look is over: it must outlive its children's.
ParticleSystem& Add(GameObject& host, ParticleDesc desc, bool removesLook = false) {
  auto& system = host.AddComponent<ParticleSystem>();
  system.desc = std::move(desc);
  // Meant for the root of a one-shot look. A looping system never finishes, so the action would
  // not come into play there.
  if (removesLook) system.stopAction = ParticleSystem::StopAction::kDestroy;
  return system;
}

GameObject& Child(GameObject& root, const char* name, Vec3 position = Vec3(0),
                  Quat rotation = Quat(1, 0, 0, 0)) {
  // Parented to the root, so the child moves with the look and goes when the root is destroyed.
  GameObject& child = root.scene().CreateObject(name, &root);
  child.transform().SetLocalPosition(position);
  child.transform().SetLocalRotation(rotation);
  return child;
}

// A single soft flash at the centre.
ParticleDesc Flash(float size, float lifetime, Vec4 color) {
  // One particle with no radius and no speed stays exactly at the centre. Equal minimum and
  // maximum values leave nothing to chance.
  ParticleDesc d = Burst(1);
  d.shape = ParticleShape::kSphere;
  d.radius = 0;
  d.startSpeed = {0, 0};
  d.startSize = {size, size};
  d.lifetime = {lifetime, lifetime};
  // The end colour keeps the same red, green and blue and drops only the alpha, so the flash fades
  // without changing hue.
  d.colorOverLife = Colors({{0, color}, {1, Vec4(Vec3(color), 0)}});
  // Swells quickly, then slowly: a size of 0.8 starts at 0.48, reaches 0.8 at 30 percent of its
  // life and ends at 1.04.
  d.sizeOverLife = Sizes({{0, 0.6f}, {0.3f, 1}, {1, 1.3f}});
  return d;
}

// Fast stretched sparks flying out of a small ball, falling as they cool.
ParticleDesc Sparks(int count, float minSpeed, float maxSpeed, Vec4 hot, Vec4 cool) {
  // Callers choose count, speeds and colours; the size, life and fall are common to all sparks.
  // The longest life is 0.35 s, which a root system using these as a child look has to outlast.
  ParticleDesc d = Burst(count);
  d.shape = ParticleShape::kSphere;
  d.radius = 0.05f;
  d.startSpeed = {minSpeed, maxSpeed};
  d.startSize = {0.06f, 0.1f};
  d.lifetime = {0.15f, 0.35f};
  d.gravity = Vec3(0, -9, 0);
  d.drag = 2;
  d.stretch = 0.045f;
  d.colorOverLife = Colors({{0, hot}, {0.5f, cool}, {1, Vec4(Vec3(cool), 0)}});
  return d;
}

// Soft puffs that spread, grow and fade (dust, smoke), alpha-blended.
ParticleDesc Puffs(int count, Vec4 color, float minLife, float maxLife) {
  // Shape, start speed and start size are left for the caller to set.
  ParticleDesc d = Burst(count);
  // Alpha blending lets dull browns and greys cover what is behind them; additive blending could
  // only brighten it.
  d.blend = ParticleBlend::kAlpha;
  d.lifetime = {minLife, maxLife};
  d.drag = 2.5f;
  // Starts transparent and reaches full colour at 15 percent of life, so that puffs don't pop into
  // view.
  d.colorOverLife = Colors({{0, Vec4(Vec3(color), 0)}, {0.15f, color}, {1, Vec4(Vec3(color), 0)}});
  d.sizeOverLife = Sizes({{0, 0.6f}, {1, 1.6f}});
  return d;
}

constexpr Vec4 kWhiteHot{1, 0.97f, 0.85f, 1};
constexpr Vec4 kGold{1, 0.78f, 0.3f, 1};
constexpr Vec4 kEmber{1, 0.42f, 0.12f, 1};

}  // namespace

platform::Template HitSparks() {
  return [](GameObject& root) {
    // The sparks sit on the root because even the shortest-lived lasts 0.15 s, longer than the
    // 0.12 s flash.
    Add(root, Sparks(18, 4, 8, kWhiteHot, kEmber), true);
    Add(Child(root, "Flash"), Flash(0.8f, 0.12f, kWhiteHot));
  };
}

platform::Template CriticalFlash() {
  return [](GameObject& root) {
    ParticleDesc ring = Burst(28);
    ring.shape = ParticleShape::kRing;
    ring.radius = 0.1f;
    ring.angle = 0;
    ring.startSpeed = {7, 11};
    ring.startSize = {0.1f, 0.14f};
    ring.lifetime = {0.25f, 0.4f};
    ring.drag = 4;
    ring.stretch = 0.05f;
    ring.colorOverLife =
        Colors({{0, kWhiteHot}, {0.4f, Vec4(1, 0.3f, 0.25f, 1)}, {1, Vec4(1, 0.2f, 0.2f, 0)}});
    Add(root, ring, true);
    Add(Child(root, "Flash"), Flash(2.6f, 0.25f, Vec4(1, 0.95f, 0.6f, 1)));
    Add(Child(root, "Sparks"), Sparks(16, 5, 9, kWhiteHot, kGold));
  };
}

// The slash itself plays on a turned child, while the root holds a system that emits nothing and
// only times the removal.
platform::Template SwordSlash(SlashArc arc) {
  // Each arc is the same sweep in the XZ plane, turned to its direction; +Z is the hero's front.
  static constexpr Vec3 kTurns[] = {{0, -80, 0}, {0, 80, 180}, {-80, 0, -90}, {20, -60, 145}};
  // Indexed by the enum's value, so the rows must stay in the order of SlashArc. The 80-degree
  // turns are half of the 160-degree arc below; change them together.
  const Quat turn = platform::EulerDegrees(kTurns[static_cast<int>(arc)]);
  // The turn is worked out once and captured by value, since the template runs after this function
  // has returned.
  return [turn](GameObject& root) {
    ParticleDesc d;
    // 480 per second for 0.16 s emits about 77 particles, so 96 leaves a margin.
    d.maxParticles = 96;
    d.loop = false;
    d.duration = 0.16f;
    d.rate = 480;
    d.shape = ParticleShape::kArc;
    // Emission travels along the arc during the duration instead of scattering over it, which
    // makes the blade's stroke.
    d.sweep = true;
    d.radius = 1.15f;
    d.arcDegrees = 160;
    d.angle = 0;
    d.startSpeed = {0.2f, 0.5f};
    d.startSize = {0.22f, 0.3f};
    d.lifetime = {0.18f, 0.26f};
    // Local space keeps the arc attached to its object if that object moves or turns mid-swing.
    d.space = ParticleSpace::kLocal;
    d.colorOverLife = Colors(
        {{0, Vec4(0.85f, 0.97f, 1, 1)}, {0.5f, Vec4(0.35f, 0.65f, 1, 0.8f)}, {1, Vec4(0.2f, 0.4f, 1, 0)}});
    d.sizeOverLife = Sizes({{0, 1}, {1, 0.35f}});
    // The turn goes on the child, leaving the root's own rotation free for whoever places the
    // look.
    Add(Child(root, "Arc", Vec3(0, 1.1f, 0.2f), turn), d);
    ParticleDesc keeper = Burst(0, 1);
    // The last arc particles can live until 0.16 + 0.26 = 0.42 s, so 0.5 s lets them finish. Raise
    // this if the arc's duration or lifetime grows.
    keeper.duration = 0.5f;
    Add(root, keeper, true);
  };
}

platform::Template HammerShockWave() {
  return [](GameObject& root) {
    ParticleDesc wave = Burst(72);
    wave.shape = ParticleShape::kRing;
    wave.radius = 0.3f;
    wave.angle = 0;
    wave.startSpeed = {7.5f, 8};
    wave.startSize = {0.35f, 0.45f};
    wave.lifetime = {0.5f, 0.55f};
    wave.drag = 2.5f;
    wave.colorOverLife = Colors(
        {{0, Vec4(1, 0.95f, 0.7f, 1)}, {0.6f, Vec4(1, 0.7f, 0.3f, 0.6f)}, {1, Vec4(1, 0.5f, 0.2f, 0)}});
    wave.sizeOverLife = Sizes({{0, 0.6f}, {1, 1.4f}});
    ParticleDesc dust = Puffs(24, Vec4(0.62f, 0.52f, 0.4f, 0.55f), 0.7f, 1.0f);
    dust.shape = ParticleShape::kRing;
    dust.radius = 0.5f;
    dust.angle = 20;
    dust.startSpeed = {2, 3.2f};
    dust.startSize = {0.6f, 0.9f};
    // The dust is on the root as it lasts at least 0.7 s, while the wave is over by 0.55 s.
    Add(root, dust, true);
    Add(Child(root, "Wave", Vec3(0, 0.1f, 0)), wave);
  };
}

platform::Template AxeWhirlwind() {
  return [](GameObject& root) {
    ParticleDesc d;
    // 140 per second for one second fills at most 140 of these places.
    d.maxParticles = 160;
    d.loop = false;
    d.duration = 1.0f;
    d.rate = 140;
    d.shape = ParticleShape::kRing;
    d.radius = 1.4f;
    d.angle = 35;
    d.startSpeed = {0.3f, 0.8f};
    d.startSize = {0.2f, 0.3f};
    d.lifetime = {0.35f, 0.5f};
    d.orbitSpeed = 720;
    d.stretch = 0.03f;
    d.space = ParticleSpace::kLocal;
    d.colorOverLife = Colors({{0, Vec4(0.9f, 0.95f, 1, 0.9f)}, {1, Vec4(0.5f, 0.7f, 1, 0)}});
    // Emission alone lasts 1 s, past the 0.9 s that the dust burst can live, so the ring can
    // safely end the look.
    Add(root, d, true);
    ParticleDesc dust = Puffs(20, Vec4(0.6f, 0.52f, 0.42f, 0.45f), 0.6f, 0.9f);
    dust.shape = ParticleShape::kRing;
    dust.radius = 1.2f;
    dust.angle = 10;
    dust.startSpeed = {1, 2};
    dust.startSize = {0.5f, 0.8f};
    Add(Child(root, "Dust"), dust);
  };
}

platform::Template StepInDust() {
  return [](GameObject& root) {
    ParticleDesc d = Puffs(10, Vec4(0.7f, 0.62f, 0.5f, 0.5f), 0.5f, 0.8f);
    d.shape = ParticleShape::kCone;
    d.radius = 0.3f;
    d.angle = 75;
    d.startSpeed = {0.6f, 1.2f};
    d.startSize = {0.3f, 0.5f};
    Add(root, d, true);
  };
}

platform::Template LevelUpColumn() {
  return [](GameObject& root) {
    // Emits for 1.5 s and each particle lives 0.8 s or more, so the column ends around 2.3 s at
    // the earliest. The glow is over by 1.2 + 1 = 2.2 s; keep that order when retiming.
    ParticleDesc column;
    column.maxParticles = 160;
    column.loop = false;
    column.duration = 1.5f;
    column.rate = 90;
    column.shape = ParticleShape::kRing;
    column.radius = 0.7f;
    column.angle = 90;
    column.startSpeed = {2, 3.5f};
    column.startSize = {0.14f, 0.24f};
    column.lifetime = {0.8f, 1.2f};
    column.orbitSpeed = 90;
    column.stretch = 0.06f;
    column.colorOverLife = Colors({{0, kWhiteHot}, {0.4f, kGold}, {1, Vec4(1, 0.6f, 0.15f, 0)}});
    Add(root, column, true);
    ParticleDesc glow = Stream(6, 12);
    // Stream sets looping, so it is switched off here to let the glow end with the column.
    glow.loop = false;
    glow.duration = 1.2f;
    glow.shape = ParticleShape::kCone;
    glow.radius = 0.2f;
    glow.angle = 5;
    glow.startSpeed = {1.5f, 2};
    glow.startSize = {1.4f, 1.8f};
    glow.lifetime = {0.8f, 1};
    glow.colorOverLife = Colors(
        {{0, Vec4(1, 0.8f, 0.3f, 0)}, {0.3f, Vec4(1, 0.8f, 0.3f, 0.35f)}, {1, Vec4(1, 0.7f, 0.2f, 0)}});
    Add(Child(root, "Glow"), glow);
  };
}

platform::Template DeathPuff() {
  return [](GameObject& root) {
    ParticleDesc d = Puffs(22, Vec4(0.45f, 0.38f, 0.55f, 0.75f), 0.6f, 0.9f);
    d.shape = ParticleShape::kSphere;
    d.radius = 0.4f;
    d.startSpeed = {0.8f, 1.6f};
    d.startSize = {0.5f, 0.8f};
    // Positive y makes the puffs drift upward instead of falling.
    d.gravity = Vec3(0, 0.8f, 0);
    Add(root, d, true);
    Add(Child(root, "Motes"), Sparks(12, 1.5f, 3, Vec4(0.9f, 0.8f, 1, 1), Vec4(0.6f, 0.4f, 1, 1)));
  };
}

platform::Template Explosion() {
  return [](GameObject& root) {
    ParticleDesc smoke = Puffs(16, Vec4(0.3f, 0.28f, 0.27f, 0.7f), 1.2f, 1.6f);
    smoke.shape = ParticleShape::kSphere;
    smoke.radius = 0.6f;
    smoke.startSpeed = {1, 2.5f};
    smoke.startSize = {0.9f, 1.3f};
    smoke.gravity = Vec3(0, 1.2f, 0);
    // Smoke lives at least 1.2 s, twice the fireball's longest 0.6 s, so it is the part that
    // decides when the explosion is removed.
    Add(root, smoke, true);
    ParticleDesc fireball = Burst(30);
    fireball.shape = ParticleShape::kSphere;
    fireball.radius = 0.3f;
    fireball.startSpeed = {3, 6};
    fireball.startSize = {0.6f, 1};
    fireball.lifetime = {0.35f, 0.6f};
    fireball.drag = 4;
    fireball.colorOverLife =
        Colors({{0, kWhiteHot}, {0.3f, Vec4(1, 0.6f, 0.15f, 1)}, {1, Vec4(0.6f, 0.1f, 0.05f, 0)}});
    fireball.sizeOverLife = Sizes({{0, 0.5f}, {1, 1.5f}});
    Add(Child(root, "Fireball"), fireball);
    Add(Child(root, "Flash"), Flash(4, 0.2f, kWhiteHot));
    Add(Child(root, "Sparks"), Sparks(24, 6, 12, kWhiteHot, kEmber));
  };
}

platform::Template Fire() {
  return [](GameObject& root) {
    ParticleDesc flame = Stream(45, 48);
    flame.shape = ParticleShape::kCone;
    flame.radius = 0.22f;
    flame.angle = 10;
    flame.startSpeed = {0.6f, 1.2f};
    flame.startSize = {0.35f, 0.5f};
    flame.lifetime = {0.5f, 0.8f};
    flame.gravity = Vec3(0, 1.5f, 0);
    flame.colorOverLife = Colors({{0, Vec4(1, 0.9f, 0.5f, 0.9f)},
                                  {0.35f, Vec4(1, 0.55f, 0.15f, 0.8f)},
                                  {1, Vec4(0.8f, 0.15f, 0.05f, 0)}});
    flame.sizeOverLife = Sizes({{0, 0.8f}, {0.3f, 1}, {1, 0.25f}});
    // No removal flag, since a loop has no last particle to wait for; the owner ends the fire.
    Add(root, flame);
    ParticleDesc embers = Stream(6, 12);
    embers.shape = ParticleShape::kCone;
    embers.radius = 0.2f;
    embers.angle = 20;
    embers.startSpeed = {1.5f, 2.5f};
    embers.startSize = {0.05f, 0.08f};
    embers.lifetime = {1, 1.5f};
    embers.stretch = 0.05f;
    embers.colorOverLife = Colors({{0, Vec4(1, 0.8f, 0.4f, 1)}, {1, Vec4(1, 0.3f, 0.1f, 0)}});
    Add(Child(root, "Embers"), embers);
  };
}

platform::Template LockOnMarker() {
  return [](GameObject& root) {
    ParticleDesc d = Stream(24, 24);
    d.shape = ParticleShape::kRing;
    d.radius = 0.6f;
    // With no start speed the particles stay on the ring, and the orbit supplies all the movement.
    d.startSpeed = {0, 0};
    d.startSize = {0.16f, 0.2f};
    d.lifetime = {0.8f, 0.8f};
    d.orbitSpeed = 180;
    d.space = ParticleSpace::kLocal;
    d.colorOverLife =
        Colors({{0, Vec4(1, 0.35f, 0.2f, 0)}, {0.2f, Vec4(1, 0.45f, 0.2f, 1)}, {1, Vec4(1, 0.2f, 0.1f, 0)}});
    Add(root, d);
  };
}

platform::Template GateGlow() {
  return [](GameObject& root) {
    // At most 24 * 2.5 = 60 motes are alive at once, within the pool of 64.
    ParticleDesc motes = Stream(24, 64);
    motes.shape = ParticleShape::kBox;
    motes.boxSize = Vec3(2.4f, 0.2f, 0.3f);
    motes.angle = 10;
    motes.startSpeed = {0.3f, 0.7f};
    motes.startSize = {0.1f, 0.2f};
    motes.lifetime = {1.5f, 2.5f};
    motes.colorOverLife =
        Colors({{0, Vec4(0.5f, 0.85f, 1, 0)}, {0.2f, Vec4(0.6f, 0.9f, 1, 1)}, {1, Vec4(0.3f, 0.6f, 1, 0)}});
    Add(root, motes);
    // 4 * 2.5 = 10 fills the pool exactly, so a higher rate or longer life needs a larger pool.
    ParticleDesc haze = Stream(4, 10);
    haze.shape = ParticleShape::kBox;
    haze.boxSize = Vec3(1.8f, 2, 0.1f);
    haze.startSpeed = {0.05f, 0.15f};
    haze.startSize = {1.4f, 1.8f};
    haze.lifetime = {2, 2.5f};
    haze.colorOverLife = Colors(
        {{0, Vec4(0.4f, 0.7f, 1, 0)}, {0.5f, Vec4(0.4f, 0.7f, 1, 0.25f)}, {1, Vec4(0.4f, 0.7f, 1, 0)}});
    Add(Child(root, "Haze", Vec3(0, 1.2f, 0)), haze);
  };
}

platform::Template MagicAura() {
  return [](GameObject& root) {
    ParticleDesc d = Stream(32, 48);
    d.shape = ParticleShape::kRing;
    d.radius = 0.6f;
    d.angle = 90;
    d.startSpeed = {0.5f, 0.9f};
    d.startSize = {0.1f, 0.16f};
    d.lifetime = {1, 1.4f};
    d.orbitSpeed = 120;
    // Local space carries the ring along with whatever wears the aura.
    d.space = ParticleSpace::kLocal;
    d.colorOverLife =
        Colors({{0, Vec4(0.8f, 0.5f, 1, 0)}, {0.2f, Vec4(0.75f, 0.5f, 1, 1)}, {1, Vec4(0.4f, 0.3f, 1, 0)}});
    d.sizeOverLife = Sizes({{0, 1}, {1, 0.2f}});
    Add(root, d);
  };
}

platform::Template ChestSparkles() {
  return [](GameObject& root) {
    ParticleDesc d = Stream(8, 16);
    d.shape = ParticleShape::kSphere;
    d.radius = 0.6f;
    d.startSpeed = {0.05f, 0.2f};
    d.startSize = {0.12f, 0.2f};
    d.lifetime = {0.5f, 0.9f};
    d.colorOverLife = Colors({{0, Vec4(1, 0.95f, 0.7f, 1)}, {1, Vec4(1, 0.85f, 0.4f, 1)}});
    // Alpha stays at 1 throughout, so the twinkle comes from size alone: grown from nothing, full
    // at half life, shrunk to nothing.
    d.sizeOverLife = Sizes({{0, 0}, {0.5f, 1}, {1, 0}});
    Add(root, d);
  };
}

platform::Template BarrierDust(float length) {
  return [length](GameObject& root) {
    ParticleDesc d = Puffs(56, Vec4(0.6f, 0.52f, 0.4f, 0.8f), 1.0f, 1.5f);
    d.shape = ParticleShape::kBox;
    // A barrier 6 metres long gets a box 4.2 metres wide.
    d.boxSize = Vec3(length * 0.7f, 0.2f, 0.8f);  // the barrier shrinks toward its middle
    d.angle = 35;
    d.startSpeed = {0.8f, 1.8f};
    d.startSize = {0.8f, 1.3f};
    Add(root, d, true);
  };
}

platform::Template ChestGlow() {
  return [](GameObject& root) {
    ParticleDesc motes = Burst(70);
    motes.shape = ParticleShape::kSphere;
    motes.radius = 0.4f;
    motes.startSpeed = {0.3f, 0.9f};
    motes.startSize = {0.18f, 0.34f};
    motes.lifetime = {1.0f, 1.6f};
    // The upward pull turns a slow outward drift into a rising column.
    motes.gravity = Vec3(0, 2.2f, 0);
    motes.colorOverLife = Colors(
        {{0, Vec4(1, 0.97f, 0.75f, 1)}, {0.6f, Vec4(1, 0.85f, 0.35f, 0.8f)}, {1, Vec4(1, 0.7f, 0.2f, 0)}});
    motes.sizeOverLife = Sizes({{0, 0.4f}, {0.3f, 1}, {1, 0.3f}});
    Add(root, motes, true);
  };
}

platform::Template RockShatter() {
  return [](GameObject& root) {
    ParticleDesc chunks = Burst(70);
    chunks.blend = ParticleBlend::kAlpha;
    chunks.shape = ParticleShape::kSphere;
    chunks.radius = 2.2f;
    chunks.startSpeed = {3, 7};
    chunks.startSize = {0.35f, 0.9f};
    chunks.lifetime = {1.0f, 1.5f};
    chunks.gravity = Vec3(0, -14, 0);
    chunks.drag = 0.6f;
    // Chunks stay opaque for 80 percent of their life and fade only in the last 0.2 to 0.3 s.
    chunks.colorOverLife = Colors({{0, Vec4(0.55f, 0.53f, 0.5f, 1)},
                                   {0.8f, Vec4(0.45f, 0.43f, 0.4f, 1)},
                                   {1, Vec4(0.4f, 0.38f, 0.36f, 0)}});
    Add(root, chunks, true);
  };
}

platform::Template FireWall(float width) {
  return [width](GameObject& root) {
    // Rate and pool both grow with the width, so the flame is equally dense at each size. Three
    // metres give 66 per second and a pool of 66, enough for 66 * 0.85, about 56 alive at once.
    ParticleDesc flame = Stream(22 * width, static_cast<int>(22 * width));
    flame.shape = ParticleShape::kBox;
    flame.boxSize = Vec3(width, 0.1f, 0.6f);
    flame.angle = 8;
    flame.startSpeed = {1.6f, 2.6f};
    flame.startSize = {0.55f, 0.9f};
    flame.lifetime = {0.55f, 0.85f};
    flame.gravity = Vec3(0, 1.2f, 0);
    flame.colorOverLife = Colors({{0, Vec4(1, 0.92f, 0.55f, 0.95f)},
                                  {0.3f, Vec4(1, 0.55f, 0.15f, 0.85f)},
                                  {1, Vec4(0.75f, 0.12f, 0.04f, 0)}});
    flame.sizeOverLife = Sizes({{0, 0.7f}, {0.35f, 1}, {1, 0.3f}});
    Add(root, flame);
  };
}

}  // namespace content::effects
