#include "content/monsters/MonsterTemplates.hpp"

#include <string>

#include "content/anim/MonsterAnimator.hpp"
#include "content/models/MonsterModels.hpp"
#include "hub/MedalCatalog.hpp"
#include "platform/anim/Animator.hpp"

namespace content {

MonsterParts BuildMonster(platform::Scene& scene, platform::GameObject* parent, int kind) {
  const std::string name(hub::MedalCatalog::m_MonsterName[static_cast<size_t>(kind)][boot::EN]);
  platform::GameObject& root = scene.CreateObject(name, parent);
  root.SetTag("Enemy");
  const MonsterModels::Built model = MonsterModels::Build(scene, root, kind);
  auto& animator = root.AddComponent<platform::Animator>();
  animator.controller = MonsterAnimator::Controller(kind);
  return {&root, &animator, model.strike, model.height};
}

}  // namespace content
