// Font banks: the seven fonts built from the input's frames, and every character printed and
// measured in each.
#include <string>

#include "platform/fonts.h"
#include "platform/sprites.h"
#include "platform/text_print.h"
#include "tests/fuzz/fuzz_target.h"

// The input is registered as the fonts' sprite bank, and font k takes its glyphs from frame
// kGlyphsPerFont * k on.
KV_FUZZ_TARGET(fonts) {
  static Font fonts[kFontCount];
  static std::string all = [] {
    std::string s;
    for (int c = 0x20; c <= 0xFF; ++c) s += static_cast<char>(c);
    return s;
  }();
  fuzz::OpenDrawing();
  uint8_t* bank = fuzz::Loaded(data, size);
  fuzz::Guarded([&] {
    RegisterSpriteBank(bank, SpriteId(kSlotFonts, 0), 0, 54, -1, -1);
    for (int32_t k = 0; k < kFontCount; ++k) {
      Font* font = FontInit(&fonts[k], SpriteId(kSlotFonts, kGlyphsPerFont * k), kFontBanks[k].palette);
      font->glyphKind = kFontBanks[k].glyphKind;
      // The + 1 skips the space, so the text starts at 0x21.
      TextWidth(all.c_str() + 1, 0);
      PrintTextAt(font, all.c_str() + 1, 10, 10);
      PrintTextAt(font, all.c_str() + 1, -30, 590);
    }
  });
  for (Font& font : fonts) FontFree(&font);
  CurrentFont = nullptr;
  // The guarded part can end before the bank is registered, so it is freed here only if the slot
  // holds it.
  if (SpriteSlots[kSlotFonts].data == bank) FreeSpriteBank(bank);
}
