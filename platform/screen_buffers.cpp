/*
 * Allocates and frees the pixel buffers and work areas, and copies rectangles from the map buffer
 * to the work buffer and on to the screen. RestoreRegns puts the map back over the rectangles
 * recorded by AddRestoreRegn; UpdateRegns later copies those recorded by AddUpdateRegn to the
 * screen, and each empties its list. A list that runs out of its 200 entries sets a flag, and a
 * whole area is copied instead of single rectangles. AllocScreenBuffers has to run first, because
 * most copies and both lists use their pointers unchecked.
 */
#include "platform/screen_buffers.h"

#include <algorithm>
#include <cstring>

#include "host/exit.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/window.h"
#include "platform/clip_window.h"

uint8_t* ScreenBuffers = nullptr;
uint8_t* PriorityMap = nullptr;
uint16_t* MapBuffer = nullptr;
uint16_t* WorkBuffer = nullptr;
int32_t MapScroll = kMapScrollStart;
uint32_t MapBufferWrites = 0;

uint8_t* SpoolBuffer = nullptr;
uint8_t* RgbPalette = nullptr;
int8_t* PriorityAdjust = nullptr;
int8_t* DummyAdjust = nullptr;
uint8_t* LargestSpriteAdjust = nullptr;
uint8_t* HouseArea = nullptr;
uint16_t* IconSaveArea = nullptr;
uint16_t* AnimWindowSave = nullptr;
uint16_t* HelpAreaSave[2] = {nullptr, nullptr};

ViewRectangle ViewRect{0, 32, 800, 416};
ViewRectangle PanelRect{384, 32, 416, 416};
int32_t PanelTextLeft = 0;
int32_t PanelTextWidth = 0;
int32_t PanelTextCentre = 0;
int32_t PanelTextTop = 0;
int32_t PanelTextBottom = 0;

RegnList RestoreList;
RegnList UpdateList;
int32_t RestoreOverflow = 0;
int32_t RestoreRecording = 0;
int32_t FullUpdate = 0;
int32_t RedrawRequest = 0;
void (*AllocObjectArea)() = nullptr;
void (*FreeObjectArea)() = nullptr;

namespace {

constexpr size_t kRegnListBytes = sizeof(REGN) * kRegnListSize;

// The entry AddRestoreRegn hands out while recording is off.
REGN scratchRegn;

// Every copy moves whole pairs of pixels: x down to even, then the width up to even.
void Widen(int32_t& x, int32_t& width) {
  // x has to move first, since that step changes the width's parity: x 7, width 3 becomes x 6,
  // width 4, covering columns 6 to 9.
  if (x & 1) {
    --x;
    ++width;
  }
  if (width & 1) ++width;
}

REGN Adjusted(int32_t x, int32_t y, int32_t width, int32_t height) {
  Widen(x, width);
  return {x, y, width, height};
}

// Nothing is clipped here, so the rectangle must lie inside the work buffer.
void FillRows(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t pixel) {
  for (int32_t row = 0; row < height; ++row) {
    uint16_t* p = WorkBuffer + static_cast<ptrdiff_t>(y + row) * kScreenWidth + x;
    for (int32_t i = 0; i < width; ++i) p[i] = pixel;
  }
}

// The sum is done in bytes because MapScroll is a byte offset. With the starting value -39904, the
// view corner (0, 32) gives -39904 + 32 x 1664 = 13344, which is row 8, column 16 of the map
// buffer. Positions above the view can fall before the buffer's start.
uint8_t* MapAt(int32_t x, int32_t y) {
  return reinterpret_cast<uint8_t*>(MapBuffer) + MapScroll + static_cast<ptrdiff_t>(y) * kMapRowBytes +
         2 * x;
}

uint16_t* WorkAt(int32_t x, int32_t y) {
  return WorkBuffer + static_cast<ptrdiff_t>(y) * kScreenWidth + x;
}

void BuildAdjustTables() {
  for (int32_t k = 0; k < 640; ++k) {
    // Beyond 507 pixels the falloff no longer fits a signed byte; it stays at its lowest.
    int8_t value = static_cast<int8_t>(std::max(-2 * ((k + 4) / 8) - 2, -128));
    // Both tables mirror around entry 640. The value falls by 2 every 8 pixels: k 0 to 3 give -2,
    // k 4 to 11 give -4, and k 500 to 507 reach -128.
    PriorityAdjust[640 + k] = value;
    PriorityAdjust[640 - k] = value;
    DummyAdjust[640 + k] = -2;
    DummyAdjust[640 - k] = -2;
  }
}

void InitList(RegnList& list, REGN* block) {
  // The start must be set first, because emptying the list rewinds the write position to it.
  list.start = block;
  EmptyRegnList(list);
}

}  // namespace

void AllocScreenBuffers() {
  ScreenBuffers = MemAllocOrFail<uint8_t>(kScreenBuffersSize, "screen buffers",
                                          "Not enough memory for Screen buffers");
  // The three buffers are carved from one block: the map buffer starts at byte 359,424 and the
  // work buffer at byte 1,384,448. Only ScreenBuffers is ever released.
  PriorityMap = ScreenBuffers;
  MapBuffer = reinterpret_cast<uint16_t*>(ScreenBuffers + kPriorityMapSize);
  WorkBuffer = reinterpret_cast<uint16_t*>(ScreenBuffers + kPriorityMapSize + kMapBufferSize);
  MapScroll = kMapScrollStart;
  ++MapBufferWrites;

  SpoolBuffer = MemAllocOrFail<uint8_t>(kSpoolAreaSize, "Temp file/spool buffer",
                                        "No memory for temp file buff");
  // LoadBuffer is not an allocation of its own but the last 501,760 bytes of the spool area.
  LoadBuffer = SpoolBuffer + kLoadBufferOffset;
  static_assert(kSpoolAreaSize - kLoadBufferOffset == kLoadBufferSize);

  ViewRect = {0, 32, 800, 416};
  PanelRect = {384, 32, 416, 416};
  // The text area leaves 64 pixels free on the left of the panel and 20 on the right, hence the
  // 84: here left 448, width 332, centre 614.
  PanelTextLeft = PanelRect.x + 64;
  PanelTextWidth = PanelRect.width - 84;
  PanelTextCentre = PanelTextLeft + PanelTextWidth / 2;
  PanelTextTop = PanelRect.y + 16;
  PanelTextBottom = PanelRect.y + PanelRect.height - 16;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);

  std::memset(PriorityMap, 0, kPriorityMapSize);
  std::memset(WorkBuffer, 0, kWorkBufferSize);

  RgbPalette =
      MemAllocOrFail<uint8_t>(kRgbPaletteSize, "palette", "Not enough memory for Palettes");

  InitList(RestoreList, MemAllocOrFail<REGN>(kRegnListBytes, "restore REGN list",
                                             "No memory for Restore/Update lists"));
  InitList(UpdateList, MemAllocOrFail<REGN>(kRegnListBytes, "update REGN list",
                                            "No memory for Restore/Update lists"));
  RestoreOverflow = 0;
  RestoreRecording = 0;
  FullUpdate = 0;

  PriorityAdjust = MemAllocOrFail<int8_t>(kAdjustTableSize, "priority adjust table",
                                          "No mem for Priority Adjust Tables");
  DummyAdjust = MemAllocOrFail<int8_t>(kAdjustTableSize, "dummy adjust table",
                                       "No mem for Priority Adjust Tables");
  LargestSpriteAdjust = MemAllocOrFail<uint8_t>(
      kLargestSpriteAdjustSize, "largest sprite adjust table", "No mem for Priority Adjust Tables");
  BuildAdjustTables();

  if (AllocObjectArea) AllocObjectArea();
  HouseArea = MemAllocOrFail<uint8_t>(kHouseAreaSize, "house buffers",
                                      "Not enough mem to allocate HOUSE Area.");
  // The bitmap's 40 bytes hold 320 bits, one for each house slot, and all start set. The records
  // behind it are not initialised here.
  std::memset(HouseArea, 0xFF, kHouseBitmapSize);

  IconSaveArea = MemAllocOrFail<uint16_t>(kIconAreaSize, "restore status icon area",
                                          "Not enough mem to save icon area.");
  AnimWindowSave = MemAllocOrFail<uint16_t>(kAnimSaveSize, "restore Anim window",
                                            "Not enough mem to save anim window.");
  for (uint16_t*& save : HelpAreaSave)
    save = MemAllocOrFail<uint16_t>(kHelpAreaSize, "restore HelpArea",
                                    "Not enough mem to save help area.");

  LoadPalettes();
  host::AddExitHandler(FreePalettes);
}

void FreeScreenBuffers() {
  // Cleared only while it still points into the spool area, so a LoadBuffer set elsewhere is left
  // alone. The test needs SpoolBuffer and so comes before its release.
  if (LoadBuffer && SpoolBuffer && LoadBuffer == SpoolBuffer + kLoadBufferOffset)
    LoadBuffer = nullptr;
  MemRelease(ScreenBuffers, kScreenBuffersSize);
  // These point into the block just released, so they are cleared, not released themselves.
  PriorityMap = nullptr;
  MapBuffer = nullptr;
  WorkBuffer = nullptr;
  MemRelease(SpoolBuffer, kSpoolAreaSize);
  MemRelease(RgbPalette, kRgbPaletteSize);
  MemRelease(RestoreList.start, kRegnListBytes);
  MemRelease(UpdateList.start, kRegnListBytes);
  // Resets the write positions and counts too, which would otherwise still refer to the released
  // blocks.
  RestoreList = {};
  UpdateList = {};
  MemRelease(PriorityAdjust, kAdjustTableSize);
  MemRelease(DummyAdjust, kAdjustTableSize);
  MemRelease(LargestSpriteAdjust, kLargestSpriteAdjustSize);
  if (FreeObjectArea) FreeObjectArea();
  MemRelease(HouseArea, kHouseAreaSize);
  MemRelease(IconSaveArea, kIconAreaSize);
  MemRelease(AnimWindowSave, kAnimSaveSize);
  for (uint16_t*& save : HelpAreaSave) MemRelease(save, kHelpAreaSize);
}

void CopyWorkToScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || !ScreenBase || !WorkBuffer) return;
  Widen(x, width);
  // The same coordinates serve for source and target, as the work buffer has the screen's layout.
  CopyToScreen(WorkAt(x, y), kScreenWidth, x, y, width, height);
}

void CopyMapToWork(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  Widen(x, width);
  for (int32_t row = y; row < y + height; ++row)
    std::memcpy(WorkAt(x, row), MapAt(x, row), static_cast<size_t>(width) * 2);
}

void CopyWorkToMap(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  // Counted only after the empty check, so a copy of nothing does not make the renderer distrust
  // the map buffer.
  ++MapBufferWrites;
  Widen(x, width);
  for (int32_t row = y; row < y + height; ++row)
    std::memcpy(MapAt(x, row), WorkAt(x, row), static_cast<size_t>(width) * 2);
}

void FillPixelRegn(int32_t x, int32_t y, int32_t width, int32_t height, int32_t colour) {
  // Zero sizes pass this test and simply fill nothing; the error detail carries x.
  if (width < 0 || height < 0) {
    SetErrorDetail("Called FillPixelRegn with invalid pars.", x);
    CheckError();
    return;
  }
  FillRows(x, y, width, height, PaletteTables[colour]);
}

void FillPixelRegnFast(int32_t x, int32_t y, int32_t width, int32_t height, int32_t colour) {
  if (width <= 0 || height <= 0) return;
  // Widening can overwrite neighbouring columns: x 5, width 2 fills columns 4 to 7. Use
  // FillPixelRegn where the edges must be exact.
  Widen(x, width);
  FillRows(x, y, width, height, PaletteTables[colour]);
}

REGN* AddRestoreRegn(int32_t x, int32_t y, int32_t width, int32_t height) {
  REGN r = Adjusted(x, y, width, height);
  // The shared entry is overwritten by the next unrecorded call, so its address must not be kept.
  // RestoreRegnNumber gives 0 for it.
  if (!RestoreRecording) {
    scratchRegn = r;
    return &scratchRegn;
  }
  // The 201st rectangle sets the overflow, and later ones are dropped until the flag is cleared.
  // The caller still gets an entry it can read, but it is the list's first one, not the rectangle
  // passed in.
  if (RestoreOverflow || RestoreList.count >= kRegnListSize) {
    RestoreOverflow = 1;
    return RestoreList.start;
  }
  *RestoreList.write = r;
  ++RestoreList.count;
  return RestoreList.write++;
}

void AddUpdateRegn(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Single rectangles add nothing once the whole screen is due; a full list switches to that state
  // too.
  if (FullUpdate) return;
  if (UpdateList.count >= kRegnListSize) {
    FullUpdate = 1;
    return;
  }
  *UpdateList.write++ = Adjusted(x, y, width, height);
  ++UpdateList.count;
}

void EmptyRegnList(RegnList& list) {
  // The old entries stay in memory, but RestoreRegnNumber goes by the count and so no longer
  // numbers them.
  list.count = 0;
  list.write = list.start;
}

void RestoreRegns() {
  // A redraw request takes precedence over an overflow: nothing is copied from the map, and the
  // recorded rectangles are discarded below.
  if (RedrawRequest) {
    RedrawRequest = 0;
    FullUpdate = 1;
  } else if (RestoreOverflow) {
    // After an overflow the list is incomplete, so the whole game view is put back.
    CopyMapToWork(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  } else {
    for (int32_t i = 0; i < RestoreList.count; ++i) {
      const REGN& r = RestoreList.start[i];
      CopyMapToWork(r.x, r.y, r.width, r.height);
    }
  }
  EmptyRegnList(RestoreList);
  RestoreOverflow = 0;
}

void UpdateRegns() {
  if (FullUpdate) {
    CopyWorkToScreen(0, 0, kScreenWidth, kScreenHeight);
  } else {
    for (int32_t i = 0; i < UpdateList.count; ++i) {
      const REGN& r = UpdateList.start[i];
      CopyWorkToScreen(r.x, r.y, r.width, r.height);
    }
  }
  // The pointer leaves the work buffer only after the last copy; any earlier and the screen would
  // show the area without it.
  RestoreUnderPointer();
  EmptyRegnList(UpdateList);
  FullUpdate = 0;
}

void ShowWorkRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Neither the pointer nor the help boxes are merged in, and the update list stays as it was. The
  // unlock runs even when nothing was copied.
  LockScreen();
  if (ScreenBase && AppActive) CopyWorkToScreen(x, y, width, height);
  UnlockScreen();
}

void SetViewLayout(int32_t panelWidth) {
  ViewRect.width = kScreenWidth - panelWidth;
  PanelRect.x = kScreenWidth - panelWidth;
  PanelRect.width = panelWidth;
  // 864 is the screen width plus the 64-pixel text margin, so this equals PanelRect.x + 64. A
  // panel 416 wide gives 448, the value set at allocation. The panel's y and height do not change.
  PanelTextLeft = 864 - panelWidth;
  PanelTextWidth = panelWidth - 84;
  PanelTextCentre = PanelTextLeft + (panelWidth - 84) / 2;
  PanelTextTop = PanelRect.y + 16;
  PanelTextBottom = PanelRect.y + PanelRect.height - 16;
}

namespace {
// The rows of the animation window that exist, of those asked for.
bool AnimRows(int32_t& first, int32_t& rows) {
  if (rows < 1 || !AnimWindowSave || !WorkBuffer) return false;
  // Rows above the window are cut first, then those below: first -5, rows 20 becomes 0 and 15;
  // first 130, rows 20 keeps 10. A start past row 139 leaves no rows and gives false.
  if (first < 0) {
    rows += first;
    first = 0;
  }
  if (first + rows > kAnimWindowSize) rows = kAnimWindowSize - first;
  return rows > 0;
}
}  // namespace

void SaveAnimWindow(int32_t firstRow, int32_t rows) {
  if (!AnimRows(firstRow, rows)) return;
  // Each row has its fixed place in the save area, so a later restore may ask for a different
  // range, provided those rows were saved before.
  for (int32_t r = firstRow; r < firstRow + rows; ++r)
    std::memcpy(AnimWindowSave + r * kAnimWindowSize, WorkAt(kAnimWindowX, kAnimWindowY + r),
                kAnimWindowSize * 2);
}

void RestoreAnimWindow(int32_t firstRow, int32_t rows) {
  if (!AnimRows(firstRow, rows)) return;
  for (int32_t r = firstRow; r < firstRow + rows; ++r)
    std::memcpy(WorkAt(kAnimWindowX, kAnimWindowY + r), AnimWindowSave + r * kAnimWindowSize,
                kAnimWindowSize * 2);
}

uint32_t RestoreRegnNumber(const REGN* entry) {
  // Only entries below the current count are numbered, so the scratch entry and entries of an
  // emptied list give 0. The first entry gives 1, which keeps 0 free for none.
  if (!entry || !RestoreList.start || entry < RestoreList.start ||
      entry >= RestoreList.start + RestoreList.count)
    return 0;
  return static_cast<uint32_t>(entry - RestoreList.start) + 1;
}

// RestoreOverflow is left as it is, so a pending overflow can still make the next RestoreRegns
// copy the whole view.
void EmptyRestoreList() { EmptyRegnList(RestoreList); }
