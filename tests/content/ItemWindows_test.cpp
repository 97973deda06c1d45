// The item windows in the scene "Main": the HUD's item button, Dore's shop, the item-get window,
// their layout at every screen aspect and their texts in both languages.
#include "content/shop/ItemWindows.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/EventWindowController.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainGetNormalItemWindow.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {

namespace keys = boot::keys;
using platform::UiRect;
using platform::Vec2;
using screens::Describe;
using screens::kScreens;
using screens::Screen;

class ItemWindows : public ::testing::Test {
 protected:
  // The values go into the store before the scene is built, so the hero starts with them: 10 HP,
  // 500 gold and one potion. A test that needs another stored value sets it before calling this,
  // as long as it is not one of these keys.
  void Load(int lang = 1) {
    tw.store().SetInt(keys::LANG, lang);
    tw.store().SetInt(keys::GOLD, 500);
    tw.store().SetInt(keys::HP, 10);
    tw.store().SetInt(keys::Item(0), 1);
    tw.LoadScene("Main", content::BuildMain);
    tw.AdvanceSeconds(0.5f);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  }
  // The name must belong to an object with a WindowToggle; neither lookup is checked before it is
  // dereferenced.
  platform::WindowToggle& Window(const char* name) {
    return *tw.scene().Find(name)->GetComponent<platform::WindowToggle>();
  }
  platform::Canvas& HudCanvas() { return *tw.scene().Find("HUD")->GetComponent<platform::Canvas>(); }
  // The result is in the same units as the canvas's sizeDelta, so the two can be compared without
  // scaling.
  UiRect Rect(const platform::GameObject& o) {
    return o.GetComponent<platform::RectTransform>()->worldRect();
  }
  UiRect Rect(const std::string& name) { return Rect(*tw.scene().Find(name)); }
  // Every text under `root` that has something to say lies inside its box at the present size.
  void ExpectTextsFit(platform::GameObject& root) {
    const float scale = HudCanvas().scaleFactor();
    std::vector<platform::Text*> texts;
    root.GetComponentsInChildren(texts, false);
    for (platform::Text* text : texts) {
      if (text->text().empty()) continue;
      // The box is in canvas units and the layout in pixels, so the scale has to be applied before
      // comparing: a box 200 units wide at scale 0.75 gives the text 150 pixels.
      const Vec2 box = text->rectTransform().rect().size * scale;
      const platform::TextLayout& layout = text->LayoutFor(platform::UiSystem::Of(tw.world()), box, scale);
      EXPECT_TRUE(layout.Fits(box)) << text->gameObject().name() << " \"" << text->text() << "\" "
                                    << layout.extent().x << " x " << layout.extent().y << " in " << box.x
                                    << " x " << box.y;
      // Text must not fit merely by becoming tiny: 18 units is the least, so at scale 0.75 the
      // bound is 13.5, cut to 13 pixels.
      EXPECT_GE(text->laidOutPixelSize(), static_cast<int>(18 * scale)) << text->text();
    }
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
};

TEST_F(ItemWindows, TheItemButtonOpensTheListAndAPotionFromItHeals) {
  Load();
  tw.PressButton("ItemBtn");
  ASSERT_TRUE(Window("ItemWindow").isOn());
  EXPECT_EQ(tw.scene().Find("ItemUse0")->FindChild("Count")->GetComponent<platform::Text>()->text(), "x1");
  tw.PressButton("ItemUse0");
  EXPECT_GE(pc->m_HP, 50);
  EXPECT_EQ(tw.store().GetInt(keys::Item(0)), 0);
  // This press closes the list, which also shows that using the potion had left it open; otherwise
  // it would have opened it again.
  tw.PressButton("ItemBtn");
  EXPECT_FALSE(Window("ItemWindow").isOn());
}

TEST_F(ItemWindows, ExaminingDoreOpensHerShopWhereATapBuys) {
  Load();
  auto* dore = tw.scene().Find("Dore")->GetComponent<dungeon::EventWindowController>();
  ASSERT_NE(dore, nullptr);
  EXPECT_EQ(dore->m_Window, &Window("ItemShopWindow"));
  dore->PUB_Open();
  ASSERT_TRUE(Window("ItemShopWindow").isOn());
  tw.PressButton("ShopItem1");
  EXPECT_EQ(tw.store().GetInt(keys::Item(1)), 1);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 400);
  tw.StepFrames(1);
  EXPECT_NE(tw.scene().Find("EasyMessageText"), nullptr);
  // The 400 gold left pay for two of these at 200 each; the third tap finds no gold and raises the
  // alert, leaving the count at 2.
  for (int tap = 0; tap < 3; ++tap) tw.PressButton("ShopItem2");
  EXPECT_TRUE(Window("ItemAlertWindow").isOn());
  EXPECT_EQ(tw.store().GetInt(keys::Item(2)), 2);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 0);
}

TEST_F(ItemWindows, AnItemUsedAndAPurchaseSoundThroughSEAudioAtTheStoredVolume) {
  // Stored before the scene loads, and 0.25 is exact in binary, so the recorded volumes can be
  // compared with ==.
  tw.store().SetFloat(keys::SE, 0.25f);
  Load();
  const auto starts = [&](content::Sound sound) {
    // The cast to a reference throws if the world runs on another backend, so the test cannot pass
    // without the records it counts.
    const auto& records =
        dynamic_cast<platform::SilentAudioBackend&>(platform::Audio::Of(tw.world()).backend()).records();
    const platform::AudioClip* clip = &content::SoundBank::Of(tw.world()).Clip(sound);
    // Clips are told apart by address, and only starts at the stored volume count, so a sound
    // played at the wrong volume shows up as a missing one.
    return std::count_if(records.begin(), records.end(), [&](const platform::PlayRecord& r) {
      return r.event == platform::PlayRecord::Event::kStart && r.clip == clip && r.volume == 0.25f;
    });
  };
  tw.PressButton("ItemBtn");
  tw.PressButton("ItemUse0");
  EXPECT_EQ(starts(content::Sound::kItemUse), 1);
  // The single potion is gone, so this press must add no sound, and the count stays at 1.
  tw.PressButton("ItemUse0");  // none left
  EXPECT_EQ(starts(content::Sound::kItemUse), 1);
  Window("ItemShopWindow").Show();
  tw.PressButton("ShopItem0");
  EXPECT_EQ(starts(content::Sound::kPurchase), 1);
}

// The item list was built after the menu's windows and drew over them: the new medal window of a
// fallen boss showed the list on top, and a tap on it drank a potion through the window.
class ItemListUnder : public ItemWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(ItemListUnder, AWindowOpenedOverTheOpenListCoversItsRows) {
  Load();
  tw.PressButton("ItemBtn");
  platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
  // Shows that a row can be reached before the window opens; without this the checks below would
  // also pass on rows that never took the pointer.
  ASSERT_TRUE(ui.ReachedByPointer(*tw.scene().Find("ItemUse1")));
  Window(GetParam()).Show();
  tw.StepFrames(1);
  // The list must still be open, or its rows would be out of reach for being hidden rather than
  // for being covered.
  ASSERT_TRUE(Window("ItemWindow").isOn());
  for (int i = 0; i < hub::HEAL_NUM; ++i)
    EXPECT_FALSE(ui.ReachedByPointer(*tw.scene().Find("ItemUse" + std::to_string(i)))) << i;
}

INSTANTIATE_TEST_SUITE_P(ItemWindows, ItemListUnder,
                         ::testing::Values("GetNewMedalWindow", "MedalWindow", "StatusWindow", "HintWindow",
                                           "ItemShopWindow", "GetNewItemWindow"));

// The HUD's elements, which the open item list must leave clear.
const char* const kHudElements[] = {
    "StatusPanel", "MenuBtn", "MiniMapFrame", "MapZoomIn",  "MapZoomOut", "FixedFloatingJoystick",
    "AttackBtn",   "RunBtn",  "ToolBtn",      "ToolWindow", "ItemBtn",    "SerchBtn",
    "StageName",   "HintBar",
};

TEST_F(ItemWindows, TheListIsOnScreenAndClearOfTheHudAtEveryAspect) {
  Load();
  tw.PressButton("ItemBtn");
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    // The size changes on the running scene, and the frame after it lets the layout follow, so the
    // canvas and the rectangles are read anew for each screen.
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    const UiRect canvas{Vec2(0), HudCanvas().rectTransform().sizeDelta};
    const UiRect list = Rect("ItemWindow");
    EXPECT_TRUE(screens::Inside(list, canvas)) << Describe(list);
    for (const char* name : kHudElements)
      EXPECT_FALSE(screens::Overlap(list, Rect(name))) << name << " " << Describe(Rect(name));
  }
}

class ItemWindowsInLanguage : public ItemWindows, public ::testing::WithParamInterface<int> {};

// The list and the shop stay open through all screens, while the item-get window is opened again
// for each item, as its text depends on the item.
TEST_P(ItemWindowsInLanguage, EveryWindowFitsTheScreenAndEveryTextItsBoxAtEveryAspect) {
  Load(GetParam());
  tw.PressButton("ItemBtn");
  Window("ItemShopWindow").Show();
  auto* getItem = tw.scene().Find("GetNewItemWindow")->GetComponent<hub::MainGetNormalItemWindow>();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    const UiRect canvas{Vec2(0), HudCanvas().rectTransform().sizeDelta};
    for (const char* panel : {"ItemShopWindowPanel", "GetNewItemWindowPanel", "ItemAlertWindowPanel"})
      EXPECT_TRUE(screens::Inside(Rect(panel), canvas)) << panel << " " << Describe(Rect(panel));
    ExpectTextsFit(Window("ItemWindow").gameObject());
    ExpectTextsFit(Window("ItemShopWindow").gameObject());
    for (int item : {0, 1, 2, 3, 4, 20, 50}) {
      SCOPED_TRACE(item);
      // Each item starts from a closed window, so nothing shown for the previous one is carried
      // over.
      Window("GetNewItemWindow").Hide();
      getItem->PUB_SetItemIndex(item);
      ExpectTextsFit(Window("GetNewItemWindow").gameObject());
    }
    Window("GetNewItemWindow").Hide();
  }
  // Runs after the loop over the screens, so the alert's texts are measured at the last screen's
  // size.
  for (int alert : {0, 1}) {
    SCOPED_TRACE(alert);
    // The first pass refuses a hero who already holds 10 of the item, the second one who holds
    // none but has no gold; the gold is 0 in both.
    tw.store().SetInt(keys::Item(0), alert == 0 ? 10 : 0);
    // Written to the running hero rather than the store, since the scene has long been loaded.
    pc->m_GOLD = 0;
    tw.PressButton("ShopItem0");
    ASSERT_TRUE(Window("ItemAlertWindow").isOn());
    ExpectTextsFit(Window("ItemAlertWindow").gameObject());
    // Closed again so that the next pass's check proves a new alert and not the one left open.
    Window("ItemAlertWindow").Hide();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ItemWindowsInLanguage, ::testing::Values(boot::JP, boot::EN));

}  // namespace
