/*
 * Builds the review request and the conversation window with empty texts, which the components
 * attached to them are given as pointers or which a script finds by object name. The review
 * window's answers share one button builder that closes the window after any extra action. The
 * conversation window can be had alone or with a controller, and both ways go through
 * BuildMessageWindow.
 */
#include "content/hud/ConversationLooks.hpp"

#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "hub/MainReviewWindow.hpp"
#include "hub/MessageController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
using platform::Vec2;

namespace {
const platform::Color kGoodFace{1, 0.85f, 0.25f, 1};  // the answer the store page follows

// A click runs the extra action first, if there is one, and then hides the window. The returned
// caption is empty, for the caller to store in its component.
platform::Text& AnswerButton(platform::Scene& s, platform::GameObject& panel, const char* name, float x,
                             platform::Color face, platform::Color ink, ::effects::ClickOnSoundEffect& clicks,
                             platform::WindowToggle& window, platform::UiEvent<>::Listener also) {
  platform::Button& b = hud::RoundButton(s, name, panel, Vec2(0.5f, 0), Vec2(x, 90), Vec2(300, 100), face);
  platform::Text& caption = hud::Label(s, "Label", b.gameObject(), "", 42, ink);
  caption.rectTransform().Stretch();
  ui::Bind(b, window, clicks, [&window, also = std::move(also)] {
    if (also) also();
    window.Hide();
  });
  return caption;
}

}  // namespace

hub::MainReviewWindow& BuildReviewWindow(platform::Scene& s, platform::GameObject& canvas,
                                         ::effects::ClickOnSoundEffect& clicks) {
  platform::WindowToggle* toggle = nullptr;
  // Sets toggle, which is null up to here and dereferenced from the next line on.
  platform::GameObject& panel = ModalWindow(s, canvas, clicks, "ReviewWindow", Vec2(1080, 640), toggle);
  auto& w = toggle->gameObject().AddComponent<hub::MainReviewWindow>();
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 50, hud::kGold, Vec2(0, 1), Vec2(50, -30), Vec2(900, 80));
  w.m_MesText = &hud::Text(s, "Mes", panel, "", 38, hud::kWhite, Vec2(0, 1), Vec2(60, -130), Vec2(960, 300));
  // Centres 340 apart with buttons 300 wide leave 40 between the answers.
  w.m_GoodText = &AnswerButton(s, panel, "GoodBtn", -340, kGoodFace, hud::kInk, clicks, *toggle,
                               [&w] { w.BTN_Reveiw(); });
  // An empty listener means that this answer only closes the window.
  w.m_NormalText =
      &AnswerButton(s, panel, "NormalBtn", 0, hud::kPanelLight, hud::kWhite, clicks, *toggle, {});
  w.m_BadText = &AnswerButton(s, panel, "BadBtn", 340, hud::kPanelLight, hud::kWhite, clicks, *toggle, {});
  toggle->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  return w;
}

platform::GameObject& BuildMessageWindow(platform::Scene& s, platform::GameObject& canvas) {
  platform::GameObject& window =
      hud::Panel(s, "MesWindow", canvas, Vec2(0.5f, 0), Vec2(0, 40), Vec2(1500, 290));
  // With the pivot on the bottom edge the window stands 40 above the canvas's bottom and reaches
  // up to 330.
  window.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f, 0);
  window.AddComponent<platform::Button>();
  // The speaker's plate straddles the window's top edge; "Name" lies over it as a child of the window.
  hud::Panel(s, "NamePlate", window, Vec2(0, 1), Vec2(40, 38), Vec2(380, 76));
  // Same anchor, position and size as the plate: starting 38 above the edge and 76 high, half of
  // it lies on either side.
  platform::Text& name =
      hud::Text(s, "Name", window, "", 40, hud::kGold, Vec2(0, 1), Vec2(40, 38), Vec2(380, 76));
  name.alignment = platform::TextAnchor::kMiddleCenter;
  platform::Text& mes =
      hud::Text(s, "Mes", window, "", 42, hud::kWhite, Vec2(0, 1), Vec2(60, -70), Vec2(1380, 200));
  mes.alignment = platform::TextAnchor::kUpperLeft;
  window.SetActive(false);
  return window;
}

hub::MessageController& BuildConversationWindow(platform::Scene& s, platform::GameObject& canvas) {
  platform::GameObject& window = BuildMessageWindow(s, canvas);
  // Placed beside the window under the canvas, so that switching the window off does not switch
  // off its controller.
  auto& talk = s.CreateObject("MessageController", &canvas).AddComponent<hub::MessageController>();
  talk.m_MesWindow = &window;
  return talk;
}

}  // namespace content
