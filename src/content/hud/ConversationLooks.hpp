#pragma once
#include "platform/core/Scene.hpp"

namespace effects {
class ClickOnSoundEffect;
}
namespace hub {
class MessageController;
class MainReviewWindow;
}  // namespace hub

namespace content {

// The review request, a window toggle named "ReviewWindow" on `canvas`: a title, the question and
// three answers; "GOOD！" opens the store page, every answer closes the window.
hub::MainReviewWindow& BuildReviewWindow(platform::Scene& s, platform::GameObject& canvas,
                                         ::effects::ClickOnSoundEffect& clicks);

// The conversation window across the bottom of `canvas` ("MesWindow", hidden): the speaker's name
// on a plate above the message; a tap anywhere on it goes on. The controller sits on its own
// object "MessageController"; the conversation's speaker and messages are the caller's.
hub::MessageController& BuildConversationWindow(platform::Scene& s, platform::GameObject& canvas);
// The same window alone, for a script that types its own conversation (the tutorial's captain).
platform::GameObject& BuildMessageWindow(platform::Scene& s, platform::GameObject& canvas);

}  // namespace content
