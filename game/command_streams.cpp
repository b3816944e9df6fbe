/*
 * Moves 16-bit command words from the outbox through this machine's own ring into the merged ring,
 * where they are read one at a time. Indexes run on past the ring's size and are masked on access.
 * New words become visible to the reader only when the completion mark moves up to the write
 * index. AllocNetBuffers has to run first, since the ring functions use the buffers without a
 * test.
 */
#include "game/command_streams.h"

#include <bit>
#include <cstring>

#include "game/command_streams_internal.h"
#include "world/command_outbox.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/timer.h"

static_assert(std::endian::native == std::endian::little, "stream buffers are stored as they stand");
static_assert(kRingWords * 2 <= static_cast<int32_t>(kNetBufferSize));

NetInfoRecord NetInfo[kNetStreams];
uint8_t* NetInBuffers[kNetStreams];

std::atomic<int32_t> fNetworkBusy{0};
int32_t LastSendTime = 0;

int32_t ServerTeam = 1;

namespace {

constexpr const char* kStreamFull = "Command stream full: a command would overwrite unread words";
constexpr const char* kNoOwnStream = "No command stream for this machine's team";
constexpr const char* kIllegalCommand = "Illegal command in network buffer";

std::mutex mergedLock;

// The merged stream's indexes are shared with the timer thread, so they are always accessed as
// atomics; stores of the words come before the index and the mark that publish them.
std::atomic_ref<int32_t> Index(int32_t& field) { return std::atomic_ref<int32_t>(field); }

uint16_t* Ring(int32_t stream) { return reinterpret_cast<uint16_t*>(NetInBuffers[stream]); }

// Adds in unsigned arithmetic, so an index at 2147483647 wraps to the lowest value without signed
// overflow, and Distance still gives 1 between the two.
int32_t Advance(int32_t index) {
  return static_cast<int32_t>(static_cast<uint32_t>(index) + 1u);
}
uint32_t Distance(int32_t from, int32_t to) {
  return static_cast<uint32_t>(to) - static_cast<uint32_t>(from);
}

void Store(int32_t stream, uint16_t word) {
  NetInfoRecord& r = NetInfo[stream];
  int32_t write = Index(r.writePos).load(std::memory_order_relaxed);
  int32_t read = Index(r.readPos).load(std::memory_order_acquire);
  // Read 0 and write 2048 both fall on element 0, so a distance of 2048 means full.
  if (Distance(read, write) >= static_cast<uint32_t>(kRingWords)) FatalError(kStreamFull, 0);
  Ring(stream)[write & kRingMask] = word;
  // Relaxed is enough, as the reader goes by the completion mark and not by this index.
  Index(r.writePos).store(Advance(write), std::memory_order_relaxed);
}

int32_t OwnStream() {
  if (!IsPlayerTeam(MyTeam)) FatalError(kNoOwnStream, 0);
  return MyTeam;
}

}  // namespace

void AllocNetBuffers() {
  for (int32_t i = 0; i < kNetStreams; ++i) {
    auto* block = static_cast<uint8_t*>(MemAlloc(kNetBufferSize, "Network inbuff"));
    if (!block) FatalError("Insufficient memory for network buffs", 0);
    std::memset(block, kNetBufferFill, kNetBufferSize);
    NetInBuffers[i] = block;
    NetInfo[i].pBuffer = i;
  }
}

void FreeNetBuffers() {
  for (uint8_t*& block : NetInBuffers) {
    if (block) MemFree(block, kNetBufferSize);
    block = nullptr;
  }
}

void ResetNetInfo() {
  std::lock_guard lock(mergedLock);
  for (int32_t i = 0; i < kNetStreams; ++i) {
    NetInfoRecord& r = NetInfo[i];
    r.node = -1;
    r.killTime = 0;
    r.ready = 0;
    Index(r.readPos).store(0);
    Index(r.writePos).store(0);
    Index(r.completePos).store(0);
    r.sentPos = 0;
    r.nextFrom = 0;
    r.recvPos = 0;
    r.resendFrom = -1;
    std::memset(r.stats, 0, sizeof r.stats);
    r.seedAtStart = 0;
    Index(r.skippedTicks).store(0);
  }
}

void PutMergedCommandWord(uint16_t word) {
  // Left set on return; FlushOutbox clears it once the whole batch is in and marked complete.
  fNetworkBusy.store(1);
  Store(kMergedStream, word);
}

void FlushOutbox() {
  if (OutboxWordsWaiting() == 0) return;
  fNetworkBusy.store(1);
  int32_t own = OwnStream();
  while (OutboxWordsWaiting() > 0) Store(own, TakeOutboxWord());
  NetInfoRecord& out = NetInfo[own];
  out.completePos = out.writePos;
  // On a machine that is not the server the words stay in its own ring, complete but not moved on.
  if (LocalNode.load() == ServerNode.load()) {
    // The lock covers the copy and the mark together. PutMergedCommandWord does not take it, as
    // one thread cannot lock a std::mutex twice.
    std::lock_guard lock(mergedLock);
    while (out.readPos != out.writePos) {
      PutMergedCommandWord(Ring(own)[out.readPos & kRingMask]);
      out.readPos = Advance(out.readPos);
    }
    CompleteMergedStream();
  }
  LastSendTime = InternalClock.load();
  fNetworkBusy.store(0);
}

uint16_t ReadCommandWord() {
  NetInfoRecord& m = NetInfo[kMergedStream];
  int32_t read = Index(m.readPos).load(std::memory_order_relaxed);
  // Whole commands end before the mark; a command that runs past it is malformed.
  if (read == Index(m.completePos).load(std::memory_order_acquire)) FatalError(kIllegalCommand, 0);
  uint16_t word = Ring(kMergedStream)[read & kRingMask];
  // Released after the word is copied out and paired with the acquire in Store, so a writer reuses
  // the element only once it has been read.
  Index(m.readPos).store(Advance(read), std::memory_order_release);
  return word;
}

bool MergedCommandWaiting() {
  NetInfoRecord& m = NetInfo[kMergedStream];
  return Index(m.readPos).load(std::memory_order_relaxed) !=
         Index(m.completePos).load(std::memory_order_acquire);
}

int32_t MergedWordsWaiting() {
  NetInfoRecord& m = NetInfo[kMergedStream];
  return static_cast<int32_t>(Distance(Index(m.readPos).load(std::memory_order_relaxed),
                                       Index(m.completePos).load(std::memory_order_acquire)));
}

// k is not checked against the mark, so callers must keep it below MergedWordsWaiting.
uint16_t PeekCommandWord(int32_t k) {
  NetInfoRecord& m = NetInfo[kMergedStream];
  return Ring(kMergedStream)[(Index(m.readPos).load(std::memory_order_relaxed) + k) & kRingMask];
}

uint16_t StreamWord(int32_t stream, int32_t index) { return Ring(stream)[index & kRingMask]; }

std::mutex& MergedStreamLock() { return mergedLock; }

// Measured to the write index, so it includes words not yet complete, unlike MergedWordsWaiting.
// Read 100 and write 600 give a backlog of 500 and leave room for 1548.
int32_t MergedStreamBacklog() {
  NetInfoRecord& m = NetInfo[kMergedStream];
  return static_cast<int32_t>(Distance(Index(m.readPos).load(std::memory_order_acquire),
                                       Index(m.writePos).load(std::memory_order_relaxed)));
}

int32_t MergedStreamRoom() { return kRingWords - MergedStreamBacklog(); }

void CompleteMergedStream() {
  NetInfoRecord& m = NetInfo[kMergedStream];
  // The release store publishes the words written before it to a reader that loads the mark with
  // acquire.
  Index(m.completePos).store(Index(m.writePos).load(std::memory_order_relaxed),
                             std::memory_order_release);
}
