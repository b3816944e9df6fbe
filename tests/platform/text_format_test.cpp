/*
 * Checks the formatting of numbers and game time, whose words come from the loaded text file.
 * FormatGameTime and FormatGameTime2 follow the same rules but keep their results in separate
 * buffers, so two spans can be used at once.
 */
#include <climits>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/platform/text_test_support.h"

namespace {

class TextFormatTest : public textsupport::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    std::vector<std::string> lines = textsupport::LinesWithTimeWords();
    Load(lines);
  }
};

TEST_F(TextFormatTest, NumbersGroupThousands) {
  struct Case {
    int32_t n;
    const char* text;
  };
  // INT_MIN has no positive counterpart in 32 bits, so its sign cannot be dropped by plain
  // negation.
  const Case cases[] = {{0, "0"},          {999, "999"},         {1000, "1,000"},
                        {-1000, "-1,000"}, {100000, "100,000"},  {-1234567, "-1,234,567"},
                        {-7, "-7"},        {INT_MAX, "2,147,483,647"},
                        {INT_MIN, "-2,147,483,648"}};
  for (const Case& c : cases) EXPECT_STREQ(FormatNumber(c.n), c.text) << c.n;
}

TEST_F(TextFormatTest, GameTimeInYearsAndDays) {
  struct Case {
    int32_t span;
    int32_t showZero;
    const char* text;
  };
  // A year is 360 days, so 725 is 2 years and 5 days. At zero or below, showZero chooses between
  // "0 days" and the text for no time.
  const Case cases[] = {{0, 0, "no time"},  {0, 1, "0 days"},       {-5, 0, "no time"},
                        {-5, 1, "0 days"},  {1, 0, "1 day"},        {2, 1, "2 days"},
                        {359, 0, "359 days"}, {360, 0, "1 year"},   {361, 0, "1 year, 1 day"},
                        {720, 1, "2 years"}, {725, 1, "2 years, 5 days"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(FormatGameTime(c.span, c.showZero), c.text) << c.span;
    EXPECT_STREQ(FormatGameTime2(c.span, c.showZero), c.text) << c.span;
  }
}

TEST_F(TextFormatTest, TwoSpansFormatIntoTwoBuffers) {
  const char* first = FormatGameTime(1, 1);
  const char* second = FormatGameTime2(400, 1);
  EXPECT_STREQ(first, "1 day");
  EXPECT_STREQ(second, "1 year, 40 days");
  FormatGameTime(3, 1);
  EXPECT_STREQ(second, "1 year, 40 days");
}

TEST_F(TextFormatTest, LongWordsAreCutAtTheBuffer) {
  std::vector<std::string> lines = textsupport::StandardLines();
  lines[kTextYears] = std::string(200, 'y');
  lines[kTextDays] = std::string(200, 'd');
  Load(lines);
  std::string text = FormatGameTime(800, 1);
  // The years part alone would make 202 characters, so the cut at 103 falls inside it.
  EXPECT_EQ(text.size(), 103u);
  EXPECT_EQ(text.substr(0, 3), "2 y");
}

}  // namespace
