// Every mutable global of world/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "world/state_fields.h"

#include "platform/balance.h"
#include "world/action_area.h"
#include "world/command_outbox.h"
#include "world/cursor.h"
#include "world/delivery_rings.h"
#include "world/fighting.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/local_events.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/selection.h"
#include "world/sound_objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

namespace world_state {
namespace {

constexpr StateField kRows[] = {
    KV_STATE(MapDirty, kPerMachine, 0),
    KV_STATE(ScreenOriginX, kPerMachine, 0),
    KV_STATE(ScreenOriginY, kPerMachine, 0),
    KV_STATE(AltBuildingView, kPerMachine, 0),
    KV_STATE(LoudestSound, kPerMachine, 0),
    KV_STATE(MessageWrite, kPerMachine, 0),
    KV_STATE(MessageOldest, kPerMachine, 0),
    KV_STATE(MessageShow, kPerMachine, 0),
    KV_STATE(PopupDelay, kPerMachine, -1),
    Saved(16, KV_STATE(BufferID, kShared, 0)),
    Saved(17, KV_STATE(BufferIDLocal, kPerMachine, 0x8000)),
    Saved(20, KV_STATE(CurrOppn, kPerMachine, nullptr)),
    KV_STATE(CursorOppn, kPerMachine, nullptr),
    Saved(26, KV_STATE(CurrFunction, kPerMachine, 0)),
    Saved(28, KV_STATE(CurrDirn, kPerMachine, 0)),
    Saved(32, KV_STATE(CurrObject, kPerMachine, 0)),
    KV_STATE(CursorMapView, kPerMachine, kCursorViewPlain),
    KV_STATE(PointerSprite, kPerMachine, 0),
    KV_STATE(PointerMapX, kPerMachine, 0),
    KV_STATE(PointerMapY, kPerMachine, 0),
    KV_STATE(PointerSite, kPerMachine, nullptr),
    KV_STATE(PointerTarget, kPerMachine, nullptr),
    KV_STATE(CursorPlot, kPerMachine, kZero),
    KV_STATE(CursorMarks, kPerMachine, kZero),
    KV_STATE(DragBoxShown, kPerMachine, 0),
    KV_STATE(DragBoxRect, kPerMachine, 0),
    KV_STATE(DragMinSize, kPerMachine, 0),
    KV_STATE(CurrentActivity, kPerMachine, nullptr),
    KV_STATE_BY(TeamOrder, kShared, for (int32_t t = 0; t < kTeamCount; ++t) TeamOrder[t] = t),
    KV_STATE(GameData, kShared, kZero),
    KV_STATE(Outbox, kPerMachine, kZero),  // this machine's commands not yet in its stream
    KV_STATE(LocalEvents, kPerMachine, kZero),  // what the screens have still to take
    Saved(35, KV_STATE(NumTubeSites, kShared, 0)),
    Saved(67, KV_STATE(OutsideWorkTime, kShared, 0)),
    Saved(8, KV_STATE(GameTime, kShared, 0)),
    KV_STATE(GameSpeed, kShared, 1),
    KV_STATE(LastSubStep, kShared, 0),
    KV_STATE(GamePaused, kShared, 0),
    Saved(36, KV_STATE(GameWindowMode, kPerMachine, 1)),
    KV_STATE(MenuPause, kPerMachine, 0),
    KV_STATE(RedrawPanelFigures, kPerMachine, 0),
    Saved(11, KV_STATE(Xorigin, kPerMachine, 0)),
    Saved(12, KV_STATE(Yorigin, kPerMachine, 0)),
    Saved(37, KV_STATE(NumSelected, kPerMachine, 0)),
    KV_STATE_KEEP(Flags, kShared),  // reset by ResetGameState (city/)
    KV_STATE(TubeList, kShared, kZero),  // and cleared by the map loader
    Saved(1, KV_STATE_KEEP(LoopCounter, kShared)),  // reset by ResetStepClock (game/)
    Saved(2, KV_STATE_KEEP(SyncCount, kShared)),  // reset by ResetStepClock (game/)
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(ActionAnimTable, kProcess),
    KV_STATE_KEEP(BrushPointers, kProcess),
    KV_STATE_KEEP(ControlAreaMap, kProcess),
    KV_STATE_KEEP(DeathLists, kProcess),
    KV_STATE_KEEP(DeliveryBuffers, kProcess),  // allocated at start-up
    KV_STATE_KEEP(EofAct, kProcess),
    KV_STATE_KEEP(EofSeq, kProcess),
    KV_STATE_KEEP(FightCalls, kProcess),
    KV_STATE_KEEP(HBlkList, kProcess),
    KV_STATE_KEEP(HouseBlowEffects, kProcess),
    KV_STATE_KEEP(HouseDestroyEffects, kProcess),
    KV_STATE_KEEP(LastAllocs, kPerMachine),
    KV_STATE_KEEP(LastKills, kPerMachine),
    KV_STATE_KEEP(LocalOppnFreeCount, kPerMachine),
    KV_STATE_KEEP(LogOppnHouse, kProcess),
    KV_STATE_KEEP(MapFile, kProcess),
    KV_STATE_KEEP(MapFlags, kProcess),
    KV_STATE_KEEP(MapHeight, kProcess),
    KV_STATE_KEEP(MapPitch, kProcess),
    KV_STATE_KEEP(MapShowsEstateMarkers, kProcess),
    KV_STATE_KEEP(MapTiles, kProcess),
    KV_STATE_KEEP(MapWidth, kProcess),
    KV_STATE_KEEP(MessageRing, kProcess),
    KV_STATE_KEEP(NumHBlks, kProcess),
    KV_STATE_KEEP(OppnArea, kProcess),
    KV_STATE_KEEP(OppnFreeCount, kProcess),
    KV_STATE_KEEP(OppnList, kProcess),
    KV_STATE_KEEP(pHouseList, kProcess),
    KV_STATE_KEEP(PoliceList, kProcess),
    KV_STATE_KEEP(ProgramTable, kProcess),
    KV_STATE_KEEP(ProtoOppn, kProcess),
    KV_STATE_KEEP(SeqCallbacks, kProcess),
    KV_STATE_KEEP(SofAct, kProcess),
    KV_STATE_KEEP(SofSeq, kProcess),
    KV_STATE_KEEP(SpawnRecTable, kProcess),
    KV_STATE_KEEP(SpfxMap, kProcess),
    KV_STATE_KEEP(TeamData, kProcess),
    KV_STATE_KEEP(ToolAnimTable, kProcess),
    KV_STATE_KEEP(WhirlEffects, kProcess),
};

}  // namespace

const std::span<const StateField> kFields{kRows};

void Reset() { ResetStateRows(kFields); }

}  // namespace world_state
