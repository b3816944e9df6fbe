/*
 * Swaps the button set in the control panel, keeps CurrOppn in step with the selection, and runs
 * the frame loop the panel screens share. RunPanelScreen builds a screen, has StartScreen drop
 * leftover requests, then repeats events, game tick and display until CheckScreenExit or
 * ModeChangeRequest stops it. ModeChangeRequest ends the visit, while a nonzero exit answer
 * without it only builds the screen again. The selection lives in a flag on each person plus
 * NumSelected, CurrOppn and CurrOppnID, which have to change together.
 */
#include "screens/control_panel.h"

#include "world/houses.h"
#include "city/level_tables.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "game/command_streams.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/flc.h"
#include "platform/frame_map.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "screens/popups.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/game_flow.h"
#include "screens/hotkeys.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/panel_sets.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "world/selection.h"
#include "screens/view_panel.h"
#include "world/map_view.h"
#include "world/objects.h"

int32_t ScreenStartTime = 0;
int32_t MapLeftClick = 0;
int32_t MapRightClick = 0;
int32_t ModeBeforeMap = 0;
void* BackgroundPic = nullptr;

namespace {

constexpr int32_t kClearScreenButtons = 535;
constexpr int32_t kRadarButton = 533;
constexpr int32_t kAltColoursButton = 534;
constexpr int32_t kDemoButton = 544;
constexpr int32_t kMissionButtonFirst = 718;
constexpr int32_t kMissionButtons = 3;
constexpr int32_t kRefusedSound = 43;
constexpr int32_t kHelpBelowPointer = 24;
// The people's undesirable action is being aborted, and another bit that keeps the status line.
constexpr int32_t kActionAborting = 0x200;
constexpr int32_t kActionHidden = 0x100;
constexpr uint32_t kOppnUndesirable = 0x800000;

// Ten images alternating between the two refused pointers.
constexpr int32_t kRefusedAnim[] = {kPointerRefusedA, kPointerRefusedB, kPointerRefusedA, kPointerRefusedB,
                                    kPointerRefusedA, kPointerRefusedB, kPointerRefusedA, kPointerRefusedB,
                                    kPointerRefusedA, kPointerRefusedB, 0};

OPPN* FirstSelected() {
  if (!OppnList) return nullptr;
  // The walk starts after the list's head and stops at the record that has no next, so neither end
  // record is taken for a person.
  for (OPPN* rec = OppnList->next.get(); rec && rec->next; rec = rec->next.get())
    if (rec->sqf_selected) return rec;
  return nullptr;
}

bool OnMapScreen() { return CurrentMode == kModeScrollMap; }

void SetCurrOppn(OPPN* person) {
  CurrOppn = person;
  CurrOppnID = person ? person->id : 0;
}

}  // namespace

void SetControlPanel(int32_t panelId, int32_t first, int32_t second) {
  Button* previous = Mouse ? Mouse->chain : nullptr;
  // The old set is detached before the new id is looked up, so the path for an unknown id has to
  // attach it again.
  if (previous) DetachButtonList(Mouse, previous);
  const PanelSet* set = FindPanelSet(panelId);
  if (!set) {
    if (previous) AttachButtonList(Mouse, previous);
    StatusText = "Null Mode initialised.....?....";
    RedrawPanel();
    return;
  }
  InitButtonList(set->choose(first, second));
  if (set->adjust) set->adjust(first, second);
  RedrawPanel();
}

void RefreshControlPanel() {
  if (NumSelected == 0) {
    if (OnMapScreen()) SetControlPanel(kPanelNone, 0, 0);
    return;
  }
  if (NumSelected > 1) {
    SetCurrOppn(nullptr);
  } else {
    // A CurrOppn that has lost its flag is dropped first, so that the next line can find the
    // person who is selected now. If nobody carries the flag, CurrOppn stays null and the map
    // screen gets the kPanelSeveral set.
    if (CurrOppn && !CurrOppn->sqf_selected) SetCurrOppn(nullptr);
    if (!CurrOppn) SetCurrOppn(FirstSelected());
  }
  if (!OnMapScreen()) return;
  if (!CurrOppn) {
    SetControlPanel(kPanelSeveral, 0, 0);
    return;
  }
  SetControlPanel(kPanelOnePerson, 0, 0);
  SetViewPanelMode('i', 0x800, CurrOppn, nullptr, nullptr);
  const OPPN* p = CurrOppn;
  // The action code is both a set of flag bits and an index into UNDESACTIONS. Either bit leaves
  // the status line alone, and the range test must pass before the table is read.
  if (p->teamno == MyTeam && p->htk != 0 && (p->flags & kOppnUndesirable) &&
      !(p->actioncode & (kActionHidden | kActionAborting)) && p->actioncode >= 0 &&
      p->actioncode < kUndesActionCount)
    StatusText = GetText(UNDESACTIONS[p->actioncode].statusText);
}

void ClosePanel() {
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  SelectButtonById(kClearScreenButtons, 1);
  RefreshControlPanel();
  ResetPanelButtons();
  SetRadarDisplay(RadarType);
  MapDirty = 1;
}

void SetupGamePanel() {
  if (!Mouse) return;
  DetachAllButtonLists(Mouse);
  InitButtonList(EdgeList);
  InitButtonList(GamePanelList);
  if (!DemoGame) ShowButton(kDemoButton, 1);
  InitButtonList(panel_lists::Nothing);
  SelectButtonById(kRadarButton, RadarDisplay == 0);
  SelectButtonById(kAltColoursButton, AltMapColours != 0);
  ShowButton(525, 1);
  ShowButton(524, 1);
}

void ResetPanelButtons() {
  const ViewRectangle v = ViewRect;
  if (WorkBuffer && MapBuffer) {
    // The view is parked in MapBuffer while the frame picture is drawn from the screen's corner,
    // then copied back. In any other order the picture would cover the view.
    CopyWorkToMap(v.x, v.y, v.width, v.height);
    if (StatusPicture) StartFlc(StatusPicture, 0, 0, 0, kStatusPictureTable, nullptr);
    CopyMapToWork(v.x, v.y, v.width, v.height);
    FullUpdate = 1;
  }
  RedrawPanelFigures = 1;
  MapMarkerOn = 1;
  HouseMarkerOn = 1;
  MissionButtonsOn = 1;
  const int32_t missions = TeamData ? TeamData[MyTeam].missionsGiven : 0;
  // With missionsGiven at 2, buttons 718 and 719 are enabled and 720 is disabled. Without TeamData
  // all three are disabled.
  for (int32_t i = 0; i < kMissionButtons; ++i) EnableButton(kMissionButtonFirst + i, i < missions);
  ShownStatusText = nullptr;
}

int32_t ButtonFeedback(int32_t textId, int32_t buttonId) {
  if (buttonId) SelectButtonById(buttonId, 0);
  if (textId && Mouse)
    ShowHelp(1, GetText(textId), Mouse->x, Mouse->y + kHelpBelowPointer, kHelpBelow);
  PointerAnim = kRefusedAnim;
  if (MapRuns) PlaySfx(kRefusedSound, 0);
  return 0;
}

void Deselect(int32_t keepPanel) {
  if (NumSelected == 0) return;
  if (OppnList)
    for (OPPN* rec = OppnList->next.get(); rec && rec->next; rec = rec->next.get()) rec->sqf_selected = 0;
  if (GameWindowMode == 0 && OnMapScreen() && keepPanel == 0) SetControlPanel(kPanelNone, 0, 0);
  SetCurrOppn(nullptr);
  NumSelected = 0;
}

void DeselectOppn(OPPN* person) {
  if (!person || !person->sqf_selected) return;
  // The flag test above lets a selected person lower the count once, so a second call for the same
  // person changes nothing.
  --NumSelected;
  person->sqf_selected = 0;
  if (person != CurrOppn) return;
  ViewPanelOppn = nullptr;
  SetCurrOppn(nullptr);
  if (GameWindowMode == 0 && OnMapScreen()) SetControlPanel(kPanelNone, 0, 0);
}

void StartScreen() {
  // RunPanelScreen calls this after the build, so a rebuild request raised during the build is
  // dropped and the time-out counts from its end.
  ScreenLeave = 0;
  // A click on the map from before the screen was up is not this screen's to act on.
  MapLeftClick = MapRightClick = 0;
  ScreenStartTime = InternalClock;
}

int32_t CheckScreenExit(HOUSE* house, int32_t timeoutTicks) {
  int32_t answer = ScreenLeave ? 1 : 0;
  bool popped = false;
  if (house) {
    // The house counts as gone when it is dying, or when it belongs to another team and MyTeam has
    // no one left in it. The range test keeps the index into presence within 0 to 4.
    const bool gone = house->state >= kHouseDying ||
                      (house->owner != MyTeam && MyTeam >= 0 && MyTeam < 5 && house->presence[MyTeam] == 0);
    if (gone) {
      PopMode();
      popped = true;
    }
    if (house->visited) answer = 1;
  }
  // The popped flag keeps a right click in the same frame as the house's end from popping a second
  // mode.
  if (MapRightClick) {
    MapRightClick = 0;
    ResetHoverHelp();
    if (!popped) PopMode();
  }
  if (MapLeftClick) {
    MapLeftClick = 0;
    ModeBeforeMap = CurrentMode;
    ReturnToMode(kModeScrollMap);
  }
  // With a time-out of 100 and a screen built at 5000, the answer becomes 1 from clock 5100 on.
  if (timeoutTicks > 0 && InternalClock - ScreenStartTime >= timeoutTicks) answer = 1;
  return ModeChangeRequest ? 1 : answer;
}

void RunPanelScreen(const PanelScreen& screen) {
  BackgroundPic = nullptr;
  if (screen.house) screen.house->visited = 0;
  if (ModeChangeRequest) {
    if (!screen.keepPanel) ClosePanel();
    return;
  }
  for (;;) {
    if (screen.build) screen.build();
    StartScreen();
    while (!ModeChangeRequest) {
      DoPopups(0);
      int32_t key = KeyHotkeys(0);
      if (screen.arrows) key = KeyArrows(key);
      int32_t event = HandleGameEvent(CheckMouse(key));
      if (screen.handle) screen.handle(event);
      // The handler may have asked for a mode change, which skips the tick; the tick may ask for
      // one too, so the request is tested again before the display.
      if (!ModeChangeRequest) GameTick(1);
      if (ModeChangeRequest) break;
      Display();
      if (CheckScreenExit(screen.house, screen.timeoutTicks)) break;
    }
    if (ModeChangeRequest) break;
    // Reaching this point means a rebuild. Left set, visited would end the next pass after its
    // first frame.
    if (screen.house) screen.house->visited = 0;
  }
  if (!screen.keepPanel) ClosePanel();
}
