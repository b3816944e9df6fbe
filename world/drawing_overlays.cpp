// The overlays drawn with an object: the count of its type inside its house, its task count, its
// attackers' weight, or a letter of the introduction's text.
#include <algorithm>
#include <atomic>

#include "world/houses.h"
#include "platform/fonts.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/window.h"
#include "world/step_counters.h"
#include "world/drawing.h"

namespace {

// Persons of types 0 to 3 (worker, fixer, gangster, cousin) show how many of them are inside.
constexpr int32_t kLastCountedType = 3;
constexpr int32_t kNoBackground = -1;
// Figures of the count and the attackers' weight keep this far from the clip window's sides.
constexpr int32_t kFigureMargin = 6;

// Prints `text` at the pen in the small font when all of it lies inside the clip window,
// `margin` pixels in from its sides; `centred` centres it on x instead of starting it there.
void PrintFigure(const char* text, int32_t x, int32_t y, int32_t margin, int32_t background,
                 bool centred = false) {
  Font* font = Fonts[kOverlayFont];
  if (!font || !font->initialised) return;
  CurrentFont = font;
  int32_t width = TextWidth(text, 1);
  int32_t left = centred ? x - width / 2 : x;
  if (left < ClipWindow.left + margin || left + width > ClipWindow.right - margin ||
      y < ClipWindow.top || y + font->lineHeight > ClipWindow.bottom)
    return;
  TextColour = kOverlayColour;
  TextBackground = background;
  SetTextPos(x, y);
  if (centred)
    PrintCentred(text, x);
  else
    PrintText(text);
}

bool GamePausedNow() { return GamePaused.load() != 0 || MenuPause.load() != 0; }

void DrawCount(OPPN* rec, int32_t x, int32_t y, const REGN* region) {
  if (region && rec->oppntype >= 0 && rec->oppntype <= kLastCountedType && rec->htk > 0) {
    if (const HOUSE* site = rec->currSite.get()) {
      int32_t count = site->insideByType[rec->oppntype];
      if (count >= 2)
        PrintFigure(FormatNumber(count), x + (count > 9 ? 4 : 2), y - 10, kFigureMargin,
                    kNoBackground);
    }
  }
  if (rec->specialaction == SA_COUNT)
    rec->specialaction = SA_COUNT_LAST;
  else if (!GamePausedNow())
    rec->specialaction = SA_NONE;
}

const REGN* DrawLetter(OPPN* rec, int32_t x, int32_t y, const REGN* region) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight && rec->tool >= 0 &&
      rec->tool < kFontCount && Fonts[rec->tool] && Fonts[rec->tool]->initialised) {
    const char letter[2] = {static_cast<char>(rec->id & 0xFF), 0};
    CurrentFont = Fonts[rec->tool];
    TextColour = rec->teamno;
    TextBackground = kNoBackground;
    SetTextPos(x, y);
    PrintText(letter);
  }
  if (region) return region;
  int32_t left = std::max(x, ClipWindow.left), top = std::max(y, ClipWindow.top);
  int32_t right = std::min(x + rec->blkxpos, ClipWindow.right);
  int32_t bottom = std::min(y + rec->blkypos, ClipWindow.bottom);
  if (right <= left || bottom <= top) return nullptr;
  return AddRestoreRegn(left, top, right - left, bottom - top);
}

}  // namespace

const REGN* DrawSpecialAction(OPPN* rec, int32_t x, int32_t y, const REGN* region) {
  switch (rec->specialaction) {
    case SA_COUNT:
    case SA_COUNT_LAST:
      DrawCount(rec, x, y, region);
      break;
    case SA_TASKCOUNT:
      if (region)
        PrintFigure(FormatNumber(rec->taskcount), x - 1, y - 3, 0, kNoBackground, true);
      break;
    case SA_AGGRESSORS:
      if (region) PrintFigure(FormatNumber(rec->numaggressors), x + 1, y - 11, kFigureMargin, 0);
      if (CtrlHeld) rec->specialaction = SA_NONE;
      break;
    case SA_LETTER:
      return DrawLetter(rec, x, y, region);
    default:
      break;
  }
  return region;
}
