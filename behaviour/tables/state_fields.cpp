// Every mutable global of behaviour/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "behaviour/state_fields.h"

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/kills.h"
#include "behaviour/observer.h"
#include "behaviour/people_commands.h"
#include "behaviour/person.h"
#include "behaviour/police.h"
#include "behaviour/start_triggers.h"
#include "behaviour/territory.h"

namespace behaviour_state {
namespace {

constexpr StateField kRows[] = {
    Saved(44, KV_STATE(PoliceResponse, kShared, 0)),
    Saved(45, KV_STATE(StartTriggers, kShared, 0)),
    KV_STATE(MissionCharKills, kShared, 0),
    KV_STATE(Level22Kills, kShared, 0),
    KV_STATE(Level27Attacks, kShared, 0),
    KV_STATE(TerritoryChanged, kShared, 0),
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(BehaviourWatch, kProcess),
    KV_STATE_KEEP(CityCalls, kProcess),
    KV_STATE_KEEP(LifeCalls, kProcess),
    KV_STATE_KEEP(PeopleOrderCalls, kProcess),
    KV_STATE_KEEP(RaidLists, kProcess),
    KV_STATE_KEEP(TeamStartCalls, kProcess),
    KV_STATE_KEEP(UndesActionLists, kProcess),
};

}  // namespace

const std::span<const StateField> kFields{kRows};

void Reset() { ResetStateRows(kFields); }

}  // namespace behaviour_state
