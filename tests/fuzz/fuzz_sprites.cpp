// Sprite and shadow banks: the first byte names the slot (its frames' coding), the second whether
// it holds shadows; the rest is the bank file. A bank that registers has every frame drawn.
#include "platform/printers.h"
#include "platform/sprites.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(sprites) {
  if (size < 2) return;
  fuzz::OpenDrawing();
  int32_t slot = data[0] % kSpriteSlotCount;
  int32_t shadow = data[1] & 1;
  uint8_t* bank = fuzz::Loaded(data + 2, size - 2);
  fuzz::Guarded([&] {
    RegisterSpriteBank(bank, SpriteId(slot, 0), shadow, 54, 55, 56);
    uint32_t count = SpriteSlots[slot].count;
    for (uint32_t f = 0; f < count && f < 512; ++f) {
      PrintSprite(SpriteId(slot, static_cast<int32_t>(f)), 400, 300);
      PrintSprite(SpriteId(slot, static_cast<int32_t>(f)) | kPrintMirror, 3, 597);
    }
    GetSpriteFrame(SpriteId(slot, static_cast<int32_t>(count)));
  });
  // A refused bank was freed with the report; a registered one is freed with its slot.
  if (SpriteSlots[slot].data == bank) FreeSpriteBank(bank);
}
