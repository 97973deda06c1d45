/*
 * Steps an animator through a fixed, repeating playlist of states while keeping the hero's gear in
 * step. Start turns each entry into a state id and a duration, Begin puts the animator and the
 * gear into an entry's opening condition, and Update counts the time down and begins the next. In
 * between, animation events move the sword and shield or switch the tools partway through a clip.
 */
#include "content/dev/RigGalleryDirector.hpp"

#include <array>
#include <cassert>
#include <string>

#include "boot/TextPair.hpp"
#include "content/anim/HeroAnimator.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

constexpr int kNone = -1;
constexpr int kSword = 0;
constexpr int kHammer = 1;
constexpr int kAxe = 2;
constexpr int kBow = 3;
constexpr float kTreeSeconds = 2.4f;  // how long a looping state is shown
constexpr float kHoldSeconds = 0.6f;  // shown after a one-shot clip ends

struct Entry {
  const char* state;
  float speed;     // "speed" while shown
  int drawn;       // the weapon whose put-away bool is false, so the state machine stays there
  int startsWith;  // the weapon in hand when the state starts
};

// A draw entry starts with nothing in hand and a put-away entry with its weapon still held; the
// clip's own event makes the change. Put-away entries have no drawn weapon, so every put-away bool
// is true.
constexpr std::array kPlaylist{
    Entry{"NonTree", 0, kNone, kNone},
    Entry{"NonTree", HeroAnimator::kRunSpeed, kNone, kNone},
    Entry{"SwordDraw", 0, kSword, kNone},
    Entry{"SwordTree", 0, kSword, kSword},
    Entry{"SwordTree", HeroAnimator::kRunSpeed, kSword, kSword},
    Entry{"Attack1", 0, kSword, kSword},
    Entry{"Attack2", 0, kSword, kSword},
    Entry{"Attack3", 0, kSword, kSword},
    Entry{"Attack4", 0, kSword, kSword},
    Entry{"Step", 0, kSword, kSword},
    Entry{"SwordPutAway", 0, kNone, kSword},
    Entry{"HammerDraw", 0, kHammer, kNone},
    Entry{"HammerTree", HeroAnimator::kRunSpeed, kHammer, kHammer},
    Entry{"HammerAction", 0, kHammer, kHammer},
    Entry{"HammerPutAway", 0, kNone, kHammer},
    Entry{"AxeDraw", 0, kAxe, kNone},
    Entry{"AxeTree", HeroAnimator::kRunSpeed, kAxe, kAxe},
    Entry{"AxeAction", 0, kAxe, kAxe},
    Entry{"AxePutAway", 0, kNone, kAxe},
    Entry{"BowDraw", 0, kBow, kNone},
    Entry{"BowTree", HeroAnimator::kRunSpeed, kBow, kBow},
    Entry{"BowAction", 0, kBow, kBow},
    Entry{"BowPutAway", 0, kNone, kBow},
    Entry{"Roll", 0, kNone, kNone},
    Entry{"Hit", 0, kNone, kNone},
    Entry{"GameOver", 0, kNone, kNone},
};

// State names are the state machine's own identifiers, shown as they are in both languages.
constexpr boot::TextPair kRunning{"（走り）", " (running)"};

// In the order of kSword to kBow, because Begin compares the index with the entry's drawn weapon.
constexpr std::array<const char*, 4> kSheatheParameters{"SwordSheathe", "HammerSheathe", "AxeSheathe",
                                                        "BowSheathe"};

// Clearing the local offset and turn makes the model take the anchor's pose exactly; its scale is
// left alone.
void PlaceUnder(platform::GameObject& model, platform::GameObject& anchor) {
  model.SetParent(&anchor);
  model.transform().SetLocalPosition(platform::Vec3(0));
  model.transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
}

}  // namespace

void RigGalleryDirector::Start() {
  assert(animator && sword && shield && swordHand && shieldHand && swordBack && shieldBack &&
         tools.size() == 3 && clipName && counter && "the gallery builder sets the director's parts");
  const auto& controller = *animator->controller;
  for (const Entry& e : kPlaylist) {
    const int state = controller.StateId(e.state);
    // The state's first motion alone decides whether it counts as looping and how long it lasts: a
    // one-shot clip of 1.0 s is shown for 1.6 s, a looping one for 2.4 s.
    const auto& motion = controller.states()[static_cast<size_t>(state)].motions.front();
    const bool oneShot = !motion.clip->loop();
    resolved_.push_back(Resolved{state, oneShot ? motion.clip->length() + kHoldSeconds : kTreeSeconds});
  }
  for (const char* name : kSheatheParameters) sheathe_.push_back(controller.ParameterId(name));
  speed_ = controller.ParameterId("speed");
  animator->SetEventListener([this](std::string_view event) { OnEvent(event); });
  // Must come last, since Begin reads the resolved states and parameter ids filled in above.
  Begin(0);
}

void RigGalleryDirector::Update() {
  remaining_ -= time().DeltaTime();
  if (remaining_ <= 0) Begin((entry_ + 1) % static_cast<int>(kPlaylist.size()));
}

void RigGalleryDirector::Begin(int entry) {
  entry_ = entry;
  const Entry& e = kPlaylist[static_cast<size_t>(entry)];
  // For the axe (2) the bools become true, true, false, true; kNone (-1) matches no index, so all
  // are true.
  for (size_t w = 0; w < sheathe_.size(); ++w) animator->SetBool(sheathe_[w], static_cast<int>(w) != e.drawn);
  animator->SetFloat(speed_, e.speed);
  // Sets the gear outright, so an entry doesn't depend on which events the previous one fired.
  Carry(e.startsWith == kSword);
  ShowOnly(e.startsWith);
  animator->Play(resolved_[static_cast<size_t>(entry)].state, 0.15f);
  // Adding keeps the overshoot: ending at -0.02 s, a 2.4 s entry gets 2.38 s, so late frames don't
  // accumulate into drift.
  remaining_ += resolved_[static_cast<size_t>(entry)].seconds;
  log().Info(std::string("RigGallery: ") + e.state + (e.speed > 0 ? " (running)" : ""));
  Caption(e.state, e.speed > 0);
}

// Written once per entry, not per frame.
void RigGalleryDirector::Caption(const char* state, bool running) {
  const std::string_view suffix = running ? boot::Localized(kRunning, store()) : "";
  clipName->SetText(std::string(state) + std::string(suffix));
  // Reads entry_, which Begin has already updated, and counts from one.
  counter->SetText(std::to_string(entry_ + 1) + " / " + std::to_string(kPlaylist.size()));
}

// Names are matched exactly as spelled here; an event that matches none is only logged.
void RigGalleryDirector::OnEvent(std::string_view event) {
  log().Info("RigGallery:   event " + std::string(event));
  if (event == "ANM_UnSheathe") Carry(true);
  if (event == "ANM_Sheathe") Carry(false);
  if (event == "ANM_HanmmerUnSheathe") ShowOnly(kHammer);
  if (event == "ANM_AxeUnSheathe") ShowOnly(kAxe);
  if (event == "ANM_BowUnSheathe") ShowOnly(kBow);
  if (event == "ANM_HanmmerSheathe" || event == "ANM_AxeSheathe" || event == "ANM_BowSheathe")
    ShowOnly(kNone);
}

void RigGalleryDirector::Carry(bool inHand) {
  PlaceUnder(*sword, inHand ? *swordHand : *swordBack);
  PlaceUnder(*shield, inHand ? *shieldHand : *shieldBack);
}

void RigGalleryDirector::ShowOnly(int weapon) {
  // The tools are ordered hammer, axe, bow, so index 0 stands for weapon 1. Passing kSword or
  // kNone matches no tool and hides all three.
  for (size_t t = 0; t < tools.size(); ++t) tools[t]->SetActive(static_cast<int>(t) + kHammer == weapon);
}

}  // namespace content
