// Carrying and household subactions: products taken off the map and delivered onto it, waste
// cleared from a house's grounds, and characters picked up and let go.
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/spfx_types.h"
#include "world/delivery_rings.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/script_image.h"
#include "world/step_counters.h"

namespace {

constexpr int32_t kRemoveSound = 26;
constexpr uint32_t kPlacedObject = 0x4000000;  // objcarried of a placed product's object
constexpr int32_t kWasteKinds = 20;
constexpr int32_t kBag = 39;
constexpr int32_t kBagsAway = 8;   // bags a collector takes from another house
constexpr int32_t kBagsAtHome = 1;
// SatRemoveWaste clears both marks together, once the house has neither waste nor water left.
constexpr int32_t kWaterMarks = kHouseFlooded | kHouseSeeping;
// flags2 of carrying.
constexpr uint32_t kCanCarry = 0x400;
// This bit and kOwnTeamLifts are read from the character to be lifted, whereas kCanCarry is read
// from the one who lifts.
constexpr uint32_t kAnyTeamLifts = 0x800;
constexpr uint32_t kOwnTeamLifts = 0x1000;
// A bit of CheatFlags, not of flags2: it lets a person lift another team's kOwnTeamLifts
// characters.
constexpr uint32_t kCheatLiftAny = 0x4;
constexpr int32_t kLiftReach = 8;

// The block worked on: the person's own, or its neighbour in direction taskcount 0..3.
struct Cell {
  int32_t x, y;
};
// Cells are 16 map units wide, hence the shift by 4. A taskcount outside 0..3 means the person's
// own cell. The result may lie off the map, so read it through OverlayAt before using it as an
// index.
Cell WorkCell(const OPPN* p) {
  Cell c{p->xpos >> 4, p->ypos >> 4};
  if (p->taskcount >= 0 && p->taskcount <= 3) {
    c.x += kFacingDx[p->taskcount];
    c.y += kFacingDy[p->taskcount];
  }
  return c;
}

// The overlay value of a cell; kOverlayHouse off the map, which no search takes.
int32_t OverlayAt(Cell c) {
  return SpfxMap && OnMap(c.x, c.y) ? SpfxMap[c.y * MapWidth + c.x] : kOverlayHouse;
}

// The map-object code of an object's overlay value; 0 for none.
int32_t CodeOf(int32_t v) {
  // Five consecutive overlay values share one SpfxTypes row, and the remainder tells them apart:
  // 37 is row 7, remainder 2. For a delivery marker the remainder is the team.
  const int32_t row = v / 5;
  return v > 0 && v < kOverlayHouse && row < kSpfxTableSize ? SpfxTypes[row].code : 0;
}

// The ring entry of the team's pending order for cell c, from head to tail; -1 for none.
int32_t PendingOrderAt(int32_t team, Cell c) {
  const DeliveryOrder* ring = DeliveryRing(team);
  if (!ring || team >= kTeamRecords) return -1;
  const TeamRecord& t = TeamData[team];
  // Head equal to tail means no pending orders. The count n ends the walk after one full turn even
  // if the tail is never met, and entries with a negative product are passed over.
  for (int32_t i = t.deliveryHead, n = 0; i != t.deliveryTail && n < kDeliveryEntries;
       i = (i + 1) % kDeliveryEntries, ++n) {
    if (i < 0 || i >= kDeliveryEntries) break;
    if (ring[i].product >= 0 && ring[i].x == c.x && ring[i].y == c.y) return i;
  }
  return -1;
}

// The first offered product whose placed object has `code`; -1 for none.
int32_t ProductOfCode(int32_t code) {
  for (int32_t k = 0; k < kProductTypeCount; ++k)
    if (PRODUCTS[static_cast<size_t>(k)].present && PRODUCTS[static_cast<size_t>(k)].spfxCode == code)
      return k;
  return -1;
}

// Waste of the house's inner plot cells (the edge rows and columns left out), rows from the
// front; the `n`th becomes the destination. Nothing changes without that many.
void FindWasteCell(OPPN* p, HOUSE* house, int32_t n) {
  // With plotY 20 and plotD1 6 this visits rows 19 down to 15.
  for (int32_t y = house->plotY - 1; y >= house->plotY - house->plotD1 + 1; --y)
    for (int32_t x = house->plotX - 1; x >= house->plotX - house->plotW1 + 1; --x) {
      // The countdown stands last in the test, so only waste cells use it up: n = 2 passes over
      // two waste cells and takes the third.
      const int32_t v = OverlayAt({x, y});
      if (v < WasteSpfxBase || v >= WasteSpfxBase + kWasteKinds || n-- != 0) continue;
      // The middle of the 16-unit cell.
      p->DestnX = x * 16 + 8;
      p->DestnY = y * 16 + 8;
      p->destSite.set(house);
      return;
    }
}

}  // namespace

// Takes away either a delivery marker, by closing the order behind it, or a placed product, found
// by its map-object code. The subaction ends in each case, also when the cell held neither.
void SatRemoveObject(OPPN* p, SubactionCall& call) {
  const Cell c = WorkCell(p);
  const int32_t v = OverlayAt(c);
  const int32_t code = v < kOverlayHouse ? CodeOf(v) : 0;
  int32_t product = -1;
  if (code == kDeliveryMarkerCode)
    product = CloseDeliveryOrder(v % 5, PendingOrderAt(v % 5, c));
  else if (code != 0)
    product = ProductOfCode(code);
  if (product >= 0) {
    if (LifeCalls.removeGadgetObject)
      LifeCalls.removeGadgetObject(product, FindSiteAt(c.x * 16 + 8, c.y * 16 + 8), c.x, c.y);
    // The sound is played only while the person has a pRegion.
    if (p->pRegion) PlaySfx(kRemoveSound, 0);
  }
  EndSubaction(p, call, true);
}

// Turns the delivery marker in the work cell into the ordered product. The person's activitycount
// is the index of the order in its team's ring.
void SatDeliverObject(OPPN* p, SubactionCall& call) {
  const Cell c = WorkCell(p);
  const int32_t v = OverlayAt(c);
  const DeliveryOrder* ring = DeliveryRing(p->teamno);
  const int32_t index = p->activitycount;
  // If the marker is gone or the order is no longer valid, the subaction ends without placing
  // anything, and the person keeps what it carries. The product range is checked here because it
  // indexes PRODUCTS below.
  if (v >= kOverlayHouse || CodeOf(v) != kDeliveryMarkerCode || !ring || index < 0 ||
      index >= kDeliveryEntries || ring[index].product < 0 ||
      ring[index].product >= kProductTypeCount) {
    EndSubaction(p, call, true);
    return;
  }
  const int32_t team = p->teamno;
  const int32_t product = CloseDeliveryOrder(team, index);
  if (LifeCalls.installDeliveredProduct) LifeCalls.installDeliveredProduct(product, c.x, c.y);
  const ProductType& row = PRODUCTS[static_cast<size_t>(product)];
  // A tube site keeps its team in the overlay value: with spfxRow 12 and team 3 it is 63, while
  // other products on that row get 61.
  const int32_t variant = product == kProductTubeSite ? team : 1;
  const int32_t overlay = row.spfxRow * 5 + variant;
  const bool gunk = product == kProductGhostGunk;
  if (OPPN* placed = NewAnimOppnAt(c.x * 16, c.y * 16,
                                   SeqEntryRef(gunk ? SE_seqActGunkPlaced : SE_seqActProductPlaced))) {
    placed->frameno = static_cast<uint32_t>(SpfxTypes[static_cast<size_t>(row.spfxRow)].sprite);
    // The placed object's carrying fields hold its identity instead of a load: product 5 is stored
    // as 0x4000005, with the variant in numcarried.
    placed->objcarried = static_cast<int32_t>(static_cast<uint32_t>(product) | kPlacedObject);
    placed->numcarried = variant;
    placed->teamremap = team;
  }
  // Overwrites the marker; gunk leaves the cell empty. The index needs no further check, because
  // OverlayAt gives kOverlayHouse without a map or outside it, and that value has already ended
  // the subaction.
  SpfxMap[c.y * MapWidth + c.x] = static_cast<uint16_t>(gunk ? 0 : overlay + kOverlayShown);
  p->objcarried = 0;
  p->numcarried = 0;
  SkipDeliveredOrders(team);
  CheckTileOnScreen(c.x, c.y);
  EndSubaction(p, call, true);
}

void SatFindWaste(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->targetSite, "targetSite in satFindWaste");
  HOUSE* target = p->targetSite.get();
  // Start with the person's own position and site, so that the destination is still valid when
  // there is no waste or the drawn number exceeds the waste cells found.
  p->DestnX = p->xpos;
  p->DestnY = p->ypos;
  p->destSite = p->currSite;
  if (target->puddles > 0) FindWasteCell(p, target, SyncDraw(target->puddles));
  EndSubaction(p, call, true);
}

// Clears the waste under the person's feet, not in the cell taskcount points to, and puts it into
// a bag. The map cell, the house's puddles count and the person's bag count must change together.
void SatRemoveWaste(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->currSite, "currSite in satRemoveWaste");
  HOUSE* site = p->currSite.get();
  const Cell under{p->xpos >> 4, p->ypos >> 4};
  const int32_t v = OverlayAt(under);
  if (v >= WasteSpfxBase && v < WasteSpfxBase + kWasteKinds) {
    SpfxMap[under.y * MapWidth + under.x] = 0;
    NewLocalAnimOppnAt(p->xpos, p->ypos, SeqEntryRef(SE_seqActPickWaste));
    CheckTileOnScreen(under.x, under.y);
    --site->puddles;
    // A person already carrying gets one more bag on its count; only the first needs a new carried
    // object.
    if (p->numcarried != 0) {
      p->objcarried = kBag;
      ++p->numcarried;
    } else {
      CreateObjectOppn(p, kBag, 1);
    }
    // With the last waste gone and no water left, the house counts as dry again: its water marks
    // and tilesLaid are reset and lastWaterproof restarts from now.
    if (site->puddles == 0 && site->water == 0) {
      site->flags &= ~kWaterMarks;
      site->tilesLaid = 0;
      site->lastWaterproof = GameTime;
    }
  }
  const bool home = site == p->owner.get();
  // Raised when the house has no waste left or the load is over the limit, even if this cell was
  // empty. The comparison is strict: the second bag raises it at home, the ninth elsewhere.
  // SatMoreWaste lowers it before another round.
  if (site->puddles < 1 || p->numcarried > (home ? kBagsAtHome : kBagsAway)) p->sqf_gp0 = 1;
  EndSubaction(p, call, true);
}

// Goes on with the list in operand 0 while the target house has waste or water; with neither, the
// current list continues after this subaction.
void SatMoreWaste(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->targetSite, "targetSite in satMoreWaste");
  const HOUSE* target = p->targetSite.get();
  if (target->puddles + target->water == 0) {
    EndSubaction(p, call, true);
    return;
  }
  p->sqf_gp0 = 0;
  ContinueWithList(p, call, ListOperand(p, 0));
}

// Lifts the target character if all conditions hold, otherwise goes on with the list in operand 0.
// The carrier must be able to carry and have its hands free, and the target must not be held
// already.
void SatPickup(OPPN* p, SubactionCall& call) {
  OPPN* c = LiveRecord(p->targetOppn);
  bool lifts = c && (p->flags2 & kCanCarry) && !(p->flags2 & OF2_HOLDS) && !(c->flags2 & OF2_HELD);
  // Carriers of team 0 skip this team test. A missing target has already made lifts false, so c is
  // not read here.
  if (lifts && p->teamno != 0)
    lifts = (c->flags2 & kAnyTeamLifts) ||
            ((c->flags2 & kOwnTeamLifts) && (c->teamno == p->teamno || (CheatFlags & kCheatLiftAny)));
  // The reach is a square, not a circle: a target 8 units away on both axes is still lifted, one 9
  // away on either is not.
  if (lifts)
    lifts = c->xpos - p->xpos <= kLiftReach && p->xpos - c->xpos <= kLiftReach &&
            c->ypos - p->ypos <= kLiftReach && p->ypos - c->ypos <= kLiftReach;
  if (!lifts) {
    ContinueWithList(p, call, ListOperand(p, 0));
    return;
  }
  PickUpCharacter(p, c);
  EndSubaction(p, call, true);
}

// Uses the same ReleaseHeld call that StartDeath makes for a dying carrier.
void SatDropObject(OPPN* p, SubactionCall& call) {
  ReleaseHeld(p);
  EndSubaction(p, call, true);
}

void SatDropMe(OPPN* p, SubactionCall& call) {
  FreeHeldCharacter(p);
  EndSubaction(p, call, true);
}
