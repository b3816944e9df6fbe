// Experience, death, knock-out, recovery and handing over what a person carries.
#include "behaviour/character_life.h"
#include "world/local_events.h"

#include "behaviour/action_lists.h"
#include "behaviour/person_internal.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/sound.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/held.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

LifeHooks LifeCalls = {};

namespace {

constexpr int32_t kMaxExperience = 100;
constexpr uint8_t kUnlimitedLives = 99;
// Cleared by KnockOut. Recover brings back only those that the character type's own flags contain.
constexpr uint32_t kKnockOutLoses = 0x02 | OF_CANBEHIT | OF_ANSWERS | OF_HELPS;
// Carried kinds: goods 0..26, materials 27..29, money of team k - 31 from 31 to 35.
constexpr int32_t kLastGoods = 26;
constexpr int32_t kFirstMaterial = 27;
constexpr int32_t kLastMaterial = 29;
constexpr int32_t kFirstMoney = 31;
constexpr int32_t kLastMoney = 35;
constexpr int32_t kNoCategory = -1;
constexpr int32_t kMoneySample = 13;
constexpr int32_t kTeamMemberTypes = 6;

void RunParts(OPPN* rec, int32_t parts) {
  if (parts && rec->destructor_prg) RunDestructor(rec->destructor_prg, rec, parts);
}

void PanelShows(OPPN* rec) {
  if (rec == CurrOppn) PostPersonEvent(LocalEventKind::kPanelShowsPerson, rec);
}

}  // namespace

// Without a known character type nothing is added. The sum is capped after adding: 95 plus 10
// gives 100.
void AddExperience(OPPN* rec, OPPN* victim) {
  const CharType* type = CharTypeOf(victim ? victim : rec);
  if (!type) return;
  rec->experience += victim ? type->experiencePerKill : type->experiencePerAction;
  if (rec->experience > kMaxExperience) rec->experience = kMaxExperience;
}

void StartDeath(OPPN* rec) {
  const int32_t type = rec->oppntype;
  if (type == kCharCousin || type == kCharTenantM || type == kCharTenantF) {
    if (HOUSE* home = rec->owner.get()) {
      if (LifeCalls.removeTenant) LifeCalls.removeTenant(home, SeqRef{0}, 1);
      home->tenantOppn.set(nullptr);
    }
  }
  // Keeps the target house before the death task starts. For an interrupted person savtargetSite
  // is left as it stands.
  if (!rec->sqf_interrupted) rec->savtargetSite = rec->targetSite;
  StartTask(rec, 0, ListDie);
  rec->flags &= ~OF_UNTRACKED;
  if (rec->sqf_inhouse)
    SetSeqOnly(rec, SeqEntryRef(SE_seqDieInHouse));
  else
    SetAction(rec, actDie);
  rec->htk = 0;
  rec->flags &= ~(OF_ANSWERS | OF_HELPS);
  ReleaseHeld(rec);
  // Each destructor part runs once: someone already knocked out has OF2_DESTRPART1 set, so only
  // DP_TEAM is left to run. Both bits are set before the call, so the destructor sees them as
  // done.
  int32_t parts = 0;
  if (!(rec->flags2 & OF2_DESTRPART1)) parts |= DP_SITE;
  if (!(rec->flags2 & OF2_DESTRPART2)) parts |= DP_TEAM;
  rec->flags2 |= OF2_DESTRPART1 | OF2_DESTRPART2;
  RunParts(rec, parts);
}

void KnockOut(OPPN* rec, int32_t startList) {
  // Without a start list even a person with no lives is only knocked out.
  if (rec->sqf_lives == 0 && startList) {
    StartDeath(rec);
    rec->NextDestX = static_cast<int16_t>(rec->xpos);
    rec->NextDestY = static_cast<int16_t>(rec->ypos);
    rec->flags2 |= OF2_NOLIVES;
  } else {
    if (startList) {
      StartTask(rec, 0, ListKnockOut);
      // Going from 1 life to 0 still means a knock-out; the next one with a start list kills.
      if (rec->sqf_lives != kUnlimitedLives && rec->sqf_lives > 0) --rec->sqf_lives;
    }
    SetAction(rec, actKnockedOut);
    rec->flags &= ~kKnockOutLoses;
    rec->flags |= OF_KNOCKEDOUT;
    rec->htk = 0;
    if (!(rec->flags2 & OF2_DESTRPART1)) {
      rec->flags2 |= OF2_DESTRPART1;
      RunParts(rec, DP_SITE);
    }
    // For a knocked-out person, count holds the game time at which KnockoutTime will have passed.
    rec->count = GameTime + KnockoutTime;
  }
  PanelShows(rec);
}

void Recover(OPPN* rec) {
  const CharType* type = CharTypeOf(rec);
  if (type) {
    rec->flags |= static_cast<uint32_t>(type->flags);
    rec->flags2 |= static_cast<uint32_t>(type->flags2);
    // Whole-number halving: a maxHtk of 25 gives 12.
    rec->htk = rec->oppntype == kCharWaster ? type->maxHtk : type->maxHtk / 2;
  }
  rec->flags &= ~OF_KNOCKEDOUT;
  // Lets the next knock-out or death run DP_SITE again, now that the person is counted at its site
  // once more.
  rec->flags2 &= ~OF2_DESTRPART1;
  rec->teamremap = rec->teamno;
  if (HOUSE* site = rec->currSite.get()) {
    const int32_t team = rec->teamno;
    if (site->owner != team && !(rec->flags & OF_NOINTRUDER)) ++site->intruders;
    if (ValidTeam(team) && team < 5) {
      // A person counts either as inside or as nearby, not both; the intruder count above is
      // separate from this.
      if (rec->sqf_inhouse) {
        ++site->presence[team];
        if (rec->oppntype >= 0 && rec->oppntype < kTeamMemberTypes)
          ++site->insideByType[rec->oppntype];
      } else {
        ++site->nearby[team];
      }
    }
  }
  PanelShows(rec);
}

// The carrier ends up empty-handed in every case, even when the team is invalid, the kind is none
// of those handled or the store is full.
void Disassociate(OPPN* carrier, int32_t team) {
  const int32_t k = carrier->objcarried;
  const int32_t n = carrier->numcarried;
  if (team >= 0 && team < kTeamRecords) {
    TeamRecord& t = TeamData[team];
    if (k >= kFirstMaterial && k <= kLastMaterial) {
      const int32_t m = k - kFirstMaterial;
      // Stock stops at twice the capacity: capacity 50, stock 90 and 20 delivered give 100. Stock
      // already at or above the limit is left unchanged.
      const int32_t most = 2 * t.capacity[m];
      if (t.stock[m] < most) t.stock[m] = t.stock[m] + n < most ? t.stock[m] + n : most;
    } else if (k >= kFirstMoney && k <= kLastMoney) {
      // Kind 33 is money of team 2: 101 brought to team 2 counts in full, to team 3 as 50. It is
      // passed on as negative spending.
      const int32_t amount = k - kFirstMoney == team ? n : n / 2;
      if (LifeCalls.spendAnyway) LifeCalls.spendAnyway(-amount, team, kNoCategory);
      if (carrier->pRegion) PlaySfx(kMoneySample, 0);
    } else if (k >= 0 && k <= kLastGoods) {
      // Added up in 32 bits and capped at 255, since the byte would otherwise wrap: 250 plus 10 is
      // stored as 255, not 4.
      const int32_t stock = t.productStock[k] + n;
      t.productStock[k] = static_cast<uint8_t>(stock > 255 ? 255 : stock);
    }
  }
  carrier->objcarried = 0;
  carrier->numcarried = 0;
}
