/*
 * Checks how ExpandText fills the placeholders in braces of a text and then breaks and limits its
 * lines. The fixture loads known words and keeps an 8-pixel font current, so expected bytes and
 * wrap widths can be worked out by hand. House, mission, goal and talk data reach the expansion
 * through globals, which a test sets before it expands and TearDown clears. ExpandedHeight
 * describes the latest expansion, so it is read before the next one.
 */
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "game/control_commands.h"
#include "game/missions.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/text_sources.h"
#include "tests/platform/text_test_support.h"

namespace {

const std::string kWhite = "\xC2\x90";
const std::string kRed = "\xC2\x50";
const std::string kDefault = "\xC4";
const std::string kNewLine = "\xC0";
const std::string kCentre = "\xC6";

class ExpandTest : public textsupport::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    std::vector<std::string> lines = textsupport::LinesWithTimeWords();
    lines[HOUSES[3].titleText] = "Diner";
    lines[HOUSES[0].titleText] = "Cement Yard";
    lines[PRODUCTS[2].nameText] = "Pine Tree";
    lines[CADETS[0].nameText] = "Poor Tenants";
    lines[kTextFacings + 2] = "Facing south-west";
    // A file line that begins with a space is not taken as a text, so a leading space has to be
    // written as [SPC].
    lines[kTextHouseCardEstate] = "[SPC]Estate";
    lines[kTextHouseCardLine1] = "Dear";
    lines[kTextHouseCardLine2] = "[SPC]Landlord";
    lines[kTextComplaintDays1] = "You have ";
    lines[kTextComplaintDays2] = "[SPC]days.";
    lines[kTextComplaintDays3] = "Yours truly,";
    lines[kTextMissionFooter] = "Good luck";
    lines[20] = "aaaa bbbb cccc dddd";
    Load(lines);
    for (TeamInfo& team : TEAMS) team.Active = 1;
  }
  void TearDown() override {
    HouseTextSource = nullptr;
    MissionTextSource = nullptr;
    for (int32_t& met : SubGoals) met = 0;
    // The buffer belongs to a test's local string, which is already gone when TearDown runs.
    TalkBuffer = nullptr;
    TextTest::TearDown();
  }
  // Takes the value before the wrap width, unlike ExpandText. A width of 0 leaves lines unwrapped
  // and a limit of 0 sets no line limit.
  static std::string Expand(const char* text, int32_t value, int32_t wrap = 0, int32_t limit = 0) {
    return ExpandText(text, wrap, value, limit);
  }
  // The wrap width of n glyphs of the current font.
  static int32_t Glyphs(int n) { return n * CharWidth('a'); }

  textsupport::PlainFont font_;
};

TEST_F(ExpandTest, PlaceholdersFillFromTheValue) {
  struct Case {
    const char* text;
    int32_t value;
    std::string expanded;
  };
  // An unknown letter and a lone brace are copied as they stand, while a known letter works
  // without its closing brace: "{N" with 5 gives "5". A value that names no entry, such as 99 for
  // {A}, gives nothing.
  const Case cases[] = {
      {"{N} left", -1234567, "-1,234,567 left"},
      {"Team {P}!", 2, "Team Red!"},
      {"a{F}b", 0, "ab"},
      {"{Q}x{Z}", 0, "x"},
      {"{D}", 361, kWhite + "1 year, 1 day" + kDefault},
      {"{E}", 0, kWhite + "0 days" + kDefault},
      {"a {A}", 3, "a Diner"},
      {"{A}", 99, ""},
      {"{C}", 2, "Pine Tree"},
      {"{W}", 0, "Poor Tenants"},
      {"{W}", 8, ""},
      {"{x} 50%{", 0, "{x} 50%{"},
      {"{N", 5, "5"},
      {"{P", 1, "Green"},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.text, c.value), c.expanded) << c.text;
}

TEST_F(ExpandTest, NumberedTeamsCountTheOtherActiveTeams) {
  MyTeam = 2;
  // {P0} is the player's own team, 2. The others follow in team order without it, and a number
  // past the last one, such as 9, gives the last. With team 3 inactive, {P2} moves on from Blue to
  // Yellow.
  EXPECT_EQ(Expand("{P0},{P1},{P2},{P3},{P9}", 0), "Red,Green,Blue,Yellow,Yellow");
  TEAMS[3].Active = 0;
  EXPECT_EQ(Expand("{P1},{P2}", 0), "Green,Yellow");
}

TEST_F(ExpandTest, SubGoalsNotMetTurnRed) {
  SubGoals[3] = 1;
  EXPECT_EQ(Expand("{S3}x{S4}y", 0), "x" + kRed + "y");
}

TEST_F(ExpandTest, MissionFieldsComeFromTheTeamsRecord) {
  MissionTextSource = [](int32_t index, TextMission* out) {
    // Index 2 gets no record, so its fields stay empty, yet {MZ} still adds two line breaks and
    // the footer.
    if (index != 1) return false;
    *out = {30, -1, 60, 2};
    return true;
  };
  EXPECT_EQ(Expand("{MD}|{ME}|{MH}|{MT}{MZ}", 1),
            kWhite + "30 days" + kDefault + "||Cement Yard|" + kWhite + "Red" + kDefault +
                kNewLine + kNewLine + "Good luck");
  EXPECT_EQ(Expand("{MD}|{ME}|{MH}|{MT}{MZ}", 2), "|||" + kNewLine + kNewLine + "Good luck");
}

TextHouse shownHouse{};
bool ShownHouse(int32_t id, TextHouse* out) {
  if (id != 77) return false;
  *out = shownHouse;
  return true;
}

TEST_F(ExpandTest, HouseLetterHeadingAndSignature) {
  HouseTextSource = ShownHouse;
  shownHouse = {"Ann", "Lee", 2, 0, 360, 400};
  EXPECT_EQ(Expand("{H}", 77), kCentre + "Ann Lee" + kNewLine + kCentre + "Facing south-west" +
                                   kNewLine + kCentre + " Estate" + kNewLine + kNewLine + kNewLine +
                                   kNewLine + "Dear Landlord," + kNewLine + kNewLine);
  // The days left are the limit less the age: 360 - 400 is below zero and shows as 0, and an age
  // of 100 gives 260. A limit of 0 drops the whole signature.
  EXPECT_EQ(Expand("{T}", 77), kNewLine + kNewLine + "You have 0 days." + kNewLine + kNewLine +
                                   "Yours truly," + kNewLine + kNewLine + kNewLine + "Ann Lee.");
  shownHouse.complaintAge = 100;
  EXPECT_EQ(Expand("{T}", 77).substr(2, 16), "You have 260 day");
  shownHouse.complaintLimit = 0;
  EXPECT_EQ(Expand("{T}", 77), "");
  EXPECT_EQ(Expand("{H}{T}", 78), "");
}

TEST_F(ExpandTest, TalkBufferTextStaysInsideTheBuffer) {
  std::string talk(2048, 'z');
  // The sixth byte copied is the terminating zero, which ends the text that starts at offset 10.
  // From 2046 no zero follows, so the end of the buffer stops it after two bytes.
  std::memcpy(&talk[10], "hello", 6);
  TalkBuffer = reinterpret_cast<uint8_t*>(talk.data());
  EXPECT_EQ(Expand("<{I}>", 10), "<hello>");
  EXPECT_EQ(Expand("<{I}>", 2046), "<zz>");
  EXPECT_EQ(Expand("<{I}>", -5), "<>");
  EXPECT_EQ(Expand("<{I}>", 2048), "<>");
}

TEST_F(ExpandTest, NullTextGivesEmpty) { EXPECT_STREQ(ExpandText(nullptr, 100, 0, 2), ""); }

TEST_F(ExpandTest, WrapsAtSpacesAndCountsLines) {
  EXPECT_EQ(Expand(GetText(20), 0, Glyphs(5)), "aaaa" + kNewLine + "bbbb" + kNewLine + "cccc" +
                                                   kNewLine + "dddd");
  EXPECT_EQ(ExpandedHeight, 4 * FontHeight());
  EXPECT_EQ(Expand(GetText(20), 0), "aaaa bbbb cccc dddd");
  EXPECT_EQ(ExpandedHeight, FontHeight());
}

TEST_F(ExpandTest, LineLimitEndsInAnEllipsisAtTheLastBreak) {
  // The dots are not measured: "bbbb..." is 7 glyphs on a 5-glyph line.
  EXPECT_EQ(Expand(GetText(20), 0, Glyphs(5), 2), "aaaa" + kNewLine + "bbbb...");
  EXPECT_EQ(ExpandedHeight, 2 * FontHeight());
  EXPECT_EQ(Expand(GetText(20), 0, Glyphs(5), 1), "aaaa...");
  // With a line limit the text's own line breaks become spaces.
  EXPECT_EQ(Expand("ab\xC0" "cd", 0, 0, 3), "ab cd");
  EXPECT_EQ(Expand("ab\xC0" "cd", 0), "ab" + kNewLine + "cd");
  EXPECT_EQ(ExpandedHeight, 2 * FontHeight());
}

TEST_F(ExpandTest, WrapEdges) {
  // A space after the break becomes the invisible glyph.
  EXPECT_EQ(Expand("aaaa   b", 0, Glyphs(5)), "aaaa " + kNewLine + "\x1F" "b");
  // A line without a space breaks before the glyph that overflows; no glyph is lost.
  EXPECT_EQ(Expand("abcdefgh", 0, Glyphs(5)), "abcde" + kNewLine + "fgh");
  // One glyph wider than the line stays on a line of its own.
  EXPECT_EQ(Expand("ab", 0, Glyphs(1) / 2), "a" + kNewLine + "b");
  // Colour operands are not measured; a column byte sets the width.
  EXPECT_EQ(Expand("\xC2\x50" "aaaaa", 0, Glyphs(5)), "\xC2\x50" "aaaaa");
  // The column puts the pen at 32 pixels, so "a" ends at exactly 40 and still fits, while "b"
  // would go over.
  std::string column = std::string("\xC5") + static_cast<char>(Glyphs(4)) + "ab";
  EXPECT_EQ(Expand(column.c_str(), 0, Glyphs(5)), column.substr(0, 3) + kNewLine + "b");
}

TEST_F(ExpandTest, NeverWritesPastTheBuffer) {
  std::string text(1000, 'x');
  for (int i = 0; i < 40; ++i) text += "{N}";
  // 40 numbers of 14 characters would make 1,560 bytes with the leading text, so the output is cut
  // to leave room for the final zero.
  std::string out = Expand(text.c_str(), INT_MIN);
  EXPECT_EQ(out.size(), kMessageBufferSize - 1);
  // Breaking every glyph of a full buffer cannot grow it either.
  out = Expand(text.c_str(), INT_MIN, Glyphs(1));
  EXPECT_EQ(out.size(), kMessageBufferSize - 1);
  std::string spaced;
  while (spaced.size() < 1100) spaced += "ab ";
  for (int limit : {100, 340}) {
    out = Expand(spaced.c_str(), 0, Glyphs(2), limit);
    EXPECT_LE(out.size(), kMessageBufferSize - 1);
    EXPECT_EQ(out.substr(out.size() - 3), "...");
  }
}

}  // namespace
