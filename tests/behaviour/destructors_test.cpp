// The character destructors on a MiniWorld: each kind's own bookkeeping as the record ends.
#include <gtest/gtest.h>

#include <functional>

#include "behaviour/character_life.h"
#include "behaviour/person_internal.h"
#include "tests/behaviour/mini_world.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

class DestructorTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"============", "=.........==", "=.........==", "=.........==", "============"});
    for (CharType& row : CHARACTERS) row.maxHtk = 50;
  }
};

// What one case's two steps share. The lambdas capture nothing, so the world reaches them by
// reference through this struct, and it is filled afresh for each case.
struct World {
  HOUSE* house;
  PoliceRecord* police;
  HBlk* block;
  OPPN* other;  // a second person of team 1
};

// Table-driven: each case builds a person, links it up by hand in before, ends it with KillOppn
// and checks the leftovers in after. The loop at the end adds the checks common to all kinds.
TEST_F(DestructorTest, EachKindUndoesItsOwnBookkeeping) {
  struct Case {
    const char* name;
    int32_t type;
    bool dies;  // dies first (htk 0) rather than being ended alive
    std::function<void(OPPN*, World&)> before;
    std::function<void(OPPN*, World&)> after;
  };
  const Case cases[] = {
      {"a police officer leaves its slot and block", kCharPolice, false,
       [](OPPN* p, World& w) {
         // Slot and person must point at each other, the slot through officer and the person
         // through policeindex. The block counters start at 3 and 2 rather than 1, so a decrease
         // by one (to 2 and 1) can be told from a reset to zero.
         w.police[1].officer.set(p);
         w.police[1].hblk = 0;
         p->policeindex = 1;
         w.block->policeCount = 3;
         w.block->policePerTeam[1] = 2;
       },
       [](OPPN*, World& w) {
         EXPECT_FALSE(w.police[1].officer);
         // 0 was used as a block index above, so a slot without a block has to read -1.
         EXPECT_EQ(w.police[1].hblk, -1);
         EXPECT_EQ(w.block->policeCount, 2);
         EXPECT_EQ(w.block->policePerTeam[1], 1);
       }},
      {"a police officer lets its prisoner go", kCharPolice, false,
       [](OPPN* p, World& w) {
         p->destOppn.set(w.other);
         // Both masks start opposite to the expected result: the 0xC00 bits are on and must go,
         // while the 0x85 bits are off and must come back as the kCharWorker row has them.
         w.other->flags = (w.other->flags | 0xC00) & ~0x85u;
       },
       [](OPPN*, World& w) {
         EXPECT_EQ(w.other->flags & 0xC00, 0u);
         EXPECT_EQ(w.other->flags & 0x85, static_cast<uint32_t>(CHARACTERS[kCharWorker].flags) & 0x85);
         EXPECT_EQ(w.other->subactionLoop, ListGoHome);
       }},
      {"a raid officer clears the raid", kCharPolice, false,
       [](OPPN* p, World& w) {
         // This officer has no slot in the police list; its index is negative and the house is
         // linked through savtargetSite instead.
         p->policeindex = -1000;
         p->savtargetSite.set(w.house);
         w.house->flags2 |= 0x200000;
       },
       [](OPPN*, World& w) { EXPECT_EQ(w.house->flags2 & 0x200000, 0); }},
      {"a beacon clears its slot", kCharBeacon, false,
       [](OPPN* p, World& w) {
         w.police[2].beacon.set(p);
         p->policeindex = 2;
       },
       [](OPPN* p, World& w) {
         EXPECT_FALSE(w.police[2].beacon);
         EXPECT_EQ(p->policeindex, -1);
       }},
      {"a tenant frees its home", kCharTenantM, false,
       [](OPPN* p, World& w) {
         p->owner.set(w.house);
         w.house->tenantOppn.set(p);
       },
       [](OPPN*, World& w) {
         EXPECT_FALSE(w.house->tenantOppn);
         // The delay is checked as a half-open range, 20 to 69.
         EXPECT_GE(w.house->countdown, 20);
         EXPECT_LT(w.house->countdown, 70);
       }},
      {"a delivery is due again in 3", kCharDelivery, false,
       [](OPPN* p, World& w) { p->owner.set(w.house); },
       [](OPPN*, World& w) { EXPECT_EQ(w.house->countdown, 3); }},
      {"a child", kCharChild1, false,
       [](OPPN* p, World& w) {
         p->owner.set(w.house);
         w.house->childOppn.set(p);
       },
       [](OPPN* p, World& w) {
         EXPECT_FALSE(w.house->childOppn);
         EXPECT_GE(w.house->childDelay, 10);
         EXPECT_LT(w.house->childDelay, 40);
         EXPECT_FALSE(p->owner);
       }},
      {"a dead dog", kCharDog, true,
       [](OPPN* p, World& w) {
         p->owner.set(w.house);
         w.house->flags2 |= 0x10;
         GameTime = 77;
       },
       [](OPPN*, World& w) {
         EXPECT_EQ(w.house->flags2 & 0x10, 0);
         EXPECT_EQ(w.house->lastDogDeath, 77);
       }},
      {"a council block worker", kCharWorker, false,
       [](OPPN* p, World& w) {
         // The destructor is replaced on the record while the type stays kCharWorker, so the
         // ordinary worker count must still drop.
         p->destructor_prg.set(PRG_DESTR_Kill_Council);
         w.block->pavingWorker.set(p);
         w.block->pavingCount = 1;
       },
       [](OPPN*, World& w) {
         EXPECT_FALSE(w.block->pavingWorker);
         EXPECT_EQ(w.block->pavingCount, 0);
       }},
      {"a cousin frees its cadet record", kCharCousin, false,
       [](OPPN* p, World&) {
         TeamData[1].missions[2][0] = 5;
         // The record refers to its person by number, OppnNum plus the slot, and not by a handle.
         TeamData[1].missions[2][4] = static_cast<int32_t>(OppnNum + OppnSlot(p));
       },
       [](OPPN*, World&) {
         EXPECT_EQ(TeamData[1].missions[2][0], -9999);
         EXPECT_EQ(TeamData[1].missions[2][4], 0);
       }},
  };
  for (const Case& c : cases) {
    // Without a reset, counters, house flags and slots left by one case would leak into the next.
    // The pointers in World are therefore taken again below.
    ResetWorld();
    World w{};
    w.police = UsePoliceList();
    w.block = &HBlkList[AddBlock(0, 0, 11, 4)];
    w.house = AddHouse(1, kHouseBrick, 2, 1, 6, 3);
    w.other = CreatePerson(kCharWorker, 1, 8, 0);
    OPPN* p = CreatePerson(c.type, 1, 7, 0);
    c.before(p, w);
    // Read after before and ahead of StartDeath, so a dying person must lower the count by exactly
    // one over both calls. The comparison is relative because w.other may be counted under the
    // same type.
    const int32_t counted = TeamData[1].charCount[CountedType(c.type)];
    if (c.dies) StartDeath(p);
    KillOppn(p);
    // The ended record is still read here and below, both by the after steps and for its nextchar
    // link, which must be empty once it has left the list.
    c.after(p, w);
    EXPECT_EQ(TeamData[1].charCount[CountedType(c.type)], counted - 1) << c.name;
    EXPECT_FALSE(p->nextchar) << c.name;
  }
}

// Runs the same group of two twice, ending the leader alive and then dead. The two intervals do
// not overlap, so the countdown shows which was used: 100 to 109 alive, 500 to 509 dead.
TEST_F(DestructorTest, AnUndesirableSetsItsAbodesCountdownAndDissolvesItsGroup) {
  HOUSE* abode = AddHouse(0, kHouseHoods, 2, 1, 6, 3);
  UndesType& row = UNDESIRABLES[static_cast<size_t>(HOUSES[kHouseHoods].undesirable)];
  row.sendInterval[0] = 100;
  row.sendInterval[1] = 110;
  row.deadInterval[0] = 500;
  row.deadInterval[1] = 510;
  for (bool dies : {false, true}) {
    OPPN* leader = CreatePerson(kCharHoods, 0, 7, 0);
    OPPN* member = CreatePerson(kCharHoods, 0, 8, 0);
    leader->owner.set(abode);
    abode->tenantOppn.set(leader);
    // The abode is shared by both passes, so its flags are cleared to let bit 0 show the result of
    // this pass alone.
    abode->flags2 = 0;
    // The leader is its own leader; its worker link leads to the member, whose leader link points
    // back.
    leader->leader.set(leader);
    leader->worker.set(member);
    member->leader.set(leader);
    member->flags |= OF_HELPS;
    if (dies) StartDeath(leader);
    KillOppn(leader);
    EXPECT_FALSE(abode->tenantOppn);
    EXPECT_GE(abode->countdown, dies ? 500 : 100);
    EXPECT_LT(abode->countdown, dies ? 510 : 110);
    EXPECT_EQ(abode->flags2 & 1, dies ? 1 : 0);
    EXPECT_FALSE(member->leader);
    EXPECT_FALSE(member->worker);
    EXPECT_EQ(member->subactionLoop, ListReturnHome);
  }
}

TEST_F(DestructorTest, AnEndedHelicopterLeavesItsTeam) {
  OPPN* zeppelin = AllocOppn();
  AddOppn(&ProtoOppn, zeppelin, 0, 0);
  zeppelin->destructor_prg.set(PRG_DESTR_Kill_Zeppelin);
  TeamData[3].helicopter2.set(zeppelin);
  // The other handle holds a different record, which shows that only the handle to the ended
  // person is cleared and not both.
  TeamData[3].helicopter1.set(OppnList);
  KillOppn(zeppelin);
  EXPECT_FALSE(TeamData[3].helicopter2);
  EXPECT_EQ(TeamData[3].helicopter1.get(), OppnList);
}

}  // namespace
}  // namespace behaviourtest
