// The script tests (CALLJ) of the house animations and the people: each answers the jump target
// when its condition holds, else none. An owner house or site that has gone answers as none.
#include "world/script_callbacks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/object_parents.h"
#include "world/oppn.h"
#include "world/sound_objects.h"

namespace {

// Each test finds its subject through the record's owner, currSite or destOppn reference, checks
// one condition and hands back either the caller's target or kNone. The owner house tests mostly
// go through OwnerIs, so the missing house is dealt with in one place. Three functions also write:
// SeqIfOwnerHouseCrime sets activitycount, SeqWhileSettling moves the record's offsets and
// SeqNoteLoudness updates its screen position and LoudestSound.
constexpr SeqRef kNone{0};

// HOUSE flags.
constexpr int32_t kFlagA = 0x800;
constexpr int32_t kBodgedPlumbing = 0x40000;
constexpr int32_t kHaunted = 0x400000;
constexpr int32_t kKidnapped = 0x40000000;
// HOUSE flags2.
constexpr int32_t kSold2 = 0x100000;
constexpr int32_t kCordon2 = 0x200;
constexpr int32_t kRaidOn2 = 0x200000;

constexpr int32_t kTenantEmptyType = 14;
constexpr int32_t kTenantRoachType = 15;
constexpr int32_t kRentKind = 8;
constexpr int32_t kUpgradeState = 5;
constexpr int32_t kHoodsAbode = 38;

// Crime levels: the lowest that counts, and the width of a band above the seventh.
constexpr int32_t kCrimeFloor = 50000;
constexpr int32_t kCrimeBand = 10000;

// Loudness: full within 350 and 175 pixels of the view centre, fading to none at 650 and 475.
constexpr int32_t kFullX = 350, kSilentX = 650;
constexpr int32_t kFullY = 175, kSilentY = 475;
// The width of both fading bands: 650 - 350 and 475 - 175. One divisor serves both axes only while
// these differences stay equal.
constexpr int32_t kFade = 300;
constexpr int32_t kFullVolume = 65535;

HOUSE* Owner(const OPPN* p) { return LiveHouse(p->owner); }
HOUSE* Site(const OPPN* p) { return LiveHouse(p->currSite); }

SeqRef When(bool condition, SeqRef target) { return condition ? target : kNone; }

// The owner house's test: none without a live owner house.
template <typename Pred>
SeqRef OwnerIs(const OPPN* p, SeqRef target, Pred pred) {
  // The && keeps pred from running on a null house, so the predicates may use their reference
  // without a check.
  const HOUSE* h = Owner(p);
  return When(h && pred(*h), target);
}

// Stops at zero instead of overshooting: 7 in steps of 3 goes 4, 1, 0, and -2 goes straight to 0.
int32_t MoveTowardsZero(int32_t v, int32_t step) {
  if (v > 0) return std::max(0, v - step);
  return std::min(0, v + step);
}

}  // namespace

// SeqNoteLoudness only ever raises this, so it holds the loudest value noted since it was last set
// lower.
int32_t LoudestSound = 0;

SeqRef SeqIfOwnerHouseFlagA(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return (h.flags & kFlagA) != 0; });
}

SeqRef SeqIfSpfxBesideOwner(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) {
    // A cell off the map, or a missing SpfxMap, counts as empty. The bounds test must come before
    // the indexing.
    auto at = [](int32_t x, int32_t y) {
      return SpfxMap && OnMap(x, y) ? SpfxMap[y * MapWidth + x] : 0;
    };
    return at(h.x + 1, h.y - 1) != 0 || at(h.x + 1, h.y - 2) != 0;
  });
}

SeqRef SeqIfSiteParty(OPPN* p, SeqRef target) {
  const HOUSE* site = Site(p);
  return When(site && site->partyTime != 0, target);
}

SeqRef SeqIfNoSiteOrSiteFlagClear(OPPN* p, SeqRef target) {
  const HOUSE* site = Site(p);
  // A missing site jumps here, unlike in the other two site tests.
  return When(!site || !(site->flags & kHaunted), target);
}

// Jumps when the site has no live tenant. With one, it jumps only while the tenant's current site
// is this very house and kKidnapped is clear.
SeqRef SeqIfSiteFree(OPPN* p, SeqRef target) {
  HOUSE* site = Site(p);
  if (!site) return kNone;
  const OPPN* tenant = LiveRecord(site->tenantOppn);
  if (!tenant) return target;
  return When(tenant->currSite.get() == site && !(site->flags & kKidnapped), target);
}

SeqRef SeqIfOwnerHouseEmpty(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.tenantType == kTenantEmptyType; });
}

SeqRef SeqIfOwnerHouseInfested(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.tenantType == kTenantRoachType; });
}

SeqRef SeqIfOwnerHouseFlagB(OPPN* p, SeqRef target) {
  // The kSold2 bit counts only while owner is 0; on a house with another owner value it is
  // ignored.
  return OwnerIs(p, target, [](const HOUSE& h) { return h.owner == 0 && (h.flags2 & kSold2); });
}

SeqRef SeqIfOwnerHouseFlagC(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return (h.flags & kBodgedPlumbing) != 0; });
}

SeqRef SeqIfOwnerHouseFlagD(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return (h.flags & kHaunted) != 0; });
}

SeqRef SeqIfOwnerHouseCounter(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.complaints >= 1; });
}

SeqRef SeqIfOwnerHouseFlagE(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return (h.flags & kKidnapped) != 0; });
}

SeqRef SeqIfOwnerHouseFlagF(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return (h.flags2 & kCordon2) != 0; });
}

SeqRef SeqIfOwnerHouseUpgrading(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.state == kUpgradeState; });
}

SeqRef SeqIfOwnerHouseDeliveries(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.pendingDeliveries != 0; });
}

SeqRef SeqIfOwnerHousePicket(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.picketTime != 0; });
}

// This and the next test both require kHouseLet, so they are not opposites: a house that is not
// let jumps in neither.
SeqRef SeqIfOwnerHouseVacated(OPPN* p, SeqRef target) {
  return OwnerIs(p, target,
                 [](const HOUSE& h) { return (h.flags & kHouseLet) && h.childKind == kRentKind; });
}

SeqRef SeqIfOwnerHouseNotVacated(OPPN* p, SeqRef target) {
  return OwnerIs(p, target,
                 [](const HOUSE& h) { return (h.flags & kHouseLet) && h.childKind != kRentKind; });
}

SeqRef SeqIfOwnerHouseBusy(OPPN* p, SeqRef target) {
  // SeqIfOwnerHoodsBusy asks the same of houses of type kHoodsAbode, so at most one of the two
  // jumps for a given house.
  return OwnerIs(p, target, [](const HOUSE& h) { return h.saleDay != 0 && h.type != kHoodsAbode; });
}

SeqRef SeqIfDestOppnInHouse(OPPN* p, SeqRef target) {
  const OPPN* d = LiveRecord(p->destOppn);
  return When(d && d->sqf_inhouse, target);
}

SeqRef SeqIfOwnerHoodsBusy(OPPN* p, SeqRef target) {
  return OwnerIs(p, target, [](const HOUSE& h) { return h.saleDay != 0 && h.type == kHoodsAbode; });
}

SeqRef SeqIfOwnerHouseCrime(OPPN* p, SeqRef target) {
  const HOUSE* h = Owner(p);
  if (!h) return kNone;
  const bool raid = (h->flags2 & kRaidOn2) != 0;
  if (!raid && h->crimeLevel <= kCrimeFloor) return kNone;
  if (raid) {
    p->activitycount = 4;
  } else {
    // A level of 75000 gives band 0 and count 1, 95000 gives band 2 and count 2. A level of 55000
    // gives band -2 and count 0, but the script still jumps.
    const int32_t band = h->crimeLevel / kCrimeBand - 7;
    p->activitycount = band == 0 || band == 1 ? 1 : band == 2 || band == 3 ? 2 : 0;
  }
  return target;
}

SeqRef SeqWhileSettling(OPPN* p, SeqRef target) {
  if (!(p->flags2 & OF2_SETTLING)) return kNone;
  p->xadjust = MoveTowardsZero(p->xadjust, 1);
  p->zadjust = MoveTowardsZero(p->zadjust, 3);
  // The call that brings both offsets to zero clears the flag yet still answers target; the next
  // call is the one that lets the script go on. With xadjust 0 and zadjust 7, three calls jump and
  // the fourth does not.
  if (p->xadjust == 0 && p->zadjust == 0) p->flags2 &= ~OF2_SETTLING;
  return target;
}

SeqRef SeqNoteLoudness(OPPN* p, SeqRef target) {
  // The map position projected to the screen: xpos 600 and ypos 200 give scrnx 400 and scrny 400.
  // This is stored before the early returns, so it is refreshed even when nothing is audible.
  p->scrnx = p->xpos - p->ypos;
  p->scrny = (p->xpos + p->ypos) / 2;
  if (ViewRect.width == 0) return target;
  const int32_t dx = std::abs(p->scrnx - (ScreenOriginX + ViewRect.width / 2));
  const int32_t dy = std::abs(p->scrny - (ScreenOriginY + ViewRect.height / 2));
  if (dx >= kSilentX || dy >= kSilentY) return target;
  const int64_t volume = p->scalevolume != 0 ? p->scalevolume : kFullVolume;
  // The quieter axis decides; the two fades are not multiplied. At full volume with dx 500 and dy
  // 100 the result is 65535 * 150 / 300 = 32767. The 64-bit type keeps a large scalevolume from
  // overflowing in the product.
  int64_t loud = volume;
  if (dx > kFullX) loud = std::min(loud, volume * (kSilentX - dx) / kFade);
  if (dy > kFullY) loud = std::min(loud, volume * (kSilentY - dy) / kFade);
  LoudestSound = std::max(LoudestSound, static_cast<int32_t>(loud));
  return target;
}
