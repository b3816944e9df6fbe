// Sprite banks and printers under test: the screen buffers over lookup tables whose every entry
// names itself (table t, index i holds t x 256 + i), a marked background, small banks drawn as
// text, and the work buffer read back as text.
//
// Frame art: '.' is transparent, '1' to '9' are palette indexes 1 to 9. Pictures read back: '.'
// the background, '#' the background halved by a shadow, '1' to '9' index n of the expected
// table, 'A' to 'I' index 1 to 9 of the table after it (the darkened colours), '?' anything else.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sprites.h"

#include "tests/support/game_folder.h"
#include "tools/bytes.h"
#include "tools/spr_writer.h"

namespace testsupport {

constexpr uint16_t kBackground = 0xF7DE;

// A frame drawn as rows of text, its top-left pixel at (dx, dy) from the anchor.
tools::SpriteImage Art(int32_t dx, int32_t dy, const std::vector<std::string>& rows);
// A copy of `bytes` as LoadFile would hand it out (size word in front, accounting allocator).
uint8_t* LoadedCopy(const tools::Bytes& bytes);

class PrinterTest : public GameFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a bank of these frames (by number) in `slot` through `palette`; returns its data.
  uint8_t* Bank(int32_t slot, const std::map<int32_t, tools::SpriteImage>& frames, bool shadow = false,
                int32_t palette = 54);
  // The work buffer's rectangle as text (see above), rows joined by '\n'.
  std::string Picture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t table = 54) const;
  // The map buffer's rectangle the same way.
  std::string MapPicture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t table = 54) const;
  // Sets priority-map bytes under a rectangle of work-buffer coordinates.
  void SetPriority(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value);
  uint8_t PriorityAt(int32_t x, int32_t y) const;
  // ExpectFatal, then the state back as it was before the report's exit handlers ran.
  std::string Fatal(const std::function<void()>& body);
  // Makes composite entry n these parts, with a box to compute from them; TearDown puts the
  // built-in entries back.
  void Composite(int32_t n, std::vector<CompositePart> parts);

 private:
  std::vector<std::vector<CompositePart>> compositeParts_;
  std::vector<std::unique_ptr<CompositeBox>> compositeBoxes_;
};

// The generated data set's data, graphics and clips folders with their containers open, and the
// real lookup tables in place of the self-naming ones, as start-up has them before LoadSprites.
// TearDown frees the fonts LoadSprites made and closes the containers.
class GameBanksTest : public PrinterTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Joins rows with '\n' (for expected pictures).
std::string Rows(const std::vector<std::string>& rows);

}  // namespace testsupport
