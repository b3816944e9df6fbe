// The control commands of the executor (the step clock's AdvanceSync, pause and speed, the ready
// and pull-out sequence, server and team changes, view, cheats, complaints, chat and the end of a
// team's game) and the executor state they keep.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/game_globals.h"
#include "world/command_words.h"
#include "world/step_counters.h"  // GamePaused

// Per step number & 15: the RndSeed this machine had when it was allowed the step, or 0.
constexpr int32_t kSeedHistory = 16;
extern std::atomic<int32_t> SeedHistory[kSeedHistory];
// 1 after an AdvanceSync whose check matched, 0 after a mismatch.
extern int32_t fInSync;
extern int32_t fIgnoreComplaints;

// The chat text ring: NUL-ended texts that chat messages point into.
constexpr int32_t kTalkBufferSize = 2048;
extern uint8_t* TalkBuffer;
extern int32_t TalkPos;
// Start-up: allocates TalkBuffer ("Talk buffer"). Exit: returns it.
void AllocTalkBuffer();
void FreeTalkBuffer();
// The NUL-ended text at `offset` of the talk buffer; nullptr when there is none.
const char* TalkBufferText(int32_t offset);

KV_COMMAND_STEPS(AdvanceSync);
KV_COMMAND_STEPS(MainPause);
KV_COMMAND_STEPS(AdjustSpeed);
KV_COMMAND_STEPS(SignalReady);
KV_COMMAND_STEPS(ReqPullout);
KV_COMMAND_STEPS(ConfirmPullout);
KV_COMMAND_STEPS(KillNode);
KV_COMMAND_STEPS(ChangeServer);
KV_COMMAND_STEPS(ChangeTeam);
KV_COMMAND_STEPS(SetView);
KV_COMMAND_STEPS(SetCheat);
KV_COMMAND_STEPS(IgnoreComplaints);
KV_COMMAND_STEPS(OutOfSync);
KV_COMMAND_STEPS(NewTeam);
KV_COMMAND_STEPS(EndGameForPlayer);
KV_COMMAND_STEPS(SendMessage);

// PostEndGameForPlayer: world/command_outbox.h.
