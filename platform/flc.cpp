/*
 * Decodes FLC pictures and animations into WorkBuffer, with each one's playback state kept in its
 * own header bytes. StartFlc checks the header, writes a fresh state and draws the first frame
 * through DecodeFlcFrames, which selects the lookup table and scale and hands over to Decode. For
 * each frame, Decode finds the readable bytes, makes sure the whole frame lies in them and lets
 * DecodeFrame pass the chunks to their decoders. These read through Reader, so a length beyond the
 * chunk ends in Damaged, which does not return.
 */
#include "platform/flc.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/clips.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/timer.h"

uint16_t* FlcPalette = nullptr;

namespace {

constexpr int32_t kFrameHeaderSize = 16;
constexpr int32_t kChunkHeaderSize = 6;
// Streamed clips: the spool buffer's first part holds the header, then the window.
constexpr uint32_t kSpoolWindowStart = kFlcHeaderSize;
constexpr uint32_t kSpoolBufferSize = 98304;

enum ChunkType : uint16_t {
  kColour256 = 4, kDeltaFlc = 7, kColour64 = 11, kDeltaFli = 12, kBlack = 13, kByteRun = 15,
  kCopy = 16, kPostageStamp = 18,
};

// Shared frame sources that headers name by number (kFlcSourceAt holds the number + 1). A source
// is kept until the table is full; then the oldest place is reused.
constexpr int32_t kSharedSources = 16;
uint8_t* sharedSources[kSharedSources];
int32_t nextSharedSource = 0;

uint32_t U32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void Put32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }

[[noreturn]] void Fatal(const char* text) {
  FatalError(text, 0);
  FatalReport();
}

// The names of loaded FLC files, so that a damaged one is reported by name; the oldest place is
// reused when the table is full.
constexpr int32_t kNamedFiles = 16;
constexpr size_t kFlcNameSize = 16;
struct NamedFile {
  const uint8_t* data;
  char name[kFlcNameSize];
};
NamedFile namedFiles[kNamedFiles];
int32_t nextNamedFile = 0;
// The data whose frames are started or decoded (a shared source's for a header copy), for the
// report of a damaged one.
const uint8_t* current = nullptr;

// Null is refused, since it would match an unused place and return its empty name.
const char* NameOf(const uint8_t* data) {
  for (const NamedFile& f : namedFiles)
    if (data && f.data == data) return f.name;
  return nullptr;
}

[[noreturn]] void Damaged();

// A source already in the table gets its old number, so restarting an animation uses up no place.
// Index plus one keeps 0 free for data holding its own frames.
int32_t RememberSource(uint8_t* frames) {
  for (int32_t i = 0; i < kSharedSources; ++i)
    if (sharedSources[i] == frames) return i + 1;
  int32_t i = nextSharedSource;
  nextSharedSource = (nextSharedSource + 1) % kSharedSources;
  sharedSources[i] = frames;
  return i + 1;
}

// Where an animation's frames lie and how many bytes of them may be read.
struct Frames {
  const uint8_t* base;
  uint32_t size;
  bool spooled;
};
// Tests the spool buffer first, because its readable length comes from its header words; loaded
// files, own or shared, have a size word instead.
Frames FramesOf(const uint8_t* data) {
  if (data == SpoolBuffer) {
    uint32_t valid = static_cast<uint32_t>(FlcWord(data, kFlcValidAt));
    uint32_t capacity = static_cast<uint32_t>(FlcWord(data, kFlcCapacityAt));
    // As unsigned, a negative count becomes huge and is cut here: valid 200000 and capacity 120000
    // give 98304 - 128 = 98176 bytes.
    uint32_t window = std::min(std::min(valid, capacity), kSpoolBufferSize - kSpoolWindowStart);
    return {data, kSpoolWindowStart + window, true};
  }
  int32_t source = FlcWord(data, kFlcSourceAt);
  if (source == 0) return {data, LoadedSize(data), false};
  if (source < 0 || source > kSharedSources || !sharedSources[source - 1]) Damaged();
  const uint8_t* shared = sharedSources[source - 1];
  return {shared, LoadedSize(shared), false};
}

// "Damaged flic file" and the name of the file whose frames are decoded, when it is known.
[[noreturn]] void Damaged() {
  const char* name = NameOf(current);
  if (!name) Fatal("Damaged flic file");
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Damaged flic file %s", name);
  Fatal(ErrorBuffer);
}

// Reads a chunk's bytes; running past its end means the file is damaged.
struct Reader {
  const uint8_t* p;
  const uint8_t* end;
  void Need(size_t n) const {
    if (static_cast<size_t>(end - p) < n) Damaged();
  }
  uint8_t U8() {
    Need(1);
    return *p++;
  }
  int8_t S8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    Need(2);
    uint16_t v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    p += 2;
    return v;
  }
  int16_t S16() { return static_cast<int16_t>(U16()); }
  const uint8_t* Take(size_t n) {
    Need(n);
    const uint8_t* at = p;
    p += n;
    return at;
  }
};

// The rectangle an animation is decoded into; StartFlc has checked that it lies on the screen.
template <int Scale>
struct Picture {
  uint16_t* origin;
  int32_t width, height;
  const uint16_t* lut;

  // Row and column count picture pixels: at scale 2, row 3 and column 5 lie 6 screen lines down
  // and 10 pixels right of the origin.
  uint16_t* At(int32_t row, int32_t col) const {
    return origin + static_cast<ptrdiff_t>(row) * Scale * kScreenWidth + col * Scale;
  }
  void Set(uint16_t* d, uint16_t pixel) const {
    d[0] = pixel;
    if constexpr (Scale == 2) {
      d[1] = pixel;
      d[kScreenWidth] = pixel;
      d[kScreenWidth + 1] = pixel;
    }
  }
  void Copy(int32_t row, int32_t col, const uint8_t* src, int32_t n) const {
    uint16_t* d = At(row, col);
    for (int32_t i = 0; i < n; ++i, d += Scale) Set(d, lut[src[i]]);
  }
  void Fill(int32_t row, int32_t col, uint8_t index, int32_t n) const {
    uint16_t* d = At(row, col);
    uint16_t pixel = lut[index];
    for (int32_t i = 0; i < n; ++i, d += Scale) Set(d, pixel);
  }
  // A run of n pixels from col must stay inside the row.
  void Fits(int32_t col, int32_t n) const {
    // Copy and Fill check nothing, so the packet decoders call this first; the row limit is kept
    // by their own loops.
    if (col < 0 || n < 0 || col + n > width) Damaged();
  }
};

// Overwrites only the RgbPalette entries the packets name, then rebuilds the whole lookup table,
// so later chunks draw with the new colours.
void DecodePalette(Reader in) {
  int32_t packets = in.S16();
  if (packets < 0) Damaged();
  int32_t index = 0;
  for (int32_t i = 0; i < packets; ++i) {
    // A skip of 10 and a count of 5 fill entries 10 to 14 and leave index at 15, from where the
    // next skip counts.
    index += in.U8();
    int32_t count = in.U8();
    if (count == 0) count = 256;
    if (index + count > kPaletteEntries) Damaged();
    std::memcpy(RgbPalette + 3 * index, in.Take(3 * static_cast<size_t>(count)),
                3 * static_cast<size_t>(count));
    // An odd count takes an odd number of bytes, so one padding byte is passed over unless the
    // chunk ends there.
    if ((count & 1) && in.p < in.end) ++in.p;
    index += count;
  }
  BuildLookup16(RgbPalette, FlcPalette, 256);
}

// Each row starts with its packet count. A positive length repeats one index and a negative one
// copies bytes: 5, 9 draws five pixels of index 9, and -3 takes the next three bytes. DecodeDelta
// uses the signs the other way round.
template <int Scale>
void DecodeByteRun(Reader in, const Picture<Scale>& pic) {
  for (int32_t row = 0; row < pic.height; ++row) {
    int32_t packets = in.U8();
    int32_t col = 0;
    for (int32_t i = 0; i < packets; ++i) {
      int32_t c = in.S8();
      if (c >= 0) {
        pic.Fits(col, c);
        pic.Fill(row, col, in.U8(), c);
        col += c;
      } else {
        pic.Fits(col, -c);
        pic.Copy(row, col, in.Take(static_cast<size_t>(-c)), -c);
        col -= c;
      }
    }
  }
}

// Draws over the preceding picture, which must still be in the work buffer. The top two bits of a
// word tell a row skip, a last pixel or a packet count; only a line with a packet count lowers
// `lines`.
template <int Scale>
void DecodeDelta(Reader in, const Picture<Scale>& pic) {
  int32_t lines = in.U16();
  int32_t row = 0;
  while (lines > 0) {
    int16_t w = in.S16();
    uint16_t bits = static_cast<uint16_t>(w) & 0xC000;
    if (bits == 0xC000) {
      row = std::min<int32_t>(row - w, pic.height);  // a skip of -w rows
      continue;
    }
    // Packets draw pixels in pairs, while this word draws one: 0x8005 puts index 5 there.
    if (bits == 0x8000) {
      // The last pixel of the row; the packet count follows.
      if (row < pic.height && pic.width > 0) pic.Fill(row, pic.width - 1, static_cast<uint8_t>(w), 1);
      continue;
    }
    // Not an error: StartFlc may have cut the height while the file still codes its full picture.
    if (row >= pic.height) return;
    int32_t col = 0;
    for (int32_t i = 0; i < w; ++i) {
      col += in.U8();
      int32_t c = in.S8();
      // Lengths count pairs: 3 copies six pixels, -3 repeats the next two pixels three times.
      if (c >= 0) {
        pic.Fits(col, 2 * c);
        pic.Copy(row, col, in.Take(2 * static_cast<size_t>(c)), 2 * c);
        col += 2 * c;
      } else {
        const uint8_t* pair = in.Take(2);
        pic.Fits(col, -2 * c);
        for (int32_t k = 0; k < -c; ++k, col += 2) pic.Copy(row, col, pair, 2);
      }
    }
    ++row;
    --lines;
  }
}

template <int Scale>
void DecodeCopy(Reader in, const Picture<Scale>& pic) {
  for (int32_t row = 0; row < pic.height; ++row)
    pic.Copy(row, 0, in.Take(static_cast<size_t>(pic.width)), pic.width);
}

[[noreturn]] void UnknownChunk(uint16_t type, uint32_t size) {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer,
                "Unknown Chunk type in flic file\nType : %u of size = %u\nbSpoolReady = %d\n"
                "bNewSpoolFile = %d\nbCloseSpoolFile = %d",
                static_cast<unsigned>(type), static_cast<unsigned>(size), static_cast<int>(bSpoolReady),
                static_cast<int>(bNewSpoolFile.load()), static_cast<int>(bCloseSpoolFile.load()));
  Fatal(ErrorBuffer);
}

// The caller has checked that frameSize bytes are readable and cover the 16 header bytes; the
// unsigned subtractions below rely on it. Chunks apply in file order, so a palette affects the
// pixel chunks behind it.
template <int Scale>
void DecodeFrame(const uint8_t* frame, uint32_t frameSize, const Picture<Scale>& pic, int32_t flags) {
  int32_t chunks = static_cast<int16_t>(frame[6] | (frame[7] << 8));
  if (chunks < 0) Damaged();
  uint32_t pos = kFrameHeaderSize;
  for (int32_t i = 0; i < chunks; ++i) {
    if (frameSize - pos < kChunkHeaderSize) Damaged();
    uint32_t size = U32(frame + pos);
    uint16_t type = static_cast<uint16_t>(frame[pos + 4] | (frame[pos + 5] << 8));
    // A size of 0 would stall the walk, and one beyond the frame would take pos past frameSize,
    // where the next subtraction wraps.
    if (size < kChunkHeaderSize || size > frameSize - pos) Damaged();
    Reader in{frame + pos + kChunkHeaderSize, frame + pos + size};
    switch (type) {
      case kColour256:
      case kColour64:
        if (!(flags & kFlcKeepPalette)) DecodePalette(in);
        break;
      case kDeltaFlc:
        DecodeDelta(in, pic);
        break;
      case kDeltaFli:
      case kBlack:
        Fatal("Uncatered for Chunk type in flic file");
      case kByteRun:
        DecodeByteRun(in, pic);
        break;
      case kCopy:
        DecodeCopy(in, pic);
        break;
      case kPostageStamp:
        break;
      default:
        UnknownChunk(type, size);
    }
    pos += size;
  }
}

[[noreturn]] void SpooledFrameTooBig(const uint8_t* data, uint32_t frameSize) {
  // FormatNumber has one buffer: each number is copied before the next is formatted.
  std::string frame = FormatNumber(FlcWord(data, kFlcCounterAt));
  std::string valid = FormatNumber(FlcWord(data, kFlcValidAt));
  std::string capacity = FormatNumber(FlcWord(data, kFlcCapacityAt));
  std::string size = FormatNumber(static_cast<int32_t>(std::min<uint32_t>(frameSize, INT32_MAX)));
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer,
                "Spooled flic frame %s too big for buffer\nBuffer = %s of %s: Frame = %s",
                frame.c_str(), valid.c_str(), capacity.c_str(), size.c_str());
  Fatal(ErrorBuffer);
}

// The size of the frame at `offset`, 0 when its header does not lie within the readable bytes.
uint32_t FrameSizeAt(const Frames& frames, uint32_t offset) {
  // Compared before subtracting, which would wrap for an offset beyond the end.
  if (offset < kFlcHeaderSize || offset > frames.size || frames.size - offset < kFrameHeaderSize)
    return 0;
  return U32(frames.base + offset);
}
bool FrameFits(const Frames& frames, uint32_t offset) {
  uint32_t size = FrameSizeAt(frames, offset);
  return size >= kFrameHeaderSize && size <= frames.size - offset;
}

// Writes the state back after each frame, so a call that stops early leaves the next offset in the
// header and a later call goes on from there.
template <int Scale>
void Decode(uint8_t* data, int32_t count) {
  const int32_t flags = FlcWord(data, kFlcFlagsAt);
  const int32_t x = FlcWord(data, kFlcXAt), y = FlcWord(data, kFlcYAt);
  const int32_t width = FlcHalf(data, kFlcWidthAt), height = FlcHalf(data, kFlcHeightAt);
  // The rectangle is read from the header at every call and the drawing does not clip, so it is
  // checked again.
  if (!WorkBuffer || x < 0 || y < 0 || x + width * Scale > kScreenWidth ||
      y + height * Scale > kScreenHeight)
    Damaged();
  const Picture<Scale> pic{WorkBuffer + static_cast<ptrdiff_t>(y) * kScreenWidth + x, width, height,
                           FlcPalette};
  uint32_t next = static_cast<uint32_t>(FlcWord(data, kFlcNextAt));
  for (int32_t n = 0; n < count; ++n) {
    Frames frames = FramesOf(data);
    if (frames.spooled && !FrameFits(frames, next)) {
      // The window lacks part of the frame. The header words are read again after the call, as it
      // may change them. If the stream is not ready, the loop ends without drawing this frame; a
      // frame still incomplete is fatal.
      NextSpoolFrame(1);
      if (!bSpoolReady) break;
      frames = FramesOf(data);
      next = static_cast<uint32_t>(FlcWord(data, kFlcNextAt));
      if (!FrameFits(frames, next)) SpooledFrameTooBig(data, FrameSizeAt(frames, next));
    }
    if (!FrameFits(frames, next)) Damaged();
    uint32_t size = U32(frames.base + next);
    DecodeFrame(frames.base + next, size, pic, flags);

    next += size;
    int32_t counter = FlcWord(data, kFlcCounterAt) + 1;
    // With a frame count of 10, the eleventh decode is the ring frame: it shows picture 1 again,
    // so the counter becomes 1 and not 0.
    if (counter > FlcHalf(data, kFlcFramesAt)) {
      Put32(data + kFlcSpoolLoopedAt, 1);
      Put32(data + kFlcLoopedAt, 1);
      counter = 1;
      if (frames.spooled) SpoolLooped = 1;
      next = static_cast<uint32_t>(FlcWord(data, kFlcLoopAt));
    }
    Put32(data + kFlcCounterAt, counter);
    Put32(data + kFlcNextAt, static_cast<int32_t>(next));
    AddUpdateRegn(x, y, pic.width * Scale, pic.height * Scale);
    Put32(data + kFlcTimeAt, InternalClock);
  }
}

}  // namespace

// Reuses the place of an address already listed, so no address has two names; longer names are cut
// to 15 characters.
void NameFlc(const uint8_t* data, const char* name) {
  NamedFile* f = nullptr;
  for (NamedFile& named : namedFiles)
    if (named.data == data) f = &named;
  if (!f) {
    f = &namedFiles[nextNamedFile];
    nextNamedFile = (nextNamedFile + 1) % kNamedFiles;
  }
  f->data = data;
  std::snprintf(f->name, sizeof f->name, "%s", name);
}

// Keeps later data at the same address from being reported under the old name.
void ForgetFlc(const uint8_t* data) {
  for (NamedFile& f : namedFiles)
    if (f.data == data) f = NamedFile{};
}

// Writes the playback state only into `data`, so several header copies can play one shared source,
// each at its own frame. The source number is stored before FramesOf reads it, and the whole state
// before the first decode.
void StartFlc(uint8_t* data, int32_t x, int32_t y, int32_t flags, int32_t table,
              uint8_t* sharedFrames) {
  current = sharedFrames && !NameOf(data) ? sharedFrames : data;
  // A loaded file shorter than the header holds no magic and no room for the playback state; the
  // spool buffer and a header copy of a shared source always have the header's bytes.
  if (data != SpoolBuffer && !sharedFrames && LoadedSize(data) < static_cast<uint32_t>(kFlcHeaderSize))
    Damaged();
  if (sharedFrames && LoadedSize(sharedFrames) < static_cast<uint32_t>(kFlcHeaderSize)) Damaged();
  if (FlcHalf(data, kFlcMagicAt) != kFlcMagic) Fatal("Attempt to play non-FLC file");
  Put32(data + kFlcSourceAt, sharedFrames ? RememberSource(sharedFrames) : 0);
  if (sharedFrames) Put32(data + kFlcLoopAt, FlcWord(sharedFrames, kFlcLoopAt));
  Frames frames = FramesOf(data);
  uint32_t first = kFlcHeaderSize;
  // A prefix chunk of 1000 bytes moves the start from 128 to 1128; Decode checks that a frame fits
  // there.
  if (frames.size >= first + kChunkHeaderSize &&
      FlcHalf(frames.base, static_cast<int32_t>(first) + 4) == kFlcPrefixChunk)
    first += U32(frames.base + first);

  int32_t width = FlcHalf(data, kFlcWidthAt);
  int32_t height = FlcHalf(data, kFlcHeightAt);
  // Tests the position as passed, before centring. The cut goes into the header because Decode
  // takes the height from there.
  if (x == kFlcViewWindowX && y == kFlcViewWindowY && height > kFlcViewWindowRows) {
    height = kFlcViewWindowRows;
    uint16_t cut = static_cast<uint16_t>(height);
    std::memcpy(data + kFlcHeightAt, &cut, 2);
  }
  int32_t scale = (flags & kFlcDoubled) ? 2 : 1;
  Put32(data + kFlcTimeAt, 0);
  Put32(data + kFlcCounterAt, 0);
  Put32(data + kFlcNextAt, static_cast<int32_t>(first));
  // A picture one pixel too wide still rounds to 0 here, so the check below tests the far edges as
  // well.
  if (x < 0) x = (kScreenWidth - width * scale) / 2;
  if (y < 0) y = (kScreenHeight - height * scale) / 2;
  if (x < 0 || y < 0 || x + width * scale > kScreenWidth || y + height * scale > kScreenHeight)
    Fatal("Flic does not fit on the screen");
  Put32(data + kFlcXAt, x);
  Put32(data + kFlcYAt, y);
  Put32(data + kFlcScaleAt, scale);
  Put32(data + kFlcFlagsAt, flags);
  Put32(data + kFlcSpoolLoopedAt, 0);
  Put32(data + kFlcLoopedAt, 0);
  if (table < 0 || table >= kPaletteTableCount) table = kFlcDefaultTable;
  Put32(data + kFlcTableAt, table);
  FlcPalette = PaletteTable(table);
  DecodeFlcFrames(data, 1);
}

// Sets `current` and FlcPalette anew, since another animation may have been decoded in between. An
// unnamed header copy is reported under its shared source.
void DecodeFlcFrames(uint8_t* data, int32_t count) {
  if (!data) return;
  current = data;
  if (!NameOf(data) && data != SpoolBuffer) {
    int32_t source = FlcWord(data, kFlcSourceAt);
    if (source > 0 && source <= kSharedSources && sharedSources[source - 1])
      current = sharedSources[source - 1];
  }
  int32_t table = FlcWord(data, kFlcTableAt);
  if (table < 0 || table >= kPaletteTableCount) Damaged();
  FlcPalette = PaletteTable(table);
  if (FlcWord(data, kFlcScaleAt) == 2)
    Decode<2>(data, count);
  else
    Decode<1>(data, count);
}
