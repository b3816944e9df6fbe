// The orders to undesirables: a target once per action, by the action's kind of target, the
// walk of the action, the sending out of an abode and the calling off.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "game/screen_requests.h"
#include "tests/behaviour/orders_fixture.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

using Point = std::pair<int32_t, int32_t>;

// Two undesirables form one group with undes at its head, so a test can tell what an order does to
// the person it names from what it does to the whole group. Both begin on kActHooker4Strip without
// the 0x100 or 0x200 marks, the state in which a first target is accepted.
class UndesirableOrdersTest : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // The event queue is emptied here and again in TearDown, so that Event() cannot pick up an
    // event left behind by another test.
    ClearLocalEvents();
    undes = AddPerson(kCharHooker, kMe, 3, 9);
    follower = AddPerson(kCharHooker, kMe, 4, 9);
    // The head of the group is its own leader; the follower hangs on its worker link and points
    // back through leader.
    undes->leader.set(undes);
    undes->worker.set(follower);
    follower->leader.set(undes);
    undes->groups = follower->groups = 1;
    undes->actioncode = follower->actioncode = kActHooker4Strip;
    // The expected destinations in kTargetCases depend on these blocks. A person taken as target
    // is expected at the centre of its block, at 16 pixels a block: block (7, 0) gives (7 * 16 +
    // 8, 8) = (120, 8). Moving anybody here means changing the table too.
    rivalWorker = AddPerson(kCharWorker, kRival, 7, 0);
    ownWorker = AddPerson(kCharWorker, kMe, 8, 0);
    police = AddPerson(kCharPolice, 0, 12, 9);
  }
  void TearDown() override {
    ClearLocalEvents();
    OrdersTest::TearDown();
  }
  // Builds order 841: the person's reference, then the action, then x and y in pixels. The casts
  // are needed because the words are 16 bits wide and braces refuse a narrowing conversion.
  Words Target(int32_t mode, Point at) const {
    return Words{841} + Ref(undes) +
           Words{static_cast<uint16_t>(mode), static_cast<uint16_t>(at.first),
                 static_cast<uint16_t>(at.second)};
  }
  // Takes one event off the queue, so a second call does not see the same event again; an empty
  // queue gives nullopt.
  static std::optional<LocalEvent> Event() {
    LocalEvent e;
    if (!TakeLocalEvent(&e)) return std::nullopt;
    return e;
  }

  OPPN* undes = nullptr;
  OPPN* follower = nullptr;
  OPPN* rivalWorker = nullptr;
  OPPN* ownWorker = nullptr;
  OPPN* police = nullptr;
};

// The table is built before any fixture exists and cannot hold pointers to its people or houses.
// It names them by these values, which WhoIs and SiteOf resolve once SetUp has run.
enum class Who { None, Rival, Self, Police };
enum class Site { None, Rival };

struct TargetCase {
  const char* name;
  int32_t mode;
  Point at;
  // Expected; a null list: the target was not taken, nothing but the marks changes.
  const ActRef* list;
  bool rowList = false;  // the list is the action's own main list
  int32_t task = 0;
  Point dest = {-1, -1};
  Who destOppn = Who::None;
  int32_t stopRange = -1;  // -1 not looked at
  int32_t taskcount = -1;  // -1 not looked at
  Site destSite = Site::None;
  Site targetSite = Site::None;
};

// The same -1 pair that the test writes into the destination beforehand, so expecting it means
// that the order left the destination alone.
constexpr Point kNoPoint{-1, -1};
// Needed so that the list pointer is not null, which would mean a refused target. Its value is not
// compared, because rowList sends the test to the action's own row.
constexpr ActRef kRow{0};  // stands for the action's main list

// Points are in pixels. For the show, (83, 4) moves down to y 15, the last pixel of its block, and
// (3, 70) moves right to x 15 in the same way, while (226, 70) moves a whole block east to x 242.
// Mode 300 must keep rowList false, since the test would otherwise index UndesActionLists with it.
const TargetCase kTargetCases[] = {
    {"extortHouse", kActHood1Extort, {56, 60}, &kRow, true, 0, {56, 60}, Who::None, -1, 0,
     Site::Rival, Site::Rival},
    {"extortNoHouse", kActHood1Extort, {7 * 16 + 4, 7 * 16 + 4}, nullptr},
    {"extortOffBuildingGround", kActHood1Extort, {56, 8}, nullptr},
    // The own worker is nearer, but possession takes another team's.
    {"possessRival", kActGhost2Possess, {130, 8}, &kRow, true, 2, {120, 8}, Who::Rival, 4, -1},
    {"possessNobodyInReach", kActGhost2Possess, {120, 60}, nullptr},
    {"infestBlockBorder", kActGhost3Zombie, {20, 70}, &kRow, true, 0, {20, 70}, Who::None, -1, 0},
    {"infestOffTheBorder", kActGhost3Zombie, {4, 70}, nullptr},
    {"hideMayChooseItself", kActGhost4Invis, {60, 150}, &kRow, true, 2, {56, 152}, Who::Self, 1,
     -1},
    // The show moves the point onto the road beside it, or finds none.
    {"stripOnTheRoad", kActHooker4Strip, {83, 4}, &kRow, true, 0, {83, 15}, Who::None},
    {"stripAtTileZero", kActHooker4Strip, {3, 70}, &kRow, true, 0, {15, 70}, Who::None},
    {"stripAtTheLastTile", kActHooker4Strip, {15 * 16 + 2, 70}, &kRow, true, 0, {255, 70},
     Who::None},
    {"stripStepsEast", kActHooker4Strip, {14 * 16 + 2, 70}, &kRow, true, 0, {15 * 16 + 2, 70},
     Who::None},
    {"stripInsideTheBlock", kActHooker4Strip, {7 * 16 + 2, 70}, nullptr},
    {"distractPoliceman", kActHooker5Distract, {195, 150}, &ListWaylay, false, 2, {200, 152},
     Who::Police, 60, -1},
    {"dervishOnTheHouse", kActBruto5Dervish, {56, 60}, &ListDervish, false, 0, {56, 60}, Who::None,
     -1, -1, Site::Rival, Site::Rival},
    {"otherActionOnTheHouse", kActHood7Kidnap, {56, 60}, &kRow, true, 0, kNoPoint, Who::None, -1,
     0, Site::None, Site::Rival},
    {"randomAppearWaits", kActRandomAppear, {56, 60}, &ListGoAndWait, false, 0, {56, 60},
     Who::None, -1, -1, Site::Rival},
    {"beyondTheActionsWaits", 300, {56, 60}, &ListGoAndWait, false, 0, {56, 60}, Who::None, -1,
     -1, Site::Rival},
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class TargetTest : public UndesirableOrdersTest,
                   public ::testing::WithParamInterface<TargetCase> {
 protected:
  OPPN* WhoIs(Who w) const {
    switch (w) {
      case Who::Rival: return rivalWorker;
      case Who::Self: return undes;
      case Who::Police: return police;
      default: return nullptr;
    }
  }
  HOUSE* SiteOf(Site s) const { return s == Site::Rival ? rivalHouse : nullptr; }
};

TEST_P(TargetTest, TheActionTakesItsKindOfTargetAndTheGroupIsMarkedEitherWay) {
  const TargetCase& c = GetParam();
  // Values that no case expects from an accepted order, so a refused one shows by leaving them in
  // place.
  undes->DestnX = undes->DestnY = -1;
  undes->taskcount = 99;
  const ActRef before = undes->subactionList;

  Execute(Target(c.mode, c.at));

  if (!c.list) {
    EXPECT_EQ(undes->subactionList, before);
    EXPECT_EQ(undes->taskcount, 99);
    EXPECT_EQ(std::make_pair(undes->DestnX, undes->DestnY), kNoPoint);
  } else {
    const ActRef list = c.rowList ? UndesActionLists[static_cast<size_t>(c.mode)].main : *c.list;
    EXPECT_EQ(undes->subactionList, list);
    EXPECT_EQ(undes->task, c.task);
    EXPECT_EQ(std::make_pair(undes->DestnX, undes->DestnY), c.dest);
    EXPECT_EQ(undes->destOppn.get(), WhoIs(c.destOppn));
    if (c.stopRange >= 0) {
      EXPECT_EQ(undes->stopRange, c.stopRange);
    }
    if (c.taskcount >= 0) {
      EXPECT_EQ(undes->taskcount, c.taskcount);
    }
    EXPECT_EQ(undes->destSite.get(), SiteOf(c.destSite));
    EXPECT_EQ(undes->targetSite.get(), SiteOf(c.targetSite));
  }
  // The mark is added to the action the group already had, not to the mode in the order, and it is
  // set even when no target was found.
  for (const OPPN* m : {undes, follower}) {
    EXPECT_EQ(m->actioncode, kActHooker4Strip | 0x100) << "marked as given its target";
    EXPECT_EQ(m->flags2 & 0x8u, 0x8u);
  }

  // A second target is refused, whatever it is.
  const ActRef after = undes->subactionList;
  // A fresh undesirable accepts this very order, as the case otherActionOnTheHouse shows, so the
  // mark is what turns it away here.
  Execute(Target(kActHood7Kidnap, {56, 60}));
  EXPECT_EQ(undes->subactionList, after);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, TargetTest, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndesirableOrdersTest, AnAbandonedOrOrderRefusingUndesirableTakesNoTarget) {
  const ActRef before = undes->subactionList;
  undes->actioncode |= 0x200;  // given up
  Execute(Target(kActHood7Kidnap, {56, 60}));
  EXPECT_EQ(undes->subactionList, before);
  EXPECT_EQ(follower->actioncode, kActHooker4Strip) << "nobody is marked";
  // Takes the 0x200 mark away again, so that the next refusal can come from the cleared 0x80 flag
  // alone.
  undes->actioncode = kActHooker4Strip;
  undes->flags &= ~0x80u;
  Execute(Target(kActHood7Kidnap, {56, 60}));
  EXPECT_EQ(undes->subactionList, before);
  EXPECT_EQ(undes->actioncode, kActHooker4Strip);
}

// An action whose list works on a house is refused where no house stands, for anybody the
// order names, before anything changes; the refused person carries on as it was.
TEST_F(UndesirableOrdersTest, AnActionThatNeedsAHouseIsRefusedWhereNoneStands) {
  const Point open = {7 * 16 + 4, 7 * 16 + 4};
  for (OPPN* p : {undes, ownWorker})
    for (int32_t mode : {1, 15, static_cast<int32_t>(kActHood7Kidnap), static_cast<int32_t>(kActBruto5Dervish)}) {
      SCOPED_TRACE(mode);
      const ActRef before = p->subactionList;
      const int32_t code = p->actioncode;
      Execute(Words{841} + Ref(p) +
              Words{static_cast<uint16_t>(mode), static_cast<uint16_t>(open.first), static_cast<uint16_t>(open.second)});
      EXPECT_EQ(p->subactionList, before);
      // A mark left by one refusal would also make the undesirable refuse the following modes, and
      // they would then pass for the wrong reason.
      EXPECT_EQ(p->actioncode, code) << "not marked";
      EXPECT_EQ(p->targetSite.get(), nullptr);
    }
  // Runs the world on, so that the lists kept by the refused people are really carried out after
  // the orders.
  SubStep(40);
}

TEST_F(UndesirableOrdersTest, MoveUndesWalksTheActionsWayEvenAfterItsTarget) {
  // The 0x100 mark, which blocks a second target, must not block a move.
  undes->actioncode = kActHooker5Distract | 0x100;
  Execute(Words{842} + Ref(undes) + Words{56, 60});
  EXPECT_EQ(undes->subactionList, UndesActionLists[kActHooker5Distract].move);
  EXPECT_EQ(undes->task, UNDESACTIONS[kActHooker5Distract].moveTask);
  EXPECT_EQ(std::make_pair(undes->DestnX, undes->DestnY), Point(56, 60));
  EXPECT_EQ(undes->destSite.get(), rivalHouse);

  // An action row beyond the table, or a person that takes no orders: nothing moves.
  const std::pair<int32_t, uint32_t> refusals[] = {{0x1FF, 0x84}, {kActHood1Extort, 0x4}};
  // Each pair breaks one condition: 0x1FF has the 0x80 flag but its row, 0xFF without the mark, is
  // past the table; the other has a valid row but lacks the flag. ListIdle is set afresh because
  // the accepted move above replaced the list.
  for (auto [actioncode, flags] : refusals) {
    StartTask(undes, 0, ListIdle);
    undes->actioncode = actioncode;
    undes->flags = flags;
    Execute(Words{842} + Ref(undes) + Words{56, 60});
    EXPECT_EQ(undes->subactionList, ListIdle) << actioncode;
  }
}

TEST_F(UndesirableOrdersTest, AbortTaskCallsTheActionOffForAnyoneItNames) {
  undes->flags &= ~0x80u;  // not needed
  Execute(Words{583} + Ref(undes));
  EXPECT_EQ(recorder.Count("AbortUndesAction", undes), 1);
  // The reference is written out by hand as slot and id. The slot is right but the id is one too
  // high, so the count must stay at 1.
  Execute(Words{583, static_cast<uint16_t>(OppnSlot(undes)), static_cast<uint16_t>(undes->id + 1)});
  EXPECT_EQ(recorder.Count("AbortUndesAction"), 1) << "a stale reference calls nothing off";
}

TEST_F(UndesirableOrdersTest, SendingOutCountsForTheTeamAndTheAbodeAndSelectsForItsPlayer) {
  HOUSE* abode = AddHouse(kMe, kHouseHooker, 2, 6, 5, 7);
  HOUSE* rivalAbode = AddHouse(kRival, kHouseHooker, 6, 6, 9, 7);
  struct Case {
    const char* name;
    HOUSE* house;
    uint16_t action;
    bool dying;
    int32_t sent;       // expected: the owner's count of undesirables sent
    // Index into the abode's undesSent. An action that this kind of abode does not offer is still
    // sent and counted for the team, but raises no slot.
    int32_t slot;       // the abode's count raised, -1 none
    bool selected;      // the local event for this machine's player
  };
  const Case cases[] = {
      {"ownDistract", abode, kActHooker5Distract, false, 1, 1, true},
      {"ownNotOffered", abode, kActHood1Extort, false, 1, -1, true},
      {"rivalStrip", rivalAbode, kActHooker4Strip, false, 1, 0, false},
      {"dyingAbode", abode, kActHooker4Strip, true, 0, -1, false},
      {"actionBeyondTheTable", abode, 22, false, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one world, so the tenant and counts left by one must be cleared before the
    // next. The dying state is set after this loop, which would otherwise overwrite it with
    // kHouseComplete.
    for (HOUSE* h : {abode, rivalAbode}) {
      h->state = kHouseComplete;
      std::fill(std::begin(h->undesSent), std::end(h->undesSent), 0);
      h->tenantOppn = {};
    }
    TeamData[kMe].stats[0][4] = TeamData[kRival].stats[0][4] = 0;
    recorder.calls.clear();
    ClearLocalEvents();
    if (c.dying) c.house->state = kHouseDying;

    Execute(Words{581} + Ref(c.house) + Words{c.action});

    EXPECT_EQ(TeamData[c.house->owner].stats[0][4], c.sent);
    EXPECT_EQ(c.house->tenantOppn ? 1 : 0, c.sent) << "the abode's undesirable is out";
    // With slot -1 no index matches, so all five counts must be zero.
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(c.house->undesSent[i], i == c.slot ? 1 : 0) << i;
    std::optional<LocalEvent> e = Event();
    EXPECT_EQ(e.has_value(), c.selected);
    if (e) {
      EXPECT_EQ(e->kind, LocalEventKind::kSelectSent);
    }
  }
}

}  // namespace
}  // namespace behaviourtest
