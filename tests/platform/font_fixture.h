// Fonts and boxes under test: small font banks drawn as text on the printers' fixture (self-naming
// lookup tables over a marked background), and the work buffer read back through a legend of inks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/fonts.h"
#include "tests/platform/sprite_fixture.h"

namespace testsupport {

// The pixel that entry `index` of lookup table `table` holds on the fixture.
constexpr uint16_t Ink(int32_t table, int32_t index) {
  return static_cast<uint16_t>(table * 256 + index);
}

// The printers' fixture with the work buffer read back through a legend.
class InkTest : public PrinterTest {
 protected:
  // The work buffer's rectangle as text, rows joined by '\n': '.' the background, '#' the
  // background halved, 's' black, the legend's characters for its pixels, '?' anything else.
  std::string Inked(int32_t x, int32_t y, int32_t w, int32_t h,
                    const std::map<uint16_t, char>& legend) const;
};

class FontTest : public InkTest {
 protected:
  void TearDown() override;

  // Registers the font bank with these glyphs (by character; art as for Art, the frame's top-left
  // pixel at (dx, dy)) as font 0 (bit rows) or font 1 (run-coded offsets), and builds that font
  // through `palette` as FontInit does, with the glyph kind of the font table. It becomes current.
  Font* MakeFont(int32_t font, const std::map<uint8_t, tools::SpriteImage>& glyphs,
                 int32_t palette = 90);

  Font font_{};
};

}  // namespace testsupport
