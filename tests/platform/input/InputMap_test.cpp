/*
 * Checks the table that turns keys and pad buttons into game actions, and the rules for changing
 * it. The first tests read a freshly made map, which starts with the default bindings; later ones
 * rebind, clear and reset, then look at both directions: which action an input gives, and which
 * input is shown for an action. An input belongs to at most one action, a refused change leaves
 * the map as it was, and the back action is fixed.
 */
#include "platform/input/InputMap.hpp"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

using A = InputAction;

struct KeyCase {
  SDL_Scancode key;
  InputAction action;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, MapsTheKeyToItsAction) {
  // The lookup returns an optional, and comparing it whole makes an unbound key fail the check
  // instead of being dereferenced.
  EXPECT_EQ(InputMap().ForKey(GetParam().key), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    testing::Values(KeyCase{SDL_SCANCODE_SPACE, A::kAction}, KeyCase{SDL_SCANCODE_RETURN, A::kAction},
                    KeyCase{SDL_SCANCODE_ESCAPE, A::kBack}, KeyCase{SDL_SCANCODE_AC_BACK, A::kBack},
                    KeyCase{SDL_SCANCODE_1, A::kFight}, KeyCase{SDL_SCANCODE_J, A::kFight},
                    KeyCase{SDL_SCANCODE_2, A::kRun}, KeyCase{SDL_SCANCODE_K, A::kRun},
                    KeyCase{SDL_SCANCODE_3, A::kMagic}, KeyCase{SDL_SCANCODE_L, A::kMagic},
                    KeyCase{SDL_SCANCODE_LSHIFT, A::kRoll}, KeyCase{SDL_SCANCODE_RSHIFT, A::kRoll},
                    KeyCase{SDL_SCANCODE_I, A::kItem}, KeyCase{SDL_SCANCODE_TAB, A::kMenu},
                    KeyCase{SDL_SCANCODE_E, A::kExamine}, KeyCase{SDL_SCANCODE_EQUALS, A::kMapZoomIn},
                    KeyCase{SDL_SCANCODE_KP_PLUS, A::kMapZoomIn}, KeyCase{SDL_SCANCODE_MINUS, A::kMapZoomOut},
                    KeyCase{SDL_SCANCODE_W, A::kStickUp}, KeyCase{SDL_SCANCODE_UP, A::kStickUp},
                    KeyCase{SDL_SCANCODE_S, A::kStickDown}, KeyCase{SDL_SCANCODE_A, A::kStickLeft},
                    KeyCase{SDL_SCANCODE_RIGHT, A::kStickRight}));

struct ButtonCase {
  SDL_GameControllerButton button;
  InputAction action;
};

class ButtonTable : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTable, MapsTheButtonToItsAction) {
  EXPECT_EQ(InputMap().ForButton(GetParam().button), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTable,
                         testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_A, A::kAction},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_B, A::kBack},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_BACK, A::kBack},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_X, A::kFight},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_Y, A::kRun},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, A::kMagic},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, A::kRoll},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_START, A::kMenu},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_LEFT, A::kStickLeft}));

TEST(InputMap, BindsEachKeyAndButtonOnce) {
  std::set<int> keys;
  // insert reports false for a value already present, so a key listed twice fails here. A second
  // entry would make the lookup by key ambiguous.
  for (const auto& binding : InputMap::DefaultKeys())
    EXPECT_TRUE(keys.insert(binding.key).second) << binding.key;
  std::set<int> buttons;
  for (const auto& binding : InputMap::DefaultButtons()) EXPECT_TRUE(buttons.insert(binding.button).second);
}

TEST(InputMap, LeavesOtherKeysUnbound) {
  const InputMap map;
  EXPECT_FALSE(map.ForKey(SDL_SCANCODE_F5).has_value());
  EXPECT_FALSE(map.ForButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
  // SDL_NUM_SCANCODES is one past the last valid index; the lookup must answer with nothing rather
  // than read beyond its range.
  EXPECT_FALSE(map.ForKey(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)).has_value());
}

TEST(InputMap, ShowsEachActionWithTheFirstKeyAndButtonOfTheTable) {
  const InputMap map;
  EXPECT_EQ(map.KeyOf(A::kAction), SDL_SCANCODE_SPACE);
  // Both W and Up move the stick up, and only one can be shown; Up is it because it comes first in
  // the default table.
  EXPECT_EQ(map.KeyOf(A::kStickUp), SDL_SCANCODE_UP);
  EXPECT_EQ(map.KeyOf(A::kFight), SDL_SCANCODE_1);
  EXPECT_EQ(map.ButtonOf(A::kRoll), SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_FALSE(map.ButtonOf(A::kExamine).has_value()) << "the pad examines with its action button";
}

TEST(InputMap, ANewKeyBecomesTheActionsOnlyKey) {
  InputMap map;
  // Binding replaces instead of adding: kFight starts with 1 and J, and both are released when F
  // takes over.
  const auto result = map.BindKey(A::kFight, SDL_SCANCODE_F);
  EXPECT_TRUE(result.done);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_F), A::kFight);
  EXPECT_FALSE(map.ForKey(SDL_SCANCODE_1).has_value());
  EXPECT_FALSE(map.ForKey(SDL_SCANCODE_J).has_value());
  EXPECT_EQ(map.KeyOf(A::kFight), SDL_SCANCODE_F);
}

// A key or button another action holds is refused, naming that action; nothing changes.
TEST(InputMap, AnInputAnotherActionHoldsIsRefusedAndNamesIt) {
  InputMap map;
  // K belongs to kRun by default. The result names that holder, so a caller can say what is in the
  // way.
  const auto key = map.BindKey(A::kFight, SDL_SCANCODE_K);
  EXPECT_FALSE(key.done);
  EXPECT_EQ(key.holder, A::kRun);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_K), A::kRun);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_1), A::kFight);
  const auto button = map.BindButton(A::kRoll, SDL_CONTROLLER_BUTTON_Y);
  EXPECT_FALSE(button.done);
  EXPECT_EQ(button.holder, A::kRun);
  EXPECT_EQ(map.ForButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), A::kRoll);
}

// The way out stays: the back key and the pad's back buttons cannot be taken, nor can the back
// action be moved.
TEST(InputMap, BackCanNeverBeReboundAway) {
  InputMap map;
  EXPECT_EQ(map.BindKey(A::kAction, SDL_SCANCODE_ESCAPE).holder, A::kBack);
  EXPECT_EQ(map.BindButton(A::kAction, SDL_CONTROLLER_BUTTON_B).holder, A::kBack);
  // F is free, so this refusal comes from the action and not from the key.
  EXPECT_FALSE(map.BindKey(A::kBack, SDL_SCANCODE_F).done);
  // Clearing the back action has no effect, otherwise a clear followed by no bind would leave no
  // way out.
  map.ClearKeys(A::kBack);
  map.ClearButtons(A::kBack);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_ESCAPE), A::kBack);
  EXPECT_EQ(map.ForButton(SDL_CONTROLLER_BUTTON_BACK), A::kBack);
  EXPECT_FALSE(InputMap::IsRebindable(A::kBack));
}

// Stored changes are applied by clearing the changed actions first: a key moved from one action to
// another then binds whatever order the changes come in.
TEST(InputMap, ClearedActionsFreeTheirKeysForOthers) {
  InputMap map;
  // Releases both W and Up. Without it the next bind would be refused, with kStickUp as the
  // holder.
  map.ClearKeys(A::kStickUp);
  EXPECT_TRUE(map.BindKey(A::kFight, SDL_SCANCODE_W).done);
  EXPECT_TRUE(map.BindKey(A::kStickUp, SDL_SCANCODE_UP).done);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_W), A::kFight);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_UP), A::kStickUp);
}

TEST(InputMap, UnknownInputsAreRefusedWithoutAHolder) {
  InputMap map;
  const auto key = map.BindKey(A::kItem, SDL_SCANCODE_UNKNOWN);
  EXPECT_FALSE(key.done);
  // An empty holder tells an input that does not exist apart from one that is taken.
  EXPECT_FALSE(key.holder.has_value());
  // This value lies inside the scancode range but stands for no key, so a range check alone would
  // let it through.
  EXPECT_FALSE(map.BindKey(A::kItem, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES - 1)).done) << "no such key";
  EXPECT_FALSE(map.BindButton(A::kItem, SDL_CONTROLLER_BUTTON_INVALID).done);
  EXPECT_EQ(map.ForKey(SDL_SCANCODE_I), A::kItem);
}

TEST(InputMap, ResetBringsBackEveryDefault) {
  InputMap map;
  map.BindKey(A::kFight, SDL_SCANCODE_F);
  // The guide button has no default action, so this bind succeeds and gives the reset something to
  // remove.
  map.BindButton(A::kMenu, SDL_CONTROLLER_BUTTON_GUIDE);
  map.ResetToDefaults();
  for (const auto& binding : InputMap::DefaultKeys()) EXPECT_EQ(map.ForKey(binding.key), binding.action);
  for (const auto& binding : InputMap::DefaultButtons())
    EXPECT_EQ(map.ForButton(binding.button), binding.action);
  // Restoring the defaults is not enough; the inputs added since must be unbound again.
  EXPECT_FALSE(map.ForKey(SDL_SCANCODE_F).has_value());
  EXPECT_FALSE(map.ForButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
}

TEST(InputMap, NamesKeysAndButtonsForThePage) {
  EXPECT_STREQ(KeyName(SDL_SCANCODE_SPACE), "Space");
  EXPECT_STREQ(KeyName(SDL_SCANCODE_LSHIFT), "Left Shift");
  EXPECT_STREQ(ButtonName(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), "LB");
  EXPECT_STREQ(ButtonName(SDL_CONTROLLER_BUTTON_START), "Start");
  // An invalid button still gives a printable string, not a null pointer.
  EXPECT_STREQ(ButtonName(SDL_CONTROLLER_BUTTON_INVALID), "?");
}

TEST(InputAction, NamesRoundTrip) {
  // The cast relies on the actions being numbered from zero without gaps up to kInputActionCount.
  for (int i = 0; i < kInputActionCount; ++i) {
    const auto action = static_cast<InputAction>(i);
    EXPECT_EQ(InputActionFromName(InputActionName(action)), action);
  }
  EXPECT_EQ(InputActionName(A::kMapZoomOut), "MapZoomOut");
  EXPECT_FALSE(InputActionFromName("action").has_value());
  EXPECT_FALSE(InputActionFromName("").has_value());
}

}  // namespace
}  // namespace platform
