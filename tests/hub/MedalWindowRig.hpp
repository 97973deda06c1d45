/*
 * Builds a hero scene with the medal list, the medal window and the new-medal window, and gives
 * tests short readers for what the windows show. Build first hands the save store to the test's
 * callback, then lets the hero rig create the scene, and adds the UI objects inside that rig's own
 * callback. The two windows are linked by a pointer, and the readers look straight into the medal
 * window's per-medal lists. They therefore work after Build has run and the window has filled
 * those lists.
 */
#pragma once
// The medal windows on a hero scene, wired as the scene builder wires them: the list's scroll
// view "MedalList" > "Viewport" > "Content", the texts, the two buttons' canvas groups, the
// new-medal window on its toggle.
#include <string>

#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace medaltest {

struct MedalWindowRig {
  herotest::HeroRig hero;
  hub::MainMedalWindow* window = nullptr;
  hub::MainGetNewMedalWindow* newMedal = nullptr;
  platform::WindowToggle* newMedalToggle = nullptr;
  // The window receives this member's address in Build, so the rig must stay where it is
  // afterwards; a copied or moved rig would leave the window pointing at the old sprite.
  platform::Sprite frame{};

  // `stored` runs before anything wakes, as a save read at the scene's load; `more` builds the
  // rest of the scene, in the same scope.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& stored) {
    // Forwards to the longer form with a callback that adds nothing, so both forms share one
    // construction order.
    Build(tw, stored, [](platform::Scene&) {});
  }
  template <class F, class G>
  void Build(testworld::TestWorld& tw, F&& stored, G&& more) {
    // Has to come before hero.Build: values written later would miss whatever reads the save while
    // the scene wakes.
    stored(tw.store());
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& list = s.CreateObject("MedalList");
      list.AddComponent<platform::RectTransform>();
      platform::GameObject& viewport = s.CreateObject("Viewport", &list);
      viewport.AddComponent<platform::RectTransform>();
      s.CreateObject("Content", &viewport).AddComponent<platform::RectTransform>();
      platform::GameObject& w = s.CreateObject("MedalWindow");
      w.AddComponent<platform::RectTransform>();
      window = &w.AddComponent<hub::MainMedalWindow>();
      window->m_FrameImg = &frame;
      window->m_TitleText = &herotest::AddUi<platform::Text>(s, "Title", &w);
      window->SetBtnText = &herotest::AddUi<platform::Text>(s, "SetCaption", &w);
      window->OutBtnText = &herotest::AddUi<platform::Text>(s, "OutCaption", &w);
      window->m_TypeText = &herotest::AddUi<platform::Text>(s, "TypeText", &w);
      window->SetBtn = &herotest::AddUi<platform::CanvasGroup>(s, "SetBtn", &w);
      window->OutBtn = &herotest::AddUi<platform::CanvasGroup>(s, "OutBtn", &w);

      platform::GameObject& n = s.CreateObject("GetNewMedalWindow");
      n.AddComponent<platform::RectTransform>();
      newMedalToggle = &n.AddComponent<platform::WindowToggle>();
      newMedalToggle->windowName = "GetNewMedalWindow";
      newMedal = &n.AddComponent<hub::MainGetNewMedalWindow>();
      newMedal->m_MedalWind = window;
      newMedal->m_MedalTitle = &herotest::AddUi<platform::Text>(s, "NewTitle", &n);
      newMedal->m_MedalName = &herotest::AddUi<platform::Text>(s, "NewName", &n);
      newMedal->m_MedalExpText = &herotest::AddUi<platform::Text>(s, "NewExp", &n);
      // Runs last, so the callback can already use window, newMedal and the other members set
      // above.
      more(s);
    });
  }

  // The index goes into the list unchecked, here and in the three readers below; n must lie from 0
  // to kMedalNum - 1.
  std::string Name(int n) const { return window->medalNames()[static_cast<size_t>(n)]->text(); }
  float NameAlpha(int n) const { return window->medalNames()[static_cast<size_t>(n)]->color.a; }
  bool Equipped(int n) const { return window->medalEs()[static_cast<size_t>(n)]->activeSelf(); }
  // Tells yellow from white by the blue channel alone: white has blue 1 and gives false, while
  // pure yellow has blue 0 and gives true.
  bool Yellow(int n) const { return window->medalFrames()[static_cast<size_t>(n)]->color.b < 0.5f; }
  int EquippedCount() const {
    int count = 0;
    for (int n = 0; n < hub::MainMedalWindow::kMedalNum; ++n) count += Equipped(n) ? 1 : 0;
    return count;
  }
  int YellowCount() const {
    int count = 0;
    for (int n = 0; n < hub::MainMedalWindow::kMedalNum; ++n) count += Yellow(n) ? 1 : 0;
    return count;
  }
  float SetAlpha() const { return window->SetBtn->alpha; }
  float OutAlpha() const { return window->OutBtn->alpha; }
};

}  // namespace medaltest
