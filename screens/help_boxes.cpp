/*
 * Lays out help texts in boxes, places them on the screen and supplies the routine that prints
 * them. ShowHelp clears the slot's old box and calls LayoutHelp, which has HelpBoxSize wrap and
 * measure the text, then fills the slot's HelpBoxView. PrintBox draws later from that view and
 * from the wrapped text in HelpSlots, so both must stay in step for a slot. Wrapping and printing
 * use the same font, or the measured box would not fit its text.
 */
#include "screens/help_boxes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/text_ids.h"
#include "platform/text_print.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/clip_window.h"

HelpSlot HelpSlots[kHelpSlots] = {};

namespace {

constexpr int32_t kHelpFont = 1;
constexpr int32_t kOneLineWidth = 200;  // narrower texts stay on one line
constexpr int32_t kLineWidth = 160;
constexpr int32_t kBoxBorder = 10;
constexpr int32_t kTailRoom = 9;
constexpr int32_t kAboveGap = 24;
constexpr int32_t kTailInset = 8;
constexpr int32_t kHelpTextColour = 176;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kHelpSlots; }

void UseHelpFont() {
  if (Fonts[kHelpFont]) CurrentFont = Fonts[kHelpFont];
}

// Prints a box's edges, corners, tail and text for the frame presenter.
void PrintBox(int32_t slot, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!ValidSlot(slot)) return;
  const HelpBoxView& b = HelpBoxes[slot];
  SavedPrintState kept;
  NoDepthTest = 1;
  WritePriority = 0;
  SetClipWindow(b.x, b.y, b.width, b.height, 0);
  const int32_t last = kHelpBoxPiece - 1;
  for (int32_t x = left; x < right; x += kHelpBoxPiece) {
    // The last piece is pulled back to end at the far edge. With pieces of 8 and edges at 0 and
    // 20, they start at 0, 8 and 13, not 16.
    int32_t at = std::min(x, right - last);
    PrintSprite(kHelpBoxFirst + 4, at, top);
    PrintSprite(kHelpBoxFirst + 5, at, bottom);
  }
  for (int32_t y = top; y < bottom; y += kHelpBoxPiece) {
    int32_t at = std::min(y, bottom - last);
    PrintSprite(kHelpBoxFirst + 6, left, at);
    PrintSprite(kHelpBoxFirst + 7, right, at);
  }
  // The corners come after the edges to cover their ends, and the tail comes last to lie over the
  // edge it hangs on.
  PrintSprite(kHelpBoxFirst + 0, left, top);
  PrintSprite(kHelpBoxFirst + 1, right, top);
  PrintSprite(kHelpBoxFirst + 2, left, bottom);
  PrintSprite(kHelpBoxFirst + 3, right, bottom);
  if (b.kind == kHelpBelow) PrintSprite(kHelpBoxFirst + 8, b.tailX, top);
  else if (b.kind == kHelpAbove) PrintSprite(kHelpBoxFirst + 9, b.tailX, bottom);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);

  UseHelpFont();
  SetTextPos(left + 3, top + 1);
  TextLeft = left;
  TextRight = right;
  TextColour = kHelpTextColour;
  TextBackground = -1;
  PrintText(reinterpret_cast<const char*>(HelpSlots[slot].text));
}

// The laid-out text being built in a slot's buffer; it never grows past the buffer.
struct Layout {
  uint8_t* out;
  size_t n = 0;
  // The strict comparison keeps one byte free for the closing zero.
  bool Room(size_t bytes) const { return n + bytes < static_cast<size_t>(kHelpTextSize); }
  void Put(uint8_t c) {
    if (Room(1)) out[n++] = c;
  }
  // Closes the text with a zero for measuring without counting it in n, so the next Put writes
  // over it.
  int32_t LineWidth(size_t lineStart) {
    out[n] = 0;
    return TextWidth(reinterpret_cast<const char*>(out + lineStart), 1);
  }
};

}  // namespace

// Measures in the current font, so the help font must be chosen first, as HelpBoxSize does. For a
// slot out of range it returns null and leaves both sizes untouched.
const uint8_t* WrapHelpText(int32_t slot, const char* text, int32_t* widthOut, int32_t* heightOut) {
  if (!ValidSlot(slot)) return nullptr;
  Layout l{HelpSlots[slot].text};
  l.Put(kCtlCentre);
  const auto* p = reinterpret_cast<const uint8_t*>(text ? text : "");
  // The whole text decides whether to wrap, against a wider limit than a line's: 180 wide stays on
  // one line, while 210 is broken into lines of up to 160.
  const bool wrap = TextWidth(text ? text : "", 0) >= kOneLineWidth;
  size_t lineStart = l.n;
  size_t lastSpace = 0;
  bool haveSpace = false;
  while (*p && l.Room(1)) {
    uint8_t c = *p++;
    if (c == kCtlNewLine) {
      if (!l.Room(2)) break;
      l.Put(kCtlNewLine);
      l.Put(kCtlCentre);
      lineStart = l.n;
      haveSpace = false;
      continue;
    }
    // A code and its operand are copied as a pair, so the operand is not taken for a character or
    // a code of its own. A code cut off by the end of the text or buffer is dropped.
    if (CtlHasOperand(c)) {
      if (!*p || !l.Room(2)) break;
      l.Put(c);
      l.Put(*p++);
      continue;
    }
    l.Put(c);
    if (c >= kCtlNewLine || !wrap) continue;
    if (c == ' ') {
      haveSpace = true;
      lastSpace = l.n - 1;
    }
    if (l.LineWidth(lineStart) <= kLineWidth) continue;
    if (haveSpace) {
      // The space becomes the break.
      if (!l.Room(1)) break;
      // The break needs two bytes where the space had one, so the rest moves up by one. With the
      // space at 3 and n at 6, bytes 4 and 5 go to 5 and 6, and the new line starts at 5.
      std::memmove(l.out + lastSpace + 2, l.out + lastSpace + 1, l.n - lastSpace - 1);
      l.out[lastSpace] = kCtlNewLine;
      l.out[lastSpace + 1] = kCtlCentre;
      ++l.n;
      lineStart = lastSpace + 2;
      // A line keeps at least one character, so a single one wider than the line does not cause an
      // empty line.
      haveSpace = false;
    } else if (l.n - 1 > lineStart) {
      // No space on the line: the break goes in before the character that overflowed.
      if (!l.Room(2)) break;
      // The overflowing character is copied two places on before its old place is overwritten.
      l.out[l.n + 1] = l.out[l.n - 1];
      l.out[l.n - 1] = kCtlNewLine;
      l.out[l.n] = kCtlCentre;
      l.n += 2;
      lineStart = l.n - 1;
    }
  }
  l.out[l.n] = 0;
  const char* laid = reinterpret_cast<const char*>(l.out);
  if (widthOut) *widthOut = TextWidth(laid, 0) + 8;
  if (heightOut) *heightOut = TextHeight(laid) + 2;
  return l.out;
}

// Both pointers must be set, as the borders are added through them. A text 100 by 20 gives 118 by
// 32: 8 and 2 from the wrapping, 10 each from the border. The kHelpBelow style adds 9 more for the
// tail.
void HelpBoxSize(int32_t slot, const char* text, int32_t style, int32_t* width, int32_t* height) {
  {
    SavedPrintState kept;
    UseHelpFont();
    WrapHelpText(slot, text, width, height);
  }
  *width += kBoxBorder;
  *height += kBoxBorder;
  if (style == kHelpBelow) *height += kTailRoom;
}

void LayoutHelp(int32_t slot, const char* text, int32_t x, int32_t y, int32_t style) {
  if (!ValidSlot(slot)) return;
  if (!text) text = "";
  if (std::strlen(text) > kHelpTextSize - 1) FatalError("Help text TOO long.", 0);
  int32_t width = 0, height = 0;
  HelpBoxSize(slot, text, style, &width, &height);
  if (style == kHelpBelowPlain) y += kTailRoom;

  width = std::min(width, kScreenWidth);
  // Centres the box on x and keeps it on the screen: x 20 with width 100 would start at -30 and is
  // moved to 0. Limiting the width first keeps the upper bound from going negative.
  int32_t bx = std::clamp(x - width / 2, 0, kScreenWidth - width);
  int32_t by = y;
  // A box with a tail that would run off the bottom flips above the point: y 470 and height 60
  // give 470 - 60 - 24 = 386. Other styles are just pushed up.
  if (by + height > kScreenHeight) {
    if (style == kHelpBelow) {
      by = y - height - kAboveGap;
      style = kHelpAbove;
    } else {
      by = kScreenHeight - height;
    }
  }
  // The tail keeps pointing at x but stays 8 in from either side: in a box from 0 to 100, x 3
  // gives 8.
  int32_t tail = std::clamp(x, bx + kTailInset, bx + width - kTailInset);
  if (static_cast<int64_t>(width) * height > kHelpAreaPixels) {
    std::snprintf(ErrorBuffer, kErrorBufferSize, "HELPBUFFSIZE too small to show '%s'", text);
    FatalError(ErrorBuffer, 0);
  }

  HelpSlots[slot].source = text;
  HelpBoxView& view = HelpBoxes[slot];
  view.open = HelpSlots[slot].text[0] != 0;
  view.x = bx;
  view.y = by;
  view.width = width;
  view.height = height;
  view.kind = style;
  view.tailX = tail;
  PrintHelpBox = PrintBox;
}

void ShowHelp(int32_t slot, const char* text, int32_t x, int32_t y, int32_t style) {
  if (!ValidSlot(slot)) return;
  HelpSlot& s = HelpSlots[slot];
  // While a box is being held, new requests for its slot are dropped, not queued. Zero means no
  // hold.
  if (s.holdUntil && InternalClock < s.holdUntil) return;
  HelpBoxView& view = HelpBoxes[slot];
  if (view.open) {
    // What the box covered goes back on the screen before the box moves.
    view.open = 0;
    HideMouse(Mouse);
    // This uses the old position, so it must run before LayoutHelp overwrites the view. The mouse
    // is hidden around the copy.
    ShowWorkRect(view.x, view.y, view.width, view.height);
    ShowMouse(Mouse);
  }
  LayoutHelp(slot, text, x, y, style);
  s.holdUntil = InternalClock + kHelpHoldTicks;
}
