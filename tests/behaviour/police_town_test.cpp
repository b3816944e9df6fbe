// The police in a small town from end to end: an arrest that ends in the police headquarters'
// cells and out again, raids with their door, trapdoor and jail, a raid whose door party is
// killed, and a hundred days of beacons, patrols and a raid that hash alike twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/list_words.h"
#include "behaviour/tables/subaction_table.h"
#include <string>
#include "tests/behaviour/police_fixture.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

// Describes each person on a line of its own for a failed wait: subaction, place, list position
// and destination. Streamed into an assertion, it is built after the failure, so it shows where
// everyone stood when the steps ran out.
std::string Dump(const std::vector<OPPN*>& people) {
  std::string out;
  for (const OPPN* o : people)
    out += "\n" + std::string(SubactionTable[static_cast<size_t>(o->subaction)].name) + " at " +
           std::to_string(o->xpos) + "," + std::to_string(o->ypos) + " id " + std::to_string(o->id) +
           " loop " + std::to_string(o->subactionLoop.tag) + " list " + std::to_string(o->subactionList.tag) +
           " in " + std::to_string(o->sqf_inhouse) + " dest " + std::to_string(o->DestnX) + "," +
           std::to_string(o->DestnY);
  return out;
}

// The officer is given nothing but its patrol list and has to find the undesirable three blocks
// away by itself. The waits then follow the stages in order: arrest, cage, helicopter, lift, cell
// and release. Each has its own step limit, so a stall is reported at the stage where it happens.
TEST_F(PoliceTest, AnArrestedUndesirableIsLiftedToTheCellsAndLetOut) {
  Town();
  OPPN* hooker = AddPerson(kCharHooker, 1, 12, 5);
  hooker->actioncode = kActHooker4Strip;
  const uint32_t ownFlags = hooker->flags;
  OPPN* officer = CreatePerson(kCharPolice, 0, 12, 2);
  StartTask(officer, 7, ListPatrol);

  ASSERT_TRUE(RunUntil([&] { return (hooker->flags & 0x400) != 0; }, 2000)) << "arrested";
  ASSERT_TRUE(RunUntil([&] { return CountPrograms(PRG_Cage_prg) == 1; }, 100)) << "caged";
  ASSERT_TRUE(RunUntil([&] { return TeamData[0].helicopter1.get() != nullptr; }, 2000));
  OPPN* heli = TeamData[0].helicopter1.get();
  EXPECT_LT(heli->ypos, 0) << "from the nearest edge, the top one";
  ASSERT_TRUE(RunUntil([&] { return hooker->subactionLoop == ListToPrison; }, 2000)) << "lifted";
  ASSERT_TRUE(RunUntil([&] { return hooker->sqf_inhouse != 0; }, 3000)) << "imprisoned";
  EXPECT_EQ(hooker->currSite.get(), station);
  EXPECT_EQ(hooker->zadjust, 0) << "dropped to the ground";
  EXPECT_EQ(station->saleDay, 1) << "the station counts who it holds";
  EXPECT_TRUE(hooker->flags & 0x800);
  // 0x485 joins the arrest bit 0x400 with the 0x85 bits. In the cell all of these are clear and
  // 0x800 alone marks the prisoner; the 0x85 bits come back on release, as compared with ownFlags
  // below.
  EXPECT_FALSE(hooker->flags & 0x485);
  EXPECT_EQ(officer->task, 7) << "the officer is back on its patrol";
  // Ninety days at the police headquarters.
  const int32_t jailed = LoopCounter;
  // A day is 20 steps, so the term is 90 * 20 = 1800. The limit allows 10 steps more, and the next
  // check makes sure that the release did not come early.
  ASSERT_TRUE(RunUntil([&] { return !(hooker->flags & 0x800); }, 90 * 20 + 10)) << "released";
  EXPECT_GE(LoopCounter - jailed, 90 * 20);
  EXPECT_EQ(station->saleDay, 0);
  EXPECT_EQ(hooker->flags & 0x85u, ownFlags & 0x85u) << "its type's flags back";
  EXPECT_TRUE(hooker->flags2 & 0x1);
  EXPECT_EQ(hooker->subactionLoop, ListGoHome);
}

// activitycount holds the step at which the prisoner goes free, 1800 steps after it enters the
// station. A value already 1000 steps past must still release it, so the test for release cannot
// wait for an exact match.
TEST_F(PoliceTest, AReleaseStepInThePastLetsThePrisonerOutAtOnce) {
  Town();
  OPPN* prisoner = CreatePerson(kCharGangster, 2, 12, 6);
  StartTask(prisoner, 0, ListJail);
  GetDoorPoint(station, &prisoner->DestnX, &prisoner->DestnY);
  prisoner->destSite.set(station);
  ASSERT_TRUE(RunUntil([&] { return prisoner->sqf_inhouse != 0; }, 2000));
  EXPECT_EQ(station->saleDay, 1);
  EXPECT_NEAR(prisoner->activitycount - LoopCounter, 90 * 20, 1);
  prisoner->activitycount = LoopCounter - 1000;  // as a damaged save may hold it
  SubStep(2);
  EXPECT_FALSE(prisoner->flags & 0x800);
  EXPECT_EQ(station->saleDay, 0);
  EXPECT_FALSE(prisoner->flags2 & 0x1) << "a released gangster is not marked";
}

// The starting values are chosen so that each effect shows: three door charges to beat down, two
// trapdoor charges of which one is used, and complaints and crime that must be wiped. The raid
// marks the house and clears its crime at once, while the complaints are checked after the
// officers have left.
TEST_F(PoliceTest, ARaidBeatsTheDoorLetsTheTenantEscapeAndJailsAnother) {
  Town();
  home->productCharges[kProductSteelDoor] = 3;
  other->productCharges[kProductTrapdoor] = 2;
  home->complaints = 5;
  home->complaintHistory[0] = 5;
  home->flags2 |= 0x80;
  home->crimeLevel = 100001;
  StartPoliceRaid(home);
  EXPECT_TRUE(home->flags2 & 0x200000);
  EXPECT_EQ(home->crimeLevel, 0);
  std::vector<OPPN*> raid = OfType(kCharPolice);
  ASSERT_EQ(raid.size(), 4u);
  for (OPPN* officer : raid) {
    EXPECT_EQ(officer->targetSite.get(), home);
    EXPECT_TRUE(officer->sqf_inhouse) << "they come out of the council's headquarters";
  }
  // One of the four officers beats the door and the rest stand guard. The door party is known by
  // its special policeindex, which is no place in the police list.
  const auto door = std::find_if(raid.begin(), raid.end(),
                                 [](const OPPN* o) { return o->policeindex == kRaidDoorParty; });
  ASSERT_NE(door, raid.end());
  EXPECT_EQ((*door)->subactionLoop, ListRaidDoor);

  std::vector<int32_t> charges{3};
  OPPN* escapee = nullptr;
  HOUSE* escapeTo = nullptr;
  OPPN* jailed = nullptr;
  // The cordon as the raid lays it: a tenant coming home later lifts it.
  int32_t cordon = 0;
  // The stages pass while the world runs and cannot be read afterwards, so the condition collects
  // them at each call: the cordon's end, each change of the door's charges, the first tenant seen
  // escaping and the one sent to jail. It is met when all four officers have ended.
  ASSERT_TRUE(RunUntil([&] {
    if (home->flags2 & 0x200) cordon = home->holdUntil;
    if (home->productCharges[kProductSteelDoor] != charges.back())
      charges.push_back(home->productCharges[kProductSteelDoor]);
    for (OPPN* t : OfType(kCharTenantM)) {
      if (t->subactionLoop == ListGoAndWaitTwice && !escapee) {
        escapee = t;
        escapeTo = t->destSite.get();
      }
      if (t->subactionLoop == ListJail) jailed = t;
    }
    return std::all_of(raid.begin(), raid.end(), [](const OPPN* o) { return Ended(o); });
  }, 12000)) << "every officer goes home and vanishes" << Dump(raid);
  EXPECT_EQ(charges, (std::vector<int32_t>{3, 2, 1, 0})) << "one charge a beat";
  ASSERT_TRUE(escapee);
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(other->productCharges[kProductTrapdoor], 1);
  EXPECT_EQ(escapeTo, other) << "towards its owner's headquarters";
  ASSERT_TRUE(jailed);
  // Two different tenants are needed here: the first gets away through the trapdoor, and another
  // is caught in the same raid.
  EXPECT_NE(jailed, escapee);
  EXPECT_TRUE(jailed->flags & 0x1000);
  EXPECT_EQ(home->complaints, 0);
  EXPECT_EQ(home->complaintHistory[0], 0xFF);
  EXPECT_FALSE(home->flags2 & 0x80);
  // The raid is over: the mark, the cordon for 200 to 399 days, no crime.
  EXPECT_FALSE(home->flags2 & 0x200000);
  EXPECT_TRUE(home->flags2 & 0x400000);
  // holdUntil is a day, not a length. The raid starts at day 0 or later, so the end is at least
  // 200, and as it was set no later than today it must lie below today plus 400.
  EXPECT_GE(cordon, 200);
  EXPECT_LT(cordon, GameTime + 400);
  // The jailed tenant is held until its home's cordon ends while it stands, else the station's
  // 90 days: a tenant coming home lifts the cordon.
  ASSERT_TRUE(RunUntil([&] { return jailed->sqf_inhouse != 0; }, 3000));
  EXPECT_EQ(jailed->currSite.get(), station);
  EXPECT_TRUE(jailed->flags & 0x800);
  if ((home->flags2 & 0x200) && home->holdUntil > GameTime) {
    // The cordon is kept in days and the release in steps, at 20 steps to a day: a cordon ending
    // on day 250 frees the tenant near step 5000. The margin is one day.
    EXPECT_NEAR(jailed->activitycount, home->holdUntil * 20, 20);
  } else {
    EXPECT_NEAR(jailed->activitycount, LoopCounter + 90 * 20, 40);
  }
}

// The door starts with 50 charges so that it cannot be what ends the raid. The death of the door
// party must clear the raid mark at once and send the three guards home with the door untouched.
TEST_F(PoliceTest, ARaidEndsWhenItsDoorPartyIsKilled) {
  Town();
  home->productCharges[kProductSteelDoor] = 50;
  StartPoliceRaid(home);
  std::vector<OPPN*> raid = OfType(kCharPolice);
  ASSERT_EQ(raid.size(), 4u);
  OPPN* door = *std::find_if(raid.begin(), raid.end(),
                             [](const OPPN* o) { return o->policeindex == kRaidDoorParty; });
  // Killed on the road, on its way.
  ASSERT_TRUE(RunUntil([&] { return !door->sqf_inhouse && !door->currSite; }, 2000));
  StartDeath(door);
  EXPECT_FALSE(home->flags2 & 0x200000);
  ASSERT_TRUE(RunUntil([&] {
    // The killed officer is left out of the condition because it dies instead of going home; the
    // wait is for the guards.
    return std::all_of(raid.begin(), raid.end(), [&](const OPPN* o) { return o == door || Ended(o); });
  }, 6000)) << "the guards leave";
  EXPECT_EQ(home->productCharges[kProductSteelDoor], 50);
}

// A let house with a tenant gives up one person, who becomes the officer's target with a single
// hit left. A house still awaiting its tenant has nobody to send, so the officer ends without
// anyone being spawned.
TEST_F(PoliceTest, ASummonsBringsTheTenantOutToBeBeaten) {
  for (bool awaiting : {false, true}) {
    ResetWorld();
    Town();
    spawned = 0;
    if (awaiting) home->flags |= kHouseAwaitingTenant;
    OPPN* officer = CreatePerson(kCharPolice, 1, 12, 3);
    StartTask(officer, 0, ListServeSummons);
    officer->targetSite.set(home);
    // Either outcome stops the wait, so a wrong one is reported by the checks below and not as a
    // timeout.
    ASSERT_TRUE(RunUntil([&] { return officer->task == 2 || Ended(officer); }, 3000)) << awaiting;
    if (awaiting) {
      EXPECT_TRUE(Ended(officer)) << "nobody to summon: it goes home";
      EXPECT_EQ(spawned, 0);
      continue;
    }
    EXPECT_EQ(spawned, 1);
    OPPN* tenant = home->tenantOppn.get();
    ASSERT_TRUE(tenant);
    EXPECT_EQ(officer->destOppn.get(), tenant);
    EXPECT_EQ(tenant->htk, 1) << "summoned with one hit to go";
    // The beating interrupts the summons list, and the saved position, 8 entries past the list's
    // start, is where the officer picks it up again.
    EXPECT_EQ(officer->savsubactionLoop.tag, ListAt(ListIndex(ListServeSummons) + 8).tag)
        << "after the beating it goes on from the summons";
  }
}

// Two runs from a reset world must give the same hash on each of 100 days, so behaviour that
// depends on leftovers of the first run shows up as a difference. Comparing day by day also tells
// how far the runs agreed.
TEST_F(PoliceTest, AHundredDaysOfPoliceWorkHashAlikeTwice) {
  auto run = [&](bool* raided, int32_t* beacons) {
    ResetWorld();
    Town();
    home->productCharges[kProductSteelDoor] = 2;
    other->productCharges[kProductTrapdoor] = 1;
    // An officer round the left block and one watching the right block's houses.
    const int32_t corners[4][2] = {{12, 10}, {12, 0}, {0, 0}, {0, 10}};
    Route(PoliceList[0], 0, corners);
    const int32_t right[4][2] = {{25, 10}, {25, 0}, {13, 0}, {13, 10}};
    PoliceRecord& watch = PoliceList[1];
    Route(watch, 2, right);
    watch.hblk = 1;
    Patroller(12, 10, 3);
    OPPN* second = CreatePerson(kCharPolice, 0, 25, 10);
    // The officer and its record must point at each other: the index leads the officer to its
    // route, and the reference marks the record as taken.
    second->policeindex = 1;
    watch.officer.set(second);
    StartTask(second, 7, ListPatrol);
    other->flags |= kHouseResidential | kHouseLet;
    // 70000 lies between the watcher's limits of 50000 and 80000, high enough to draw it to the
    // door's cell but not to the door point.
    other->crimeLevel = 70000;
    OPPN* gangster = CreatePerson(kCharGangster, 2, 20, 7);
    std::vector<uint64_t> hashes;
    for (int32_t day = 0; day < 100; ++day) {
      // Crimes fall on days 3, 13 and so on up to 93, ten in all, so the raid of day 5 runs among
      // them.
      if (day % 10 == 3) AddPoliceResponse(gangster);
      if (day == 5) StartPoliceRaid(home);
      SubStep(20);
      hashes.push_back(WorldHash());
      *beacons = std::max(*beacons, static_cast<int32_t>(OfType(kCharBeacon).size()));
    }
    *raided = (home->flags2 & 0x400000) != 0;
    return hashes;
  };
  bool raided1 = false, raided2 = false;
  int32_t beacons1 = 0, beacons2 = 0;
  const std::vector<uint64_t> first = run(&raided1, &beacons1);
  const std::vector<uint64_t> second = run(&raided2, &beacons2);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(raided1);
  EXPECT_EQ(raided1, raided2);
  EXPECT_GT(beacons1, 0) << "crimes called out beacons";
  EXPECT_EQ(beacons1, beacons2);
  // A hash that ignored the world would pass the comparison of the two runs, so the first and last
  // days must differ.
  EXPECT_NE(first.front(), first.back());
}

}  // namespace
}  // namespace behaviourtest
