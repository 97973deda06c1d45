/*
 * Replays a parsed script into a live world through three hooks. Each frame the input hook runs
 * RunDue, which ends holds that are due and then runs the commands whose time has come; the
 * after-update hook adds the frame's length to `elapsed_`; the render hook takes the queued
 * screenshots. Commands inject input, or check the scene and the save on the spot. A failure goes
 * through Fail, which records the message and status and asks the world to quit, and from then on
 * no further command runs. Finish belongs after the run, to catch expectations left over.
 */
#include "app/ScriptRunner.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/SaveValueText.hpp"
#include "app/ScriptParser.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/VirtualJoystick.hpp"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;
using platform::PointerEvent;
using platform::Vec2;

// Game time is summed from float frame lengths: a command this close to due runs now.
constexpr double kTimeTolerance = 1e-5;
// Presses by object name and clicks use the mouse's pointer.
constexpr int kMousePointer = 0;

// The window pixel at the centre of an object's UI rectangle, or false when it has none.
bool ScreenCentre(const platform::GameObject& object, Vec2& centre) {
  const auto* rect = object.GetComponent<platform::RectTransform>();
  const auto* canvas = object.GetComponentInParent<platform::Canvas>();
  if (!rect || !canvas) return false;
  centre = canvas->CanvasToScreen(rect->worldRect().center());
  return true;
}

bool IsAtOrBelow(const platform::GameObject& object, const platform::GameObject& ancestor) {
  for (const platform::GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Active objects named `name` with a rectangle, at or below `object`, in hierarchy order.
void CollectActiveElements(platform::GameObject& object, const std::string& name,
                           std::vector<platform::GameObject*>& out) {
  if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
  // If one canvas lies below another, the same object can be reached from both; without the search
  // in `out` it would count twice and PressObject would call the name ambiguous.
  if (object.name() == name && object.GetComponent<platform::RectTransform>() &&
      std::find(out.begin(), out.end(), &object) == out.end())
    out.push_back(&object);
  for (platform::GameObject* child : object.children()) CollectActiveElements(*child, name, out);
}

// "Name", or "Name/Below/...": each later name is looked for below the object found before it.
platform::GameObject* FindByPath(const platform::Scene& scene, std::string_view path) {
  size_t slash = path.find('/');
  platform::GameObject* object = scene.Find(path.substr(0, slash));
  while (object && slash != std::string_view::npos) {
    const size_t from = slash + 1;
    slash = path.find('/', from);
    // For `GreenWoodBtn/Star` the first lookup takes the 12 characters before the slash. Here
    // `from` is 13 with no further slash, so the count is npos and the rest, `Star`, is taken.
    object = object->FindChild(path.substr(from, slash == std::string_view::npos ? slash : slash - from));
  }
  return object;
}

// The whole file, if it is a readable regular-sized text; else false with the reason and the line
// where reading stopped.
bool ReadScript(const std::string& path, std::string& text, int& line, std::string& reason) {
  line = 1;
  std::error_code ec;
  // A folder can open as a stream on some systems and fail only when read, so it is caught first.
  // The error code keeps a missing path from throwing; the open below reports that.
  if (std::filesystem::is_directory(path, ec)) {
    reason = "a folder, not a script file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    line = 0;
    reason = "cannot read the script";
    return false;
  }
  // One byte beyond the limit: 1048576 bytes pass, 1048577 show the file is too long, and an
  // endless file costs no more than that.
  text.resize(ScriptRunner::kMaxScriptBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // A file shorter than the buffer sets the eof and fail bits, which is the normal case, so just
  // the bad bit counts as a read error.
  if (in.bad()) {
    reason = "cannot read the script";
    return false;
  }
  if (text.size() > ScriptRunner::kMaxScriptBytes) {
    line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    reason = "the script is longer than " + std::to_string(ScriptRunner::kMaxScriptBytes >> 20) +
             " MiB: not a script, or an endless file";
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<ScriptRunner> ScriptRunner::Load(const std::string& path, platform::World& world,
                                                 platform::Input& input, Screenshot screenshot,
                                                 std::string& error) {
  std::string text, reason;
  int line = 0;
  if (!ReadScript(path, text, line, reason)) {
    error = path + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason;
    return nullptr;
  }
  ScriptParser::Result parsed = ScriptParser::Parse(text);
  if (parsed.errorLine != 0) {
    error = path + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
    return nullptr;
  }
  return std::make_unique<ScriptRunner>(path, std::move(parsed.commands), world, input,
                                        std::move(screenshot));
}

// The hooks capture `this`, so the runner must stay at one address, and `world` must outlive it
// because the destructor takes them out again. The finger lists have one slot more than there are
// fingers, so numbers from 1 up index them directly and slot 0 stays unused.
ScriptRunner::ScriptRunner(std::string file, std::vector<ScriptCommand> commands, platform::World& world,
                           platform::Input& input, Screenshot screenshot)
    : file_(std::move(file)),
      commands_(std::move(commands)),
      world_(world),
      input_(input),
      screenshot_(std::move(screenshot)),
      fingers_(platform::Input::kMaxFingers + 1),
      fingerDown_(platform::Input::kMaxFingers + 1) {
  // At this point `elapsed_` holds the frames finished so far, so `at 0` runs in the first frame.
  inputHook_ = world_.AddHook(
      platform::Phase::kInput, [this] { RunDue(); }, platform::Input::kOrderInjection);
  // Summed after the updates, when the frame's game time is known and before a scene change
  // resets the clock.
  timeHook_ =
      world_.AddHook(platform::Phase::kAfterUpdate, [this] { elapsed_ += world_.clock().DeltaTime(); });
  renderHook_ = world_.AddHook(
      platform::Phase::kRender, [this] { TakeScreenshots(); }, platform::World::kOrderScreenshot);
}

ScriptRunner::~ScriptRunner() {
  world_.RemoveHook(inputHook_);
  world_.RemoveHook(timeHook_);
  world_.RemoveHook(renderHook_);
}

void ScriptRunner::RunDue() {
  // Holds first, so one made this frame lasts at least until the next.
  std::erase_if(holds_, [this](const Hold& hold) {
    if (hold.due > elapsed_ + kTimeTolerance) return false;
    LetGo(hold);
    return true;
  });
  // Back to the centre before new commands run: with `at 1 stick 0 1 for 1` and `at 2 stick 1 0
  // for 1`, the frame at 2 s centres the stick and then sets (1, 0). The other order would wipe
  // out the new value.
  if (stickUntil_ >= 0 && stickUntil_ <= elapsed_ + kTimeTolerance) {
    input_.SetInjectedStick(Vec2(0));
    stickUntil_ = -1;
  }
  while (!Failed() && next_ < commands_.size() && commands_[next_].at <= elapsed_ + kTimeTolerance)
    Run(commands_[next_++]);
}

void ScriptRunner::Run(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::kStick:
      input_.SetInjectedStick(c.value);
      // Counted from the written time, not the frame's: `at 1.5 stick 0 1 for 2.0` ends at 3.5
      // even if the command ran a little late.
      stickUntil_ = c.at + c.duration;
      return;
    case Kind::kKey:
      input_.InjectAction(c.action, true);
      // Without a duration this is due at once, yet holds were already handled this frame, so the
      // key goes up in the next one.
      holds_.push_back({c.at + c.duration, c.kind, 0, Vec2(0), c.action});
      return;
    case Kind::kClick:
      return Tap(kMousePointer, c.value);
    case Kind::kPress:
      return PressObject(c);
    case Kind::kTapStick:
      return TapStick(c);
    case Kind::kTouch:
      return Touch(c);
    case Kind::kRelease:
      return Release(c);
    case Kind::kScreenshot:
      // `c` is an element of `commands_`, so the pointer difference is its index. It stays valid
      // because the list does not change after construction.
      shots_.push_back(static_cast<size_t>(&c - commands_.data()));
      return;
    case Kind::kExpect:
      return Expect(c);
    case Kind::kExpectActive:
    case Kind::kExpectInactive:
      return ExpectActive(c, c.kind == Kind::kExpectActive);
    case Kind::kExpectText:
      return ExpectText(c);
    case Kind::kQuit:
      world_.Quit();
      return;
  }
}

void ScriptRunner::Expect(const ScriptCommand& c) {
  const auto& values = world_.store().Values();
  const auto found = values.find(c.text);
  // Variants of different kinds are unequal, so a stored float 1.0 does not meet an expected int
  // 1. Floats must match exactly.
  if (found != values.end() && found->second == c.expected) return;
  const std::string foundText =
      found == values.end() ? "nothing stored" : SaveValueText::Describe(found->second);
  Fail(c, "expected " + c.text + " to be " + SaveValueText::Describe(c.expected) + ", found " + foundText,
       kExpectationFailed);
}

void ScriptRunner::ExpectActive(const ScriptCommand& c, bool active) {
  const platform::GameObject* object = FindByPath(world_.scene(), c.text);
  const std::string where = "in scene \"" + world_.scene().name() + "\"";
  // A missing object is a script error (status 2) even for expect-inactive; a wrong state is a
  // failed expectation (3).
  if (!object) return Fail(c, "no object named \"" + c.text + "\" " + where);
  if (object->activeInHierarchy() == active) return;
  Fail(c,
       "expected " + c.text + " to be " + (active ? "active" : "inactive") + ", found it " +
           (active ? "inactive" : "active"),
       kExpectationFailed);
}

void ScriptRunner::ExpectText(const ScriptCommand& c) {
  const platform::GameObject* object = FindByPath(world_.scene(), c.text);
  if (!object)
    return Fail(c, "no object named \"" + c.text + "\" in scene \"" + world_.scene().name() + "\"");
  const auto* label = object->GetComponent<platform::Text>();
  if (!label) return Fail(c, "\"" + c.text + "\" shows no text");
  if (label->text() == c.expectedText) return;
  Fail(c, "expected " + c.text + " to show \"" + c.expectedText + "\", found \"" + label->text() + "\"",
       kExpectationFailed);
}

void ScriptRunner::Finish() {
  if (Failed()) return;
  // `next_` is the first command not yet run. Leftover input or screenshots are let pass; the
  // first leftover expectation is reported.
  const auto unreached = std::find_if(commands_.begin() + static_cast<std::ptrdiff_t>(next_), commands_.end(),
                                      [](const ScriptCommand& c) {
                                        return c.kind == Kind::kExpect || c.kind == Kind::kExpectActive ||
                                               c.kind == Kind::kExpectInactive || c.kind == Kind::kExpectText;
                                      });
  if (unreached == commands_.end()) return;
  std::ostringstream when;
  when << std::fixed << std::setprecision(2) << elapsed_;
  Fail(*unreached, "the run ended at " + when.str() + " s, before this expectation", kExpectationFailed);
}

void ScriptRunner::TakeScreenshots() {
  for (size_t index : shots_) {
    const ScriptCommand& c = commands_[index];
    std::string reason = "no screenshot facility";
    // Once the script has failed, the remaining shots are skipped, so the first error stays. An
    // empty `screenshot_` keeps the reason set above.
    if (!Failed() && (!screenshot_ || !screenshot_(c.text, reason)))
      Fail(c, "screenshot " + c.text + ": " + reason);
  }
  shots_.clear();
}

void ScriptRunner::Tap(int pointerId, Vec2 position) {
  input_.InjectPointer({pointerId, PointerEvent::Phase::kPress, position});
  // Due now but released by the next RunDue, at the stored position, so press and release hit the
  // same pixel even if the element moves in between.
  holds_.push_back({elapsed_, Kind::kClick, pointerId, position, platform::InputAction::kAction});
}

void ScriptRunner::Touch(const ScriptCommand& c) {
  const auto finger = static_cast<size_t>(c.pointerId);
  // A finger already down moves instead of pressing: `touch 1 100 600` then `touch 1 200 600`
  // sends a press and a drag.
  const auto phase = fingerDown_[finger] ? PointerEvent::Phase::kDrag : PointerEvent::Phase::kPress;
  input_.InjectPointer({c.pointerId, phase, c.value});
  fingerDown_[finger] = true;
  fingers_[finger] = c.value;
}

void ScriptRunner::Release(const ScriptCommand& c) {
  const auto finger = static_cast<size_t>(c.pointerId);
  if (!fingerDown_[finger]) return Fail(c, "finger " + std::to_string(c.pointerId) + " is not down");
  input_.InjectPointer({c.pointerId, PointerEvent::Phase::kRelease, fingers_[finger]});
  fingerDown_[finger] = false;
}

void ScriptRunner::PressObject(const ScriptCommand& c) {
  found_.clear();
  for (platform::Canvas* canvas : platform::UiSystem::Of(world_).canvases())
    CollectActiveElements(canvas->gameObject(), c.text, found_);
  const std::string where = "in scene \"" + world_.scene().name() + "\"";
  if (found_.size() > 1)
    return Fail(c,
                std::to_string(found_.size()) + " active UI elements are named \"" + c.text + "\" " + where);
  if (found_.empty() && world_.scene().Find(c.text))
    return Fail(c, "\"" + c.text + "\" is not an active UI element " + where);
  if (found_.empty()) return Fail(c, "no object named \"" + c.text + "\" " + where);
  Vec2 centre;
  if (!ScreenCentre(*found_.front(), centre))
    return Fail(c, "\"" + c.text + "\" has no rectangle on a canvas");
  // A tap there would go to what covers it (a window opened over a list), not to the element; the
  // panel it lies on is no cover.
  const platform::Graphic* hit = platform::UiSystem::Of(world_).Raycast(centre);
  const platform::GameObject& element = *found_.front();
  // No hit passes too. A hit on a button's own label is below the element and a hit on its panel
  // is above it; a window in another branch is neither, and fails.
  if (hit && !IsAtOrBelow(hit->gameObject(), element) && !IsAtOrBelow(element, hit->gameObject()))
    return Fail(c, "\"" + c.text + "\" is covered by \"" + hit->gameObject().name() + "\" " + where);
  Tap(kMousePointer, centre);
}

void ScriptRunner::TapStick(const ScriptCommand& c) {
  const auto* stick = world_.scene().FindComponent<platform::VirtualJoystick>();
  Vec2 centre;
  if (!stick || !stick->background || !ScreenCentre(stick->background->gameObject(), centre))
    return Fail(c, "no on-screen joystick in scene \"" + world_.scene().name() + "\"");
  Tap(kMousePointer, centre);
}

void ScriptRunner::LetGo(const Hold& hold) {
  if (hold.kind == Kind::kKey) input_.InjectAction(hold.action, false);
  if (hold.kind == Kind::kClick)
    input_.InjectPointer({hold.pointerId, PointerEvent::Phase::kRelease, hold.position});
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& reason, int status) {
  // Failed() tests this string, and the file and line keep it from being empty. Callers check
  // Failed() before running anything further, so the first failure is not overwritten.
  error_ = file_ + ":" + std::to_string(c.line) + ": " + reason;
  exitStatus_ = status;
  world_.Quit();
}

}  // namespace app
