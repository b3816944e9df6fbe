// The orders to one person: taking a house over, fetching a person, removing an object and the
// fixer's switch between repairing by itself and on orders.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "behaviour/action_lists.h"
#include "game/screen_requests.h"
#include "tests/behaviour/orders_fixture.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

class SingleOrdersTest : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    ClearLocalEvents();
  }
  void TearDown() override {
    ClearLocalEvents();
    OrdersTest::TearDown();
  }
};

TEST_F(SingleOrdersTest, TakeOverAndPickupSetTheListAndItsTarget) {
  OPPN* p = AddPerson(kCharFixer, kMe, 3, 9);
  OPPN* carried = AddPerson(kCharWorker, kMe, 7, 0);
  carried->htk = 0;  // knocked out: still fetched
  carried->currSite.set(ownHouse);

  Execute(Words{561} + Ref(p) + Ref(rivalHouse));
  EXPECT_EQ(p->subactionList, ListTakeOver);
  EXPECT_EQ(p->targetSite.get(), rivalHouse);

  Execute(Words{562} + Ref(p) + Ref(carried));
  EXPECT_EQ(p->subactionList, ListFetch);
  EXPECT_EQ(p->targetOppn.get(), carried);
  EXPECT_EQ(std::make_pair(p->DestnX, p->DestnY), std::make_pair(carried->xpos, carried->ypos));
  EXPECT_EQ(p->destSite.get(), ownHouse);
}

TEST_F(SingleOrdersTest, RemoveObjectStrikesOnlyOnAnotherTeamsSite) {
  OPPN* p = AddPerson(kCharWorker, kMe, 3, 9);
  struct Case {
    int32_t tx, ty;
    HOUSE* site;
    const ActRef* list;
  };
  const Case cases[] = {{7, 3, ownHouse, &ListRemoveObject},
                        {3, 3, rivalHouse, &ListStrikeObject},
                        {7, 0, nullptr, &ListRemoveObject}};
  for (const Case& c : cases) {
    Execute(Words{845} + Ref(p) +
            Words{static_cast<uint16_t>(c.tx), static_cast<uint16_t>(c.ty), 321});
    EXPECT_EQ(p->subactionList, *c.list) << c.tx;
    EXPECT_EQ(p->destSite.get(), c.site);
    EXPECT_EQ(p->taskcount, 321);
    EXPECT_EQ(std::make_pair(p->DestnX, p->DestnY), std::make_pair(16 * c.tx + 8, 16 * c.ty + 8));
  }
}

// The dead, the stale and those who take no orders are skipped without a fatal StartTask.
TEST_F(SingleOrdersTest, NobodyUnfitStartsAnything) {
  OPPN* p = AddPerson(kCharWorker, kMe, 3, 9);
  OPPN* other = AddPerson(kCharWorker, kMe, 5, 9);
  const ActRef list = p->subactionList;
  const Words orders[] = {Words{561} + Ref(p) + Ref(rivalHouse), Words{562} + Ref(p) + Ref(other),
                          Words{555} + Ref(p) + Ref(rivalHouse),
                          Words{845} + Ref(p) + Words{3, 3, 1}, Words{554} + Ref(p)};
  for (int32_t unfit = 0; unfit < 3; ++unfit) {
    p->htk = unfit == 0 ? 0 : 100;
    p->flags = unfit == 1 ? p->flags & ~0x80u : p->flags | 0x80u;
    p->tool = kToolFixerTool;
    for (const Words& order : orders) {
      Words sent = order;
      if (unfit == 2) sent[2] = static_cast<uint16_t>(sent[2] + 1);  // a stale id
      // AutoRepair needs no order bit: skip it for that case.
      if (unfit == 1 && sent[0] == 554) continue;
      Execute(sent);
      EXPECT_EQ(p->subactionList, list) << unfit << " " << order[0];
    }
    EXPECT_EQ(p->tool, kToolFixerTool) << unfit;
  }
}

// A list's sentinel and an animation object carry ids, but no order reaches them.
TEST_F(SingleOrdersTest, OnlyCharactersAreNamedByOrders) {
  OPPN* p = AddPerson(kCharFixer, kMe, 3, 9);
  OPPN* object = Add(40, 40);
  object->htk = 1;
  object->flags = 0x80;
  for (OPPN* nobody : {OppnList, object}) {
    const uint32_t tool = static_cast<uint32_t>(nobody->tool);
    Execute(Words{554} + Ref(nobody));
    Execute(Words{583} + Ref(nobody));
    Execute(Words{562} + Ref(p) + Ref(nobody));
    Execute(Words{549} + Ref(nobody) + Listed({p}));
    Execute(Words{551} + Listed({nobody}));
    EXPECT_EQ(static_cast<uint32_t>(nobody->tool), tool);
    EXPECT_EQ(nobody->subactionList, ActRef{0});
    EXPECT_EQ(p->subactionList, ListIdle);
  }
  EXPECT_EQ(recorder.Count("AbortUndesAction"), 0);
}

TEST_F(SingleOrdersTest, AutoRepairTwiceGivesTheFixerToolBackAndStopsIt) {
  OPPN* fixer = AddPerson(kCharFixer, kMe, 3, 9, ListWalkTo);
  fixer->tool = kToolFixerTool;
  Execute(Words{554} + Ref(fixer));
  EXPECT_EQ(fixer->tool, kToolAutoTool);
  EXPECT_EQ(fixer->subactionList, ListWalkTo) << "it goes on with what it does";
  Execute(Words{554} + Ref(fixer));
  EXPECT_EQ(fixer->tool, kToolFixerTool);
  EXPECT_EQ(fixer->subactionList, ListIdle);
  // Each switch asks the view window to show the person again, should it be the current one.
  for (int i = 0; i < 2; ++i) {
    LocalEvent e;
    ASSERT_TRUE(TakeLocalEvent(&e));
    EXPECT_EQ(e.kind, LocalEventKind::kPersonViewAgain);
    EXPECT_EQ(e.value1, static_cast<int32_t>(OppnSlot(fixer)));
    EXPECT_EQ(e.value2, fixer->id);
  }
  // Without the order bit the tool still changes back, but nothing stops it.
  fixer->flags &= ~0x80u;
  Execute(Words{554} + Ref(fixer));
  StartTask(fixer, 0, ListWalkTo);
  Execute(Words{554} + Ref(fixer));
  EXPECT_EQ(fixer->tool, kToolFixerTool);
  EXPECT_EQ(fixer->subactionList, ListWalkTo);
}

}  // namespace
}  // namespace behaviourtest
