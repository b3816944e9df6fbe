// A kill that ends the level for this machine's team reaches the merged command stream.
#include <gtest/gtest.h>

#include "behaviour/fighting.h"
#include "city/game_state.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "tests/game/engine_fixture.h"
#include "world/messages.h"

namespace {

using KillAccountingTest = EngineTest;

// The kill is accounted directly through KillAccounting, without running a fight first.
TEST_F(KillAccountingTest, AKillOnLevelFiveShowsItsTextAndEndsTheGameForThisTeam) {
  LevelNo = 5;
  // The whole CHARACTERS table is copied here and put back at the end, because later tests read
  // the same global. LevelNo is put back for the same reason.
  const auto characters = CHARACTERS;
  for (CharType& row : CHARACTERS) row.maxHtk = 10;
  OPPN* attacker = CreateOppn(MyTeam, 2, 100, 100);
  OPPN* victim = CreateOppn(2, 0, 120, 100);
  KillAccounting(attacker, victim);
  // Reading from position 0 compares the whole stream, so a second command written by the kill
  // would fail here too.
  EXPECT_EQ(MergedFrom(0), (std::vector<uint16_t>{848, static_cast<uint16_t>(MyTeam), 8}));
  ASSERT_EQ(MessageWrite, 1);
  EXPECT_EQ(MessageRing[0].textId, 493);
  EXPECT_EQ(MessageRing[0].team, MyTeam);
  LevelNo = 0;
  CHARACTERS = characters;
}

}  // namespace
