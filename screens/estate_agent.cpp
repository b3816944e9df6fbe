// The estate agent: the list of one house set's types, the wide layout's details, and the
// purchase of a plot the map cursor shapes in three presses.
#include "screens/estate_agent.h"

#include <algorithm>
#include <string>

#include "city/house_build.h"
#include "city/house_economy.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/mode_trace.h"
#include "platform/mouse.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/boxes.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"
#include "world/cursor.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"

// Nonzero picks the wide panel with the details. Entering the screen does not reset it, so the
// layout carries over to the next visit.
int32_t EstateAgentWide = 0;

namespace {

constexpr int32_t kPanelId = 656;
constexpr int32_t kMapButton = kEstateAgentMapButton;
constexpr int32_t kLayoutButton = 654;
constexpr int32_t kTurnButton = 653;
constexpr int32_t kFirstSetButton = 657;
constexpr int32_t kListButton = 662;
constexpr int32_t kNarrowWidth = 160, kWideWidth = 288;
constexpr int32_t kListWidth = 80;
constexpr int32_t kTextColour = 144;
constexpr int32_t kOutlineColour = 1;
constexpr int32_t kPlacedSample = 13;
constexpr int32_t kNoCashText = 294;
constexpr int32_t kAtLimitText = 175;
constexpr int32_t kNotAvailableSprite = 0x9A054;
constexpr int32_t kKeyUp = 0x148, kKeyDown = 0x150, kKeyLeft = 0x14B, kKeyRight = 0x14D;
constexpr int32_t kAbodes = 16;
constexpr int32_t kPanelDepth = 1000;  // over everything the map view holds

// One pixel more than EstateBoxHeight: 63 for a height of 62, 76 for 75.
int32_t Pitch() { return CurrHouseSet == kAbodes ? 63 : 76; }

// The screen tells three answers apart: 1 lets the cursor place the type, 0 shows the
// not-available sprite, and a negative one keeps the icon but replaces the details with the limit
// text.
int32_t Allowed(int32_t type, int32_t sets = CurrHouseSet) { return HouseTypeAllowed(type, sets, 0); }
bool Listed(int32_t type) { return HouseTypeAllowed(type, CurrHouseSet, 1) != 0; }

// The next type from `type` in direction `step` that the list shows, or -1.
int32_t NextListed(int32_t type, int32_t step) {
  // The search starts one step away, so the given type itself is not returned.
  for (int32_t t = type + step; t >= 0 && t < kHouseTypeCount; t += step)
    if (Listed(t)) return t;
  return -1;
}

// The type the map cursor may place: the chosen one while MyTeam may buy it, else none.
void OfferToCursor() { CursorPlot.type = Allowed(CurrHouseNo) == 1 ? CurrHouseNo : -1; }

// A new choice or facing: the plot starts again.
void Restart() { CursorPlot.stage = 0; }

void PlainBeep() { PlayClickSfx(); }

}  // namespace

int32_t EstateAgentPanelWidth() { return EstateAgentWide ? kWideWidth : kNarrowWidth; }

int32_t EstateBoxCount() { return CurrHouseSet == kAbodes ? 6 : 5; }
int32_t EstateBoxHeight() { return CurrHouseSet == kAbodes ? 62 : 75; }

EstateListRows EstateList() {
  EstateListRows rows;
  rows.types.fill(-1);
  const int32_t n = EstateBoxCount();
  const int32_t at = std::clamp(BoxPosn, 0, n - 1);
  // The chosen type is pinned to its box and the listed types are filled in outwards from it,
  // leaving -1 where they run out. With five boxes, BoxPosn 2, type 9 chosen and 7, 9 and 12
  // listed, the rows are -1, 7, 9, 12, -1, with first 1 and last 3.
  rows.types[static_cast<size_t>(at)] = CurrHouseNo;
  for (int32_t box = at - 1, t = NextListed(CurrHouseNo, -1); box >= 0 && t >= 0; --box, t = NextListed(t, -1))
    rows.types[static_cast<size_t>(box)] = t;
  for (int32_t box = at + 1, t = NextListed(CurrHouseNo, 1); box < n && t >= 0; ++box, t = NextListed(t, 1))
    rows.types[static_cast<size_t>(box)] = t;
  rows.first = rows.last = at;
  while (rows.first > 0 && rows.types[static_cast<size_t>(rows.first - 1)] >= 0) --rows.first;
  while (rows.last < n - 1 && rows.types[static_cast<size_t>(rows.last + 1)] >= 0) ++rows.last;
  return rows;
}

// With a pitch of 76, y 160 falls in row 2, and y 400 would be row 5 but is held at 4.
int32_t EstateListRow(int32_t y) { return std::clamp(y < 0 ? 0 : y / Pitch(), 0, EstateBoxCount() - 1); }

void CheckEstateChoice() {
  if (CurrHouseNo < 0 || CurrHouseNo >= kHouseTypeCount) CurrHouseNo = 0;
  // A plot already begun is dropped once its type can no longer be had.
  if (Allowed(CurrHouseNo) == 0) Restart();
  bool any = false;
  for (int32_t t = 0; t < kHouseTypeCount && !any; ++t) any = Allowed(t) != 0;
  if (!any) {
    CurrHouseSet = 1;
    CurrHouseNo = 0;
  }
  // The first listed type replaces a choice the set does not show. If the set lists none, the
  // number stays, and OfferToCursor below still decides whether the cursor gets it.
  if (!Listed(CurrHouseNo))
    for (int32_t t = 0; t < kHouseTypeCount; ++t)
      if (Listed(t)) {
        CurrHouseNo = t;
        break;
      }
  OfferToCursor();
}

void ResetEstateChoiceIfDamaged() {
  const bool setOk = CurrHouseSet == 1 || CurrHouseSet == 2 || CurrHouseSet == 4 || CurrHouseSet == 8 || CurrHouseSet == 16;
  const int32_t boxes = CurrHouseSet == kAbodes ? 6 : 5;
  // The four values are replaced together when one is out of range, so the type, set, box and
  // facing always form a known combination afterwards.
  if (CurrHouseNo < 0 || CurrHouseNo >= kHouseTypeCount || !setOk || BoxPosn < 0 || BoxPosn >= boxes ||
      CurrDirn < 0 || CurrDirn > 3) {
    CurrHouseNo = 9;
    CurrHouseSet = 2;
    BoxPosn = 2;
    CurrDirn = 1;
  }
}

int32_t EstateAvailable(int32_t type) {
  if (type < 0 || type >= kHouseTypeCount || !TeamData || MyTeam < 0 || MyTeam >= kTeamRecords) return 0;
  const size_t t = static_cast<size_t>(type);
  const int32_t owned = TeamData[MyTeam].housesByType[t];
  // The smaller of what the world and the team still allow, but not below 0. With a limit of 20
  // and 17 standing, 3 are left; with a team limit of 5 and 3 owned, 2 are left, so the result is
  // 2.
  const int32_t n = std::max(0, std::min(GameData.typeLimit[t] - GameData.typeCount[t], HOUSES[t].perTeamLimit - owned));
  // For a valid type of which the team owns none, a result of 0 is raised to 1.
  return n == 0 && owned == 0 ? 1 : n;
}

void EstatePlace(int32_t event) {
  HousePlot& plot = CursorPlot;
  // On a site, the first two presses only take the stage from 0 to 1 and from 1 to 2. The next
  // press finds it at 2 and goes on to the purchase.
  if (plot.onSite && plot.stage < 2) {
    ++plot.stage;
    return;
  }
  if (plot.onSite) {
    // The price and the command use a copy, so a refusal for lack of cash leaves the cursor's plot
    // and its stage as they were.
    HousePlot bought = plot;
    bought.type = CurrHouseNo;
    const int32_t price = HouseCostOnSite(&bought, MyTeam);
    const int32_t cash = TeamData && MyTeam >= 0 && MyTeam < kTeamRecords ? TeamData[MyTeam].cash : 0;
    if (cash < price) {
      ButtonFeedback(kNoCashText, 0);
      return;
    }
    bought.fromMap = 0;
    bought.facing = CurrDirn;
    // Sixteen values are sent by position, starting at type, so the order of the fields in
    // HousePlot is part of the command. Each is cut to its low 16 bits: -1 goes out as 65535.
    const int32_t* words = &bought.type;
    PutCommandWord(Cmd::PlaceHouse);
    PutCommandWord(static_cast<uint16_t>(MyTeam));
    for (int32_t i = 0; i < 16; ++i) PutCommandWord(static_cast<uint16_t>(words[i]));
    SendCommands();
    PlaySfx(kPlacedSample, 0);
    PopMode();
    return;
  }
  (void)event;
  int32_t mx = 0, my = 0;
  ScreenToMap(0, 0, &mx, &my);
  int32_t tx = mx / 16, ty = my / 16;
  for (int32_t b = 0; HBlkList && b < NumHBlks; ++b) {
    const HBlk& block = HBlkList[b];
    const HBlkRect& r = block.rect;
    // The comparisons are strict, so a position already on a block's edge counts as outside and is
    // kept.
    if (!block.houses.get() || tx <= r.x0 || tx >= r.x1 || ty <= r.y0 || ty >= r.y1) continue;
    // A position inside a block moves to its nearest edge. For x 10 to 20 and y 5 to 15, the point
    // 12, 9 has distances 2, 8, 4 and 6, so tx becomes 10. On a tie the earlier of left, right,
    // top and bottom wins.
    const int32_t d[4] = {tx - r.x0, r.x1 - tx, ty - r.y0, r.y1 - ty};
    const int32_t k = static_cast<int32_t>(std::min_element(d, d + 4) - d);
    if (k == 0) tx = r.x0;
    if (k == 1) tx = r.x1;
    if (k == 2) ty = r.y0;
    if (k == 3) ty = r.y1;
    break;
  }
  // On the cursor's plot these two fields carry a position in units of 16, x in teamSlot and y in
  // tenant. EstateTurn and EnterEstateAgent set them back to 0.
  plot.teamSlot = tx;
  plot.tenant = ty;
}

void EstateTurn(int32_t step) {
  // Adding 4 before the second remainder keeps the facing in 0 to 3 for negative steps: from 0, a
  // step of -1 gives 3.
  CurrDirn = ((CurrDirn + step) % 4 + 4) % 4;
  Restart();
  CursorPlot.teamSlot = CursorPlot.tenant = 0;
  SetViewPanelMode('E', 0, nullptr, nullptr, nullptr);
  SelectButtonById(kTurnButton, 0);
}

// True asks EstateAgent to draw the panel again. Leaving the screen is not reported here but goes
// through PopMode or ModeChangeRequest.
bool EstateAgentEvent(int32_t event) {
  const int32_t id = event & kEventIdMask;
  const bool release = (event & kEventRelease) != 0;
  const bool right = (event & kEventRight) != 0;
  const bool press = !release && (event & (kEventLeft | kEventRight));
  auto chose = [] {
    CursorPlot.type = CurrHouseNo;
    Restart();
  };
  if (event == kKeyUp || event == kKeyDown) {
    const int32_t step = event == kKeyUp ? -1 : 1;
    const int32_t t = NextListed(CurrHouseNo, step);
    if (t >= 0) CurrHouseNo = t;
    // The marker moves a box with the choice until it reaches the end box. From there BoxPosn
    // stays and the list scrolls, because EstateList fills it around the choice.
    if (step < 0 && BoxPosn > 0) --BoxPosn;
    if (step > 0 && BoxPosn < EstateBoxCount() - 1) ++BoxPosn;
    chose();
    SetControlPanel(kPanelId, 0, 0);
    return true;
  }
  if (event == kKeyLeft || event == kKeyRight) {
    EstateTurn(event == kKeyLeft ? -1 : 1);
    return false;
  }
  if (id == kTurnButton && release && !right) {
    PlainBeep();
    EstateTurn(1);
    return false;
  }
  if (id == kLayoutButton && release && !right) {
    PlainBeep();
    EstateAgentWide = !EstateAgentWide;
    // The two layouts use different pictures and panel widths. The width is applied on entry, so
    // the picture is dropped and the screen's loop is ended.
    BackgroundPic = nullptr;
    ModeChangeRequest = 1;
    return false;
  }
  if (id == kPanelId && release && !(event & kEventSwitchedOn)) {
    PlayClickSfx2();
    PopMode();
    return false;
  }
  if (id >= kFirstSetButton && id < kFirstSetButton + 5 && release && !right) {
    PlainBeep();
    // Button 657 picks set 1, 658 set 2, and so on up to 661 for set 16. CurrHouseNo is left for
    // CheckEstateChoice to correct in the next pass.
    CurrHouseSet = 1 << (id - kFirstSetButton);
    BoxPosn = 0;
    return true;
  }
  if (id == kListButton && press) {
    if (right) {
      PopMode();
      return false;
    }
    const int32_t row = EstateListRow(Mouse ? Mouse->overY : 0);
    const EstateListRows rows = EstateList();
    // Boxes outside this run hold -1, which must not become the chosen type.
    if (row < rows.first || row > rows.last) return false;
    CurrHouseNo = rows.types[static_cast<size_t>(row)];
    if (Allowed(CurrHouseNo, -1) != 0) Flags[109] = -1;
    BoxPosn = row;
    chose();
    PlainBeep();
    return true;
  }
  if (id == kMapButton && press) {
    // A right press undoes one thing at a time: it first drops a plot that has been begun, and
    // with none begun it leaves the screen.
    if (!right) {
      EstatePlace(event);
    } else if (CursorPlot.stage != 0) {
      Restart();
    } else {
      PopMode();
    }
  }
  return false;
}

void EnterEstateAgent() {
  // The repair comes first, since CurrHouseNo goes straight into the cursor's plot below.
  ResetEstateChoiceIfDamaged();
  CursorPlot.x = -1;
  CursorPlot.teamSlot = CursorPlot.tenant = 0;
  CursorPlot.type = CurrHouseNo;
  Restart();
  SetViewLayout(EstateAgentPanelWidth());
  SetControlPanel(kPanelId, 0, 0);
  Flags[114] = -1;
  MapDirty = 1;
  BackgroundPic = nullptr;
  CurrHouse = nullptr;
}

void DrawHouseTypeIcon(int32_t type, int32_t x, int32_t y, int32_t boxHeight) {
  if (type < 0 || type >= kHouseTypeCount) return;
  DrawDepth = kPanelDepth;
  const int32_t a = Allowed(type);
  const int32_t id = a != 0 ? HOUSES[static_cast<size_t>(type)].icon : kNotAvailableSprite;
  const uint8_t* frame = id ? GetSpriteFrame(id) : nullptr;
  if (!frame) return;
  const FrameHeader f = ReadFrameHeader(frame);
  // The picture's middle is put at the middle of the 80-pixel column, with the frame's own offset
  // taken off. At x 100, a frame 30 wide with dx 5 is printed at 100 + 40 - 5 - 15 = 120.
  PrintSprite(id, x + 40 - f.dx - f.w / 2, y + boxHeight / 2 - f.dy - f.h / 2);
}

namespace {

void NewLines(int32_t n) {
  TextX = TextLeft;
  TextY += n * FontHeight();
}
void PrintString(const std::string& s) { PrintText(s.c_str()); }

void DrawDetails() {
  const int32_t a = Allowed(CurrHouseNo);
  if (a == 0) return;
  const int32_t x = PanelRect.x + 74, y = PanelRect.y + 32;
  TextLeft = x;
  SetTextPos(x, y);
  if (a < 0) {
    PrintText(ExpandText(GetText(kAtLimitText), PanelRect.x + PanelRect.width - x, 0, 0));
    return;
  }
  const HouseType& t = HOUSES[static_cast<size_t>(CurrHouseNo)];
  PrintString(std::string(GetText(169)) + GetText(t.titleText));
  NewLines(2);
  PrintString(std::string(GetText(170)) + FormatNumber(t.siteValue));
  NewLines(2);
  PrintString(std::string(GetText(171)) + FormatNumber(t.basePrice));
  NewLines(2);
  for (int32_t r = 0; r < 3; ++r) {
    PrintText(GetText(RESOURCES[static_cast<size_t>(r)].nameText));
    TextX = PanelRect.x + 138;
    PrintString(t.materials[r] ? ": " + std::to_string(t.materials[r]) : std::string(": ") + GetText(1018));
    NewLines(1);
  }
  NewLines(1);
  PrintText(GetText(173));
  NewLines(1);
  PrintString(": " + std::to_string(EstateAvailable(CurrHouseNo)));
  NewLines(3);
  PrintText(GetText(174));
  NewLines(1);
  // The footprint is a slanted grid: a step in width goes 6 right and 3 down, a step in depth 6
  // right and 3 up. Tile 1, 2 lands 18 right of and 3 above tile 0, 0.
  for (int32_t i = 0; i < t.width; ++i)
    for (int32_t j = 0; j < t.depth; ++j) PrintSprite(kFootprintTile, TextX + 32 + 6 * (i + j), TextY + 16 + 3 * (i - j));
  NewLines(4);
  PrintString("    = " + std::to_string(t.width) + " x " + std::to_string(t.depth));
}

void DrawEstatePass() {
  TextColour = kTextColour;
  TextBackground = kTextNoBackground;
  CurrentFont = TextFont;
  DrawDepth = kPanelDepth;
  // The choice is settled before any drawing, because the list, the outline and the details all
  // read it.
  CheckEstateChoice();
  if (!BackgroundPic)
    BackgroundPic = LoadFile(GfxDir, EstateAgentWide ? "BGHOUSE2." : "BGHOUSE1.", LoadBuffer, kLoadBufferDataSize);
  if (BackgroundPic) StartFlc(static_cast<uint8_t*>(BackgroundPic), PanelRect.x, PanelRect.y, 0, -1, nullptr);
  // The set is installed before FindButton looks for the list, whose position then places the
  // icons. The values below are used when the button is not found.
  SetControlPanel(kPanelId, 0, 0);
  int32_t lx = PanelRect.x + PanelRect.width - 92, ly = PanelRect.y;
  if (const Button* list = FindButton(kListButton)) {
    lx = list->x;
    ly = list->y;
  }
  const EstateListRows rows = EstateList();
  const int32_t h = EstateBoxHeight(), pitch = Pitch();
  // Icons are cut to the list's column so that a large one cannot run into the details. The full
  // window is restored before DrawDetails prints outside that column.
  SetClipWindow(lx, PanelRect.y, kListWidth, PanelRect.height, 0);
  for (int32_t box = 0; box < EstateBoxCount(); ++box)
    DrawHouseTypeIcon(rows.types[static_cast<size_t>(box)], lx, ly + pitch * box, h);
  DrawBoxOutline(lx + 2, ly + pitch * BoxPosn, 76, h + 3, kOutlineColour);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  if (EstateAgentWide) DrawDetails();
  AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
}

void EstateHover() {
  // Cleared first, so that every early return below leaves no item hovered.
  HoverItem = -1;
  const Button* list = FindButton(kListButton);
  if (!Mouse || !list || Mouse->overButton != list) return;
  const int32_t row = EstateListRow(Mouse->overY);
  const EstateListRows rows = EstateList();
  if (row < rows.first || row > rows.last) return;
  const int32_t type = rows.types[static_cast<size_t>(row)];
  if (Allowed(type) == 0) return;
  HoverItem = type;
  // The bottom of the hovered box: a list at y 40, row 2, pitch 76 and height 75 give 40 + 152 +
  // 75 = 267.
  HoverItemY = list->y + Pitch() * row + EstateBoxHeight();
}

}  // namespace

void EstateAgent() {
  EnterEstateAgent();
  while (!ModeChangeRequest) {
    DrawEstatePass();
    StartScreen();
    // The day of the drawing is kept so that a new game day breaks the inner loop and the prices,
    // limits and icons are drawn afresh.
    const int32_t day = GameTime;
    bool redraw = false;
    while (!ModeChangeRequest && !redraw) {
      DoPopups(0);
      const int32_t event = HandleGameEvent(CheckMouse(KeyHotkeys(0)));
      EstateHover();
      redraw = EstateAgentEvent(event);
      // A new choice puts CurrHouseNo on the cursor unconditionally; this call takes it off again,
      // before the tick and the display, when MyTeam may not buy it.
      OfferToCursor();
      if (ModeChangeRequest) break;
      GameTick(1);
      if (ModeChangeRequest) break;
      Display();
      TraceModeWaiting();
      if (ScreenLeave || GameTime != day) break;
    }
  }
  Display();
  Flags[119] = 0;
  ClearRegions();
  ClosePanel();
}
