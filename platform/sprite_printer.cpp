#include <algorithm>

#include <emmintrin.h>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/sprites.h"
#include "platform/printers_internal.h"

ClipRect ClipWindow{0, kScreenWidth, 0, kScreenHeight};
PrintTarget DrawTarget{0, kScreenWidth, kScreenHeight, -16, 24};

int32_t DrawDepth = 0;
int32_t WritePriority = 0;
int32_t NoDepthTest = 0;
int32_t SpriteRemap = 1;
int32_t SpritePaletteShift = 0;
int32_t SpriteIdOffset = 0;

namespace {

constexpr int32_t kMaxDepth = 501;
constexpr int32_t kFalloffCentre = 640;
constexpr int32_t kFalloffReach = 639;
constexpr int32_t kRemapColours = 6;  // the five teams and the grey persons

enum class Mode { kWrite, kNoTest, kFalloff, kDefault };

// Column priorities of the visible columns of one print.
uint8_t columnPriority[kMapBufferWidth];

int32_t FloorDiv4(int32_t v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); }

bool TeamColoured(int32_t table) {
  return table == kSpriteTable || table == kMenTable || table == kHqTable;
}

// The palette of a print: the bank's table, moved to the colour set and shifted as asked.
struct Colours {
  const uint16_t* plain;
  const uint16_t* dark;
};
Colours PrintColours() {
  int32_t table = BankPalette;
  if (TeamColoured(table) && SpriteRemap >= 0 && SpriteRemap < kRemapColours)
    table += 2 * SpriteRemap;
  constexpr int32_t kTotal = kPaletteTableCount * kPaletteEntries;
  int32_t base = table * kPaletteEntries + SpritePaletteShift / 2;
  if (base < 0 || base + kPaletteEntries > kTotal) base = table * kPaletteEntries;
  Colours c;
  c.plain = PaletteTables + base;
  c.dark = base + 2 * kPaletteEntries <= kTotal ? c.plain + kPaletteEntries : c.plain;
  return c;
}

// 16-bit lanes: kOutside[n] has every lane set but the first n, kOutside[8 + n] every lane but
// the last n.
struct LaneMasks {
  alignas(16) uint16_t lanes[17][8];
  constexpr LaneMasks() : lanes{} {
    for (int n = 0; n <= 8; ++n)
      for (int j = 0; j < 8; ++j) {
        lanes[n][j] = j < n ? 0 : 0xFFFF;
        if (n > 0) lanes[8 + n][j] = j >= 8 - n ? 0 : 0xFFFF;
      }
  }
};
constexpr LaneMasks kOutside;

// The colours of eight codes from src, in target-column order (mirrored: the first code in the
// last lane); with Dark, a code over an odd depth takes the entry `step` further on.
template <int Dir, bool Dark>
inline __m128i Colours8(const uint8_t* src, const uint8_t* qLow, const uint16_t* plain, int32_t step) {
  auto at = [&](int lane) {
    const int k = Dir > 0 ? lane : 7 - lane;
    if constexpr (Dark) return static_cast<int>(plain[src[k] + (qLow[lane] & 1) * step]);
    return static_cast<int>(plain[src[k]]);
  };
  __m128i v = _mm_cvtsi32_si128(at(0));
  v = _mm_insert_epi16(v, at(1), 1);
  v = _mm_insert_epi16(v, at(2), 2);
  v = _mm_insert_epi16(v, at(3), 3);
  v = _mm_insert_epi16(v, at(4), 4);
  v = _mm_insert_epi16(v, at(5), 5);
  v = _mm_insert_epi16(v, at(6), 6);
  return _mm_insert_epi16(v, at(7), 7);
}

// The default mode's draw over one coded row of w pixels: a pixel shows where the depth under it
// lies below pp, through the dark half of the table (`step` entries on) where that depth is odd.
// Up to eight pixels of a run go at once, over the eight target columns from the first pixel on
// (mirrored: up to it), when the row, its depth bytes and the bank can be read that far; the
// columns past the run keep their pixels. Returns the byte after the row.
template <int Dir>
const uint8_t* DefaultRow(const uint8_t* src, int32_t w, uint16_t* dst, const uint8_t* pri,
                          const uint16_t* plain, int32_t step, uint8_t pp, const uint16_t* dstLo,
                          const uint16_t* dstHi, const uint8_t* priLo, const uint8_t* priHi) {
  const __m128i limit = _mm_set1_epi8(static_cast<char>(pp));
  const uint8_t* const bankEnd = BankEnd;
  int32_t c = 0;
  while (c < w) {
    if (*src == 0) {
      c += src[1];
      src += 2;
      continue;
    }
    uint16_t* d = dst + Dir * c;
    const uint8_t* q = pri + Dir * c;
    uint16_t* low = Dir > 0 ? d : d - 7;
    const uint8_t* qLow = Dir > 0 ? q : q - 7;
    if (src + 8 <= bankEnd && low >= dstLo && low + 8 <= dstHi && qLow >= priLo && qLow + 8 <= priHi) {
      const __m128i codes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
      const int zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(codes, _mm_setzero_si128())) & 0xFF;
      const int32_t n = std::min<int32_t>(zeros ? __builtin_ctz(static_cast<unsigned>(zeros)) : 8, w - c);
      const __m128i depth = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(qLow));
      const __m128i behind = _mm_cmpeq_epi8(_mm_max_epu8(depth, limit), depth);  // depth >= pp
      const __m128i keep = _mm_or_si128(
          _mm_unpacklo_epi8(behind, behind),
          _mm_load_si128(reinterpret_cast<const __m128i*>(kOutside.lanes[Dir > 0 ? n : 8 + n])));
      // Shadowed depths are rare: without one the colours come from the plain half alone.
      const bool shadowed = step != 0 && (_mm_movemask_epi8(_mm_slli_epi16(depth, 7)) & 0xFF) != 0;
      const __m128i now = shadowed ? Colours8<Dir, true>(src, qLow, plain, step)
                                   : Colours8<Dir, false>(src, qLow, plain, step);
      __m128i* out = reinterpret_cast<__m128i*>(low);
      const __m128i old = _mm_loadu_si128(out);
      _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, now)));
      src += n;
      c += n;
      continue;
    }
    const uint8_t depth = *q;
    const uint16_t v = plain[*src++ + (depth & 1) * step], old = *d;
    *d = depth < pp ? v : old;
    ++c;
  }
  return src;
}

template <Mode M, int Dir>
void DrawRuns(const uint8_t* src, int32_t w, int32_t h, int32_t r0, int32_t r1, int32_t c0,
              int32_t c1, int32_t x, int32_t y, int32_t p, bool noDarken, Colours colours) {
  uint16_t* buffer = TargetBuffer();
  const int32_t pitch = DrawTarget.width;
  const uint16_t* bufferEnd = buffer + static_cast<ptrdiff_t>(pitch) * DrawTarget.height;
  const int32_t span = c1 - c0;
  const int32_t firstCol = x + Dir * c0;  // the screen column of frame column c0
  const int32_t lowCol = Dir > 0 ? firstCol : firstCol - span + 1;
  const uint16_t* plain = colours.plain;
  const uint16_t* dark = noDarken ? colours.plain : colours.dark;
  const uint8_t pp = static_cast<uint8_t>(p);
  // Sprites lie scattered over buffers larger than the cache: ask for every row at once, so that
  // the misses overlap instead of coming one after another.
  {
    const int32_t pyLo = y + r0 - DrawTarget.priorityY, pxLo = lowCol - DrawTarget.priorityX;
    const bool priInside = PriorityMap && pxLo >= 0 && pxLo + span <= kMapBufferWidth;
    for (int32_t r = r0; r < r1; ++r) {
      const uint16_t* line = buffer + static_cast<ptrdiff_t>(y + r) * pitch + lowCol;
      __builtin_prefetch(line, 1);
      __builtin_prefetch(line + span - 1, 1);
      const int32_t py = pyLo + (r - r0);
      if (priInside && py >= 0 && py < kPriorityMapHeight) {
        const uint8_t* pri = PriorityMap + static_cast<ptrdiff_t>(py) * kMapBufferWidth + pxLo;
        __builtin_prefetch(pri, M == Mode::kWrite);
        __builtin_prefetch(pri + span - 1, M == Mode::kWrite);
      }
    }
  }
  for (int32_t r = 0; r < h; ++r) {
    if (r < r0) {
      src = SkipRunRow(src, w);
      continue;
    }
    if (r >= r1) break;
    PriorityRow row(y + r, lowCol, span, M == Mode::kWrite);
    uint16_t* dst = buffer + static_cast<ptrdiff_t>(y + r) * pitch + firstCol;
    uint8_t* pri = row.At(firstCol);
    const bool whole = c0 == 0 && c1 == w;  // no column cut off: no column test
    if constexpr (M == Mode::kDefault) {
      if (whole) {
        src = DefaultRow<Dir>(src, w, dst, pri, plain, static_cast<int32_t>(dark - plain), pp,
                              buffer, bufferEnd, row.ReadableFrom(), row.ReadableTo());
        continue;
      }
    }
    int32_t c = 0;
    while (c < w) {
      uint8_t b = *src++;
      if (b == 0) {
        c += *src++;
        continue;
      }
      if (whole || (c >= c0 && c < c1)) {
        int32_t k = c - c0;
        uint16_t* d = dst + Dir * k;
        uint8_t* q = pri + Dir * k;
        // The depth tests choose between the old pixel and the new one without a jump: which
        // way they go changes from pixel to pixel.
        if constexpr (M == Mode::kWrite) {
          if (columnPriority[k] > *q) {
            *d = plain[b];
            *q = columnPriority[k];
          }
        } else if constexpr (M == Mode::kNoTest) {
          *d = plain[b];
        } else if constexpr (M == Mode::kFalloff) {
          const uint16_t v = plain[b], old = *d;
          *d = *q < columnPriority[k] ? v : old;
        } else {
          const uint8_t depth = *q;
          const uint16_t v = (depth & 1) ? dark[b] : plain[b], old = *d;
          *d = depth < pp ? v : old;
        }
      }
      ++c;
    }
  }
}

template <Mode M>
void DrawRunsIn(int dir, const uint8_t* src, int32_t w, int32_t h, int32_t r0, int32_t r1,
                int32_t c0, int32_t c1, int32_t x, int32_t y, int32_t p, bool noDarken,
                Colours colours) {
  if (dir > 0)
    DrawRuns<M, 1>(src, w, h, r0, r1, c0, c1, x, y, p, noDarken, colours);
  else
    DrawRuns<M, -1>(src, w, h, r0, r1, c0, c1, x, y, p, noDarken, colours);
}

bool PrintShadow(const uint8_t* frame, const FrameHeader& f, int32_t x, int32_t y, int32_t p,
                 uint32_t flags, PrintedRect* covered) {
  x += f.dx;
  y += f.dy;
  const ClipRect& clip = ClipWindow;
  int32_t c0 = std::max(0, clip.left - x), c1 = std::min<int32_t>(f.w, clip.right - x);
  int32_t r0 = std::max(0, clip.top - y), r1 = std::min<int32_t>(f.h, clip.bottom - y);
  if (c0 >= c1 || r0 >= r1) return false;
  bool write = WritePriority && !(flags & kPrintNoPriorityWrite);
  const uint16_t half = static_cast<uint16_t>(HalfMask);
  const uint8_t pp = static_cast<uint8_t>(p);
  const int32_t rowBytes = (f.w + 7) / 8;
  uint16_t* buffer = TargetBuffer();
  for (int32_t r = r0; r < r1; ++r) {
    const uint8_t* bits = frame + kFrameHeaderSize + static_cast<ptrdiff_t>(r) * rowBytes;
    PriorityRow row(y + r, x + c0, c1 - c0, write);
    uint16_t* dst = buffer + static_cast<ptrdiff_t>(y + r) * DrawTarget.width + x + c0;
    uint8_t* pri = row.At(x + c0);
    for (int32_t c = c0; c < c1; ++c) {
      if (!(bits[c >> 3] & (0x80 >> (c & 7)))) continue;
      uint8_t& q = pri[c - c0];
      if (q >= pp || (q & 1)) continue;
      uint16_t& d = dst[c - c0];
      d = static_cast<uint16_t>((d & half) >> 1);
      if (write) q |= 1;
    }
  }
  *covered = {x + c0, y + r0, c1 - c0, r1 - r0};
  return true;
}

}  // namespace

bool PrintFrame(int32_t id, int32_t x, int32_t y, int32_t p, PrintedRect* covered) {
  const uint8_t* frame = GetSpriteFrame(id);
  if (!frame || p < 0) return false;
  if (p > 255) p = 254;
  FrameHeader f = ReadFrameHeader(frame);
  uint32_t flags = static_cast<uint32_t>(id) & kPrintFlagMask;
  if (BankShadow) return PrintShadow(frame, f, x, y, p, flags, covered);
  // Pointer images and bit glyphs are drawn by their own layers, never as sprites.
  if (BankCoding != FrameCoding::kRuns) return false;

  const int32_t anchor = x;
  const bool mirror = (flags & kPrintMirror) != 0;
  const int dir = mirror ? -1 : 1;
  x = mirror ? x - f.dx : x + f.dx;
  y += f.dy;
  const ClipRect& clip = ClipWindow;
  int32_t c0, c1;
  if (!mirror) {
    c0 = std::max(0, clip.left - x);
    c1 = std::min<int32_t>(f.w, clip.right - x);
  } else {
    c0 = std::max(0, x - clip.right + 1);
    c1 = std::min<int32_t>(f.w, x - clip.left + 1);
  }
  int32_t r0 = std::max(0, clip.top - y), r1 = std::min<int32_t>(f.h, clip.bottom - y);
  if (c0 >= c1 || r0 >= r1) return false;

  Mode mode = Mode::kDefault;
  if (WritePriority && !(flags & kPrintNoPriorityWrite))
    mode = Mode::kWrite;
  else if (NoDepthTest || (flags & kPrintNoDepthTest))
    mode = Mode::kNoTest;
  else if (flags & kPrintFalloff)
    mode = Mode::kFalloff;
  if (mode == Mode::kWrite || mode == Mode::kFalloff) {
    const int8_t* falloff = (flags & kPrintFlatFalloff) ? DummyAdjust : PriorityAdjust;
    for (int32_t c = c0; c < c1; ++c) {
      int32_t d = std::clamp(x + dir * c - anchor, -kFalloffReach, kFalloffReach);
      columnPriority[c - c0] = static_cast<uint8_t>(std::max(p + falloff[kFalloffCentre - d], 0) + 2);
    }
  }

  const uint8_t* rows = frame + kFrameHeaderSize;
  Colours colours = PrintColours();
  bool noDarken = (flags & kPrintNoDarken) != 0;
  switch (mode) {
    case Mode::kWrite:
      DrawRunsIn<Mode::kWrite>(dir, rows, f.w, f.h, r0, r1, c0, c1, x, y, p, noDarken, colours);
      break;
    case Mode::kNoTest:
      DrawRunsIn<Mode::kNoTest>(dir, rows, f.w, f.h, r0, r1, c0, c1, x, y, p, noDarken, colours);
      break;
    case Mode::kFalloff:
      DrawRunsIn<Mode::kFalloff>(dir, rows, f.w, f.h, r0, r1, c0, c1, x, y, p, noDarken, colours);
      break;
    case Mode::kDefault:
      DrawRunsIn<Mode::kDefault>(dir, rows, f.w, f.h, r0, r1, c0, c1, x, y, p, noDarken, colours);
      break;
  }
  int32_t left = mirror ? x - c1 + 1 : x + c0;
  *covered = {left, y + r0, c1 - c0, r1 - r0};
  return true;
}

REGN* PrintSprite(int32_t id, int32_t x, int32_t y) {
  int32_t p = 2 * FloorDiv4(std::min(DrawDepth, kMaxDepth)) + 4;
  uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  REGN* result = nullptr;
  if (number == 0) {
    // Sprite id 0 is no sprite.
  } else if (number < static_cast<uint32_t>(kCompositeBase)) {
    PrintedRect r;
    if (PrintFrame(id, x, y, p, &r)) result = AddRestoreRegn(r.x, r.y, r.w, r.h);
  } else if (int32_t n = static_cast<int32_t>(number) - kCompositeBase; n >= CompositeCount) {
    SetErrorDetail("Attempt to print illegal frame no.", n);
  } else {
    const uint32_t F = static_cast<uint32_t>(id) & 0xFF000000u;
    const bool mirror = (F & kPrintMirror) != 0;
    PrintedRect unused;
    for (const CompositePart* part = CompositeSprites[n].parts; part->id != -1; ++part) {
      uint32_t partId = static_cast<uint32_t>(part->id) ^ F;
      p += 2 * part->depthStep;
      if (partId & kPrintFrameOffset) partId += static_cast<uint32_t>(SpriteIdOffset);
      PrintFrame(static_cast<int32_t>(partId), mirror ? x - part->dx : x + part->dx, y + part->dy,
                 p, &unused);
    }
    if (const CompositeBox* box = CompositeSprites[n].box) {
      int32_t bx = mirror ? x - box->x - box->w : x + box->x;
      int32_t by = y + box->y;
      int32_t left = std::max(bx, ClipWindow.left), right = std::min(bx + box->w, ClipWindow.right);
      int32_t top = std::max(by, ClipWindow.top), bottom = std::min(by + box->h, ClipWindow.bottom);
      if (left < right && top < bottom) result = AddRestoreRegn(left, top, right - left, bottom - top);
    }
  }
  SpriteRemap = 1;
  SpritePaletteShift = 0;
  return result;
}
