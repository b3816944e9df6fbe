/*
 * Checks the text files of the default game folder in each language: that they load, hold
 * printable bytes only, and cover the ids the built-in tables name. The fixture copies the folder
 * and opens its data container, and each test then picks a language and calls LoadText. Language,
 * DataFfs and MessageBuffer are globals, so the tear-down has to undo what a run leaves in them
 * before the next parameter starts.
 */
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/memory.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "platform/text_print.h"
#include "platform/text_sources.h"
#include "tests/platform/text_test_support.h"
#include "tests/support/game_folder.h"

namespace {

// The default game folder's text files, loaded as the game loads them.
class DefaultTextsTest : public testsupport::GameFolderTest,
                         public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
    MessageBuffer = static_cast<char*>(MemAlloc(kMessageBufferSize, "message pre-format buffer"));
  }
  void TearDown() override {
    FreeText();
    // LfxFfs is not opened in SetUp, and DataFfs is null after a failed open, so each is tested
    // before it is closed.
    for (FFS** ffs : {&DataFfs, &LfxFfs}) {
      if (*ffs) FfsClose(*ffs);
      *ffs = nullptr;
    }
    MemFree(MessageBuffer, kMessageBufferSize);
    MessageBuffer = nullptr;
    GameFolderTest::TearDown();
  }
};

// Only glyphs the fonts have and control bytes the printer knows, with their operands.
std::string BadByte(const char* text) {
  // Read as unsigned, since the glyphs from 0x80 up would be negative in a signed char. The result
  // is the first unknown byte in hex, or an empty string when all are known.
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    unsigned char c = *p;
    if ((c >= 0x20 && c < 0x7F) || (c >= 0x80 && c <= 0xAB)) continue;
    if (c == kCtlNewLine || c == kCtlTab || c == kCtlDefaultColours || c == kCtlCentre ||
        c == kCtlFlash)
      continue;
    // The operand is skipped unchecked, as it may hold any value but zero. A colour code that ends
    // the text has the terminator after it and is reported, which also keeps the loop from
    // stepping past the end.
    if ((c == kCtlBackground || c == kCtlColour) && p[1]) {
      ++p;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", c);
    return hex;
  }
  return "";
}

TEST_P(DefaultTextsTest, EveryLanguageLoadsWithPrintableTexts) {
  Language = GetParam();
  LoadText();
  EXPECT_STREQ(GetText(kTextTheEnd), "THE END");
  EXPECT_EQ(ThousandsChar, LanguageTable[Language].thousands);
  for (int32_t id = 0; id < kTextCount; ++id) {
    if (id < kFirstBuiltinText) {
      // These ids can store several variants in one entry, so each variant is checked.
      const char* stored = TextTable[id];
      for (int r = 0; r < TextVariantCount(stored); ++r)
        EXPECT_EQ(BadByte(TextVariant(stored, r)), "") << "text " << id;
    } else {
      EXPECT_EQ(BadByte(GetText(id)), "") << "text " << id;
    }
  }
  for (int32_t team = 1; team <= 4; ++team) EXPECT_STRNE(TextTeamName(team), "");
  // The longest texts still expand inside the buffer, wrapped as the briefings are.
  textsupport::PlainFont font;
  for (int32_t id : {487, 490, 492, 1024}) {
    const char* expanded = ExpandText(GetText(id), 352, 0, 0);
    // The size leaves out the terminator, so it must stay strictly below the buffer size.
    EXPECT_LT(std::string(expanded).size(), kMessageBufferSize);
    EXPECT_GT(ExpandedHeight, FontHeight());
  }
}

// Every text id a row of the built-in tables names has a text in every language.
TEST_P(DefaultTextsTest, EveryTextTheTablesNameIsThere) {
  Language = GetParam();
  LoadText();
  std::vector<std::pair<std::string, int32_t>> ids;
  // The fields expand to one id each: a HOUSES row adds three entries, all labelled like
  // "HOUSES[2]".
  auto add = [&](const char* table, const auto& rows, auto... fields) {
    for (size_t i = 0; i < rows.size(); ++i)
      for (int32_t id : {rows[i].*fields...})
        ids.push_back({std::string(table) + "[" + std::to_string(i) + "]", id});
  };
  add("HOUSES", HOUSES, &HouseType::nameText, &HouseType::titleText, &HouseType::upgradeText);
  add("TENANTS", TENANTS, &TenantType::nameText);
  add("TOOLS", TOOLS, &ToolType::nameText, &ToolType::descText);
  add("CHARACTERS", CHARACTERS, &CharType::nameText, &CharType::pluralText);
  add("RESOURCES", RESOURCES, &ResourceType::nameText);
  add("TEAMS", TEAMS, &TeamInfo::nameText);
  add("UNDESACTIONS", UNDESACTIONS, &UndesAction::descText, &UndesAction::statusText,
      &UndesAction::announceText);
  add("CADETS", CADETS, &CadetType::nameText);
  add("PRODUCTS", PRODUCTS, &ProductType::nameText);
  for (const auto& [row, id] : ids) {
    // Zero means the row names no text. The range is asserted before GetText is given the id.
    if (id == 0) continue;
    ASSERT_GT(id, 0) << row;
    ASSERT_LT(id, kTextCount) << row;
    EXPECT_STRNE(GetText(id), "") << row << " names text " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DefaultTextsTest, ::testing::Range(0, kLanguageCount));

}  // namespace
