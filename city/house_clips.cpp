#include "city/house_clips.h"

#include "platform/balance.h"
#include "platform/random.h"
#include "world/houses.h"

namespace {

constexpr int32_t kHouseFlies = 0x400000;
constexpr int32_t kHouseWorkmen = 5;  // state

// A team other than the owner has characters inside.
bool FightInside(const HOUSE* h) {
  for (int32_t team = 0; team < kTeamCount; ++team)
    if (team != h->owner && h->presence[team]) return true;
  return false;
}

}  // namespace

std::string HouseAnimName(const HOUSE* h) {
  std::string stem;
  if (!h) return stem;
  if (h->type >= 0 && h->type < kHouseTypeCount && HOUSES[static_cast<size_t>(h->type)].clipStem)
    stem = HOUSES[static_cast<size_t>(h->type)].clipStem;
  // Every complaint row leaves its own stem empty, so the tenant type's serves.
  if (h->complaints > 0 && h->tenantType >= 0 && h->tenantType < kTenantTypeCount) {
    const char* complaint = TENANTS[static_cast<size_t>(h->tenantType)].clipStem;
    if (complaint && *complaint) {
      stem = complaint;
      size_t digit = stem.find('?');  // the placeholder of the clip's number
      if (digit != std::string::npos) stem[digit] = static_cast<char>('1' + LocalRandom(3));
    }
  }
  if ((h->flags & kHouseLet) && FightInside(h)) stem = "HSEFIGHT.";
  if (h->tenantType == kTenantEmpty) stem = "HEMPTY_.";
  if (h->tenantType == kTenantCockroach) stem = "INFESTED.";
  if (h->flags & kHouseFlies) stem = "FLYAROUN.";
  if (h->state == kHouseWorkmen) stem = "WORKMEN.";
  if (h->partyTime != 0) stem = "HSEPARTY.";
  if (h->flags & kHouseFlooded) stem = "HSEFLOOD.";
  return stem;
}
