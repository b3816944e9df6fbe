// EnterHouse: what a character's arrival at its house settles, by what it holds, carries and is.
#include <algorithm>
#include <string>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "city/complaints.h"
#include "city/deliveries.h"
#include "city/entering.h"
#include "city/game_state.h"
#include "city/house_build.h"
#include "city/people.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "city/tenants_internal.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "platform/pixel_effects.h"
#include "platform/sound.h"
#include "world/characters.h"
#include "world/flags.h"
#include "world/held.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

using namespace tenancy;

namespace {

constexpr int32_t kCement = 27, kSteel = 29, kFirstMoney = 31, kLastMoney = 35, kNoisyObject = 39;
constexpr int32_t kNoisySound = 32, kAlarmSound = 73, kHauntSound = 33;
constexpr int32_t kMostBeacons = 8;
constexpr int32_t kBribeLevel = 22, kBribeFlag = 129;
constexpr int32_t kBribeRaise = 40, kSafeRaise = 32;
constexpr int32_t kMoneyOverlay = 3;
constexpr int32_t kTenantCrime = 50000;
constexpr int32_t kVisitDuringChild = 25;
constexpr int32_t kVisitCrimeShare = 50, kVisitCrimeFactor = 40, kVisitCrime = 2000;
constexpr int32_t kUnconsciousSubaction = 12;
constexpr int32_t kVisitorTask = 13;
constexpr uint32_t kFactoryCarrier = 0x200;
constexpr uint32_t kCallable = 0x1;
constexpr int32_t kTakenOne = 372, kTakenNone = 373, kNoYard = 374;

// Relies on the character types from kCharBruto to kCharHooker standing next to each other in the
// enumeration.
bool Undesirable(int32_t type) { return type >= kCharBruto && type <= kCharHooker; }

bool OnScreen(const OPPN* o) { return o->pRegion != 0; }

void EndHold(HOUSE* h) {
  // A house without a timed hold is left untouched, so callers need not check first. The flag is
  // cleared before the blocks are updated with the unchanged fence.
  if (!(h->flags2 & kTimedHold)) return;
  h->flags2 &= ~kTimedHold;
  h->holdUntil = 0;
  UpdateHouseBlocks(h, h->fence);
}

// Turned away: home at a run, out of the house's way.
void TurnAway(OPPN* o) {
  StartTask(o, 0, ListReturnHome);
  SetFastSpeed(o);
  o->aggressor = OppnRef{0};
}

// Step 1: the people o holds are put down in the house.
void PutDownHeld(OPPN* o, HOUSE* h) {
  o->flags2 &= ~kHoldsFlag2;
  // The held people are gathered before any is released, so freeing, deaths and new characters
  // cannot disturb the scan over the slots.
  std::vector<OPPN*> held;
  for (uint32_t slot = 0; slot < kSharedSlots; ++slot) {
    OPPN* c = OppnAtSlot(slot);
    if (c != o && c->id != 0 && (c->flags2 & kHeldFlags2) && c->targetOppn.get() == o) held.push_back(c);
  }
  for (OPPN* c : held) {
    FreeHeldCharacter(c, h);
    switch (c->oppntype) {
      case kCharBomb:
      case kCharWaster:
        c->seq_reploop = 0;
        c->sqf_inhouse = 1;
        // A waster stays inside as a visitor. If it is unconscious and sqf_gp0 is clear, its count
        // restarts from today.
        if (c->oppntype == kCharWaster) {
          c->task = kVisitorTask;
          if (c->subaction == kUnconsciousSubaction && !c->sqf_gp0) c->count = GameTime;
        }
        break;
      case kCharBribe: {
        // A bribe keeps its amount in taskcount; amount and briber are read before StartDeath ends
        // the record.
        const int32_t amount = c->taskcount;
        const int32_t briber = c->teamno;
        if (TeamRecordIndex(h->owner)) {
          // A negative spending is income for the house's owner. It is booked as money from rivals
          // only when the briber belongs to another team.
          Spend(-amount, h->owner, kSpendShares);
          if (h->owner != briber) {
            TeamData[h->owner].moneyFromRivals += amount;
            TeamData[h->owner].moneyFromRivalsMission += amount;
          }
        }
        StartDeath(c);
        if (OPPN* money = NewAnimOppnAt(c->xpos, c->ypos, SeqEntryRef(SE_seqMoney))) {
          money->zadjust -= kBribeRaise;
          money->taskcount = amount;
          money->specialaction = kMoneyOverlay;
        }
        // A bribe left at the council's town hall or police house earns the briber a beacon,
        // provided it has a headquarters and fewer than eight of them: with seven it gets one
        // more, with eight none.
        const bool lawHouse = h->owner == kTeamCouncil && (h->type == kHouseTownHall || h->type == kHousePolice);
        if (lawHouse && TeamRecordIndex(briber) && OwnerHQ(briber) &&
            TeamData[briber].charCount[CountedType(kCharBeacon)] < kMostBeacons)
          StartChar(1, briber, kCharBeacon, nullptr, nullptr, -1);
        // On level 22 the flag is set by the bribe itself, whether or not a beacon was started.
        if (lawHouse && LevelNo == kBribeLevel) Flags[kBribeFlag] = 1;
        break;
      }
      default:
        break;
    }
  }
}

// Step 2: what o carries is handed over.
void HandOver(OPPN* o, HOUSE* h) {
  const int32_t k = o->objcarried, n = o->numcarried;
  // Cleared at the top so that every early return below leaves the hands empty and the same load
  // is not handed over twice.
  o->numcarried = 0;
  const int32_t team = o->teamno;
  if (k >= kCement && k <= kSteel) {
    if (!TeamRecordIndex(team)) return;
    TeamRecord& t = TeamData[team];
    const int32_t r = k - kCement;
    // A yard takes up to twice its capacity: with capacity 100 and stock 190, a load of 20 ends at
    // 200 and the rest is lost. Stock already above the limit is not cut down.
    const int64_t most = int64_t{t.capacity[r]} * 2;
    if (t.stock[r] < most) t.stock[r] = static_cast<int32_t>(std::min<int64_t>(int64_t{t.stock[r]} + n, most));
    return;
  }
  if (k >= kFirstMoney && k <= kLastMoney) {
    // Money goes to the owner of the house entered, not to the carrier's team; the negative amount
    // makes it income.
    if (TeamRecordIndex(h->owner)) SpendAnyway(-n, h->owner, kNoCategory);
    return;
  }
  if (k == kNoisyObject) {
    if (OnScreen(o)) PlaySfx(kNoisySound, 0);
    return;
  }
  if (!ProductRow(k) || k >= kHouseProductSlots) return;
  const ProductType& p = PRODUCTS[static_cast<size_t>(k)];
  // A factory's own carrier adds to the team's product stock instead of installing anything. The
  // stock is one byte and stops at 255, so 250 and 10 give 255.
  if (o->owner.get() == h && (h->flags & kHouseFactory) && (static_cast<uint32_t>(o->cadettype) & kFactoryCarrier)) {
    if (TeamRecordIndex(h->owner)) {
      uint8_t& stock = TeamData[h->owner].productStock[k];
      stock = static_cast<uint8_t>(std::min(255, stock + n));
    }
    return;
  }
  if (!p.intoHouse) return;
  if (o->oppntype == kCharDelivery && TeamRecordIndex(team) && team < kDeliveryRings && DeliveryBuffers[team]) {
    const int32_t entry = o->activitycount;
    DeliveryOrder* ring = DeliveryBuffers[team];
    // activitycount is the order's index in the ring. The product must still match, because a
    // cancelled order holds -1 and its entry may have been refilled; without a match nothing is
    // counted down or installed.
    if (entry >= 0 && entry < kDeliveryEntries && ring[entry].product == k) {
      ring[entry].product = -1;
      TeamRecord& t = TeamData[team];
      if (t.deliveriesPending > 0) --t.deliveriesPending;
      if (t.productsOnOrder[k] > 0) --t.productsOnOrder[k];
      InstallDeliveredProduct(k, h->x, h->y);
    }
  }
  // The cost percentage of the product is its `charges` balance value.
  const int64_t cost = int64_t{HOUSES[static_cast<size_t>(h->type)].rentValue} * p.charges / 100;
  // The cost is a percentage of the house type's rent value: 200 at 150 percent is 300. It is
  // clamped before narrowing so that a huge product cannot wrap round.
  if (TeamRecordIndex(team))
    SpendAnyway(RoundTo2Digits(static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX))), team,
                kSpendInstallation);
  h->flags2 |= kProductInstalled;
}

// A paying visitor: half the rent, or a little while a child is on its way.
void PayVisit(OPPN* o, HOUSE* h) {
  Deselect(o);
  // Visitors are received only in a let house open to them, with no timed hold, sale or party
  // going on. Otherwise the visitor starts the wasted visit below and nothing is paid.
  const bool open = (h->flags & kHouseLet) && (h->flags2 & kOpenToVisitors) &&
                    !(h->flags2 & (kTimedHold | kSoldFlag2)) && !h->partyTime;
  if (open) {
    const int32_t amount = (h->flags & kProducing) ? kVisitDuringChild : h->rent / 2;
    if (amount > 0 && TeamRecordIndex(h->owner)) {
      TeamRecord& t = TeamData[h->owner];
      t.visitRent += amount;
      // A small tenant share raises crime and a large one lowers it: 30 adds (50 - 30) * 40 = 800,
      // 70 takes 800 off, never going below 0. Every paid visit then adds 2000 more.
      const int64_t crime = h->crimeLevel + int64_t{kVisitCrimeShare - h->rentShare} * kVisitCrimeFactor;
      h->crimeLevel = static_cast<int32_t>(std::clamp<int64_t>(crime, 0, INT32_MAX));
      // With a share of 30 and an amount of 100, the owner receives 100, pays out 30, and 70 is
      // shown at the door.
      const int32_t share = h->rentShare * amount / 100;
      SpendAnyway(share, h->owner, kSpendShares);
      Spend(-amount, h->owner, kSpendRent);
      ShowMoneyAtDoor(h, amount - share);
      h->crimeLevel = static_cast<int32_t>(std::min<int64_t>(int64_t{h->crimeLevel} + kVisitCrime, INT32_MAX));
    }
    InitSeq(o, SeqEntryRef(SE_seqPaidVisit));
  } else {
    StartTask(o, kVisitorTask, ListWasteVisit);
    InitSeq(o, SeqEntryRef(SE_seqWaitTrigger));
  }
  // A visitor that already has a remap keeps it; 0 counts as none.
  if (!o->teamremap) o->teamremap = h->owner;
}

// An undesirable's action at the house; true when it succeeded.
bool ActAtHouse(OPPN* o, HOUSE* h, SeqRef* script) {
  // Only the low byte of actioncode names the action; higher bits are ignored here.
  const int32_t action = o->actioncode & 0xFF;
  const int32_t owner = h->owner;
  const bool team = TeamRecordIndex(owner);
  const bool safe = Charged(h, kProductSafe);
  switch (action) {
    case kActHood1Extort:
      // A charged safe stops the extortion at the price of some charges, so the rent mark is not
      // set.
      if (safe) {
        UseHouseGadget(h, kProductSafe, PRODUCTS[kProductSafe].chargesPerUse);
        return false;
      }
      h->flags |= kNoRentThisMonth;
      if (h->flags & kHouseLet) {
        int32_t x = 0, y = 0;
        GetDoorPointRandom(h, 0, &x, &y);
        NewAnimOppnAt(x, y, SeqEntryRef(SE_seqExtortion));
      }
      return true;
    case kActPriest1Resource: {
      const int32_t r = HOUSES[static_cast<size_t>(h->type)].resource;
      if (r < 0 || r >= kResourceCount || !team) return false;
      TeamRecord& t = TeamData[owner];
      // Without a yard for the resource there is nothing to take, and the token set here reports
      // that as the outcome.
      if (!t.yardBuilt[r]) {
        o->oppnmesstoken = kNoYard;
        return false;
      }
      const int32_t take = RESOURCES[static_cast<size_t>(r)].takeAmount;
      int32_t got = take;
      // Only a human team really loses stock, and no more than it has: wanting 50 from 30 takes
      // 30. From a computer team the full amount is taken while its stock stays unchanged.
      if (!TeamRow(owner).Computer) {
        got = std::clamp(take, 0, std::max(0, t.stock[r]));
        t.stock[r] -= got;
      }
      if (got <= 0) {
        o->oppnmesstoken = kTakenNone;
        return false;
      }
      // The resource is coded as an offset from kCement, which HandOver reverses when the load
      // reaches a house.
      o->objcarried = kCement + r;
      o->numcarried = got;
      o->oppnmesstoken = kTakenOne;
      return true;
    }
    case kActPriest3Money:
      if (safe) {
        UseHouseGadget(h, kProductSafe, PRODUCTS[kProductSafe].chargesPerUse);
        int32_t x = 0, y = 0;
        GetDoorPoint(h, &x, &y);
        if (OPPN* fx = NewAnimOppnAt(x, y, SeqEntryRef(SE_seqSafe))) fx->zadjust -= kSafeRaise;
        return false;
      }
      if (!team || owner >= kTeamCount) return false;
      // Stolen, not paid: no spending row books it.
      TeamData[owner].cash -= TheftAmount;
      // The victim's team number is added to the first money object; HandOver accepts that range
      // as cash for the owner of the house where it is put down.
      o->objcarried = kFirstMoney + owner;
      o->numcarried = TheftAmount;
      o->oppnmesstoken = kTakenOne;
      return true;
    case kActHood7Kidnap:
      *script = SeqRef{};
      // The empty script tells EnterHouse to leave the current sequence running.
      o->flags &= ~kCallable;
      return true;
    case kActGhost1Haunt:
      h->flags |= kHaunted;
      RelayPlotTiles(h);
      if (OnScreen(o)) PlaySfx(kHauntSound, 0);
      o->flags &= ~kCallable;
      *script = SeqEntryRef(SE_seqPollTriggerLoop);
      return true;
    case kActHooker6Party:
      // A nonzero partyTime also closes the house to the paying visitors in PayVisit.
      h->partyTime = GameTime;
      h->visited = 1;
      *script = SeqEntryRef(SE_seqPollTriggerLoop);
      if (OnScreen(o)) PlaySfx(kHauntSound, 0);
      o->flags &= ~kCallable;
      return true;
    default:
      return false;
  }
}

// A Child3 on its way from its birth house becomes a cadet of its kind.
int32_t BecomeCadet(OPPN* o, HOUSE* h) {
  const int32_t team = o->teamno;
  // With no headquarters to train in, the child is neither killed nor turned into a cadet.
  if (!OwnerHQ(team)) return 1;
  const int32_t kind = o->cadettype;
  if (!CadetRow(kind) || !TeamRecordIndex(team)) {
    KillOppn(o);
    return 0;
  }
  if (kind >= kCadetWorkers && kind <= kCadetGangsters) {
    // Cadet kinds and character types must keep the same order, since the type is found by the
    // kind's offset from kCadetWorkers.
    const int32_t type = kCharWorker + (kind - kCadetWorkers);
    TeamRecord& t = TeamData[team];
    t.cadets[kind] = t.charCount[type];
    AddCadet(team, kind, o);
    KillOppn(o);
    // Below the team's limit a grown character appears at the door at once. Its site must be set
    // before EnterHouse, which ends in a fatal error without one.
    if (t.charCount[type] < CharTypeLimit(type, team)) {
      int32_t x = 0, y = 0;
      GetDoorPointRandom(h, 0, &x, &y);
      if (OPPN* c = CreateOppn(h->owner, type, x, y)) {
        c->currSite.set(h);
        EnterHouse(c, 0);
      }
    }
    return 0;
  }
  AddCadet(team, kind, o);
  KillOppn(o);
  return 0;
}

// Step 7: inside the house.
int32_t GoIn(OPPN* o, HOUSE* h, bool keepToken) {
  const int32_t type = o->oppntype;
  // The counters change only on the step from outside to inside, so entering again while indoors
  // does not count anyone twice. A team's nearby count becomes presence.
  if (!o->sqf_inhouse) {
    if (type >= 0 && type < 6) ++h->insideByType[type];
    if (o->teamno >= 0 && o->teamno < 5) {
      if (h->nearby[o->teamno] > 0) --h->nearby[o->teamno];
      ++h->presence[o->teamno];
    }
  }
  if (type >= kCharWorker && type <= kCharCousin && h->type >= 0 && h->type < kHouseTypeCount) {
    const HouseType& ht = HOUSES[static_cast<size_t>(h->type)];
    // Each type has its own spot, with the x offset at [type] and the y offset four further on. On
    // tile 10 an offset of -3 gives 160 + 15 - 3 = 172. Tile and screen positions are derived from
    // these and must be refreshed with them.
    o->xpos = 16 * h->x + 15 + ht.placeOffsets[type];
    o->ypos = 16 * h->y + 15 + ht.placeOffsets[4 + type];
    o->blkxpos = o->xpos / 16;
    o->blkypos = o->ypos / 16;
    o->scrnx = o->xpos - o->ypos;
    o->scrny = (o->xpos + o->ypos) >> 1;
  }
  o->sqf_inhouse = 1;
  // In a haunted house people keep running instead of dropping to normal speed.
  if ((o->flags & OF_FASTSPEED) && !(h->flags & kHaunted)) {
    SetNormalSpeed(o);
    o->flags &= ~OF_FASTSPEED;
  }
  if (!keepToken) o->oppnmesstoken = 0;
  return 1;
}

}  // namespace

// Returns 0 when the character's record was ended on the way, and 1 when it lives on, inside or
// turned away. Held people and carried goods are settled first, as an undesirable may load itself
// anew in ActAtHouse.
int32_t EnterHouse(OPPN* o, int32_t visit) {
  HOUSE* h = o->currSite.get();
  if (!h) FatalErrorWith((TeamAndType(o) + " attempted to enter house off-site").c_str(), "");
  if (o->flags2 & kHoldsFlag2) PutDownHeld(o, h);
  if (o->numcarried != 0) HandOver(o, h);
  // A plain visit stops here: no tenancy, alarm or action is considered.
  if (visit) {
    InitSeq(o, SeqEntryRef(SE_seqWaitTrigger));
    Deselect(o);
    return GoIn(o, h, false);
  }
  const int32_t type = o->oppntype;
  HOUSE* home = o->owner.get();
  if (home == h) {
    switch (type) {
      case kCharCousin: {
        HouseRef to;
        to.set(h);
        // Mission references to the cousin are moved to the house before KillOppn ends the record
        // they point at.
        MoveMissionRefs(o->teamno, 4, OppnNum + OppnSlot(o), 5, to.tag);
      }
        [[fallthrough]];
      case kCharTenantM:
      case kCharTenantF:
        EndHold(h);
        // A returning tenant raises crime to at least 50000; a higher level stays.
        h->crimeLevel = std::max(h->crimeLevel, kTenantCrime);
        h->flags2 |= kTenantIndoors;
        [[fallthrough]];
      case kCharBruto:
      case kCharPriest:
      case kCharSabot:
      case kCharGhost:
      case kCharHoods:
      case kCharHooker:
      case kCharDelivery:
        h->tenantEvent = 0;
        h->visited = 1;
        // The character's invisibility is stored in the house, since its own record ends on the
        // next line.
        h->invisibleSince = o->invisibility;
        KillOppn(o);
        return 0;
      case kCharChild1:
      case kCharChild2:
      case kCharCockroach:
      case kCharTenantM2:
      case kCharTenantF2:
        KillOppn(o);
        return 0;
      case kCharChild3:
        if (o->owner) {
          KillOppn(o);
          return 0;
        }
        break;
      default:
        break;
    }
  } else {
    if (!home) {
      if ((type == kCharTenantM || type == kCharTenantF) && (h->flags & kHouseHeadquarters)) {
        // A homeless tenant entering a headquarters becomes one cadet of the first child kind of
        // its former tenant type, if that kind is valid.
        const int32_t t = o->oldtentype;
        const int32_t kind = TenantRow(t) ? TENANTS[static_cast<size_t>(t)].childKinds[0] : -1;
        if (CadetRow(kind) && TeamRecordIndex(h->owner)) ++TeamData[h->owner].cadets[kind];
        KillOppn(o);
        return 0;
      }
      // Homeless undesirables end here, so ActAtHouse runs only for those that have another house
      // as home.
      if (type == kCharChild1 || type == kCharChild2 || Undesirable(type) || type == kCharCockroach ||
          (type >= kCharDelivery && type <= kCharTenantF2)) {
        KillOppn(o);
        return 0;
      }
    }
    const bool thrower = type == kCharBruto || type == kCharSabot || type == kCharHoods || type == kCharHooker;
    // A gangster inside throws these four types out with 1 htk left. They never reach GoIn, so the
    // house's counters stay as they were. Priests and ghosts are not stopped.
    if (thrower && h->insideByType[kCharGangster] != 0) {
      o->htk = 1;
      TurnAway(o);
      SetMov(o, SeqEntryRef(SE_movLeaveHouse));
      // Flipping bit 1 turns the character the opposite way: facing 0 gives 2, and 3 gives 1.
      o->direction = h->facing ^ 2;
      return 1;
    }
    // The alarm also catches priests, but saboteurs and ghosts pass it without using a charge.
    const bool alarmed = type == kCharBruto || type == kCharPriest || type == kCharHoods || type == kCharHooker;
    if (alarmed && Charged(h, kProductBurglarAlarm)) {
      UseHouseGadget(h, kProductBurglarAlarm, PRODUCTS[kProductBurglarAlarm].chargesPerUse);
      if (OnScreen(o)) PlaySfx(kAlarmSound, 0);
      TurnAway(o);
      return 1;
    }
  }

  switch (type) {
    case kCharWorker:
      InitSeq(o, SeqEntryRef(SE_seqInHouseWorker));
      break;
    case kCharPolice:
      InitSeq(o, SeqEntryRef(SE_seqInHousePolice));
      break;
    case kCharGangster:
      InitSeq(o, SeqEntryRef(SE_seqInHouseGangster));
      break;
    case kCharFixer:
      // The sound plays only when the missing strength exceeds one day's repair.
      if (o->tool == kToolAutoTool && int64_t{h->maxStrength} - h->strength > RepairsPerDay && OnScreen(o))
        NewLocalAnimOppnAt(o->xpos, o->ypos, SeqEntryRef(SE_seqRepairSound));
      break;
    case kCharCousin:
    case kCharTenantM:
    case kCharTenantF:
      // A successful move-in makes the record needless, so it is ended; if it fails, the character
      // simply goes inside.
      if (h->owner == o->teamno && (h->flags & kHouseAwaitingTenant) && MoveInTenant(o, h, 1)) {
        if (type == kCharCousin) {
          HouseRef to;
          to.set(h);
          MoveMissionRefs(o->teamno, 4, OppnNum + OppnSlot(o), 5, to.tag);
        }
        KillOppn(o);
        return 0;
      }
      if (type == kCharCousin)
        InitSeq(o, SeqEntryRef((h->flags & (kHouseResidential | kHouseHeadquarters)) ? SE_seqInHouseResidential
                                                                                     : SE_seqInHouseOther));
      break;
    case kCharChild3:
      if (!o->owner) return BecomeCadet(o, h);
      break;
    case kCharDelivery:
      InitSeq(o, SeqEntryRef(SE_seqWaitTrigger));
      Deselect(o);
      break;
    case kCharCockroach:
      // The cockroach is used up by marking the house and does not count as someone inside.
      h->flags |= kInfestedMark;
      KillOppn(o);
      return 0;
    case kCharWaster:
      PayVisit(o, h);
      break;
    default:
      break;
  }
  if (!Undesirable(type)) return GoIn(o, h, false);
  SeqRef script = SeqEntryRef(SE_seqWaitTrigger);
  const bool success = ActAtHouse(o, h, &script);
  if (script) InitSeq(o, script);
  Deselect(o);
  // The token is kept because ActAtHouse may just have set it to report the outcome.
  GoIn(o, h, true);
  // The block is marked as troubled even when the action failed; only the announcement depends on
  // success.
  if (HBlkList && h->hblk >= 0 && h->hblk < NumHBlks) HBlkList[h->hblk].troubleDay = GameTime;
  if (success) AnnounceUndesirable(o, h, nullptr);
  return 1;
}
