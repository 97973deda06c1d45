/*
 * Checks how draw items are sorted and grouped into runs that share a mesh and a shadow setting.
 * Items are added in mixed order, Sort arranges them and forms the runs, and the tests then read
 * items and runs together, since a run is just a start index and a count into the items. Items
 * within a run go from near to far, and the runs themselves are ordered by their nearest item.
 */
#include "platform/render/BatchOrder.hpp"

#include <gtest/gtest.h>

#include "platform/render/Primitives.hpp"

namespace platform {
namespace {

TEST(BatchOrderTest, OneRunPerMeshNearestFirstAndRunsFrontToBack) {
  const MeshPtr crate = primitives::Box(Vec3(1));
  const MeshPtr stone = primitives::Sphere(1);
  const MeshPtr ground = primitives::Plane(100, 100);
  BatchOrder order;
  // The third argument is the sort key, read back as reach. The nearest items are crate 4, stone 9
  // and ground 80, which gives the order of the runs, although a stone at 30 lies behind the crate
  // at 12.
  order.Add(ground.get(), nullptr, 80);
  order.Add(crate.get(), nullptr, 12);
  order.Add(stone.get(), nullptr, 9);
  order.Add(crate.get(), nullptr, 4);
  order.Add(stone.get(), nullptr, 30);
  order.Add(crate.get(), nullptr, 7);
  order.Sort();

  ASSERT_EQ(order.runs().size(), 3u);
  const auto& items = order.items();
  const BatchOrder::Run first = order.runs()[0];
  EXPECT_EQ(items[first.first].mesh, crate.get());
  EXPECT_EQ(first.count, 3);
  EXPECT_EQ(items[first.first].reach, 4);
  EXPECT_EQ(items[first.first + 1].reach, 7);
  EXPECT_EQ(items[first.first + 2].reach, 12);
  EXPECT_EQ(items[order.runs()[1].first].mesh, stone.get());
  EXPECT_EQ(order.runs()[1].count, 2);
  EXPECT_EQ(items[order.runs()[2].first].mesh, ground.get());
  // Runs cover the items back to back, so their instances can be written in item order.
  size_t next = 0;
  // next is the index where the following run has to begin. A gap or an overlap fails inside the
  // loop, and items left over at the end fail the check after it.
  for (const BatchOrder::Run& run : order.runs()) {
    EXPECT_EQ(run.first, next);
    for (size_t i = run.first; i < run.first + static_cast<size_t>(run.count); ++i)
      EXPECT_EQ(items[i].mesh, items[run.first].mesh);
    next += static_cast<size_t>(run.count);
  }
  EXPECT_EQ(next, items.size());
}

// Receivers the light's box misses are drawn without the shadow lookup: a mesh with instances on
// both sides becomes two runs, each still in its place front to back.
TEST(BatchOrderTest, InstancesOfOneMeshSplitIntoRunsByTheirShadowLookup) {
  const MeshPtr tree = primitives::Sphere(1);
  const MeshPtr rock = primitives::Box(Vec3(1));
  BatchOrder order;
  // The last argument is the shadow lookup. Expected are the trees at 5 and 8 with it, the rock at
  // 20, then the trees at 50 and 60 without it. Grouping by mesh alone would give two runs.
  order.Add(tree.get(), nullptr, 50, false);
  order.Add(tree.get(), nullptr, 5, true);
  order.Add(rock.get(), nullptr, 20, true);
  order.Add(tree.get(), nullptr, 8, true);
  order.Add(tree.get(), nullptr, 60, false);
  order.Sort();

  ASSERT_EQ(order.runs().size(), 3u);
  const auto& runs = order.runs();
  const auto& items = order.items();
  EXPECT_TRUE(runs[0].shadowed);
  EXPECT_EQ(items[runs[0].first].mesh, tree.get());
  EXPECT_EQ(runs[0].count, 2);
  EXPECT_TRUE(runs[1].shadowed);
  EXPECT_EQ(items[runs[1].first].mesh, rock.get());
  EXPECT_FALSE(runs[2].shadowed);
  EXPECT_EQ(items[runs[2].first].mesh, tree.get());
  EXPECT_EQ(items[runs[2].first].reach, 50);
  EXPECT_EQ(runs[2].count, 2);
  for (const BatchOrder::Run& run : runs)
    for (size_t i = run.first; i < run.first + static_cast<size_t>(run.count); ++i)
      EXPECT_EQ(items[i].shadowed, run.shadowed);
}

TEST(BatchOrderTest, ClearingStartsAnEmptyFrame) {
  const MeshPtr crate = primitives::Box(Vec3(1));
  BatchOrder order;
  order.Add(crate.get(), nullptr, 1);
  order.Sort();
  order.Clear();
  // Sorting again after Clear shows that no run of the previous frame survives with indices into
  // an empty list.
  order.Sort();
  EXPECT_TRUE(order.items().empty());
  EXPECT_TRUE(order.runs().empty());
}

}  // namespace
}  // namespace platform
