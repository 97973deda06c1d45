/*
 * Checks the JSON text made from a save: its order and layout, the kind given with each value, and
 * the masking of the account id.
 */
#include "app/SaveDump.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(SaveDump, EveryKeyInByteOrderWithItsKindAndValue) {
  platform::SaveStore store;
  store.SetInt("LV", 12);
  store.SetFloat("BGM", 0.5f);
  store.SetString("date", "No");
  store.SetInt("Medal7", 1);
  const std::string dump = app::SaveDumpJson(store, false);
  // Byte order puts capitals before small letters, so date comes last; a sort that ignored case
  // would put it second.
  EXPECT_EQ(dump,
            "{\n"
            "  \"BGM\": {\n    \"kind\": \"float\",\n    \"value\": 0.5\n  },\n"
            "  \"LV\": {\n    \"kind\": \"int\",\n    \"value\": 12\n  },\n"
            "  \"Medal7\": {\n    \"kind\": \"int\",\n    \"value\": 1\n  },\n"
            "  \"date\": {\n    \"kind\": \"string\",\n    \"value\": \"No\"\n  }\n"
            "}");
}

TEST(SaveDump, TheAccountCredentialShowsOnlyItsLengthUnlessAsked) {
  platform::SaveStore store;
  const std::string id = "0123456789abcdefghijklmnopqrstuv";
  store.SetString("CUSTOM_ID_SAVE_KEY", id);
  store.SetString("PLAYER_ID", "8F3A");
  const auto hidden = nlohmann::json::parse(app::SaveDumpJson(store, false));
  // Comparing the whole object proves that no value field is left beside the length: ten digits
  // and 22 letters make 32.
  EXPECT_EQ(hidden["CUSTOM_ID_SAVE_KEY"], nlohmann::json({{"kind", "string"}, {"length", 32}}));
  EXPECT_EQ(hidden["PLAYER_ID"]["value"], "8F3A");
  // Searches the raw text too, in case the id leaks under some other key.
  EXPECT_EQ(app::SaveDumpJson(store, false).find(id), std::string::npos);
  const auto shown = nlohmann::json::parse(app::SaveDumpJson(store, true));
  EXPECT_EQ(shown["CUSTOM_ID_SAVE_KEY"]["value"], id);
}

TEST(SaveDump, AnEmptySaveIsAnEmptyObject) {
  EXPECT_EQ(app::SaveDumpJson(platform::SaveStore{}, false), "{}");
}

}  // namespace
