/*
 * Checks a loaded sprite bank against its byte count before frames are drawn from it.
 * CheckSpriteBank bounds the offset table and palette, then hands each present frame to FrameFits,
 * which measures the rows by their coding. The first frame that does not fit ends the walk and its
 * number is returned.
 */
#include "platform/sprites.h"
#include "platform/sprites_internal.h"

namespace {

// Walks h run-coded rows of w pixels from p, with `left` bytes available.
bool RunRowsFit(const uint8_t* p, size_t left, int32_t w, int32_t h) {
  for (int32_t row = 0; row < h; ++row) {
    // A nonzero byte is one pixel, a zero byte a skip whose length follows: with w = 5, the bytes
    // 7 0 3 9 take c to 1, 4 and 5.
    int32_t c = 0;
    while (c < w) {
      if (left == 0) return false;
      uint8_t b = *p++;
      --left;
      if (b != 0) {
        ++c;
        continue;
      }
      if (left == 0) return false;
      c += *p++;
      --left;
      if (c > w) return false;  // a run may not cross the end of its row
    }
  }
  return true;
}

bool FrameFits(const uint8_t* rows, size_t left, const FrameHeader& f, FrameCoding coding) {
  if (f.w < 0 || f.h < 0) return false;
  size_t rowBytes = (static_cast<size_t>(f.w) + 7) / 8;
  switch (coding) {
    case FrameCoding::kRuns:
      return RunRowsFit(rows, left, f.w, f.h);
    case FrameCoding::kGlyphBits:
      if (f.w > 32) return false;
      [[fallthrough]];
    case FrameCoding::kShadowBits:
      return rowBytes * static_cast<size_t>(f.h) <= left;
    case FrameCoding::kPlain:
      return static_cast<size_t>(f.w) * static_cast<size_t>(f.h) <= left;
  }
  return false;
}

}  // namespace

int32_t CheckSpriteBank(const uint8_t* data, uint32_t size, int32_t slot, bool shadow) {
  if (size < 8) return kBankBadTable;
  uint32_t count = BankWord(data);
  if (count > static_cast<uint32_t>(kFramesPerSlot)) return kBankBadTable;
  // For count = 2 the table ends at 16, the lowest offset a palette or frame may have.
  uint64_t tableEnd = 4 + 4ull * count + 4;
  if (tableEnd > size) return kBankBadTable;
  uint32_t palette = BankWord(data + 4 + 4 * count);
  // The comparison with size comes first, because the unsigned subtraction would wrap for an
  // offset past the end.
  if (palette != 0 && (palette < tableEnd || palette > size || size - palette < 768))
    return kBankBadTable;
  for (uint32_t f = 0; f < count; ++f) {
    uint32_t offset = BankWord(data + 4 + 4 * f);
    if (offset == 0) continue;
    if (offset < tableEnd || offset > size || size - offset < kFrameHeaderSize)
      return static_cast<int32_t>(f);
    FrameHeader header = ReadFrameHeader(data + offset);
    size_t left = size - offset - kFrameHeaderSize;
    if (!FrameFits(data + offset + kFrameHeaderSize, left, header,
                   CodingOf(slot, static_cast<int32_t>(f), shadow)))
      return static_cast<int32_t>(f);
  }
  return kBankSound;
}
