/*
 * Checks the path of command words from the outbox through the team's own stream into the merged
 * stream, where the executor reads them. PutCommandWord collects words, SendCommands ends a
 * command, FlushOutbox moves ended commands on and DoCommands consumes them. The tests compare
 * each stream's read, write and complete positions, which count words and keep growing while the
 * ring behind them wraps. The last tests expect a fatal report where a writer would overtake its
 * reader or has no stream.
 */
#include <gtest/gtest.h>

#include "game/command_streams.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "platform/timer.h"
#include "tests/game/engine_fixture.h"

namespace {

using CommandStreamTest = EngineTest;

constexpr uint16_t kNewTeam = 851;  // a two-word command that changes nothing

TEST_F(CommandStreamTest, AnEndedCommandMovesWholeIntoTheMergedStream) {
  InternalClock = 42;
  Send({kNewTeam, 3});
  Send({kNewTeam, 4});

  const NetInfoRecord& merged = NetInfo[kMergedStream];
  const NetInfoRecord& own = NetInfo[MyTeam];
  EXPECT_EQ(merged.writePos, 4);
  EXPECT_EQ(merged.completePos, 4);
  // Merging has read the team's own stream to its end, while the merged stream still waits for the
  // executor, so only the latter keeps readPos at 0.
  EXPECT_EQ(merged.readPos, 0);
  EXPECT_EQ(own.readPos, 4);
  EXPECT_EQ(own.writePos, 4);
  EXPECT_EQ(own.completePos, 4);
  EXPECT_EQ(MergedFrom(0), (std::vector<uint16_t>{kNewTeam, 3, kNewTeam, 4}));
  EXPECT_EQ(fNetworkBusy, 0);
  EXPECT_EQ(LastSendTime, 42);
}

TEST_F(CommandStreamTest, AHalfWrittenCommandStaysInvisibleUntilItIsEnded) {
  SyncCount = AllowedSyncCount;  // the executor may run
  PutCommandWord(kNewTeam);
  FlushOutbox();  // the half-written command stays in the outbox
  EXPECT_EQ(NetInfo[MyTeam].writePos, 0);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
  EXPECT_FALSE(MergedCommandWaiting());
  // The executor is allowed to run here, so an unchanged readPos shows that it found no complete
  // command, not that it was held back.
  DoCommands();
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 0);

  // Words written to the merged stream without their completion mark are not read either.
  PutMergedCommandWord(kNewTeam);
  PutMergedCommandWord(1);
  EXPECT_FALSE(MergedCommandWaiting());
  DoCommands();
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 0);

  // Ending the command moves the held word together with the rest, behind what is there.
  PutCommandWord(7);
  SendCommands();
  // Ending a command is not enough to make it visible; it reaches the merged stream only with the
  // flush.
  EXPECT_FALSE(MergedCommandWaiting());
  FlushOutbox();
  // The completion mark now lies behind all four words, so the two written by hand above become
  // readable as well.
  EXPECT_TRUE(MergedCommandWaiting());
  EXPECT_EQ(MergedFrom(0), (std::vector<uint16_t>{kNewTeam, 1, kNewTeam, 7}));
  DoCommands();
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 4);
}

TEST_F(CommandStreamTest, IndexesStayAbsoluteAcrossTheWrap) {
  for (int32_t s : {kMergedStream, MyTeam}) {
    // Equal positions mean an empty stream. Starting at 2046 leaves two words before the end of
    // the 2048-word ring, so a command of four words has to wrap.
    NetInfo[s].readPos = NetInfo[s].writePos = NetInfo[s].completePos = 2046;
  }
  Send({10, 11, 12, 13});

  // 2046 + 4 = 2050: the position is not reduced to the ring's size, only the place in the buffer
  // is.
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 2050);
  EXPECT_EQ(NetInfo[kMergedStream].completePos, 2050);
  auto* ring = reinterpret_cast<uint16_t*>(NetInBuffers[kMergedStream]);
  EXPECT_EQ(ring[2046], 10);
  EXPECT_EQ(ring[2047], 11);
  EXPECT_EQ(ring[0], 12);  // the word with index 2048
  EXPECT_EQ(ring[1], 13);
  for (uint16_t expected : {10, 11, 12, 13}) EXPECT_EQ(ReadCommandWord(), expected);
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 2050);
  EXPECT_FALSE(MergedCommandWaiting());
}

TEST_F(CommandStreamTest, AFlushMovesWholeCommandsAndMarksTheSendTime) {
  InternalClock = 98;
  Send({kNewTeam, 1});
  EXPECT_EQ(LastSendTime, 98);
  InternalClock = 99;
  // A flush with nothing to move must leave the send time at 98 although the clock now shows 99.
  SendCommands();  // no new words
  FlushOutbox();
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 2);
  EXPECT_EQ(NetInfo[kMergedStream].completePos, 2);
  EXPECT_EQ(NetInfo[MyTeam].completePos, 2);
  EXPECT_EQ(LastSendTime, 98);
  EXPECT_EQ(fNetworkBusy, 0);
}

// 3000 commands of two words make 6000 words, so the 2048-word ring wraps twice. Running the
// executor after each command keeps the reader close enough for the writer to go on.
TEST_F(CommandStreamTest, TheWordsBehindTheRingAreNeverTouched) {
  for (int32_t i = 0; i < 3000; ++i) {
    Send({kNewTeam, static_cast<uint16_t>(i)});
    SyncCount = AllowedSyncCount;
    DoCommands();
  }
  for (int32_t s = 0; s < kNetStreams; ++s)
    for (size_t b = kRingWords * 2; b < kNetBufferSize; ++b)
      ASSERT_EQ(NetInBuffers[s][b], kNetBufferFill) << "stream " << s << " byte " << b;
}

TEST_F(CommandStreamTest, AWriterThatWouldLapItsReaderStopsTheGame) {
  const char* expected = "Error = Command stream full: a command would overwrite unread words\n";
  // One command longer than the ring.
  EXPECT_EQ(testsupport::ExpectFatal([] {
              for (int32_t i = 0; i <= kOutboxWords; ++i) PutCommandWord(kNewTeam);
            }),
            expected);
  // The word that did not fit was not stored. None of the others count as waiting, because the
  // command was never ended.
  EXPECT_EQ(Outbox.next - Outbox.first, static_cast<uint32_t>(kOutboxWords));
  EXPECT_EQ(OutboxWordsWaiting(), 0);
}

TEST_F(CommandStreamTest, MergedCommandsThatNobodyReadsCannotOverwriteEachOther) {
  const char* expected = "Error = Command stream full: a command would overwrite unread words\n";
  EXPECT_EQ(testsupport::ExpectFatal([] {
              // With two words each, kRingWords / 2 commands fill the ring exactly: 1024 commands
              // for 2048 words. The extra pass sends the one that must be refused.
              for (int32_t i = 0; i <= kRingWords / 2; ++i) Send({kNewTeam, 1});
            }),
            expected);
  EXPECT_EQ(NetInfo[kMergedStream].writePos - NetInfo[kMergedStream].readPos, kRingWords);
  // The last whole command before the overflow is still complete and readable.
  EXPECT_EQ(NetInfo[kMergedStream].completePos, kRingWords);
}

TEST_F(CommandStreamTest, ATeamWithoutAStreamOfItsOwnCannotWrite) {
  MyTeam = 0;  // record 0 is the merged stream, not an outgoing one
  PutCommandWord(kNewTeam);
  SendCommands();
  // Putting and ending the command raise no report; the missing stream is noticed only when the
  // flush needs somewhere to write.
  EXPECT_EQ(testsupport::ExpectFatal([] { FlushOutbox(); }),
            "Error = No command stream for this machine's team\n");
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
}

}  // namespace
