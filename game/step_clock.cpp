/*
 * Advances the game in numbered steps that are ordered by the merged command stream. On the server
 * NetTick raises TimerSyncCount and writes an AdvanceSync for the new step. SyncStep executes the
 * stream through DoCommands until a step is allowed, then lets Housekeeping run it, and repeats
 * until SyncCount has caught up and no command waits. ClockHold links the two sides: NetTick sets
 * it when execution falls behind, and SyncStep clears it once the stream is drained.
 */
#include "game/step_clock.h"

#include "behaviour/territory.h"
#include "game/command_streams.h"
#include "game/command_streams_internal.h"
#include "game/command_table.h"
#include "game/conditions.h"
#include "game/control_commands.h"
#include "game/engine_hooks_internal.h"
#include "game/executor.h"
#include "game/housekeeping_events.h"
#include "game/network.h"
#include "platform/counted_scope.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "game/screen_requests.h"
#include "world/drawing.h"
#include "world/objects.h"

// One ahead of a freshly reset SyncCount, so the first step runs before any command is read.
int32_t AllowedSyncCount = 1;
std::atomic<int32_t> TimerSyncCount{1};
int32_t IntervalCount = 0;
int32_t EventCounter = 0;
int32_t NextSync = 1;
int32_t PlayAhead = 1;
int32_t LastSwap = 0;
std::atomic<int32_t> TimeTillBroadcast{0};
std::atomic<int32_t> ClockHold{0};
std::atomic<int32_t> AllReady{1};
std::atomic<int32_t> LastBroadcastSync{0};
std::atomic<int32_t> NetTickDepth{0};
int32_t NewServer = -1;
int32_t NewServerTeam = 0;
int32_t NewServerTime = 0;
int32_t NewServerStage = 0;

EngineObservers StepObservers;

namespace {

constexpr int32_t kAdvanceSyncWords = 6;

uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFFu); }
uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

bool OnServer() { return LocalNode.load() == ServerNode.load(); }

}  // namespace

void NetTick() {
  CountedScope tick(NetTickDepth);
  // A tick that arrives while another is still inside is counted and dropped, before it can touch
  // the countdown or the stream.
  if (tick.depth() > 1) {
    std::atomic_ref<int32_t>(NetInfo[kMergedStream].skippedTicks).fetch_add(1);
    return;
  }

  // The hold watches the merged stream, the one stream whose unexecuted words pile up.
  if (OnServer()) {
    if (MergedStreamBacklog() > kHoldBacklogWords ||
        TimerSyncCount.load() - SyncCount.load() > kHoldLagSteps)
      ClockHold.store(1);
  }
  bool mayAdvance = GamePaused.load() == 0 && MenuPause.load() == 0 && AllReady.load() != 0 &&
                    OnServer() && ClockHold.load() == 0;

  // Counts down even while the network is busy or no game runs, so it can fall below 0; hence the
  // <= 0 test further down.
  TimeTillBroadcast.fetch_sub(1);

  if (fNetworkBusy.load() == 0 && fGameActive.load() != 0) {
    // While another writer holds the merged stream this tick writes nothing, as while busy.
    std::unique_lock lock(MergedStreamLock(), std::try_to_lock);
    if (lock.owns_lock()) {
      // Without room for the whole command the step is put off, so an AdvanceSync is never written
      // in part.
      if (MergedStreamRoom() < kAdvanceSyncWords) mayAdvance = false;
      if (TimeTillBroadcast.load() <= 0) {
        TimeTillBroadcast.store(SeqStep);
        if (mayAdvance)
          TimerSyncCount.fetch_add(1);
        else
          LastBroadcastSync.store(TimerSyncCount.load() - 1);  // a keep-alive broadcast
      }
      if (NumNodes.load() > 1) NetReceiveMessages();
      // With TimerSyncCount at 7, an allowed step makes it 8 and writes AdvanceSync 8. When no
      // advance is allowed, LastBroadcastSync becomes 6 instead, so 6 != 7 still leads to a
      // broadcast but no AdvanceSync.
      if (LastBroadcastSync.load() != TimerSyncCount.load()) {
        LastBroadcastSync.store(TimerSyncCount.load());
        if (mayAdvance) WriteAdvanceSync();
        NetBroadcastStream();
      }
    }
  }
}

// The caller must hold the merged stream's lock and have checked for room, as NetTick does.
void WriteAdvanceSync() {
  int32_t step = TimerSyncCount.load();
  // Stays 0 while step - 5 has not been executed. Step 20 takes the low half of slot 15 once
  // SyncCount is at least 15; the mask keeps early steps in range too, as step 2 gives -3 & 15 =
  // 13.
  uint32_t check = 0;
  // The check is made only for a step that the server has executed itself.
  if (step - 5 <= SyncCount.load()) check = Low(static_cast<uint32_t>(SeedHistory[(step - 5) & 15].load()));
  uint32_t seed = RndSeed.load(std::memory_order_relaxed);
  // The code and its five argument words make up kAdvanceSyncWords; a changed layout must change
  // that count too.
  PutMergedCommandWord(static_cast<uint16_t>(Cmd::AdvanceSync));
  PutMergedCommandWord(Low(static_cast<uint32_t>(step)));
  PutMergedCommandWord(High(static_cast<uint32_t>(step)));
  PutMergedCommandWord(static_cast<uint16_t>(check));
  PutMergedCommandWord(Low(seed));
  PutMergedCommandWord(High(seed));
  CompleteMergedStream();
  fNetworkBusy.store(0);
}

void SyncStep(int32_t force) {
  FlushOutbox();
  // A single-node game waits here during a pause unless forced; with more nodes the stream is
  // executed regardless.
  if (force == 0 && fPauseWait != 0 && NumNodes.load() == 1) return;

  if (OnServer()) {
    for (int32_t team = 0; team < kNetStreams; ++team) {
      NetInfoRecord& r = NetInfo[team];
      // killTime is a deadline on InternalClock, 0 meaning none. Clearing it below makes the
      // KillNode go out once.
      if (r.killTime != 0 && r.killTime < InternalClock.load()) {
        PutCommandWord(Cmd::KillNode);
        PutCommandWord(static_cast<uint16_t>(team));
        SendCommands();
        r.killTime = 0;
      }
    }
    FlushOutbox();
  }

  // An allowed step runs before the commands behind its AdvanceSync, so a command falls between
  // the same two steps on each machine.
  do {
    if (SyncCount.load() < AllowedSyncCount)
      Housekeeping();
    else
      DoCommands();
    // What the part just run issued runs after what was merged before it.
    FlushOutbox();
  } while (MergedCommandWaiting() || SyncCount.load() < AllowedSyncCount);

  ClockHold.store(0);
}

void Housekeeping() {
  // Raised before the work, so code run by the step already sees the step's own number.
  SyncCount.fetch_add(1);
  for (int32_t k = 0; k < GameSpeed; ++k) {
    ++LoopCounter;
    ++IntervalCount;
    // A new day restarts the events at row 0 within this same sub-step. Rows numbered GTU /
    // SeqStep or higher would not be reached.
    if (IntervalCount >= GTU / SeqStep) {
      EventCounter = 0;
      RedrawPanelFigures = 1;
      ++GameTime;
      IntervalCount = 0;
      SelectionUpdate = 1;
    }
    // Set before the sub-step's work so that this work can read it; at GameSpeed 3 it is 1 only
    // for k = 2.
    LastSubStep = (k + 1 == GameSpeed) ? 1 : 0;
    ProcessNME();
    // Keeps counting past the last row, so the rest of the day's sub-steps run no event.
    int32_t event = EventCounter++;
    if (event >= 0 && event < kHousekeepingEvents) {
      if (StepObservers.housekeeping) StepObservers.housekeeping(event);
      RunHousekeepingEvent(event);
    }
    CheckConditions();
    UpdateTerritory();
    if (StepObservers.subStepEnd) StepObservers.subStepEnd();
  }
}

void RefreshScreen() { RestoreRegns(); }

// The counters must be reset together: SyncCount 0 against AllowedSyncCount 1 lets step 1 run
// unasked, and TimerSyncCount 1 makes 2 the first step that NetTick writes.
void ResetStepClock() {
  InternalClock.store(0);
  LastSwap = 0;
  LastSendTime = 0;
  LoopCounter = 0;
  SyncCount.store(0);
  IntervalCount = 0;
  EventCounter = 0;
  TimerSyncCount.store(1);
  AllowedSyncCount = 1;
  PlayAhead = 1;
  NextSync = 1;
  ClockHold.store(0);
  TimeTillBroadcast.store(0);
  LastBroadcastSync.store(0);
  NetTickDepth.store(0);
  NewServer = -1;
  fInSync = 1;
}
