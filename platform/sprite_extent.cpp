/*
 * Computes the rectangle a sprite would cover and whether its depth meets a limit, without
 * drawing. MeasureSprite turns the depth into a print priority and resolves composites into parts;
 * MeasureFrame widens the shared extent by one frame. The steps follow PrintSprite and PrintFrame,
 * but ClipWindow is not applied.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/printers.h"
#include "platform/sprites.h"

namespace {

constexpr int32_t kMaxDepth = 501;
constexpr int32_t kFalloffCentre = 640;
constexpr int32_t kFalloffReach = 639;

// Rounds down for negative values too: -5 gives -((5 + 3) / 4) = -2, where plain division gives
// -1.
int32_t FloorDiv4(int32_t v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); }

// One frame of the print at priority p: false when it draws nothing.
bool MeasureFrame(int32_t id, int32_t x, int32_t y, int32_t p, SpriteExtent* e) {
  // This lookup must come first: it sets the BankShadow and BankCoding tested below.
  const uint8_t* frame = GetSpriteFrame(id);
  if (!frame || p < 0) return false;
  if (p > 255) e->depthCapped = true;
  if (!BankShadow && BankCoding != FrameCoding::kRuns) return false;
  const FrameHeader f = ReadFrameHeader(frame);
  const uint32_t flags = static_cast<uint32_t>(id) & kPrintFlagMask;
  const bool mirror = !BankShadow && (flags & kPrintMirror);
  // Mirroring turns the frame about column x: with x = 100, dx = -3 and w = 10, columns 97 to 106
  // become 94 to 103.
  const int32_t left = mirror ? x - f.dx - f.w + 1 : x + f.dx;
  if (f.w <= 0 || f.h <= 0) return false;
  // The column priorities fall off with the distance from the anchor; the farthest column has
  // the lowest.
  const int32_t reach = std::min(std::max(std::abs(f.dx), std::abs(f.dx + f.w - 1)), kFalloffReach);
  const int8_t* falloff = (flags & kPrintFlatFalloff) ? DummyAdjust : PriorityAdjust;
  if (falloff && std::min(p, 254) + falloff[kFalloffCentre - reach] < 0) e->depthCapped = true;
  e->left = std::min(e->left, left);
  e->right = std::max(e->right, left + f.w);
  e->top = std::min(e->top, y + f.dy);
  e->bottom = std::max(e->bottom, y + f.dy + f.h);
  return true;
}

}  // namespace

bool MeasureSprite(int32_t id, int32_t x, int32_t y, int32_t depth, SpriteExtent* e) {
  *e = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, depth > kMaxDepth};
  // Depth 10 gives 2 * 2 + 4 = 8, and the cap of 501 gives 254.
  int32_t p = 2 * FloorDiv4(std::min(depth, kMaxDepth)) + 4;
  const uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  bool any = false;
  if (number == 0) return false;
  if (number < static_cast<uint32_t>(kCompositeBase)) {
    any = MeasureFrame(id, x, y, p, e);
  } else if (const int32_t n = static_cast<int32_t>(number) - kCompositeBase; n < CompositeCount) {
    const uint32_t F = static_cast<uint32_t>(id) & 0xFF000000u;
    const bool mirror = (F & kPrintMirror) != 0;
    for (const CompositePart* part = CompositeSprites[n].parts; part->id != -1; ++part) {
      uint32_t partId = static_cast<uint32_t>(part->id) ^ F;
      // The step accumulates over the parts, including those that draw nothing, so their order
      // matters.
      p += 2 * part->depthStep;
      if (partId & kPrintFrameOffset) partId += static_cast<uint32_t>(SpriteIdOffset);
      any |= MeasureFrame(static_cast<int32_t>(partId), mirror ? x - part->dx : x + part->dx,
                          y + part->dy, p, e);
    }
  }
  return any;
}
