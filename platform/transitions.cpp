/*
 * Replaces a rectangle of the screen with the same rectangle of an 800-pixel-wide picture, in
 * small steps. ScreenTransition and WipeFromCentre cut the rectangle to the screen and build an
 * Effect, whose pattern methods draw through Row, Column and Blit in coordinates shared by picture
 * and screen. Drawing needs the screen locked: the lock is given up for the pause after a step and
 * taken again before the next one, and a null ScreenBase after locking ends the effect. Several
 * patterns stop short of an edge and rely on a last full copy through CopyRectRows.
 */
#include "platform/transitions.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/transitions_internal.h"

void SleepMilliseconds(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
void (*TransitionPause)(int32_t ms) = SleepMilliseconds;

namespace {

constexpr int32_t kPictureWidth = kScreenWidth;  // every picture here has 800-pixel rows
constexpr int32_t kPictureHeight = kScreenHeight;

// Steps of the pushing edges before they give up: far more than any edge needs to cross.
constexpr int32_t kMaxEdgeSteps = 8192;

// The trailing () zero-fills the array, and the nothrow form turns a failed allocation into a null
// that goes to NewFailed instead of an exception.
template <typename T>
std::unique_ptr<T[]> RowArray(int32_t rows) {
  std::unique_ptr<T[]> a(new (std::nothrow) T[static_cast<size_t>(rows)]());
  if (!a) NewFailed();
  return a;
}

// One run over a rectangle with inclusive corners. The rectangle must not be empty and must lie on
// the screen, which the callers ensure with OnScreen; the picture is borrowed, not owned.
class Effect {
 public:
  Effect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint16_t* picture, int32_t speed)
      : x1_(x1), y1_(y1), x2_(x2), y2_(y2), w_(x2 - x1 + 1), h_(y2 - y1 + 1), pic_(picture),
        speed_(speed) {}

  void Run(char letter);
  void WipeRows(int32_t pause);
  void WipeColumns(int32_t pause);

 private:
  // Copies w x h pixels from (sx, sy) of a picture to screen (dx, dy), cut at the rectangle's
  // edges and at the picture's.
  void Blit(const uint16_t* from, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t w,
            int32_t h) const {
    if (!from || !ScreenBase) return;
    // Source and destination starts move by the same amount, so each pixel keeps its place. With
    // x1_ = 100, dx = 90 and sx = 0 the cut is 10: the copy starts at screen column 100 from
    // picture column 10 and is 10 pixels narrower.
    int32_t cut = std::max({x1_ - dx, -sx, 0});
    sx += cut, dx += cut, w -= cut;
    cut = std::max({y1_ - dy, -sy, 0});
    sy += cut, dy += cut, h -= cut;
    w = std::min({w, x2_ - dx + 1, kPictureWidth - sx});
    h = std::min({h, y2_ - dy + 1, kPictureHeight - sy});
    if (w <= 0 || h <= 0) return;
    ScreenChanged(dx, dy, w, h);
    for (int32_t r = 0; r < h; ++r)
      CopyPixels(ScreenAddress(dx, dy + r),
                 from + static_cast<ptrdiff_t>(sy + r) * kPictureWidth + sx, w);
  }
  // The two rows may differ: TopDown and BottomUp repeat one picture row over several screen rows.
  void Row(int32_t pictureRow, int32_t screenRow) const {
    Blit(pic_, x1_, pictureRow, x1_, screenRow, w_, 1);
  }
  void Column(int32_t x) const { Blit(pic_, x, y1_, x, y1_, 1, h_); }

  // Shows the step and pauses; false when the screen went away meanwhile.
  bool Step(int32_t pause) {
    // The lock is taken again after the pause, so the pattern can go on drawing at once and Run
    // still has a lock to release at the end.
    UnlockScreen();
    TransitionPause(pause);
    LockScreen();
    return ScreenBase != nullptr;
  }
  // For the effects that lock the screen only while they draw a step.
  static bool Lock() {
    LockScreen();
    return ScreenBase != nullptr;
  }
  static void UnlockAndPause(int32_t pause) {
    UnlockScreen();
    TransitionPause(pause);
  }
  void FinalCopy() const { CopyRectRows(x1_, y1_, x2_, y2_, pic_); }
  int32_t Speed(int32_t fallback) const { return speed_ ? speed_ : fallback; }
  // Integer division: a higher speed shortens the pause until it reaches 0, as with base 2 and
  // speed 3.
  int32_t Pause(int32_t base, int32_t fallback) const { return speed_ ? base / speed_ : fallback; }

  void TopDown();
  void BottomUp();
  void Corner(bool right, bool bottom);
  void Cross();
  void SlideFromTop();
  void SlideFromBottom();
  void SlideFromRight();
  void SlideFromLeft();
  void EdgesInward(bool columns);
  void Blinds(bool bottomFirst);
  void Scatter();
  void Ragged(bool push);
  void Rows();
  void Roll();

  // One row of a pushing edge at offset d: the new picture up to it, the old one after it.
  void PushRow(int32_t i, int32_t d) const {
    // With w_ = 100 and d = 30 the new picture fills 31 columns and the first 69 columns of the
    // old row follow, so the old picture looks pushed to the right. At d = w_ - 1 the second copy
    // has width 0 and Blit skips it.
    int32_t y = y1_ + i;
    d = std::clamp(d, 0, w_ - 1);
    Blit(pic_, x1_, y, x1_, y, d + 1, 1);
    Blit(reinterpret_cast<const uint16_t*>(MapBuffer), x1_, y, x1_ + d + 1, y, w_ - d - 1, 1);
  }

  int32_t x1_, y1_, x2_, y2_, w_, h_;
  const uint16_t* pic_;
  int32_t speed_;
};

// A band of repeated picture rows travels down. With y1_ = 0 and s = 20, step k = 5 fills screen
// rows 5 to 25 with picture row 5; step 6 overwrites from row 6 on and leaves row 5 correct. The
// first loop grows the band and the last one shrinks it at the bottom edge, so no final copy is
// needed.
void Effect::TopDown() {
  const int32_t s = Speed(20);
  for (int32_t r = y1_; r <= std::min(y2_, y1_ + s - 1); ++r) {
    Row(y1_, r);
    if (!Step(3)) return;
  }
  for (int32_t k = y1_; k <= y2_ - s; ++k) {
    for (int32_t r = k; r <= k + s; ++r) Row(k, r);
    if (!Step(3)) return;
  }
  for (int32_t k = std::max(y1_, y2_ - s + 1); k <= y2_; ++k) {
    for (int32_t r = k; r <= y2_; ++r) Row(k, r);
    if (!Step(3)) return;
  }
}

void Effect::BottomUp() {
  const int32_t s = Speed(20);
  for (int32_t r = y2_; r >= std::max(y1_, y2_ - s + 1); --r) {
    Row(y2_, r);
    if (!Step(3)) return;
  }
  for (int32_t k = y2_; k >= y1_ + s; --k) {
    for (int32_t r = k - s; r <= k; ++r) Row(k, r);
    if (!Step(3)) return;
  }
  for (int32_t k = std::min(y2_, y1_ + s - 1); k >= y1_; --k) {
    for (int32_t r = y1_; r <= k; ++r) Row(k, r);
    if (!Step(3)) return;
  }
}

void Effect::Corner(bool right, bool bottom) {
  const int32_t n = Speed(80);
  for (int32_t k = 1; k <= n; ++k) {
    if (!Lock()) return;
    // Step 1 of 80 on 800 x 600 shows 10 columns and 7 + 1 rows. The cap on the extra row keeps
    // the last step from passing h_.
    int32_t cw = static_cast<int32_t>(int64_t{k} * w_ / n);
    int32_t ch = std::min(h_, static_cast<int32_t>(int64_t{k} * h_ / n) + 1);
    int32_t x = right ? x2_ - cw + 1 : x1_, y = bottom ? y2_ - ch + 1 : y1_;
    Blit(pic_, x, y, x, y, cw, ch);
    UnlockAndPause(5);
  }
  FinalCopy();
}

void Effect::Cross() {
  const int32_t pause = Pause(3, 1);
  const int32_t cx = w_ / 2, cy = h_ / 2;
  // The shorter direction ends first; then the whole rectangle is shown.
  const int32_t steps = std::min(cx + 1, cy + 1);
  // Step i adds one line on each side of the centre: with x1_ = 0 and w_ = 800, step 1 draws
  // columns 400 and 401. A line past an edge is cut away by Blit.
  for (int32_t i = 1; i <= steps; ++i) {
    if (!Lock()) return;
    Column(x1_ + cx - i + 1);
    Column(x1_ + cx + i);
    Row(y1_ + cy - i + 1, y1_ + cy - i + 1);
    Row(y1_ + cy + i, y1_ + cy + i);
    UnlockAndPause(pause);
  }
  FinalCopy();
}

void Effect::SlideFromTop() {
  const int32_t s = Speed(4);
  // The lowest t * s + 1 rows of the picture appear at the top edge, so it slides downwards. For
  // 600 rows and s = 4 the last step shows 597 rows and the final copy brings the rest.
  for (int32_t t = 0; t <= h_ / s - 1; ++t) {
    Blit(pic_, x1_, y2_ - t * s, x1_, y1_, w_, t * s + 1);
    if (!Step(0)) return;
  }
  FinalCopy();
}

void Effect::SlideFromBottom() {
  const int32_t s = Speed(4);
  for (int32_t t = 0; t <= (h_ - 1) / s; ++t) {
    Blit(pic_, x1_, y1_, x1_, y2_ - t * s, w_, t * s + 1);
    if (!Step(0)) return;
  }
  FinalCopy();
}

void Effect::SlideFromRight() {
  const int32_t s = Speed(4);
  // Starts at 1 because step 0 would be zero columns wide. For 790 columns and s = 4 it ends at
  // 788, and the final copy adds the last two.
  for (int32_t t = 1; t <= w_ / s; ++t) {
    Blit(pic_, x1_, y1_, x1_ + w_ - t * s, y1_, t * s, h_);
    if (!Step(0)) return;
  }
  FinalCopy();
}

void Effect::SlideFromLeft() {
  const int32_t s = Speed(4);
  for (int32_t t = 1; t <= w_ / s; ++t) {
    Blit(pic_, x1_ + w_ - t * s, y1_, x1_, y1_, t * s, h_);
    if (!Step(0)) return;
  }
  FinalCopy();
}

void Effect::WipeRows(int32_t pause) {
  const int32_t cy = y1_ + h_ / 2;
  // Stops before the first row, which the final copy fills: for rows 0 to 599 the centre is 300
  // and k ends at 299. A height of 1 skips the loop altogether.
  for (int32_t k = 0; cy - k > y1_; ++k) {
    Row(cy - k, cy - k);
    Row(cy + k, cy + k);
    if (!Step(pause)) return;
  }
  FinalCopy();
}

void Effect::WipeColumns(int32_t pause) {
  const int32_t cx = x1_ + w_ / 2;
  for (int32_t k = 0; cx - k > x1_; ++k) {
    Column(cx - k);
    Column(cx + k);
    if (!Step(pause)) return;
  }
  FinalCopy();
}

void Effect::EdgesInward(bool columns) {
  if (columns) {
    const int32_t pause = Pause(4, 4) / 2;
    // Going up to w_ / 2 inclusive covers the middle column of an odd width too, so no final copy
    // is needed.
    for (int32_t k = 0; k <= w_ / 2; ++k) {
      Column(x1_ + k);
      Column(x2_ - k);
      if (!Step(pause)) return;
    }
  } else {
    const int32_t pause = Pause(4, 4);
    for (int32_t k = 0; k <= h_ / 2; ++k) {
      Row(y1_ + k, y1_ + k);
      Row(y2_ - k, y2_ - k);
      if (!Step(pause)) return;
    }
  }
}

void Effect::Blinds(bool bottomFirst) {
  const int32_t s = Speed(80);
  // A step draws every s-th row from offset t, and t takes each value below s once, so together
  // the steps cover the rectangle.
  for (int32_t n = 0; n < s; ++n) {
    int32_t t = bottomFirst ? s - 1 - n : n;
    for (int32_t y = y1_ + t; y <= y2_; y += s) Row(y, y);
    if (!Step(5)) return;
  }
}

void Effect::Scatter() {
  constexpr int64_t kStride = 52;
  const int64_t area = int64_t{w_} * h_;
  for (int64_t m = 0; m < area; ++m) {
    int64_t n = kStride * m;
    int64_t col = n % w_ + n / area, row = (n / w_) % h_;
    if (col >= w_) {
      col -= w_;
      ++row;
    }
    if (row >= h_) continue;
    int32_t x = x1_ + static_cast<int32_t>(col), y = y1_ + static_cast<int32_t>(row);
    Blit(pic_, x, y, x, y, 1, 1);
  }
}

void Effect::Ragged(bool push) {
  const int32_t speed = Speed(5);
  const int32_t pause = push ? 1 : 3;
  auto d = RowArray<int32_t>(h_);
  auto shown = RowArray<int32_t>(h_);
  // d holds the edge's column for each row. It starts between 0 and 19 and wanders by -2 to +1
  // from row to row, which makes the outline ragged.
  d[0] = RandomBelow(20);
  for (int32_t i = 1; i < h_; ++i) d[i] = std::max(0, d[i - 1] + RandomBelow(4) - 2);
  auto draw = [&](bool first) {
    for (int32_t i = 0; i < h_; ++i) {
      int32_t now = std::clamp(d[i], 0, w_ - 1);
      if (push) {
        PushRow(i, now);
      } else {
        // Without push only newly uncovered pixels are drawn, from the column after the last shown
        // one. The first call must start at 0, because the zeroed shown array would otherwise
        // count column 0 as drawn.
        int32_t from = first ? 0 : std::clamp(shown[i], 0, w_ - 1) + 1;
        if (now >= from) Blit(pic_, x1_ + from, y1_ + i, x1_ + from, y1_ + i, now - from + 1, 1);
      }
      shown[i] = first || now > shown[i] ? now : shown[i];
    }
  };
  draw(true);
  if (!Step(pause)) return;
  for (int32_t steps = 0; steps < kMaxEdgeSteps; ++steps) {
    int32_t b = RandomBelow(speed / 2);
    for (int32_t i = 0; i < h_; ++i) {
      // b drifts by at most 1 a row, so neighbouring rows advance by similar amounts. At speed 5
      // and b = -2 a row moves 3 columns; with b below -speed it stays put instead of going back.
      b += RandomBelow(3) - 1;
      if (b >= -speed) d[i] = std::max(0, d[i] + speed + b);
    }
    // Smooths spikes by weighting a row 2 to 1 against each neighbour: 10, 20, 10 makes the middle
    // one 15.
    for (int32_t i = 1; i < h_ - 1; ++i) d[i] = std::max(0, (2 * d[i] + d[i - 1] + d[i + 1]) / 4);
    draw(false);
    if (!Step(pause)) return;
    int32_t across = 0;
    for (int32_t i = 0; i < h_; ++i)
      if (d[i] >= w_ - 1) ++across;
    if (across >= h_ - 2) return;
  }
}

void Effect::Rows() {
  const int32_t n = Speed(40);
  const int32_t step = std::max(1, w_ / n);
  auto v = RowArray<int32_t>(h_);
  // Each row keeps its own constant rate, 96/128 to 111/128 of step. At width 800 and speed 40
  // step is 20, so a row with 96 gains 15 columns a step.
  for (int32_t i = 0; i < h_; ++i) v[i] = 96 + RandomBelow(16);
  for (int64_t t = 1;; ++t) {
    bool done = true;
    for (int32_t i = 0; i < h_; ++i) {
      int64_t d = v[i] * step * t / 128;
      if (d < w_ - 1) done = false;
      PushRow(i, static_cast<int32_t>(std::min<int64_t>(d, w_ - 1)));
    }
    // Step comes first so that the frame in which all rows are across is shown too; PushRow has
    // then drawn full rows and no final copy is needed.
    if (!Step(1) || done) return;
  }
}

void Effect::Roll() {
  const int32_t pause = Pause(2, 2);
  const int32_t mid = y1_ + h_ / 2;
  for (int32_t k = 1; k <= h_ / 2; ++k) {
    // The picture's top rows move up from the middle and its bottom rows move down. For rows 0 to
    // 599 and k = 100, picture rows 0 to 100 land on 200 to 300 and rows 498 to 598 on 299 to 399;
    // the final copy puts every row in its own place.
    Blit(pic_, x1_, y1_, x1_, mid - k, w_, k + 1);
    Blit(pic_, x1_, y2_ - k - 1, x1_, mid - 1, w_, k + 1);
    if (!Step(pause)) return;
  }
  FinalCopy();
}

void Effect::Run(char letter) {
  // The corner and cross effects lock the screen for each step themselves.
  switch (letter) {
    case 'C': Corner(false, false); return;
    case 'D': Corner(true, false); return;
    case 'E': Corner(true, true); return;
    case 'F': Corner(false, true); return;
    case 'G': Cross(); return;
    default: break;
  }
  LockScreen();
  if (!ScreenBase) return;
  switch (letter) {
    case 'A': TopDown(); break;
    case 'B': BottomUp(); break;
    case 'H': SlideFromTop(); break;
    case 'I': SlideFromBottom(); break;
    case 'J': SlideFromRight(); break;
    case 'K': SlideFromLeft(); break;
    case 'L':
    case 'S': WipeRows(Pause(2, 2)); break;
    case 'M': WipeColumns(Pause(2, 2)); break;
    case 'N': EdgesInward(false); break;
    case 'O': EdgesInward(true); break;
    case 'P': Blinds(false); break;
    case 'Q': Blinds(true); break;
    case 'R': Scatter(); break;
    case 'T': Ragged(true); break;
    case 'U': Ragged(false); break;
    case 'V': Rows(); break;
    default: Roll(); break;
  }
  UnlockScreen();
}

// The rectangle cut to the screen; false when nothing of it is left.
bool OnScreen(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  return x1 <= x2 && y1 <= y2;
}

}  // namespace

void ScreenTransition(char letter, int32_t x, int32_t y, int32_t w, int32_t h, int32_t speed) {
  if (w + h == 0) {
    x = y = 0;
    w = kScreenWidth;
    h = kScreenHeight;
  }
  HideMouse(Mouse);
  int32_t x1 = x, y1 = y, x2 = x + w - 1, y2 = y + h - 1;
  if (WorkBuffer && w > 0 && h > 0 && OnScreen(x1, y1, x2, y2))
    Effect(x1, y1, x2, y2, WorkBuffer, speed).Run(letter);
  ShowMouse(Mouse);
}

void WipeFromCentre(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t variant,
                    const uint16_t* source, int32_t pauseMs) {
  if (!source || !OnScreen(x1, y1, x2, y2)) return;
  LockScreen();
  if (!ScreenBase) return;
  Effect effect(x1, y1, x2, y2, source, 0);
  if (variant == 0) effect.WipeRows(pauseMs);
  else effect.WipeColumns(pauseMs);
  UnlockScreen();
}

void CopyRectRows(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint16_t* source) {
  if (!source || !OnScreen(x1, y1, x2, y2)) return;
  // The lock is released here only when it was taken here. The effects started under Run's lock
  // call in with the screen locked and still count on that lock afterwards.
  bool locked = ScreenBase != nullptr;
  if (!locked) LockScreen();
  ScreenChanged(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  if (ScreenBase)
    for (int32_t y = y1; y <= y2; ++y)
      CopyPixels(ScreenAddress(x1, y), source + static_cast<ptrdiff_t>(y) * kPictureWidth + x1,
                 x2 - x1 + 1);
  if (!locked) UnlockScreen();
}

uint16_t* ScreenAddress(int32_t x, int32_t y) {
  // The pitch counts pixels, not bytes; screen rows need not be 800 pixels apart as the picture's
  // are.
  return ScreenBase + static_cast<ptrdiff_t>(y) * ScreenPitchPixels + x;
}

void CopyPixels(uint16_t* destination, const uint16_t* source, int32_t count) {
  // A negative count cast to size_t would become a huge length, so it is stopped here.
  if (count > 0) std::memcpy(destination, source, static_cast<size_t>(count) * sizeof(uint16_t));
}

int32_t RandomBelow(int32_t n) {
  // With n = 20, r = 16384 gives 10 and the largest r, 32767, gives 19, so n itself is not
  // reached; n = 0 gives 0.
  return static_cast<int32_t>((int64_t{std::rand() & 0x7FFF} * n) >> 15);
}
