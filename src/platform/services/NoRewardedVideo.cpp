/*
 * Answers every load and show with kNoFill, inside the call itself, if a handler is set.
 */
#include "platform/services/NoRewardedVideo.hpp"

namespace platform {

void NoRewardedVideo::Load(const std::string& unit) {
  if (handlers_.failedToLoad) handlers_.failedToLoad(unit, kNoFill);
}

void NoRewardedVideo::Show(const std::string& unit) {
  if (handlers_.failedToDisplay) handlers_.failedToDisplay(unit, kNoFill);
}

}  // namespace platform
