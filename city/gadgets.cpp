// Products installed in houses and their charges, what an upgrade needs, and the protected
// houses of each team.
#include <algorithm>

#include "behaviour/house_places.h"
#include "city/entering.h"
#include "city/house_commands.h"
#include "city/tables/upgrade_needs.h"
#include "city/tenants_internal.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "world/local_events.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

using namespace tenancy;

namespace {

constexpr int32_t kFreshCharges = 100;
constexpr int32_t kMostNibble = 15;
constexpr uint32_t kCheatUpgrades = 0x1000;
// A protected list is never longer than the houses there can be.
constexpr int32_t kMostProtected = 318;

void HouseShown(const HOUSE* h) {
  PostHouseEvent(LocalEventKind::kHouseChanged, h);
}

// One installed item of the slot is used up: the next gets fresh charges.
void DropInstalled(HOUSE* h, int32_t slot) {
  // The high four bits of a slot count installed items, the low four are a separate count. From
  // 0x23 one item is dropped to leave 0x13 with 100 charges; after the last item the charges are
  // 0.
  const int32_t installed = h->products[slot] >> 4;
  if (installed > 0) h->products[slot] = static_cast<uint8_t>(((installed - 1) << 4) | (h->products[slot] & 0xF));
  h->productCharges[slot] = installed > 1 ? kFreshCharges : 0;
}

}  // namespace

void UseHouseGadget(HOUSE* house, int32_t product, int32_t charges) {
  const int32_t slot = ProductSlot(product);
  if (!house || slot < 0) return;
  // Use beyond what is left is not carried over to the next item: with 5 charges left, using 8
  // ends this item and the next starts at 100.
  const int32_t left = house->productCharges[slot] - charges;
  if (left > 0) {
    // The charge is stored in one byte, hence the limit of 255.
    house->productCharges[slot] = static_cast<uint8_t>(std::min(left, 255));
    HouseShown(house);
    return;
  }
  house->productCharges[slot] = 0;
  if (PRODUCTS[static_cast<size_t>(product)].intoHouse) {
    DropInstalled(house, slot);
  } else {
    // A product that stands on the plot is looked for tile by tile, with (plotX, plotY) as the far
    // corner. RemoveGadgetObject drops the installed item itself, so DropInstalled must not be
    // called here too.
    for (int32_t y = house->plotY - house->plotD1; y <= house->plotY; ++y)
      for (int32_t x = house->plotX - house->plotW1; x <= house->plotX; ++x)
        if (CellHoldsProduct(x, y, product)) {
          RemoveGadgetObject(product, house, x, y);
          return;
        }
  }
  HouseShown(house);
}

void RemoveGadgetObject(int32_t product, HOUSE* house, int32_t x, int32_t y) {
  if (!ProductRow(product) || !OnMap(x, y)) return;
  const ProductType& p = PRODUCTS[static_cast<size_t>(product)];
  if (product == kProductTubeSite) {
    // A tube site is found by its tile, so it needs no house.
    for (int32_t i = 0; i < NumTubeSites && i < kMaxTubeSites; ++i) {
      if (TubeList[i].x != x || TubeList[i].y != y) continue;
      const int32_t team = TubeList[i].team;
      const int32_t block = FindHBlk(x, y);
      if (block >= 0 && team >= 0 && team < 5 && HBlkList[block].deliveredPerTeam[team] > 0)
        --HBlkList[block].deliveredPerTeam[team];
      // Closing the gap keeps the order of the other sites but shifts their indices, so the loop
      // has to stop after it.
      std::copy(TubeList + i + 1, TubeList + NumTubeSites, TubeList + i);
      --NumTubeSites;
      break;
    }
  } else if (house) {
    const int32_t slot = ProductSlot(product);
    const bool tree = product >= kProductPineTree1 && product <= kProductAppleTree6;
    if (slot >= 0 && tree) {
      // Trees are counted in the low four bits. The test for zero keeps the subtraction from
      // borrowing from the high four.
      if (house->products[slot] & 0xF) --house->products[slot];
    } else if (slot >= 0) {
      DropInstalled(house, slot);
    }
  }
  const int32_t cell = y * MapWidth + x;
  // The variant must be read before the cell is cleared, because the loose object takes its colour
  // from it.
  const int32_t variant = SpfxMap[cell] < kOverlayHouse ? SpfxMap[cell] % 5 : 0;
  SpfxMap[cell] = 0;
  // The object's tile is the corner with the largest x and y: width 2 and depth 3 at (10, 10) free
  // x 9..10 and y 8..10. A size of 0 counts as 1.
  for (int32_t ty = y - std::max(p.depth, 1) + 1; ty <= y; ++ty)
    for (int32_t tx = x - std::max(p.width, 1) + 1; tx <= x; ++tx)
      if (OnMap(tx, ty)) MapFlags[ty * MapWidth + tx] |= kMapFree;
  CheckTileOnScreen(x, y);
  if (OPPN* loose = NewAnimOppnAt(x * 16 + 8, y * 16 + 8, SeqEntryRef(SE_seqCarriedObject))) {
    loose->gfx = static_cast<uint32_t>(p.objectSprites[0]);
    loose->teamremap = variant;
  }
}

void InstallDeliveredProduct(int32_t product, int32_t x, int32_t y) {
  if (!ProductRow(product)) return;
  HOUSE* h = FindSiteAt(16 * x, 16 * y);
  if (product == kProductTubeSite) {
    for (int32_t i = 0; i < NumTubeSites && i < kMaxTubeSites; ++i)
      if (TubeList[i].x == x && TubeList[i].y == y) TubeList[i].active = 1;
    return;
  }
  if (!h) return;
  // In a house awaiting a tenant the trap is spent at once: the tenant type becomes empty, the
  // waiting time starts anew, and no item is added to the slot.
  if (product == kProductMouseTrap && (h->flags & kHouseAwaitingTenant)) {
    h->tenantSince = GameTime;
    h->tenantType = kTenantEmpty;
    h->flags &= ~kInfestedMark;
    return;
  }
  if (product == kProductGhostGunk) return;
  const int32_t slot = ProductSlot(product);
  if (slot < 0) return;
  // One more installed, one fewer on its way: the nibbles never borrow from each other.
  int32_t installed = h->products[slot] >> 4, coming = h->products[slot] & 0xF;
  // The count stops at 15, the most four bits hold. A slot of 0x12 becomes 0x21: one more
  // installed, one fewer coming.
  installed = std::min(installed + 1, kMostNibble);
  if (coming > 0) --coming;
  h->products[slot] = static_cast<uint8_t>((installed << 4) | coming);
  // An item already in use keeps its remaining charges; only an empty slot starts at 100.
  if (h->productCharges[slot] == 0) h->productCharges[slot] = kFreshCharges;
  if (PRODUCTS[static_cast<size_t>(product)].intoHouse && h->pendingDeliveries > 0) --h->pendingDeliveries;
  HouseShown(h);
}

int32_t AvailableProducts(int32_t product, int32_t team) {
  if (!ProductRow(product) || !TeamRecordIndex(team) || !TeamData) return 0;
  const TeamRecord& t = TeamData[team];
  int32_t count = t.productStock[product] - t.productsOnOrder[product];
  const HOUSE* factory = FirstHouse([&](const HOUSE* h) { return h->owner == team && h->type == kHouseGadget; });
  if (factory) {
    const OPPN* carrier = factory->tenantOppn.get();
    // The load counts only while the carrier holds this same product: stock 5, orders 2 and 3
    // carried give 6.
    if (carrier && carrier->id != 0 && carrier->objcarried == product) count += carrier->numcarried;
  }
  return count;
}

int32_t UpgradeRequirementsMet(const HOUSE* house) {
  if (!house || house->state != kHouseComplete) return 0;
  const auto need = std::find_if(UpgradeNeeds.begin(), UpgradeNeeds.end(),
                                 [&](const UpgradeNeed& n) { return n.type == house->type; });
  if (need == UpgradeNeeds.end()) return 0;
  // The cheat comes after the type check, so a type without needs still gives 0.
  if (CheatFlags & kCheatUpgrades) return 1;
  bool met = true;
  for (int32_t p : need->charged) {
    // A negative entry ends the list of products that must hold a charge.
    if (p < 0) break;
    if (!Charged(house, p)) met = false;
  }
  // The count must exceed the limit: with manyMoreThan at 2, three items are needed.
  if (need->manyOf >= 0 && Installed(house, need->manyOf) <= need->manyMoreThan) met = false;
  if (need->deathOnPlot && std::all_of(std::begin(house->deathCounts), std::end(house->deathCounts),
                                       [](uint8_t n) { return n == 0; }))
    met = false;
  if (need->capital) {
    if (!TeamRecordIndex(house->owner)) return 0;
    const TeamRecord& t = TeamData[house->owner];
    // The loan is taken off the cash in 64 bits. Cash 50000 with a loan of 20000 just meets a
    // capital of 30000.
    if (int64_t{t.cash} - t.loan < need->capital) met = false;
  }
  return met ? 1 : -1;
}

void ProtectAdd(HOUSE* house) {
  if (!house) FatalErrorWith("NULL hptr in ProtectAdd()", "");
  // Adding a marked house again could link the chain into a loop. ProtectRemove searches the list
  // of the owner at that time, so a house must leave the list before its owner changes.
  if ((house->flags2 & kProtectedMark) || !TeamRecordIndex(house->owner)) return;
  TeamRecord& t = TeamData[house->owner];
  // The old head has to be saved in the house before the house replaces it.
  house->nextProtected = t.firstProtected;
  t.firstProtected.set(house);
  house->flags2 |= kProtectedMark;
}

int32_t ProtectRemove(HOUSE* house) {
  if (!house || !(house->flags2 & kProtectedMark)) return 0;
  if (TeamRecordIndex(house->owner)) {
    TeamRecord& t = TeamData[house->owner];
    if (t.firstProtected.get() == house) {
      t.firstProtected = house->nextProtected;
    } else {
      HOUSE* before = t.firstProtected.get();
      // The limit on links ends the search even if the chain runs in a circle.
      for (int32_t links = 0; before && links < kMostProtected; ++links) {
        if (before->nextProtected.get() == house) {
          before->nextProtected = house->nextProtected;
          break;
        }
        before = before->nextProtected.get();
      }
    }
  }
  // Link and mark are cleared whether or not the house was found in the list, so ProtectAdd can
  // take it again.
  house->nextProtected = HouseRef{0};
  house->flags2 &= ~kProtectedMark;
  return 1;
}
