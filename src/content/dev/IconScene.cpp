/*
 * Builds a still picture: shield and sword under one parent, seen from 1.25 in front by a virtual
 * camera that the main camera's brain follows.
 */
#include "content/dev/IconScene.hpp"

#include "content/models/WeaponModels.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace content {

using platform::GameObject;
using platform::Vec3;

void BuildIconScene(platform::Scene& scene) {
  auto& v = scene.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>().values;
  v.sunDirection = glm::normalize(Vec3(0.35f, -0.6f, -0.7f));
  v.skyTop = Vec3(0.12f, 0.3f, 0.72f);
  v.skyHorizon = Vec3(0.55f, 0.74f, 0.95f);
  v.skyBottom = v.skyHorizon;
  // Fog begins at 50, far beyond the models, so it never tints them.
  v.fogStart = 50;
  v.fogEnd = 100;

  GameObject& crest = scene.CreateObject("Crest");
  GameObject& shield = weapon_models::Shield(scene, crest);
  shield.transform().SetLocalScale(Vec3(1.6f));
  GameObject& sword = weapon_models::Sword(scene, crest);
  // The positive z brings the blade toward the camera, in front of the shield, and the turn about
  // z lays it aslant.
  sword.transform().SetLocalPosition(Vec3(0.09f, -0.36f, 0.2f));
  sword.transform().SetLocalEulerAngles(Vec3(0, 0, 38));
  sword.transform().SetLocalScale(Vec3(1.05f));

  GameObject& main = scene.CreateObject("DangeonCamera");
  main.AddComponent<platform::Camera>().fieldOfView = 40;
  main.AddComponent<platform::CameraBrain>();
  GameObject& view = scene.CreateObject("IconView");
  // With a 40 degree field of view, about 0.91 units of height are visible at the origin.
  view.transform().SetPosition(Vec3(0, 0, 1.25f));
  view.transform().LookAt(Vec3(0, 0, 0));
  view.AddComponent<platform::VirtualCamera>().priority = 10;
}

}  // namespace content
