// What the lock-step code leaves for the screens, which read it each frame: flags, and local events
// that the screens drain after the frame's game step. The screens' own headers include this one,
// so their callers see the same names.
#pragma once

#include <atomic>
#include <cstdint>

#include "world/step_counters.h"  // RedrawPanelFigures

// Set from StartGame to ExitGame: a game is running. Read by the timer thread.
extern std::atomic<int32_t> fGameActive;
// The reason code of the end of a level; 0 while none.
extern int32_t EndReason;
// The status text last drawn; clearing it draws the status line again.
extern const char* ShownStatusText;
// Asks the current panel screen to rebuild.
extern int32_t ScreenLeave;

// The selected person's panel is brought up to date in the next frame; set every game day. Kept
// here, off the shared record, because the selection is this machine's own.
extern int32_t SelectionUpdate;

// A local event: what an apply step asks of this machine's screens. It never changes the world.
enum class LocalEventKind : int32_t {
  kRefreshControlPanel,  // shows the panel of the current selection again
  kSelectButton,         // value1 a button id, value2 on (1) or off (0)
  kEndOwnGame,           // this machine's team has ended its game: leave the in-game mode
  kLevelComplete,        // the level's goal is met: leave the in-game mode for the next level
  kButtonFeedback,       // a refused order: value1 the help text
  kUpgradeStarted,       // value1 the slot of a house whose upgrade began
  kTenantWoken,          // value1 the slot and value2 the id of a tenant woken for this team
  kSelectSent,           // MyTeam sent an undesirable out: select it (value1 slot, value2 id)
  kPersonViewAgain,      // value1 slot, value2 id: the view window again, if it is the current one
  kShowText,             // value1 a text shown at once, value2 its pop-up style
  kDemoOver,             // the demonstration game has run its days: leave the map
};
struct LocalEvent {
  LocalEventKind kind;
  int32_t value1 = 0;
  int32_t value2 = 0;
};
constexpr int32_t kLocalEventQueueSize = 32;
// Queues an event; when the queue is full the oldest one goes.
void PostLocalEvent(LocalEvent event);
// Takes the oldest waiting event; false when none waits.
bool TakeLocalEvent(LocalEvent* event);
// Forgets every waiting event.
void ClearLocalEvents();

// After each sub-step: what the city's checks left for this machine (the demonstration's end,
// a mission won by a team's elimination) becomes local events and MyTeam's end of game.
void TakeCityRequests();
