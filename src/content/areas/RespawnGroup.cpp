/*
 * Assembles one enemy group as a small object tree. The group object carries the manager, the
 * spawn points are created as its children, and the monsters are built under it last. Points and
 * monsters are handed to the manager as they are made.
 */
#include "content/areas/RespawnGroup.hpp"

#include <string>

#include "content/monsters/MonsterTemplates.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Ground-plane offsets from the group's centre: y becomes local z, so {0.2, 2.0} puts a point at
// (0.2, 0, 2.0).
constexpr std::array<Vec2, 3> kSpawnOffsets{{{-1.8f, 0.6f}, {1.8f, -0.4f}, {0.2f, 2.0f}}};
}  // namespace

GameObject& BuildGroup(platform::Scene& s, GameObject& area, const GroupSpot& spot, int index) {
  GameObject& group = s.CreateObject("EnemyGroup" + std::to_string(index), &area);
  group.transform().SetLocalPosition(Vec3(spot.centre.x, 0, spot.centre.y));
  auto& manager = group.AddComponent<enemies::EnemyManager>();
  manager.m_MinInterval = 4;
  manager.m_MaxInterval = 10;
  for (const Vec2 offset : kSpawnOffsets) {
    GameObject& point = s.CreateObject("SpawnPoint", &group);
    point.transform().SetLocalPosition(Vec3(offset.x, 0, offset.y));
    // The manager holds the transform's address, so a point must not be destroyed while the
    // manager still uses it.
    manager.m_IntiPos.push_back(&point.transform());
  }
  for (const int kind : spot.kinds) {
    enemies::MainEnemyController& monster = BuildFightingMonster(s, group, kind);
    monster.transform().SetLocalEulerAngles(Vec3(0, 180, 0));  // facing the way in
    manager.m_Monsters.emplace_back(&monster.gameObject());
  }
  return group;
}

}  // namespace content
