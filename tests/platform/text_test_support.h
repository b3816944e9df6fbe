// Test support for the texts: a game folder whose data container holds text files made from
// plain lines, and the game state the text functions need.
#pragma once

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"

namespace textsupport {

// 1048 lines "T0" to "T1047", text 1046 "THE END" and the player teams 979 to 982 named.
std::vector<std::string> StandardLines();
// StandardLines with the words of the game-time format: "no time", "years", "year", "day", "days"
// and ", " between years and days.
std::vector<std::string> LinesWithTimeWords();

class TextTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes data\DATA.FIL with TEXT.<code> for each language given (all five get `lines`) and opens
  // it as the data container.
  void WriteTexts(const std::vector<std::string>& lines, bool plain = false);
  // Writes data\DATA.FIL with these members and opens it as the data container.
  void WriteContainer(const std::vector<tools::Member>& members);
  // WriteTexts then LoadText for `language`.
  void Load(const std::vector<std::string>& lines, int language = 0, bool plain = false);
};

// A font of 8-pixel glyphs on 12-pixel lines, current while it lives; for measuring, not drawing.
class PlainFont {
 public:
  PlainFont();
  ~PlainFont();
  PlainFont(const PlainFont&) = delete;
  PlainFont& operator=(const PlainFont&) = delete;

 private:
  Font font_{};
  const uint8_t* glyphs_[kFontGlyphSlots] = {};
  uint8_t invisible_[8] = {};
  uint8_t glyph_[8] = {};
  Font* previous_;
};

}  // namespace textsupport
