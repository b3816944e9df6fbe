// The police's rules one at a time: what a crime adds and when it calls out a beacon, where a
// patrol goes next, what an arrest does to the caught, where a helicopter comes from and when it
// takes a job, and the records a police subaction cannot do without.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "behaviour/subaction_handlers.h"
#include "tests/behaviour/police_fixture.h"
#include "platform/session.h"
#include "tests/support/game_folder.h"
#include "world/house_blocks.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

// AddPoliceResponse adds to MissCount[0] when four conditions hold together: level 28, a cemetery,
// a gangster and the team named by TeamOrder[2]. The first row meets all four and each later row
// breaks exactly one, so a condition dropped from the code turns one named row from 0 into 1.
TEST_F(PoliceTest, GangstersOfTheMissionTeamAtACemeteryCountForLevel28) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t houseType;
    int32_t personType;
    int32_t team;
    int32_t counted;
  };
  const Case cases[] = {
      {"a mission gangster at the cemetery", 28, kHouseCemetery, kCharGangster, 2, 1},
      {"another level", 27, kHouseCemetery, kCharGangster, 2, 0},
      {"another house", 28, kHouseBrick, kCharGangster, 2, 0},
      {"a worker", 28, kHouseCemetery, kCharWorker, 2, 0},
      {"another team", 28, kHouseCemetery, kCharGangster, 3, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    LevelNo = c.level;
    TeamOrder[2] = 2;
    MissCount[0] = 0;
    home->type = c.houseType;
    OPPN* p = CreatePerson(c.personType, c.team, 20, 3);
    // A person who missed the plot would also give a count of 0, so the placement is checked
    // before the crime is reported.
    ASSERT_EQ(p->currSite.get(), home) << c.name;
    AddPoliceResponse(p);
    EXPECT_EQ(MissCount[0], c.counted) << c.name;
  }
}

// A crime adds 8 to the city's counter off the plots and 4 at a house, and a let house also gains
// 20000 of crime level. An officer on the spot triples the crime level but not the response; a
// charged tree halves both. Officer and trees together give 20000 * 3 / 2 = 30000 and 4 / 2 = 2. A
// single crime stays below the total that calls a beacon and restarts the counter, so the sum can
// be read directly.
TEST_F(PoliceTest, ACrimeRaisesTheHouseAndTheCityCounters) {
  struct Case {
    const char* name;
    bool onSite;
    bool let;
    bool trees;         // a charged tree guards the house
    bool officerThere;  // an officer of the police list stands on it
    // With 0x4 set the house still gains its 20000, but the city's counter stays at 0.
    int32_t houseFlags2;
    // With 0x400000 set neither counter moves, even with an officer there who would otherwise
    // bring the house to 60000.
    uint32_t personFlags2;
    int32_t crime;      // the house's crime level after
    int32_t response;   // PoliceResponse after
  };
  const Case cases[] = {
      {"off every plot", false, false, false, false, 0, 0, 0, 8},
      {"an empty house", true, false, false, false, 0, 0, 0, 4},
      {"a let house", true, true, false, false, 0, 0, 20000, 4},
      {"a let house with trees", true, true, true, false, 0, 0, 10000, 2},
      {"an officer posted there", true, true, false, true, 0, 0, 60000, 4},
      {"an officer, and trees", true, true, true, true, 0, 0, 30000, 2},
      {"a house nobody watches", true, true, false, false, 0x4, 0, 20000, 0},
      {"a person whose crimes count for nothing", true, true, false, true, 0, 0x400000, 0, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    if (!c.let) home->flags &= ~kHouseLet;
    if (c.trees) home->productCharges[kProductAppleTree1] = 1;
    home->flags2 |= c.houseFlags2;
    OPPN* p = CreatePerson(kCharGangster, 2, c.onSite ? 20 : 12, 3);
    p->flags2 |= c.personFlags2;
    // The officer's site is set by hand so that the case does not hang on where block 21 falls.
    // Using record 5 instead of the first shows that the search goes on past empty records.
    if (c.officerThere) {
      OPPN* officer = CreatePerson(kCharPolice, 0, 21, 3);
      officer->currSite.set(home);
      PoliceList[5].officer.set(officer);
    }
    ASSERT_EQ(p->currSite.get(), c.onSite ? home : nullptr) << c.name;
    AddPoliceResponse(p);
    EXPECT_EQ(home->crimeLevel, c.crime) << c.name;
    EXPECT_EQ(PoliceResponse, c.response) << c.name;
  }
}

// The first crime brings the counter to 8, which is not over 10; the second brings it to 16, which
// is. The beacon is placed where the second criminal stands and takes the first record with
// neither an officer nor a beacon, so with records 0 and 1 taken it gets record 2. The counter
// starts again even when no record is free or the ground is taken, so a failed call is not retried
// at the next crime.
TEST_F(PoliceTest, TheSecondCrimeOffThePlotsCallsOutABeacon) {
  struct Case {
    const char* name;
    int32_t bx, by;     // where the second crime happens
    int32_t taken;      // police records with an officer or a beacon, from the first
    int32_t beaconAt;   // the record that gets it, -1 none
  };
  const Case cases[] = {
      {"on walkable ground", 20, 3, 2, 2},
      {"the first records all taken", 20, 3, kPoliceRecords, -1},
      {"on taken ground", 27, 5, 0, -1},
  };
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    OPPN* holder = CreatePerson(kCharPolice, 0, 3, 10);
    // Even records are filled through their officer and odd ones through their beacon. A search
    // that tested just one of the two references would take record 0 or 1 for free.
    for (int32_t i = 0; i < c.taken; ++i)
      (i % 2 ? PoliceList[i].beacon : PoliceList[i].officer).set(holder);
    OPPN* first = CreatePerson(kCharGangster, 2, 12, 3);
    AddPoliceResponse(first);
    EXPECT_EQ(PoliceResponse, 8) << c.name;
    OPPN* second = CreatePerson(kCharGangster, 2, c.bx, c.by);
    // Clearing the site makes this crime count as one off the plots. At a house it would add 4,
    // for a total of 12 instead of 16.
    second->currSite.set(nullptr);
    AddPoliceResponse(second);
    EXPECT_EQ(PoliceResponse, 0) << c.name << ": 16 is over 10, so the counter starts again";
    const std::vector<OPPN*> beacons = OfType(kCharBeacon);
    if (c.beaconAt < 0) {
      EXPECT_TRUE(beacons.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(beacons.size(), 1u) << c.name;
    OPPN* b = beacons[0];
    const PoliceRecord& r = PoliceList[c.beaconAt];
    EXPECT_EQ(r.beacon.get(), b) << c.name;
    EXPECT_EQ(b->policeindex, c.beaconAt) << c.name;
    EXPECT_EQ(b->teamno, 0) << c.name;
    EXPECT_EQ(b->xpos, second->xpos) << c.name;
    EXPECT_EQ(b->subactionLoop, ListBeaconPlaced) << c.name;
    EXPECT_EQ(b->flags2 & 0x1800u, 0u) << c.name;
    EXPECT_EQ(b->taskcount, 1) << c.name;
    EXPECT_EQ(r.routeKind, 1) << c.name;
    EXPECT_EQ(r.hblk, -1) << c.name;
    EXPECT_EQ(r.team, 0) << c.name;
    EXPECT_EQ(r.orphaned, 1) << c.name;
    // Its cross round the beacon, three free blocks each way at most.
    EXPECT_EQ(r.routeLength, 4) << c.name;
    // For the beacon at block 20,3 this is (20 - 3) * 16 + 8 = 280, the centre of block 17, and
    // the next check gives 8, the centre of row 0. Point 0 of the cross lies to the left of the
    // beacon and point 1 above it.
    EXPECT_EQ(r.routeX[0], (c.bx - 3) * 16 + 8) << c.name;
    EXPECT_EQ(r.routeY[1], (c.by - 3) * 16 + 8) << c.name;
  }
}

// taskcount is the index of the waypoint the officer is walking to, and the destination is the
// centre of that waypoint's block: corner 12,10 becomes 200,168. After index 3 the patrol wraps
// round to 0.
TEST_F(PoliceTest, APatrolWalksItsWaypointsInTurn) {
  Town();
  const int32_t corners[4][2] = {{12, 10}, {12, 0}, {1, 0}, {1, 10}};
  Route(PoliceList[0], 0, corners);
  OPPN* officer = Patroller(12, 10, 3);
  SubStep(1);
  std::vector<int32_t> visited;
  // The condition also serves as the recorder. It notes an index when it differs from the last one
  // noted and checks the destination at that moment, before the officer moves on. Seven entries
  // cover one full round and show the wrap.
  ASSERT_TRUE(RunUntil([&] {
    if (visited.empty() || visited.back() != officer->taskcount) {
      visited.push_back(officer->taskcount);
      const int32_t i = officer->taskcount;
      EXPECT_EQ(officer->DestnX, corners[i][0] * 16 + 8);
      EXPECT_EQ(officer->DestnY, corners[i][1] * 16 + 8);
    }
    return visited.size() >= 7;
  }, 20000));
  EXPECT_EQ(visited, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2}));
}

// A route of kind 2 compares the crime of the houses ahead with two limits, both strict: 50000
// leaves the officer on its route, 50001 sends it to the door's cell and 80001 right up to the
// door point. Distance decides before crime, as the nearer house at 50001 wins over the farther at
// 60000. The house the officer stands on is skipped, which keeps it from being drawn back to the
// same door.
TEST_F(PoliceTest, ABlockWatcherTurnsAsideToTheNearestHighCrimeHouseAhead) {
  struct Case {
    const char* name;
    int32_t routeKind;
    int32_t crime[2];    // of the nearer and the farther house ahead
    bool onOwnSite;      // the officer stands on the nearer one
    int32_t goesTo;      // 0 the waypoint, 1 the nearer's door cell, 2 its door point, 3 the farther's
  };
  const Case cases[] = {
      {"no house over 50000", 2, {50000, 0}, false, 0},
      {"the nearer above 50000", 2, {50001, 60000}, false, 1},
      {"the nearer above 80000", 2, {80001, 0}, false, 2},
      {"only the farther", 2, {0, 60000}, false, 3},
      {"never its own site", 2, {90000, 0}, true, 0},
      {"a route that does not watch the block", 1, {90000, 90000}, false, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    Map({"=============", "=-----------=", "=-.........-=", "=-.........-=", "=-.........-=",
         "=-.........-=", "=-.........-=", "=-.........-=", "=-.........-=", "=-----------=",
         "============="});
    const int32_t block = AddBlock(1, 1, 11, 9);
    HOUSE* nearer = AddHouse(1, kHouseBrick, 2, 2, 10, 4);
    HOUSE* farther = AddHouse(1, kHouseBrick, 2, 6, 10, 8);
    // A house facing the other way is never looked at.
    nearer->crimeLevel = c.crime[0];
    farther->crimeLevel = c.crime[1];
    UsePoliceList();
    PoliceRecord& r = PoliceList[0];
    r.routeKind = c.routeKind;
    // The record names the block being watched, so it needs the number AddBlock gave.
    r.hblk = block;
    r.routeLength = 4;
    r.routeX[0] = 12 * 16 + 8;
    r.routeY[0] = 10 * 16 + 8;
    OPPN* officer = Patroller(10, 1, -1);
    if (c.onOwnSite) officer->currSite.set(nearer);
    SubStep(1);
    int32_t x = 12 * 16 + 8, y = 10 * 16 + 8;
    if (c.goesTo == 1) {
      x = nearer->doorX * 16 + 8;
      y = nearer->doorY * 16 + 8;
    } else if (c.goesTo == 2) {
      GetDoorPoint(nearer, &x, &y);
    } else if (c.goesTo == 3) {
      x = farther->doorX * 16 + 8;
      y = farther->doorY * 16 + 8;
    }
    // The index moves on to 0 whether or not the officer turns aside. A house replaces the
    // destination of this leg but leaves the count of waypoints alone.
    EXPECT_EQ(officer->taskcount, 0) << c.name;
    EXPECT_EQ(officer->DestnX, x) << c.name;
    EXPECT_EQ(officer->DestnY, y) << c.name;
  }
}

// A record is used when the index lies inside the list, the route has 1 to 4 waypoints and the
// next one is on the map. Each row breaks one of these, and the step must then leave both
// taskcount and the destination as they were.
TEST_F(PoliceTest, APatrolWithoutAGoodRecordOnlyEndsItsStep) {
  struct Case {
    const char* name;
    int32_t policeindex;
    int32_t routeLength;
    uint16_t waypointX;
  };
  const Case cases[] = {{"no record", -1, 4, 8},
                        {"an index past the list", 32, 4, 8},
                        {"the raid's door party", -1000, 4, 8},
                        {"no waypoints", 0, 0, 8},
                        {"more waypoints than a record holds", 0, 5, 8},
                        {"a waypoint off the map", 0, 4, 28 * 16}};
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    PoliceList[0].routeLength = c.routeLength;
    // The officer starts with taskcount 1, so the waypoint due next is number 2, and that is the
    // one the last row spoils: 28 * 16 = 448 is where block 28 begins, the first column past the
    // map.
    PoliceList[0].routeX[2] = c.waypointX;
    PoliceList[0].routeY[2] = 8;
    OPPN* officer = Patroller(12, 5, 1);
    officer->policeindex = c.policeindex;
    // The officer already stands at its destination, so the step is due to choose a new one. A
    // waypoint taken by mistake would show up as a changed DestnX, since the officer is in block
    // 12 and the usual waypoint is at x 8.
    officer->DestnX = officer->xpos;
    officer->DestnY = officer->ypos;
    SubStep(1);
    EXPECT_EQ(officer->taskcount, 1) << c.name;
    EXPECT_EQ(officer->DestnX, officer->xpos) << c.name;
  }
}

TEST_F(PoliceTest, AnArrestCatchesItsTargetAndSendsItsGroupHome) {
  struct Case {
    const char* name;
    int32_t type;
    bool onAction;  // it goes on with its action's own caught list, keeping its target
    int32_t level;  // on level 20 a catch from the mission team pays the council
  };
  const Case cases[] = {
      {"an undesirable on its action", kCharHooker, true, 1},
      {"an undesirable between actions", kCharHooker, false, 1},
      {"a gangster", kCharGangster, false, 1},
      {"a gangster of the mission team on level 20", kCharGangster, false, 20},
  };
  // The loop overwrites this slot, so its value is kept and put back after the last case, or the
  // change would leak into tests run later in the same process.
  const int32_t missionTeam = TeamOrder[2];
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    LevelNo = c.level;
    // Team 1 is the mission team in every row, so the two gangster rows differ by level alone: the
    // council gets 0 on level 1 and 2000 on level 20.
    TeamOrder[2] = 1;
    HOUSE* aim = home;
    OPPN* caught = AddPerson(c.type, 1, 12, 5);
    // The 0x85 bits are set first so that finding them clear afterwards proves the arrest took
    // them away. Bit 0x800000 is what tells the two hooker rows apart, as the action code is the
    // same in both.
    caught->flags |= 0x85;
    caught->flags = c.onAction ? caught->flags | 0x800000 : caught->flags & ~0x800000u;
    caught->actioncode = kActHooker6Party;
    // The caught person is its own leader and names the follower as its worker, while the follower
    // points back to it. The arrest has to reach the follower through these links to end its task
    // and send it to its team's headquarters.
    OPPN* follower = AddPerson(c.type, 1, 12, 6);
    caught->leader.set(caught);
    caught->worker.set(follower);
    follower->leader.set(caught);
    OPPN* officer = CreatePerson(kCharPolice, 0, 12, 4);
    officer->policeindex = 3;
    PoliceList[3].officer.set(officer);
    // A day other than 0 lets the stamp in lastEvent be told from a record left at 0.
    GameTime = 7;
    StartTask(officer, 0, ListArrest);
    SetDestOppn(officer, caught);
    caught->targetSite.set(aim);
    officer->DestnX = caught->xpos;
    officer->DestnY = caught->ypos;
    officer->stopRange = 40;
    ASSERT_TRUE(RunUntil([&] { return (caught->flags & 0x400) != 0; }, 400)) << c.name;
    const ActRef caughtList = UndesActionLists[kActHooker6Party].caught;
    // A person on its action may be seen either in the action's own caught list or already in the
    // cage list, so both are accepted. One between actions must be in the cage list.
    EXPECT_TRUE(caught->subactionLoop == ListCaged ||
                (c.onAction && caught->subactionLoop == caughtList))
        << c.name;
    EXPECT_EQ(caught->targetSite.get(), c.onAction ? aim : nullptr) << c.name;
    EXPECT_EQ(caught->actioncode & 0x600, 0x600) << c.name;
    EXPECT_EQ(caught->flags & 0x85u, 0u) << c.name;
    EXPECT_EQ(officer->task, 0) << c.name;
    EXPECT_EQ(PoliceList[3].lastEvent, GameTime) << c.name;
    EXPECT_EQ(TeamData[0].cash, c.level == 20 ? 2000 : 0) << c.name;
    EXPECT_EQ(follower->task, 0) << c.name;
    EXPECT_EQ(follower->destSite.get(), TeamData[1].hq.get()) << c.name << ": the group goes home";
  }
  TeamOrder[2] = missionTeam;
}

// The cage list must not put a cage round someone who is still indoors. It brings the person out,
// gives it a destination just past the door, and the cage program appears once that walk is done.
TEST_F(PoliceTest, ACagedPersonInAHouseWalksOutOfItsDoorFirst) {
  Town();
  OPPN* caught = CreatePerson(kCharHooker, 1, 20, 4);
  ASSERT_EQ(caught->currSite.get(), home);
  caught->owner = TeamData[1].hq;  // an undesirable from elsewhere, not sent home
  CityCalls.enterHouse(caught, 0);
  ASSERT_TRUE(caught->sqf_inhouse);
  StartTask(caught, 0, ListCaged);
  ASSERT_TRUE(RunUntil([&] { return !caught->sqf_inhouse; }, 50));
  int32_t x = 0, y = 0;
  GetDoorPoint(home, &x, &y);
  EXPECT_EQ(caught->DestnX, x + 8) << "out along x, as the door's offset is not negative";
  EXPECT_NEAR(caught->DestnY, y, 4);
  // The count is taken in the step in which the person leaves the house, so a cage made too early
  // would be caught here. The wait that follows shows that it does come.
  EXPECT_EQ(CountPrograms(PRG_Cage_prg), 0) << "caged once outside";
  ASSERT_TRUE(RunUntil([&] { return CountPrograms(PRG_Cage_prg) == 1; }, 400));
}

// The target is lost in three ways: its object removed, its hits at 0 while the object remains, or
// arrested already, as bit 0x400 says. Each must send the officer back to task 7 and the patrol
// list, without setting the 0x600 bits that mark a new arrest.
TEST_F(PoliceTest, AnArrestOfNobodyGoesBackToThePatrol) {
  enum class Target { Gone, Dead, Arrested };
  for (Target t : {Target::Gone, Target::Dead, Target::Arrested}) {
    ResetWorld();
    Town();
    OPPN* caught = AddPerson(kCharHooker, 1, 12, 5);
    OPPN* officer = CreatePerson(kCharPolice, 0, 12, 5);
    StartTask(officer, 0, ListArrest);
    SetDestOppn(officer, caught);
    officer->DestnX = caught->xpos;
    officer->DestnY = caught->ypos;
    officer->stopRange = 40;
    // The target is spoiled after SetDestOppn, so the officer sets out with a valid reference and
    // has to notice the change when the arrest step runs.
    if (t == Target::Gone) KillOppn(caught);
    if (t == Target::Dead) caught->htk = 0;
    if (t == Target::Arrested) caught->flags |= 0x400;
    ASSERT_TRUE(RunUntil([&] { return officer->task == 7; }, 400)) << static_cast<int>(t);
    EXPECT_EQ(officer->subactionLoop, ListPatrol);
    EXPECT_EQ(caught->actioncode & 0x600, 0) << static_cast<int>(t);
  }
}

TEST_F(PoliceTest, AHelicopterComesFromTheNearestMapEdge) {
  constexpr int32_t kOwn = 99999;  // the target's own coordinate
  struct Case {
    int32_t bx, by;
    int32_t x, y;
  };
  // A map of 20 x 10 blocks: its edges lie 8 blocks out, at -128, 448 and 288 map units.
  const Case cases[] = {
      {2, 5, -128, kOwn},  // by is half the height: always an x edge
      {17, 5, 448, kOwn},
      {5, 1, kOwn, -128},  // the near y edge is nearer than the x edge
      {5, 8, kOwn, 288},   // the far y edge is nearer
      {1, 2, -128, kOwn},  // the x edge is nearer than the near y edge
      {18, 8, 448, kOwn},  // equal distances keep the x edge
  };
  Map(std::vector<std::string>(10, std::string(20, '=')));
  for (const Case& c : cases) {
    OPPN* target = AddPerson(kCharHooker, 1, c.bx, c.by);
    int32_t x = 0, y = 0;
    HeliEntryPoint(target, &x, &y);
    // One coordinate comes from the chosen edge and the other is the target's own, so the
    // helicopter flies in straight along one axis. For block 5,1 the top edge is 1 block away and
    // the left one 5, which gives y -128 and the target's x.
    EXPECT_EQ(x, c.x == kOwn ? target->xpos : c.x) << c.bx << "," << c.by;
    EXPECT_EQ(y, c.y == kOwn ? target->ypos : c.y) << c.bx << "," << c.by;
  }
}

// Kinds 0 and 2 use different slots of the team, helicopter1 and helicopter2. A request returns 1
// when a helicopter takes the job, be it a new one or the one already in the slot, and 0 when it
// is refused.
TEST_F(PoliceTest, AHelicopterTakesAJobWhenItIsFreeOrLeaving) {
  Map(std::vector<std::string>(10, std::string(20, '=')));
  OPPN* target = AddPerson(kCharHooker, 1, 5, 5);
  ASSERT_EQ(CreateHelicopter(0, target, 0), 1);
  OPPN* heli = TeamData[0].helicopter1.get();
  ASSERT_TRUE(heli);
  EXPECT_EQ(heli->main_prg.tag, CNV_PRG_START + PRG_Zeppelin_prg);
  EXPECT_EQ(heli->destructor_prg.tag, CNV_PRG_START + PRG_DESTR_Kill_Zeppelin);
  EXPECT_EQ(heli->destOppn.get(), target);
  EXPECT_EQ(heli->count, 10);
  EXPECT_EQ(heli->flags & 0x4010u, 0x4010u);
  // Busy with a lift, it refuses; leaving after one, it takes the next.
  struct State {
    int32_t task;
    int32_t answer;
  };
  // In states 3, 5 and 23 the request returns 0 and leaves the task untouched. In 9, 11 and 27 the
  // same object is used again and restarts at task 0, so no second helicopter is made.
  for (State s : {State{3, 0}, State{5, 0}, State{23, 0}, State{9, 1}, State{11, 1}, State{27, 1}}) {
    heli->task = s.task;
    EXPECT_EQ(CreateHelicopter(0, target, 0), s.answer) << s.task;
    EXPECT_EQ(TeamData[0].helicopter1.get(), heli) << s.task;
    EXPECT_EQ(heli->task, s.answer ? 0 : s.task) << s.task;
  }
  // The bomb run is the other slot's, 48 units below its target, from state 22 and up high.
  ASSERT_EQ(CreateHelicopter(1, target, 2), 1);
  OPPN* bomber = TeamData[1].helicopter2.get();
  ASSERT_TRUE(bomber);
  EXPECT_EQ(bomber->task, 22);
  EXPECT_EQ(bomber->DestnY, target->ypos + 48);
  EXPECT_EQ(bomber->zadjust, -32);
  // A slot that holds something other than a helicopter counts as empty.
  TeamData[2].helicopter1.set(target);
  ASSERT_EQ(CreateHelicopter(2, target, 0), 1);
  EXPECT_NE(TeamData[2].helicopter1.get(), target);
  // Without 32 slots to spare there is no new helicopter.
  std::vector<OPPN*> filler;
  while (OppnFreeCount >= kSpareSlots) filler.push_back(AddObject(0, 0, PRG_Dummy_prg));
  EXPECT_EQ(CreateHelicopter(3, target, 0), 0);
  EXPECT_FALSE(TeamData[3].helicopter1);
  // A kind above 2 is fatal.
  std::string log = testsupport::ExpectFatal([&] { CreateHelicopter(0, target, 3); });
  EXPECT_NE(log.find("Illegal type of helicopter requested"), std::string::npos) << log;
}

// The handlers are called directly on a person put on block 3,0 with no house given to it, so the
// first reference each one needs is null. The expected texts stop before the part that describes
// the person, so the check does not depend on it.
TEST_F(PoliceTest, SubactionsWithoutTheirHouseAreFatal) {
  struct Case {
    SatHandler handler;
    const char* text;
  };
  const Case cases[] = {
      {SatImprison, "NULL currSite in satImprison of "},
      {SatRelease, "NULL currSite in satRelease of "},
      {SatUnRaid, "NULL targetSite in satUnRaid of "},
      {SatSummonTenant, "NULL targetSite in satSummonTenant of "},
  };
  for (const Case& c : cases) {
    std::string log = testsupport::ExpectFatal([&] {
      ResetWorld();
      OPPN* p = AddPerson(kCharPolice, 0, 3, 0);
      SubactionCall call;
      c.handler(p, call);
    });
    EXPECT_NE(log.find(c.text), std::string::npos) << c.text << " / " << log;
  }
}

}  // namespace
}  // namespace behaviourtest
