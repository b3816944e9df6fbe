/*
 * Builds the surroundings of the text tests: text files made from plain lines, the data container
 * that holds them and a font of fixed width. Load passes its lines through WriteTexts and
 * WriteContainer before it calls LoadText. The open containers, the message buffer and the current
 * font are globals, put back by TearDown and by the font's destructor.
 */
#include "tests/platform/text_test_support.h"

#include <cstdio>
#include <cstring>

#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/memory.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "tools/ffs_writer.h"
#include "tools/gen_texts_encoding.h"

namespace textsupport {

std::vector<std::string> StandardLines() {
  std::vector<std::string> lines;
  // Each filler carries its own number, so a wrong index shows in the result.
  for (int i = 0; i < kTextFileMinimum; ++i) lines.push_back("T" + std::to_string(i));
  lines[kTextTheEnd] = kTheEnd;
  lines[979] = "Green";
  lines[980] = "Red";
  lines[981] = "Blue";
  lines[982] = "Yellow";
  return lines;
}

std::vector<std::string> LinesWithTimeWords() {
  std::vector<std::string> lines = StandardLines();
  lines[kTextTimeNone] = "no time";
  lines[kTextYears] = "years";
  lines[kTextYear] = "year";
  lines[kTextDay] = "day";
  lines[kTextDays] = "days";
  lines[kTextTimeJoin] = ", ";
  return lines;
}

PlainFont::PlainFont() : previous_(CurrentFont) {
  const int16_t header[4] = {0, 0, 8, 11};
  std::memcpy(glyph_, header, sizeof glyph_);
  glyphs_[0] = invisible_;
  // The slots point into this object, so a copy would still refer to the old one's glyphs. Slot 0
  // keeps an all-zero header and so has no width.
  for (int32_t g = 1; g < kFontGlyphSlots; ++g) glyphs_[g] = glyph_;
  font_.glyphs = glyphs_;
  font_.lineHeight = 12;
  font_.initialised = 1;
  CurrentFont = &font_;
}

PlainFont::~PlainFont() { CurrentFont = previous_; }

void TextTest::SetUp() {
  GameFolderTest::SetUp();
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  // LoadText reopens the language's speech container, which lies under GFXPath.
  std::snprintf(GFXPath, sizeof GFXPath, "c:\\");
  for (const char* dir : {"eng", "fre", "ger", "ita", "spa"})
    WriteFile(std::string("sfx/") + dir + "/DATA.FIL", tools::BuildContainer({}));
  MessageBuffer = static_cast<char*>(MemAlloc(kMessageBufferSize, "message pre-format buffer"));
}

void TextTest::TearDown() {
  // Also runs when a test has loaded nothing or has freed the texts itself.
  FreeText();
  if (DataFfs) FfsClose(DataFfs);
  DataFfs = nullptr;
  if (LfxFfs) FfsClose(LfxFfs);
  LfxFfs = nullptr;
  MemFree(MessageBuffer, kMessageBufferSize);
  MessageBuffer = nullptr;
  GameFolderTest::TearDown();
}

void TextTest::WriteTexts(const std::vector<std::string>& lines, bool plain) {
  tools::Bytes file = tools::BuildTextFile(lines, plain);
  std::vector<tools::Member> members;
  for (const LanguageRecord& language : LanguageTable)
    members.push_back({std::string("TEXT.") + language.textCode, file});
  WriteContainer(members);
}

void TextTest::WriteContainer(const std::vector<tools::Member>& members) {
  // A test may write more than once, so the old container is closed before its file is replaced.
  if (DataFfs) FfsClose(DataFfs);
  WriteFile("data/DATA.FIL", tools::BuildContainer(members));
  DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
  ASSERT_NE(DataFfs, nullptr);
}

void TextTest::Load(const std::vector<std::string>& lines, int language, bool plain) {
  WriteTexts(lines, plain);
  // LoadText picks the file by Language, so this has to come first.
  Language = language;
  LoadText();
}


}  // namespace textsupport
