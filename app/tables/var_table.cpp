// The rows of the Var table, in the order saved games store them. Each row points at the real
// variable; the accessors turn the plain, atomic and pointer variables alike into 32-bit values.
#include <atomic>
#include <type_traits>

#include "behaviour/police.h"
#include "behaviour/start_triggers.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/estates.h"
#include "city/game_state.h"
#include "world/houses.h"
#include "game/command_streams.h"
#include "game/conditions.h"
#include "game/missions.h"
#include "game/step_clock.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "app/var_table.h"
#include "screens/modes.h"
#include "world/selection.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/objects.h"

namespace {

int32_t Load(const int32_t& v) { return v; }
int32_t Load(const uint32_t& v) { return static_cast<int32_t>(v); }
int32_t Load(const std::atomic<int32_t>& v) { return v.load(); }
int32_t Load(const std::atomic<uint32_t>& v) { return static_cast<int32_t>(v.load()); }
int32_t Load(OPPN* const& v) {
  OppnRef ref;
  ref.set(v);
  return static_cast<int32_t>(ref.tag);
}
int32_t Load(HOUSE* const& v) {
  HouseRef ref;
  ref.set(v);
  return static_cast<int32_t>(ref.tag);
}

void Store(int32_t& v, int32_t x) { v = x; }
void Store(uint32_t& v, int32_t x) { v = static_cast<uint32_t>(x); }
void Store(std::atomic<int32_t>& v, int32_t x) { v.store(x); }
void Store(std::atomic<uint32_t>& v, int32_t x) { v.store(static_cast<uint32_t>(x)); }
void Store(OPPN*& v, int32_t x) { v = OppnRef{static_cast<uint32_t>(x)}.get(); }
void Store(HOUSE*& v, int32_t x) { v = HouseRef{static_cast<uint32_t>(x)}.get(); }

template <typename T>
constexpr int32_t kIsPointer = std::is_pointer_v<T> ? 1 : 0;

}  // namespace

#define KV_VAR(v)                                                                            \
  VarEntry {                                                                                 \
    &v, kIsPointer<std::remove_cvref_t<decltype(v)>>, #v, [] { return Load(v); },           \
        [](int32_t x) { Store(v, x); }                                                       \
  }

constexpr VarEntry Var[kVarCount + 1] = {
    KV_VAR(InternalClock),   KV_VAR(LoopCounter),     KV_VAR(SyncCount),
    KV_VAR(AllowedSyncCount), KV_VAR(TimerSyncCount), KV_VAR(NextSync),
    KV_VAR(PlayAhead),       KV_VAR(IntervalCount),   KV_VAR(GameTime),
    KV_VAR(EventCounter),    KV_VAR(LastSwap),        KV_VAR(Xorigin),
    KV_VAR(Yorigin),         KV_VAR(RndSeed),         KV_VAR(RndSeed2),
    KV_VAR(fStopClock),      KV_VAR(BufferID),        KV_VAR(BufferIDLocal),
    KV_VAR(VPmode),          KV_VAR(RadarType),       KV_VAR(CurrOppn),
    KV_VAR(CurrOppnID),      KV_VAR(CurrHouse),       KV_VAR(CurrHouseID),
    KV_VAR(ViewedHouse),     KV_VAR(ViewedHouseID),   KV_VAR(CurrFunction),
    KV_VAR(CurrHouseNo),     KV_VAR(CurrDirn),        KV_VAR(BoxPosn),
    KV_VAR(CurrHouseSet),    KV_VAR(CurrHBlk),        KV_VAR(CurrObject),
    KV_VAR(MyTeam),          KV_VAR(GadgetOffset),    KV_VAR(NumTubeSites),
    KV_VAR(GameWindowMode),  KV_VAR(NumSelected),     KV_VAR(CondCheckCount),
    KV_VAR(CurrComplaint),   KV_VAR(ComplaintCycle),  KV_VAR(NumStatsSoFar),
    KV_VAR(MissionNum),      KV_VAR(aiTeam),          KV_VAR(PoliceResponse),
    KV_VAR(StartTriggers),   KV_VAR(LocalNode),       KV_VAR(NumNodes),
    KV_VAR(ServerNode),      KV_VAR(ServerTeam),      KV_VAR(TimeTillBroadcast),
    KV_VAR(fNetworkBusy),    KV_VAR(NewServer),       KV_VAR(NewServerTeam),
    KV_VAR(NewServerTime),   KV_VAR(NewServerStage),  KV_VAR(Difficulty),
    KV_VAR(LevelNo),         KV_VAR(ScrollSpeed),     KV_VAR(DisplayAnims),
    KV_VAR(GTU),             KV_VAR(fPauseWait),      KV_VAR(fUndesFlics),
    KV_VAR(fAutoScroll),     KV_VAR(fIgnoreHelpMess), KV_VAR(fIgnoreHints),
    KV_VAR(fIgnoreHelpBox),  KV_VAR(OutsideWorkTime), KV_VAR(MissionStartTime),
    KV_VAR(TimeOfCompletion),
    VarEntry{nullptr, 0, nullptr, nullptr, nullptr},
};

// Exactly the three selection pointers are stored as references.
static_assert([] {
  int32_t pointers = 0;
  for (const VarEntry& row : Var) pointers += row.isPointer;
  return pointers == 3 && Var[20].isPointer && Var[22].isPointer && Var[24].isPointer;
}());
