// StartChar and the starting characters on a MiniWorld: where each type starts and with what
// task, the council's Wasters, beacons on the police list, the demo's groups of three.
#include <gtest/gtest.h>

#include "behaviour/character_life.h"
#include "behaviour/fighting.h"
#include "behaviour/kills.h"
#include "behaviour/person_internal.h"
#include "city/game_state.h"
#include "platform/balance.h"
#include "tests/behaviour/mini_world.h"
#include "tests/support/game_folder.h"
#include "world/cursor.h"
#include "world/house_blocks.h"
#include "world/level_objects.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

// Runs StartChar and CreateStartingChars on small maps and reads the outcome from the character
// list, where the newest person comes first, so made[0] is the last one made. The fixture levels
// the CHARACTERS rows and registers a homebase as team 1's hq, which StartChar needs when it is
// given no house. Tests that call ResetWorld add their headquarters and set hq again before making
// anyone. The last test plays a whole fight twice and compares the world hashes day by day.
class StartCharTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"============", "=.........==", "=.........==", "=.........==", "=.........==",
         "=.........==", "============"});
    for (CharType& row : CHARACTERS) {
      row.maxHtk = 50;
      row.normalSpeed = 4;
      row.slowSpeed = 2;
      // With zero counts CreateStartingChars makes only the types whose counts a test raises
      // itself.
      row.startCountLow = row.startCountHigh = 0;
    }
    hq = AddHouse(1, kHouseHomebase1, 2, 1, 8, 5);
    TeamData[1].hq.set(hq);
  }
  void TearDown() override {
    // Several tests set LevelNo, which chooses between the low and high starting counts, so it
    // must not leak into the next test.
    LevelNo = 0;
    MiniWorld::TearDown();
  }
  // The persons on the character list, newest first.
  static std::vector<OPPN*> Characters() {
    std::vector<OPPN*> out;
    // The loop ends at the element without a successor, which is the list's tail and not a person.
    for (OPPN* r = OppnList->nextchar.get(); r && r->nextchar; r = r->nextchar.get())
      out.push_back(r);
    return out;
  }
  HOUSE* hq = nullptr;
};

TEST_F(StartCharTest, EachTypeStartsWhereAndAsItShould) {
  struct Case {
    int32_t type;
    // Differs from the team asked for in one case: Wasters are requested for team 1 but must
    // belong to team 0.
    int32_t team;  // the team it is made for
    ActRef list;
    bool inside;
  };
  const Case cases[] = {
      {kCharWorker, 1, ListWalkTo, true},         {kCharGangster, 1, ListWalkTo, true},
      {kCharCousin, 1, ListWalkTo, true},         {kCharWaster, 0, ListLoiter, false},
      {kCharBrazier, 1, ListBrazierStart, false}, {kCharBribe, 1, ListBribe, false},
  };
  for (const Case& c : cases) {
    // Clears the persons of the previous case, which would otherwise be counted among the three
    // expected here.
    ResetWorld();
    hq = AddHouse(1, kHouseHomebase1, 2, 1, 8, 5);
    TeamData[1].hq.set(hq);
    StartChar(3, 1, c.type, nullptr, nullptr, -1);
    const std::vector<OPPN*> made = Characters();
    ASSERT_EQ(made.size(), 3u) << c.type;
    for (const OPPN* p : made) {
      EXPECT_EQ(p->oppntype, c.type);
      EXPECT_EQ(p->teamno, c.team) << c.type;
      EXPECT_EQ(p->subactionLoop, c.list) << c.type;
      EXPECT_EQ(p->sqf_inhouse != 0, c.inside) << c.type;
      EXPECT_EQ(p->experience, CHARACTERS[static_cast<size_t>(c.type)].baseExperience);
      if (c.list == ListWalkTo) {
        // It goes in, and comes out to the point of the plot it was drawn at.
        EXPECT_TRUE(PlotHolds(hq, p->DestnX >> 4, p->DestnY >> 4)) << c.type;
        // No destination was passed, so the homebase they start in is also the site they head for.
        EXPECT_EQ(p->destSite.get(), hq);
      }
    }
    if (c.type == kCharWaster) {
      // SetUp gives a normal speed of 4 and a slow speed of 2, so 3 is neither of the row's own
      // values.
      EXPECT_EQ(made[0]->movespeed, 3);
    }
    if (c.type == kCharCousin) {
      EXPECT_EQ(made[0]->cadettype, 10);
    }
    if (c.type == kCharBrazier) {
      EXPECT_TRUE(made[0]->flags2 & 0x100000);
      const HouseType& t = HOUSES[kHouseHomebase1];
      // The building reaches from hq->x and hq->y towards lower coordinates, so half its size is
      // taken off. The halving is in whole squares, and times 16 gives a square's corner, not its
      // centre.
      EXPECT_EQ(made[0]->xpos, (hq->x - t.width / 2) * 16);
      EXPECT_EQ(made[0]->ypos, (hq->y - t.depth / 2) * 16);
    }
  }
}

TEST_F(StartCharTest, ADestinationIsWalkedToAndAToolGiven) {
  // This plot overlaps the homebase's, so a point inside it proves little alone; destSite is what
  // tells the two houses apart.
  HOUSE* dest = AddHouse(1, kHouseBrick, 3, 2, 9, 5);
  StartChar(1, 1, kCharFixer, hq, dest, kToolDrill);
  OPPN* p = Characters().at(0);
  EXPECT_EQ(p->destSite.get(), dest);
  EXPECT_TRUE(PlotHolds(dest, p->DestnX >> 4, p->DestnY >> 4));
  EXPECT_EQ(p->tool, kToolDrill);
}

TEST_F(StartCharTest, BeaconsNeedAFreePoliceSlotAndStandApart) {
  PoliceRecord* police = UsePoliceList();
  HOUSE* station = AddHouse(0, kHousePolice, 2, 1, 8, 5);
  station->y = station->plotY - 3;  // one front row between the building and the fence
  // Any officer makes a slot count as taken, so the list's sentinel will do. Slots 0 and 1 stay
  // free, and of the three beacons asked for only two are made.
  for (int32_t i = 2; i < kPoliceRecords; ++i) police[i].officer.set(OppnList);  // all but two
  StartChar(3, 1, kCharBeacon, nullptr, nullptr, -1);
  const std::vector<OPPN*> made = Characters();
  ASSERT_EQ(made.size(), 2u);
  // The list is newest first, so made[1] was made first and holds slot 0. The record's beacon and
  // the person's policeindex must point at each other.
  EXPECT_EQ(police[0].beacon.get(), made[1]);
  EXPECT_EQ(police[1].beacon.get(), made[0]);
  EXPECT_EQ(made[1]->policeindex, 0);
  EXPECT_EQ(made[0]->policeindex, 1);
  EXPECT_EQ(police[0].hblk, -1);
  EXPECT_EQ(made[0]->teamremap, 0);
  // The first beacon stands at the building's lowest column, width - 1 squares back from
  // station->x, and two rows in front of it.
  EXPECT_EQ(made[1]->xpos >> 4, station->x - HOUSES[kHousePolice].width + 1);
  EXPECT_EQ(made[1]->ypos >> 4, station->y + 2);
  EXPECT_FALSE((made[0]->xpos >> 4) == (made[1]->xpos >> 4) &&
               (made[0]->ypos >> 4) == (made[1]->ypos >> 4));
}

TEST_F(StartCharTest, NoHeadquartersIsFatal) {
  // With no starting house passed either, StartChar has nowhere left to put the worker.
  TeamData[1].hq.set(nullptr);
  std::string log = testsupport::ExpectFatal([] { StartChar(1, 1, kCharWorker, nullptr, nullptr, -1); });
  EXPECT_NE(log.find("No HQ in StartChar"), std::string::npos) << log;
}

TEST_F(StartCharTest, TheStartingCountsAndTheDemosGroupsOfThree) {
  struct Case {
    bool demo;
    int32_t level;
    int32_t workers;
  };
  // Level 3 takes the low count, 4, and level 12 the high one, 7. The demo gives 6 workers instead
  // of 7, two full groups of three, while the single fixer is still made.
  for (const Case& c : {Case{false, 3, 4}, Case{false, 12, 7}, Case{true, 31, 6}}) {
    ResetWorld();
    hq = AddHouse(1, kHouseHomebase1, 2, 1, 8, 5);
    TeamData[1].hq.set(hq);
    // Only team 1 is active, so no other team adds persons to the counts.
    for (int32_t t = 1; t < kTeamCount; ++t) TEAMS[static_cast<size_t>(t)].Active = t == 1;
    CHARACTERS[kCharWorker].startCountLow = 4;
    CHARACTERS[kCharWorker].startCountHigh = 7;
    CHARACTERS[kCharFixer].startCountLow = CHARACTERS[kCharFixer].startCountHigh = 1;
    LevelNo = c.level;
    DemoGame = c.demo ? 1 : 0;
    // A leftover selection, to show that creating the characters clears it.
    NumSelected = 3;
    CreateStartingChars();
    EXPECT_EQ(NumSelected, 0);
    int32_t workers = 0, fixers = 0, leaders = 0;
    for (const OPPN* p : Characters()) {
      workers += p->oppntype == kCharWorker;
      fixers += p->oppntype == kCharFixer;
      // A group's leader is marked by being its own leader; outside the demo nobody is.
      if (p->leader.get() == p) {
        ++leaders;
        // A leader and two followers, chained.
        const OPPN* second = p->worker.get();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->leader.get(), p);
        ASSERT_NE(second->worker.get(), nullptr);
        EXPECT_EQ(second->worker.get()->leader.get(), p);
        EXPECT_EQ(second->worker.get()->worker.get(), nullptr);
      }
    }
    EXPECT_EQ(workers, c.workers) << c.level;
    EXPECT_EQ(fixers, 1) << c.level;
    EXPECT_EQ(leaders, c.demo ? 2 : 0) << c.level;
  }
}

TEST_F(StartCharTest, TheMapsLocalObjects) {
  CreateOPPNs1();
  int32_t marker = 0, cursor = 0;
  for (OPPN* r = OppnList->next.get(); r && r->next; r = r->next.get()) {
    if (!(r->flags & OF_LOCAL)) continue;
    marker += r->main_prg.tag == CNV_PRG_START + PRG_Pointer_prg;
    cursor += r->main_prg.tag == CNV_PRG_START + PRG_Cursor_prg;
  }
  EXPECT_EQ(marker, 1);
  EXPECT_EQ(cursor, 1);
  ASSERT_NE(CursorOppn, nullptr);
  // At 16 units to a square this is column 65536, far off the map, where the cursor object waits.
  EXPECT_EQ(CursorOppn->xpos, 0x100000);
  // The object belongs to this test's world, so the global must not keep pointing at it
  // afterwards.
  CursorOppn = nullptr;
}

// Two teams start with their characters and their gangsters fight it out for sixty days: both runs
// hash alike day by day, and persons die and spirits rise along the way.
TEST_F(StartCharTest, SixtyDaysOfFightingHashAlikeTwice) {
  auto run = [&](int32_t* alive, int32_t* kills) {
    ResetWorld();
    Map({"==============", "=.....==.....=", "=.....==.....=", "=.....==.....=", "=.....==.....=",
         "=.....==.....=", "=============="});
    HOUSE* hq1 = AddHouse(1, kHouseHomebase1, 1, 1, 5, 5);
    HOUSE* hq2 = AddHouse(2, kHouseHomebase1, 8, 1, 12, 5);
    TeamData[1].hq.set(hq1);
    TeamData[2].hq.set(hq2);
    for (int32_t t = 1; t < kTeamCount; ++t) TEAMS[static_cast<size_t>(t)].Active = t <= 2;
    // SetUp's health of 50 still holds; these values are set inside the run so that both runs
    // start alike.
    for (CharType& row : CHARACTERS) {
      row.hitInterval = 6;
      row.lives = 1;
      row.baseForce = 4;
    }
    CHARACTERS[kCharWorker].startCountLow = 3;
    CHARACTERS[kCharGangster].startCountLow = 3;
    TOOLS[kToolHands].attackInterval = 30;
    DemoGame = 1;
    LevelNo = 1;
    MyTeam = 1;
    CreateStartingChars();
    // Gangsters of both teams meet on the road between the two estates.
    std::vector<OPPN*> gangsters[3];
    for (int32_t i = 0; i < 3; ++i)
      for (int32_t team : {1, 2}) {
        OPPN* g = CreatePerson(kCharGangster, team, team == 1 ? 1 + i : 10 + i, 6);
        g->force = 8;
        g->tool = kToolHands;
        g->flags |= OF_CANBEHIT;
        // Team 2's gangsters get no spare life and team 1's get one, which makes the fight uneven.
        g->sqf_lives = team == 2 ? 0 : 1;
        gangsters[team].push_back(g);
      }
    for (size_t i = 0; i < 3; ++i) {
      SendToAttack(gangsters[1][i], gangsters[2][i], 0);
      // The targets are crossed: gangster 0 of team 2 goes for number 2 of team 1, who is
      // attacking number 2 of team 2. Only the middle pair attack each other.
      SendToAttack(gangsters[2][i], gangsters[1][2 - i], 0);
    }
    std::vector<uint64_t> hashes;
    for (int32_t day = 0; day < 60; ++day) {
      SubStep(20);
      // One hash a day, so a mismatch shows the first day on which the runs part.
      hashes.push_back(WorldHash());
    }
    *alive = 0;
    // The dead can still be on the list, so health decides who counts as alive.
    for (OPPN* r : Characters()) *alive += r->htk > 0;
    *kills = MissionCharKills[kCharGangster];
    return hashes;
  };
  int32_t alive1 = 0, alive2 = 0, kills1 = 0, kills2 = 0;
  const std::vector<uint64_t> first = run(&alive1, &kills1);
  const std::vector<uint64_t> second = run(&alive2, &kills2);
  EXPECT_EQ(first, second);
  EXPECT_EQ(alive1, alive2);
  EXPECT_EQ(kills1, kills2);
  // Guards against two runs that agree merely because nobody fought.
  EXPECT_GT(kills1, 0);
  // Two teams start with three workers and three gangsters each, 12 in all, and the six added on
  // the road make 18. The sum holds only if each death is a counted gangster kill.
  EXPECT_EQ(alive1, 18 - kills1);
}

}  // namespace
}  // namespace behaviourtest
