// The local events' queue: oldest first, and a full queue never loses the end of a game.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/state_test.h"
#include "world/local_events.h"

namespace {

class LocalEventQueueTest : public testsupport::StateTest {
 protected:
  static std::vector<LocalEvent> TakeAll() {
    std::vector<LocalEvent> out;
    for (LocalEvent e; TakeLocalEvent(&e);) out.push_back(e);
    return out;
  }
};

TEST_F(LocalEventQueueTest, AFullQueueDropsTheOldestEventThatDoesNotEndAGame) {
  PostLocalEvent({LocalEventKind::kEndOwnGame});
  for (int32_t i = 0; i < kLocalEventQueueSize + 5; ++i)
    PostLocalEvent({LocalEventKind::kShowTextNow, i});
  const std::vector<LocalEvent> taken = TakeAll();
  ASSERT_EQ(taken.size(), static_cast<size_t>(kLocalEventQueueSize));
  EXPECT_EQ(taken[0].kind, LocalEventKind::kEndOwnGame);
  // The texts that stay are the newest, in the order they came.
  for (size_t i = 1; i < taken.size(); ++i)
    EXPECT_EQ(taken[i].value1, static_cast<int32_t>(i) + 5) << i;
}

TEST_F(LocalEventQueueTest, AQueueFullOfEndsKeepsThemAndTakesAnotherEnd) {
  for (int32_t i = 0; i < kLocalEventQueueSize; ++i)
    PostLocalEvent({i % 2 ? LocalEventKind::kLevelComplete : LocalEventKind::kEndOwnGame, i});
  PostLocalEvent({LocalEventKind::kScreenLeave});  // no room for it
  PostLocalEvent({LocalEventKind::kEndOwnGame, 99});  // the oldest end makes room
  const std::vector<LocalEvent> taken = TakeAll();
  ASSERT_EQ(taken.size(), static_cast<size_t>(kLocalEventQueueSize));
  EXPECT_EQ(taken.front().value1, 1);
  EXPECT_EQ(taken.back().value1, 99);
  for (const LocalEvent& e : taken) EXPECT_TRUE(EndsGame(e.kind));
}

}  // namespace
