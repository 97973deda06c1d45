/*
 * Collects SDL events and injected input into pending state, then publishes it once per frame as a
 * snapshot that the getters read. HandleEvent sorts events to the handlers, which turn mouse and
 * finger contacts into pointer events and feed keys and buttons through the bindings into Hold,
 * where holders are counted per action. BeginFrame, run from a kInput hook, moves the pending part
 * over and empties it, while the holder counts, stick values and down flags carry on between
 * frames.
 */
#include "platform/input/Input.hpp"

#include <SDL.h>

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/core/World.hpp"
#include "platform/input/InputMap.hpp"

namespace platform {

namespace {
constexpr float kAxisFullTilt = 32767.0f;

// Shortens without turning: (1, 1) has length about 1.41 and becomes about (0.71, 0.71), while
// (0.3, 0.4) is left as it is.
Vec2 WithinUnitCircle(Vec2 v) {
  const float length = glm::length(v);
  return length > 1 ? v / length : v;
}

// A minimised window may report no size: pointers then stay unscaled rather than divide by zero.
Vec2 PixelRatio(Vec2 window, Vec2 drawable) {
  // A 1280×720 window with a 2560×1440 drawable gives (2, 2), so a mouse at (100, 50) lands on
  // pixel (200, 100).
  const bool sized = window.x > 0 && window.y > 0 && drawable.x > 0 && drawable.y > 0;
  return sized ? drawable / window : Vec2(1);
}
}  // namespace

Input& Input::Of(World& world) {
  return world.Installed<Input>("Input");
}

Input::Input(World& world) : world_(world), bindings_(std::make_unique<InputMap>()) {
  // The header declares these sizes and the finger id type without including SDL, so a mismatch
  // has to stop the build here.
  static_assert(kScancodes == SDL_NUM_SCANCODES && kPadButtons == SDL_CONTROLLER_BUTTON_MAX);
  static_assert(std::is_same_v<SDL_FingerID, int64_t>);
  // The hook captures this object, so the destructor must remove it before the object goes.
  hookId_ = world_.AddHook(
      Phase::kInput, [this] { BeginFrame(); }, kOrderInput);
}

Input::~Input() {
  world_.RemoveHook(hookId_);
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void Input::SetWindowSize(Vec2 window, Vec2 drawable) {
  windowSize_ = window;
  pixelRatio_ = PixelRatio(window, drawable);
}

void Input::OpenGamepads() {
  // Starting the subsystem reports every connected pad as added.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    world_.log().Error(std::string("gamepads unavailable: ") + SDL_GetError());
}

void Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return HandleMouseButton(event.button, PointerEvent::Phase::kPress);
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button, PointerEvent::Phase::kRelease);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // With flipped scrolling SDL reports the steps negated; turning them back keeps +y meaning
      // the same on every system. Steps add up until the next frame.
      pendingWheel_ += Vec2(event.wheel.x, event.wheel.y) *
                       (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return HandleButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return HandleAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      return HandleDevice(event.cdevice, true);
    case SDL_CONTROLLERDEVICEREMOVED:
      return HandleDevice(event.cdevice, false);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    default:
      return;
  }
}

void Input::Emit(int pointerId, PointerEvent::Phase phase, Vec2 position) {
  pendingPointers_.push_back(PointerEvent{pointerId, phase, position});
}

// Touches also arrive as synthesized mouse events (and the mouse as touches on some systems):
// those copies are dropped so each contact is one pointer.
void Input::HandleMouseButton(const SDL_MouseButtonEvent& e, PointerEvent::Phase phase) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  mousePosition_ = ToPixels(Vec2(e.x, e.y));
  const bool down = phase == PointerEvent::Phase::kPress;
  // A release already reported by ReleasePointers is not sent a second time when the real button
  // comes up.
  if (mouseDown_ == down) return;
  mouseDown_ = down;
  Emit(0, phase, mousePosition_);
}

void Input::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  mousePosition_ = ToPixels(Vec2(e.x, e.y));
  // Movement without the button down only updates the position; it makes no pointer event.
  if (mouseDown_) Emit(0, PointerEvent::Phase::kDrag, mousePosition_);
}

// The down flag is checked as well as the id, because a lifted finger's id stays in its slot.
int Input::FingerSlot(int64_t finger) const {
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingerDown_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == finger) return i;
  return -1;
}

int Input::FreeFingerSlot() const {
  for (int i = 0; i < kMaxFingers; ++i)
    if (!fingerDown_[static_cast<size_t>(i)]) return i;
  return -1;
}

void Input::HandleFinger(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  // Touches arrive as fractions: (0.5, 0.5) in a 1280×720 window is (640, 360), then scaled to
  // drawable pixels.
  const Vec2 position = ToPixels(Vec2(e.x, e.y) * windowSize_);
  int slot = FingerSlot(e.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    // A second touch-down of a finger already held is turned into -1 and dropped, as is one that
    // finds no free slot.
    slot = slot < 0 ? FreeFingerSlot() : -1;
    if (slot < 0) return;  // already down, or more fingers than anyone plays with
    fingers_[static_cast<size_t>(slot)] = e.fingerId;
    fingerDown_.set(static_cast<size_t>(slot));
    fingerPositions_[static_cast<size_t>(slot)] = position;
    return Emit(slot + 1, PointerEvent::Phase::kPress, position);
  }
  // Motion or lift of a finger that has no slot, such as one let go by ReleasePointers, is
  // ignored.
  if (slot < 0) return;
  fingerPositions_[static_cast<size_t>(slot)] = position;
  if (e.type == SDL_FINGERUP) {
    fingerDown_.reset(static_cast<size_t>(slot));
    return Emit(slot + 1, PointerEvent::Phase::kRelease, position);
  }
  Emit(slot + 1, PointerEvent::Phase::kDrag, position);
}

void Input::HandleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  const SDL_Scancode key = e.keysym.scancode;
  const bool down = e.type == SDL_KEYDOWN;
  // Noted before the binding is looked up, so a bindings page also sees unbound keys; the first
  // key of the frame wins.
  if (down && pendingKey_ < 0) pendingKey_ = key;
  const auto action = bindings_->ForKey(key);
  // The flag lets each key count as one holder at most, and makes a late key-up after ReleaseAll
  // harmless to the count.
  if (!action || keysDown_[key] == down) return;
  keysDown_[key] = down;
  Hold(*action, down);
}

void Input::HandleButton(const SDL_ControllerButtonEvent& e) {
  const auto button = static_cast<SDL_GameControllerButton>(e.button);
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  if (down && pendingButton_ < 0) pendingButton_ = button;
  const auto action = bindings_->ForButton(button);
  if (!action || buttonsDown_[e.button] == down) return;
  buttonsDown_[e.button] = down;
  Hold(*action, down);
}

void Input::HandleAxis(const SDL_ControllerAxisEvent& e) {
  // The raw range reaches -32768, a hair past -1 after the division, hence the clamp.
  const float value = std::clamp(static_cast<float>(e.value) / kAxisFullTilt, -1.0f, 1.0f);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) padAxes_.x = value;
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) padAxes_.y = value;
}

void Input::HandleDevice(const SDL_ControllerDeviceEvent& e, bool added) {
  if (added) {
    // For an addition `which` is a device index, as the open call expects. A pad that fails to
    // open is not kept.
    if (SDL_GameController* pad = SDL_GameControllerOpen(e.which)) pads_.push_back(pad);
    return;
  }
  // `which` is the instance id for a removal.
  std::erase_if(pads_, [&](SDL_GameController* pad) {
    const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.which;
    if (gone) SDL_GameControllerClose(pad);
    return gone;
  });
}

void Input::HandleWindow(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowSize_ = Vec2(e.data1, e.data2);
  // Key-ups that happen while another window has the focus may never arrive here, which would
  // leave actions held.
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
}

void Input::InjectPointer(const PointerEvent& event) {
  // Taken as it comes, already in drawable pixels. It leaves the mouse and finger flags alone, so
  // ReleasePointers does not end an injected press.
  pendingPointers_.push_back(event);
}

void Input::InjectAction(InputAction action, bool down) {
  // However often an action is injected as down, it adds a single holder, which one injected
  // release takes away.
  if (injectedDown_[Index(action)] == down) return;
  injectedDown_[Index(action)] = down;
  // An injected action stands for a press of its key (a script's "key Examine" is E).
  if (down && pendingKey_ < 0)
    if (const auto key = bindings_->KeyOf(action)) pendingKey_ = *key;
  Hold(action, down);
}

// Only the first holder and the last one to let go make an edge. With two keys on one action the
// count goes 0, 1, 2, 1, 0: pressed is set at the first step, released at the last. The check for
// a positive count keeps a stray release from driving it below zero.
void Input::Hold(InputAction action, bool down) {
  int& holders = holders_[Index(action)];
  if (down && holders++ == 0) pendingPressed_.set(Index(action));
  if (!down && holders > 0 && --holders == 0) pendingReleased_.set(Index(action));
}

// Ends each open contact at its last known position, so readers of the pointer events get a
// release for every press that came from a device.
void Input::ReleasePointers() {
  if (mouseDown_) Emit(0, PointerEvent::Phase::kRelease, mousePosition_);
  mouseDown_ = false;
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingerDown_[i]) Emit(static_cast<int>(i) + 1, PointerEvent::Phase::kRelease, fingerPositions_[i]);
  fingerDown_.reset();
}

// Only bound keys and buttons are ever marked down, so each has its action.
void Input::ReleaseKeysAndButtons() {
  for (size_t key = 0; key < kScancodes; ++key) {
    if (!keysDown_[key]) continue;
    keysDown_[key] = false;
    if (const auto action = bindings_->ForKey(static_cast<SDL_Scancode>(key))) Hold(*action, false);
  }
  for (size_t button = 0; button < kPadButtons; ++button) {
    if (!buttonsDown_[button]) continue;
    buttonsDown_[button] = false;
    if (const auto action = bindings_->ForButton(static_cast<SDL_GameControllerButton>(button)))
      Hold(*action, false);
  }
}

InputMap& Input::EditBindings() {
  // Must come before the caller changes anything: the release finds each held key's action through
  // the bindings, and a changed map would lower the wrong action's count.
  ReleaseKeysAndButtons();
  return *bindings_;
}

void Input::ReleaseAll() {
  ReleaseKeysAndButtons();
  // Does nothing for actions that are not injected as down.
  for (int i = 0; i < kInputActionCount; ++i) InjectAction(static_cast<InputAction>(i), false);
  padAxes_ = Vec2(0);
  injectedStick_ = Vec2(0);
  ReleasePointers();
}

Vec2 Input::PadStick() const {
  // SDL's y grows downwards, the virtual stick's upwards.
  const Vec2 tilt(padAxes_.x, -padAxes_.y);
  const float length = glm::length(tilt);
  if (length <= InputMap::kStickDeadZone) return Vec2(0);
  // Rescales the range beyond the dead zone to 0..1, so the stick starts from zero at its edge
  // instead of jumping. The division below keeps the direction; length is above the dead zone
  // there, so it is not zero.
  const float scaled = std::min(1.0f, (length - InputMap::kStickDeadZone) / (1 - InputMap::kStickDeadZone));
  return tilt * (scaled / length);
}

Vec2 Input::DirectionStick() const {
  auto axis = [this](InputAction positive, InputAction negative) {
    // Opposite directions held together cancel to 0.
    return (Held(positive) ? 1.0f : 0.0f) - (Held(negative) ? 1.0f : 0.0f);
  };
  return Vec2(axis(InputAction::kStickRight, InputAction::kStickLeft),
              axis(InputAction::kStickUp, InputAction::kStickDown));
}

void Input::BeginFrame() {
  frame_.pressed = pendingPressed_;
  frame_.released = pendingReleased_;
  pendingPressed_.reset();
  pendingReleased_.reset();
  // Taken from the counts after all events, so a press and release within one frame leaves held
  // false though both edges are set.
  for (size_t i = 0; i < holders_.size(); ++i) frame_.held[i] = holders_[i] > 0;
  // Needs the held bits just written, since DirectionStick reads them through Held(). The injected
  // stick is not cleared here and stays in force until it is set again.
  frame_.stick = WithinUnitCircle(DirectionStick() + PadStick() + injectedStick_);
  frame_.wheel = pendingWheel_;
  pendingWheel_ = Vec2(0);
  frame_.firstKey = std::exchange(pendingKey_, -1);
  frame_.firstButton = std::exchange(pendingButton_, -1);
  // The two lists trade places, so neither allocates once both have grown to a frame's events.
  framePointers_.swap(pendingPointers_);
  pendingPointers_.clear();
}

}  // namespace platform
