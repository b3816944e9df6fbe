/*
 * Checks that start-up reports no network, that the program can still exit after it, and that
 * ending a game clears the player fields but leaves the stream records as they were.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/command_streams.h"
#include "game/network.h"
#include "host/exit.h"
#include "tests/game/engine_fixture.h"

namespace {

using NetworkTest = EngineTest;

TEST_F(NetworkTest, StartUpFindsNoNetworkAndExitStillRunsClean) {
  // Both marks start at 1, so the zeros below must come from NetStartup.
  fNetworkBusy = 1;
  NetAvailable = 1;
  NetStartup();
  EXPECT_EQ(fNetworkBusy, 0);
  EXPECT_EQ(NetAvailable, 0);
  EXPECT_EQ(testsupport::RunToExit([] { host::ExitProgram(0); }), 0);
  EXPECT_EQ(NetAvailable, 0);
}

TEST_F(NetworkTest, EndingAGameLeavesEveryStreamAndNodeAlone) {
  // A command is sent first, so the records being compared are not just empty ones.
  Send({851, 1});
  NetInfoRecord before[kNetStreams];
  std::memcpy(before, NetInfo, sizeof before);
  OwnPlayerId = 5;
  PlayerCount = 1;
  NetShutdown();
  NetCloseSession();
  EXPECT_EQ(std::memcmp(before, NetInfo, sizeof before), 0);
  EXPECT_EQ(OwnPlayerId, 0);
  EXPECT_EQ(PlayerCount, 0);
}

}  // namespace
