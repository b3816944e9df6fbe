// The complaint cycle: each day one kind is tested on every let house of a human team, and an
// open complaint is followed up until it is put right or its time runs out.
#include "city/complaints.h"

#include "behaviour/house_places.h"
#include "city/game_state.h"
#include "city/house_economy.h"
#include "city/people.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "world/houses.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

// Any nonzero value makes Chk_Complaints return at once: no kind is tested, open complaints are
// not followed up and CurrComplaint stays where it is.
int32_t fIgnoreComplaints = 0;
int32_t CurrComplaint = 0;
int32_t ComplaintCycle = 0;
int32_t ComplaintCount = 0;

namespace {

constexpr int32_t kComplaintSound = 16;
constexpr int32_t kFailedText = 336;
constexpr int32_t kForgetDays = 360;
constexpr int32_t kTubeComplaintDays = 360;
constexpr int32_t kTubeDistance = 30;
constexpr int32_t kNoTubeFactory = kHouseGadget;  // its owner may be asked for a tube
constexpr int32_t kAbodeLevels = 25;        // an abode next door annoys below this level
constexpr uint32_t kTenantOutFlag = 0x80;   // a tenant character that counts as at home
// flags2 bits.
constexpr int32_t kChanged2 = 0x80;
constexpr int32_t kNoisy2 = 0x20, kPestered2 = 0x40, kCleared2 = 0x20000, kRowdy2 = 0x40000000;
// flags bits.
constexpr int32_t kRestocking = 0x800;
constexpr int32_t kUpgrading = 5;

// Strength in tenths of the maximum, rounded down: 39 of 100 gives 3, 40 gives 4. A house with no
// maximum counts as 10, which also avoids dividing by zero.
int32_t Band(const HOUSE* h) { return h->maxStrength > 0 ? h->strength * 10 / h->maxStrength : 10; }
bool PoorRepair(const HOUSE* h) { return h->maxStrength > 0 && Band(h) < 4; }
bool Damaged(const HOUSE* h) { return h->maxStrength > 0 && Band(h) < 8; }
bool Flooded(const HOUSE* h) { return (h->flags & kHouseFlooded) != 0; }
bool Standing(const HOUSE* h) { return (h->flags & kHouseStanding) != 0; }

// A house alone on its block may be linked to itself, which counts as no neighbour. On a block of
// two, this and NextNeighbour return the same house.
HOUSE* PrevNeighbour(const HOUSE* h) {
  HOUSE* n = h->prevInBlock.get();
  return n != h ? n : nullptr;
}
HOUSE* NextNeighbour(const HOUSE* h) {
  HOUSE* n = h->nextInBlock.get();
  return n != h ? n : nullptr;
}

// True when another house of the ring satisfies `pred`.
template <typename Pred>
bool OtherOnBlock(const HOUSE* h, Pred pred) {
  // The guard ends the walk after kHouseSlots steps, should the links never lead back to `h`.
  int32_t guard = 0;
  for (HOUSE* o = h->nextInBlock.get(); o && o != h && guard < static_cast<int32_t>(kHouseSlots); o = o->nextInBlock.get(), ++guard)
    if (pred(o)) return true;
  return false;
}

constexpr int32_t kHouseMakingChild = 0x400;

bool ChildWithCharacter(const HOUSE* h) {
  return (h->flags & kHouseMakingChild) && h->childKind >= 0 && h->childKind < kCadetTypeCount &&
         CADETS[static_cast<size_t>(h->childKind)].hasChar != 0;
}

// A house without a tenant counts as having nobody out.
bool NobodyOut(const HOUSE* h) {
  const OPPN* t = h->tenantOppn.get();
  return !t || t->sqf_inhouse;
}

// Whether the complaint of `kind` holds; `followUp` for an open one, `c` its complaints field.
bool Holds(const HOUSE* h, int32_t kind, bool followUp, int32_t c) {
  switch (kind) {
    case 1: {
      // The tenant must have lived here for a year first.
      if (GameTime - h->tenantSince < kTubeComplaintDays) return false;
      int32_t distance = 0;
      NearestTubeSite(0, h->doorX, h->doorY, &distance);
      if (distance < kTubeDistance) return false;
      // An open complaint depends on the distance alone, so losing the factory or the product does
      // not close it.
      return followUp || (TeamData[h->owner].completedByType[kNoTubeFactory] != 0 &&
                          ProductAvailable(kProductTubeSite));
    }
    case 2:
      // Flooded houses are left to kind 11, so kinds 2 and 11 cannot both hold for one house.
      return PoorRepair(h) && !Flooded(h);
    case 3: {
      if (!ChildWithCharacter(h)) return false;
      for (const HOUSE* n : {PrevNeighbour(h), NextNeighbour(h)})
        if (n && PoorRepair(n) && !Flooded(n)) return true;
      return false;
    }
    case 4:
      // Curtain charges bar a new complaint and also settle an open one.
      if (h->productCharges[kProductCurtain] != 0) return false;
      // Only a rowdy house starts this complaint, but once open it also stands while a yard on the
      // block is restocking.
      if (!followUp)
        return ProductAvailable(kProductCurtain) &&
               OtherOnBlock(h, [](const HOUSE* o) { return (o->flags2 & kRowdy2) != 0; });
      return OtherOnBlock(h, [](const HOUSE* o) {
        return ((o->flags & kHouseYard) && (o->flags & kRestocking)) || (o->flags2 & kRowdy2);
      });
    case 6:
      // The noise flag matters only for a new complaint. An open one stands until there are
      // curtain charges or its time runs out.
      return h->productCharges[kProductCurtain] == 0 &&
             (followUp || ((h->flags2 & kNoisy2) && ProductAvailable(kProductCurtain)));
    case 7:
      // A house that still remembers an unanswered complaint (`c` below 0) does not raise this
      // kind.
      return (h->flags2 & kPestered2) && (followUp || c >= 0);
    case 8: {
      if (LevelNo >= kAbodeLevels || !ChildWithCharacter(h)) return false;
      if (!OtherOnBlock(h, [](const HOUSE* o) { return (o->flags & kHouseAbode) && Standing(o); }))
        return false;
      return h->fence >= 0 && h->fence < kFenceTypeCount &&
             FENCES[static_cast<size_t>(h->fence)].complaintFlag != 0;
    }
    case 9:
      return h->productCharges[kProductMouseTrap] == 0 &&
             OtherOnBlock(h, [](const HOUSE* o) { return o->tenantType == kTenantCockroach; });
    case 10: {
      // The tenant going out ends this complaint; BuildUpgrade relies on the same condition to go
      // on with the works.
      if (h->state != kUpgrading || !NobodyOut(h)) return false;
      if (followUp) return true;
      const int32_t base = HousePrice(h, 1);
      // Works between a fifth and four fifths done that advance by less than a fiftieth a day:
      // with a base of 1000, work from 200 to 800 and under 20 a day. UpgradeHouses stores
      // workRate per step, so it is scaled back to a day here.
      return h->workRate > 0 && h->work >= base / 5 && h->work <= base * 4 / 5 &&
             h->workRate * GTU / (SeqStep > 0 ? SeqStep : 1) < base / 50;
    }
    case 11:
      return Damaged(h) && Flooded(h);
    case 12:
      for (const HOUSE* n : {PrevNeighbour(h), NextNeighbour(h)})
        if (n && Damaged(n) && Flooded(n)) return true;
      return false;
    default:  // 0 none, 5 never
      return false;
  }
}

bool MayComplain(const HOUSE* h, int32_t k, int32_t c) {
  const ComplaintRow& row = ComplaintTable[static_cast<size_t>(k)];
  if (k == 0 || row.tenantType == kSkipComplaint) return false;
  if (row.tenantType != -1 && row.tenantType != h->tenantType) return false;
  if (h->holdUntil > GameTime) return false;
  // A tenant who is out cannot complain unless the character carries kTenantOutFlag.
  if (const OPPN* t = h->tenantOppn.get(); t && !t->sqf_inhouse && !(t->flags & kTenantOutFlag))
    return false;
  if (Difficulty < row.lowestDifficulty) return false;
  // Neither of the last two recorded kinds may come again. Empty entries hold 0, which matches
  // nothing because kind 0 was refused above.
  if (h->complaintHistory[0] == k || h->complaintHistory[1] == k) return false;
  return Holds(h, k, false, c);
}

// Returns true when MyTeam's house made a new complaint.
bool TestHouse(HOUSE* h, int32_t k) {
  // Above 0 the field is the open kind, below 0 the kind that went unanswered, and 0 is none.
  int32_t c = h->complaints;
  if (c < -(kComplaintKinds - 1) || c > kComplaintKinds - 1) c = 0;  // damaged: none
  if (c > 0) {
    const ComplaintRow& row = ComplaintTable[static_cast<size_t>(c)];
    // A row with 0 days has no time limit. With 10 days, a complaint made on day 100 runs out on
    // day 110.
    const bool timeUp = row.days != 0 && h->complaintDay + row.days <= GameTime;
    const bool stands = Holds(h, c, true, c);
    if (timeUp) {
      // Must run while the field still holds the positive kind, since ComplaintOutcome reads it
      // from there.
      ComplaintOutcome(h);
      // Closed before the tenant leaves, which would forget it: the unanswered kind is kept for
      // a year.
      h->complaints = -c;
      RemoveTenant(h, SeqRef{}, 1);
      h->complaints = -c;
      // The year of remembering is counted from the failure, not from the day of the complaint.
      h->complaintDay = GameTime;
      h->flags2 &= ~kChanged2;
      h->tenantEvent = kFailedText;
    } else if (stands) {
      // Set again on each pass, because Chk_Complaints clears the no-rent and no-children flags
      // just before.
      h->flags |= row.effectFlags;
    } else {
      h->complaints = 0;
      h->flags2 &= ~kChanged2;
    }
    return false;
  }
  if (c < 0 && GameTime - h->complaintDay > kForgetDays) c = 0;
  h->complaints = c;
  if (!MayComplain(h, k, c)) return false;
  h->complaints = k;
  h->complaintDay = GameTime;
  // Stops at 255 so that the count does not wrap to 0.
  if (h->complaintCount < 255) ++h->complaintCount;
  h->flags2 &= ~kChanged2;
  // Kinds with a nonzero `forget` stay out of the history, so MayComplain does not hold them back
  // as repeats.
  if (ComplaintTable[static_cast<size_t>(k)].forget == 0) {
    h->complaintHistory[1] = h->complaintHistory[0];
    h->complaintHistory[0] = static_cast<uint8_t>(k);
  }
  return h->owner == MyTeam;
}

}  // namespace

void Chk_Complaints() {
  if (fIgnoreComplaints || !pHouseList) return;
  int32_t k = CurrComplaint;
  if (k < 0 || k >= kComplaintKinds) k = 0;  // damaged: the round starts again
  // These marks gather over a whole round and are wiped only when kind 0 comes up.
  if (k == 0) ForEachHouse([](HOUSE* h) { h->flags2 &= ~(kNoisy2 | kCleared2); });
  ComplaintCount = 0;
  bool sound = false;
  ForEachHouse([&](HOUSE* h) {
    if (!Standing(h)) return;
    h->flags &= ~(kHouseNoRent | kHouseNoChildren);
    const bool human = h->owner > 0 && h->owner < kTeamCount && !TEAMS[static_cast<size_t>(h->owner)].Computer;
    // TestHouse stands first in the expression, so it still runs for the remaining houses once a
    // sound is due.
    if (human && (h->flags & kHouseLet)) sound = TestHouse(h, k) || sound;
    // Counted after the test, so a complaint made today is included and one closed today is not.
    // Remembered failures are negative and do not count.
    if (h->owner == MyTeam && h->complaints > 0 && h->complaints < kComplaintKinds) ++ComplaintCount;
  });
  if (sound) PlaySfx(kComplaintSound, 0);
  // Moves on to the next kind that is not skipped. The loop is bounded by the number of kinds, so
  // a table of skipped rows cannot hang it.
  for (int32_t i = 0; i < kComplaintKinds; ++i) {
    if (++k >= kComplaintKinds) {
      k = 0;
      ++ComplaintCycle;
    }
    if (ComplaintTable[static_cast<size_t>(k)].tenantType != kSkipComplaint) break;
  }
  CurrComplaint = k;
}

// Needs the kind still open in `complaints`. The previous neighbour is tried before the next, and
// the first that fits starts the action. For kind 7 the tenant is removed when neither fits; for
// kind 5 nothing more happens.
void ComplaintOutcome(HOUSE* house) {
  const int32_t kind = house->complaints;
  if (kind != 5 && kind != 7) return;
  for (HOUSE* n : {PrevNeighbour(house), NextNeighbour(house)}) {
    if (!n) continue;
    const bool fits = kind == 5 ? n->tenantType == kTenantLevel2A && n->fence <= 0
                                : (n->flags & kHouseResidential) && n->owner == house->owner &&
                                      !(n->flags2 & kPestered2);
    if (fits) {
      StartUndesAction(kActBruto3Fence, n);
      return;
    }
  }
  if (kind == 7) RemoveTenant(house, SeqRef{}, 1);
}
