// The step clock and the game step. The timer thread's network tick raises TimerSyncCount every
// SeqStep ticks and appends an AdvanceSync command for the new step; executing it raises
// AllowedSyncCount. On the main thread SyncStep runs Housekeeping (one game step of GameSpeed
// sub-steps) while SyncCount is below AllowedSyncCount and the command executor otherwise, so
// commands always run between the same two steps.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/command_streams.h"
#include "world/step_counters.h"  // SyncCount, LoopCounter, GameTime, GameSpeed

extern int32_t AllowedSyncCount;              // highest step the merged stream allows
extern std::atomic<int32_t> TimerSyncCount;   // the server's step clock
extern int32_t IntervalCount;                 // sub-steps since the last game-time unit
extern int32_t EventCounter;                  // next housekeeping event of the day
extern int32_t NextSync;                      // carried in network messages; stays 1
extern int32_t PlayAhead;                     // shown by a hotkey; no effect
extern int32_t LastSwap;                      // frame pacing of the display
extern std::atomic<int32_t> TimeTillBroadcast;  // ticks until the clock may advance again
extern std::atomic<int32_t> ClockHold;        // the server's hold; cleared by every SyncStep
extern std::atomic<int32_t> AllReady;         // the clock advances only while set
extern std::atomic<int32_t> LastBroadcastSync;  // TimerSyncCount the tick last wrote for
extern std::atomic<int32_t> NetTickDepth;     // re-entry counter of NetTick
extern int32_t NewServer;                     // node of a pending change of server, -1 none
extern int32_t NewServerTeam;
extern int32_t NewServerTime;
extern int32_t NewServerStage;

// The merged stream's backlog above which the clock holds, and the steps the main thread may
// fall behind the clock before it holds.
constexpr int32_t kHoldBacklogWords = 1804;
constexpr int32_t kHoldLagSteps = 100;
// The furthest an AdvanceSync can allow beyond the step allowed last: the lag of the hold and one
// step for each AdvanceSync the merged ring can hold. A step beyond it is damaged.
constexpr int32_t kMaxStepsAhead = kHoldLagSteps + kRingWords / 6;

// The timer tick's network tick (timer thread).
void NetTick();
// Appends one AdvanceSync command for TimerSyncCount; only NetTick calls it.
void WriteAdvanceSync();
// Runs every step and command the merged stream allows.
void SyncStep(int32_t force);
// One game step.
void Housekeeping();
// A second entry of RestoreRegns for screen loops.
void RefreshScreen();

// Game set-up: the clocks of a new game (step 1 runs at once, step 2 needs its AdvanceSync).
void ResetStepClock();
