/*
 * Builds a mine field as a small object tree: one field object with the manager, and under it a
 * marker and a mine for each place in the look. Each mine keeps its controller on an outer object
 * and its trigger, shell and light on an inner one that starts switched off. The manager receives
 * the markers and the mines' controllers as two lists, along with the wave interval.
 */
#include "content/areas/MineField.hpp"

#include "content/audio/SoundBank.hpp"
#include "content/effects/KeptEffect.hpp"
#include "content/effects/ParticleLooks.hpp"
#include "enemies/BombController.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/BombSenser.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

struct MineMeshes {
  platform::MeshPtr shell;
  platform::MeshPtr light = platform::primitives::Sphere(0.14f, 6, 4, {1, 0.2f, 0.15f, 1});
};

enemies::BombController& BuildMine(Scene& s, GameObject& field, const MineMeshes& m, int damage) {
  GameObject& mine = s.CreateObject("Mine", &field);
  auto& bomb = mine.AddComponent<enemies::BombController>();
  bomb.m_Atk = damage;
  GameObject& armed = s.CreateObject("MineArmed", &mine);
  auto& sensor = armed.AddComponent<platform::SphereCollider>();
  sensor.isTrigger = true;
  sensor.radius = 0.9f;
  armed.AddComponent<enemies::BombSenser>();
  GameObject& shell = s.CreateObject("Shell", &armed);
  // Half the shell's 0.16 height, so its underside rests on the ground.
  shell.transform().SetLocalPosition(Vec3(0, 0.08f, 0));
  shell.AddComponent<platform::MeshRenderer>().mesh = m.shell;
  GameObject& light = s.CreateObject("Warning", &armed);
  // The 0.14 sphere spans 0.06 to 0.34 here, so it shows 0.18 above the shell's top.
  light.transform().SetLocalPosition(Vec3(0, 0.2f, 0));
  auto& glow = light.AddComponent<platform::MeshRenderer>();
  glow.mesh = m.light;
  glow.material.emissive = Vec3(1, 0.15f, 0.1f);
  // Switches off trigger, shell and light together, while the controller on the parent stays
  // active.
  armed.SetActive(false);
  bomb.m_BombsSenserEF = &armed;
  // Hung on the mine, not on the armed part, so switching that part off does not hide the blast.
  bomb.m_BombsAtackEF = &effects::KeptEffect(s, mine, effects::Explosion(), "Explosion");
  effects::CueSound(*bomb.m_BombsAtackEF, SoundBank::Of(s.world()).Clip(Sound::kExplosion));
  return bomb;
}

}  // namespace

GameObject& BuildMineField(Scene& s, GameObject& area, const MineFieldLook& look) {
  const MineMeshes meshes{platform::primitives::Cylinder(0.45f, 0.16f, 10, look.shell)};
  GameObject& field = s.CreateObject("MineField", &area);
  auto& manager = field.AddComponent<enemies::BombManager>();
  manager.m_Interval = look.waveSeconds;
  for (const platform::Vec2 p : look.places) {
    GameObject& place = s.CreateObject("MinePlace", &field);
    place.transform().SetLocalPosition(Vec3(p.x, 0, p.y));
    // Both lists grow in the same pass, so equal indices belong to one place.
    manager.m_BombsTra.push_back(&place.transform());
    manager.m_Bombs.push_back(&BuildMine(s, field, meshes, look.damage));
  }
  return field;
}

}  // namespace content
