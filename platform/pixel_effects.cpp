#include "platform/pixel_effects.h"

#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/screen_buffers.h"

int16_t* SineTable = nullptr;

namespace {

uint16_t* PixelAt(int32_t x, int32_t y) {
  if (!WorkBuffer || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return nullptr;
  return WorkBuffer + static_cast<ptrdiff_t>(y) * kScreenWidth + x;
}

uint16_t Halved(uint16_t p) { return static_cast<uint16_t>((p & HalfMask) >> 1); }

// Grey at the pixel's lightness, in plain 16-bit arithmetic as the rows do it eight at a time.
uint16_t Grey565(uint16_t p) {
  const int16_t r6 = static_cast<int16_t>(p >> 10 & 0x3E), g6 = static_cast<int16_t>(p >> 5 & 63);
  const int16_t b6 = static_cast<int16_t>((p & 31) << 1);
  const auto s = static_cast<uint16_t>(std::max(r6, std::max(g6, b6)) + std::min(r6, std::min(g6, b6)));
  return static_cast<uint16_t>((s >> 2) << 11 | (s >> 1) << 5 | s >> 2);
}

uint16_t Grey555(uint16_t p) {
  const int16_t r = static_cast<int16_t>(p >> 10 & 31), g = static_cast<int16_t>(p >> 5 & 31);
  const int16_t b = static_cast<int16_t>(p & 31);
  const auto v = static_cast<uint16_t>((std::max(r, std::max(g, b)) + std::min(r, std::min(g, b))) >> 1);
  return static_cast<uint16_t>((p & 0x8000) | v << 10 | v << 5 | v);
}

// The part of a rectangle inside the work buffer; false when nothing of it is.
bool InsideWork(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& x0, int32_t& y0,
                int32_t& x1, int32_t& y1) {
  if (!WorkBuffer || w <= 0 || h <= 0) return false;
  x0 = std::max(x, 0);
  x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, kScreenWidth));
  y0 = std::max(y, 0);
  y1 = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, kScreenHeight));
  return x0 < x1 && y0 < y1;
}

// Whole rows of the effects, sixteen pixels at a time in the compiler's vectors, built twice
// where the compiler can: for processors with 256-bit vectors and for the rest; the loader picks
// one. The pixels past the last sixteen go one by one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KV_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KV_ROW_CLONES
#endif

typedef int16_t Lanes __attribute__((vector_size(32)));
typedef uint16_t UnsignedLanes __attribute__((vector_size(32)));

// `block` turns sixteen pixels in place, `one` a single pixel. (Vectors go by reference: by value
// they would be passed differently with and without 256-bit registers.)
template <typename Block, typename One>
inline void EachBlock(uint16_t* p, int32_t n, Block block, One one) {
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    UnsignedLanes u;
    std::memcpy(&u, p + i, sizeof u);
    block(u);
    std::memcpy(p + i, &u, sizeof u);
  }
  for (; i < n; ++i) p[i] = one(p[i]);
}

// The largest plus the smallest of three channels, lane by lane.
inline void MaxPlusMin(const Lanes& a, const Lanes& b, const Lanes& c, UnsignedLanes& out) {
  Lanes hi = a > b ? a : b, lo = a < b ? a : b;
  hi = hi > c ? hi : c;
  lo = lo < c ? lo : c;
  out = reinterpret_cast<UnsignedLanes>(hi + lo);
}

KV_ROW_CLONES void GreyRow565(uint16_t* p, int32_t n) {
  EachBlock(
      p, n,
      [](UnsignedLanes& u) {
        UnsignedLanes s;
        MaxPlusMin(reinterpret_cast<Lanes>(u >> 10) & 0x3E, reinterpret_cast<Lanes>(u >> 5) & 63,
                   (reinterpret_cast<Lanes>(u) & 31) << 1, s);
        u = (s >> 2) << 11 | (s >> 1) << 5 | s >> 2;
      },
      Grey565);
}

KV_ROW_CLONES void GreyRow555(uint16_t* p, int32_t n) {
  EachBlock(
      p, n,
      [](UnsignedLanes& u) {
        UnsignedLanes l;
        MaxPlusMin(reinterpret_cast<Lanes>(u >> 10) & 31, reinterpret_cast<Lanes>(u >> 5) & 31,
                   reinterpret_cast<Lanes>(u) & 31, l);
        l >>= 1;
        u = (u & 0x8000) | l << 10 | l << 5 | l;
      },
      Grey555);
}

KV_ROW_CLONES void HalveRow(uint16_t* p, int32_t n, uint16_t mask) {
  EachBlock(
      p, n, [mask](UnsignedLanes& u) { u = (u & mask) >> 1; },
      [mask](uint16_t v) { return static_cast<uint16_t>((v & mask) >> 1); });
}

// Calls `row` (pixels, count) for every row of the rectangle that lies inside the work buffer.
template <typename Row>
void ForRows(int32_t x, int32_t y, int32_t w, int32_t h, Row row) {
  int32_t x0, y0, x1, y1;
  if (!InsideWork(x, y, w, h, x0, y0, x1, y1)) return;
  for (int32_t r = y0; r < y1; ++r) row(WorkBuffer + static_cast<ptrdiff_t>(r) * kScreenWidth + x0, x1 - x0);
}

// Applies `effect` to every pixel of the rectangle that lies inside the work buffer.
template <typename Effect>
void ForRect(int32_t x, int32_t y, int32_t w, int32_t h, Effect effect) {
  ForRows(x, y, w, h, [effect](uint16_t* p, int32_t n) {
    for (int32_t i = 0; i < n; ++i) p[i] = effect(p[i]);
  });
}

}  // namespace

void DarkenPixel(int32_t x, int32_t y) {
  if (uint16_t* p = PixelAt(x, y)) *p = Halved(Halved(*p));
}

void BrightenPixel(int32_t x, int32_t y) {
  uint16_t* p = PixelAt(x, y);
  if (!p) return;
  const uint32_t v = *p, d = (v & HalfMask) >> 1;
  uint32_t out = v & ~(RedMask | GreenMask | BlueMask);
  for (uint32_t mask : {RedMask, GreenMask, BlueMask})
    out |= std::min((v & mask) + (d & mask), mask);
  *p = static_cast<uint16_t>(out);
}

void DarkenRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto mask = static_cast<uint16_t>(HalfMask);
  ForRows(x, y, w, h, [mask](uint16_t* p, int32_t n) { HalveRow(p, n, mask); });
}

void GreyRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (PixelFormat == 2) ForRows(x, y, w, h, GreyRow565);
  if (PixelFormat == 1) ForRows(x, y, w, h, GreyRow555);
}

void ShadeSweep(int32_t x, int32_t y, int32_t w, int32_t h, int32_t angle, int32_t darken) {
  if (!SineTable || w <= 0 || h <= 0) return;
  angle = std::clamp(angle, 0, kSweepTurn - 1);
  const int64_t s = SineTable[angle], c = SineTable[angle + kSweepTurn / 4];
  int64_t slope = s != 0 ? c * 4096 / s : (c < 0 ? -c : c) * 4096;
  slope = std::clamp<int64_t>(slope, -4096 * int64_t{h}, 4096 * int64_t{h});
  const int32_t m = w / 2;
  auto line = [&](int32_t i) { return h / 2 - (int64_t{i - m} * slope) / 4096; };

  auto shade = [darken](uint16_t p) -> uint16_t {
    if (darken) return Halved(p);
    return PixelFormat == 2 ? Grey565(p) : PixelFormat == 1 ? Grey555(p) : p;
  };
  // Column i of the left half is shaded above row B(i), of the right half from row B(i) down.
  auto shadeColumn = [&](int32_t i, int32_t b) {
    if (i < m)
      ForRect(x + i, y, 1, b, shade);
    else
      ForRect(x + i, y + b, 1, h - b, shade);
  };
  // In the half the hand is in, B follows the hand's line from the centre column outwards while
  // the line stays inside the rectangle, then keeps the clamped row where it left. In the other
  // half B is h: the left half (hand still right of 6 o'clock) is shaded whole, the right half
  // (hand past it) not at all.
  const bool rightHalf = angle < kSweepTurn / 2;
  const int32_t first = rightHalf ? m : m - 1, step = rightHalf ? 1 : -1;
  bool outside = false;
  int32_t clamped = 0;
  for (int32_t i = first; i >= 0 && i < w; i += step) {
    if (!outside) {
      const int64_t l = line(i);
      if (l >= 0 && l < h) {
        shadeColumn(i, static_cast<int32_t>(l));
        continue;
      }
      outside = true;
      clamped = static_cast<int32_t>(std::clamp<int64_t>(l, 0, h));
    }
    shadeColumn(i, clamped);
  }
  for (int32_t i = rightHalf ? 0 : m; rightHalf ? i < m : i < w; ++i) shadeColumn(i, h);
}

int32_t RoundTo2Digits(int32_t v) {
  int32_t step = v < 100 ? 1 : v < 1000 ? 10 : v < 10000 ? 100 : v < 100000 ? 1000 : 5000;
  return v - v % step;
}
