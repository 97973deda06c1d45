#pragma once
// A boss fought from his gate in "Main" with every real component, by a hero playing well: sword
// drawn, a swing whenever the boss is locked on and none is under way, a potion from the item
// window when his health runs under a third, and the boss's attacks dodged as the boss's row says.
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>

#include "boot/SaveKeys.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/MainBossController.hpp"
#include "hub/MainItemWindow.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace bossfight {

enum class Dodge {
  kStandGround,     // swings through everything
  kRunFromSlam,     // runs straight away from the boss while he charges his slam
  kRollAndBackOff,  // rolls as a blow winds up, and backs off from it and from the slam's charge
};

struct Boss {
  content::StartArea::Id gate;
  int level;
  int potionKind;  // hub::ITEM_TYPE
  int potions;     // carried in
  Dodge dodge;
};

struct Fight {
  float seconds = 0;
  int swings = 0;  // that landed
  int blowsTaken = 0, potions = 0, slams = 0, heroHPLeft = 0, bossHPLeft = 0;
  bool bossFell = false, heroFell = false;
};

constexpr float kGiveUpSeconds = 300;

class Driver {
 public:
  Driver(const Boss& boss, uint64_t seed) : row_(boss), tw_(seed) {
    tw_.store().SetInt(boot::keys::LV, boss.level);
    tw_.store().SetInt(boot::keys::HP, 9999);  // held at the level's maximum
    tw_.store().SetInt(boot::keys::Item(boss.potionKind), boss.potions);
    tw_.world().AddService<content::StartArea>(content::StartArea{boss.gate});
    tw_.LoadScene("Main", content::BuildMain);
    hero_ = tw_.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    boss_ = tw_.scene().FindWithTag("Boss")->GetComponent<enemies::MainBossController>();
    items_ = tw_.scene().FindComponent<hub::MainItemWindow>(true);
  }

  Fight Run() {
    tw_.AdvanceSeconds(0.5f);
    tw_.TapAction(platform::InputAction::kExamine);
    tw_.AdvanceSeconds(8.4f);
    Fight f;
    if (!boss_->m_Execute) return f;
    hero_->BTN_Attack();
    int lastHP = hero_->m_HP;
    for (; f.seconds < kGiveUpSeconds && !boss_->m_DeathFlag && !hero_->m_GameOver;
         f.seconds += platform::Clock::kFixedStep) {
      if (boss_->m_SPAttackFrame && !charging_) ++f.slams;
      charging_ = boss_->m_SPAttackFrame;
      if (!Dodged()) Swing();
      if (hero_->m_HP * 3 < hero_->PUB_GetMAXHP() && PotionsLeft() > 0) Drink();
      const int bossHP = boss_->m_HP;
      tw_.StepFrames(1);
      if (boss_->m_HP < bossHP) ++f.swings;
      if (hero_->m_HP < lastHP) ++f.blowsTaken;
      lastHP = hero_->m_HP;
    }
    f.potions = row_.potions - PotionsLeft();
    f.heroHPLeft = std::max(hero_->m_HP, 0);
    f.bossFell = boss_->m_DeathFlag;
    f.bossHPLeft = std::max(boss_->m_HP, 0);
    f.heroFell = hero_->m_GameOver;
    return f;
  }

 private:
  // Whether the hero is busy getting out of the way this frame.
  bool Dodged() {
    bool away = false;
    if (row_.dodge == Dodge::kRunFromSlam && charging_) {
      const platform::Vec3 off = hero_->transform().position() - boss_->transform().position();
      tw_.HoldStick(glm::normalize(platform::Vec2(off.x, off.z)));
      away = true;
    } else if (row_.dodge == Dodge::kRollAndBackOff) {
      const bool windUp = boss_->m_AttackFrame && !boss_->m_RotationFrame;
      if (windUp && !rolling_) tw_.TapAction(platform::InputAction::kRoll);
      rolling_ = windUp;
      if (charging_ || windUp)
        tw_.HoldStick(platform::Vec2(0, -1));  // away from the boss the camera looks at
      away = charging_ || windUp;
    }
    if (!away) tw_.ReleaseStick();
    return away;
  }
  void Swing() {
    if (hero_->m_Enemy && !hero_->m_AttackOn) hero_->PUB_Action();
  }
  // The item window, opened, a potion used and closed again; a try the window refused (a blow
  // threw him) uses none.
  void Drink() {
    tw_.TapAction(platform::InputAction::kItem);
    items_->BTN_HealHP(row_.potionKind);
    tw_.TapAction(platform::InputAction::kItem);
  }
  int PotionsLeft() { return tw_.store().GetInt(boot::keys::Item(row_.potionKind)); }

  Boss row_;
  testworld::TestWorld tw_;
  player::MainPlayerController* hero_ = nullptr;
  enemies::MainBossController* boss_ = nullptr;
  hub::MainItemWindow* items_ = nullptr;
  bool charging_ = false, rolling_ = false;
};

inline Fight FightBoss(const Boss& boss, uint64_t seed) {
  return Driver(boss, seed).Run();
}

}  // namespace bossfight
