// The screen buffers of 16-bit pixels in the display's layout, the work areas allocated with
// them, the block copies between them, the two rectangle lists that decide what is put back from
// the map and what reaches the screen, and the layout of the game view beside the control panel.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr int32_t kMapBufferWidth = 832;
constexpr int32_t kMapBufferHeight = 616;
constexpr int32_t kPriorityMapHeight = 432;
constexpr int32_t kWorkRowBytes = kScreenWidth * 2;
constexpr int32_t kMapRowBytes = kMapBufferWidth * 2;

constexpr size_t kPriorityMapSize = size_t{kMapBufferWidth} * kPriorityMapHeight;
constexpr size_t kMapBufferSize = size_t{kMapRowBytes} * kMapBufferHeight;
constexpr size_t kWorkBufferSize = size_t{kWorkRowBytes} * kScreenHeight;
constexpr size_t kScreenBuffersSize = kPriorityMapSize + kMapBufferSize + kWorkBufferSize;
static_assert(kScreenBuffersSize == 2344448);

constexpr size_t kSpoolAreaSize = 600064;
constexpr size_t kLoadBufferOffset = 98304;
constexpr size_t kRgbPaletteSize = 768;
constexpr size_t kAdjustTableSize = 1280;
constexpr size_t kLargestSpriteAdjustSize = 256;
constexpr size_t kHouseRecordSize = 484;
constexpr size_t kHouseBitmapSize = 40;
constexpr size_t kHouseAreaSlots = 320;  // the house pool's slots (kHouseSlots)
constexpr size_t kHouseAreaSize = kHouseBitmapSize + kHouseAreaSlots * kHouseRecordSize;
static_assert(kHouseAreaSize == 154920);
constexpr int32_t kIconAreaX = 247, kIconAreaY = 491, kIconAreaWidth = 312, kIconAreaHeight = 50;
constexpr size_t kIconAreaSize = size_t{kIconAreaWidth} * kIconAreaHeight * 2;
constexpr int32_t kAnimWindowX = 654, kAnimWindowY = 454, kAnimWindowSize = 140;
constexpr size_t kAnimSaveSize = size_t{kAnimWindowSize} * kAnimWindowSize * 2;
constexpr size_t kHelpAreaSize = 81920;
constexpr int32_t kHelpAreaPixels = static_cast<int32_t>(kHelpAreaSize / 2);

// One block, "screen buffers": the priority map, then the map buffer, then the work buffer.
extern uint8_t* ScreenBuffers;
// One depth byte per pixel of the map view: 432 rows of 832.
extern uint8_t* PriorityMap;
// The rendered map: 616 rows of 832 pixels.
extern uint16_t* MapBuffer;
// The screen image: 600 rows of 800 pixels.
extern uint16_t* WorkBuffer;
// The byte offset into MapBuffer of the map pixel under work-buffer position (0, 0); the pixel
// under (x, y) is at MapScroll + y * 1664 + 2x.
extern int32_t MapScroll;
constexpr int32_t kMapScrollStart = -39904;

// The other areas made with the buffers (names are the allocator's purpose texts).
extern uint8_t* SpoolBuffer;           // "Temp file/spool buffer"; LoadBuffer lies inside it
extern uint8_t* RgbPalette;            // "palette": the current animation's RGB palette
extern int8_t* PriorityAdjust;         // "priority adjust table"
extern int8_t* DummyAdjust;            // "dummy adjust table"
extern uint8_t* LargestSpriteAdjust;   // "largest sprite adjust table"
extern uint8_t* HouseArea;             // "house buffers": slot bitmap, then 320 house records
extern uint16_t* IconSaveArea;         // "restore status icon area"
extern uint16_t* AnimWindowSave;       // "restore Anim window"
extern uint16_t* HelpAreaSave[2];      // "restore HelpArea"

struct ViewRectangle {
  int32_t x, y, width, height;
};
// The game view, the panel beside it and the panel's text area.
extern ViewRectangle ViewRect;
extern ViewRectangle PanelRect;
extern int32_t PanelTextLeft, PanelTextWidth, PanelTextCentre, PanelTextTop, PanelTextBottom;

// A rectangle in screen coordinates, stored with x and width even.
struct REGN {
  int32_t x, y, width, height;
};
constexpr int32_t kRegnListSize = 200;

struct RegnList {
  REGN* start = nullptr;
  REGN* write = nullptr;
  int32_t count = 0;
};
// What to put back from the map buffer next frame, and what to copy to the screen next present.
extern RegnList RestoreList;
extern RegnList UpdateList;
extern int32_t RestoreOverflow;
extern int32_t RestoreRecording;
// Copy the whole screen at the next present.
extern int32_t FullUpdate;
// Show everything afresh: the next RestoreRegns copies nothing and asks for a full update.
extern int32_t RedrawRequest;

// Hooks that app/ installs: the object area (world/), made between the adjust tables and the
// house area and freed with the buffers.
extern void (*AllocObjectArea)();
extern void (*FreeObjectArea)();

// Allocates every buffer and area, loads the palettes and registers FreePalettes. Failures are
// fatal.
void AllocScreenBuffers();
// Frees what AllocScreenBuffers made, except the palettes (their own exit handler frees them).
void FreeScreenBuffers();

// Block copies of (x, y, width, height) in screen coordinates, widened to whole pixel pairs.
void CopyWorkToScreen(int32_t x, int32_t y, int32_t width, int32_t height);
void CopyMapToWork(int32_t x, int32_t y, int32_t width, int32_t height);
void CopyWorkToMap(int32_t x, int32_t y, int32_t width, int32_t height);
// Counts what changes the map buffer outside the map-view renderer (CopyWorkToMap, a new set of
// buffers), so that the renderer knows whether the buffer still holds its last view.
extern uint32_t MapBufferWrites;

// Fills exactly that rectangle of the work buffer with entry `colour` of lookup table 0. A
// negative width or height is fatal: "Called FillPixelRegn with invalid pars.".
void FillPixelRegn(int32_t x, int32_t y, int32_t width, int32_t height, int32_t colour);
// The same widened to whole pixel pairs, without the check.
void FillPixelRegnFast(int32_t x, int32_t y, int32_t width, int32_t height, int32_t colour);

// Records a rectangle to restore from the map next frame and returns its stored entry.
REGN* AddRestoreRegn(int32_t x, int32_t y, int32_t width, int32_t height);
// Records a rectangle to copy to the screen at the next present.
void AddUpdateRegn(int32_t x, int32_t y, int32_t width, int32_t height);
void EmptyRegnList(RegnList& list);
// Objects keep their last drawn rectangle as a number: 1 + its position in the restore list, 0 none.
uint32_t RestoreRegnNumber(const REGN* entry);
// Empties the restore list.
void EmptyRestoreList();
// Puts the map background back wherever sprites were printed last frame.
void RestoreRegns();
// Copies the update list (or the whole screen) to the locked screen, then empties it.
void UpdateRegns();
// Shows a part of the work buffer at once, outside the frame cycle.
void ShowWorkRect(int32_t x, int32_t y, int32_t width, int32_t height);

// Lays the game view out beside a control panel `panelWidth` pixels wide.
void SetViewLayout(int32_t panelWidth);

// Saves and restores rows of the control panel's 140 x 140 animation window at (654, 454).
void SaveAnimWindow(int32_t firstRow, int32_t rows);
void RestoreAnimWindow(int32_t firstRow, int32_t rows);
