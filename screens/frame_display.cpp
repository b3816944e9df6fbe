/*
 * Draws the panel's changing parts into the work buffer, then paces the frame and presents it.
 * Display drives it all: the panel layer first, then blinking buttons and the pointer image, then
 * the wait, the hover state and the present. The status line, cash and figures are redrawn only
 * when their text, value or request flag says so, while the complaint and marker buttons are
 * looked at in every panel pass. Flashing has no timers of its own but is read from SyncCount,
 * GameTime, a frame counter or an index into a colour table. Drawing routines leave font, colours
 * and clip window changed, so each sets what it needs and Display keeps the caller's print state.
 */
#include "screens/frame_display.h"

#include <algorithm>
#include <cstring>

#include "city/complaints.h"
#include "city/figures.h"
#include "city/markers.h"
#include "world/houses.h"
#include "city/teams.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "game/control_commands.h"
#include "game/step_clock.h"
#include "host/clock.h"
#include "host/events.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "platform/clip_window.h"
#include "screens/frame_display_internal.h"
#include "screens/frame_tables.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"

const char* StatusText = nullptr;
int32_t ShownCash = 0;
int32_t CashChanged = 0;
int32_t& MapMarkerOn = MapMarker.redraw;
int32_t& MapMarkerTime = MapMarker.stamp;
int32_t& MapMarkerKind = MapMarker.kind;
int32_t& MapMarkerFlash = MapMarker.blink;
int32_t& HouseMarkerOn = HouseMarkers.redraw;
int32_t& HouseMarkerFlash = HouseMarkers.blink;
int32_t& HouseMarkerIcon = HouseMarkers.counter;
int32_t MissionButtonsOn = 0;
int32_t ShownPointerSprite = -1;

namespace {

constexpr int32_t kStatusX = kStatusLineX, kStatusY = kStatusLineY, kStatusW = kStatusLineW, kStatusH = kStatusLineH;
constexpr int32_t kPanelColour = 14;
constexpr int32_t kAlertColour = 3;
constexpr int32_t kStatusTextColour = 144;
constexpr int32_t kCashX = 27, kCashY = 6, kCashW = 108, kCashH = 17;
constexpr int32_t kDateX = 227, kDateY = 6, kDateW = 78, kDateH = 17;
constexpr int32_t kGaugeButtonFirst = 538;
constexpr int32_t kGaugeIconWidth = 24;
constexpr int32_t kResourceYardMode = kModeResource;
constexpr int32_t kLightX[kResourceCount] = {495, 553, 612};
constexpr int32_t kLightY = 7, kLightSize = 15;
constexpr int32_t kGaugeDepth = 1000;
constexpr int32_t kSpeedX = 369, kSpeedY = 552, kSpeedW = 62, kSpeedH = 20;
constexpr int32_t kComplaintButton = 546, kMapMarkerButton = 547, kHouseMarkerButton = 548;
constexpr int32_t kPayTaxButton = 543;
constexpr int32_t kMarkerSubSteps = 21;
constexpr int32_t kBlinkColour = 5;
constexpr int32_t kTaxFrameColour = 6;

// A private copy of the text last drawn, so the comparison does not depend on the caller's string
// staying unchanged.
char shownText[256];
int32_t blinkCounter = 0;

// The speed indicator of each game speed; any other speed shows the last.
constexpr int32_t kSpeeds[] = {1, 2, 4, 8, 16};

TeamRecord* Mine() { return TeamData && MyTeam >= 0 && MyTeam < kTeamRecords ? &TeamData[MyTeam] : nullptr; }

void DrawStatusLine() {
  const char* text = StatusText ? StatusText : "";
  // An unchanged text costs nothing. A null ShownStatusText forces the line to be drawn, even when
  // it is empty.
  if (ShownStatusText && std::strcmp(text, ShownStatusText) == 0) return;
  std::strncpy(shownText, text, sizeof shownText - 1);
  // strncpy writes no end mark when the text fills the space, so the last byte is set by hand.
  shownText[sizeof shownText - 1] = 0;
  ShownStatusText = shownText;
  FillPixelRegn(kStatusX, kStatusY, kStatusW, kStatusH, kPanelColour);
  AddUpdateRegn(kStatusX, kStatusY, kStatusW, kStatusH);
  TextColour = kStatusTextColour;
  TextBackground = kTextNoBackground;
  SetTextPos(kStatusX, kStatusY);
  PrintText(text);
  if (fInSync == 0) PrintText(":");
  PrintText(" ");
}

void DrawCash() {
  if (!RedrawPanelFigures && !CashChanged) return;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  CashChanged = 0;
  int32_t colour = kPanelColour;
  int32_t value = ShownCash;
  if (value < 0) {
    // Debt keeps the flag set, so the figure is drawn again each frame and can flash: four counts
    // of SyncCount with the minus value on the alert colour, four with the plain amount on the
    // panel colour.
    CashChanged = 1;
    if (SyncCount & 4)
      colour = kAlertColour;
    else
      value = -value;
  }
  FillPixelRegn(kCashX, kCashY, kCashW, kCashH, colour);
  AddUpdateRegn(kCashX, kCashY, kCashW, kCashH);
  DrawNumber(value, kCashX, kCashY);
}

void DrawGauges(const TeamRecord& t) {
  CurrentFont = TextFont0;
  DrawDepth = kGaugeDepth;
  for (int32_t i = 0; i < kResourceCount; ++i) {
    Button* b = FindButton(kGaugeButtonFirst + i);
    if (!b) continue;
    // Only the part to the right of the 24 pixel icon area is cleared and refilled.
    const int32_t gx = b->x + kGaugeIconWidth, gw = b->width - kGaugeIconWidth;
    SetClipWindow(gx, b->y, gw, b->height, 0);
    // The gauge of the resource whose yard is open on screen gets the alert colour as background.
    const bool shown = CurrentMode == kResourceYardMode && CurrHouse && CurrHouse->type >= 0 &&
                       CurrHouse->type < kHouseTypeCount && HOUSES[CurrHouse->type].resource == i;
    FillPixelRegn(gx, b->y, gw, b->height, shown ? kAlertColour : kPanelColour);
    int32_t light = kGaugeLow;
    TextColour = 64;
    // Full is tested before short: a stock of 50 with capacity 50 and demand 80 shows as full,
    // while 40 with the same limits shows as short.
    if (t.stock[i] >= t.capacity[i]) {
      light = kGaugeFull;
      TextColour = 144;
    } else if (t.stock[i] < t.demand[i]) {
      light = kGaugeShort;
      TextColour = 80;
    }
    PrintSprite(RESOURCES[i].panelIcon, gx - 3, b->y - 5);
    TextBackground = kTextNoBackground;
    SetTextPos(0, b->y + 4);
    // The figure stops at 999 to fit the gauge; a stock of 1250 shows 999, though the lights
    // compare the true value.
    PrintCentred(FormatNumber(std::min(t.stock[i], 999)), b->x + b->width - 10);
    AddUpdateRegn(gx, b->y, gw, b->height);
    // The light has a fixed place of its own, so the clip window of the gauge must be lifted
    // before it is drawn.
    SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
    // The light shows while GameTime is even and gives way to the plain icon while it is odd.
    PrintSprite((GameTime & 1) ? kGaugeIcon : light + kGaugeLightShown, kLightX[i], kLightY);
    AddUpdateRegn(kLightX[i], kLightY, kLightSize, kLightSize);
  }
}

void DrawSpeed() {
  int32_t sprite = kSpeedIndicatorFirst + kSpeedIndicatorCount - 1;
  for (int32_t k = 0; k < static_cast<int32_t>(std::size(kSpeeds)); ++k)
    if (GameSpeed == kSpeeds[k]) sprite = kSpeedIndicatorFirst + k;
  PrintSprite(sprite, kSpeedX, kSpeedY);
  AddUpdateRegn(kSpeedX, kSpeedY, kSpeedW, kSpeedH);
}

void FillButton(const Button* b, int32_t colour) {
  FillPixelRegn(b->x, b->y, b->width, b->height, colour);
}
void QueueButton(const Button* b) { AddUpdateRegn(b->x, b->y, b->width, b->height); }
void PrintCount(const Button* b, int32_t count, int32_t y, int32_t colour) {
  TextColour = colour;
  TextBackground = kTextNoBackground;
  SetTextPos(0, y);
  PrintCentred(FormatNumber(count), b->x + b->width / 2);
}

// An index past the table gives 0, the same value that ends a run, so flashing stops there instead
// of reading on.
int32_t FlashColour(int32_t index) {
  return index >= 0 && index < kFlashColourCount ? FlashColours[index] : 0;
}
int32_t MarkerIcon(int32_t kind) { return kind >= 0 && kind < 5 ? MarkerIcons[kind] : 0; }

void DrawComplaints() {
  CurrentFont = TextFont0;
  Button* b = FindButton(kComplaintButton);
  if (!b) return;
  // With complaints the button alternates between two colours every four counts; without any it is
  // filled with colour 0 and gets no icon or number.
  FillButton(b, ComplaintCount ? ((SyncCount & 4) ? kAlertColour : 9) : 0);
  if (ComplaintCount) {
    PrintSprite(kComplaintIcon, b->x, b->y - 2);
    PrintCount(b, ComplaintCount, b->y + 10, 64);
  }
  QueueButton(b);
}

// One step of a marker button's flashing while `on`: the next colour of its run with its icon
// while `running`, else the button is cleared and the flashing ends. True while it flashes.
bool FlashMarker(int32_t id, int32_t& on, int32_t& flash, bool running, int32_t iconKind, Button*& b) {
  // The button goes back to the caller through b and stays null when the marker is off or the
  // button is not on the panel, so nothing is queued then.
  b = on ? FindButton(id) : nullptr;
  if (!b) return false;
  const int32_t colour = FlashColour(flash);
  // Flashing ends when the marker's time is cleared or when the run reaches its 0. That last step
  // clears the button and switches the marker off.
  const bool flashing = running && colour;
  if (flashing) {
    FillButton(b, colour);
    ++flash;
    if (int32_t icon = MarkerIcon(iconKind)) PrintSprite(icon, b->x, b->y - 2);
  } else {
    FillButton(b, 0);
    on = 0;
  }
  return flashing;
}

void DrawMarkers() {
  Button* b = nullptr;
  FlashMarker(kMapMarkerButton, MapMarkerOn, MapMarkerFlash, MapMarkerTime != 0, MapMarkerKind, b);
  if (b) QueueButton(b);
  const int32_t first = HouseMarkers.slots[0].stamp;
  // The number is shown only during the first 21 sub-steps after the first slot's stamp; the
  // flashing itself can go on longer.
  if (FlashMarker(kHouseMarkerButton, HouseMarkerOn, HouseMarkerFlash, first != 0, HouseMarkerIcon, b) &&
      LoopCounter - first < kMarkerSubSteps) {
    // Houses marked in the same sub-step are counted on the button.
    int32_t count = 1;
    // The count starts at 1 for slot 0, so two further slots with the same stamp make 3. A single
    // house gets no number.
    for (int32_t k = 1; k < kHouseMarkers; ++k) count += HouseMarkers.slots[k].stamp == first ? 1 : 0;
    if (count > 1) PrintCount(b, count, b->y + 4, 112);
  }
  if (b) QueueButton(b);
}

void DrawTaxReminder(const TeamRecord& t) {
  if (t.taxDueDay > GameTime) return;
  // Under the pointer the button is left alone, so the reminder does not draw over its hover
  // frame.
  if (HoverButton && HoverButton->id == kPayTaxButton) return;
  Button* b = FindButton(kPayTaxButton);
  if (!b) return;
  // The frame is put on at 1 and removed by redrawing the button at 17, so it shows for half of
  // each 32 counts.
  const int32_t r = SyncCount % 32;
  if (r == 1)
    FrameAroundButton(b, kTaxFrameColour);
  else if (r == 17)
    DrawButton(b);
}

void DrawPanelLayer() {
  DrawViewPanel();
  CurrentFont = TextFont;
  DrawStatusLine();
  TeamRecord* t = Mine();
  if (t) {
    const int32_t c = t->cash;
    int32_t& s = ShownCash;
    if (c != s) {
      if (c > s) {
        // The shown figure runs after the real one in falling steps, each taken only if the gap is
        // over one and a half times its size, so it never overshoots. A gap of 2000 closes by 1000
        // + 100 + 10 + 1 = 1111 in one frame, and a gap of 16 by 11.
        if (c > s + 1500) s += 1000;
        if (c > s + 150) s += 100;
        if (c > s + 15) s += 10;
        if (c > s) s += 1;
      } else {
        if (c < s - 1500) s -= 1000;
        if (c < s - 150) s -= 100;
        if (c < s - 15) s -= 10;
        if (c < s) s -= 1;
      }
      CashChanged = 1;
    }
    DrawCash();
  }
  if (RedrawPanelFigures) {
    TextBackground = kTextNoBackground;
    DrawDate(GameTime, kDateX, kDateY);
    AddUpdateRegn(kDateX, kDateY, kDateW, kDateH);
    if (t) DrawGauges(*t);
    DrawSpeed();
    // Cleared only here, after DrawCash has read it too; clearing it earlier would leave the cash
    // figure out of the refresh.
    RedrawPanelFigures = 0;
  }
  DrawComplaints();
  DrawMarkers();
  MissionButtonsOn = 0;
  const int32_t recording = RestoreRecording;
  // Recording is switched on for the drag box alone, and the former setting is put back right
  // after it.
  RestoreRecording = 1;
  DrawDragBox();
  RestoreRecording = recording;
  if (t) DrawTaxReminder(*t);
}

void BlinkButtons() {
  ++blinkCounter;
  // Buttons are touched once in eight frames. At count 5 a blinking button gets its frame; at 13
  // it is drawn plain again and loses the flag, so one request gives one blink.
  if (blinkCounter % 8 != 5 || !Mouse) return;
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b)) {
    // A disabled button keeps its flag and blinks once it is enabled.
    if (!(b->flags & kButtonBlink) || !b->enabled) continue;
    if (!(blinkCounter & 8)) {
      FrameAroundButton(b, kBlinkColour);
    } else {
      DrawButton(b);
      b->flags &= ~kButtonBlink;
    }
  }
}

void SetPointerImage() {
  if (!Mouse) return;
  // The frame is looked up only when the sprite changes; sprite 0 means no shape.
  if (PointerSprite != ShownPointerSprite) {
    ShownPointerSprite = PointerSprite;
    Mouse->shapeFrame = PointerSprite ? PointerFrame(PointerSprite) : nullptr;
  }
  // The overlay changes every 8 ticks and repeats after 128: at tick 200 it shows frame 25 % 16 =
  // 9.
  if (GamePaused) Mouse->overlayFrame = PointerFrame(PauseOverlayFrames[(InternalClock / 8) % kPauseOverlayFrames]);
}

// Until SeqStep ticks have passed since the last frame: the manual clock runs the missing ticks,
// the real one is waited for while the window's messages are read. Without a clock nothing waits;
// a last frame stamped after the clock (a clock started afresh) counts as long past.
void WaitForFrameTime() {
  if (!host::ClockRunning()) return;
  // Stamping the last frame one full step back makes the new frame due at once instead of waiting
  // for the clock to catch up.
  if (InternalClock - LastSwap < 0) LastSwap = InternalClock - SeqStep;
  if (host::RunningClockMode() == host::ClockMode::kManual) {
    const int32_t missing = SeqStep - (InternalClock - LastSwap);
    // With a step of 6 and 4 ticks passed, 2 ticks are run here, so no real time goes by.
    if (missing > 0) host::RunManualTicks(missing);
    if (Mouse) ReadMouse(Mouse);
    return;
  }
  // Each wait sleeps until the tick that makes the frame due or the next message, whichever comes
  // first; the ticks before it wake nothing.
  while (InternalClock - LastSwap < SeqStep) {
    if (Mouse) ReadMouse(Mouse);
    // Worked out again after reading the mouse, as ticks may have passed meanwhile and the frame
    // may already be due.
    const int32_t missing = SeqStep - (InternalClock - LastSwap);
    if (missing <= 0) break;
    // The time limit lies one tick period beyond the ticks needed, and the loop tests the clock
    // again whatever ended the wait.
    host::WaitForTicksOrEvent(missing, (missing + 1) * kTimerPeriodMs);
  }
}

}  // namespace

void FrameAround(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
  if (!WorkBuffer || !PaletteTables || w <= 0 || h <= 0) return;
  const uint16_t pixel = PaletteTable(0)[colour & 0xFF];
  auto put = [&](int32_t px, int32_t py) {
    // Each pixel is tested by itself, so a frame that hangs over the screen's edge is cut there
    // and does not write outside the buffer.
    if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight)
      WorkBuffer[static_cast<ptrdiff_t>(py) * kScreenWidth + px] = pixel;
  };
  for (int32_t i = 0; i < w; ++i) {
    put(x + i, y);
    put(x + i, y + h - 1);
  }
  for (int32_t j = 0; j < h; ++j) {
    put(x, y + j);
    put(x + w - 1, y + j);
  }
  AddUpdateRegn(x, y, w, h);
}

void FrameAroundButton(const Button* b, int32_t colour) {
  FrameAround(b->x + b->outlineX, b->y + b->outlineY, b->outlineWidth, b->outlineHeight, colour);
}

void Display() {
  UpdateSoundFade();
  SavedPrintState kept;
  if (MapRuns) DrawPanelLayer();
  // Comes after the panel layer, so that the blink frames lie on top of what it drew.
  BlinkButtons();
  SetPointerImage();
  if (FileLoadDepth > 0) FatalError("Interrupts for Mouse during Display()", 0);
  WaitForFrameTime();
  // The hover state follows the wait because the wait reads the mouse; the frame then shows the
  // latest pointer position.
  UpdatePointerHover();
  // Stamped before presenting, so the time that presenting takes counts towards the next frame's
  // wait.
  LastSwap = InternalClock;
  PresentFrame();
}
