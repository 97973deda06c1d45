/*
 * Lets the player rebind the keys and pad buttons, and keeps three things in step: the live input
 * table, the saved bindings and the labels on the page. Awake copies the saved bindings into the
 * table. A tap on a row goes through Wait, which records the action and device; Update then polls
 * that device and hands the press to TakeInput, which binds, saves and redraws. m_waiting is the
 * state that all of this turns on: while it is empty, Update does nothing.
 */
#include "hub/MainKeyConfigWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputMap.hpp"
#include "platform/ui/Text.hpp"

namespace hub {
namespace {
using platform::InputMap;

int Number(platform::InputAction action) {
  return static_cast<int>(action);
}

// The cast checks nothing, so n has to be a valid action number; the loops here stay below
// kActions.
platform::InputAction ActionNumbered(int n) {
  return static_cast<platform::InputAction>(n);
}

// `pattern` with %1 and %2 replaced.
std::string Filled(std::string_view pattern, std::string_view first, std::string_view second) {
  // Replaces the first %1 and the first %2, and leaves a pattern without marks as it is, so every
  // status text can pass through here. "%1 is already bound to %2" with "Q" and "Fight" gives "Q
  // is already bound to Fight".
  std::string text(pattern);
  for (const auto& [mark, value] : {std::pair{std::string_view("%1"), first}, {"%2", second}})
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

std::string KeyCaption(const InputMap& map, platform::InputAction action, int lang) {
  const auto key = map.KeyOf(action);
  return key ? platform::KeyName(*key) : std::string(boot::Localized(MainKeyConfigWindow::m_Unbound, lang));
}

std::string PadCaption(const InputMap& map, platform::InputAction action, int lang) {
  const auto button = map.ButtonOf(action);
  return button ? platform::ButtonName(*button)
                : std::string(boot::Localized(MainKeyConfigWindow::m_Unbound, lang));
}

}  // namespace

void MainKeyConfigWindow::Awake() {
  // Must come first: loading the bindings and labelling the rows both go through m_Input.
  m_Input = &platform::Input::Of(world());
  platform::RequireSceneReferences(*this, "MainKeyConfigWindow",
                                   {VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(m_KeyHeadingText),
                                    VALDRUNE_SCENE_REF(m_PadHeadingText), VALDRUNE_SCENE_REF(m_StatusText),
                                    VALDRUNE_SCENE_REF(m_ResetText)});
  for (size_t i = 0; i < m_NameTexts.size(); ++i)
    platform::RequireSceneReferences(*this, "MainKeyConfigWindow",
                                     {VALDRUNE_SCENE_REF(m_NameTexts[i]), VALDRUNE_SCENE_REF(m_KeyTexts[i]),
                                      VALDRUNE_SCENE_REF(m_PadTexts[i])});
  // Loaded before Relabel, so the first captions show the player's own bindings and not the
  // defaults.
  LoadStoredBindings();
  m_lang = boot::StoredLanguage(store());
  Relabel();
}

// Every changed action loses its defaults first, so a key moved from one action to another binds
// in any order. Stored bindings that still clash (a damaged save) give way to the defaults.
void MainKeyConfigWindow::LoadStoredBindings() {
  const boot::SaveReader saved(store());
  std::array<int, kActions> keys{}, buttons{};
  InputMap& map = m_Input->EditBindings();
  for (int n = 0; n < kActions; ++n) {
    keys[static_cast<size_t>(n)] = saved.Int(boot::keys::KeyBind(n), boot::defaults::BIND_DEFAULT);
    buttons[static_cast<size_t>(n)] = saved.Int(boot::keys::PadBind(n), boot::defaults::BIND_DEFAULT);
    // A stored value below 0 means no change: the action keeps its defaults here and is skipped in
    // the second loop. Keys and buttons are judged apart, so an action may have its own key and
    // still use the default button.
    if (keys[static_cast<size_t>(n)] >= 0) map.ClearKeys(ActionNumbered(n));
    if (buttons[static_cast<size_t>(n)] >= 0) map.ClearButtons(ActionNumbered(n));
  }
  bool sound = true;
  for (int n = 0; n < kActions; ++n) {
    const int key = keys[static_cast<size_t>(n)], button = buttons[static_cast<size_t>(n)];
    // A failed bind doesn't stop the loop, but it clears sound for good, so one bad entry sends
    // the whole table back to the defaults.
    if (key >= 0) sound &= map.BindKey(ActionNumbered(n), static_cast<SDL_Scancode>(key)).done;
    if (button >= 0)
      sound &= map.BindButton(ActionNumbered(n), static_cast<SDL_GameControllerButton>(button)).done;
  }
  if (sound) return;
  // Resets the live table alone; the stored values are left as they are.
  map.ResetToDefaults();
  world().log().Error("saved key and pad bindings clash or name no key; playing with the default bindings");
}

void MainKeyConfigWindow::Update() {
  if (!m_waiting) return;
  if (!m_armed) {
    // The first Update after Wait only arms the page, and the one after it reads the device.
    // Without this step the press that chose the row could be taken as its own answer.
    m_armed = true;
    return;
  }
  TakeInput(m_device == Device::kKeyboard ? m_Input->PressedKey() : m_Input->PressedButton());
}

void MainKeyConfigWindow::PUB_Open() {
  m_lang = boot::StoredLanguage(store());
  // Drops a wait left from before, and the Relabel below puts the real caption back over its "..."
  // mark.
  m_waiting.reset();
  Relabel();
  ShowStatus(m_Choose);
}

void MainKeyConfigWindow::PUB_Close() {
  // Without this, Update could still bind the next press after the page has closed.
  m_waiting.reset();
}

void MainKeyConfigWindow::BTN_Key(Action action) {
  Wait(action, Device::kKeyboard);
}

void MainKeyConfigWindow::BTN_Pad(Action action) {
  Wait(action, Device::kPad);
}

void MainKeyConfigWindow::BTN_Reset() {
  m_waiting.reset();
  m_Input->EditBindings().ResetToDefaults();
  {
    // One store group spans the writes for all actions, so quitting can't leave some of them reset
    // and others not.
    platform::SaveStore::Group group(store());
    for (int n = 0; n < kActions; ++n) {
      store().SetInt(boot::keys::KeyBind(n), boot::defaults::BIND_DEFAULT);
      store().SetInt(boot::keys::PadBind(n), boot::defaults::BIND_DEFAULT);
    }
  }
  Relabel();
  ShowStatus(m_ResetDone);
}

void MainKeyConfigWindow::Wait(Action action, Device device) {
  if (!InputMap::IsRebindable(action)) {
    m_waiting.reset();
    return ShowStatus(m_Fixed);
  }
  Relabel();  // a row chosen before and left shows its input again
  m_waiting = action;
  m_device = device;
  // Cleared on each choice, so moving from one row to another while waiting skips a step again.
  m_armed = false;
  // The action number is also the index into the text arrays and mc_ActionNames, so their order
  // must match the enum.
  const auto row = static_cast<size_t>(action);
  (device == Device::kKeyboard ? m_KeyTexts : m_PadTexts)[row]->SetText(mc_Waiting);
  ShowStatus(device == Device::kKeyboard ? m_PressKey : m_PressButton,
             boot::Localized(mc_ActionNames[static_cast<size_t>(action)], m_lang));
}

void MainKeyConfigWindow::TakeInput(int pressed) {
  // A negative number means nothing was pressed in this step, so the wait goes on.
  if (pressed < 0) return;
  // Safe to read without a test because Update, the one caller, returns early when m_waiting is
  // empty.
  const Action action = *m_waiting;
  InputMap& map = m_Input->EditBindings();
  const InputMap::BindResult result =
      m_device == Device::kKeyboard ? map.BindKey(action, static_cast<SDL_Scancode>(pressed))
                                    : map.BindButton(action, static_cast<SDL_GameControllerButton>(pressed));
  if (result.holder) {
    // Still waiting: the player may press another.
    return ShowStatus(m_Taken, InputName(pressed),
                      boot::Localized(mc_ActionNames[static_cast<size_t>(*result.holder)], m_lang));
  }
  if (!result.done) return;  // a key the table cannot hold: keep waiting
  m_waiting.reset();
  // Saved only after the table took the binding, so a refused press never reaches the save.
  // StoreBinding picks the save key by m_device, which hasn't changed since Wait.
  StoreBinding(action, pressed);
  Relabel();
  ShowStatus(m_Choose);
}

void MainKeyConfigWindow::StoreBinding(Action action, int input) {
  const std::string key = m_device == Device::kKeyboard ? boot::keys::KeyBind(Number(action))
                                                        : boot::keys::PadBind(Number(action));
  store().SetInt(key, input);
}

std::string MainKeyConfigWindow::InputName(int input) const {
  // The same number names a key on one device and a button on the other, so this holds only for
  // input read from the current m_device.
  return m_device == Device::kKeyboard ? platform::KeyName(static_cast<SDL_Scancode>(input))
                                       : platform::ButtonName(static_cast<SDL_GameControllerButton>(input));
}

void MainKeyConfigWindow::Relabel() {
  // Captions come from the live table, not the save, so any change to the bindings must be made
  // before this runs.
  const InputMap& map = m_Input->Bindings();
  for (size_t n = 0; n < static_cast<size_t>(kActions); ++n) {
    const Action action = ActionNumbered(static_cast<int>(n));
    m_NameTexts[n]->SetText(boot::Localized(mc_ActionNames[n], m_lang));
    m_KeyTexts[n]->SetText(KeyCaption(map, action, m_lang));
    m_PadTexts[n]->SetText(PadCaption(map, action, m_lang));
  }
  m_TitleText->SetText(boot::Localized(m_Title, m_lang));
  m_KeyHeadingText->SetText(boot::Localized(m_KeyHeading, m_lang));
  m_PadHeadingText->SetText(boot::Localized(m_PadHeading, m_lang));
  m_ResetText->SetText(boot::Localized(m_Reset, m_lang));
}

void MainKeyConfigWindow::ShowStatus(const TextPair& pair, std::string_view first, std::string_view second) {
  // Uses the language last read by Awake or PUB_Open.
  m_StatusText->SetText(Filled(boot::Localized(pair, m_lang), first, second));
}

}  // namespace hub
