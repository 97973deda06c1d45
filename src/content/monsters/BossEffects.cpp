/*
 * Makes the particle templates for a boss's charge, landing and death. Each public function
 * returns a lambda that is run on a root object and fills it with particle systems. The two attack
 * looks pick their Palette when the template is made and carry a copy of it. Burst and Smoke
 * prepare descriptions, Add turns one into a component, and Child gives each further system an
 * object of its own under the root.
 */
#include "content/monsters/BossEffects.hpp"

#include <initializer_list>
#include <utility>

#include "content/models/BossModels.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::LifeCurve;
using platform::ParticleBlend;
using platform::ParticleDesc;
using platform::ParticleShape;
using platform::ParticleSpace;
using platform::ParticleSystem;
using platform::Vec3;
using platform::Vec4;

LifeCurve<Vec4> Colors(std::initializer_list<std::pair<float, Vec4>> keys) {
  return LifeCurve<Vec4>{keys};
}
LifeCurve<float> Sizes(std::initializer_list<std::pair<float, float>> keys) {
  return LifeCurve<float>{keys};
}

// All particles come at time 0: rate is 0 and maxParticles equals the burst, so none is cut off.
// The short duration ends the emission, not the particles, which live out the lifetime the caller
// sets.
ParticleDesc Burst(int count) {
  ParticleDesc d;
  d.maxParticles = count;
  d.loop = false;
  d.rate = 0;
  d.duration = 0.05f;
  d.bursts = {{0, count}};
  return d;
}

// In the one-shot looks only the root's system is added with removesLook, so that the root is what
// gets destroyed. The looping charge never sets it.
ParticleSystem& Add(GameObject& host, ParticleDesc desc, bool removesLook = false) {
  auto& system = host.AddComponent<ParticleSystem>();
  system.desc = std::move(desc);
  if (removesLook) system.stopAction = ParticleSystem::StopAction::kDestroy;
  return system;
}

GameObject& Child(GameObject& root, const char* name, Vec3 position = Vec3(0)) {
  GameObject& child = root.scene().CreateObject(name, &root);
  child.transform().SetLocalPosition(position);
  return child;
}

// Alpha-blended puffs that swell and fade.
ParticleDesc Smoke(int count, Vec4 color, float minLife, float maxLife) {
  ParticleDesc d = Burst(count);
  d.blend = ParticleBlend::kAlpha;
  d.lifetime = {minLife, maxLife};
  d.drag = 2;
  // Only alpha moves while the colour stays, so a puff fades without darkening. A puff living 1 s
  // is at full colour after 0.15 s and clear again at its end.
  d.colorOverLife = Colors({{0, Vec4(Vec3(color), 0)}, {0.15f, color}, {1, Vec4(Vec3(color), 0)}});
  d.sizeOverLife = Sizes({{0, 0.5f}, {1, 1.7f}});
  return d;
}

// A boss's colours: the charge from deep to bright to hot; the burst's ring from flash to fade,
// and its dust.
struct Palette {
  Vec4 deep, bright, hot;
  Vec4 flash, ring, fade;
  Vec4 dust;
};

// A type without a case gets the red set instead of failing, so a new boss needs a case here.
// Values match Palette's members by position, so their order matters. Each fade has alpha 0, which
// lets the ring vanish smoothly.
Palette PaletteOf(int monsterType) {
  switch (monsterType) {
    case BossModels::kLizardman:  // a whirl of venom-green dust: it must stand out on the sand
      return {{0.12f, 0.24f, 0.1f, 0.9f}, {0.5f, 0.85f, 0.25f, 0.95f}, {0.92f, 1, 0.55f, 0.95f},
              {1, 0.95f, 0.75f, 1},       {0.9f, 0.72f, 0.38f, 0.7f},  {0.6f, 0.45f, 0.25f, 0},
              {0.78f, 0.64f, 0.4f, 0.75f}};
    case BossModels::kHellKnight:  // hellfire
      return {{0.45f, 0.05f, 0.0f, 0.85f}, {1, 0.35f, 0.05f, 0.9f}, {1, 0.85f, 0.3f, 0.9f},
              {1, 0.9f, 0.5f, 1},          {1, 0.4f, 0.05f, 0.8f},  {0.5f, 0.05f, 0, 0},
              {0.25f, 0.2f, 0.2f, 0.75f}};
    case BossModels::kNightKing:  // violet darkness
      return {{0.08f, 0.0f, 0.14f, 0.9f}, {0.42f, 0.12f, 0.7f, 0.9f}, {0.8f, 0.55f, 1, 0.9f},
              {0.85f, 0.7f, 1, 1},        {0.5f, 0.2f, 0.9f, 0.75f},  {0.15f, 0.0f, 0.3f, 0},
              {0.2f, 0.12f, 0.28f, 0.8f}};
    default:  // Were Wolf's blood red
      return {{0.3f, 0.0f, 0.05f, 0.85f}, {0.78f, 0.06f, 0.1f, 0.9f}, {1, 0.32f, 0.22f, 0.9f},
              {1, 0.95f, 0.8f, 1},        {1, 0.45f, 0.2f, 0.7f},     {0.8f, 0.15f, 0.1f, 0},
              {0.55f, 0.46f, 0.36f, 0.7f}};
  }
}

Vec4 Clear(Vec4 color) {
  return Vec4(Vec3(color), 0);
}

}  // namespace

platform::Template BossCharge(int monsterType) {
  return [look = PaletteOf(monsterType)](GameObject& root) {
    // Wisps born on a ring, pulled inward while they orbit: at scale 1 a knot the size of a fist,
    // at 15 a whirl nearly 4 m across closing on the boss.
    ParticleDesc swirl;
    // The cap must cover rate times longest life: 150 a second for 1.3 s is 195 alive at once.
    // Raising the rate or the lifetime alone would starve the whirl.
    swirl.maxParticles = 200;
    swirl.rate = 150;
    swirl.shape = ParticleShape::kRing;
    swirl.radius = 0.25f;
    swirl.angle = -40;  // with the inward speed: rising as they close in, a funnel
    swirl.startSpeed = {-0.32f, -0.18f};
    swirl.startSize = {0.3f, 0.5f};
    swirl.lifetime = {0.9f, 1.3f};
    swirl.orbitSpeed = 260;
    swirl.space = ParticleSpace::kLocal;
    swirl.blend = ParticleBlend::kAlpha;
    swirl.colorOverLife = Colors({{0, Clear(look.deep)},
                                  {0.25f, look.deep},
                                  {0.65f, look.bright},
                                  {0.85f, look.hot},
                                  {1, Clear(look.hot)}});
    swirl.sizeOverLife = Sizes({{0, 1.3f}, {1, 0.4f}});
    Add(root, swirl);
  };
}

platform::Template BossSlamBurst(int monsterType) {
  return [look = PaletteOf(monsterType)](GameObject& root) {
    ParticleDesc wave = Burst(110);
    wave.shape = ParticleShape::kRing;
    wave.radius = 0.6f;
    wave.angle = 0;
    // The narrow ranges of speed and life keep the ring a single front. Without drag it would run
    // 6.6 m (12 x 0.55) to 7.8 m (13 x 0.6) from its start; drag shortens that.
    wave.startSpeed = {12, 13};
    wave.startSize = {0.55f, 0.7f};
    wave.lifetime = {0.55f, 0.6f};
    wave.drag = 1.5f;
    wave.colorOverLife = Colors({{0, look.flash}, {0.5f, look.ring}, {1, look.fade}});
    wave.sizeOverLife = Sizes({{0, 0.7f}, {1, 1.5f}});
    Add(root, wave, true);

    // Slower than the wave (4 to 6.5 against 12 to 13) and longer lived, so the dust trails the
    // ring and hangs on after it has gone.
    ParticleDesc dust = Smoke(46, look.dust, 0.9f, 1.3f);
    dust.shape = ParticleShape::kRing;
    dust.radius = 0.8f;
    dust.angle = 12;
    dust.startSpeed = {4, 6.5f};
    dust.startSize = {1.1f, 1.6f};
    Add(Child(root, "Dust", Vec3(0, 0.3f, 0)), dust);

    ParticleDesc clods = Burst(26);
    clods.shape = ParticleShape::kCone;
    clods.radius = 1.2f;
    clods.angle = 40;
    clods.startSpeed = {5, 8};
    clods.startSize = {0.16f, 0.26f};
    clods.lifetime = {0.7f, 1.0f};
    // Within the shortest life, 0.7 s, this takes 11.2 off the upward speed, more than the fastest
    // start of 8, so the clods are falling again before they fade out.
    clods.gravity = Vec3(0, -16, 0);
    clods.blend = ParticleBlend::kAlpha;
    clods.colorOverLife = Colors({{0, Vec4(0.3f, 0.22f, 0.15f, 1)}, {1, Vec4(0.3f, 0.22f, 0.15f, 0)}});
    Add(Child(root, "Clods"), clods);

    ParticleDesc flash = Burst(1);
    flash.shape = ParticleShape::kSphere;
    flash.radius = 0;
    flash.startSpeed = {0, 0};
    flash.startSize = {5, 5};
    flash.lifetime = {0.22f, 0.22f};
    flash.colorOverLife = Colors({{0, look.flash}, {1, Clear(look.ring)}});
    flash.sizeOverLife = Sizes({{0, 0.5f}, {1, 1.4f}});
    Add(Child(root, "Flash", Vec3(0, 0.5f, 0)), flash);
  };
}

platform::Template BossDeathBurst() {
  return [](GameObject& root) {
    ParticleDesc smoke = Smoke(48, Vec4(0.3f, 0.22f, 0.32f, 0.8f), 1.2f, 1.8f);
    smoke.shape = ParticleShape::kSphere;
    smoke.radius = 1.1f;
    smoke.startSpeed = {0.8f, 2};
    smoke.startSize = {1.0f, 1.6f};
    // Gravity points up here, which makes the smoke climb; the drag of 2 set in Smoke keeps the
    // climb slow.
    smoke.gravity = Vec3(0, 1.0f, 0);
    Add(root, smoke, true);

    ParticleDesc motes = Burst(40);
    motes.shape = ParticleShape::kSphere;
    motes.radius = 0.8f;
    motes.startSpeed = {2, 4.5f};
    motes.startSize = {0.1f, 0.18f};
    motes.lifetime = {0.8f, 1.4f};
    motes.gravity = Vec3(0, 1.5f, 0);
    motes.drag = 1.5f;
    motes.colorOverLife = Colors(
        {{0, Vec4(1, 0.75f, 0.3f, 1)}, {0.5f, Vec4(0.9f, 0.3f, 0.2f, 1)}, {1, Vec4(0.5f, 0.1f, 0.3f, 0)}});
    Add(Child(root, "Motes"), motes);
  };
}

}  // namespace content
