// Walking on a MiniWorld town: the step function, leaving a house, the legs of a walk from one
// site to another with the site counts following the walker, the tube short cut and satAvoid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "behaviour/subactions.h"
#include "behaviour/walking.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "tests/behaviour/mini_world.h"
#include "world/characters.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

// Two house blocks side by side; their plots' doors face +x onto the kerb.
// Two house blocks side by side: a kerb ring round each plot's fence ('#'), whose door cell
// ('.') at (7, 3) and (17, 3) faces +x onto the kerb.
const std::vector<std::string> kTown = {
    "====================",  //
    "=--------==--------=",  //
    "=-######-==-######-=",  //
    "=-#.....-==-#.....-=",  //
    "=-#....#-==-#....#-=",  //
    "=-######-==-######-=",  //
    "=--------==--------=",  //
    "====================",
};
constexpr int32_t kTownHouse = kHouseCemetery;  // its door one row up from the front corner

class WalkingTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map(kTown);
    AddBlock(1, 1, 8, 6);
    AddBlock(11, 1, 18, 6);
    a = AddHouse(1, kTownHouse, 2, 2, 7, 5);
    b = AddHouse(2, kTownHouse, 12, 2, 17, 5);
  }
  // A walker of team 1 whose list is `words` (satStop and the list end appended).
  OPPN* Walker(int32_t bx, int32_t by, std::vector<uint32_t> words) {
    words.push_back(satStop);
    words.push_back(0);
    OPPN* p = AddPerson(kCharWorker, 1, bx, by, UseListArea(words));
    p->flags &= ~OF_UNTRACKED;
    return p;
  }
  // Sub-steps until the walk is over (the person reached satStop or ran out); the count.
  int WalkOver(OPPN* p, int limit) {
    int n = 0;
    while (n < limit && p->subaction != satStop && p->subaction != satNone) {
      SubStep(1);
      ++n;
    }
    return n;
  }
  HOUSE* a = nullptr;
  HOUSE* b = nullptr;
};

TEST_F(WalkingTest, AWalkerWithinOneStepArrivesWithoutMoving) {
  OPPN* p = AddPerson(kCharWorker, 1, 0, 0);
  p->movespeed = 2;
  p->DestnX = p->xpos + 1;
  p->DestnY = p->ypos - 1;
  EXPECT_EQ(MoveTowardsDestn(p), 1);
  EXPECT_EQ(p->xpos, 8);
  EXPECT_EQ(p->ypos, 8);
}

TEST_F(WalkingTest, ChoicesComeEveryIntellicountSteps) {
  OPPN* p = AddPerson(kCharWorker, 1, 0, 0);
  SetMoveSpeed(p, 2, 2);
  ASSERT_EQ(p->intellicount, 7);
  p->DestnX = p->saDestX = 19 * 16 + 8;
  p->DestnY = p->saDestY = 7 * 16 + 8;
  p->subaction = satMoveRoad;
  p->count = 1000;
  std::vector<int> choices;
  for (int i = 0; i < 30; ++i) {
    MoveTowardsDestn(p);
    if (p->count == 0) choices.push_back(i);
  }
  EXPECT_EQ(choices, (std::vector<int>{0, 7, 14, 21, 28}));
  EXPECT_EQ(p->xpos + p->ypos, 16 + 30 * 2);  // 2 units a step, off the block centres
}

TEST_F(WalkingTest, PersonsLeaveAHouseOneAtATime) {
  std::vector<OPPN*> inside;
  for (int i = 0; i < 3; ++i) {
    OPPN* p = Walker(4, 4, {satStartMove});
    p->sqf_inhouse = 1;
    p->currSite.set(a);
    p->DestnX = 16 * 3 + 8;
    p->DestnY = 16 * 3 + 8;
    inside.push_back(p);
  }
  a->presence[1] = 3;
  a->insideByType[kCharWorker] = 3;
  std::vector<int32_t> out(3, -1);
  for (int step = 0; step < 100; ++step) {
    SubStep(1);
    for (int i = 0; i < 3; ++i)
      if (out[i] < 0 && !inside[i]->sqf_inhouse) out[i] = LoopCounter;
  }
  std::sort(out.begin(), out.end());
  ASSERT_GE(out[0], 5);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(out[i] - out[i - 1], 5);
    EXPECT_LE(out[i] - out[i - 1], 14);
  }
  EXPECT_EQ(a->presence[1], 0);
  EXPECT_EQ(a->insideByType[kCharWorker], 0);
}

TEST_F(WalkingTest, ASiteToSiteWalkGoesGateToGate) {
  OPPN* p = AddPerson(kCharWorker, 1, 4, 4);
  p->flags &= ~(OF_UNTRACKED | 0x100000u);
  SubStep(1);
  ASSERT_EQ(p->currSite.get(), a);
  EXPECT_EQ(a->nearby[1], 1);
  EXPECT_EQ(a->intruders, 0);
  std::vector<uint32_t> words = {satFindTargetDoor, satStartMove, satStop, 0};
  StartTask(p, 0, UseListArea(words));
  p->targetSite.set(b);
  std::vector<std::string> legs;
  int32_t gax, gay, gbx, gby;
  GateBlock(a, &gax, &gay);
  GateBlock(b, &gbx, &gby);
  int32_t firstRoadX = -1, firstRoadY = -1, lastRoadX = -1, lastRoadY = -1;
  int n = 0;
  for (; n < 3000 && p->subaction != satStop; ++n) {
    SubStep(1);
    std::string leg = InfoTextOf(p->infostr);
    if (!leg.empty() && leg != "Stopped" && (legs.empty() || legs.back() != leg))
      legs.push_back(leg);
    bool road = MapFlags[p->blkypos * MapWidth + p->blkxpos] & (kMapOpen | kMapBorder);
    if (road && firstRoadX < 0) firstRoadX = p->blkxpos, firstRoadY = p->blkypos;
    if (road) lastRoadX = p->blkxpos, lastRoadY = p->blkypos;
    if (p->currSite.get() == a) {
      EXPECT_EQ(a->nearby[1], 1);
    }
  }
  ASSERT_EQ(p->subaction, satStop) << "still walking after " << n;
  EXPECT_EQ(legs, (std::vector<std::string>{"Site->", "Goto gate", "Go onto site"}));
  EXPECT_EQ(firstRoadX, gax);
  EXPECT_EQ(firstRoadY, gay);
  EXPECT_EQ(lastRoadX, gbx);
  EXPECT_EQ(lastRoadY, gby);
  EXPECT_LE(std::abs(p->xpos - p->DestnX) + std::abs(p->ypos - p->DestnY), 2);
  EXPECT_EQ(p->currSite.get(), b);
  EXPECT_EQ(a->nearby[1], 0);
  EXPECT_EQ(b->nearby[1], 1);
  EXPECT_EQ(b->intruders, 1);
  // A walk within the site it stands on is one leg.
  StartTask(p, 0, UseListArea({satChoosePosnOnSite, satStartMove, satStop, 0}));
  p->targetSite.set(b);
  SubStep(1);
  EXPECT_STREQ(InfoTextOf(p->infostr), "On site");
}

TEST_F(WalkingTest, TheTubeShortCutOnlyWhenItIsShorter) {
  struct Case {
    int32_t tube2X;
    const char* leg;
  };
  // Walker at block 5, destination at 12 on the top road (d0 = 7), its tube at 2 (d1 = 3).
  for (const Case& c : {Case{15, "->Tube"}, Case{16, "->Road pos"}}) {
    ResetWorld();
    Map(kTown);
    AddTube(2, 0, 1);
    AddTube(c.tube2X, 0, 0);
    OPPN* p = Walker(5, 0, {satStartMove});
    p->DestnX = 12 * 16 + 8;
    p->DestnY = 8;
    SubStep(1);
    EXPECT_STREQ(InfoTextOf(p->infostr), c.leg) << c.tube2X;
  }
  // Standing on its team's tube site, it is at the other one at once.
  ResetWorld();
  Map(kTown);
  AddTube(2, 0, 1);
  AddTube(17, 7, 0);
  OPPN* p = Walker(2, 0, {satStartMove});
  p->DestnX = 18 * 16 + 8;
  p->DestnY = 7 * 16 + 8;
  SubStep(1);
  EXPECT_EQ(p->blkxpos, 17);
  EXPECT_EQ(p->blkypos, 7);
  EXPECT_LE(std::abs(p->xpos - (17 * 16 + 8)) + std::abs(p->ypos - (7 * 16 + 8)), p->movespeed);
  // Not for one who holds somebody.
  ResetWorld();
  Map(kTown);
  AddTube(2, 0, 1);
  AddTube(17, 7, 0);
  p = Walker(2, 0, {satStartMove});
  p->flags2 |= 0x100;
  p->DestnX = 18 * 16 + 8;
  p->DestnY = 7 * 16 + 8;
  SubStep(1);
  EXPECT_EQ(p->blkxpos, 2);
}

TEST_F(WalkingTest, AvoidDetoursOnlyForComputerTeams) {
  const int32_t computer = TEAMS[1].Computer;
  for (int32_t isComputer : {0, 1}) {
    ResetWorld();
    Map(kTown);
    AddBlock(1, 1, 8, 6);
    AddBlock(11, 1, 18, 6);
    HOUSE* target = AddHouse(2, kTownHouse, 12, 2, 17, 5);
    TEAMS[1].Computer = isComputer;
    OPPN* p = Walker(0, 7, {satAvoid});
    p->targetSite.set(target);
    p->DestnX = p->DestnY = 0;
    SubStep(1);
    if (!isComputer) {
      EXPECT_EQ(p->subaction, satStop);
      EXPECT_EQ(p->DestnX, 0);
    } else {
      EXPECT_EQ(p->subaction, satStartMove);  // the detour first, then on from the read position
      EXPECT_TRUE(MapFlags[(p->DestnY >> 4) * MapWidth + (p->DestnX >> 4)] & kMapBorder);
      EXPECT_EQ(p->DestnX % 16, 8);
    }
  }
  TEAMS[1].Computer = computer;
}

TEST_F(WalkingTest, IntoHouseEntersAStandingSiteOnly) {
  OPPN* p = Walker(4, 4, {satIntoHouse});
  p->flags &= ~0x100000u;
  SubStep(1);  // site tracking finds the house after the first call
  StartTask(p, 0, UseListArea({satIntoHouse, satStop, 0}));
  a->flags &= ~kHouseStanding;
  SubStep(1);
  EXPECT_EQ(p->sqf_inhouse, 0);
  StartTask(p, 0, UseListArea({satIntoHouse, satStop, 0}));
  a->flags |= kHouseStanding;
  SubStep(1);
  EXPECT_EQ(p->sqf_inhouse, 1);
  EXPECT_EQ(a->presence[1], 1);
}

}  // namespace
}  // namespace behaviourtest

namespace behaviourtest {
namespace {

TEST_F(WalkingTest, DestinationSubactionsSetTheirPoints) {
  b->facing = 1;
  struct Case {
    const char* name;
    uint32_t code;
    int32_t x, y;  // -1: not checked
    bool site;     // destSite is the target
  };
  // b's plot spans x 12..17, y 2..5.
  const Case cases[] = {
      {"gate", satFindTargetGate, 17 * 16 + 8, 3 * 16 + 8, true},
      {"left end", satFindLHS, 12 * 16 + 8, 6 * 16 + 8, false},
      {"right end", satFindRHS, 17 * 16 + 8, 6 * 16 + 8, false},
      {"estate out of range", satGotoEstate, 1, 1, false},
  };
  for (const Case& c : cases) {
    OPPN* p = Walker(4, 4, {c.code});
    p->targetSite.set(b);
    p->taskcount = 7;  // no such house block
    p->DestnX = p->DestnY = 1;
    SubStep(1);
    EXPECT_EQ(p->DestnX, c.x) << c.name;
    EXPECT_EQ(p->DestnY, c.y) << c.name;
    if (c.site) {
      EXPECT_EQ(p->destSite.get(), b) << c.name;
    }
  }
  // A saved return point off the map takes the list branch.
  ActRef area = UseListArea({satSetupDestn, ActRef::At(4 * 4).tag, satStop, 0, satDummy, 0});
  OPPN* p = AddPerson(kCharWorker, 1, 4, 4, area);
  p->NextDestX = static_cast<int16_t>(-5);
  p->NextDestY = 40;
  SubStep(1);
  EXPECT_EQ(p->subaction, satDummy);
  EXPECT_EQ(p->subactionLoop, ActRef::At(4 * 4));
}

TEST_F(WalkingTest, AnArrivalPointTakenMovesTheWalkerOneBlockOn) {
  OPPN* p = AddPerson(kCharWorker, 1, 3, 0);
  p->direction = 0;
  p->movespeed = 1;
  p->DestnX = p->saDestX = 5 * 16 + 8;
  p->DestnY = p->saDestY = 8;
  OPPN* stander = AddPerson(kCharWorker, 2, 3, 0);
  stander->action = 2;
  stander->scrnx = p->xpos - p->ypos;
  stander->scrny = (p->xpos + p->ypos) >> 1;
  EXPECT_EQ(AtDestination(p), 0);
  EXPECT_EQ(p->DestnX, 6 * 16 + 8);
  EXPECT_EQ(p->saDestX, 6 * 16 + 8);
  EXPECT_EQ(p->xpos, 3 * 16 + 9);
  // A walker standing still (action 1 or below) does not count.
  stander->action = 1;
  EXPECT_EQ(AtDestination(p), 1);
}

}  // namespace
}  // namespace behaviourtest
