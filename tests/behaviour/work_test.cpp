// Work on a MiniWorld: repairs and their dispatch, delivered and removed products, waste cleared
// from a house's grounds, characters picked up, the guard dog, and the raw flag changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "behaviour/callbacks.h"
#include "behaviour/character_life.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/spfx_types.h"
#include "tests/behaviour/mini_world.h"
#include "tests/support/game_folder.h"
#include "world/delivery_rings.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

constexpr int32_t kRepairable = 0x10000000;
// A bit of the house's flags2, unlike kRepairable, which is a bit of flags. The dog test expects
// it set once SendDogOut has made a dog for the house.
constexpr int32_t kHasDog2 = 0x10;

// One record shape serves both hooks. An install comes without a house, so its `house` is null; a
// removal carries the house the handler passed, which may be null too.
struct Removal {
  int32_t product;
  HOUSE* house;
  int32_t x, y;
};
// These stand at namespace scope because the hooks set in SetUp capture nothing and so could not
// reach a member of the fixture. A test that loops over cases clears its vector itself, since
// SetUp runs once per test.
std::vector<Removal> removals;
std::vector<Removal> installs;

class WorkTest : public MiniWorld {
 protected:
  // The globals are saved before the first of them is changed, and TearDown writes them back, so
  // that other tests in the same binary see the balance values they expect.
  void SetUp() override {
    MiniWorld::SetUp();
    savedProducts_ = PRODUCTS;
    savedRepairs_ = RepairsPerDay;
    savedCost_ = RepairCostPerDay;
    savedCheats_ = CheatFlags;
    savedWaste_ = WasteSpfxBase;
    // An overlay value is row * 5 + variant, so five times the waste row is the first value that
    // counts as waste. The tests add small offsets to it to lay different pieces.
    WasteSpfxBase = 5 * FindSpfxRow(kWasteCode);
    // Round numbers keep the expected results readable: one fixer adds 100 strength a repair step,
    // and a step costs 7.
    RepairsPerDay = 100;
    RepairCostPerDay = 7;
    // The rows are looked up by product code because the overlay values the tests lay and expect
    // are built from spfxRow.
    for (int32_t k = 0; k < kProductTypeCount; ++k)
      PRODUCTS[static_cast<size_t>(k)].spfxRow = FindSpfxRow(ProductCode(k));
    removals.clear();
    installs.clear();
    // Both hooks only record their arguments. The handlers therefore run in full while nothing is
    // really installed or removed, and the tests check what was handed over.
    LifeCalls.removeGadgetObject = [](int32_t p, HOUSE* h, int32_t x, int32_t y) {
      removals.push_back({p, h, x, y});
    };
    LifeCalls.installDeliveredProduct = [](int32_t p, int32_t x, int32_t y) {
      installs.push_back({p, nullptr, x, y});
    };
    Town();
  }
  void TearDown() override {
    PRODUCTS = savedProducts_;
    RepairsPerDay = savedRepairs_;
    RepairCostPerDay = savedCost_;
    CheatFlags = savedCheats_;
    WasteSpfxBase = savedWaste_;
    MiniWorld::TearDown();
  }

  // A house block of five plots of 4 x 4 along a road, each house of team 1, repairable.
  void Town() {
    // Tests that call ResetWorld call Town again before they use `houses`, because the map, the
    // block and the five houses have to be built anew.
    Map({"================================", "=------------------------------=",
         "=-............................-=", "=-............................-=",
         "=-............................-=", "=-............................-=",
         "=------------------------------=", "================================"});
    AddBlock(1, 1, 30, 6);
    for (int32_t i = 0; i < 5; ++i) {
      // House i covers x from 3 + 5i to 6 + 5i and y from 2 to 5: 3..6, 8..11, 13..16, 18..21 and
      // 23..26. One free column lies between neighbours, for example x = 12, and the tests' cell
      // numbers rely on that.
      houses[i] = AddHouse(1, kHouseBrick, 3 + 5 * i, 2, 6 + 5 * i, 5);
      houses[i]->flags |= kRepairable;
    }
  }

  // A fixer of team 1 inside house h, repairing it.
  OPPN* Fixer(HOUSE* h, int32_t tool) {
    OPPN* p = AddPerson(kCharFixer, 1, h->plotX - 1, h->plotY - 1, ListRepairHere);
    p->tool = tool;
    // The person is put inside by hand instead of walking in, so nothing here raises the house's
    // insideByType count. A test that depends on that count sets it itself.
    p->currSite.set(h);
    p->sqf_inhouse = 1;
    return p;
  }

  // Runs one handler on the person as the interpreter would on its first call.
  static SubactionCall Run(SatHandler handler, OPPN* p) {
    SubactionCall call;
    // The two fields are put in a known state first: newSubaction = 1 makes this a first call, and
    // with fetchNext at 0 a test can tell whether the handler itself asked for the next word.
    p->newSubaction = 1;
    p->fetchNext = 0;
    handler(p, call);
    return call;
  }

  std::array<HOUSE*, 5> houses{};
  std::array<ProductType, kProductTypeCount> savedProducts_;
  int32_t savedRepairs_ = 0, savedCost_ = 0, savedWaste_ = 0;
  uint32_t savedCheats_ = 0;
};

// A carried object is a shared object of its own that shows the kind's picture above the carrier,
// follows it, and goes once the carrier holds nothing.
TEST_F(WorkTest, ACarriedObjectFollowsItsCarrierUntilItsLoadIsGone) {
  // The same product number that SatRemoveWaste leaves in objcarried when a person picks up waste.
  constexpr int32_t kBag = 39;
  OPPN* p = AddPerson(kCharWorker, 1, 10, 7);
  CreateObjectOppn(p, kBag, 3);
  EXPECT_EQ(p->objcarried, kBag);
  EXPECT_EQ(p->numcarried, 3);
  OPPN* carried = nullptr;
  // CreateObjectOppn is not asked for the new record, so the shared slots are searched for it. It
  // is known by its link back to the carrier in destOppn and by the object program it runs.
  for (uint32_t slot = 0; slot < kSharedSlots; ++slot) {
    OPPN* rec = OppnAtSlot(slot);
    if (rec->id != 0 && rec->destOppn.get() == p && rec->main_prg.row() == PRG_Object_prg) carried = rec;
  }
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(carried->gfx, static_cast<uint32_t>(PRODUCTS[kBag].picture));
  EXPECT_EQ(carried->zadjust, p->zadjust - CHARACTERS[kCharWorker].carryHeight);
  // The carrier moves one whole block, and the object catches up only when its own program runs.
  p->xpos += 16;
  RunProgram(carried);
  EXPECT_EQ(carried->xpos, p->xpos);
  // The object finds out for itself that the load is gone: its next run sees the carrier's count
  // at 0 and gives up its slot, which an id of 0 shows.
  p->numcarried = 0;
  RunProgram(carried);
  EXPECT_EQ(carried->id, 0);
  // A kind off the table only counts.
  OPPN* q = AddPerson(kCharWorker, 1, 12, 7);
  // kProductTypeCount is one past the last valid row, so there is no picture to show for it. The
  // count must still go up.
  CreateObjectOppn(q, kProductTypeCount, 1);
  EXPECT_EQ(q->numcarried, 1);
}

TEST_F(WorkTest, FixersRepairEveryEighthSubStepAndShareThreeFixersWorkBeyondThree) {
  struct Case {
    int32_t fixersInside;
    int32_t fixers;     // persons repairing
    int32_t perStep;    // strength per repair step, all of them together
  };
  // Up to three fixers work at the full 100 each. Beyond that, three fixers' work of 300 is
  // divided by the number inside: 300 / 4 = 75, 300 / 6 = 50, and five persons at 300 / 5 = 60
  // make 300 together.
  const Case cases[] = {{1, 1, 100}, {3, 1, 100}, {4, 1, 75}, {5, 5, 300}, {6, 1, 50}};
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    HOUSE* h = houses[0];
    h->strength = 2000;
    // The share is worked out from this count and not from the persons really placed, which is why
    // one fixer can stand in for a house of four or six.
    h->insideByType[kCharFixer] = c.fixersInside;
    for (int32_t i = 0; i < c.fixers; ++i) Fixer(h, kToolFixerTool);
    SubStep(7);
    EXPECT_EQ(h->strength, 2000) << c.fixersInside;
    // The mark that the house is being repaired is already there before the first strength is
    // added; other fixers are kept away by it.
    EXPECT_NE(h->flags & 0x1000, 0);
    SubStep(9);  // sub-steps 8 and 16
    EXPECT_EQ(h->strength, 2000 + 2 * c.perStep) << c.fixersInside;
    // Money is not shared out as strength is. Each fixer pays the full price at each step, so five
    // fixers over two steps spend 2 * 5 * 7 = 70 although they add only three fixers' work.
    EXPECT_EQ(TeamData[1].spending[0][8], 2 * c.fixers * RepairCostPerDay);
  }
}

TEST_F(WorkTest, ARepairedHouseSendsTheAutoToolOnToTheWorstHouseOfItsBlock) {
  // houses[0] is marked for destruction: no repair. Of the others: 1 and 3 at 40 % (the first of
  // the ring wins the tie), 2 above half, 4 at 10 % but already being repaired; a weaker house of
  // another team and one that is not repairable are passed over.
  houses[0]->flags2 |= 0x8;
  houses[0]->strength = 1000;
  houses[1]->strength = houses[3]->strength = 4000;
  houses[2]->strength = 6000;
  houses[4]->strength = 1000;
  houses[4]->flags |= 0x1000;
  // The weakest house of them all, but of team 2. It shows that the owner is checked before
  // strengths are compared.
  HOUSE* rival = AddHouse(2, kHouseBrick, 28, 2, 29, 3);
  rival->strength = 100;
  rival->flags |= kRepairable;
  // Two fixers in the same house differ only in their tool, so the different outcomes below must
  // come from the tool.
  OPPN* stays = Fixer(houses[0], kToolFixerTool);
  OPPN* moves = Fixer(houses[0], kToolAutoTool);
  SubStep(8);
  EXPECT_EQ(houses[0]->strength, 1000);
  // A repair step that is refused must not be charged for.
  EXPECT_EQ(TeamData[1].spending[0][8], 0);
  EXPECT_EQ(stays->subactionLoop, ListRepairHere);
  EXPECT_EQ(moves->subactionLoop, ListRepair);
  EXPECT_EQ(moves->destSite.get(), houses[1]);
  // The chosen house is marked at dispatch, before the fixer gets there, so that a later dispatch
  // passes it over. The equally weak houses[3] stays unmarked.
  EXPECT_NE(houses[1]->flags & 0x1000, 0);
  EXPECT_EQ(houses[3]->flags & 0x1000, 0);
  EXPECT_EQ(moves->flags & OF_FASTSPEED, 0u);

  // A house repaired in one go: its strength jumps to the maximum and the worker runs on fast.
  ResetWorld();
  Town();
  houses[0]->strength = 9000;
  // With this flag a single repair step fills the house, from 9000 to its maximum instead of to
  // 9100, and the fixer is sent on with OF_FASTSPEED.
  houses[0]->flags |= 0x400000;
  houses[2]->strength = 3000;
  OPPN* fast = Fixer(houses[0], kToolAutoTool);
  SubStep(8);
  EXPECT_EQ(houses[0]->strength, houses[0]->maxStrength);
  EXPECT_EQ(fast->destSite.get(), houses[2]);
  EXPECT_NE(fast->flags & OF_FASTSPEED, 0u);
}

// One condition is changed at a time while the rest stays good, and the last call succeeds with
// the same person and house. Each earlier refusal is therefore due to the condition just changed.
TEST_F(WorkTest, RepairWorstHouseNeedsALivingPersonAndAHouseBelowHalf) {
  OPPN* p = AddPerson(kCharFixer, 1, 2, 1);
  houses[2]->strength = 5000;  // exactly half: not below it
  RepairWorstHouse(p, 0, nullptr);
  EXPECT_EQ(p->subactionLoop, ListIdle);
  houses[2]->strength = 4999;
  // At 4999 the house now qualifies, so only the person's htk of 0 can stop the dispatch.
  p->htk = 0;
  RepairWorstHouse(p, 0, nullptr);
  EXPECT_EQ(p->subactionLoop, ListIdle);
  p->htk = 10;
  RepairWorstHouse(p, 7, nullptr);  // no such block
  EXPECT_EQ(p->subactionLoop, ListIdle);
  RepairWorstHouse(p, 0, nullptr);
  EXPECT_EQ(p->subactionLoop, ListRepair);
  EXPECT_EQ(p->destSite.get(), houses[2]);
}

class DeliveryTest : public WorkTest {
 protected:
  void SetUp() override {
    WorkTest::SetUp();
    markerRow = FindSpfxRow(kDeliveryMarkerCode);
  }
  // Team `team`'s order of `product` for cell (x, y) at ring entry `index`, its marker laid.
  void Order(int32_t team, int32_t index, int32_t product, int32_t x, int32_t y) {
    Ring(team)[index] = {product, x, y};
    TeamRecord& t = TeamData[team];
    // The tail stays one past the highest entry in use, so orders may be laid at any index and in
    // any order.
    if (t.deliveryTail <= index) t.deliveryTail = index + 1;
    ++t.deliveriesPending;
    ++t.productsOnOrder[product];
    // The marker's variant is the team number. This lets a handler tell from the map alone whose
    // order lies on a cell.
    Overlay(x, y) = static_cast<uint16_t>(markerRow * 5 + team);
  }
  // A delivery man of `team` west of cell (x, y), facing it, with order `index`.
  OPPN* Deliverer(int32_t team, int32_t x, int32_t y, int32_t index) {
    OPPN* p = AddPerson(kCharDelivery, team, x - 1, y);
    // taskcount selects the cell worked on. At 0 it is the block next to the person in +x, which
    // is why the man stands at x - 1.
    p->taskcount = 0;
    // The ring entry to be delivered travels in activitycount; the refusal cases below pass
    // numbers outside the ring through it.
    p->activitycount = index;
    p->objcarried = 10;
    p->numcarried = 1;
    return p;
  }
  int32_t markerRow = 0;
};

TEST_F(DeliveryTest, AnOpenOrdersMarkerBecomesTheProduct) {
  struct Case {
    int32_t product;
    int32_t variant;
    bool gunk;
  };
  for (const Case c : {Case{kProductOven, 1, false}, Case{kProductTubeSite, 2, false},
                       Case{kProductGhostGunk, 1, true}}) {
    ResetWorld();
    Town();
    installs.clear();
    Ring(2)[0] = {-1, 0, 0};  // done before: the head moves past it too
    TeamData[2].deliveryTail = 1;
    // Entries 1 and 2 are open and entry 0 is done. Delivering entry 1 must move the head from 0
    // past both finished entries to 2, where the open bed order stops it, and leave one delivery
    // pending.
    Order(2, 1, c.product, 12, 3);
    Order(2, 2, kProductBed, 20, 4);
    OPPN* p = Deliverer(2, 12, 3, 1);
    EXPECT_TRUE(Run(SatDeliverObject, p).again);
    EXPECT_EQ(Ring(2)[1].product, -1);
    EXPECT_EQ(TeamData[2].deliveriesPending, 1);
    EXPECT_EQ(TeamData[2].productsOnOrder[c.product], 0);
    EXPECT_EQ(TeamData[2].deliveryHead, 2);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].product, c.product);
    EXPECT_EQ(installs[0].x, 12);
    const int32_t row = PRODUCTS[static_cast<size_t>(c.product)].spfxRow;
    // A product placed by delivery has 0xC000 added to its overlay value. The gunk leaves no
    // object behind, so its cell ends empty although it is still passed to the install hook.
    EXPECT_EQ(Overlay(12, 3), c.gunk ? 0 : row * 5 + c.variant + 0xC000) << c.product;
    EXPECT_EQ(p->objcarried, 0);
    EXPECT_EQ(p->numcarried, 0);
    // The new object is expected directly behind the list head. The check that it has a successor
    // makes sure it is a real record and not the end of the list.
    const OPPN* placed = OppnList->next.get();
    ASSERT_TRUE(placed && placed->next);
    // The object is placed at the corner of its block, 12 * 16 = 192, and not at the centre, 200,
    // where persons stand.
    EXPECT_EQ(placed->xpos, 12 * 16);
    EXPECT_EQ(placed->objcarried, c.product | 0x4000000);
    EXPECT_EQ(placed->numcarried, c.variant);
    EXPECT_EQ(placed->teamremap, 2);
  }
}

TEST_F(DeliveryTest, NoMarkerOrNoOpenOrderLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    int32_t index;
    int32_t product;
    int32_t overlay;  // -1: the marker
  };
  // The first four cases spoil the order (cleared, index out of the ring, impossible product) and
  // leave a good marker. The last three have a good order and spoil the cell.
  const Case cases[] = {{"order already cleared", 1, -1, -1}, {"order number 64", 64, 10, -1},
                        {"order number -1", -1, 10, -1},      {"product row 40", 1, 40, -1},
                        {"no marker", 1, 10, 0},              {"a house corner", 1, 10, 0x6003},
                        {"another object", 1, 10, 5}};
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    installs.clear();
    // The entry is written directly because Order would count productsOnOrder with the product
    // number as an index, and the cases use -1 and 40.
    Ring(1)[1] = {c.product, 12, 3};
    TeamData[1].deliveryTail = 2;
    TeamData[1].deliveriesPending = 1;
    const uint16_t before = static_cast<uint16_t>(c.overlay < 0 ? markerRow * 5 + 1 : c.overlay);
    Overlay(12, 3) = before;
    OPPN* p = Deliverer(1, 12, 3, c.index);
    // `again` is true on a refusal as well, so the person's list goes on instead of being stuck on
    // a delivery that cannot succeed.
    EXPECT_TRUE(Run(SatDeliverObject, p).again);
    EXPECT_EQ(Overlay(12, 3), before) << c.what;
    EXPECT_EQ(Ring(1)[1].product, c.product) << c.what;
    EXPECT_EQ(TeamData[1].deliveriesPending, 1) << c.what;
    EXPECT_TRUE(installs.empty()) << c.what;
    EXPECT_EQ(p->numcarried, 1) << c.what;
  }
}

TEST_F(DeliveryTest, RemovingAnObjectTakesTheProductOrCancelsTheMarkersOrder) {
  struct Case {
    const char* what;
    int32_t taskcount;
    int32_t cellX;     // the cell that holds the thing
    int32_t overlay;   // -1: team 3's marker with its order
    int32_t product;   // handed to the removal, -1 none
  };
  const int32_t oven = PRODUCTS[kProductOven].spfxRow * 5 + 1;
  const Case cases[] = {
      {"another team's marker", 0, 13, -1, kProductBed},
      {"a product in front", 0, 13, oven, kProductOven},
      {"a product under, facing 4", 4, 12, oven, kProductOven},
      {"a product under, facing 9", 9, 12, oven, kProductOven},
      {"nothing in front", 0, 13, 0, -1},
      {"a map object of no product", 0, 13, FindSpfxRow(kSpfxOak) * 5, -1},
      {"a house corner", 0, 13, 0x6002, -1},
  };
  // The person stands at x = 12. With taskcount 0 the handler looks at cell 13 in front; with 4 or
  // 9 it looks at the cell under the person.
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    removals.clear();
    if (c.overlay < 0)
      Order(3, 0, kProductBed, c.cellX, 3);
    else
      Overlay(c.cellX, 3) = static_cast<uint16_t>(c.overlay);
    OPPN* p = AddPerson(kCharWorker, 1, 12, 3);
    p->taskcount = c.taskcount;
    EXPECT_TRUE(Run(SatRemoveObject, p).again);
    if (c.product < 0) {
      EXPECT_TRUE(removals.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(removals.size(), 1u) << c.what;
    EXPECT_EQ(removals[0].product, c.product) << c.what;
    EXPECT_EQ(removals[0].x, c.cellX) << c.what;
    // Cell 13 belongs to the plot of houses[2], 13..16. Cell 12 is the free column before it, so
    // the hook gets no house.
    EXPECT_EQ(removals[0].house, c.cellX == 13 ? houses[2] : nullptr) << c.what;
    // The remover is of team 1 and the order of team 3. The order can only be cancelled in the
    // right ring if the team is read from the marker.
    if (c.overlay < 0) {
      EXPECT_EQ(Ring(3)[0].product, -1);
      EXPECT_EQ(TeamData[3].deliveriesPending, 0);
      EXPECT_EQ(TeamData[3].productsOnOrder[kProductBed], 0);
    }
  }
}

TEST_F(WorkTest, ATenantClearsTheWasteOfItsFloodedHome) {
  for (int16_t water : {int16_t{0}, int16_t{20}}) {
    ResetWorld();
    Town();
    HOUSE* h = houses[1];
    h->flags |= kHouseFlooded | kHouseSeeping;
    h->tilesLaid = 5;
    h->water = water;
    // Two bags: one round from the house and back.
    const int32_t cells[][2] = {{9, 3}, {10, 4}};
    for (const auto& cell : cells) Overlay(cell[0], cell[1]) = static_cast<uint16_t>(WasteSpfxBase + 3);
    h->puddles = 2;
    OPPN* tenant = AddPerson(kCharTenantM, 1, 10, 3);
    tenant->owner.set(h);
    tenant->currSite.set(h);
    // The limit only keeps a tenant that never finishes from hanging the test; the check after the
    // loop reports that case.
    for (int32_t i = 0; i < 3000 && h->puddles > 0; ++i) SubStep(1);
    EXPECT_EQ(h->puddles, 0) << water;
    for (const auto& cell : cells) EXPECT_EQ(Overlay(cell[0], cell[1]), 0);
    // Taking the last bag ends the flooding only in a dry house: both flags and the laid tiles go,
    // and the day is recorded. With 20 of water left, all of that must stay.
    if (water == 0) {
      EXPECT_EQ(h->flags & (kHouseFlooded | kHouseSeeping), 0);
      EXPECT_EQ(h->tilesLaid, 0);
      EXPECT_EQ(h->lastWaterproof, GameTime);
    } else {
      EXPECT_EQ(h->flags & (kHouseFlooded | kHouseSeeping), kHouseFlooded | kHouseSeeping);
      EXPECT_EQ(h->tilesLaid, 5);
    }
  }
}

TEST_F(WorkTest, ACollectorStopsPastEightBagsAwayAndPastOneAtHome) {
  for (bool home : {false, true}) {
    ResetWorld();
    Town();
    HOUSE* h = houses[1];
    // Thirty is more than any round takes, so the round ends through the carrying limit and not
    // because the house has run out of waste.
    h->puddles = 30;
    OPPN* p = AddPerson(kCharCousin, 1, 10, 3);
    p->currSite.set(h);
    if (home) p->owner.set(h);
    int32_t bags = 0;
    // sqf_gp0 is how the handler says that the round is over. The waste is laid again before each
    // call because the handler clears the cell it takes from.
    while (p->sqf_gp0 == 0 && bags < 20) {
      Overlay(10, 3) = static_cast<uint16_t>(WasteSpfxBase + 19);
      Run(SatRemoveWaste, p);
      ++bags;
      EXPECT_EQ(Overlay(10, 3), 0);
    }
    // The bag that passes the limit is still taken: the ninth one away from home, the second one
    // at home.
    EXPECT_EQ(bags, home ? 2 : 9);
    EXPECT_EQ(p->numcarried, bags);
    EXPECT_EQ(p->objcarried, 39);
    EXPECT_EQ(h->puddles, 30 - bags);
  }
  // No waste under the person: nothing taken; the last bag of the house ends the round.
  OPPN* p = AddPerson(kCharCousin, 1, 11, 3);
  HOUSE* h = houses[1];
  p->currSite.set(h);
  h->puddles = 1;
  // Waste covers twenty values, offsets 0 to 19. The loop above used 19, the last one; 20 is the
  // first that is no longer waste and must be left alone.
  Overlay(11, 3) = static_cast<uint16_t>(WasteSpfxBase + 20);
  Run(SatRemoveWaste, p);
  EXPECT_EQ(h->puddles, 1);
  EXPECT_EQ(p->sqf_gp0, 0);
  Overlay(11, 3) = static_cast<uint16_t>(WasteSpfxBase);
  Run(SatRemoveWaste, p);
  EXPECT_EQ(h->puddles, 0);
  EXPECT_EQ(p->sqf_gp0, 1);
}

TEST_F(WorkTest, FindWasteTakesAnInnerWasteCellOrStaysWhereItIs) {
  HOUSE* h = houses[1];  // plot 8..11 x 2..5: inner cells 9..10 x 3..4
  OPPN* p = AddPerson(kCharCousin, 1, 14, 6);
  p->targetSite.set(h);
  Overlay(8, 3) = static_cast<uint16_t>(WasteSpfxBase);  // on the plot's edge: never taken
  h->puddles = 1;
  Run(SatFindWaste, p);
  EXPECT_EQ(p->DestnX, p->xpos);
  EXPECT_EQ(p->DestnY, p->ypos);
  Overlay(10, 4) = static_cast<uint16_t>(WasteSpfxBase + 7);
  h->puddles = 5;  // more than the plot holds: a draw past the one cell keeps the person here
  bool found = false, stayed = false;
  // The cell is drawn at random, so one call proves nothing. Over forty calls both outcomes have
  // to turn up: the centre of cell (10, 4), and the person's own position.
  for (int i = 0; i < 40; ++i) {
    Run(SatFindWaste, p);
    if (p->DestnX == 10 * 16 + 8 && p->DestnY == 4 * 16 + 8 && p->destSite.get() == h) found = true;
    if (p->DestnX == p->xpos && p->DestnY == p->ypos) stayed = true;
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(stayed);
}

TEST_F(WorkTest, MoreWasteSendsTheCollectorBackWhileWasteOrWaterIsLeft) {
  // By word: 0 is satMoreWaste, 1 its jump target, 2 satStop, 3 the list end, 4 satDummy. At takes
  // a byte offset, 4 words * 4 bytes = 16, while ListAt counts words.
  UseListArea({satMoreWaste, ActRef::At(4 * 4).tag, satStop, 0, satDummy, 0});
  struct Case {
    int16_t puddles, water;
    bool back;
  };
  for (const Case c : {Case{0, 0, false}, Case{2, 0, true}, Case{0, 20, true}}) {
    HOUSE* h = houses[1];
    h->puddles = c.puddles;
    h->water = c.water;
    OPPN* p = AddPerson(kCharCousin, 1, 14, 6);
    p->targetSite.set(h);
    p->sqf_gp0 = 1;
    p->subaction = satMoreWaste;
    // The interpreter would have read the code word already, so the handler must find the list
    // standing on its operand. Going on means stepping over it to word 2; going back means jumping
    // to word 4.
    p->subactionList = ListAt(1);
    EXPECT_TRUE(Run(SatMoreWaste, p).again);
    EXPECT_EQ(p->subactionList, ListAt(c.back ? 4 : 2)) << c.puddles << "," << c.water;
    EXPECT_EQ(p->subactionLoop, c.back ? ListAt(4) : ListIdle);
    // A new round needs the flag cleared, as SatRemoveWaste would otherwise count as finished from
    // the start.
    EXPECT_EQ(p->sqf_gp0, c.back ? 0 : 1);
  }
}

TEST_F(WorkTest, PickupNeedsACarrierTheTargetsLetAndEightUnits) {
  struct Case {
    const char* what;
    int32_t team;
    uint32_t holder2;
    uint32_t target2;
    int32_t targetTeam;
    uint32_t cheats;
    int32_t dx, dy;
    bool lifts;
  };
  // 0x400 lets the holder carry and 0x100 says it holds somebody. On the target, 0x800 lets any
  // team lift it, 0x1000 only its own, and 0x80 says it is held. Reach is 8 units on each axis
  // separately, 8 included. The Council needs no let but has the same reach.
  const Case cases[] = {
      {"any team may lift it", 1, 0x400, 0x800, 2, 0, 8, -8, true},
      {"9 units away in x", 1, 0x400, 0x800, 2, 0, 9, 0, false},
      {"9 units away in y", 1, 0x400, 0x800, 2, 0, 0, -9, false},
      {"cannot carry", 1, 0, 0x800, 2, 0, 0, 0, false},
      {"holds one already", 1, 0x500, 0x800, 2, 0, 0, 0, false},
      {"held already", 1, 0x400, 0x880, 2, 0, 0, 0, false},
      {"own team's, by its team", 1, 0x400, 0x1000, 1, 0, 0, 0, true},
      {"own team's, by another", 1, 0x400, 0x1000, 2, 0, 0, 0, false},
      {"own team's, with the cheat", 1, 0x400, 0x1000, 2, 0x4, 0, 0, true},
      {"no let at all", 1, 0x400, 0, 1, 0, 0, 0, false},
      {"the Council lifts anybody", 0, 0x400, 0, 2, 0, 8, 8, true},
      {"the Council, 9 away", 0, 0x400, 0, 2, 0, 9, 8, false},
  };
  const ActRef list = UseListArea({satPickup, ActRef::At(4 * 4).tag, satStop, 0, satDummy, 0});
  for (const Case& c : cases) {
    ResetWorld();
    Town();
    CheatFlags = c.cheats;
    OPPN* p = AddPerson(kCharWorker, c.team, 14, 6, list);
    // Assigned and not or-ed, so that no bit set by AddPerson can decide a case.
    p->flags2 = c.holder2;
    OPPN* t = AddPerson(kCharBrazier, c.targetTeam, 14, 6);
    t->xpos += c.dx;
    t->ypos += c.dy;
    t->flags2 = c.target2;
    p->targetOppn.set(t);
    p->subaction = satPickup;
    p->subactionList = ListAt(1);
    EXPECT_TRUE(Run(SatPickup, p).again);
    // A lift goes on behind the operand at word 2; a refusal jumps to word 4.
    EXPECT_EQ(p->subactionList, ListAt(c.lifts ? 2 : 4)) << c.what;
  }
  // Nobody to lift.
  OPPN* p = AddPerson(kCharWorker, 1, 14, 6, list);
  // The person may carry, but targetOppn was never set. An empty target takes the refusal branch
  // like any other.
  p->flags2 = 0x400;
  p->subaction = satPickup;
  p->subactionList = ListAt(1);
  Run(SatPickup, p);
  EXPECT_EQ(p->subactionList, ListAt(4));
}

TEST_F(WorkTest, SendDogOutSetsTheDogOnOnceAndAKennelMakesOne) {
  HOUSE* h = houses[2];  // plot 13..16 x 2..5
  CHARACTERS[kCharDog].maxHtk = 40;
  OPPN* intruder = AddPerson(kCharWorker, 2, 15, 4);
  // Without a dog or a kennel nothing is sent; within 30 days of the last dog's death neither.
  EXPECT_EQ(SendDogOut(h, intruder, nullptr), 0);
  h->products[kProductDogKennel] = 0x1F;
  Overlay(14, 3) = static_cast<uint16_t>(PRODUCTS[kProductDogKennel].spfxRow * 5 + 1);
  GameTime = 100;
  // 100 - 71 = 29 days is still too soon. Further down 70 makes it exactly 30, which is enough.
  h->lastDogDeath = 71;
  EXPECT_EQ(SendDogOut(h, intruder, nullptr), 0);
  int32_t x = 0, y = 0;
  EXPECT_EQ(FindHouseObjectCell(h, &x, &y), 1);
  // The point lies 4 units into the block in x and at its far edge in y, so 3 * 16 + 16 = 64
  // already counts as block 4.
  EXPECT_EQ(x, 14 * 16 + 4);
  EXPECT_EQ(y, 3 * 16 + 16);
  h->lastDogDeath = 70;
  ASSERT_EQ(SendDogOut(h, intruder, nullptr), 1);
  EXPECT_NE(h->flags2 & kHasDog2, 0);
  OPPN* dog = nullptr;
  // The last record of the list has no successor and is not a character, so the loop stops in
  // front of it.
  for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar; c = c->nextchar.get())
    if (c->oppntype == kCharDog) dog = c;
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->xpos, x);
  EXPECT_EQ(dog->ypos, y);
  EXPECT_EQ(dog->owner.get(), h);
  EXPECT_EQ(dog->teamno, 1);
  EXPECT_EQ(dog->task, 11);
  EXPECT_EQ(dog->subactionLoop, ListDogWake);
  EXPECT_EQ(dog->destOppn.get(), intruder);
  EXPECT_EQ(dog->stopRange, 16);
  // The dog is out: a chasing dog answers 0; an idle one on the grounds is sent again.
  OPPN* other = AddPerson(kCharGangster, 3, 15, 3);
  // The dog still has the first intruder in destOppn, so it is busy and a second intruder does not
  // draw it off.
  EXPECT_EQ(SendDogOut(h, other, nullptr), 0);
  dog->currSite.set(h);
  dog->destOppn = OppnRef{0};
  EXPECT_EQ(SendDogOut(h, other, nullptr), 1);
  EXPECT_EQ(dog->destOppn.get(), other);
  // A dog already out goes straight to the chase; only one fresh from the kennel starts with
  // ListDogWake.
  EXPECT_EQ(dog->subactionLoop, ListDogChase);
  EXPECT_EQ(dog->DestnX, other->xpos);
  // Going back, the dog walks to the kennel's point itself.
  SubactionCall call;
  SatFindKennel(dog, call);
  EXPECT_EQ(dog->DestnX, x);
  EXPECT_EQ(dog->DestnY, y);
  EXPECT_EQ(dog->destSite.get(), h);
  // A kennel without its item, or with the item but no kennel cell, has no cell.
  h->products[kProductDogKennel] = 0x0F;
  EXPECT_EQ(FindHouseObjectCell(h, &x, &y), 0);
  h->products[kProductDogKennel] = 0x10;
  Overlay(14, 3) = 0;
  EXPECT_EQ(FindHouseObjectCell(h, &x, &y), 0);
  // A failed search sets the point to zero and does not leave the one found before.
  EXPECT_EQ(y, 0);
}

TEST_F(WorkTest, RandomPointNearTakesAFreeCellInItsRingOrTheStartPoint) {
  ResetWorld();
  Map({"############", "#..........#", "#..........#", "#..xxx.....#", "#..........#",
       "############"});
  // The start point itself would give dx = 0 and fail the range check, so each of the 200 calls
  // must really have found a free cell.
  for (int i = 0; i < 200; ++i) {
    int32_t x = 0, y = 0;
    HOUSE* site = RandomPointNear(5 * 16, 2 * 16, 16, 48, &x, &y);
    const int32_t dx = x - 5 * 16, dy = y - 2 * 16;
    EXPECT_TRUE(std::abs(dx) >= 16 && std::abs(dx) <= 48) << dx;
    EXPECT_TRUE(std::abs(dy) >= 16 && std::abs(dy) <= 48) << dy;
    EXPECT_NE(MapFlags[(y >> 4) * MapWidth + (x >> 4)] & 0x10, 0);
    EXPECT_EQ(site, nullptr);
  }
  // On building ground the house there comes back with the point.
  Map({"####", "#..#", "####"});
  HOUSE* h = AddHouse(1, kHouseBrick, 1, 1, 2, 1);
  int32_t x = 0, y = 0;
  EXPECT_EQ(RandomPointNear(24, 24, 0, 16, &x, &y), h);
  // Nothing free near: after its draws the start point.
  Map({"#####", "#####", "#####"});
  const uint32_t seed = RndSeed;
  EXPECT_EQ(RandomPointNear(40, 24, 0, 16, &x, &y), nullptr);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 24);
  // The failed draws have still used up random numbers. The seed has to move in the same way each
  // time, or two runs from one seed would drift apart.
  EXPECT_NE(RndSeed, seed);
}

TEST_F(WorkTest, SiteFlagWordsTakeTheNegatedOperand) {
  // satSetHFlags -0x800 sets 0x800; satClrHFlags -0x4000 clears 0x4000.
  const ActRef list = UseListArea({satSetHFlags, 0u - 0x800u, satClrHFlags, 0u - 0x4000u, satStop, 0});
  HOUSE* h = houses[0];
  OPPN* p = AddPerson(kCharWorker, 1, 4, 3, list);
  p->currSite.set(h);
  SubStep(1);
  EXPECT_EQ(h->flags & 0x800, 0x800);
  EXPECT_EQ(h->flags & 0x4000, 0);
  EXPECT_EQ(p->subaction, satStop);
  // Without a site the clear does nothing.
  ResetWorld();
  Town();
  // The list words outlive ResetWorld. Word 2 is satClrHFlags, so this person skips the set, which
  // needs a site and ends fatally without one.
  p = AddPerson(kCharWorker, 1, 4, 6, ListAt(2));
  SubStep(1);
  EXPECT_EQ(p->subaction, satStop);
}

TEST_F(WorkTest, AMissingRecordNamesItsFieldAndSubaction) {
  struct Case {
    SatHandler handler;
    const char* text;
  };
  const Case cases[] = {
      {SatCollectPerson, "NULL destOppn in satCollectPerson of "},
      {SatHidePerson, "NULL destOppn in satHidePerson of "},
      {SatFindWaste, "NULL targetSite in satFindWaste of "},
      {SatRemoveWaste, "NULL currSite in satRemoveWaste of "},
      {SatMoreWaste, "NULL targetSite in satMoreWaste of "},
      {SatSetHFlags, "NULL currSite in satSetHFlags of "},
  };
  for (const Case& c : cases) {
    // The world is set up inside the callable, so the person exists where the fatal call is made.
    // AddPerson leaves the links empty, which is what each handler is meant to report.
    std::string log = testsupport::ExpectFatal([&] {
      ResetWorld();
      OPPN* p = AddPerson(kCharHoods, 1, 3, 0);
      p->subactionList = ListAt(1);
      SubactionCall call;
      c.handler(p, call);
    });
    EXPECT_NE(log.find(c.text), std::string::npos) << c.text << " / " << log;
  }
}

TEST_F(WorkTest, CollectedAndHiddenPersonsAndAnAbodesSuccess) {
  HOUSE* abode = AddHouse(0, kHouseHoods, 28, 4, 29, 5);
  TeamData[2].hq.set(houses[3]);
  OPPN* collector = AddPerson(kCharHoods, 1, 10, 6);
  OPPN* helper = AddPerson(kCharGangster, 2, 11, 6);
  helper->flags |= 0x80;
  // The link is used up by a collection, so it is set again before each further call in this test.
  SetDestOppn(collector, helper);
  collector->task = 3;
  Run(SatCollectPerson, collector);
  EXPECT_EQ(helper->subactionLoop, ListCollected);
  EXPECT_EQ(helper->flags & 0x80, 0u);
  // The hq is that of the helper's team 2, not of the collector's team 1. Once the collector owns
  // the abode, the abode comes first.
  EXPECT_EQ(helper->destSite.get(), houses[3]);  // no home of the collector: its team's hq
  EXPECT_EQ(collector->task, 0);
  EXPECT_FALSE(collector->destOppn);
  collector->owner.set(abode);
  helper->flags |= 0x80;
  SetDestOppn(collector, helper);
  Run(SatCollectPerson, collector);
  EXPECT_EQ(helper->destSite.get(), abode);

  GameTime = 77;
  SetDestOppn(collector, helper);
  Run(SatHidePerson, collector);
  EXPECT_EQ(helper->invisibility, 77);
  EXPECT_FALSE(collector->destOppn);

  // The abode counts the work and the success of the action offered in its second place; the
  // block of the site records the day.
  const UndesType& hoods = UNDESIRABLES[static_cast<size_t>(HOUSES[kHouseHoods].undesirable)];
  // The low part of the code is matched against the abode's offered actions; a match in place 1
  // raises successCounts[1] and leaves place 0 alone.
  collector->actioncode = 0x300 | hoods.actions[1];
  collector->currSite.set(houses[1]);
  const int32_t work = abode->work;
  Run(SatSuccess, collector);
  EXPECT_EQ(abode->work, work + 1);
  EXPECT_EQ(abode->successCounts[1], 1);
  EXPECT_EQ(abode->successCounts[0], 0);
  EXPECT_EQ(HBlkList[0].troubleDay, 77);
}

TEST_F(WorkTest, BuildersWorkOnTheirOwnSiteAndStandWhenIntrudersAreThere) {
  HOUSE* h = houses[0];
  OPPN* w = AddPerson(kCharWorker, 1, 4, 3);
  w->currSite.set(h);
  w->flags2 |= 0x20;
  const int32_t xp = w->experience;
  Run(SatBuild, w);
  EXPECT_EQ(w->fetchNext, 0);
  // Experience is capped at 100, so the expected value is right for a worker that starts near the
  // cap too.
  EXPECT_EQ(w->experience, std::min(100, xp + CHARACTERS[kCharWorker].experiencePerAction));
  h->intruders = 1;
  SubactionCall call = Run(SatBuild, w);
  // With an intruder on the site the worker gives up the build word: fetchNext asks for the next
  // one, and `again` stays false so that it is not run within the same call.
  EXPECT_EQ(w->fetchNext, 1);
  EXPECT_FALSE(call.again);
  Run(SatDoneRoad, w);
  EXPECT_EQ(w->activity, 15);
}

// Thirty workers, fixers, waste collectors and carriers on the fixture town: two runs from one
// seed end alike.
TEST_F(WorkTest, ABusyTownRunsAlikeTwice) {
  for (int32_t type : {kCharWorker, kCharFixer, kCharCousin}) CHARACTERS[type].maxHtk = 100;
  // Everything a run depends on is built inside the lambda. State that ResetWorld failed to put
  // back would change the second hash.
  auto run = [&] {
    ResetWorld();
    Town();
    // Strengths run from 2000 to 6000. With the half mark at 5000 the first three houses need a
    // dispatch, and the last two do not.
    for (int32_t i = 0; i < 5; ++i) houses[i]->strength = 2000 + 1000 * i;
    houses[2]->puddles = 4;
    // These four cells are the inner cells of houses[2], as many as its puddles count says.
    for (int32_t x = 14; x <= 15; ++x)
      for (int32_t y = 3; y <= 4; ++y) Overlay(x, y) = static_cast<uint16_t>(WasteSpfxBase + x);
    for (int32_t i = 0; i < 10; ++i) {
      OPPN* f = AddPerson(kCharFixer, 1, 2 + 2 * i, 6);
      f->tool = i % 2 ? kToolAutoTool : kToolFixerTool;
      f->flags |= 0x80;
      OPPN* w = AddPerson(kCharWorker, 1, 3 + 2 * i, 6, ListWork);
      w->DestnX = houses[i % 5]->plotX * 16;
      w->DestnY = houses[i % 5]->plotY * 16;
      w->flags2 |= 0x20;
      if (i >= 7) {  // three carriers fetching braziers any team may lift
        OPPN* brazier = AddPerson(kCharBrazier, 2, 20 + 2 * i, 1);
        brazier->flags2 |= 0x800;
        OPPN* c = AddPerson(kCharWorker, 1, 2 + 2 * i, 1, ListCarryToPoint);
        c->flags2 |= 0x400;
        c->targetOppn.set(brazier);
        c->NextDestX = static_cast<int16_t>(2 * 16 + 8);
        c->NextDestY = static_cast<int16_t>(1 * 16 + 8);
        continue;
      }
      OPPN* t = AddPerson(kCharCousin, 1, 2 + 2 * i, 1);
      t->owner.set(houses[i % 5]);
      // Both are moved onto the house's inner cells (14, 3) and (15, 3), so they start at home
      // among the waste and work under the home limit.
      if (i < 2) {  // two of them live in the littered house
        t->owner.set(houses[2]);
        t->xpos = (14 + i) * 16 + 8;
        t->ypos = 3 * 16 + 8;
        t->currSite.set(houses[2]);
      }
    }
    SubStep(4000);
    return WorldHash();
  };
  const uint64_t first = run();
  // The town did work: repairs were paid for and the waste went.
  EXPECT_GT(TeamData[1].spending[0][8], 0);
  // Without these two checks a town in which nobody did anything would also hash alike twice.
  EXPECT_LT(houses[2]->puddles, 4);
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace behaviourtest
