/*
 * Checks the text form of save values in both directions: parsing picks integer, float or string
 * from the way the text is written, and describing gives a kind and a text that parses back to the
 * same value.
 */
#include "app/SaveValueText.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace app {
namespace {

using platform::StoreValue;

TEST(SaveValueText, TheFormGivesTheKind) {
  const std::pair<const char*, StoreValue> cases[] = {
      {"12", int32_t{12}},
      {"-3", int32_t{-3}},
      {"2147483647", int32_t{2147483647}},
      {"0.5", 0.5f},
      {"-2.", -2.0f},
      {"1.5e3", 1500.0f},
      {"\"No\"", std::string("No")},
      {"\"\"", std::string()},
      {"\"a b # c\"", std::string("a b # c")},
      {"\"say \\\"hi\\\" \\\\ there\"", std::string("say \"hi\" \\ there")},
      {"\"日本語\"", std::string("日本語")},
  };
  for (const auto& [text, value] : cases) {
    const auto parsed = SaveValueText::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
}

// A float needs a point, so 1e5 is refused while 1.5e3 is good. An integer one past the 32-bit
// limit is refused, not turned into a float.
TEST(SaveValueText, RefusesWhatIsNoneOfTheForms) {
  for (const char* text : {"", "twelve", "12x", "1e5", "2147483648", "nan", "nan.0", "inf.", "+1", "0x10",
                           "\"open", "\"a\"b\"", "\"ends in \\\"", "\"bad \\n escape\"", "'single'"})
    EXPECT_FALSE(SaveValueText::Parse(text)) << text;
}

TEST(SaveValueText, DescribesKindAndAValueThatReadsBackTheSame) {
  const StoreValue values[] = {int32_t{-7}, 0.1f, 3.0f, 1e20f, std::string("a \"b\" \\")};
  const char* expected[] = {"int -7", "float 0.1", "float 3.0", "float 1.0e+20",
                            "string \"a \\\"b\\\" \\\\\""};
  for (size_t i = 0; i < std::size(values); ++i) {
    const std::string described = SaveValueText::Describe(values[i]);
    EXPECT_EQ(described, expected[i]);
    // Cuts at the first space only, since a string value may hold spaces itself.
    EXPECT_EQ(SaveValueText::Parse(described.substr(described.find(' ') + 1)), values[i]) << described;
  }
  // Stays out of the loop because Parse refuses nan, so it cannot read back.
  EXPECT_EQ(SaveValueText::Describe(std::numeric_limits<float>::quiet_NaN()), "float nan");
}

}  // namespace
}  // namespace app
