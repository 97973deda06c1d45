/*
 * Stands in for the platform device in tests. Plain public fields serve as both the answers a test
 * sets beforehand and the record it reads afterwards. The frame rate and render scale getters read
 * the last entry of their recorded history, so a value that is set is also the value reported.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Device.hpp"

namespace testworld {

// A device whose answers the test sets and whose requests it records.
class TestDevice final : public platform::Device {
 public:
  std::string language = "en";
  bool network = true;
  std::string version = "1.2.3";
  bool backKey = false;
  std::vector<std::string> openedUris;
  std::vector<int> frameRates;      // every SetTargetFrameRate, in order
  std::vector<float> renderScales;  // every SetRenderScale, in order
  // Quit only raises this flag, so the test process keeps running.
  bool quitRequested = false;
  std::vector<bool> logSwitches;

  std::string SystemLanguage() const override { return language; }
  bool HasNetwork() const override { return network; }
  std::string ApplicationVersion() const override { return version; }
  void OpenURI(std::string_view uri) override { openedUris.emplace_back(uri); }
  void SetTargetFrameRate(int framesPerSecond) override { frameRates.push_back(framesPerSecond); }
  // Reports 60 until a rate has been set, since back() on an empty vector is undefined.
  int TargetFrameRate() const override { return frameRates.empty() ? 60 : frameRates.back(); }
  void SetRenderScale(float factor) override { renderScales.push_back(factor); }
  float RenderScale() const override { return renderScales.empty() ? 1.0f : renderScales.back(); }
  bool BackKeyDown() const override { return backKey; }
  void Quit() override { quitRequested = true; }
  void SetLogOutput(bool on) override { logSwitches.push_back(on); }
};

}  // namespace testworld
