#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/support/state_test.h"

namespace {

// Each test starts from the start seeds.
using RandomTest = testsupport::StateTest;

TEST_F(RandomTest, SequencesFromTheStartSeeds) {
  const uint32_t sync[] = {36, 76, 40, 7, 97, 54, 98, 63};
  const uint32_t local[] = {3, 0, 0, 1, 5, 1, 3, 1};
  for (uint32_t expected : sync) EXPECT_EQ(SyncRandom(100), expected);
  for (uint32_t expected : local) EXPECT_EQ(LocalRandom(6), expected);
}

TEST_F(RandomTest, EveryDrawAdvancesItsOwnSeedOnce) {
  EXPECT_EQ(SyncRandom(0), 0u);
  EXPECT_EQ(SyncRandom(1), 0u);
  for (int i = 0; i < 50; ++i) LocalRandom(1000);  // never moves the shared seed
  // Two draws used up, so the third value of the pinned sequence comes next.
  EXPECT_EQ(SyncRandom(100), 40u);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(SyncRandom(0xFFFFFFFFu), 0xFFFFFFFFu);
}

}  // namespace
