/*
 * Turns sprite images into bank file bytes and back. EncodeFrame checks an image, writes its
 * offset and size as an 8-byte header, then hands the pixels to the row coder that the coding
 * picks; DecodeFrame walks the same layout with a bounds check before it reads.
 * SpriteBankWriter::Build encodes the collected frames in number order and puts the count, the
 * frame offsets and the palette offset in front of them.
 */
#include "tools/spr_writer.h"

#include <cstring>
#include <stdexcept>

namespace tools {
namespace {

void PutRuns(Bytes& out, const SpriteImage& image) {
  for (int32_t y = 0; y < image.h; ++y) {
    int32_t x = 0;
    while (x < image.w) {
      uint8_t v = image.At(x, y);
      if (v != 0) {
        Put8(out, v);
        ++x;
        continue;
      }
      // A run counts transparent pixels and stops at the row's end, as DecodeFrame refuses a run
      // that crosses it. The count must fit a byte: 300 transparent pixels in one row become 0,
      // 255, 0, 45.
      int32_t run = 0;
      while (x < image.w && image.At(x, y) == 0 && run < 255) ++x, ++run;
      Put8(out, 0);
      Put8(out, static_cast<uint32_t>(run));
    }
  }
}

// Bit rows: bit 7 of a byte is its leftmost pixel (shadows), or bit 0 (glyphs).
void PutBits(Bytes& out, const SpriteImage& image, bool leftIsHigh) {
  // Each row starts on a fresh byte, so a width of 33 takes 5 bytes a row.
  int32_t rowBytes = (image.w + 7) / 8;
  for (int32_t y = 0; y < image.h; ++y)
    for (int32_t b = 0; b < rowBytes; ++b) {
      uint8_t byte = 0;
      for (int32_t i = 0; i < 8; ++i) {
        int32_t x = 8 * b + i;
        // The width test comes first: past the row's end At would read the next row's pixels. The
        // unused bits of the last byte stay 0.
        if (x < image.w && image.At(x, y) != 0)
          byte = static_cast<uint8_t>(byte | (leftIsHigh ? 0x80 >> i : 1 << i));
      }
      Put8(out, byte);
    }
}

}  // namespace

Bytes EncodeFrame(const SpriteImage& image, FrameCoding coding) {
  // At does no bounds check, so the pixel count must match before a coder runs. The limit of 32767
  // keeps width and height positive when DecodeFrame reads them back as signed 16-bit numbers.
  if (image.w < 0 || image.h < 0 || image.w > 32767 || image.h > 32767 ||
      image.pixels.size() != static_cast<size_t>(image.w) * static_cast<size_t>(image.h))
    throw std::invalid_argument("sprite image of the wrong size");
  if (coding == FrameCoding::kGlyphBits && image.w > 32)
    throw std::invalid_argument("glyph wider than 32 pixels");
  Bytes out;
  Put16(out, static_cast<uint32_t>(image.dx));
  Put16(out, static_cast<uint32_t>(image.dy));
  Put16(out, static_cast<uint32_t>(image.w));
  Put16(out, static_cast<uint32_t>(image.h));
  switch (coding) {
    case FrameCoding::kRuns:
      PutRuns(out, image);
      break;
    case FrameCoding::kShadowBits:
      PutBits(out, image, true);
      break;
    case FrameCoding::kGlyphBits:
      PutBits(out, image, false);
      break;
    case FrameCoding::kPlain:
      PutBytes(out, image.pixels);
      break;
  }
  return out;
}

bool DecodeFrame(const uint8_t* frame, size_t size, FrameCoding coding, SpriteImage& out) {
  if (size < 8) return false;
  int16_t h16[4];
  std::memcpy(h16, frame, 8);
  out = SpriteImage{h16[0], h16[1], h16[2], h16[3], {}};
  if (out.w < 0 || out.h < 0) return false;
  // Starting from all zeros lets a transparent run or a clear bit be skipped without a write.
  out.pixels.assign(static_cast<size_t>(out.w) * out.h, 0);
  const uint8_t* p = frame + 8;
  const uint8_t* end = frame + size;
  int32_t rowBytes = (out.w + 7) / 8;
  for (int32_t y = 0; y < out.h; ++y) {
    switch (coding) {
      case FrameCoding::kRuns:
        for (int32_t x = 0; x < out.w;) {
          if (p >= end) return false;
          uint8_t b = *p++;
          if (b == 0) {
            if (p >= end) return false;
            // The count moves x over pixels that are already 0; the next line rejects a run that
            // leaves the row.
            x += *p++;
            if (x > out.w) return false;
          } else {
            out.pixels[static_cast<size_t>(y) * out.w + x++] = b;
          }
        }
        break;
      case FrameCoding::kShadowBits:
      case FrameCoding::kGlyphBits:
        if (end - p < rowBytes) return false;
        for (int32_t x = 0; x < out.w; ++x) {
          uint8_t byte = p[x / 8];
          bool set = coding == FrameCoding::kShadowBits ? (byte & (0x80 >> (x % 8))) : (byte & (1 << (x % 8)));
          // A bit only tells zero from nonzero, so an index such as 7 comes back as 1 after a
          // round trip through a bit coding.
          if (set) out.pixels[static_cast<size_t>(y) * out.w + x] = 1;
        }
        p += rowBytes;
        break;
      case FrameCoding::kPlain:
        if (end - p < out.w) return false;
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.w, p, static_cast<size_t>(out.w));
        p += out.w;
        break;
    }
  }
  return true;
}

Bytes SpriteBankWriter::Build() const {
  // The map is sorted by frame number, so its last key is the highest: frames 0 and 5 give a count
  // of 6, and offsets 1 to 4 stay 0.
  int32_t count = frames_.empty() ? 0 : frames_.rbegin()->first + 1;
  if (count > kFramesPerSlot) throw std::invalid_argument("more than 8192 frames in a bank");
  Bytes frames;
  std::vector<uint32_t> offsets(static_cast<size_t>(count), 0);
  // Frame data starts after the count, one offset per frame and the palette offset: with 2 frames,
  // 4 + 8 + 4 = 16.
  uint32_t base = 4 + 4 * static_cast<uint32_t>(count) + 4;
  for (const auto& [n, image] : frames_) {
    // The offset has to be taken before the frame is appended, while the size of the data so far
    // is still where this frame begins.
    offsets[static_cast<size_t>(n)] = base + static_cast<uint32_t>(frames.size());
    PutBytes(frames, EncodeFrame(image, CodingOf(slot_, n, shadow_)));
  }
  Bytes out;
  Put32(out, static_cast<uint32_t>(count));
  for (uint32_t offset : offsets) Put32(out, offset);
  Put32(out, palette_ ? base + static_cast<uint32_t>(frames.size()) : 0);
  PutBytes(out, frames);
  if (palette_) out.insert(out.end(), palette_->begin(), palette_->end());
  return out;
}

}  // namespace tools
