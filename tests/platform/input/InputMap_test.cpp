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
  EXPECT_EQ(InputMap::ForKey(GetParam().key), GetParam().action);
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
  EXPECT_EQ(InputMap::ForButton(GetParam().button), GetParam().action);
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
  for (const auto& binding : InputMap::Keys()) EXPECT_TRUE(keys.insert(binding.key).second) << binding.key;
  std::set<int> buttons;
  for (const auto& binding : InputMap::Buttons()) EXPECT_TRUE(buttons.insert(binding.button).second);
}

TEST(InputMap, LeavesOtherKeysUnbound) {
  EXPECT_FALSE(InputMap::ForKey(SDL_SCANCODE_F5).has_value());
  EXPECT_FALSE(InputMap::ForButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
}

TEST(InputAction, NamesRoundTrip) {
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
