// The lock-step promise over many game days: the same seed and command stream give the same
// shared world, day by day, and objects that exist on one machine only change nothing of it.
#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "platform/random.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/scripts.h"


// DayHash prints through the PrintTo of headless_runner_test.cpp.
void PrintTo(const DayHash& d, std::ostream* os);

namespace {

constexpr int32_t kMapUnits = 64 * 16;

// A stand-in person: walks, runs or stands at random, turns now and then, and is sometimes
// killed and replaced by a newcomer somewhere else, all drawn from the shared seed.
int32_t Wanderer(OPPN* rec) {
  if (SyncRandom(25) == 0) SetAction(rec, static_cast<int32_t>(SyncRandom(3)));
  if (SyncRandom(10) == 0) rec->direction = static_cast<int32_t>(SyncRandom(4));
  static const int32_t kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  rec->xpos = (rec->xpos + kStep[rec->direction & 3][0] + kMapUnits) % kMapUnits;
  rec->ypos = (rec->ypos + kStep[rec->direction & 3][1] + kMapUnits) % kMapUnits;
  rec->scrny = (rec->xpos + rec->ypos) >> 1;
  RunMov(rec);
  RunSeq(rec);
  if (SyncRandom(1500) == 0) {
    KillOppn(rec);
    if (OPPN* next = AllocOppn()) {
      AddOppn(&ProtoOppn, next, static_cast<int32_t>(SyncRandom(kMapUnits)),
              static_cast<int32_t>(SyncRandom(kMapUnits)));
      next->oppntype = static_cast<int32_t>(SyncRandom(6));
      next->main_prg.set(PRG_Object_prg);
      SetAction(next, 2);
    }
  }
  return 0;
}

// A cosmetic object of this machine alone: drifts through the depth order by its own seed.
int32_t Sparkle(OPPN* rec) {
  rec->scrny = static_cast<int32_t>(LocalRandom(kMapUnits));
  return 0;
}

class DeterminismTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    saved_ = ProgramTable[PRG_Object_prg];
    ProgramTable[PRG_Object_prg].program = Wanderer;
    savedLocal_ = ProgramTable[PRG_SimpleIcon_prg];
    ProgramTable[PRG_SimpleIcon_prg].program = Sparkle;
  }
  void TearDown() override {
    ProgramTable[PRG_Object_prg] = saved_;
    ProgramTable[PRG_SimpleIcon_prg] = savedLocal_;
    GameFolderTest::TearDown();
  }

  // Runs a game with 150 wanderers (and `locals` cosmetic objects) for `days` game days.
  static std::vector<DayHash> Run(int32_t days, int32_t locals, uint32_t seed) {
    HeadlessSetup setup;
    setup.seed = seed;
    setup.gameSpeed = 2;
    HeadlessRunner runner(setup);
    for (int32_t i = 0; i < 150; ++i) {
      OPPN* rec = AllocOppn();
      AddOppn(&ProtoOppn, rec, static_cast<int32_t>(SyncRandom(kMapUnits)),
              static_cast<int32_t>(SyncRandom(kMapUnits)));
      rec->oppntype = static_cast<int32_t>(SyncRandom(6));
      rec->main_prg.set(PRG_Object_prg);
      SetAction(rec, 0);
    }
    for (int32_t i = 0; i < locals; ++i) {
      OPPN* rec = AllocLocalOppn();
      AddOppn(&ProtoOppn, rec, static_cast<int32_t>(LocalRandom(kMapUnits)), 0);
      rec->main_prg.set(PRG_SimpleIcon_prg);
    }
    // Speed 3 from step 10 (a step then holds 3 of a day's 20 sub-steps), and a pause that is
    // lifted again at once.
    runner.Script({{10, {523, 3}}, {300, {526}}, {301, {526}}});
    EXPECT_TRUE(runner.RunSteps(days * 20 / 3 + 10));
    return runner.DayHashes();
  }

  ProgramEntry saved_{}, savedLocal_{};
};

// Each case runs its games on its own, so that no one case holds the suite up.
TEST_F(DeterminismTest, TheSameSeedAndCommandsGiveTheSameWorldEveryDay) {
  std::vector<DayHash> first = Run(360, 0, kRndSeedStart);
  std::vector<DayHash> second = Run(360, 0, kRndSeedStart);
  ASSERT_GE(first.size(), 300u);
  EXPECT_EQ(first, second);
}

// A different seed gives another world, so the hashes do see the objects.
TEST_F(DeterminismTest, AnotherSeedGivesAnotherWorld) {
  std::vector<DayHash> first = Run(30, 0, kRndSeedStart);
  std::vector<DayHash> other = Run(30, 0, kRndSeedStart ^ 1);
  ASSERT_EQ(first.size(), other.size());
  EXPECT_NE(first.back().hash, other.back().hash);
}

TEST_F(DeterminismTest, ObjectsOfOneMachineChangeNothingShared) {
  std::vector<DayHash> without = Run(120, 0, kRndSeedStart);
  std::vector<DayHash> with = Run(120, 40, kRndSeedStart);
  ASSERT_GE(without.size(), 100u);
  EXPECT_EQ(without, with);
}

}  // namespace
