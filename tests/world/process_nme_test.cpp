// The object passes: programs run once per pass, the depth order is a stable insertion sort
// spread over the walk, killed records are freed in the next pass, and local records never
// change the order in which shared records run.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/world/world_fixture.h"
#include "world/oppn_fields.h"

namespace {

using worldtest::ObjectsTest;
using worldtest::ScopedRow;

// What the test programs saw, in order.
std::vector<OPPN*> ran;
int32_t LoggingPrg(OPPN* rec) {
  ran.push_back(rec);
  return 0;
}

class PassTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    ran.clear();
  }
};

// Movers that take a new depth key in their own program, from a small range so that many keys
// are equal.
std::mt19937 moverRng;
int32_t RandomMoverPrg(OPPN* rec) {
  if (moverRng() % 3 == 0) rec->scrny = static_cast<int32_t>(moverRng() % 40);
  return 0;
}

TEST_F(PassTest, RandomMoversStaySortedAndEqualKeysKeepTheirOrder) {
  ScopedRow row(PRG_Bomb_prg, RandomMoverPrg);
  moverRng.seed(12345);
  // Local records among them take the same places as shared ones while the list is in order.
  for (int i = 0; i < 360; ++i) {
    OPPN* rec = i % 6 == 5 ? AddLocal(0, 0, PRG_Bomb_prg) : Add(0, 0, PRG_Bomb_prg);
    rec->scrny = static_cast<int32_t>(moverRng() % 40);
  }
  for (int pass = 0; pass < 60; ++pass) {
    std::vector<OPPN*> before = MainList();
    ProcessNME();
    // Each program changed only its own key before its insertion step, so the pass is exactly
    // a stable sort of the previous order by the new keys.
    std::vector<OPPN*> expected = before;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const OPPN* a, const OPPN* b) { return a->scrny < b->scrny; });
    ASSERT_EQ(MainList(), expected) << "pass " << pass;
  }
  // The backward links agree with the forward ones.
  for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
    ASSERT_EQ(rec->next.get()->prev.get(), rec);
}

TEST_F(PassTest, SecondPassRecordsRunAfterAllOthers) {
  ScopedRow row(PRG_Cage_prg, LoggingPrg);
  OPPN* a = Add(0, 0, PRG_Cage_prg);
  OPPN* cage = Add(10, 10, PRG_Cage_prg, a);
  cage->flags |= OF_SECONDPASS;
  OPPN* b = Add(20, 20, PRG_Cage_prg, cage);
  ProcessNME();
  EXPECT_EQ(ran, (std::vector<OPPN*>{a, b, cage}));
  EXPECT_EQ(CurrentActivity, nullptr);
}

// A parent that spawns a child right after itself on its first run, and adds one after the head.
OPPN* spawned = nullptr;
OPPN* atHead = nullptr;
int32_t SpawningPrg(OPPN* rec) {
  ran.push_back(rec);
  if (!spawned) {
    spawned = AllocOppn();
    AddOppn(rec, spawned, rec->xpos, rec->ypos);
    spawned->main_prg.set(PRG_Cage_prg);
    atHead = AllocOppn();
    AddOppn(&ProtoOppn, atHead, 0, 0);
    atHead->main_prg.set(PRG_Cage_prg);
  }
  return 0;
}

TEST_F(PassTest, NewRecordsBehindTheRunningOneWaitForTheNextPass) {
  ScopedRow logging(PRG_Cage_prg, LoggingPrg);
  ScopedRow spawning(PRG_Gunk_prg, SpawningPrg);
  spawned = atHead = nullptr;
  OPPN* before = Add(0, 0, PRG_Cage_prg);
  OPPN* parent = Add(10, 10, PRG_Gunk_prg, before);
  OPPN* after = Add(20, 20, PRG_Cage_prg, parent);
  ProcessNME();
  EXPECT_EQ(ran, (std::vector<OPPN*>{before, parent, after}));
  ran.clear();
  ProcessNME();
  EXPECT_EQ(ran, (std::vector<OPPN*>{atHead, before, parent, spawned, after}));
}

TEST_F(PassTest, EqualKeyIsNotMovedAndTheHeadStopsEveryWalk) {
  OPPN* a = Add(10, 10);
  OPPN* b = Add(10, 10, PRG_Dummy_prg, a);
  OPPN* c = Add(0, 0, PRG_Dummy_prg, b);
  ProcessNME();
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{c, a, b}));
  // A key below the head's own still stays behind the head.
  b->scrny = INT32_MIN;
  ProcessNME();
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{b, c, a}));
  EXPECT_EQ(OppnList->next.get(), b);
}

// A program that moves another record, which may have taken its step in this pass already.
OPPN* movedByOther = nullptr;
int32_t movedTo = 0;
int32_t MovesOtherPrg(OPPN*) {
  movedByOther->scrny = movedTo;
  return 0;
}

TEST_F(PassTest, ARecordMovedByAnotherProgramIsSortedInTheNextPass) {
  ScopedRow row(PRG_Winch_prg, MovesOtherPrg);
  OPPN* a = Add(5, 5);
  OPPN* follower = Add(10, 10, PRG_Dummy_prg, a);
  OPPN* mover = Add(15, 15, PRG_Winch_prg, follower);
  movedByOther = follower;
  movedTo = 1;
  ProcessNMEList(0);
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{a, follower, mover}));
  mover->main_prg.set(PRG_Dummy_prg);
  ProcessNMEList(0);
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{follower, a, mover}));
  // Code that moves a record outside its program sorts it at once.
  a->scrny = 100;
  ResortOppn(mover);
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{follower, mover, a}));
  ResortOppn(OppnList);  // the sentinels never move
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{follower, mover, a}));
}

// Kills its record on the pass the test chooses; other records look at its id.
int32_t killOnPass = -1;
int32_t passNumber = 0;
int destructorRuns = 0;
std::vector<int32_t> idsSeen;
OPPN* watched = nullptr;
int32_t KillingPrg(OPPN* rec) {
  if (passNumber == killOnPass) KillOppn(rec);
  return 0;
}
int32_t WatchingPrg(OPPN*) {
  idsSeen.push_back(watched->id);
  return 0;
}
void CountingDestructor(OPPN*, int32_t) { ++destructorRuns; }

TEST_F(PassTest, AKilledRecordIsFreedInTheNextPassAndItsDestructorRunsOnce) {
  ScopedRow killing(PRG_Fireball_prg, KillingPrg);
  ScopedRow watching(PRG_Spirit_prg, WatchingPrg);
  ScopedRow destructor(PRG_DESTR_Kill_House, CountingDestructor);
  destructorRuns = 0;
  idsSeen.clear();
  OPPN* lower = Add(0, 0);
  OPPN* victim = Add(10, 10, PRG_Fireball_prg, lower);
  victim->destructor_prg.set(PRG_DESTR_Kill_House);
  Add(20, 20, PRG_Spirit_prg, victim);
  watched = victim;
  int32_t id = victim->id;
  killOnPass = 1;
  for (passNumber = 0; passNumber < 4; ++passNumber) {
    ProcessNME();
    if (passNumber == 1) {
      EXPECT_FALSE(IsFree(victim));  // still in its slot and on its lists
      EXPECT_EQ(MainList().size(), 3u);
      EXPECT_EQ(OppnFreeCount, 475);
    }
  }
  EXPECT_EQ(destructorRuns, 1);
  EXPECT_EQ(idsSeen, (std::vector<int32_t>{id, 0, 0, 0}));
  EXPECT_TRUE(IsFree(victim));
  EXPECT_EQ(MainList().size(), 2u);
  EXPECT_EQ(OppnFreeCount, 476);
  // The freed slot is the lowest free one again.
  EXPECT_EQ(AllocOppn(), victim);
  FreeOppnSlot(lower);
  EXPECT_EQ(AllocOppnSlot(), lower);
}

// Two machines with the same shared records; the second also has local records. Shared
// programs draw from SyncRandom, move themselves and now and then move another shared record
// (one that may have taken its step already); local programs draw from LocalRandom and move
// themselves.
std::vector<OPPN*> sharedRecs;
std::vector<int32_t> sharedRunOrder;
int32_t SharedMoverPrg(OPPN* rec) {
  sharedRunOrder.push_back(rec->id);
  if (SyncRandom(2)) rec->scrny += static_cast<int32_t>(SyncRandom(41)) - 20;
  if (SyncRandom(4) == 0) {
    OPPN* other = sharedRecs[SyncRandom(static_cast<uint32_t>(sharedRecs.size()))];
    other->scrny = static_cast<int32_t>(SyncRandom(600));
  }
  return 0;
}
int32_t LocalMoverPrg(OPPN* rec) {
  rec->scrny = static_cast<int32_t>(LocalRandom(600));
  return 0;
}

class LocalsTest : public PassTest {
 protected:
  // Runs one machine and returns the order in which shared records ran, pass after pass.
  std::vector<int32_t> RunMachine(bool withLocals, std::vector<OPPN>* sharedState) {
    BufferID = 0;
    BufferIDLocal = 0x8000;
    ResetOppnList();
    RndSeed = kRndSeedStart;
    RndSeed2 = kRndSeed2Start;
    sharedRecs.clear();
    sharedRunOrder.clear();
    std::mt19937 build(99);
    for (int i = 0; i < 150; ++i) {
      OPPN* rec = Add(0, 0, PRG_Bomb_prg, sharedRecs.empty() ? nullptr : sharedRecs.back());
      rec->scrny = static_cast<int32_t>(build() % 600);
      sharedRecs.push_back(rec);
    }
    if (withLocals) {
      std::mt19937 locals(7);
      for (int i = 0; i < 64; ++i) {
        OPPN* after = locals() % 5 == 0 ? OppnList : sharedRecs[locals() % sharedRecs.size()];
        OPPN* rec = AddLocal(0, 0, PRG_Highlight_prg, after);
        rec->scrny = static_cast<int32_t>(locals() % 600);
      }
    }
    for (int pass = 0; pass < 80; ++pass) ProcessNME();
    sharedState->assign(OppnArea->slots, OppnArea->slots + kSharedSlots);
    return sharedRunOrder;
  }
};

TEST_F(LocalsTest, LocalRecordsNeverChangeTheOrderSharedRecordsRunIn) {
  ScopedRow shared(PRG_Bomb_prg, SharedMoverPrg);
  ScopedRow local(PRG_Highlight_prg, LocalMoverPrg);
  std::vector<OPPN> alone, beside;
  std::vector<int32_t> orderAlone = RunMachine(false, &alone);
  uint32_t seedAlone = RndSeed;
  std::vector<int32_t> orderBeside = RunMachine(true, &beside);
  ASSERT_EQ(orderAlone.size(), 150u * 80u);
  EXPECT_EQ(orderAlone, orderBeside);
  EXPECT_EQ(seedAlone, RndSeed);
  for (uint32_t slot = 0; slot < kSharedSlots; ++slot) {
    const FieldDesc* diff = FirstFieldDiff(OppnFields, &alone[slot], &beside[slot], false);
    EXPECT_EQ(diff, nullptr) << "slot " << slot << " field " << (diff ? diff->name : "");
  }
}

// The smallest case: after a program has moved an already visited shared record behind a local
// record, a shared record's walk must not stop at the local record.
TEST_F(LocalsTest, AWalkPassesLocalRecordsWhereThePrefixIsOutOfOrder) {
  ScopedRow row(PRG_Winch_prg, MovesOtherPrg);
  OPPN* s = Add(0, 0);
  OPPN* l = AddLocal(0, 0, PRG_Dummy_prg, s);
  OPPN* m = Add(0, 0, PRG_Winch_prg, l);
  OPPN* r = Add(0, 0, PRG_Dummy_prg, m);
  s->scrny = 10;
  l->scrny = 20;
  m->scrny = 41;
  r->scrny = 30;
  movedByOther = s;
  movedTo = 40;
  ProcessNMEList(0);
  // As without the local record, r walks back past m (41) and s (40) to the head; stopping at
  // the local record (20) would leave it between s and m on this machine only.
  EXPECT_EQ(MainList(), (std::vector<OPPN*>{r, s, l, m}));
}

}  // namespace
