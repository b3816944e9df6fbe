/*
 * Checks how LoadText turns a text file into the texts that GetText returns, and which fatal
 * message a bad file gives. File bytes are built from plain lines, stored in the data container
 * and loaded for the current language. Tests of a failing load write the file first and call
 * LoadText inside ExpectFatal, which returns the message for comparison. Where variants are drawn,
 * the shared seed RndSeed2 lets a test foretell the choice.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/text_sources.h"
#include "tests/platform/text_test_support.h"
#include "tools/gen_texts_encoding.h"

namespace {

using testsupport::ExpectFatal;
using textsupport::StandardLines;
using TextTest = textsupport::TextTest;

// The file lines of a fixture whose first texts show every rule of the format; texts 6 on are the
// standard ones.
std::vector<std::string> RuleLines() {
  // Comment, indented and empty lines make no text, so "Dropped" is text 0, and it loses its
  // leading marks. The two lines with & join into "First More". The count byte of text 2 is a
  // separate literal because its hex escape would swallow the A.
  std::vector<std::string> lines = {
      "; a comment line",
      "\tan indented line",
      " a line with a leading space",
      "",
      "..|*#-Dropped",                           // 0
      "First&",                                  // 1, continued:
      ".|&More",
      "\x03" "A;B;C",                            // 2
      "A;B",                                     // 3
      "[REDBG][SPC][TAB][CR][WHTFG][REDFG][COLR][CEN][FLASH][HDR]x",  // 4
      "\x82\x91\x7F" "e",                        // 5
  };
  std::vector<std::string> standard = StandardLines();
  // The lines above make texts 0 to 5. A text added there needs a larger offset here, or "THE END"
  // moves off its number and the load fails.
  lines.insert(lines.end(), standard.begin() + 6, standard.end());
  return lines;
}

class TextFileTest : public TextTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TextFileTest, LinesMarkupAndCharactersParseAlikePlainOrScrambled) {
  Load(RuleLines(), 0, GetParam());
  EXPECT_STREQ(GetText(0), "Dropped");
  EXPECT_STREQ(GetText(1), "First More");
  EXPECT_STREQ(GetText(3), "A");
  EXPECT_EQ(std::string(GetText(4)), "\xC1\x03 \xC3\xC0\xC2\x90\xC2\x50\xC4\xC6\xC7 x");
  EXPECT_EQ(std::string(GetText(5)), "\x84?\x7F" "e");
  EXPECT_STREQ(GetText(6), "T6");
  EXPECT_STREQ(GetText(kTextTheEnd), "THE END");
}

INSTANTIATE_TEST_SUITE_P(PlainAndScrambled, TextFileTest, ::testing::Bool());

TEST_F(TextTest, ScrambledFileIsNotReadableAsPlainText) {
  tools::Bytes plain = tools::BuildTextFile(StandardLines(), true);
  tools::Bytes scrambled = tools::BuildTextFile(StandardLines(), false);
  EXPECT_EQ(plain[0], ';');
  EXPECT_NE(scrambled[0], ';');
  EXPECT_EQ(std::search(scrambled.begin(), scrambled.end(), plain.begin() + 3, plain.begin() + 10),
            scrambled.end());
}

TEST_F(TextTest, VariantsArePickedWithTheLocalSeed) {
  Load(RuleLines());
  // The copy is taken before the first GetText. Each round draws from it once, as GetText draws
  // once from RndSeed2, so both stay in step and r foretells the variant.
  uint32_t seed = RndSeed2;
  const char* variants[] = {"A", "B", "C"};
  bool seen[3] = {};
  for (int i = 0; i < 40; ++i) {
    uint32_t r = DrawRandom(seed, 3);
    EXPECT_STREQ(GetText(2), variants[r]);
    seen[r] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  uint32_t before = RndSeed2;
  GetText(3);  // no count byte: the first variant, no draw
  EXPECT_EQ(RndSeed2, before);
}

TEST_F(TextTest, CountByteAboveTheVariantsStaysInsideTheText) {
  std::vector<std::string> lines = StandardLines();
  // The count of 7 exceeds the two variants, and a pick past "B" must not run on into text 11.
  lines[10] = "\x07" "A;B";
  lines[11] = "Next";
  Load(lines);
  for (int i = 0; i < 50; ++i) {
    std::string text = GetText(10);
    EXPECT_TRUE(text == "A" || text == "B") << text;
  }
  EXPECT_STREQ(GetText(11), "Next");
}

TEST_F(TextTest, PlayerTeamNamesComeFromTheFile) {
  std::vector<std::string> lines = StandardLines();
  lines[979] = "Verts";
  lines[982] = "\x02" "Jaunes;Or";
  Load(lines);
  EXPECT_STREQ(TextTeamName(1), "Verts");
  EXPECT_STREQ(TextTeamName(2), "Red");
  EXPECT_STREQ(TextTeamName(4), "Jaunes");
  EXPECT_STREQ(TextTeamName(0), "Council");
}

TEST_F(TextTest, LanguageChoosesFileAndNumberStyle) {
  std::vector<std::string> french = StandardLines();
  french[0] = "Bonjour";
  std::vector<tools::Member> members;
  for (const LanguageRecord& language : LanguageTable)
    members.push_back({std::string("TEXT.") + language.textCode,
                       tools::BuildTextFile(language.textCode == std::string("FRE") ? french
                                                                                    : StandardLines(),
                                            false)});
  WriteContainer(members);
  Language = 1;
  LoadText();
  EXPECT_STREQ(GetText(0), "Bonjour");
  EXPECT_EQ(ThousandsChar, 0x9F);
  EXPECT_EQ(std::string(FormatNumber(1234)), "1\x9F" "234");
  Language = 2;
  LoadText();
  EXPECT_STREQ(GetText(0), "T0");
  EXPECT_STREQ(FormatNumber(1234), "1.234");
}

TEST_F(TextTest, BuiltinTextsFollowTheLanguage) {
  Load(StandardLines());
  // The file has a line for 1047 too, but from this number on the built-in texts win.
  EXPECT_STREQ(GetText(1047), "Play Tutorial");
  EXPECT_STREQ(GetText(1064), "Feature not available in demo version");
  // No reload is needed, because built-in texts look at Language on each call.
  Language = 2;
  EXPECT_STREQ(GetText(1063), "Demo spielen");
  EXPECT_STREQ(GetText(-1), "");
  EXPECT_STREQ(GetText(1065), "");
  EXPECT_STREQ(GetText(1047 - 1), "THE END");
}

TEST_F(TextTest, FileTextsAreEmptyBeforeLoadingAndAfterFreeing) {
  EXPECT_STREQ(GetText(5), "");
  int32_t before = MemTotal;
  Load(StandardLines());
  int32_t loaded = MemTotal;
  EXPECT_STREQ(GetText(5), "T5");
  LoadText();  // a second load replaces the first
  // An unchanged total shows that the second load gave back the memory of the first.
  EXPECT_EQ(MemTotal, loaded);
  FreeText();
  EXPECT_EQ(MemTotal, before);
  EXPECT_STREQ(GetText(5), "");
}

TEST_F(TextTest, UnknownTagIsFatalWithTheTextThatFollows) {
  std::vector<std::string> lines = StandardLines();
  lines[7] = "Bad [BOLD] tag";
  tools::Bytes file = tools::BuildTextFile(lines, true);
  std::string text(file.begin(), file.end());
  // The message quotes 128 bytes of the file from the tag on, running over line ends into the
  // texts after it.
  std::string expected = "Error = Illegal text string = " + text.substr(text.find("[BOLD]"), 128) + "\n";
  WriteTexts(lines, true);
  EXPECT_EQ(ExpectFatal([] { LoadText(); }), expected);
}

TEST_F(TextTest, UnknownTagAtTheVeryEndIsReportedWithWhatIsLeft) {
  std::vector<std::string> lines = StandardLines();
  lines.resize(20);
  lines.push_back("[END");
  tools::Bytes file = tools::BuildTextFile(lines, true);
  // The file now ends right after the unclosed tag, so the quote has to stop at 4 bytes instead of
  // 128.
  file.resize(file.size() - 2);  // no line end after the last text
  WriteContainer({{"TEXT.AME", file}});
  EXPECT_EQ(ExpectFatal([] { LoadText(); }), "Error = Illegal text string = [END\n");
}

TEST_F(TextTest, ShortFileIsOutOfStep) {
  std::vector<std::string> lines = StandardLines();
  // Text 1046 is missing, so the line for the end text stays empty in the message.
  lines.resize(1000);
  WriteTexts(lines);
  EXPECT_EQ(ExpectFatal([] { LoadText(); }),
            "Error = Text list is out of sync with ENUM:-\n\nCancel=T287\nTired=T370\nDead=T700\n"
            "Hick Town=T870\n\n");
}

TEST_F(TextTest, WrongEndTextIsOutOfStepAndQuotesKnownTexts) {
  std::vector<std::string> lines = StandardLines();
  // A longer text that merely begins with "THE END" does not pass.
  lines[kTextTheEnd] = "THE ENDS";
  lines[287] = "\x02" "Cancelled;Stopped";
  WriteTexts(lines);
  EXPECT_EQ(ExpectFatal([] { LoadText(); }),
            "Error = Text list is out of sync with ENUM:-\nTHE ENDS\nCancel=Cancelled\nTired=T370\n"
            "Dead=T700\nHick Town=T870\n\n");
}

TEST_F(TextTest, MissingTextFileIsReportedByTheLoader) {
  WriteContainer({{"OTHER.BIN", tools::FromText("x")}});
  EXPECT_EQ(ExpectFatal([] { LoadText(); }), "Error = Unable to open file c:\\data\\TEXT.AME\n");
}

TEST_F(TextTest, LanguageOutsideTheTableIsFatal) {
  WriteTexts(StandardLines());
  // The table has entries 0 to 4 and files exist for all of them, so the index alone causes the
  // failure.
  Language = 5;
  EXPECT_EQ(ExpectFatal([] { LoadText(); }), "Error = Error reading INSTALL.DAT for Language\n");
}

}  // namespace
