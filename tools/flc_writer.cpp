/*
 * Encodes indexed pictures as a looping flic. BuildFlc writes the first picture whole and each
 * later one as the difference from the one before, with a palette chunk where the colours change.
 * A ring frame at the end leads from the last picture back to the first. The frames are encoded
 * before the header is filled in, because the header holds offsets and sizes that depend on them.
 */
#include "tools/flc_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/flc.h"

namespace tools {
namespace {

constexpr uint16_t kColour256 = 4, kDelta = 7, kColour64 = 11, kByteRun = 15, kCopy = 16,
                   kPostageStamp = 18;

// Overwrites bytes that are already there; the buffer must reach at least to at + 1.
void Set16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Set32(Bytes& b, size_t at, uint32_t v) {
  Set16(b, at, v);
  Set16(b, at + 2, v >> 16);
}

// One row as byte-run packets: runs of three or more equal indexes repeat, the rest is copied.
std::vector<Bytes> RowPackets(const FlcPicture& p, int32_t y) {
  std::vector<Bytes> packets;
  int32_t x = 0;
  Bytes literal;
  auto flush = [&] {
    if (literal.empty()) return;
    Bytes packet;
    // A negative count marks copied pixels: five are stored as 251, and the limit of 128 is the
    // most a signed byte can express.
    Put8(packet, static_cast<uint32_t>(-static_cast<int32_t>(literal.size())) & 0xFF);
    PutBytes(packet, literal);
    packets.push_back(packet);
    literal.clear();
  };
  while (x < p.w) {
    int32_t run = 1;
    while (x + run < p.w && run < 127 && p.At(x + run, y) == p.At(x, y)) ++run;
    // Two equal pixels stay in the literal, since a repeat packet would save nothing and could
    // split it. The row 5 5 5 5 7 8 becomes 4, 5 and then 254, 7, 8.
    if (run >= 3) {
      flush();
      packets.push_back({static_cast<uint8_t>(run), p.At(x, y)});
      x += run;
      continue;
    }
    literal.push_back(p.At(x, y));
    ++x;
    if (literal.size() == 128) flush();
  }
  flush();
  return packets;
}

}  // namespace

Bytes FlcChunk(uint16_t type, const Bytes& body) {
  Bytes out;
  // The stored size includes the 6 header bytes and the pad byte: a body of 3 gives 10.
  size_t size = 6 + body.size() + (body.size() & 1);
  Put32(out, static_cast<uint32_t>(size));
  Put16(out, type);
  PutBytes(out, body);
  if (body.size() & 1) Put8(out, 0);
  return out;
}

Bytes FlcPaletteChunk(const std::array<uint8_t, 768>& palette, bool colour64) {
  Bytes body;
  Put16(body, 1);  // one packet: skip 0, all 256 colours
  Put8(body, 0);
  // A colour count of 0 stands for 256, which does not fit in a byte.
  Put8(body, 0);
  body.insert(body.end(), palette.begin(), palette.end());
  // The levels are not rescaled, so for the 64-level chunk the palette must already hold values
  // from 0 to 63.
  return FlcChunk(colour64 ? kColour64 : kColour256, body);
}

Bytes FlcByteRunChunk(const FlcPicture& p) {
  Bytes body;
  for (int32_t y = 0; y < p.h; ++y) {
    std::vector<Bytes> packets = RowPackets(p, y);
    if (packets.size() > 255) throw std::invalid_argument("flic row needs more than 255 packets");
    Put8(body, static_cast<uint32_t>(packets.size()));
    for (const Bytes& packet : packets) PutBytes(body, packet);
  }
  return FlcChunk(kByteRun, body);
}

Bytes FlcCopyChunk(const FlcPicture& p) { return FlcChunk(kCopy, p.pixels); }

// Has three outcomes: nullopt when pairs cannot cover a changed row, empty bytes when the pictures
// are equal, and otherwise a finished chunk. Callers must tell the first two apart.
std::optional<Bytes> FlcDeltaChunk(const FlcPicture& before, const FlcPicture& after) {
  if (before.w != after.w || before.h != after.h) throw std::invalid_argument("flic frames differ in size");
  const int32_t w = after.w;
  Bytes body;
  Put16(body, 0);  // the line count, filled in below
  uint32_t lines = 0;
  int32_t skipRows = 0;
  for (int32_t y = 0; y < after.h; ++y) {
    bool changed = false;
    for (int32_t x = 0; x < w && !changed; ++x) changed = before.At(x, y) != after.At(x, y);
    if (!changed) {
      // Unchanged rows are held back until a changed one follows, so those at the bottom are not
      // written at all.
      ++skipRows;
      continue;
    }
    // Packets move pairs of pixels. In a row of odd width whose last pixel changed, the pairs
    // start at column 1 so that they reach it; when its first pixel changed too, they cannot.
    int32_t offset = 0;
    if ((w & 1) && before.At(w - 1, y) != after.At(w - 1, y)) {
      if (before.At(0, y) != after.At(0, y)) return std::nullopt;
      offset = 1;
    }
    // With w = 5 the pairs cover columns 0 to 3, or 1 to 4 with offset 1. The column left out is
    // unchanged in both cases.
    const int32_t pairs = (w - offset) / 2;
    // A row skip is a negative word with its top two bits set, which limits it to 16384. A skip of
    // 20000 is written as 0xC000 and 0xF1E0, that is -16384 and -3616.
    for (; skipRows > 0; skipRows -= std::min(skipRows, 16384))
      Put16(body, static_cast<uint32_t>(-std::min(skipRows, 16384)) & 0xFFFF);

    auto col = [&](int32_t i) { return offset + 2 * i; };
    auto pairChanged = [&](int32_t i) {
      return before.At(col(i), y) != after.At(col(i), y) || before.At(col(i) + 1, y) != after.At(col(i) + 1, y);
    };
    auto samePair = [&](int32_t i, int32_t j) {
      return after.At(col(i), y) == after.At(col(j), y) && after.At(col(i) + 1, y) == after.At(col(j) + 1, y);
    };
    Bytes packets;
    uint32_t count = 0;
    int32_t i = 0, skip = offset;  // pixels passed over since the last packet
    while (i < pairs) {
      if (!pairChanged(i)) {
        skip += 2;
        ++i;
        continue;
      }
      // The skip is a single byte, and 254 keeps it even. Passing over 600 pixels takes two empty
      // packets and leaves 92 for the real one; the empty ones count as packets of the row.
      for (; skip > 254; skip -= 254, ++count) {  // a long skip in empty packets
        Put8(packets, 254);
        Put8(packets, 0);
      }
      int32_t repeat = 1;
      while (i + repeat < pairs && repeat < 128 && pairChanged(i + repeat) && samePair(i, i + repeat)) ++repeat;
      Put8(packets, static_cast<uint32_t>(skip));
      skip = 0;
      ++count;
      if (repeat >= 2) {
        Put8(packets, static_cast<uint32_t>(-repeat) & 0xFF);
        Put8(packets, after.At(col(i), y));
        Put8(packets, after.At(col(i) + 1, y));
        i += repeat;
        continue;
      }
      int32_t n = 0;
      // The literal ends before a pair that starts a repeat: for changed pairs A B C C it takes A
      // and B, and the next turn writes C as a repeat of 2.
      while (i + n < pairs && n < 127 && pairChanged(i + n) &&
             !(i + n + 1 < pairs && pairChanged(i + n + 1) && samePair(i + n, i + n + 1)))
        ++n;
      if (n == 0) n = 1;
      Put8(packets, static_cast<uint32_t>(n));
      for (int32_t k = 0; k < n; ++k) {
        Put8(packets, after.At(col(i + k), y));
        Put8(packets, after.At(col(i + k) + 1, y));
      }
      i += n;
    }
    Put16(body, count);
    PutBytes(body, packets);
    ++lines;
  }
  if (lines == 0) return Bytes{};
  Set16(body, 0, lines);
  return FlcChunk(kDelta, body);
}

Bytes FlcFrameBytes(const std::vector<Bytes>& chunks) {
  Bytes out;
  // The size includes the 16-byte frame header; the resize below fills its last 8 bytes with
  // zeros.
  size_t size = 16;
  for (const Bytes& c : chunks) size += c.size();
  Put32(out, static_cast<uint32_t>(size));
  Put16(out, kFlcFrameChunk);
  Put16(out, static_cast<uint32_t>(chunks.size()));
  out.resize(16, 0);
  for (const Bytes& c : chunks) PutBytes(out, c);
  return out;
}

Bytes BuildFlc(const std::vector<FlcFrame>& frames, const FlcOptions& options) {
  if (frames.empty() || !frames[0].palette) throw std::invalid_argument("flic without a first palette");
  const FlcPicture& first = frames[0].picture;
  if (first.w <= 0 || first.h <= 0 || first.w > 0xFFFF || first.h > 0xFFFF ||
      first.pixels.size() != static_cast<size_t>(first.w) * first.h)
    throw std::invalid_argument("flic picture of the wrong size");

  std::vector<Bytes> frameBytes;
  std::array<uint8_t, 768> current = *frames[0].palette;
  for (size_t n = 0; n < frames.size(); ++n) {
    const FlcFrame& f = frames[n];
    std::vector<Bytes> chunks;
    // A frame without a palette keeps the current one, and a palette equal to it adds no chunk.
    if (n == 0 || (f.palette && *f.palette != current)) {
      current = f.palette ? *f.palette : current;
      chunks.push_back(FlcPaletteChunk(current, options.colour64));
    }
    if (n == 0) {
      chunks.push_back(options.copyFirst ? FlcCopyChunk(first) : FlcByteRunChunk(first));
      if (options.postageStamp) chunks.push_back(FlcChunk(kPostageStamp, Bytes(12, 0)));
    } else {
      std::optional<Bytes> delta = FlcDeltaChunk(frames[n - 1].picture, f.picture);
      // Without a usable delta the picture is sent whole. If nothing changed the frame has no
      // picture chunk but is still written, so it keeps its time on screen.
      if (!delta)
        chunks.push_back(FlcByteRunChunk(f.picture));
      else if (!delta->empty())
        chunks.push_back(*delta);
    }
    frameBytes.push_back(FlcFrameBytes(chunks));
  }
  // The ring frame: from the last picture (and palette) back to the first.
  std::vector<Bytes> ring;
  if (current != *frames[0].palette) ring.push_back(FlcPaletteChunk(*frames[0].palette, options.colour64));
  std::optional<Bytes> delta = FlcDeltaChunk(frames.back().picture, first);
  if (!delta)
    ring.push_back(FlcByteRunChunk(first));
  else if (!delta->empty())
    ring.push_back(*delta);
  frameBytes.push_back(FlcFrameBytes(ring));

  Bytes out(kFlcHeaderSize, 0);
  Set16(out, kFlcMagicAt, kFlcMagic);
  // The ring frame is not counted here.
  Set16(out, kFlcFramesAt, static_cast<uint32_t>(frames.size()));
  Set16(out, kFlcWidthAt, static_cast<uint32_t>(first.w));
  Set16(out, kFlcHeightAt, static_cast<uint32_t>(first.h));
  Set16(out, 12, 8);  // bits per pixel
  Set16(out, 14, 3);  // flags: written and closed
  Set32(out, 16, options.speedMs);
  Set16(out, 38, 1);  // aspect 1:1
  Set16(out, 40, 1);
  if (options.prefixChunk) {
    Bytes prefix(16, 0);
    Set32(prefix, 0, 16);
    Set16(prefix, 4, kFlcPrefixChunk);
    PutBytes(out, prefix);
  }
  // Taken after the optional prefix, which moves the frames 16 bytes further on.
  uint32_t firstFrame = static_cast<uint32_t>(out.size());
  Set32(out, 80, firstFrame);
  // The loop goes back to the second frame because the ring frame has already restored the first
  // picture. With a single frame this is the ring frame itself.
  Set32(out, kFlcLoopAt, firstFrame + static_cast<uint32_t>(frameBytes[0].size()));
  for (const Bytes& f : frameBytes) PutBytes(out, f);
  // Has to come last, when the file has its full length.
  Set32(out, 0, static_cast<uint32_t>(out.size()));
  return out;
}

}  // namespace tools
