#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/PointerEvent.hpp"

// SDL's own types, declared here so the game's code that reads input does not parse SDL.
union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_TouchFingerEvent;
struct SDL_KeyboardEvent;
struct SDL_ControllerButtonEvent;
struct SDL_ControllerAxisEvent;
struct SDL_ControllerDeviceEvent;
struct SDL_WindowEvent;
struct _SDL_GameController;  // SDL_GameController

namespace platform {

class InputMap;
class World;

// The input service. The app hands it every SDL event as it polls the window (HandleEvent); at
// the start of each frame (Phase::kInput, order kOrderInput) it turns what arrived since the last
// frame into that frame's state, which stays fixed for the whole frame:
// - pointers: the mouse's left button is pointer 0, fingers are pointers 1 and up (the lowest free
//   number, kept from touch-down to lift), in drawable pixels, as the UI lays out. PointerEvents() lists the
//   frame's presses, drags and releases in arrival order; the UI's router reads it from a Phase::kInput hook
//   with an order above kOrderInput.
// - actions: held, pressed this frame and released this frame, from keys and pad buttons through
//   the bindings (InputMap). A press and release within one frame reads as pressed and released,
//   not held. The first key and pad button pressed in the frame are kept too, bound or not, for
//   a bindings page waiting for the player's choice.
// - the virtual stick: keys, pad left stick (dead zone InputMap::kStickDeadZone) and injected
//   values added together, within the unit circle; +y is up.
// Scripts and tests inject input with the Inject* calls; injection before kOrderInput lands in
// the same frame.
class Input {
 public:
  static constexpr int kOrderInput = -100;
  static constexpr int kOrderInjection = -200;
  static constexpr int kMaxFingers = 10;

  // The world's input, installed with the engine (platform::InstallEngine).
  static Input& Of(World& world);

  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void HandleEvent(const SDL_Event& event);
  // The window's size in window coordinates and its drawable's in pixels. SDL gives the mouse in
  // window coordinates and touches as fractions of the window; on a HiDPI window the two sizes
  // differ, and pointers are scaled by their ratio. A resize keeps the ratio until this is called.
  void SetWindowSize(Vec2 window, Vec2 drawable);
  // Opens the pads already connected; later ones open as SDL reports them.
  void OpenGamepads();

  void InjectPointer(const PointerEvent& event);
  void InjectAction(InputAction action, bool down);
  void SetInjectedStick(Vec2 value) { injectedStick_ = value; }
  // Lets go of everything held (focus lost): releases are reported next frame.
  void ReleaseAll();

  const InputMap& Bindings() const { return *bindings_; }
  // For a change of the bindings: what keys and buttons hold is let go first, so no action stays
  // held by a key that now means another.
  InputMap& EditBindings();

  bool Held(InputAction action) const { return frame_.held[Index(action)]; }
  bool Pressed(InputAction action) const { return frame_.pressed[Index(action)]; }
  bool Released(InputAction action) const { return frame_.released[Index(action)]; }
  Vec2 Stick() const { return frame_.stick; }
  const std::vector<PointerEvent>& PointerEvents() const { return framePointers_; }
  // Wheel steps this frame; +y scrolls away from the user.
  Vec2 Wheel() const { return frame_.wheel; }
  Vec2 MousePosition() const { return mousePosition_; }
  // The scancode (SDL_Scancode) of the first key pressed this frame, or -1 (an injected action
  // counts as its key); the same for pad buttons (SDL_GameControllerButton).
  int PressedKey() const { return frame_.firstKey; }
  int PressedButton() const { return frame_.firstButton; }

  // Makes the events since the last frame into this frame's state. The frame hook calls this.
  void BeginFrame();

 private:
  using ActionBits = std::bitset<kInputActionCount>;
  struct FrameState {
    ActionBits held;
    ActionBits pressed;
    ActionBits released;
    Vec2 stick{0};
    Vec2 wheel{0};
    int firstKey = -1;
    int firstButton = -1;
  };
  static size_t Index(InputAction action) { return static_cast<size_t>(action); }
  void HandleMouseButton(const SDL_MouseButtonEvent& e, PointerEvent::Phase phase);
  void HandleMouseMotion(const SDL_MouseMotionEvent& e);
  void HandleFinger(const SDL_TouchFingerEvent& e);
  void HandleKey(const SDL_KeyboardEvent& e);
  void HandleButton(const SDL_ControllerButtonEvent& e);
  void HandleAxis(const SDL_ControllerAxisEvent& e);
  void HandleDevice(const SDL_ControllerDeviceEvent& e, bool added);
  void HandleWindow(const SDL_WindowEvent& e);
  // An action is held while any key, button or injection holding it is down.
  void Hold(InputAction action, bool down);
  void ReleaseKeysAndButtons();
  void Emit(int pointerId, PointerEvent::Phase phase, Vec2 position);
  void ReleasePointers();
  int FingerSlot(int64_t finger) const;
  int FreeFingerSlot() const;
  Vec2 PadStick() const;
  Vec2 DirectionStick() const;

  World& world_;
  int hookId_ = 0;
  Vec2 ToPixels(Vec2 windowPoint) const { return windowPoint * pixelRatio_; }

  Vec2 windowSize_{1280, 720};
  Vec2 pixelRatio_{1};  // drawable pixels per window coordinate
  Vec2 mousePosition_{0};
  bool mouseDown_ = false;
  // SDL's counts (SDL_NUM_SCANCODES, SDL_CONTROLLER_BUTTON_MAX), checked against SDL in Input.cpp.
  static constexpr size_t kScancodes = 512;
  static constexpr size_t kPadButtons = 21;
  std::array<int64_t, kMaxFingers> fingers_{};  // SDL_FingerID
  std::bitset<kMaxFingers> fingerDown_;
  std::array<Vec2, kMaxFingers> fingerPositions_{};
  std::bitset<kScancodes> keysDown_;
  std::bitset<kPadButtons> buttonsDown_;
  ActionBits injectedDown_;
  std::array<int, kInputActionCount> holders_{};
  ActionBits pendingPressed_;
  ActionBits pendingReleased_;
  Vec2 padAxes_{0};  // raw left stick, −1..1, +y down as SDL reports it
  Vec2 injectedStick_{0};
  Vec2 pendingWheel_{0};
  int pendingKey_ = -1;
  int pendingButton_ = -1;
  std::unique_ptr<InputMap> bindings_;  // held apart, so readers of input need not parse SDL
  std::vector<PointerEvent> pendingPointers_;
  std::vector<PointerEvent> framePointers_;
  std::vector<_SDL_GameController*> pads_;
  FrameState frame_;
};

}  // namespace platform
