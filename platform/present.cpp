/*
 * Shows one frame and leaves the work buffer without boxes or pointer. PresentFrame saves the
 * pixels under both help boxes, draws the boxes, then merges the pointer and copies to the locked
 * screen; UpdateRegns takes the pointer out again before the saved box pixels go back. That
 * nesting matters, because the pointer's save buffer may hold pixels of a box.
 */
#include "platform/present.h"

#include <cstring>

#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/window.h"

SoftPointer* FramePointer = nullptr;
HelpBoxView HelpBoxes[2] = {};
void (*PrintHelpBox)(int32_t, int32_t, int32_t, int32_t, int32_t) = nullptr;

namespace {

constexpr int32_t kPointerTable = 53;

// The product is taken in 64 bits so that large sizes cannot wrap; 256 x 160 is exactly the 40,960
// pixels a save area holds.
bool Fits(const HelpBoxView& box) {
  return box.width > 0 && box.height > 0 &&
         static_cast<int64_t>(box.width) * box.height <= kHelpAreaPixels;
}

// Copies a box's rectangle between the work buffer and its save area.
void SaveBox(int slot, bool toSave) {
  // Rows are packed at the box's own width, so its position and size must not change between
  // saving and restoring.
  const HelpBoxView& b = HelpBoxes[slot];
  uint16_t* save = HelpAreaSave[slot];
  for (int32_t row = 0; row < b.height; ++row) {
    uint16_t* work = WorkBuffer + static_cast<ptrdiff_t>(b.y + row) * kScreenWidth + b.x;
    uint16_t* kept = save + static_cast<ptrdiff_t>(row) * b.width;
    if (toSave) std::memcpy(kept, work, static_cast<size_t>(b.width) * 2);
    else std::memcpy(work, kept, static_cast<size_t>(b.width) * 2);
  }
}

void DrawBox(int slot) {
  const HelpBoxView& b = HelpBoxes[slot];
  int32_t left = b.x + 5, right = b.x + b.width - 6;
  int32_t top = b.y + 5, bottom = b.y + b.height - 6;
  if (b.kind == 0) top += 9;
  else if (b.kind == 1) bottom -= 9;
  // FillPixelRegn treats a negative size as fatal, so a box too small for its borders stops here.
  if (right < left || bottom < top) return;
  FillPixelRegn(left, top, right - left + 1, bottom - top + 1, b.coloured ? 3 : 0);
  if (PrintHelpBox) PrintHelpBox(slot, left, top, right, bottom);
}

bool BoxShown(int slot) {
  const HelpBoxView& b = HelpBoxes[slot];
  return b.open && Fits(b) && HelpAreaSave[slot];
}

}  // namespace

void PresentFrame() {
  if (!WorkBuffer) return;
  // Both areas are saved before either box is drawn; otherwise the second save could keep pixels
  // of an overlapping first box.
  for (int slot = 0; slot < 2; ++slot)
    if (BoxShown(slot)) SaveBox(slot, true);
  for (int slot = 0; slot < 2; ++slot)
    if (BoxShown(slot)) DrawBox(slot);

  LockScreen();
  if (ScreenBase && AppActive) {
    DrawSoftPointer();
    for (HelpBoxView& b : HelpBoxes) {
      if (b.open) {
        CopyWorkToScreen(b.x, b.y, b.width, b.height);
      } else if (b.y != 0) {
        // A nonzero y marks a closed box whose area is still to be refreshed; zeroing it makes
        // this copy happen once.
        CopyWorkToScreen(b.x, b.y, b.width, b.height);
        b.y = 0;
      }
    }
    UpdateRegns();
  }
  for (int slot = 0; slot < 2; ++slot)
    if (BoxShown(slot)) SaveBox(slot, false);
  UnlockScreen();
}

void DrawSoftPointer() {
  const SoftPointer* p = FramePointer;
  if (!p || p->hideCount != 0 || !p->image || !p->save || !WorkBuffer) return;
  const uint16_t* table = PaletteTables ? PaletteTables + kPointerTable * 256 : nullptr;
  uint16_t* save = p->save;
  for (int32_t row = 0; row < p->height; ++row) {
    uint16_t* work = WorkBuffer + static_cast<ptrdiff_t>(p->y + row) * kScreenWidth + p->x;
    const uint8_t* image = p->image + static_cast<ptrdiff_t>(row) * p->stride;
    // Transparent pixels are saved too, so that RestoreUnderPointer can put back whole rows.
    for (int32_t col = 0; col < p->width; ++col) {
      *save++ = work[col];
      if (image[col] != 0 && table) work[col] = table[image[col]];
    }
  }
}

void RestoreUnderPointer() {
  const SoftPointer* p = FramePointer;
  if (!p || p->hideCount != 0 || !p->image || !p->save || !WorkBuffer) return;
  const uint16_t* save = p->save;
  for (int32_t row = 0; row < p->height; ++row) {
    uint16_t* work = WorkBuffer + static_cast<ptrdiff_t>(p->y + row) * kScreenWidth + p->x;
    std::memcpy(work, save, static_cast<size_t>(p->width) * 2);
    save += p->width;
  }
}
