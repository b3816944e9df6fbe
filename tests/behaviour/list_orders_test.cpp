// The orders to lists of persons, run through the executor: which list each person starts, with
// which destination, and who is left out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "game/command_streams.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "tests/behaviour/orders_fixture.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

enum class Site { None, Rival, Own, Hq };
enum class Dest { Untouched, Point, AtDoor, BeforeDoor };

constexpr int32_t kX = 7 * 16 + 3, kY = 13;  // on the road above the block
constexpr int32_t kUntouched = -99;

struct OrderCase {
  const char* name;
  uint16_t code;
  Site site;        // the house the order names
  uint16_t direct;  // Move and Flee: the direct flag; AttackHouse: the order flags
  int32_t type;     // the person
  int32_t team;
  bool inside;        // inside the named house, which is its own
  bool idle;          // has no current action list
  uint32_t flagsOff;  // flags bits taken away
  uint32_t flags2On;
  int32_t houseFlagsOn;  // on the named house
  // Expected:
  const ActRef* list;  // null: the list the person had stays
  Site destSite;
  Site targetSite;
  Dest dest;
  bool fast;
  const char* pending;  // another part's routine that takes the person over instead
};

const OrderCase kOrderCases[] = {
    {"MoveToPointOnly", 552, Site::None, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListWalkTo,
     Site::None, Site::None, Dest::Point, false, nullptr},
    {"MoveCarrying", 552, Site::None, 0, kCharWorker, 1, false, false, 0, 0x100, 0,
     &ListWalkDropping, Site::None, Site::None, Dest::Point, false, nullptr},
    {"MoveToHouse", 552, Site::Rival, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListWalkTo,
     Site::Rival, Site::None, Dest::Point, false, nullptr},
    {"MoveIntoHouse", 552, Site::Rival, 1, kCharWorker, 1, false, false, 0, 0, 0, &ListGoIn,
     Site::Rival, Site::None, Dest::Point, false, nullptr},
    {"MoveIdleInsideStays", 552, Site::Own, 1, kCharWorker, 1, true, true, 0, 0, 0, nullptr,
     Site::None, Site::None, Dest::Untouched, false, nullptr},
    {"MoveBusyInsideGoesOn", 552, Site::Own, 1, kCharWorker, 1, true, false, 0, 0, 0, &ListEnter,
     Site::Own, Site::None, Dest::Point, false, nullptr},
    {"FleeDirectRuns", 553, Site::Rival, 1, kCharWorker, 1, false, false, 0, 0, 0, &ListGoIn,
     Site::Rival, Site::None, Dest::Point, true, nullptr},
    {"FleeWalksWithoutDirect", 553, Site::Rival, 0, kCharWorker, 1, false, false, 0, 0, 0,
     &ListWalkTo, Site::Rival, Site::None, Dest::Point, false, nullptr},
    {"FleeInsideDoesNotRun", 553, Site::Own, 1, kCharWorker, 1, true, false, 0, 0, 0, &ListEnter,
     Site::Own, Site::None, Dest::Point, false, nullptr},
    // Bit 15 needs the house's 0x2000000: without it the gangster attacks.
    {"GangsterAttacksHouse", 550, Site::Rival, 0x8000, kCharGangster, 1, false, false, 0, 0, 0,
     &ListAttackHouse, Site::None, Site::Rival, Dest::Untouched, false, nullptr},
    {"GangsterToFrontGarden", 550, Site::Rival, 0x8000, kCharGangster, 1, false, false, 0, 0,
     0x2000000, &ListToFrontGarden, Site::None, Site::Rival, Dest::Untouched, false, nullptr},
    {"WorkerTakesOver", 550, Site::Rival, 0, kCharWorker, 1, false, false, 0, 0, 0x2000000,
     &ListTakeOver, Site::None, Site::Rival, Dest::Untouched, false, nullptr},
    {"WorkerToFrontGarden", 550, Site::Rival, 0, kCharWorker, 1, false, false, 0, 0, 0,
     &ListToFrontGarden2, Site::None, Site::Rival, Dest::Untouched, false, nullptr},
    {"OrdinaryGoesIn", 550, Site::Rival, 0, kCharWorker, 1, false, false, 0x8000, 0, 0, &ListGoIn,
     Site::Rival, Site::None, Dest::AtDoor, false, nullptr},
    {"OrdinaryInsideGoesOn", 550, Site::Own, 0, kCharWorker, 1, true, false, 0x8000, 0, 0,
     &ListEnter, Site::Own, Site::None, Dest::AtDoor, false, nullptr},
    {"OrdinaryIdleInsideStays", 550, Site::Own, 0, kCharWorker, 1, true, true, 0x8000, 0, 0,
     nullptr, Site::None, Site::None, Dest::Untouched, false, nullptr},
    {"ReturnHomeRuns", 559, Site::None, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListGoHome,
     Site::None, Site::None, Dest::Untouched, true, nullptr},
    {"WaitStops", 551, Site::None, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListIdle, Site::None,
     Site::None, Dest::Untouched, false, nullptr},
    // The single-person wreck order, for the same table of lists: the headquarters is wrecked.
    {"KillOwnHouseBlowsUp", 555, Site::Own, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListBlowUp,
     Site::None, Site::Own, Dest::BeforeDoor, false, nullptr},
    {"KillOwnHqWrecks", 555, Site::Hq, 0, kCharWorker, 1, false, false, 0, 0, 0, &ListWreckHouse,
     Site::None, Site::Hq, Dest::BeforeDoor, false, nullptr},
    {"KillRivalHouseWrecks", 555, Site::Rival, 0, kCharWorker, 1, false, false, 0, 0, 0,
     &ListWreckHouse, Site::None, Site::Rival, Dest::BeforeDoor, false, nullptr},
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OrderTableTest : public OrdersTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  HOUSE* HouseOf(Site s) const {
    switch (s) {
      case Site::Rival:
        return rivalHouse;
      case Site::Own:
        return ownHouse;
      case Site::Hq:
        return hq;
      default:
        return nullptr;
    }
  }
  Words Order(const OrderCase& c, const OPPN* p) const {
    HOUSE* h = HouseOf(c.site);
    const Words house = h ? Ref(h) : Words{0xFFFF, 0};
    switch (c.code) {
      case 552:
      case 553:
        return Words{c.code} + house + Words{kX, kY, c.direct} + Listed({p});
      case 550:
        return Words{c.code} + house + Words{c.direct} + Listed({p});
      case 555:
        return Words{c.code} + Ref(p) + house;
      default:
        return Words{c.code} + Listed({p});
    }
  }
};

TEST_P(OrderTableTest, ThePersonStartsItsListWithItsDestinationAndTarget) {
  const OrderCase& c = GetParam();
  OPPN* p = AddPerson(c.type, c.team, 7, 4, ListWalkTo);
  HOUSE* named = HouseOf(c.site);
  if (c.inside) PutInside(p, named);
  if (c.idle) p->subactionList = ActRef{0};
  p->flags &= ~c.flagsOff;
  p->flags2 |= c.flags2On;
  if (named) named->flags |= c.houseFlagsOn;
  p->DestnX = p->DestnY = kUntouched;
  p->oppnmesstoken = 77;
  const ActRef before = p->subactionList;

  Execute(Order(c, p));

  if (c.pending) {
    EXPECT_EQ(recorder.Count(c.pending, p), 1);
    return;
  }
  EXPECT_EQ(p->subactionList, c.list ? *c.list : before);
  if (c.list) {
    EXPECT_EQ(p->task, c.list == &ListAttackHouse ? 12 : 0);  // an attack on a house is task 12
  }
  EXPECT_EQ(p->destSite.get(), c.list ? HouseOf(c.destSite) : nullptr);
  EXPECT_EQ(p->targetSite.get(), HouseOf(c.targetSite));
  EXPECT_EQ((p->flags & OF_FASTSPEED) != 0, c.fast);
  if (c.code != 555) {
    EXPECT_EQ(p->oppnmesstoken, 0);
  }
  switch (c.dest) {
    case Dest::Untouched:
      EXPECT_EQ(p->DestnX, kUntouched);
      EXPECT_EQ(p->DestnY, kUntouched);
      break;
    case Dest::Point:  // the first person of a move walks to the point itself
      EXPECT_EQ(p->DestnX, kX);
      EXPECT_EQ(p->DestnY, kY);
      break;
    case Dest::AtDoor: {
      int32_t dx, dy;
      GetDoorPoint(named, &dx, &dy);
      EXPECT_LE(std::abs(p->DestnX - dx) + std::abs(p->DestnY - dy), 4);
      break;
    }
    case Dest::BeforeDoor:
      EXPECT_EQ(p->DestnX, 16 * named->doorX + 24);  // facing 0: one tile out along +x
      EXPECT_EQ(p->DestnY, 16 * named->doorY + 8);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderTableTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrdersTest, TheWreckPointLiesOneTileOutFromTheDoorWhicheverWayItFaces) {
  OPPN* p = AddPerson(kCharWorker, kMe, 7, 4);
  const std::pair<int32_t, int32_t> out[4] = {{16, 0}, {0, 16}, {-16, 0}, {0, -16}};
  for (int32_t facing = 0; facing < 4; ++facing) {
    rivalHouse->facing = facing;
    Execute(Words{555} + Ref(p) + Ref(rivalHouse));
    EXPECT_EQ(p->DestnX, 16 * rivalHouse->doorX + 8 + out[facing].first) << facing;
    EXPECT_EQ(p->DestnY, 16 * rivalHouse->doorY + 8 + out[facing].second) << facing;
  }
}

TEST_F(OrdersTest, TheSearchRadiusCarriesFromPersonToPersonAndFightersAreSentToFight) {
  OPPN* target = AddPerson(kCharGangster, kRival, 3, 3);
  target->currSite.set(rivalHouse);
  std::vector<OPPN*> walkers;
  for (int32_t i = 0; i < 4; ++i) walkers.push_back(AddPerson(kCharWorker, kMe, 3 + i, 7));
  OPPN* fighter = AddPerson(kCharGangster, kMe, 8, 7);

  Execute(Words{549} + Ref(target) +
          Listed({walkers[0], walkers[1], fighter, walkers[2], walkers[3]}));

  std::set<std::pair<int32_t, int32_t>> points;
  int32_t radius = 48;  // the first walker's, grown by 6 for each next one
  for (OPPN* w : walkers) {
    EXPECT_EQ(w->subactionList, ListWalkTo);
    EXPECT_EQ(w->destSite.get(), rivalHouse);
    EXPECT_EQ(FindSiteAt(w->DestnX, w->DestnY), rivalHouse);
    EXPECT_LE(std::abs(w->DestnX - target->xpos), radius / 2);
    EXPECT_LE(std::abs(w->DestnY - target->ypos), radius / 2);
    points.insert({w->DestnX, w->DestnY});
    radius += 6;
  }
  EXPECT_EQ(points.size(), walkers.size()) << "each walks to a point of its own";
  EXPECT_EQ(fighter->destOppn.get(), target);  // sent to fight
  EXPECT_EQ(fighter->task, 2);

  // A move's radius starts at 0: the first walker goes to the point, the next ones round it.
  Execute(Words{552, 0xFFFF, 0, kX, kY, 0} + Listed({walkers[0], walkers[1], walkers[2]}));
  EXPECT_EQ(walkers[0]->DestnX, kX);
  EXPECT_EQ(walkers[0]->DestnY, kY);
  for (int32_t i = 1; i < 3; ++i) {
    EXPECT_NE(std::make_pair(walkers[i]->DestnX, walkers[i]->DestnY), std::make_pair(kX, kY));
    EXPECT_LE(std::abs(walkers[i]->DestnX - kX) + std::abs(walkers[i]->DestnY - kY), 2 * 27);
  }
}

// Stale, dead and order-refusing persons are left out, a stale or dead destination stops the
// whole order, and the command behind it is read whole.
TEST_F(OrdersTest, ListsSkipWhoCannotTakeTheOrderAndTheNextCommandDecodes) {
  OPPN* ok = AddPerson(kCharWorker, kMe, 3, 3);
  OPPN* dead = AddPerson(kCharWorker, kMe, 4, 3);
  OPPN* refuses = AddPerson(kCharWorker, kMe, 5, 3);
  OPPN* gone = AddPerson(kCharWorker, kMe, 6, 3);
  OPPN* after = AddPerson(kCharWorker, kMe, 8, 3);
  dead->htk = 0;
  refuses->flags &= ~0x80u;
  refuses->oppnmesstoken = 5;
  const Words goneRef = Listed({gone});
  KillOppn(gone);
  const ActRef deadList = dead->subactionList;
  const ActRef refusesList = refuses->subactionList;

  Words list{static_cast<uint16_t>(goneRef[0]), goneRef[1]};
  list = list + Listed({dead, refuses, ok});
  Execute(Words{552, 0xFFFF, 0, kX, kY, 0} + list);
  EXPECT_EQ(ok->subactionList, ListWalkTo);
  EXPECT_EQ(dead->subactionList, deadList);
  EXPECT_EQ(refuses->subactionList, refusesList);
  EXPECT_EQ(refuses->oppnmesstoken, 0) << "a move clears the status of those it leaves out";

  // A stale house, a dying one and a dead target: nobody moves, and the Wait behind each runs.
  HOUSE* dying = ownHouse;
  dying->state = kHouseDying;
  OPPN* deadTarget = dead;
  const Words stale{static_cast<uint16_t>(rivalHouse - HouseSlot(0)),
                    static_cast<uint16_t>(rivalHouse->id + 1)};
  for (const Words& order : {Words{552} + stale + Words{kX, kY, 1} + Listed({ok}),
                             Words{553} + Ref(dying) + Words{kX, kY, 1} + Listed({ok}),
                             Words{550} + Ref(dying) + Words{0} + Listed({ok}),
                             Words{549} + Ref(deadTarget) + Listed({ok})}) {
    StartTask(ok, 0, ListLoiter);
    StartTask(after, 0, ListWalkTo);
    Execute(order + Words{551} + Listed({after}));
    EXPECT_EQ(ok->subactionList, ListLoiter) << order[0];
    EXPECT_EQ(after->subactionList, ListIdle) << order[0];
  }
  EXPECT_FALSE(MergedCommandWaiting());
}

// The order was written while the person lived; it died before the step ran the order.
TEST_F(OrdersTest, APersonKilledAfterItsOrderWasWrittenIsSkipped) {
  OPPN* p = AddPerson(kCharWorker, kMe, 3, 3);
  const ActRef list = p->subactionList;
  for (uint16_t w : Words{555} + Ref(p) + Ref(rivalHouse) + Words{552, 0xFFFF, 0, kX, kY, 1} +
                        Listed({p}) + Words{551} + Listed({p}))
    PutCommandWord(w);
  SendCommands();
  p->htk = 0;  // killed in the meantime
  SyncCount.store(AllowedSyncCount);
  DoCommands();
  EXPECT_EQ(p->subactionList, list);
  EXPECT_FALSE(MergedCommandWaiting());
}

// A person list that runs into the end of the whole commands, and a group count that no stream
// can hold, are cut short: the executor refuses them.
TEST_F(OrdersTest, AListThatNeverClosesIsAnIllegalCommand) {
  OPPN* p = AddPerson(kCharWorker, kMe, 3, 3);
  const Words pair{static_cast<uint16_t>(p->id), static_cast<uint16_t>(OppnSlot(p))};
  for (const Words& cut : {Words{551} + pair, Words{697, kMe, 1, 0xFFFF} + pair}) {
    EXPECT_EQ(testsupport::ExpectFatal([&] { Execute(cut); }),
              "Error = Illegal command in network buffer\n")
        << cut[0];
  }
}

}  // namespace
}  // namespace behaviourtest
