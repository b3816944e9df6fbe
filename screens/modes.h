// The game modes: the mode table that says how each screen runs, the mode stack of the screens to
// come back to, and the three requests that change the current mode. None of the requests runs a
// handler; they change the state and set ModeChangeRequest, the running handler returns, and the
// mode loop runs the handler of the new current mode. Main thread only.
#pragma once

#include <cstdint>

#include "world/cursor.h"    // CursorMapView
#include "world/map_view.h"  // GameWindowMode

// Mode numbers: one per row of the mode table.
enum GameModeNo : int32_t {
  kModeStartGame = 0,
  kModeScrollMap = 1,
  kModeExitGame = 2,
  kModeEndGame = 3,
  kModeNetGame = 4,
  kModeStartMission = 5,
  kModeSaveStart = 6,
  kModeReStartMission = 7,
  kModeAutoLoad = 8,
  kModeEstateAgent = 9,
  kModeWorldRadar = 10,
  kModeCityHall = 11,
  kModeViewMissions = 12,
  kModeMessages = 13,
  kModeViewTenants = 14,
  kModeAllMen = 15,
  kModePolice = 16,
  kModePrison = 17,
  kModeHomebase = 18,
  kModeHouseData = 19,
  kModeSiteData = 20,
  kModeResource = 21,
  kModeFactory = 22,
  kModeEditGadgets = 23,
  kModeAssignTenant = 24,
  kModeToolData = 25,
  kModeUndesAbodes = 26,
  kModeUtility = 27,
  kModeShowEndGame = 28,
  kModeMainMenu = 29,
  kModeChangeOpts = 30,
  kModeToInGameOpts = 31,
  kModeInGameOpts = 32,
  kModeFromInGameOpts = 33,
  kModeBriefing = 34,
  kModeBriefing2 = 35,
  kModeMapIntro = 36,
  kModeLevelComplete = 37,
  kModeLoadGame = 38,
  kModeSaveGame = 39,
  kModeShowDemo = 40,
  kModeIntroText = 41,
  kModeExit2Dos = 42,
  kModeShowTitle = 43,
};
constexpr int32_t kModeCount = 44;

using ModeHandler = void (*)();

// One row of the mode table.
struct GameMode {
  int32_t mode;         // the row's own mode number
  int32_t pushOnLeave;  // pushed on the stack when another mode is set while it is current
  int32_t fullScreen;   // copied to GameWindowMode when the mode starts
  int32_t needsHouse;   // a popped entry runs only while the selected house is still valid
  int32_t popBarrier;   // popping it first cuts the stack at the lowest barrier entry
  ModeHandler handler;  // none: the mode loop calls nothing
  int32_t resetStack;   // setting it cuts the stack back to its lowest ScrollMap entry
  int32_t function;     // copied to CurrFunction when the mode starts
  int32_t mapRuns;      // copied to MapRuns when the mode starts
  int32_t noMapOrders;  // a right click on the map applies no order while it is current
  int32_t panelWidth;   // width of the panel right of the map view; 800 full screen
  const char* name;
  int32_t cursorView = kCursorViewPlain;  // copied to CursorMapView when the mode starts
};

// Indexed by mode number.
extern const GameMode GameModes[kModeCount];

// The stack of modes to come back to: entries 1 to ModeDepth are in use, entry 1 the bottom.
constexpr int32_t kModeStackSize = 16;
extern int32_t ModeStack[kModeStackSize + 1];
extern int32_t ModeDepth;

// The mode whose handler runs; it is not on the stack.
extern int32_t CurrentMode;
// Set when the current screen's frame loop is to end (a mode change, or the display switched);
// the mode loop clears it before and after every handler.
extern int32_t ModeChangeRequest;

// The running mode's settings, copied from its row when it starts: GameWindowMode (nonzero while
// the mode is full screen, world/map_view.h), and MapRuns, nonzero while the map runs under it.
extern int32_t MapRuns;

// Makes `mode` current, first pushing the mode being left when its row asks for it. A full stack
// is fatal: "Too many Modes on stack!".
void SetMode(int32_t mode);
// Returns to the mode on top of the stack, skipping entries of house screens whose house has
// gone. Popping an empty stack is fatal: "Attempt to pull off empty stack".
void PopMode();
// Makes a mode current that is current or on the stack, cutting the stack below it; 1 when found,
// 0 when not (the current handler then only starts again).
int32_t ReturnToMode(int32_t mode);
// Empties the stack.
void ClearModeStack();
