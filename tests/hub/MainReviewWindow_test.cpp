/*
 * Checks the review window: its texts in both languages and the store page its button opens. The
 * fixture gives each test a fresh world with one window and five child texts. The text test sets
 * the stored language before each open, while the button test presses without opening the window
 * and reads the result from the test device.
 */
#include "hub/MainReviewWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {

class ReviewWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& w = s.CreateObject("ReviewWindow");
      review = &w.AddComponent<hub::MainReviewWindow>();
      platform::Text** fields[] = {&review->m_TitleText, &review->m_MesText, &review->m_GoodText,
                                   &review->m_NormalText, &review->m_BadText};
      int n = 0;
      for (platform::Text** f : fields) {
        platform::GameObject& o = s.CreateObject("T" + std::to_string(n++), &w);
        o.AddComponent<platform::RectTransform>();
        *f = &o.AddComponent<platform::Text>();
      }
    });
  }
  testworld::TestWorld tw;
  hub::MainReviewWindow* review = nullptr;
};

TEST_F(ReviewWindow, OpeningWritesTheFiveTextsInTheStoredLanguage) {
  const struct {
    int lang;
    const char *title, *good, *normal, *bad;
  } cases[] = {{0, "評価お願いしますm(_ _)m", "面白い！", "普通", "つまらない..."},
               {1, "Please Review me. m(_ _)m", "GOOD！", "Normal", "BAD..."}};
  for (const auto& c : cases) {
    tw.store().SetInt(boot::keys::LANG, c.lang);
    review->PUB_Open();
    EXPECT_EQ(review->m_TitleText->text(), c.title);
    // Compared with the window's own table at the language index, so a change of wording there
    // needs no edit here.
    EXPECT_EQ(review->m_MesText->text(), hub::MainReviewWindow::m_Mes[static_cast<size_t>(c.lang)]);
    EXPECT_EQ(review->m_GoodText->text(), c.good);
    EXPECT_EQ(review->m_NormalText->text(), c.normal);
    EXPECT_EQ(review->m_BadText->text(), c.bad);
  }
  // The last pass leaves the English message in place; it must hold a blank line.
  EXPECT_NE(review->m_MesText->text().find("\n\n"), std::string::npos);
}

TEST_F(ReviewWindow, TheReviewButtonOpensTheBuildsStorePage) {
  review->BTN_Reveiw();
  EXPECT_EQ(tw.device().openedUris, std::vector<std::string>{VALDRUNE_STORE_URL});
  // Without this, an empty address on both sides would satisfy the comparison above.
  EXPECT_FALSE(std::string(VALDRUNE_STORE_URL).empty());
}

}  // namespace
