// Every mutable global of city/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "city/state_fields.h"

#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/deliveries.h"
#include "city/estates.h"
#include "city/figures.h"
#include "city/game_state.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/map_file_internal.h"
#include "city/maps.h"
#include "city/markers.h"
#include "city/names.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "world/houses.h"

namespace city_state {
namespace {

constexpr StateField kRows[] = {
    KV_STATE(MissionStartSaved, kPerMachine, 0),
    KV_STATE(fBuildingLevel, kShared, 0),
    Saved(39, KV_STATE(CurrComplaint, kShared, 0)),
    Saved(40, KV_STATE(ComplaintCycle, kShared, 0)),
    KV_STATE(PoliceHQ, kShared, nullptr),
    KV_STATE(HQBlocks, kShared, -1),
    KV_STATE_STEP(kPerMachine, ClearMarkers()),
    KV_STATE_STEP(kPerMachine, ClearRadarEvents()),
    // Before the game state's reset, which sets MissionStartSaved from it.
    KV_STATE(RestorePending, kPerMachine, 0),
    KV_STATE_STEP(kShared, ResetGameState(1)),
    Saved(41, KV_STATE(NumStatsSoFar, kShared, 0)),
    KV_STATE_KEEP(ComplaintCount, kShared),
    KV_STATE(CadetWarned, kPerMachine, kZero),
    Saved(43, KV_STATE_KEEP(aiTeam, kShared)),
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(ComputerBrazierList, kProcess),
    KV_STATE_KEEP(CurrentLevel, kProcess),
    KV_STATE_KEEP(CurrentMap, kProcess),
    KV_STATE_KEEP(HouseMarkers, kPerMachine),  // reset by ClearMarkers
    KV_STATE_KEEP(HumanBrazierList, kProcess),
    KV_STATE_KEEP(LevelSetupCalls, kProcess),
    KV_STATE_KEEP(MapFileName, kProcess),
    KV_STATE_KEEP(MapLoadCalls, kProcess),
    KV_STATE_KEEP(MapMarker, kPerMachine),  // reset by ClearMarkers
    KV_STATE_KEEP(MapPalette, kProcess),
    KV_STATE_KEEP(NameGroupStart, kProcess),
    KV_STATE_KEEP(NumPreloadedHouses, kProcess),
    KV_STATE_KEEP(PreloadedHouses, kProcess),
    KV_STATE_KEEP(RadarEvents, kPerMachine),  // reset by ClearRadarEvents
};

}  // namespace

const std::span<const StateField> kFields{kRows};

void Reset() { ResetStateRows(kFields); }

}  // namespace city_state
