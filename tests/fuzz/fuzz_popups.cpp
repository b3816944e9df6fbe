// The pop-up styles' own sprite banks: the first byte picks a style that has one, the rest stands
// in for its bank file, and a message of that style is drawn as the pop-up draws it (the bank
// loaded into the map buffer's memory and lent to the pop-up slot, its frames the buttons' face
// and the box). A lent bank lies whole in the map buffer and is given back.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/directories.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "screens/popups_internal.h"
#include "tests/fuzz/fuzz_target.h"
#include "world/messages.h"

namespace {

std::vector<int32_t> StylesWithBanks() {
  std::vector<int32_t> styles;
  for (int32_t s = 0; s < kPopupStyleCount; ++s)
    if (kPopupStyles[s].bank) styles.push_back(s);
  return styles;
}

}  // namespace

KV_FUZZ_TARGET(popups) {
  static const std::vector<int32_t> styles = StylesWithBanks();
  if (size < 1 || styles.empty()) return;
  fuzz::LevelData level(true);
  // The game's fonts, as start-up makes them.
  static Font fonts[kFontCount];
  Font* savedFonts[kFontCount];
  std::copy(std::begin(Fonts), std::end(Fonts), savedFonts);
  void* fontBank = LoadFile(DataDir, "FONTS.SPR", nullptr, 0);
  RegisterSpriteBank(fontBank, SpriteId(kSlotFonts, 0), 0, 54, -1, -1);
  for (int32_t k = 0; k < kFontCount; ++k) {
    Fonts[k] = FontInit(&fonts[k], SpriteId(kSlotFonts, kGlyphsPerFont * k), kFontBanks[k].palette);
    Fonts[k]->glyphKind = kFontBanks[k].glyphKind;
  }
  static MessageRecord ring[kMessageRingSize + 1];
  static char text[kMessageBufferSize];
  std::snprintf(text, sizeof text, "A message of some length, long enough to wrap over lines.");
  MessageRecord* savedRing = MessageRing;
  char* savedBuffer = MessageBuffer;
  MessageRing = ring;
  MessageBuffer = text;

  const int32_t style = styles[data[0] % styles.size()];
  // The view is not dimmed: that waits for a frame of the screen, and the bank is the point here.
  PopupStyle s = kPopupStyles[style];
  s.dim = 0;
  fuzz::WriteFile(std::string("data/") + s.bank, data + 1, size - 1);
  MessageRecord& r = ring[0];
  r = MessageRecord{};
  r.kind = style;
  r.subjectTeam = 1;
  r.textId = -1;
  r.value1 = data[0] & 0x80 ? 12 : 0;
  PopupWindow w;
  const int32_t depth = DrawDepth, noDepthTest = NoDepthTest, writePriority = WritePriority;
  bool drawn = false;
  fuzz::Guarded([&] {
    w = DrawPopupWindow(r, s);
    drawn = true;
  });
  if (!drawn && SpriteSlots[kSlotPopup].data) FreeSpriteBank(SpriteSlots[kSlotPopup].data);
  if (w.bank) {
    fuzz::Check(w.bank == reinterpret_cast<uint8_t*>(MapBuffer) + 4, "the bank is not in the map buffer");
    fuzz::Check(LoadedSize(w.bank) == std::min<size_t>(size - 1, kMapBufferSize - 4), "the bank's size");
    fuzz::Check(SpriteSlots[kSlotPopup].data == w.bank, "the bank is not lent to the pop-up slot");
    FreeSpriteBank(w.bank);
  }
  DrawDepth = depth;
  NoDepthTest = noDepthTest;
  WritePriority = writePriority;
  fuzz::Check(SpriteSlots[kSlotPopup].data == nullptr, "the pop-up slot keeps a bank");

  MessageRing = savedRing;
  MessageBuffer = savedBuffer;
  for (int32_t k = 0; k < kFontCount; ++k) {
    FontFree(&fonts[k]);
    Fonts[k] = savedFonts[k];
  }
  CurrentFont = nullptr;
  if (SpriteSlots[kSlotFonts].data == fontBank) FreeSpriteBank(fontBank);
}
