/*
 * Brings the game's global state to a known start for tests of the panel and clears it again
 * afterwards. SetUp opens the containers from a copied game folder before it loads palettes,
 * sprites and text, then resets teams, selection, modes and radar, and builds the panel last. The
 * globals outlive each test, so TearDown puts them back by hand. The helpers read the attached
 * buttons and the work buffer, or create and select people.
 */
#include "tests/screens/panel_fixture.h"

#include <cstdio>
#include <cstring>

#include "city/markers.h"
#include "world/houses.h"
#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/control_commands.h"
#include "world/flags.h"
#include "platform/game_globals.h"
#include "game/step_clock.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/fonts.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "screens/game_events.h"
#include "screens/panel_lists.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "world/selection.h"
#include "world/maps.h"
#include "world/objects.h"

namespace testsupport {

void PanelTest::SetUp() {
  InputTest::SetUp();
  CopyFolder(std::string(KV_GAME_DIR), folder_);
  OpenGameContainers();
  // A failed assertion leaves SetUp at once and googletest skips the test body, but TearDown still
  // runs, so it has to cope with containers that were never opened.
  ASSERT_NE(GfxFfs, nullptr);
  FreePalettes();
  LoadPalettes();
  LoadSprites();
  LoadText();
  NoDepthTest = 0;
  MouseInit(Mouse);
  ShowMouse(Mouse);

  MyTeam = 1;
  std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
  TeamData[MyTeam].taxDueDay = 1800;
  std::memset(Flags, 0, sizeof Flags);
  fIgnoreHints = 1;  // the hints have their own tests
  fInSync = 1;
  GameSpeed = 1;
  ResetOppnList();
  NumSelected = 0;
  CurrOppn = nullptr;
  CurrHouse = nullptr;
  ClearModeStack();
  CurrentMode = kModeScrollMap;
  GameWindowMode = 0;
  MapRuns = 1;
  SetViewLayout(0);
  RadarDisplay = 0;
  // No map and a radar without scale, whatever an earlier test loaded.
  MapWidth = MapHeight = 0;
  RadarZoom = kRadarZoomOut;
  RadarScale = RadarTileScale = RadarScrollMin = RadarScrollMax = RadarScroll = {};
  AltMapColours = 0;
  StartTimer();
  LastSwap = InternalClock;
  SetupGamePanel();
  SetControlPanel(kPanelNone, 0, 0);
  ResetPanelButtons();
}

void PanelTest::TearDown() {
  StopTimer();
  if (Mouse) Mouse->chain = nullptr;
  FreeText();
  FreeFonts();
  // The loop takes the addresses of the globals so that it can null each one after closing it; one
  // that is already null is not closed.
  for (FFS** ffs : {&DataFfs, &GfxFfs, &FlicsFfs, &LfxFfs}) {
    if (*ffs) FfsClose(*ffs);
    *ffs = nullptr;
  }
  std::memset(HelpSlots, 0, sizeof HelpSlots);
  StatusText = nullptr;
  ShownStatusText = nullptr;
  ShownCash = 0;
  CashChanged = 0;
  RedrawPanelFigures = 0;
  ClearMarkers();
  HelpButton = nullptr;
  HelpDelay = 0;
  HoverItem = HoverItemKey = -1;
  DragMode = 0;
  DragBoxShown = 0;
  PointerSprite = 0;
  ShownPointerSprite = -1;
  PointerAnim = nullptr;
  NumSelected = 0;
  CurrOppn = nullptr;
  CurrHouse = nullptr;
  CurrentMode = kModeExit2Dos;
  ClearModeStack();
  ScreenLeave = MapLeftClick = MapRightClick = 0;
  fIgnoreHints = fIgnoreHelpBox = 0;
  GamePaused = 0;
  GameSpeed = 1;
  LoopCounter = 0;
  SyncCount = 0;
  GameTime = 0;
  RadarDisplay = 0;
  GadgetOffset = 0;
  CurrHouseSet = 0;
  Language = 0;
  InputTest::TearDown();
}

std::vector<int32_t> PanelTest::Shown() {
  std::vector<int32_t> ids;
  // The chain is walked as an array ended by a button whose pointerSprite is 0; a null chain gives
  // an empty result.
  for (Button* b = Mouse->chain; b && b->pointerSprite != 0; ++b)
    if (b->visible && b->enabled) ids.push_back(b->id);
  return ids;
}

std::vector<int32_t> PanelTest::SelectedScreenButtons() {
  std::vector<int32_t> ids;
  // The group mask must match exactly, so a button that also has other group bits is left out.
  for (Button* b = GamePanelList; b->pointerSprite != 0; ++b)
    if (b->selected && b->visible && b->groupMask == kScreenButtonGroup) ids.push_back(b->id);
  return ids;
}

OPPN* PanelTest::Person(int32_t type, int32_t team) {
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, 100, 100);
  // These fields are set after AddOppn has been given the prototype, so the test's values are the
  // ones that stay.
  p->oppntype = type;
  p->teamno = team;
  p->htk = 10;
  p->action = 0;
  return p;
}

void PanelTest::Select(OPPN* person) {
  // Without this check a second call would count the same person twice in NumSelected.
  if (person->sqf_selected) return;
  person->sqf_selected = 1;
  ++NumSelected;
}

// Copies row by row without clipping, so the rectangle must lie inside the work buffer. With w =
// 10, the pixel 2 across and 1 down is at index 12.
std::vector<uint16_t> PanelTest::Pixels(int32_t x, int32_t y, int32_t w, int32_t h) {
  std::vector<uint16_t> out;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) out.push_back(WorkBuffer[(y + j) * kScreenWidth + x + i]);
  return out;
}

void PanelTest::PointAt(int32_t x, int32_t y) {
  MoveTo(x, y);
  // Read before drawing, so that the cursor is drawn from the state after the move.
  ReadMouse(Mouse);
  DrawCursor(Mouse);
}

}  // namespace testsupport
