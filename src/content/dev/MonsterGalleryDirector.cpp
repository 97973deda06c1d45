#include "content/dev/MonsterGalleryDirector.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

enum class Step { kIdle, kMove, kAttack, kHit, kDie };

struct Entry {
  const char* name;
  Step step;
  float seconds;
};

constexpr std::array kPlaylist{
    Entry{"Idle", Step::kIdle, 2.4f}, Entry{"Move", Step::kMove, 2.4f}, Entry{"Attack", Step::kAttack, 1.8f},
    Entry{"Hit", Step::kHit, 1.2f},   Entry{"Die", Step::kDie, 2.0f},
};

}  // namespace

void MonsterGalleryDirector::Start() {
  const platform::Animator& first = *exhibits.front().animator;
  move_ = first.ParameterId("move");
  attack_ = first.ParameterId("attack");
  die_ = first.ParameterId("Die");
  hit_ = first.StateId("Hit");
  // The camera as built looks at the row, which stands on z = 0; it only backs away along its view.
  const platform::Transform& view = camera->transform();
  back_ = -view.forward();
  nearest_ = view.position().z / back_.z;
  target_ = view.position() - back_ * nearest_;
  for (const Exhibit& e : exhibits) {
    platform::Text* shown = e.event;
    platform::Animator* animator = e.animator;
    const int attack = attack_;
    e.animator->SetEventListener([shown, animator, attack](std::string_view event) {
      shown->SetText(event);
      // The monster's controller ends the attack on this event; the gallery does it for it.
      if (event == "ANM_AttackEnd") animator->SetBool(attack, false);
    });
  }
  Begin(0);
}

void MonsterGalleryDirector::Begin(int entry) {
  entry_ = entry;
  const Entry& e = kPlaylist[static_cast<size_t>(entry)];
  remaining_ = e.seconds;
  stateName->SetText(e.name);
  log().Info(std::string("MonsterGallery: ") + e.name);
  for (const Exhibit& x : exhibits) {
    platform::Animator& a = *x.animator;
    switch (e.step) {
      case Step::kIdle:
        // Back from the fall: a fresh start from the entry state.
        a.SetEnabled(false);
        a.SetEnabled(true);
        a.SetBool(move_, false);
        break;
      case Step::kMove:
        a.SetBool(move_, true);
        break;
      case Step::kAttack:
        a.SetBool(move_, false);
        a.SetBool(attack_, true);
        break;
      case Step::kHit:
        a.Play(hit_);
        break;
      case Step::kDie:
        a.SetTrigger(die_);
        break;
    }
  }
}

void MonsterGalleryDirector::Update() {
  remaining_ -= time().DeltaTime();
  if (remaining_ <= 0) Begin((entry_ + 1) % static_cast<int>(kPlaylist.size()));
}

void MonsterGalleryDirector::LateUpdate() {
  const platform::Vec2 screen = canvas->screenSize();
  const float aspect = screen.x / screen.y;
  FitCamera(aspect);
  const platform::Mat4 viewProjection = camera->ViewProjection(aspect);
  for (const Exhibit& e : exhibits) {
    const platform::Vec4 clip = viewProjection * platform::Vec4(e.animator->transform().position(), 1);
    if (clip.w <= 0) continue;
    const platform::Vec2 ndc = platform::Vec2(clip) / clip.w;
    e.label->SetAnchor((ndc + platform::Vec2(1)) * 0.5f);
  }
}

void MonsterGalleryDirector::FitCamera(float aspect) {
  const float halfWide = std::tan(camera->fieldOfView * platform::kDeg2Rad * 0.5f) * aspect;
  const float distance = std::max(nearest_, rowHalfWidth / halfWide);
  camera->transform().SetPosition(target_ + back_ * distance);
}

}  // namespace content
