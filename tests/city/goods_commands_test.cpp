// Ordered objects and their delivery rings, the factories' production queue, and a team taken
// out of play.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "behaviour/house_places.h"
#include "city/deliveries.h"
#include "platform/balance_file.h"
#include "tests/city/house_commands_fixture.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

namespace citytest {
namespace {

// Gives two products the fixed properties that the tests below reckon with: a tree that stands on
// the map and an oven that goes into a house. Their sizes, clearances and ground needs decide
// which orders fit, so changing them here changes the expected tiles and markers.
class GoodsTest : public HouseCommandsTest {
 protected:
  void SetUp() override {
    HouseCommandsTest::SetUp();
    // The marker's overlay value is built from this row: 5 * 40 plus the team, with 0xC000 added.
    DeliveryMarkerRow = 40;
    // A tree set down on the map, 1 by 1, needing free buildable ground and a 2 by 2 clearance.
    ProductType& tree = PRODUCTS[kProductPineTree1];
    tree.width = tree.depth = 1;
    tree.marginX = tree.marginY = 0;
    tree.tileMask = 0x14;
    tree.tileValue = 0x14;
    tree.clearX = tree.clearY = 2;
    tree.countsAs = kProductPineTree1;
    tree.intoHouse = 0;
    // An oven goes into the house under the cursor.
    ProductType& oven = PRODUCTS[kProductOven];
    oven.width = oven.depth = 1;
    oven.tileMask = oven.tileValue = 0;
    oven.clearX = oven.clearY = 0;
    oven.countsAs = kProductOven;
    oven.intoHouse = 1;
  }
  // Lists the product of every ring entry, so that a test can compare the whole ring before and
  // after a refused order.
  static std::vector<int32_t> Products(const DeliveryOrder* ring) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < kDeliveryEntries; ++i) out.push_back(ring[i].product);
    return out;
  }
};

TEST_F(GoodsTest, AnOrderIsRecordedCountedAndMarked) {
  // A tree on the diner's plot: the site counts it, the tiles behind it lose their free mark and
  // a walker heading there is moved west out of them.
  OPPN* walker = AddPerson(kCharWorker, kTeamGreen, 10, 8);
  walker->destSite.set(diner);
  // With a clearance of 2 by 2 reaching towards lower x and y, the tiles affected are (7, 2) to
  // (8, 3).
  const int32_t x = 8, y = 3;
  walker->DestnX = 16 * x + 4;
  walker->DestnY = 16 * y + 4;
  walker->saDestX = 16 * x + 10;
  walker->saDestY = 16 * y;

  ASSERT_EQ(QueueTeamDelivery(kProductPineTree1, x, y, kTeamGreen), 1);

  const DeliveryOrder* ring = Ring(kTeamGreen);
  EXPECT_EQ(ring[0].product, kProductPineTree1);
  EXPECT_EQ(ring[0].x, x);
  EXPECT_EQ(ring[0].y, y);
  EXPECT_EQ(TeamData[kTeamGreen].deliveryTail, 1);
  EXPECT_EQ(TeamData[kTeamGreen].productsOnOrder[kProductPineTree1], 1);
  EXPECT_EQ(TeamData[kTeamGreen].deliveriesPending, 1);
  EXPECT_EQ(diner->products[kProductPineTree1], 1);
  // Scans one tile beyond the clearance on every side, to show that the mark is lost there and
  // nowhere else.
  for (int32_t ty = 1; ty <= 4; ++ty)
    for (int32_t tx = 6; tx <= 9; ++tx) {
      const bool behind = tx > x - 2 && tx <= x && ty > y - 2 && ty <= y;
      EXPECT_EQ((MapFlags[ty * MapWidth + tx] & 0x10) == 0, behind) << tx << "," << ty;
    }
  // Moved by the clearance's width of two tiles with the offset inside the tile kept: 132 becomes
  // 100, and the second destination goes from 138 to 106.
  EXPECT_EQ(walker->DestnX, 16 * (x - 2) + 4);
  EXPECT_EQ(walker->saDestX, 16 * (x - 2) + 10);
  EXPECT_EQ(SpfxMap[y * MapWidth + x], 5 * 40 + kTeamGreen + 0xC000);
  bool marker = false;
  for (const OPPN* o : MainList())
    if (o->gfx == 0x44000F1u && o->teamremap == kTeamGreen && o->xpos == 16 * x) marker = true;
  EXPECT_TRUE(marker);

  // An oven goes into the house: counted there, no marker and the overlay untouched.
  ASSERT_EQ(QueueTeamDelivery(kProductOven, 7, 2, kTeamGreen), 1);
  EXPECT_EQ(diner->pendingDeliveries, 1);
  EXPECT_EQ(diner->products[kProductOven], 1);
  EXPECT_EQ(SpfxMap[2 * MapWidth + 7], 0);
  // The team's count takes in both kinds of order, while the house's own pending count above takes
  // only the oven.
  EXPECT_EQ(TeamData[kTeamGreen].deliveriesPending, 2);
}

TEST_F(GoodsTest, AFullRingReusesTheNearestFreeEntryBehindTheTail) {
  TeamRecord& t = TeamData[kTeamRed];
  DeliveryOrder* ring = Ring(kTeamRed);
  // The tail is where the next order goes. Advancing it from 4 to 5 would make it equal to the
  // head, so the ring counts as full one entry early.
  t.deliveryHead = 5;
  t.deliveryTail = 4;  // one short of the head: full
  ring[1].product = ring[2].product = -1;
  ring[5].product = -1;  // the head's own entry is never taken

  ASSERT_EQ(QueueTeamDelivery(kProductOven, 20, 9, kTeamRed), 1);
  // The search runs backwards from the tail at 4, so entry 2 is found before entry 1.
  EXPECT_EQ(ring[2].product, kProductOven);
  ASSERT_EQ(QueueTeamDelivery(kProductOven, 20, 10, kTeamRed), 1);
  EXPECT_EQ(ring[1].product, kProductOven);
  EXPECT_EQ(ring[1].y, 10);
  // Filling a gap leaves the tail alone; only an order added at the end moves it.
  EXPECT_EQ(t.deliveryTail, 4);

  const std::vector<int32_t> before = Products(ring);
  // Entry 5 is still free, yet the order is refused because that entry is the head's. A refusal
  // must leave ring, tail and counts as they were.
  EXPECT_EQ(QueueTeamDelivery(kProductOven, 20, 11, kTeamRed), 0);
  EXPECT_EQ(Products(ring), before);
  EXPECT_EQ(t.deliveryTail, 4);
  EXPECT_EQ(t.deliveriesPending, 2);
  EXPECT_EQ(t.productsOnOrder[kProductOven], 2);
}

TEST_F(GoodsTest, TubeSitesAreListedAndCountedUpTo128) {
  ASSERT_EQ(QueueTeamDelivery(kProductTubeSite, 14, 9, kTeamRed), 1);
  ASSERT_EQ(NumTubeSites, 1);
  EXPECT_EQ(TubeList[0].x, 14);
  EXPECT_EQ(TubeList[0].y, 9);
  // Ordering lists the site at once but leaves it inactive.
  EXPECT_EQ(TubeList[0].active, 0);
  EXPECT_EQ(TubeList[0].team, kTeamRed);
  EXPECT_EQ(HBlkList[redBlock].deliveredPerTeam[kTeamRed], 1);

  // Only the count is raised; the refusal depends on it and not on what the entries hold.
  NumTubeSites = kMaxTubeSites;
  // A copy, not a reference, so it keeps the values from before the refused order.
  const TeamRecord before = TeamData[kTeamRed];
  const std::vector<int32_t> ring = Products(Ring(kTeamRed));
  // The limit has to be checked before anything is written: a late refusal would leave an entry in
  // the ring or a raised count for a site that was never listed.
  EXPECT_EQ(QueueTeamDelivery(kProductTubeSite, 15, 9, kTeamRed), 0);
  EXPECT_EQ(NumTubeSites, kMaxTubeSites);
  EXPECT_EQ(Products(Ring(kTeamRed)), ring);
  EXPECT_EQ(TeamData[kTeamRed].deliveryTail, before.deliveryTail);
  EXPECT_EQ(TeamData[kTeamRed].deliveriesPending, before.deliveriesPending);
  EXPECT_EQ(HBlkList[redBlock].deliveredPerTeam[kTeamRed], 1);
}

TEST_F(GoodsTest, PlaceObjectNeedsAFittingFootprintAndNobodyInTheClearance) {
  struct Case {
    const char* name;
    int32_t x, y;
    bool overlayTaken;   // the footprint's overlay cell holds something
    bool personBehind;   // a character stands in the clearance
    bool ringFull;
    bool ordered;
    std::vector<int32_t> feedback;
  };
  // Only a full ring gives the player a message, 669. The other refusals are silent, and none of
  // them counts a delivery or shows a status.
  const Case cases[] = {
      {"fits", 10, 9, false, false, false, true, {}},
      {"overlayTaken", 10, 9, true, false, false, false, {}},
      {"someoneBehind", 10, 9, false, true, false, false, {}},
      {"offTheMap", 24, 9, false, false, false, false, {}},
      {"ringFull", 10, 9, false, false, true, false, {669}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh map and ring, since an accepted order or a filled overlay cell would
    // spoil the next one.
    Rebuild();
    if (c.overlayTaken) SpfxMap[c.y * MapWidth + c.x] = 7;
    // One tile towards lower x is outside the 1 by 1 footprint but inside the 2 by 2 clearance.
    if (c.personBehind) AddPerson(kCharGangster, kTeamRed, c.x - 1, c.y);
    // The rebuilt ring has its tail at 0, so a head at 1 is one step ahead and leaves no room.
    if (c.ringFull) TeamData[kTeamGreen].deliveryHead = 1;
    Execute({663, kTeamGreen, kProductPineTree1, static_cast<uint16_t>(c.x),
             static_cast<uint16_t>(c.y)});
    EXPECT_EQ(TeamData[kTeamGreen].deliveriesPending, c.ordered ? 1 : 0);
    EXPECT_EQ(Shown().feedback, c.feedback);
    const std::string named =
        Text(PRODUCTS[kProductPineTree1].nameText) + " " + Text(684);
    EXPECT_EQ(Statuses(), c.ordered ? std::vector<std::string>{named} : std::vector<std::string>{});
  }
}

TEST_F(GoodsTest, ManufactureQueuesUpToFourProductsUnderTheStockLimit) {
  for (int32_t p : {kProductOven, kProductStill, kProductCurtain, kProductLight, kProductBed}) {
    PRODUCTS[p].itemsPerBatch = 2;
    PRODUCTS[p].stockLimit = 10;
  }
  HOUSE* factory = AddHouse(kTeamGreen, kHouseGadget, 6, 6, 10, 10);
  // Nothing is being made, so every order goes to the team's queue and not to the count kept in
  // the house.
  factory->workShown = -1;
  TeamRecord& t = TeamData[kTeamGreen];
  auto order = [&](int32_t product) {
    Execute(OnHouse(846, factory, {static_cast<uint16_t>(product)}));
  };
  for (int32_t p : {kProductOven, kProductStill, kProductCurtain, kProductLight}) order(p);
  ASSERT_EQ(t.manufactureCount, 4);
  order(kProductBed);  // a fifth: ignored without a word
  EXPECT_EQ(t.manufactureCount, 4);
  EXPECT_TRUE(Shown().feedback.empty());

  // Batches of 2 against a limit of 10, from the signed stock byte.
  struct Case {
    // An order passes while stock + 2 * (quantity + 1) is at most 10. With stock 0, a quantity of
    // 4 gives exactly 10 and passes, and 5 gives 12 and fails. A stock of -2 lets 5 through; read
    // as unsigned it would be 254 and refuse everything.
    int32_t stock;
    int32_t quantity;  // already due
    bool accepted;
  };
  // 0xFE is a stock of -2.
  for (const Case& c : {Case{0, 4, true}, Case{0, 5, false}, Case{0xFE, 5, true}, Case{9, 0, false},
                        Case{8, 0, true}}) {
    SCOPED_TRACE(c.stock);
    // Messages and the visited mark stay from one case to the next, so both are cleared before
    // each order.
    Shown().feedback.clear();
    factory->visited = 0;
    t.productStock[kProductOven] = static_cast<uint8_t>(c.stock);
    // The oven was queued first, so its quantity is in entry 0.
    t.manufactureQuantity[0] = static_cast<uint8_t>(c.quantity);
    order(kProductOven);
    EXPECT_EQ(t.manufactureQuantity[0], c.quantity + (c.accepted ? 1 : 0));
    EXPECT_EQ(factory->visited, c.accepted ? 1 : 0);
    EXPECT_EQ(Shown().feedback, c.accepted ? std::vector<int32_t>{} : std::vector<int32_t>{670});
  }

  // The product being made counts its batches in the house.
  factory->workShown = kProductBed;
  // In a factory this field holds the batches still due of the product being made. The same limit
  // applies: the fifth batch brings 10 and passes, the sixth would bring 12. The full queue does
  // not matter, as no new entry is needed.
  factory->childrenBorn = 4;
  t.productStock[kProductBed] = 0;
  order(kProductBed);
  EXPECT_EQ(factory->childrenBorn, 5);
  order(kProductBed);
  EXPECT_EQ(factory->childrenBorn, 5);
  EXPECT_EQ(t.manufactureCount, 4);
}

TEST_F(GoodsTest, StopManufactureRemovesEveryEntryOfTheProduct) {
  HOUSE* factory = AddHouse(kTeamGreen, kHouseGadget, 6, 6, 10, 10);
  TeamRecord& t = TeamData[kTeamGreen];
  t.manufactureCount = 4;
  // The product to stop sits in entries 0 and 2, apart from each other, so one removal is not
  // enough. The entries left must close up in their order, each with its own quantity.
  const uint8_t products[4] = {kProductStill, kProductLight, kProductStill, kProductBed};
  const uint8_t quantities[4] = {1, 2, 4, 3};
  for (int32_t i = 0; i < 4; ++i) {
    t.manufactureProduct[i] = products[i];
    t.manufactureQuantity[i] = quantities[i];
  }
  // The factory is also working on that product, so stopping it has to clear the work done and the
  // batches due in the house.
  factory->workShown = kProductStill;
  factory->work = 500;
  factory->childrenBorn = 2;
  Execute(OnHouse(847, factory, {kProductStill}));
  EXPECT_EQ(t.manufactureCount, 2);
  EXPECT_EQ(t.manufactureProduct[0], kProductLight);
  EXPECT_EQ(t.manufactureQuantity[0], 2);
  EXPECT_EQ(t.manufactureProduct[1], kProductBed);
  EXPECT_EQ(t.manufactureQuantity[1], 3);
  EXPECT_EQ(factory->work, 0);
  EXPECT_EQ(factory->childrenBorn, 0);
  EXPECT_EQ(factory->visited, 1);
}

TEST_F(GoodsTest, EliminateTeamEndsItsPeopleHandsItsHousesAndEstatesToTheCouncil) {
  struct Case {
    const char* name;
    int32_t team;
    bool computer;
  };
  for (const Case& c : {Case{"computer", kTeamRed, true}, Case{"human", kTeamGreen, false}}) {
    SCOPED_TRACE(c.name);
    Rebuild();
    if (c.computer)
      Computer(c.team);
    else
      Human(c.team);
    Computer(kTeamBlue);
    // Built after both teams have been set as computer or human.
    BuildTeamLists();
    // Fixes the day from which the sale day of the houses handed over is reckoned: 500 - 30 = 470.
    GameTime = 500;
    HOUSE* hq = TeamData[c.team].hq.get();
    HOUSE* home = AddHouse(c.team, kHouseDiner1, hq->plotX + 1, 7, hq->plotX + 4, 10);
    home->flags |= kHouseAwaitingTenant;  // nobody to move out yet
    HOUSE* ruin = AddHouse(c.team, kHouseDiner1, hq->plotX + 1, 1, hq->plotX + 3, 3);
    // A house already dying is not handed over and keeps its old owner.
    ruin->state = kHouseDying;
    OPPN* outside = AddPerson(kCharGangster, c.team, hq->plotX + 2, 6);
    // Placed just off the plot but marked as inside the house below, so the position check can
    // tell whether he was really put out at the house.
    OPPN* inside = AddPerson(kCharWorker, c.team, hq->plotX - 1, hq->plotY - 1);
    inside->currSite.set(hq);
    inside->sqf_inhouse = 1;
    OPPN* done = AddPerson(kCharWorker, c.team, hq->plotX + 2, 6);
    // This flag marks a person already done with the team, who must not be made to die again.
    done->flags2 |= OF2_DESTRPART2;
    OPPN* rival = AddPerson(kCharWorker, kTeamBlue, 2, 10);
    // Both houses get the same tenants, so the waiting flag is the only thing that can account for
    // their different outcome.
    for (HOUSE* h : {hq, home}) {
      h->flags |= kHouseResidential;
      h->tenantType = kTenantLevel1A;
    }
    TeamData[c.team].cadets[0] = 4;
    TeamData[c.team].cadets[1] = 2;
    const int32_t block = c.team == kTeamRed ? redBlock : greenBlock;

    EliminateTeam(c.team);

    // Its people start dying; the rival and the one already done with its team do not.
    EXPECT_EQ(outside->subactionLoop, ListDie);
    EXPECT_EQ(inside->subactionLoop, ListDie);
    EXPECT_NE(rival->subactionLoop, ListDie);
    EXPECT_NE(done->subactionLoop, ListDie);
    EXPECT_EQ(inside->sqf_inhouse, 0);
    // He must come out on the plot or in the door's column. The shift by 4 turns map units into
    // tiles.
    EXPECT_TRUE(PlotHolds(hq, inside->xpos >> 4, inside->ypos >> 4) ||
                (inside->xpos >> 4) == hq->doorX);
    for (HOUSE* h : {hq, home}) {
      EXPECT_EQ(h->owner, kTeamCouncil);
      EXPECT_EQ(h->saleDay, 500 - 30);
    }
    EXPECT_EQ(ruin->owner, c.team);
    // The headquarters' tenants leave; not the home still waiting.
    EXPECT_EQ(hq->tenantType, kTenantEmpty);
    EXPECT_EQ(home->tenantType, kTenantLevel1A);
    EXPECT_EQ(TeamData[c.team].cadets[0], 0);
    // Only the first cadet count is cleared; the second is kept.
    EXPECT_EQ(TeamData[c.team].cadets[1], 2);
    EXPECT_TRUE(TeamData[c.team].flags & kTeamFlagOutOfPlay);
    EXPECT_EQ(HBlkList[block].owner, kTeamCouncil);
    // Only a computer team loses its active mark and its place in the list. A human team keeps
    // both, though it too is flagged as out of play.
    EXPECT_EQ(TEAMS[c.team].Active, c.computer ? 0 : 1);
    bool listed = false;
    // Entry 0 holds the number of teams and the teams themselves start at 1, so the loop includes
    // the count.
    for (int32_t i = 1; i <= GameData.ActiveTeams[0]; ++i)
      listed |= GameData.ActiveTeams[i] == c.team;
    EXPECT_EQ(listed, !c.computer);
  }
}

}  // namespace
}  // namespace citytest
