/*
 * Throws seven sample texts into the floating text display, then schedules itself to do so again
 * after each interval, with no end.
 */
#include "content/dev/UIGalleryDirector.hpp"

#include <array>

#include "platform/ui/FloatingTextDisplay.hpp"

namespace content {
namespace {

struct Sample {
  const char* text;
  int kind;
  platform::Vec3 at;
};
constexpr std::array<Sample, 7> kSamples{{
    {"128", 0, {-3.2f, 1.2f, 8}},
    {"2560", 1, {-1.6f, 2.0f, 8}},
    {"+300", 3, {0.0f, 1.0f, 8}},
    {"+45", 4, {1.4f, 1.8f, 8}},
    {"LEVEL UP", 5, {2.9f, 0.9f, 8}},
    {"-87", 6, {-0.8f, -0.4f, 8}},
    {"+1200G", 7, {1.0f, -0.3f, 8}},
}};

}  // namespace

void UIGalleryDirector::Start() {
  Burst();
}

void UIGalleryDirector::Burst() {
  if (floatingTexts)
    for (const Sample& s : kSamples) floatingTexts->Show(s.at, s.text, s.kind);
  // Outside the if, so the cycle goes on without a display and uses one from the next burst once
  // it is set.
  Invoke(&UIGalleryDirector::Burst, interval);
}

}  // namespace content
