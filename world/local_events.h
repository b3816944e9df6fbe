// Local events: what lock-step code (the game step, the commands' apply steps) asks of this
// machine's screens. The step posts them and goes on; the screens (or the headless runner) take
// them after the step, oldest first. They never change the world.
#pragma once

#include <cstdint>

struct HOUSE;
struct OPPN;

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
  kShowTextNow,          // value1 a text shown in a pop-up at once (it waits for its answer)
  kSetViewOrigin,        // the map view to value1, value2 (value3 the view's mode)
  kViewPanelEnded,       // value1 the slot of a house whose record ended: its view window closes
  kPanelShowsPerson,     // value1 slot, value2 id: the current person was knocked out or came round
  kPanelPersonEnded,     // the current person ended (CurrOppn already cleared)
  kStatusLine,           // the status line shows StatusLineText()
  kScreenLeave,          // the current panel screen rebuilds
  kHouseChanged,         // value1 the slot of a changed house: its screen rebuilds if it is shown
  kDeselectPerson,       // value1 slot, value2 id: the person is no longer selected
};
struct LocalEvent {
  LocalEventKind kind;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
};
// True for the events that end a game on this machine, which a full queue never drops.
constexpr bool EndsGame(LocalEventKind kind) {
  return kind == LocalEventKind::kEndOwnGame || kind == LocalEventKind::kLevelComplete;
}

constexpr int32_t kLocalEventQueueSize = 64;
// Queues an event. When the queue is full the oldest event that does not end a game goes (the new
// one, when it is the only such).
void PostLocalEvent(LocalEvent event);
// The same for an event that names a person or a house by its slot (and a person by its id).
void PostPersonEvent(LocalEventKind kind, const OPPN* person);
void PostHouseEvent(LocalEventKind kind, const HOUSE* house);
// Takes the oldest waiting event; false when none waits.
bool TakeLocalEvent(LocalEvent* event);
// Forgets every waiting event.
void ClearLocalEvents();

struct LocalEventQueue {
  LocalEvent events[kLocalEventQueueSize];
  int32_t first;
  int32_t count;
};
extern LocalEventQueue LocalEvents;
