// The all-men screen: this team's gangsters, fixers and workers with their health, tool, state
// and experience; selecting them in the list (also with a drag box), centring the map on one and
// sending the selected to the current house.
#include "screens/all_men.h"

#include <algorithm>

#include "city/figures.h"
#include "city/people.h"
#include "game/people_orders.h"
#include "platform/balance.h"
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
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "screens/buttons.h"
#include "screens/char_sounds.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/map_click.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/cursor.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"

namespace {

constexpr int32_t kPanelId = 690;
constexpr int32_t kListButton = 691;
constexpr int32_t kUpButton = 692, kDownButton = 693, kDeselectButton = 694, kSendButton = 695,
                  kCentreButton = 696;
constexpr int32_t kRowsShown = 9;
constexpr int32_t kRowHeight = 44, kRowWidth = 208;
constexpr int32_t kTextColour = 144;
constexpr int32_t kKeyUp = 0x148, kKeyDown = 0x150;
constexpr int32_t kSendSample = 77;
constexpr int32_t kSentText = 238, kNobodyText = 237;
constexpr int32_t kExitTicks = 60;
constexpr uint32_t kTakesOrders = 0x80;
constexpr uint32_t kListedFlag = 0x20;
constexpr uint32_t kCarriesSomeone = 0x100;  // flags2
constexpr int32_t kBarColours[3] = {108, 109, 110};
constexpr int32_t kExperienceColour = 8;
constexpr int32_t kPanelDepth = 1000;  // over everything the map view holds
// Indexed by the status class 0 to 10 from OppnStatusClass; class 2, for example, uses the icon at
// kStateIconFirst + 4.
constexpr int32_t kStateIcons[11] = {0, 1, 4, 2, 3, 8, 6, 7, 10, 10, 3};  // from kStateIconFirst

// The men's types in list order.
constexpr int32_t kListTypes[3] = {kCharGangster, kCharFixer, kCharWorker};

bool InList(const OPPN* p) { return p->teamno == MyTeam; }

void Refresh() { SelectButtonById(kListButton, 0); }

}  // namespace

std::vector<OPPN*> AllMenList() {
  std::vector<OPPN*> men;
  // One pass over the characters per type groups the list by type. The pointers are borrowed, so a
  // list is good only until the people change; AllMenEvent builds a fresh one for each toggle.
  for (int32_t type : kListTypes) {
    if (!(CHARACTERS[static_cast<size_t>(type)].flags & kListedFlag)) continue;
    ForEachCharacter([&](OPPN* p) {
      if (p->oppntype == type && InList(p)) men.push_back(p);
    });
  }
  return men;
}

int32_t AllMenCount() {
  int32_t n = 0;
  // The walk skips the first node and stops before the last, so the two end nodes are not counted;
  // a missing list gives 0.
  for (OPPN* o = OppnList ? OppnList->next.get() : nullptr; o && o->next; o = o->next.get())
    n += o->teamno == MyTeam && (o->flags & kListedFlag) ? 1 : 0;
  return n;
}

bool AllMenToggle(const std::vector<OPPN*>& men, int32_t first, int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t added = 0;
  OPPN* newest = nullptr;
  bool toggled = false;
  for (int32_t row = 0; row < kRowsShown && first + row < static_cast<int32_t>(men.size()); ++row) {
    const int32_t ry = PanelRect.y + 12 + kRowHeight * row;
    // Skips rows the box does not overlap; touching edges do not count. Row 0 covers PanelRect.y +
    // 12 to + 55 and row 1 starts at + 56, so a box of 1 x 1 hits at most one row.
    if (x >= PanelRect.x + kRowWidth || x + w <= PanelRect.x || y >= ry + kRowHeight || y + h <= ry) continue;
    OPPN* p = men[static_cast<size_t>(first + row)];
    // Each hit row is flipped on its own, so one drag box can select some men and deselect others.
    // Men who do not take orders, or who come after the limit is reached, stay as they are.
    if (p->sqf_selected) {
      p->sqf_selected = 0;
      --NumSelected;
      toggled = true;
    } else if ((p->flags & kTakesOrders) && NumSelected < kMaxSelected) {
      SelectOppn(p);
      ++added;
      newest = p;
      toggled = true;
    }
  }
  if (added) {
    // A current person of another team, or one not listed, does not stay selected beside the men
    // just added. The count must drop before the test for a single selection below.
    if (CurrOppn && CurrOppn->sqf_selected && (CurrOppn->teamno != MyTeam || !(CurrOppn->flags & kListedFlag))) {
      CurrOppn->sqf_selected = 0;
      --NumSelected;
    }
    CurrOppn = NumSelected == 1 ? newest : nullptr;
    PlayCharSound1(added == 1 ? newest : nullptr);
  } else if (toggled && NumSelected != 1) {
    CurrOppn = nullptr;
  }
  return toggled;
}

// True tells AllMen to draw the rows again; false asks for no redraw. The scroll position `first`
// belongs to the caller and is changed in place.
bool AllMenEvent(int32_t event, int32_t* first, int32_t count) {
  const int32_t id = event & kEventIdMask;
  const bool release = (event & kEventRelease) != 0;
  const bool right = (event & kEventRight) != 0;
  if (id == kListButton && !release && right) {
    PopMode();
    return false;
  }
  if (id == kListButton && !release && (event & kEventLeft)) {
    // The press only opens the way for a drag box. The selection changes on release, which frees
    // the pointer and, when no box was drawn, counts as a 1 x 1 box at the pointer.
    ConfineMouseToPanel2(DragMinSize > 0 ? DragMinSize : 6);
    return false;
  }
  if (id == kListButton && release) {
    Refresh();
    FreeMouse();
    int32_t x = Mouse ? Mouse->x : 0, y = Mouse ? Mouse->y : 0, w = 1, h = 1;
    if (DragBoxShown) {
      x = DragBoxRect[0];
      y = DragBoxRect[1];
      w = DragBoxRect[2];
      h = DragBoxRect[3];
    }
    return AllMenToggle(AllMenList(), *first, x, y, w, h);
  }
  if ((id == kUpButton && release) || event == kKeyUp) {
    // The arrow key shares this branch but has no button to reset and makes no click.
    if (id == kUpButton) {
      PlayClickSfx();
      SelectButtonById(kUpButton, 0);
    }
    if (*first > 0) --*first;
    return true;
  }
  if ((id == kDownButton && release) || event == kKeyDown) {
    if (id == kDownButton) {
      PlayClickSfx();
      SelectButtonById(kDownButton, 0);
    }
    // With 12 people and 9 rows `first` stops at 3, so the last page stays full.
    if (*first + kRowsShown < count) ++*first;
    return true;
  }
  if (id == kDeselectButton && release) {
    PlayClickSfx();
    Deselect(0);
    return true;
  }
  if (id == kSendButton && release) {
    PlayClickSfx();
    if (NumSelected > 0) {
      PlaySfx(kSendSample, 0);
      SendMoveSelected(CurrHouse, 1);
      BuildStatusText(GetText(kSentText), nullptr, nullptr);
    } else {
      ButtonFeedback(kNobodyText, kSendButton);
    }
    return false;
  }
  if (id == kCentreButton && release) {
    PlayClickSfx();
    // Centres on the first selected person in the order of the whole character list; the team is
    // not tested.
    for (OPPN* o = OppnList ? OppnList->next.get() : nullptr; o && o->next; o = o->next.get())
      if (o->sqf_selected) {
        SetViewOrigin(o->blkxpos, o->blkypos, -1);
        break;
      }
    return false;
  }
  if (id == kPanelId && release && !(event & kEventSwitchedOn)) {
    PlayClickSfx2();
    PopMode();
  }
  return false;
}

int32_t AllMenBar(int32_t htk, int32_t maxHtk) {
  if (maxHtk <= 0 || htk <= 0) return 0;
  // Scales to 32 pixels: 50 of 80 gives 20. Health above the maximum is capped, and a small rest
  // can round down to 0, as 1 of 100 does.
  return std::min(32, static_cast<int32_t>(int64_t{htk} * 32 / maxHtk));
}

int32_t AllMenExperienceBar(int32_t experience, int32_t base) {
  // This also keeps the divisor below above 0. With base 20, experience 60 gives 40 * 32 / 80 =
  // 16.
  if (base >= 100) return 32;
  if (experience <= base) return 0;
  return std::min(32, (experience - base) * 32 / (100 - base));
}

namespace {

void Bar(int32_t x, int32_t y, int32_t length, int32_t colour) {
  // The bar grows from the bottom: length 20 leaves 12 rows of colour 0 above 20 coloured ones.
  FillPixelRegnFast(x, y, 8, 32 - length, 0);
  if (length > 0) FillPixelRegnFast(x, y + 32 - length, 8, length, colour);
}

}  // namespace

void DrawAllMenRow(const OPPN* p, int32_t x, int32_t y, int32_t selected) {
  DrawDepth = kPanelDepth;
  const int32_t t = p->oppntype;
  // A type other than the three handled below keeps these defaults: the first worker frame and no
  // portrait.
  int32_t frame = kPortraitFrameWorker[0], portrait = 0;
  if (t == kCharWorker) {
    const int32_t team = p->teamno >= 1 && p->teamno <= 4 ? p->teamno - 1 : 0;
    frame = kPortraitFrameWorker[team];
    portrait = kPortraitWorker[team];
  } else if (t == kCharFixer) {
    frame = SpriteId(kSlotMisc, 57);
    portrait = SpriteId(kSlotMisc, 69);
  } else if (t == kCharGangster) {
    frame = SpriteId(kSlotMisc, 61);
    portrait = SpriteId(kSlotMisc, 70);
  }
  // The remap holds only for the frame, portrait and badge; it goes back to 0 so that the bars and
  // icons after them print without it.
  SpriteRemap = MyTeam;
  PrintSprite(frame + (selected ? 1 : 0), x + 1, y);
  if (portrait) PrintSprite(portrait, x + 1, y);
  if (p->leader.get()) PrintSprite(kPortraitBadge, x + 2, y + 1);
  SpriteRemap = 0;
  int32_t bx = x + 44;
  const int32_t by = y + 2;
  // A type out of range has no entry to look up; its health maximum then counts as 0, which gives
  // an empty bar.
  const CharType* type = t >= 0 && t < kCharTypeCount ? &CHARACTERS[static_cast<size_t>(t)] : nullptr;
  PrintSprite(kBarFrame, bx, by);
  const int32_t health = AllMenBar(p->htk, type ? type->maxHtk : 0);
  // The thresholds are bar pixels, not health points: 30 of 100 makes a bar of 9 and so takes the
  // first colour.
  Bar(bx + 3, by + 3, health, kBarColours[health < 10 ? 0 : health < 20 ? 1 : 2]);
  bx += 12;
  PrintSprite(kIconFrame, bx, by);
  // With this flag set the badge takes the place of the tool icon, so the tool is not shown.
  if (p->flags2 & kCarriesSomeone) {
    PrintSprite(kCarriedBadge, bx + 18, by + 18);
  } else if (p->tool >= 0 && p->tool < kToolTypeCount && TOOLS[static_cast<size_t>(p->tool)].icon) {
    PrintSprite(TOOLS[static_cast<size_t>(p->tool)].icon, bx + 2, by + 2);
  }
  bx += 36;
  PrintSprite(kIconFrame, bx, by);
  const int32_t status = OppnStatusClass(p);
  if (status >= 0 && status < 11) PrintSprite(kStateIconFirst + kStateIcons[status], bx + 2, by + 2);
  bx += 36;
  PrintSprite(kBarFrame, bx, by);
  Bar(bx + 3, by + 3, AllMenExperienceBar(p->experience, type ? type->baseExperience : 0), kExperienceColour);
}

void AllMen() {
  // Makes the first pass load the picture; later passes find it still set and skip the file. While
  // it is null the load is tried again on each rebuild.
  BackgroundPic = nullptr;
  int32_t first = 0;
  while (!ModeChangeRequest) {
    TextColour = kTextColour;
    TextBackground = kTextNoBackground;
    CurrentFont = TextFont;
    const std::vector<OPPN*> men = AllMenList();
    const int32_t count = AllMenCount();
    if (count <= kRowsShown) first = 0;
    if (!BackgroundPic) BackgroundPic = LoadFile(GfxDir, "ALLMEN.", LoadBuffer, kLoadBufferDataSize);
    if (BackgroundPic) StartFlc(static_cast<uint8_t*>(BackgroundPic), PanelRect.x, PanelRect.y, 0, -1, nullptr);
    SetControlPanel(kPanelId, count, first);
    for (int32_t row = 0; row < kRowsShown && first + row < static_cast<int32_t>(men.size()); ++row) {
      const OPPN* p = men[static_cast<size_t>(first + row)];
      DrawAllMenRow(p, PanelRect.x + 80, PanelRect.y + 11 + kRowHeight * row, p->sqf_selected);
    }
    AddUpdateRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
    CopyWorkToMap(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
    StartScreen();
    bool rebuild = false;
    // Runs frames until something changes what the panel shows. Leaving this loop without a mode
    // change makes the outer one rebuild the list and draw the panel again, with `first` kept
    // unless everybody fits.
    while (!ModeChangeRequest && !rebuild) {
      DoPopups(0);
      const int32_t event = HandleGameEvent(CheckMouse(KeyHotkeys(0)));
      rebuild = AllMenEvent(event, &first, count);
      if (ModeChangeRequest) break;
      GameTick(1);
      if (ModeChangeRequest) break;
      Display();
      TraceModeWaiting();
      // Compared after the game tick, because the number of listed people can change in it; the
      // rows and the scroll limit then need a new count.
      if (AllMenCount() != count) break;
      // Map clicks that nothing used in this pass are dropped, so they do not carry over into the
      // next one.
      MapLeftClick = MapRightClick = 0;
      if (CheckScreenExit(nullptr, kExitTicks) || MapDirty) break;
    }
  }
  ClosePanel();
}
