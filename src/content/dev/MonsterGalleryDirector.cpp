#include "content/dev/MonsterGalleryDirector.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/anim/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

// kPlay plays the state named like the entry from its start; kTrigger sets the trigger "Die".
enum class Step { kIdle, kMove, kAttack, kPlay, kTrigger };

struct Entry {
  const char* name;
  Step step;
  float seconds;
};

constexpr std::array kPlaylist{
    Entry{"Idle", Step::kIdle, 2.4f},     Entry{"Move", Step::kMove, 2.4f},
    Entry{"Attack", Step::kAttack, 1.8f}, Entry{"Hit", Step::kPlay, 1.2f},
    Entry{"Die", Step::kTrigger, 2.0f},
};

// A boss has no hit state; its special attack, roar and death are played by name.
constexpr std::array kBossPlaylist{
    Entry{"Idle", Step::kIdle, 2.4f},     Entry{"Move", Step::kMove, 2.4f},
    Entry{"Attack", Step::kAttack, 2.0f}, Entry{"SPAttack", Step::kPlay, 5.0f},
    Entry{"Voice", Step::kPlay, 2.6f},    Entry{"Die", Step::kPlay, 3.0f},
};

constexpr float kChargeScale = 15;  // the charge grows to this scale on all axes
constexpr float kChargeSeconds = 2.5f;

// Names are resolved here, when an entry begins, never per frame.
void Apply(const Entry& e, platform::Animator& a) {
  switch (e.step) {
    case Step::kIdle:
      // Back from the fall: a fresh start from the entry state.
      a.SetEnabled(false);
      a.SetEnabled(true);
      a.SetBool(a.ParameterId("move"), false);
      break;
    case Step::kMove:
      a.SetBool(a.ParameterId("move"), true);
      break;
    case Step::kAttack:
      a.SetBool(a.ParameterId("move"), false);
      a.SetBool(a.ParameterId("attack"), true);
      break;
    case Step::kPlay:
      a.Play(a.StateId(e.name));
      break;
    case Step::kTrigger:
      a.SetTrigger(a.ParameterId(e.name));
      break;
  }
}

}  // namespace

void MonsterGalleryDirector::Start() {
  // The camera as built looks at the row, which stands on z = 0; it only backs away along its view.
  const platform::Transform& view = camera->transform();
  back_ = -view.forward();
  nearest_ = view.position().z / back_.z;
  target_ = view.position() - back_ * nearest_;
  for (const Exhibit& e : exhibits) Listen(e);
  for (const Exhibit& b : bosses) Listen(b);
  Begin(0);
  if (!bosses.empty()) BeginBoss(0);
}

void MonsterGalleryDirector::Listen(const Exhibit& exhibit) {
  const bool boss = exhibit.state != nullptr;
  platform::Animator* animator = exhibit.animator;
  const int attack = animator->ParameterId("attack");
  animator->SetEventListener([this, exhibit, boss, animator, attack](std::string_view event) {
    exhibit.event->SetText(event);
    // The controller ends the attack on this event; the gallery does it for it.
    if (event == (boss ? "ANM_AttackFin" : "ANM_AttackEnd")) animator->SetBool(attack, false);
    if (boss) OnBossEvent(exhibit, event);
  });
}

// As the boss's controller does: the charge grows from the howl until the slam bursts it.
void MonsterGalleryDirector::OnBossEvent(const Exhibit& boss, std::string_view event) {
  platform::Transform& charge = boss.charge->transform();
  if (event == "ANM_SPAttackRady") {
    charge.gameObject().SetActive(true);
    boss.charge->Play();
    platform::Tweens::Of(world()).Scale(*this, charge, kChargeScale, kChargeSeconds);
  } else if (event == "ANM_SPAttackStart") {
    boss.burst->Play();
    boss.charge->Pause();
    charge.SetLocalScale(platform::Vec3(1));
    charge.gameObject().SetActive(false);
  }
}

void MonsterGalleryDirector::Begin(int entry) {
  const Entry& e = kPlaylist[static_cast<size_t>(entry)];
  monsters_ = {entry, e.seconds};
  stateName->SetText(e.name);
  log().Info(std::string("MonsterGallery: ") + e.name);
  for (const Exhibit& x : exhibits) Apply(e, *x.animator);
}

void MonsterGalleryDirector::BeginBoss(int entry) {
  const Entry& e = kBossPlaylist[static_cast<size_t>(entry)];
  bosses_ = {entry, e.seconds};
  log().Info(std::string("MonsterGallery: boss ") + e.name);
  for (const Exhibit& b : bosses) {
    b.state->SetText(e.name);
    Apply(e, *b.animator);
  }
}

void MonsterGalleryDirector::Update() {
  const float dt = time().DeltaTime();
  monsters_.remaining -= dt;
  if (monsters_.remaining <= 0) Begin((monsters_.entry + 1) % static_cast<int>(kPlaylist.size()));
  if (bosses.empty()) return;
  bosses_.remaining -= dt;
  if (bosses_.remaining <= 0) BeginBoss((bosses_.entry + 1) % static_cast<int>(kBossPlaylist.size()));
}

void MonsterGalleryDirector::LateUpdate() {
  const platform::Vec2 screen = canvas->screenSize();
  const float aspect = screen.x / screen.y;
  FitCamera(aspect);
  const platform::Mat4 viewProjection = camera->ViewProjection(aspect);
  for (const std::vector<Exhibit>* row : {&exhibits, &bosses}) {
    for (const Exhibit& e : *row) {
      const platform::Vec3 at = e.animator->transform().position() + platform::Vec3(0, e.labelHeight, 0);
      const platform::Vec4 clip = viewProjection * platform::Vec4(at, 1);
      if (clip.w <= 0) continue;
      const platform::Vec2 ndc = platform::Vec2(clip) / clip.w;
      e.label->SetAnchor((ndc + platform::Vec2(1)) * 0.5f);
    }
  }
}

void MonsterGalleryDirector::FitCamera(float aspect) {
  const float halfWide = std::tan(camera->fieldOfView * platform::kDeg2Rad * 0.5f) * aspect;
  const float distance = std::max(nearest_, rowHalfWidth / halfWide);
  camera->transform().SetPosition(target_ + back_ * distance);
}

}  // namespace content
