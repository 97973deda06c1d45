// The fault: the forest's mini map was one pale green blur. Its camera hung 60 m over the hero, and
// the forest's fog, reckoned from the camera, is complete at 62 m: every path and clearing drowned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec3;

class ForestMiniMap : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    tw.LoadScene("Main", content::BuildMain);
    tw.AdvanceSeconds(0.5f);
    camera = tw.scene().Find("MiniMapCamera")->GetComponent<platform::Camera>();
    forest = tw.scene().Find("CarbineArea");
    air = forest->GetComponent<platform::RenderSettings>();
  }
  // How fogged a point is on the map, 0 clear to 1 lost, as the renderer reckons it.
  float FogAt(Vec3 ground) const {
    const auto& v = air->values;
    const float d = glm::distance(ground, camera->transform().position());
    return std::clamp((d - v.fogStart) / (v.fogEnd - v.fogStart), 0.0f, 1.0f);
  }
  float HighestTopBelow(const platform::GameObject& o) const {
    float top = -1e9f;
    if (const auto* r = o.GetComponent<platform::MeshRenderer>(); r && r->mesh)
      top = r->mesh->boundsMax().y + o.transform().position().y;
    for (const platform::GameObject* child : o.children()) top = std::max(top, HighestTopBelow(*child));
    return top;
  }

  testworld::TestWorld tw;
  platform::Camera* camera = nullptr;
  platform::GameObject* forest = nullptr;
  platform::RenderSettings* air = nullptr;
};

TEST_F(ForestMiniMap, TheGroundUnderTheMapStaysClearOfTheFog) {
  const Vec3 over = camera->transform().position();
  const Vec3 below(over.x, forest->transform().position().y, over.z);
  const float half = camera->orthographicSize;
  EXPECT_LT(FogAt(below), 0.1f) << "under the hero";
  EXPECT_LT(FogAt(below + Vec3(half, 0, 0)), 0.3f) << "at the rim";
  EXPECT_LT(FogAt(below + Vec3(half, 0, half)), 0.5f) << "in the corners";
}

TEST_F(ForestMiniMap, EveryTreeTopIsInFrontOfTheMapCamera) {
  const float lowestSeen = camera->transform().position().y - camera->nearClipPlane;
  EXPECT_LT(HighestTopBelow(*forest), lowestSeen);
}

}  // namespace
