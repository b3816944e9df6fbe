// Command streams. Every change to the shared world is a command of 16-bit words written into a
// stream. NetInfo holds five streams, indexed by team: record 0 is the merged stream that the
// executor runs on every machine, record n (1..4) the outgoing stream of team n. Each is a ring of
// 2048 words with absolute read, write and completion indexes; the word with index i is ring
// element i & 2047. Readers never read at or past the completion mark, so a command is seen whole
// or not at all.
//
// Commands are written to the outbox (world/command_outbox.h); FlushOutbox moves its whole commands
// into this machine's outgoing stream. This machine is its own server: they go on into the merged
// stream at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/game_globals.h"
#include "platform/session.h"
#include "world/command_outbox.h"

constexpr int32_t kNetStreams = 5;
constexpr int32_t kMergedStream = 0;
constexpr int32_t kRingWords = 2048;
constexpr int32_t kRingMask = kRingWords - 1;
// The ring and 244 words after it that the streams never touch; saved games store it whole.
constexpr size_t kNetBufferSize = 4584;
constexpr uint8_t kNetBufferFill = 0x55;

// One stream's record; saved games store it whole, so its layout is a file format.
struct NetInfoRecord {
  int32_t node;         // node that plays this team's stream, -1 none
  int32_t killTime;     // InternalClock tick at which the server removes the node, 0 none
  int32_t ready;        // the team's SignalReady has been executed
  int32_t readPos;      // next word to read (merged) or to move to the merged stream (outgoing)
  int32_t writePos;     // where the next word is written
  int32_t completePos;  // every word before it belongs to a whole command
  int32_t pBuffer;      // the stream's buffer: its index in NetInBuffers
  int32_t sentPos;      // transport: end of the words sent on this link
  int32_t nextFrom;     // transport: first word of the next message
  int32_t recvPos;      // transport: received-up-to index
  int32_t resendFrom;   // transport: pending resend request, -1 none
  char name[12];        // the team's player, NUL-terminated
  int32_t stats[16];    // transport counters; all stay 0 on one machine
  int32_t seedAtStart;  // RndSeed at game start (the player's record)
  int32_t skippedTicks; // record 0: network ticks dropped because the previous one still ran
};
static_assert(sizeof(NetInfoRecord) == 128);
static_assert(offsetof(NetInfoRecord, node) == 0);
static_assert(offsetof(NetInfoRecord, killTime) == 4);
static_assert(offsetof(NetInfoRecord, ready) == 8);
static_assert(offsetof(NetInfoRecord, readPos) == 12);
static_assert(offsetof(NetInfoRecord, writePos) == 16);
static_assert(offsetof(NetInfoRecord, completePos) == 20);
static_assert(offsetof(NetInfoRecord, pBuffer) == 24);
static_assert(offsetof(NetInfoRecord, sentPos) == 28);
static_assert(offsetof(NetInfoRecord, nextFrom) == 32);
static_assert(offsetof(NetInfoRecord, recvPos) == 36);
static_assert(offsetof(NetInfoRecord, resendFrom) == 40);
static_assert(offsetof(NetInfoRecord, name) == 44);
static_assert(offsetof(NetInfoRecord, stats) == 56);
static_assert(offsetof(NetInfoRecord, seedAtStart) == 120);
static_assert(offsetof(NetInfoRecord, skippedTicks) == 124);

extern NetInfoRecord NetInfo[kNetStreams];
// The five stream buffers, allocated once at start-up.
extern uint8_t* NetInBuffers[kNetStreams];

// Set while a command is half written; the network tick writes nothing while it is set.
extern std::atomic<int32_t> fNetworkBusy;
// InternalClock when SendCommands last ended.
extern int32_t LastSendTime;

// The server's team; the nodes are the session's (platform/session.h).
extern int32_t ServerTeam;

// A team number as commands carry it: 0 the Council, 1..4 the players.
constexpr bool IsTeam(int32_t team) { return team >= 0 && team <= 4; }
// A team with a stream of its own: 1..4.
constexpr bool IsPlayerTeam(int32_t team) { return team >= 1 && team <= 4; }

// Start-up: allocates the five buffers ("Network inbuff") and fills them with 0x55.
void AllocNetBuffers();
// Exit: returns the buffers.
void FreeNetBuffers();
// Game set-up: every record empty (node -1, indexes and counters 0, resendFrom -1); the buffer
// and the player's name are kept.
void ResetNetInfo();

void PutMergedCommandWord(uint16_t word);
// Moves the outbox's whole commands into this machine's stream (and on into the merged stream);
// the step clock runs it before and after every part of a step.
void FlushOutbox();
uint16_t ReadCommandWord();

// True while a whole command waits in the merged stream.
bool MergedCommandWaiting();
// The words of whole commands that wait to be read, and the k-th of them (0 the next), unread.
int32_t MergedWordsWaiting();
uint16_t PeekCommandWord(int32_t k);
// The word with absolute index `index` of a stream's ring.
uint16_t StreamWord(int32_t stream, int32_t index);
