/*
 * Puts the hero's rig, its weapons, a small stage, a close camera and a caption into one scene,
 * then leaves the playing to a director component. BuildRigGallery adds stage, camera and hero in
 * turn; the hero step does the wiring, creating the rig, the animator and the weapons and storing
 * their addresses in the director. The caption comes last because it fills in two more of the
 * director's fields.
 */
#include "content/dev/RigGalleryScene.hpp"

#include "content/anim/HeroAnimator.hpp"
#include "content/dev/RigGalleryDirector.hpp"
#include "content/models/HumanoidRig.hpp"
#include "content/models/RigBuilder.hpp"
#include "content/models/WeaponModels.hpp"
#include "content/ui/Theme.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;
namespace primitives = platform::primitives;

void AddStage(Scene& scene) {
  auto& settings = scene.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>();
  // Normalised because the vector as written is about 1.05 long. It points down and toward
  // negative z, as the camera's view does from z = 3.
  settings.values.sunDirection = glm::normalize(Vec3(0.5f, -0.8f, -0.45f));
  // The camera stands about 3.7 from the point it looks at, so the hero stays well in front of the
  // fog.
  settings.values.fogStart = 15;
  settings.values.fogEnd = 60;
  RigBuilder rig(scene);
  GameObject& stage = scene.CreateObject("Stage");
  rig.Part(stage, primitives::Plane(60, 60), RigBuilder::Paint(Vec4(0.38f, 0.6f, 0.3f, 1)), Vec3(0));
  // Centred at half its height of 0.1, the disc spans 0 to 0.1, which is why the rim and the hero
  // are placed at y = 0.1.
  rig.Part(stage, primitives::Cylinder(1.6f, 0.1f, 24), RigBuilder::Paint(Vec4(0.7f, 0.68f, 0.62f, 1)),
           Vec3(0, 0.05f, 0));
  rig.Part(stage, primitives::Torus(1.6f, 0.07f, 32, 6), RigBuilder::Paint(Vec4(0.5f, 0.48f, 0.45f, 1)),
           Vec3(0, 0.1f, 0));
}

void AddCamera(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().SetPosition(Vec3(2.0f, 1.45f, 3.0f));
  // Aims from where the camera is now, so the position has to be set first.
  camera.transform().LookAt(Vec3(0, 0.72f, 0));
  camera.AddComponent<platform::Camera>().fieldOfView = 40;
}

// A caption panel at the top: the state's name, large, and its place in the list at the right.
void AddCaption(Scene& scene, RigGalleryDirector& director) {
  GameObject& canvas = ui::Theme::MakeCanvas(scene, "Canvas").gameObject();
  GameObject& panel = ui::Theme::Panel(scene, "CaptionPanel", canvas, platform::Vec2(0.5f, 1),
                                       platform::Vec2(0, -28), platform::Vec2(820, 112));
  director.clipName = &ui::Theme::Label(scene, "ClipName", panel, "", ui::Theme::kTitleSize, ui::Theme::kGold,
                                        platform::TextAnchor::kMiddleLeft, 32);
  director.clipName->bold = true;
  director.clipName->outline.enabled = true;
  director.clipName->outline.color = platform::Color(0.2f, 0.1f, 0, 0.8f);
  director.counter = &ui::Theme::Label(scene, "Counter", panel, "", ui::Theme::kBodySize, ui::Theme::kTextDim,
                                       platform::TextAnchor::kMiddleRight, 32);
}

void AddHero(Scene& scene) {
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform().SetPosition(Vec3(0, 0.1f, 0));
  GameObject& body = scene.CreateObject("PlayerBody", &hero);
  const HumanoidRig rig(scene, body);
  auto& animator = hero.AddComponent<platform::Animator>();
  animator.controller = HeroAnimator::Controller();
  auto& director = hero.AddComponent<RigGalleryDirector>();
  director.animator = &animator;
  director.swordHand = &rig.swordHand();
  director.shieldHand = &rig.shieldHand();
  director.swordBack = &rig.swordBack();
  director.shieldBack = &rig.shieldBack();
  // Sword and shield are built on the back anchors; the director gets the hand anchors too, since
  // it moves these two between them.
  director.sword = &weapon_models::Sword(scene, rig.swordBack());
  director.shield = &weapon_models::Shield(scene, rig.shieldBack());
  // These hang on hand anchors of their own and are told apart by their position in the list, so
  // keep the order.
  director.tools = {&weapon_models::Hammer(scene, rig.hammerHand()),
                    &weapon_models::Axe(scene, rig.axeHand()), &weapon_models::Bow(scene, rig.bowHand())};
  AddCaption(scene, director);
}

}  // namespace

void BuildRigGallery(Scene& scene) {
  AddStage(scene);
  AddCamera(scene);
  AddHero(scene);
}

}  // namespace content
