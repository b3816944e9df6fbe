/*
 * Draws the game's pointer straight into the screen's pixels and keeps what it covers, so that it
 * can be put back. ReadMouse is the centre: it pumps messages, takes a new animation frame, clamps
 * the raw position and, while the hide count is 0, calls DrawCursor. That finds the button under
 * the pointer, picks the image, erases the old one and paints the new. The press and release
 * queries compare running byte counters with the values they saw last.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "host/screen.h"
#include "platform/button_list.h"
#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "platform/window.h"

MouseObject* Mouse = nullptr;

namespace {

// The cross-hair used until the pointer bank is loaded: 15 x 16, hot spot at its centre.
constexpr int32_t kCrossWidth = 15, kCrossHeight = 16;
// In these rows "o" becomes index 0x10, "x" becomes 0x11 and a dot 0, which DrawCursor leaves
// unpainted.
constexpr const char* kCrossRows[kCrossHeight] = {
    ".......o.......", "......oxo......", "......oxo......", "......oxo......",
    "......oxo......", ".......o.......", ".oooo.....oooo.", "oxxxxo.o.oxxxxo",
    ".oooo.....oooo.", ".......o.......", "......oxo......", "......oxo......",
    "......oxo......", "......oxo......", ".......o.......", "...............",
};

struct CrossHair {
  uint8_t bytes[kFrameHeaderSize + kCrossWidth * kCrossHeight];
  CrossHair() {
    FrameHeader h{-7, -7, kCrossWidth, kCrossHeight};
    std::memcpy(bytes, &h, sizeof h);
    uint8_t* p = bytes + kFrameHeaderSize;
    for (const char* row : kCrossRows)
      for (int32_t x = 0; x < kCrossWidth; ++x) *p++ = row[x] == 'o' ? 0x10 : row[x] == 'x' ? 0x11 : 0;
  }
};
const CrossHair kCrossHair;

constexpr int32_t kScreenRight = kScreenWidth;  // the pointer's screen bounds, exclusive
constexpr int32_t kScreenBottom = kScreenHeight;

MouseStatus Status(const MouseObject* m) { return {m->present, m->buttons, m->count, m->x, m->y}; }

bool Shown(const MouseObject* m) { return m->drawn.hideCount == 0; }

// The timer publishes the animation's sprite; a new one becomes the animation frame here, so a
// frame taken away by other code stays away until the animation moves on.
void TakeAnimationFrame(MouseObject* m) {
  int32_t sprite = PointerAnimSprite.load();
  if (sprite == m->shownAnimSprite) return;
  m->shownAnimSprite = sprite;
  m->overlayFrame = sprite ? PointerFrame(sprite) : nullptr;
}

// Runs `body` with the screen locked, locking it only when it is not locked already.
template <typename Body>
void WithScreen(Body body) {
  // DrawCursor calls EraseCursor inside its own body, so the inner call must find ScreenBase set
  // and leave the unlocking to the outer one.
  bool locked = ScreenBase != nullptr;
  if (!locked) LockScreen();
  if (ScreenBase) body();
  if (!locked) UnlockScreen();
}

bool HaveScreen() { return ScreenBase != nullptr || host::SurfacesExist(); }

// The first enabled button in chain order that holds the point wins. Right and lower edges are
// exclusive: x 10 with width 20 covers 10 to 29. A button without an image of its own leaves the
// caller's choice.
void FindHoveredButton(MouseObject* m, const uint8_t** image) {
  m->overId = 0;
  m->overButton = nullptr;
  m->overX = m->overY = 0;
  for (Button* b = FirstButton(m); b; b = NextButton(b)) {
    if (!b->enabled) continue;
    if (m->x < b->x || m->x >= b->x + b->width || m->y < b->y || m->y >= b->y + b->height) continue;
    m->overButton = b;
    m->overId = b->id;
    m->overX = m->x - b->x;
    m->overY = m->y - b->y;
    if (b->pointerImage) *image = b->pointerImage;
    return;
  }
}

// Limits are inclusive. Edge flags are only added here, so they pile up over several readings
// until other code clears them.
void Clamp(MouseObject* m, int32_t x, int32_t y) {
  if (x < m->xMin) {
    x = m->xMin;
    m->edgeFlags |= kEdgeLeft;
  } else if (x > m->xMax) {
    x = m->xMax;
    m->edgeFlags |= kEdgeRight;
  }
  if (y < m->yMin) {
    y = m->yMin;
    m->edgeFlags |= kEdgeTop;
  } else if (y > m->yMax) {
    y = m->yMax;
    m->edgeFlags |= kEdgeBottom;
  }
  m->x = x;
  m->y = y;
}

void SetLimits(MouseObject* m, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  m->xMin = x1;
  m->xMax = x2;
  m->yMin = y1;
  m->yMax = y2;
  m->scaledLimits[0] = x1 * m->xRatio;
  m->scaledLimits[1] = x2 * m->xRatio;
  m->scaledLimits[2] = y1 * m->yRatio;
  m->scaledLimits[3] = y2 * m->yRatio;
}

std::atomic<uint8_t>& PressCounter(int32_t button) {
  return button == 0 ? RawLeftPresses : RawRightPresses;
}
std::atomic<uint8_t>& ReleaseCounter(int32_t button) {
  return button == 0 ? RawLeftReleases : RawRightReleases;
}

// The callers have checked the mouse and the button number.
MouseStatus Query(MouseObject* m, int32_t button, std::atomic<uint8_t>& counter, uint8_t& seen) {
  if (!m->present) return Status(m);
  PumpMessages();
  m->buttons = (RawMouseButtons.load() >> button) & 1;
  uint8_t now = counter.load();
  // Byte subtraction survives the counter's wrap: from 250 to 3 gives 3 - 250 = 9 modulo 256. Up
  // to 255 presses between two queries are counted exactly.
  m->count = static_cast<uint8_t>(now - seen);
  seen = now;
  return Status(m);
}

}  // namespace

const uint8_t* PointerFrame(int32_t spriteId) {
  const uint8_t* frame = GetSpriteFrame(spriteId);
  // Only uncoded frames can be drawn as pointers; a fall-back frame of another bank is not one.
  return frame && BankCoding == FrameCoding::kPlain ? frame : nullptr;
}

MouseObject* MouseCreate() {
  auto* mouse = new (std::nothrow) MouseObject{};
  if (!mouse) return nullptr;
  mouse->present = 0;
  mouse->chain = nullptr;
  mouse->drawn.save = new (std::nothrow) uint16_t[kPointerSaveBytes / 2];
  if (mouse->drawn.save) MouseInit(mouse);
  return mouse;
}

void MouseInit(MouseObject* m) {
  if (!m) return;
  // Carried across the reset, because the object owns this buffer and its button lists are to stay
  // attached.
  uint16_t* save = m->drawn.save;
  Button* chain = m->chain;
  *m = MouseObject{};
  m->chain = chain;
  m->drawn.save = save;
  m->xRatio = m->yRatio = 1;
  m->drawn.hideCount = 1;
  m->pointerImage = kCrossHair.bytes;
  m->shownAnimSprite = PointerAnimSprite.load();
  for (int32_t b = 0; b < 2; ++b) {
    m->seenPresses[b] = PressCounter(b).load();
    m->seenReleases[b] = ReleaseCounter(b).load();
  }
  if (!save) return;
  m->present = -1;
  FramePointer = &m->drawn;
  // Comes last: it reads the mouse, which divides by the ratios and needs present set. The hide
  // count of 1 keeps that reading from drawing.
  SetMouseWindow(m, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void MouseDestroy(MouseObject* m) {
  if (!m) return;
  // Erasing copies back from the save buffer, so it must happen before the buffer is freed.
  if (Shown(m)) HideMouse(m);
  if (FramePointer == &m->drawn) FramePointer = nullptr;
  delete[] m->drawn.save;
  m->drawn.save = nullptr;
  m->drawn.image = nullptr;
  m->present = 0;
}

void DeleteMouse(MouseObject* m) {
  if (!m) return;
  MouseDestroy(m);
  delete m;
}

// After two hides the count is 2; the first show makes it 1 and draws nothing, the second makes it
// 0 and draws. A show too many leaves it at 0.
void ShowMouse(MouseObject* m) {
  if (!m) return;
  ReadMouse(m);
  if (m->drawn.hideCount == 1) {
    m->drawn.hideCount = 0;
    if (m->present) DrawCursor(m);
  } else if (m->drawn.hideCount > 1) {
    --m->drawn.hideCount;
  }
}

void HideMouse(MouseObject* m) {
  if (!m) return;
  if (m->drawn.hideCount == 0) EraseCursor(m);
  ++m->drawn.hideCount;
}

MouseStatus ReadMouse(MouseObject* m) {
  if (!m) return {};
  if (!m->present) return Status(m);
  PumpMessages();
  TakeAnimationFrame(m);
  Clamp(m, RawMouseX.load() / m->xRatio, RawMouseY.load() / m->yRatio);
  m->buttons = RawMouseButtons.load() & 0xFF;
  if (Shown(m)) DrawCursor(m);
  return Status(m);
}

MouseStatus SetMousePos(MouseObject* m, int32_t x, int32_t y) {
  if (!m) return {};
  // Only the edge flags last from this position, as the reading below clamps the raw one over it.
  if (m->present) Clamp(m, x, y);
  return ReadMouse(m);
}

MouseStatus GetButtonPress(MouseObject* m, int32_t button) {
  if (!m || button < 0 || button > 1) return m ? Status(m) : MouseStatus{};
  return Query(m, button, PressCounter(button), m->seenPresses[button]);
}

MouseStatus GetButtonRelease(MouseObject* m, int32_t button) {
  if (!m || button < 0 || button > 1) return m ? Status(m) : MouseStatus{};
  return Query(m, button, ReleaseCounter(button), m->seenReleases[button]);
}

void SetMouseXLimits(MouseObject* m, int32_t min, int32_t max) {
  if (!m) return;
  SetLimits(m, min, m->yMin, max, m->yMax);
  ReadMouse(m);
}

void SetMouseYLimits(MouseObject* m, int32_t min, int32_t max) {
  if (!m) return;
  SetLimits(m, m->xMin, min, m->xMax, max);
  ReadMouse(m);
}

void SetMouseWindow(MouseObject* m, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!m) return;
  SetLimits(m, x1, y1, x2, y2);
  ReadMouse(m);
}

void SetCursorSprite(MouseObject* m, const uint8_t* image) {
  if (!m || !image || image == m->pointerImage) return;
  FrameHeader h = ReadFrameHeader(image);
  if (h.w < 0 || h.h < 0 || h.w > kPointerMaxWidth || h.h > kPointerMaxHeight) return;
  // Takes the old image off before the change. The pair leaves the hide count as it was, so a
  // hidden pointer stays hidden. The image is kept by address and must outlive its use here.
  HideMouse(m);
  m->pointerImage = image;
  ShowMouse(m);
}

void DrawCursor(MouseObject* m) {
  if (!m || !m->present || !m->drawn.save || !HaveScreen()) return;
  const uint8_t* frame = m->pointerImage;
  // Later choices override earlier ones: the default image, the hovered button's image,
  // shapeFrame, then overlayFrame.
  FindHoveredButton(m, &frame);
  if (m->shapeFrame) frame = m->shapeFrame;
  if (m->overlayFrame) frame = m->overlayFrame;
  if (!frame) return;

  FrameHeader h = ReadFrameHeader(frame);
  int32_t px = m->x + h.dx, py = m->y + h.dy;
  // Frames are compared by address, so pixels changed in place would not be redrawn.
  if (m->drawnFrame == frame && m->drawnFrameX == px && m->drawnFrameY == py) return;

  // Clipped to the screen, and to what the save buffer holds whatever image is shown.
  int32_t skipX = std::max(0, -px), skipY = std::max(0, -py);
  // At px = -3 a frame 15 wide has skipX 3 and width 15 - 3 = 12, starting at its fourth column.
  int32_t width = std::min<int32_t>(h.w, kScreenRight - px) - skipX;
  int32_t height = std::min<int32_t>(h.h, kScreenBottom - py) - skipY;
  width = std::clamp(width, 0, kPointerMaxWidth);
  height = std::clamp(height, 0, kPointerMaxHeight);
  if (width == 0 || height == 0) skipX = skipY = width = height = 0;
  const uint8_t* pixels = frame + kFrameHeaderSize + static_cast<ptrdiff_t>(skipY) * h.w + skipX;
  const uint16_t* table = PaletteTables ? PaletteTable(kMiceTable) : nullptr;

  WithScreen([&] {
    // The old pointer goes first, or its pixels would be saved as if they were background.
    if (m->drawnFrame) EraseCursor(m);
    SoftPointer& d = m->drawn;
    d.x = std::clamp(px + skipX, 0, kScreenRight - 1);
    d.y = std::clamp(py + skipY, 0, kScreenBottom - 1);
    d.width = width;
    d.height = height;
    // Image rows stay h.w apart even when clipped, while the save buffer is packed at the clipped
    // width.
    d.stride = h.w;
    d.image = pixels;
    m->drawnFrame = frame;
    m->drawnFrameX = px;
    m->drawnFrameY = py;
    ScreenChanged(d.x, d.y, width, height);
    uint16_t* save = d.save;
    for (int32_t row = 0; row < height; ++row) {
      uint16_t* screen = ScreenBase + static_cast<ptrdiff_t>(d.y + row) * ScreenPitchPixels + d.x;
      const uint8_t* image = pixels + static_cast<ptrdiff_t>(row) * d.stride;
      // Each covered pixel is saved, painted or not, so EraseCursor can copy whole rows. Index 0
      // is transparent, and without palette tables nothing is painted.
      for (int32_t col = 0; col < width; ++col) {
        *save++ = screen[col];
        if (image[col] != 0 && table) screen[col] = table[image[col]];
      }
    }
  });
}

void EraseCursor(MouseObject* m) {
  if (!m || !m->drawn.save || !HaveScreen()) return;
  SoftPointer& d = m->drawn;
  // A null image means nothing is on the screen, so a second erase copies nothing.
  if (d.image) {
    WithScreen([&] {
      ScreenChanged(d.x, d.y, d.width, d.height);
      const uint16_t* save = d.save;
      for (int32_t row = 0; row < d.height; ++row) {
        uint16_t* screen = ScreenBase + static_cast<ptrdiff_t>(d.y + row) * ScreenPitchPixels + d.x;
        std::memcpy(screen, save, static_cast<size_t>(d.width) * 2);
        save += d.width;
      }
    });
  }
  d.image = nullptr;
  // Forgetting the frame makes the next DrawCursor paint even at the same place.
  m->drawnFrame = nullptr;
}
