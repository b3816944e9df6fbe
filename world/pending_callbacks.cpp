// Placeholders for the script interpreter and tasks: the script callbacks answer as for an object
// without an owner house or site.
#include "world/script_callbacks.h"

#include "world/oppn.h"

namespace {
constexpr SeqRef kNone{0};
}  // namespace

SeqRef SeqIfOwnerHouseFlagA(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfSpfxBesideOwner(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfSiteParty(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfNoSiteOrSiteFlagClear(OPPN* rec, SeqRef target) {
  return rec->currSite ? kNone : target;
}
SeqRef SeqIfSiteFree(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseEmpty(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseInfested(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseFlagB(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseFlagC(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseFlagD(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseCounter(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseFlagE(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseFlagF(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseUpgrading(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseDeliveries(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHousePicket(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseVacated(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseNotVacated(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseBusy(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfDestOppnInHouse(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHoodsBusy(OPPN*, SeqRef) { return kNone; }
SeqRef SeqIfOwnerHouseCrime(OPPN*, SeqRef) { return kNone; }
// Nobody settles yet: the knocked-out wait goes on to its other tests.
SeqRef SeqWhileSettling(OPPN*, SeqRef) { return kNone; }
SeqRef SeqNoteLoudness(OPPN*, SeqRef target) { return target; }
