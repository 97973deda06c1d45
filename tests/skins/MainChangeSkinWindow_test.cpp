/*
 * Checks the window where the player puts on skins already owned. The fixture stores the starting
 * skins, then builds the hero and a window with one cell for each skin in the lineup. Opening the
 * window reads ownership, the worn skins and the language from the store into the cells. Tapping
 * an owned cell stores the choice as a rarity and an index and passes it on to the hero, so tests
 * look at the cells, the store and the controller.
 */
#include "skins/MainChangeSkinWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "player/HeroRig.hpp"

namespace {

using herotest::AddUi;
using platform::GameObject;
using skins::MainChangeSkinWindow;
namespace keys = boot::keys;

// Skins are addressed throughout by type, rarity and index within that rarity; the helpers turn
// these into a cell of the window.
class ChangeSkinTest : public testing::Test {
 protected:
  // The grants come before the build, so the skins are already owned when the scene's components
  // wake.
  ChangeSkinTest() {
    // The first-run grants.
    for (const std::string& key :
         {keys::SwordSkin(0, 0), keys::ShiledSkin(0, 0), keys::SPSkin(1, 0), keys::SPSkin(3, 0)})
      tw.store().SetInt(key, 1);
    rig.Build(tw, [this](platform::Scene& s, player::MainPlayerController&) {
      GameObject& w = s.CreateObject("ChangeSkinWindow");
      window = &w.AddComponent<MainChangeSkinWindow>();
      const int types[] = {skins::SWORD, skins::SHILED, skins::SP};
      for (size_t t = 0; t < 3; ++t) {
        window->m_List[t] = &s.CreateObject("List" + std::to_string(t), &w);
        // Only the sword list starts out visible, which the tab test relies on.
        window->m_List[t]->SetActive(t == 0);
        window->m_Tab[t] = &AddUi<platform::Image>(s, "Tab", &w);
        window->m_TabText[t] = &AddUi<platform::Text>(s, "TabText", &w);
        for (int r = 0; r < skins::RARE_NUM; ++r) {
          auto& row = Row(types[t], r);
          // Cells are appended in index order to five parallel vectors, so one skin index finds
          // the image, button, texts and mark of the same cell.
          for (int i = 0; i < skins::SkinLineup::Count(types[t], r); ++i) {
            GameObject& cell = s.CreateObject("Cell", window->m_List[t]);
            cell.AddComponent<platform::RectTransform>();
            row.Img.push_back(&cell.AddComponent<platform::CanvasGroup>());
            row.Btn.push_back(&cell.AddComponent<platform::Button>());
            row.Name.push_back(&AddUi<platform::Text>(s, "Name", &cell));
            row.Rare.push_back(&AddUi<platform::Text>(s, "Rare", &cell));
            row.E.push_back(&s.CreateObject("E", &cell));
          }
        }
      }
      window->m_TitleLabel = &AddUi<platform::Text>(s, "Title", &w);
    });
  }
  // Returns a reference, because the constructor fills the rows through it. Any type other than
  // SWORD or SHILED ends up in m_SP.
  MainChangeSkinWindow::SKIN_UI_INFO& Row(int type, int rare) {
    auto& rows = type == skins::SWORD    ? window->m_Sword
                 : type == skins::SHILED ? window->m_Shiled
                                         : window->m_SP;
    return rows[static_cast<size_t>(rare)];
  }
  std::string Name(int type, int rare, int idx) {
    return Row(type, rare).Name[static_cast<size_t>(idx)]->text();
  }
  float Alpha(int type, int rare, int idx) { return Row(type, rare).Img[static_cast<size_t>(idx)]->alpha; }
  bool Marked(int type, int rare, int idx) {
    return Row(type, rare).E[static_cast<size_t>(idx)]->activeSelf();
  }
  // Only one list is visible at a time, so the skin's own list is switched on for the press and
  // then put back. Tests can thus tap any type without changing the selected tab.
  void Tap(int type, int rare, int idx) {
    GameObject& list = *window->m_List[type == skins::SWORD ? 0 : type == skins::SHILED ? 1 : 2];
    const bool was = list.activeSelf();
    list.SetActive(true);
    Row(type, rare).Btn[static_cast<size_t>(idx)]->Press();
    list.SetActive(was);
  }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  MainChangeSkinWindow* window = nullptr;
};

TEST_F(ChangeSkinTest, AFreshGameShowsWhatIsOwnedAndWhatIsWorn) {
  tw.store().SetInt(keys::LANG, 0);
  window->PUB_Open();
  EXPECT_EQ(window->m_TitleLabel->text(), "スキン変更");
  EXPECT_EQ(Name(skins::SWORD, 0, 0), "鉄の剣");
  EXPECT_EQ(Name(skins::SHILED, 0, 0), "木の盾");
  EXPECT_EQ(Name(skins::SP, 1, 0), "王国騎士");
  EXPECT_EQ(Row(skins::SP, 3).Rare[0]->text(), "レジェンド");
  // Nothing has been stored as worn yet, so these three are the defaults: full alpha for owned and
  // the E object for worn.
  for (auto [type, rare, idx] : {std::tuple{skins::SWORD, 0, 0}, {skins::SHILED, 0, 0}, {skins::SP, 1, 0}}) {
    EXPECT_EQ(Alpha(type, rare, idx), 1.0f);
    EXPECT_TRUE(Marked(type, rare, idx));
  }
  // The second character granted is owned but not worn, so it is opaque without a mark. Sword 3, 1
  // below is neither.
  EXPECT_EQ(Alpha(skins::SP, 3, 0), 1.0f);
  EXPECT_FALSE(Marked(skins::SP, 3, 0));
  EXPECT_EQ(Alpha(skins::SWORD, 3, 1), MainChangeSkinWindow::kNotOwnedAlpha);
  EXPECT_FALSE(Marked(skins::SWORD, 3, 1));
  tw.store().SetInt(keys::LANG, 1);
  window->PUB_Open();
  EXPECT_EQ(Name(skins::SP, 3, 0), "Brave");
  EXPECT_EQ(window->m_TabText[2]->text(), "Char");
}

TEST_F(ChangeSkinTest, TappingASkinNotOwnedOrTheOneWornWritesNothing) {
  window->PUB_Open();
  Tap(skins::SWORD, 3, 1);
  Tap(skins::SWORD, 0, 0);
  // The default of -1 comes back only if the key was never written, so this also catches a write
  // of the same value.
  EXPECT_EQ(tw.store().GetInt(keys::SwordRare, -1), -1);
  EXPECT_EQ(tw.store().GetInt(keys::Sword, -1), -1);
  EXPECT_TRUE(Marked(skins::SWORD, 0, 0));
}

TEST_F(ChangeSkinTest, EquippingTheLegendCharacterStoresItAndDressesTheHero) {
  window->PUB_Open();
  Tap(skins::SP, 3, 0);
  EXPECT_EQ(tw.store().GetInt(keys::SkinRare), 3);
  EXPECT_EQ(tw.store().GetInt(keys::Skin), 0);
  // The hero must change at once, not only at the next load, so the controller's own indices are
  // checked beside the store.
  EXPECT_EQ(rig.pc->m_skin_rare_idx, 3);
  EXPECT_EQ(rig.pc->m_skin_idx, 0);
  EXPECT_TRUE(Marked(skins::SP, 3, 0));
  EXPECT_FALSE(Marked(skins::SP, 1, 0));
  // A skin bought later is equipped after the next opening.
  tw.store().SetInt(keys::SwordSkin(3, 1), 1);
  // Ownership is read again on opening, so the sword granted just before can now be put on.
  window->PUB_Open();
  Tap(skins::SWORD, 3, 1);
  EXPECT_EQ(tw.store().GetInt(keys::SwordRare), 3);
  EXPECT_EQ(tw.store().GetInt(keys::Sword), 1);
}

TEST_F(ChangeSkinTest, TabsShowOneListTintedYellow) {
  // The first tab is tinted before PUB_Open is ever called. Switching must tint the new tab and
  // also turn the old one back to white.
  EXPECT_EQ(window->m_Tab[0]->color, platform::Color(1, 1, 0, 1));
  window->BTN_TabSkin();
  EXPECT_FALSE(window->m_List[0]->activeSelf());
  EXPECT_TRUE(window->m_List[2]->activeSelf());
  EXPECT_EQ(window->m_Tab[2]->color, platform::Color(1, 1, 0, 1));
  EXPECT_EQ(window->m_Tab[0]->color, platform::Color(1));
}

}  // namespace
