// Complaints made, standing, put right and failed; the abodes' timers and their undesirables;
// the announcement of an action; a computer team taken out of play and the missions it wins.
#include <gtest/gtest.h>

#include <functional>

#include "behaviour/action_lists.h"
#include "city/complaints.h"
#include "city/house_build.h"
#include "platform/random.h"
#include "tests/city/daily_fixture.h"
#include "world/oppn.h"

namespace citytest {
namespace {

// Puts a small town into a chosen state by writing straight to houses, tables and globals, runs
// one daily check and reads the same records back. The complaint tests pick a kind, run the check
// for a new or an open complaint, and call the outcome directly where the 360-day wait does not
// matter. The abode tests follow a countdown to the sending of an undesirable, and the last group
// follows an eliminated team to the mission's end. World state is global, so a test that needs a
// second clean town resets the world and builds the town before setting its conditions.
constexpr int32_t kMakingChild = 0x400;
// Two bits, so the standing state is tested against the whole mask; a non-zero result could mean
// that just one of them is set.
constexpr int32_t kNoRentNoChildren = 0x300000;

class ComplaintsTest : public DailyTest {
 protected:
  HOUSE* Me() { return houses[1]; }
  HOUSE* Next() { return houses[2]; }
  // Chk_Complaints moves CurrComplaint on by itself, so the kind is set before each call. GameTime
  // stays as it is; a test that needs days to pass adds them.
  void Day(int32_t kind) {
    CurrComplaint = kind;
    Chk_Complaints();
  }
};

// Runs each case twice in a fresh town, since making a complaint and keeping it open have
// different conditions: a missing factory prevents a new kind 1 but leaves an open one standing.
TEST_F(ComplaintsTest, EachKindIsMadeAndFollowedUpByItsOwnCondition) {
  struct Case {
    const char* name;
    int32_t kind;
    std::function<void(ComplaintsTest&, HOUSE*, HOUSE*)> make;
    // When false, the field must keep its earlier value, which need not be 0.
    bool made;    // tested as a new complaint
    bool stands;  // tested as an open one
  };
  auto none = [](ComplaintsTest&, HOUSE*, HOUSE*) {};
  const Case cases[] = {
      {"1 no tube after a year", 1,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         // Exactly 360 days is already enough. The factory and the tube product are needed for a
         // new complaint; the case below that lacks both still stands as a follow-up.
         h->tenantSince = GameTime - 360;
         TeamData[h->owner].completedByType[kHouseGadget] = 1;
         PRODUCTS[kProductTubeSite].present = 1;
       },
       true, true},
      {"1 a tube within 30 tiles", 1,
       [this](ComplaintsTest&, HOUSE* h, HOUSE*) {
         h->tenantSince = GameTime - 400;
         // The tube is 29 tiles from the door along x, just inside the 30.
         AddTube(h->doorX + 29, h->doorY, 0);
       },
       false, false},
      {"1 no factory: only a follow-up", 1,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->tenantSince = GameTime - 400; }, false, true},
      {"2 poor repair", 2, [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->strength = 3999; }, true, true},
      {"2 at four tenths", 2, [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->strength = 4000; }, false, false},
      {"2 poor but flooded", 2,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         // Far below the limit of 4000, yet flooding rules kind 2 out; damage together with
         // flooding belongs to kind 11.
         h->strength = 1000;
         h->flags |= kHouseFlooded;
       },
       false, false},
      {"2 a new site has no band", 2,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->maxStrength = h->strength = 0; }, false, false},
      {"3 a child and a neighbour in poor repair", 3,
       [](ComplaintsTest&, HOUSE* h, HOUSE* n) {
         // The child is set up through the flag, its kind and a cadet record that has a character.
         // The neighbour's poor repair alone makes no complaint, as the next case shows.
         h->flags |= kMakingChild;
         h->childKind = kCadetWorkers;
         CADETS[kCadetWorkers].hasChar = 1;
         n->strength = 2000;
       },
       true, true},
      {"3 no child", 3, [](ComplaintsTest&, HOUSE*, HOUSE* n) { n->strength = 2000; }, false, false},
      {"4 a rowdy house on the block", 4,
       [](ComplaintsTest&, HOUSE*, HOUSE* n) {
         PRODUCTS[kProductCurtain].present = 1;
         n->flags2 |= 0x40000000;
       },
       true, true},
      {"4 a yard restocking: only a follow-up", 4,
       [](ComplaintsTest&, HOUSE*, HOUSE* n) { n->flags |= kHouseYard | 0x800; }, false, true},
      {"4 curtains hung", 4,
       [](ComplaintsTest&, HOUSE* h, HOUSE* n) {
         PRODUCTS[kProductCurtain].present = 1;
         n->flags2 |= 0x40000000;
         // The same rowdy neighbour as in the first kind 4 case; the curtains in the house are the
         // one difference, and they also end an open complaint.
         h->productCharges[kProductCurtain] = 3;
       },
       false, false},
      {"5 never", 5, none, false, false},
      {"6 noise and curtains to be had", 6,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         PRODUCTS[kProductCurtain].present = 1;
         h->flags2 |= 0x20;
       },
       true, true},
      {"6 without the noise: only a follow-up", 6, none, false, true},
      {"7 pestered", 7, [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->flags2 |= 0x40; }, true, true},
      {"7 pestered after an unanswered one", 7,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         // The remembered -2 holds back a new kind 7 and must survive the check. In the follow-up
         // run it is overwritten by an open 7, which stands.
         h->flags2 |= 0x40;
         h->complaints = -2;
         h->complaintDay = GameTime - 10;
       },
       false, true},
      {"8 an abode next door", 8,
       [this](ComplaintsTest&, HOUSE* h, HOUSE*) {
         h->flags |= kMakingChild;
         h->childKind = kCadetWorkers;
         CADETS[kCadetWorkers].hasChar = 1;
         HOUSE* abode = AddHouse(kTeamRed, kHouseHoods, 3, 8, 5, 9);
         abode->flags |= kHouseAbode;
         h->fence = 1;
         FENCES[1].complaintFlag = 1;
       },
       true, true},
      {"8 on a late level", 8,
       [this](ComplaintsTest&, HOUSE* h, HOUSE*) {
         // Otherwise the setup of the case above, so the level alone prevents the complaint and
         // also ends an open one.
         LevelNo = 25;
         h->flags |= kMakingChild;
         h->childKind = kCadetWorkers;
         CADETS[kCadetWorkers].hasChar = 1;
         AddHouse(kTeamRed, kHouseHoods, 3, 8, 5, 9)->flags |= kHouseAbode;
         h->fence = 1;
         FENCES[1].complaintFlag = 1;
       },
       false, false},
      {"9 vermin next door", 9,
       [](ComplaintsTest&, HOUSE*, HOUSE* n) { n->tenantType = kTenantCockroach; }, true, true},
      {"9 a mouse trap", 9,
       [](ComplaintsTest&, HOUSE* h, HOUSE* n) {
         n->tenantType = kTenantCockroach;
         h->productCharges[kProductMouseTrap] = 2;
       },
       false, false},
      {"10 an upgrade too slow", 10,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         // An upgrade leads to the next type, so its record describes the job. This case and the
         // next differ only in workRate, 1 against 100.
         HOUSES[kHouseBrick + 1].basePrice = 10000;
         HOUSES[kHouseBrick + 1].workPerTile = 0;
         h->state = 5;
         h->workRate = 1;
         h->work = 5000;
       },
       true, true},
      {"10 an upgrade at a fair pace", 10,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         HOUSES[kHouseBrick + 1].basePrice = 10000;
         HOUSES[kHouseBrick + 1].workPerTile = 0;
         // A fair pace prevents a new complaint but does not settle one already open.
         h->state = 5;
         h->workRate = 100;
         h->work = 5000;
       },
       false, true},
      {"11 damaged and flooded", 11,
       [](ComplaintsTest&, HOUSE* h, HOUSE*) {
         h->strength = 7999;
         h->flags |= kHouseFlooded;
       },
       true, true},
      {"11 damaged, dry", 11, [](ComplaintsTest&, HOUSE* h, HOUSE*) { h->strength = 7999; }, false, false},
      {"12 a neighbour damaged and flooded", 12,
       [](ComplaintsTest&, HOUSE*, HOUSE* n) {
         n->strength = 5000;
         n->flags |= kHouseFlooded;
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool followUp : {false, true}) {
      // The order matters: the case writes last, so neither the new town nor the cleared product
      // table can wipe out its conditions.
      ResetWorld();
      Town();
      PRODUCTS = {};
      c.make(*this, Me(), Next());
      if (followUp) {
        // Set after the case has run, so it replaces a remembered kind. One day old, it is far
        // from failing by age, and only the condition decides.
        Me()->complaints = c.kind;
        Me()->complaintDay = GameTime - 1;
      }
      const int32_t before = Me()->complaints;
      Day(c.kind);
      if (followUp) {
        EXPECT_EQ(Me()->complaints, c.stands ? c.kind : 0) << "follow-up";
      } else {
        EXPECT_EQ(Me()->complaints, c.made ? c.kind : before) << "new";
        EXPECT_EQ(Me()->complaintCount, c.made ? 1 : 0);
        if (c.made) EXPECT_EQ(Me()->complaintDay, GameTime);
      }
      // Counted over the whole town; a negated kind is a memory, not an open complaint.
      int32_t open = 0;
      for (const HOUSE* h : houses) open += h->complaints > 0;
      EXPECT_EQ(ComplaintCount, open);
      // Kinds run from 0 to 12, and the check after 12 starts again at 0.
      EXPECT_EQ(CurrComplaint, c.kind == 12 ? 0 : c.kind + 1);
    }
  }
}

TEST_F(ComplaintsTest, AStandingRepairComplaintStopsRentAndChildrenDailyUntilItIsPutRightOrFails) {
  Me()->strength = 2000;
  Day(2);
  ASSERT_EQ(Me()->complaints, 2);
  const int32_t made = GameTime;
  // Steps of 37 give days 1 to 334 and ten different kinds, so the open complaint is seen to be
  // followed up whichever kind is due.
  for (int32_t day = 1; day < 360; day += 37) {
    GameTime = made + day;
    Day(day % 13);
    EXPECT_EQ(Me()->flags & kNoRentNoChildren, kNoRentNoChildren) << day;
    EXPECT_EQ(Next()->flags & kNoRentNoChildren, 0);
  }
  // Put right: the flags go the next day, the complaint with them.
  Me()->strength = Me()->maxStrength;
  // This is day 335, still short of 360, so it is the repair and not failure that clears the
  // complaint.
  ++GameTime;
  Day(0);
  EXPECT_EQ(Me()->complaints, 0);
  EXPECT_EQ(Me()->flags & kNoRentNoChildren, 0);
  EXPECT_EQ(ComplaintCount, 0);

  // Unanswered for 360 days: the tenant leaves and the kind is kept, negated, for a year.
  Me()->strength = 2000;
  Day(2);
  // Day 359 still stands and the next one fails, so the limit is reached at exactly 360. Kind 5 is
  // run because it makes no new complaint that could blur the result.
  GameTime += 359;
  Day(5);
  EXPECT_EQ(Me()->complaints, 2);
  ++GameTime;
  Day(5);
  EXPECT_EQ(Me()->complaints, -2);
  // The day is rewritten on failure, because the year of memory counts from here and not from the
  // making.
  EXPECT_EQ(Me()->complaintDay, GameTime);
  EXPECT_EQ(Me()->tenantEvent, 336);
  EXPECT_EQ(Me()->flags & kHouseLet, 0) << "the tenant left";
  // A negated kind blocks nothing but a new kind 7, and is forgotten after 360 days.
  Me()->flags |= kHouseLet;
  // The tenant has left, and an unlet house does not complain, so it is let again before kind 7 is
  // tried.
  Me()->tenantType = kTenantLevel1A;
  Me()->flags2 |= 0x40;
  Day(7);
  EXPECT_EQ(Me()->complaints, -2);
  // One day beyond the 360, so a single check both forgets the -2 and makes the new complaint.
  GameTime += 361;
  Day(7);
  EXPECT_EQ(Me()->complaints, 7);
}

TEST_F(ComplaintsTest, IgnoredComplaintsMakeNoneAndKeepTheCount) {
  Me()->strength = 1000;
  Next()->complaints = 3;
  Next()->complaintDay = GameTime;
  // Deliberately not the true number, which is 1, so that a recount during the ignored checks
  // would show.
  ComplaintCount = 4;
  fIgnoreComplaints = 1;
  for (int32_t k = 0; k < 13; ++k) Day(k);
  EXPECT_EQ(Me()->complaints, 0);
  EXPECT_EQ(ComplaintCount, 4);
  // Still the last kind set by the loop: an ignored check does not move the counter on either.
  EXPECT_EQ(CurrComplaint, 12);
  fIgnoreComplaints = 0;
  Day(2);
  EXPECT_EQ(Me()->complaints, 2);
  EXPECT_EQ(ComplaintCount, 1) << "the neighbour's kind 3 was put right";
}

TEST_F(ComplaintsTest, OnlyLetHousesOfHumanTeamsComplainAndDamagedWordsRestart) {
  // All three houses are in equally poor repair, so only letting and ownership separate them: the
  // first is unlet, the last belongs to a computer team.
  Me()->strength = Next()->strength = houses[0]->strength = 1000;
  houses[0]->flags &= ~kHouseLet;
  Computer(kTeamRed);
  Next()->owner = kTeamRed;
  Day(2);
  EXPECT_EQ(houses[0]->complaints, 0);
  EXPECT_EQ(Next()->complaints, 0);
  EXPECT_EQ(Me()->complaints, 2);
  // A counter out of its table restarts; a kind out of range counts as none.
  Me()->complaints = 99;
  CurrComplaint = 40;
  Chk_Complaints();
  // 40 restarts at 0, and the check then moves on to 1. With kind 0 due, the poor repair makes no
  // new complaint, so the 99 simply becomes 0.
  EXPECT_EQ(CurrComplaint, 1);
  EXPECT_EQ(Me()->complaints, 0);
}

TEST_F(ComplaintsTest, UnansweredPestsAndPeacekeepingBringTheCouncilsBrute) {
  // Kind 5: the first neighbour let to the second tenant kind without a fence.
  houses[0]->tenantType = kTenantLevel2A;
  houses[0]->fence = 0;
  Me()->complaints = 5;
  ComplaintOutcome(Me());
  OPPN* brute = First(kTeamCouncil, kCharBruto);
  ASSERT_NE(brute, nullptr);
  EXPECT_EQ(brute->targetSite.get(), houses[0]);
  EXPECT_EQ(brute->actioncode, kActBruto3Fence);
  // The brute starts inside the town hall, so both the site and the in-house mark must be set.
  EXPECT_EQ(brute->currSite.get(), townHall);
  EXPECT_EQ(brute->sqf_inhouse, 1);

  // Kind 7 with no neighbour of the owner left unpestered: the tenant leaves.
  ResetWorld();
  Town();
  // With the whole town pestered there is no target left, so no brute is sent and the complaint
  // costs the owner a tenant instead.
  for (HOUSE* h : houses) h->flags2 |= 0x40;
  Me()->complaints = 7;
  ComplaintOutcome(Me());
  EXPECT_EQ(Count(kTeamCouncil, kCharBruto), 0);
  EXPECT_EQ(Me()->flags & kHouseLet, 0) << "the tenant left";
  Next()->flags2 &= ~0x40;
  Me()->complaints = 7;  // the leaving tenant took it with it
  ComplaintOutcome(Me());
  ASSERT_NE(First(kTeamCouncil, kCharBruto), nullptr);
  EXPECT_EQ(First(kTeamCouncil, kCharBruto)->targetSite.get(), Next());
}

class AbodesTest : public DailyTest {
 protected:
  HOUSE* Abode(int32_t owner, int32_t type) {
    HOUSE* h = AddHouse(owner, type, 3, 8, 5, 9);
    h->flags |= kHouseAbode;
    // Relies on abode types and undesirable kinds being listed in the same order: kHouseHoods
    // gives kUndesHoods, and each later type the kind equally far along.
    HOUSES[static_cast<size_t>(type)].undesirable = kUndesHoods + (type - kHouseHoods);
    return h;
  }
};

TEST_F(AbodesTest, AReturnedUndesirableWaitsWithinItsBoundsAndTheCouncilNeverSends) {
  HOUSE* abode = Abode(kTeamGreen, kHousePriest);
  UNDESIRABLES[kUndesPriest].sendInterval[0] = 30;
  UNDESIRABLES[kUndesPriest].sendInterval[1] = 60;
  abode->flags2 |= 0x1;
  // The seed is kept and put back so that the test draws the same number as the check did. The
  // wait is 30 plus a draw over 60 - 30 = 30.
  const uint32_t seed = RndSeed;
  Chk_UndesAbodes();
  RndSeed = seed;
  EXPECT_EQ(abode->countdown, 30 + static_cast<int32_t>(SyncRandom(30)));
  EXPECT_EQ(abode->flags2 & 0x1, 0);
  const int32_t wait = abode->countdown;
  // The check that finds the countdown at zero does the sending, so a wait of 42 takes 43 checks.
  for (int32_t d = 0; d < wait; ++d) Chk_UndesAbodes();
  EXPECT_EQ(Count(kTeamGreen, kCharPriest), 0);
  Chk_UndesAbodes();
  OPPN* priest = First(kTeamGreen, kCharPriest);
  ASSERT_NE(priest, nullptr);
  EXPECT_EQ(abode->tenantOppn.get(), priest);
  EXPECT_EQ(priest->owner.get(), abode);
  EXPECT_EQ(priest->actioncode, UNDESIRABLES[kUndesPriest].defaultAction);
  EXPECT_EQ(abode->visited, 1);
  // While it is out nothing counts down.
  Chk_UndesAbodes();
  EXPECT_EQ(Count(kTeamGreen, kCharPriest), 1);

  HOUSE* council = Abode(kTeamCouncil, kHouseGhost);
  for (int32_t d = 0; d < 5; ++d) Chk_UndesAbodes();
  EXPECT_EQ(council->tenantOppn.get(), nullptr);
  EXPECT_EQ(Count(kTeamCouncil, kCharGhost), 0);
}

TEST_F(AbodesTest, HoodsLeaveAsFiveWithOneLeaderAndTheAnnouncementComesOnce) {
  HOUSE* abode = Abode(kTeamGreen, kHouseHoods);
  OPPN* leader = SendOutUndesirables(abode, kActHood1Extort);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(Count(kTeamGreen, kCharHoods), 5);
  int32_t chained = 0;
  // The five are linked through worker, and the first is its own leader, so the head needs no
  // special case.
  for (OPPN* m = leader; m; m = m->worker.get()) {
    EXPECT_EQ(m->leader.get(), leader);
    EXPECT_EQ(m->actioncode, kActHood1Extort);
    EXPECT_EQ(m->destSite.get(), abode);
    ++chained;
  }
  EXPECT_EQ(chained, 5);
  EXPECT_EQ(abode->presence[kTeamGreen], 5);
  // Both refusals return null: the count is one past the last valid row, and an ordinary house has
  // no abode's action to carry out.
  EXPECT_EQ(SendOutUndesirables(abode, kUndesActionCount), nullptr) << "a row beyond the table";
  EXPECT_EQ(SendOutUndesirables(houses[0], kActHood1Extort), nullptr) << "no abode's row";

  // Announced to the victim once, however often it acts.
  Human(kTeamRed);
  houses[0]->owner = kTeamRed;
  MyTeam = kTeamRed;
  const int32_t text = UNDESACTIONS[kActHood1Extort].announceText;
  const int32_t before = Messages(text);
  AnnounceUndesirable(leader, houses[0], nullptr);
  AnnounceUndesirable(leader, houses[0], nullptr);
  EXPECT_EQ(Messages(text), before + 1);
  // The mark sits inside actioncode, so once announced the field no longer equals the bare action
  // number.
  EXPECT_NE(leader->actioncode & 0x800, 0);
}

class EndGameTest : public DailyTest {};

TEST_F(EndGameTest, AComputerTeamWithoutWorkforceIsOutOfPlayAtTheNextCheck) {
  Computer(kTeamRed);
  Human(kTeamBlue);
  houses[0]->owner = kTeamRed;
  // The gangster counts as workforce and the tenant does not. Blue has a tenant alone too, but is
  // human and stays in play.
  OPPN* gangster = CreatePerson(kCharGangster, kTeamRed, 4, 4);
  OPPN* tenant = CreatePerson(kCharTenantM, kTeamRed, 5, 5);
  CreatePerson(kCharTenantM, kTeamBlue, 6, 5);
  Chk_EndGame();
  EXPECT_EQ(TeamData[kTeamRed].flags & kTeamFlagOutOfPlay, 0);
  // Only the count is cleared; the gangster stays in the world so that its order to die can be
  // seen.
  TeamData[kTeamRed].charCount[kCharGangster] = 0;  // its last one is gone
  Chk_EndGame();
  EXPECT_NE(TeamData[kTeamRed].flags & kTeamFlagOutOfPlay, 0);
  EXPECT_EQ(TeamData[kTeamBlue].flags & kTeamFlagOutOfPlay, 0) << "a human team stays";
  EXPECT_EQ(gangster->subactionList, ListDie);
  EXPECT_EQ(tenant->subactionList, ListDie);
  EXPECT_EQ(houses[0]->flags & kHouseLet, 0) << "its tenants leave";
  // Let again by hand: a second clearing would empty the house once more.
  houses[0]->flags |= kHouseLet;
  Chk_EndGame();
  EXPECT_NE(houses[0]->flags & kHouseLet, 0) << "once out, always out";
}

TEST_F(EndGameTest, TheEliminationWinsTheMissionOnItsLevels) {
  struct Case {
    int32_t level;
    int32_t team;
    int32_t flag86;
    int32_t text;  // 0: not won
  };
  TeamOrder[2] = kTeamRed;
  const Case cases[] = {
      {7, kTeamBlue, 0, 996},   {8, kTeamRed, 0, 996},    {9, kTeamYellow, 0, 996},
      {10, kTeamRed, 0, 996},   {13, kTeamRed, 0, 996},   {11, kTeamBlue, 0, 0},
      {14, kTeamRed, 0, 1001},  {14, kTeamRed, 1, 0},     {14, kTeamBlue, 0, 0},
      {4, kTeamRed, 0, 0},      {31, kTeamRed, 0, 0},     {8, kTeamGreen, 0, 0},
      {8, kTeamCouncil, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " team " << c.team);
    LevelNo = c.level;
    Flags[86] = c.flag86;
    // Emptied for each case, so the three words read below cannot come from an earlier win.
    ClearOutbox();
    EXPECT_EQ(TeamEliminated(c.team), c.text ? 1 : 0);
    EXPECT_EQ(TakeEvents(), c.text);
    // The player's own game ends, won: EndGameForPlayer (MyTeam, 8).
    ASSERT_EQ(OutboxWordsWaiting(), c.text ? 3 : 0);
    if (c.text) {
      EXPECT_EQ(OutboxWord(0), static_cast<uint16_t>(Cmd::EndGameForPlayer));
      EXPECT_EQ(OutboxWord(1), MyTeam);
      EXPECT_EQ(OutboxWord(2), 8);
    }
  }
}

TEST_F(EndGameTest, TheDemonstrationEndsAfterItsDays) {
  DemoGame = 1;
  // Day 540 is still played; the game is over from 541.
  GameTime = 540;
  Chk_EndGame();
  bool over = false;
  TakeEvents(&over);
  EXPECT_FALSE(over);
  GameTime = 541;
  Chk_EndGame();
  TakeEvents(&over);
  EXPECT_TRUE(over);
}

}  // namespace
}  // namespace citytest
