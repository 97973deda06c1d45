#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class World;

// The device and application services: what a phone's operating system offers a game.
class Device {
 public:
  virtual ~Device() = default;

  // Lower-case ISO 639-1 code of the system's language ("ja", "en"); empty when unknown.
  virtual std::string SystemLanguage() const = 0;
  // True when any kind of network is reachable.
  virtual bool HasNetwork() const = 0;
  virtual std::string ApplicationVersion() const = 0;
  // Hands the URI (mail, web page, store page) to the system's handler; failures are logged.
  virtual void OpenURI(std::string_view uri) = 0;

  // Frames per second the loop aims at.
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual int TargetFrameRate() const = 0;
  // Off-screen render resolution as a fraction of the window's, 0..1.
  virtual void SetRenderScale(float factor) = 0;
  virtual float RenderScale() const = 0;

  // True in the frame in which the back key (Escape on a desktop) went down.
  virtual bool BackKeyDown() const = 0;
  // Ends the application at the end of this frame; nothing is saved, the store already holds it all.
  virtual void Quit() = 0;
  // Switches the game's diagnostic log lines on or off for the whole run.
  virtual void SetLogOutput(bool on) = 0;

  static Device& Install(World& world, std::unique_ptr<Device> device);
  // The installed device; a missing one is a wiring error of the composition root.
  static Device& Of(const World& world);
};

}  // namespace platform
