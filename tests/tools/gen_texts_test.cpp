/*
 * Tests the checks on the text table and the text files made from it. The row tests feed small
 * rows built by Row to CheckTextRow, while the table and round-trip tests use the real rows from
 * AllTextRows. The round trip sends each file through the game's own UnscrambleTextFile and
 * ParseTextFile. Most rejections are matched by a fragment of the message left in `why`, so
 * rewording a message in the checks can fail a test here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "platform/text_ids.h"
#include "tools/gen_texts.h"
#include "tools/gen_texts_encoding.h"

namespace {

using tools::TextRow;
using tools::TextUse;

// Puts `american` in the first language and `french` in the other four, or `american` in all five
// when `french` is null. A row with one wording thus uses the same placeholders in every language.
TextRow Row(const char* american, const char* placeholders = "", TextUse use = TextUse::kLabel,
            const char* french = nullptr) {
  const char* other = french ? french : american;
  return TextRow{7, use, placeholders, "test", {american, other, other, other, other}};
}

TEST(TextTableCheck, AcceptsWellFormedRows) {
  std::string why;
  EXPECT_TRUE(tools::CheckTextRow(Row("Plain text"), why)) << why;
  EXPECT_TRUE(tools::CheckTextRow(Row("{N} houses left on {B}", "{N}{B}"), why)) << why;
  EXPECT_TRUE(tools::CheckTextRow(Row("One;Two;Three", "", TextUse::kStatus), why)) << why;
  EXPECT_TRUE(tools::CheckTextRow(Row("[SPC]after[CR]{S3}goal[COLR]", "{S3}"), why)) << why;
  EXPECT_TRUE(tools::CheckTextRow(Row("Déjà vu, ¿qué? Straße", ""), why)) << why;
}

TEST(TextTableCheck, RejectsWhatTheGameWouldMisread) {
  struct Case {
    TextRow row;
    const char* problem;
  };
  const std::string longHelp(256, 'h');
  // The expected fragment makes sure that a row is refused for its own fault and not for another.
  // "Cost {N}", for instance, uses a known placeholder but its row declares none, while "Cost {X}"
  // declares one that is unknown.
  const Case cases[] = {
      {Row(""), "no wording"},
      {Row("-5 percent"), "starts with a character the file drops"},
      {Row(" leading space"), "starts with a character the file drops"},
      {Row("Fish &"), "ends in"},
      {Row("Two\nlines"), "line break"},
      {Row("Curly ’ quote"), "has no glyph"},
      {Row("Skål"), "has no glyph"},
      {Row("A [BOLD] tag"), "unknown tag"},
      {Row("Cost {X}", "{X}"), "unknown placeholder"},
      {Row("Cost {N}"), "fills no {N}"},
      {Row("Team {P}", "{P}{N}", TextUse::kLabel, "Équipe {N}"), "not the placeholders"},
      {Row("1;2;3;4;5;6;7;8;9;10"), "more than nine"},
      {Row("a;;b"), "empty variant"},
      {Row(longHelp.c_str(), "", TextUse::kHelp), "too long"},
      {Row("A very long saved game name here", "", TextUse::kSaveName), "too long"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(tools::CheckTextRow(c.row, why)) << c.row.words[0];
    EXPECT_NE(why.find(c.problem), std::string::npos) << why;
  }
}

TEST(TextTableCheck, TheTableHasEveryIdOnceAndEndsInTheEnd) {
  std::vector<const TextRow*> rows = tools::AllTextRows();
  std::string why;
  EXPECT_TRUE(tools::CheckTextTable(rows, why)) << why;

  std::vector<const TextRow*> missing(rows.begin(), rows.end() - 1);
  EXPECT_FALSE(tools::CheckTextTable(missing, why));
  std::vector<const TextRow*> twice = rows;
  // The copy repeats one id and loses another while the number of rows stays right, so a check of
  // the size alone would not notice.
  twice[500] = twice[499];
  EXPECT_FALSE(tools::CheckTextTable(twice, why));
  EXPECT_NE(why.find("row 500"), std::string::npos) << why;
  // The table holds pointers to const rows, so the change is made in a copy, which must live until
  // the check has run. Changing words[3] shows that the ending is checked beyond the first
  // language.
  TextRow end = *rows[kTextTheEnd];
  end.words[3] = "LA FINE";
  std::vector<const TextRow*> wrongEnd = rows;
  wrongEnd[kTextTheEnd] = &end;
  EXPECT_FALSE(tools::CheckTextTable(wrongEnd, why));
  EXPECT_NE(why.find("THE END"), std::string::npos) << why;
}

// Every row survives the writer and the game's parser: continuations, variants and markup come
// back as written, in every language.
TEST(TextFileRoundTrip, EveryTextReadsBackAsWritten) {
  std::vector<const TextRow*> rows = tools::AllTextRows();
  for (int language = 0; language < kLanguageCount; ++language) {
    // Both forms of the file go through UnscrambleTextFile, so it must leave a plain one readable
    // as well.
    for (bool plain : {true, false}) {
      tools::Bytes file = tools::TextFileFor(rows, language, plain);
      UnscrambleTextFile(file.data(), file.size());
      std::vector<char> stored(file.size() + 1);
      std::vector<char*> table(kTextTableSize, nullptr);
      TextParse parse = ParseTextFile(file.data(), file.size(), stored.data(), table.data(),
                                      kTextTableSize);
      // Stops here on a wrong count, before the loop reads table entries that may still be null.
      ASSERT_EQ(parse.count, kTextFileMinimum);
      for (int id = 0; id < kTextFileTexts; ++id)
        ASSERT_EQ(tools::DecodeStored(table[id]), tools::Normalised(rows[id]->words[language]))
            << "text " << id << " language " << language;
    }
  }
}

TEST(TextFileLines, LongTextsContinueAtSpacesThatStartALineCleanly) {
  std::string text = "aaaa bbbb .cccc dddd";
  // "aaaa bbbb&" would fit in 12 characters, but the break moves back a word because of what would
  // follow. "bbbb .cccc&" then takes 11, and "dddd" no longer fits beside it.
  std::vector<std::string> lines = tools::TextFileLines(text, 12);
  // No line may start with ".cccc": the dot would be dropped.
  EXPECT_EQ(lines, (std::vector<std::string>{"aaaa&", "bbbb .cccc&", "dddd"}));
  std::vector<std::string> variants = tools::TextFileLines("A;B;C", 96);
  ASSERT_EQ(variants.size(), 1u);
  // The leading byte is the number of variants, 3 here. The literal is split because A would
  // otherwise be read as another digit of the hex escape.
  EXPECT_EQ(variants[0], "\x03" "A;B;C");
  EXPECT_EQ(tools::TextFileLines(std::string(200, 'x'), 96).size(), 1u);  // no space: one line
}

TEST(TextEncoding, AccentsBecomeTheFileCharactersTheFontsShow) {
  std::string bytes, why;
  ASSERT_TRUE(tools::EncodeText("é ñ ß Ü", bytes, why)) << why;
  EXPECT_EQ(bytes, "\x82 \xA4 \xE1 \x9A");
  // The byte in the file is not yet the final character: the game converts it once more, so é goes
  // from 0x82 to 0x84.
  EXPECT_EQ(ConvertTextChar(0x82), 0x84);
  EXPECT_FALSE(tools::EncodeText("\xC3", bytes, why));  // a cut UTF-8 sequence
  EXPECT_NE(why.find("malformed"), std::string::npos);
}

}  // namespace
