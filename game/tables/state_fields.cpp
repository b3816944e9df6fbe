// Every mutable global of game/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "game/state_fields.h"

#include "game/command_streams.h"
#include "game/conditions.h"
#include "game/control_commands.h"
#include "game/current_game.h"
#include "game/engine_hooks_internal.h"
#include "game/missions.h"
#include "game/network.h"
#include "game/screen_requests.h"
#include "game/step_clock.h"
#include "world/flags.h"

namespace game_state {
namespace {

constexpr StateField kRows[] = {
    KV_STATE_STEP(kShared, ResetStepClock()),
    Saved(10, KV_STATE_KEEP(LastSwap, kPerMachine)),  // reset by ResetStepClock
    KV_STATE_KEEP(LastSendTime, kPerMachine),  // reset by ResetStepClock
    Saved(7, KV_STATE_KEEP(IntervalCount, kShared)),  // reset by ResetStepClock
    Saved(9, KV_STATE_KEEP(EventCounter, kShared)),  // reset by ResetStepClock
    Saved(4, KV_STATE_KEEP(TimerSyncCount, kPerMachine)),  // reset by ResetStepClock
    Saved(3, KV_STATE_KEEP(AllowedSyncCount, kPerMachine)),  // reset by ResetStepClock
    Saved(6, KV_STATE_KEEP(PlayAhead, kPerMachine)),  // reset by ResetStepClock
    Saved(5, KV_STATE_KEEP(NextSync, kPerMachine)),  // reset by ResetStepClock
    KV_STATE_KEEP(ClockHold, kPerMachine),  // reset by ResetStepClock
    Saved(50, KV_STATE_KEEP(TimeTillBroadcast, kPerMachine)),  // reset by ResetStepClock
    KV_STATE_KEEP(LastBroadcastSync, kPerMachine),  // reset by ResetStepClock
    KV_STATE_KEEP(NetTickDepth, kPerMachine),  // reset by ResetStepClock
    Saved(52, KV_STATE_KEEP(NewServer, kPerMachine)),  // reset by ResetStepClock
    KV_STATE_KEEP(fInSync, kPerMachine),  // reset by ResetStepClock
    KV_STATE(AllReady, kShared, 1),
    Saved(53, KV_STATE(NewServerTeam, kPerMachine, 0)),
    Saved(54, KV_STATE(NewServerTime, kPerMachine, 0)),
    Saved(55, KV_STATE(NewServerStage, kPerMachine, 0)),
    KV_STATE(StepObservers, kStartUp, kZero),
    Saved(38, KV_STATE(CondCheckCount, kShared, kFirstCondition)),
    KV_STATE(SeedHistory, kPerMachine, 0),
    KV_STATE(fIgnoreComplaints, kShared, 0),
    KV_STATE(TalkPos, kPerMachine, 0),
    Saved(51, KV_STATE(fNetworkBusy, kPerMachine, 0)),
    Saved(49, KV_STATE(ServerTeam, kPerMachine, 1)),
    Saved(42, KV_STATE(MissionNum, kShared, 0)),
    Saved(68, KV_STATE(MissionStartTime, kShared, 0)),
    KV_STATE(CurrGame, kShared, kZero),
    KV_STATE_STEP(kPerMachine, ClearLocalEvents()),
    KV_STATE(SelectionUpdate, kPerMachine, 0),
    KV_STATE(fGameActive, kPerMachine, 0),
    KV_STATE(EndReason, kPerMachine, 0),
    KV_STATE(ScreenLeave, kPerMachine, 0),
    KV_STATE(ShownStatusText, kPerMachine, ""),
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(NetAvailable, kProcess),
    KV_STATE_KEEP(NetInBuffers, kProcess),
    KV_STATE_KEEP(NetInfo, kProcess),
    KV_STATE_KEEP(NodePlayerId, kProcess),
    KV_STATE_KEEP(OwnPlayerId, kProcess),
    KV_STATE_KEEP(PlayerCount, kProcess),
    KV_STATE_KEEP(TalkBuffer, kProcess),
};

}  // namespace

const std::span<const StateField> kFields{kRows};

void Reset() { ResetStateRows(kFields); }

}  // namespace game_state
