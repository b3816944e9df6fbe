// DESTR_Earthquake: the quake a destroyed house leaves shakes the standing houses around it.
#include <cstdlib>

#include "city/entering.h"
#include "platform/session.h"
#include "world/step_counters.h"
#include "city/game_state.h"
#include "city/house_ownership.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kOven = 10, kCurtain = 12;
constexpr int32_t kQuakeReach = 512;           // map units, |dx| + |dy|
constexpr int32_t kDamageFloor = 1000;
constexpr int32_t kQuakeProof2 = 0x20000000;   // flags2: no quake harms it
constexpr int32_t kShaken2 = 0x20;
constexpr int32_t kQuakeSound = 24;
constexpr int32_t kQuakeLevel = 11, kQuakeBonus = 2000;

int32_t FenceProtection(const HOUSE* h) {
  return h->fence >= 0 && h->fence < kFenceTypeCount ? FENCES[static_cast<size_t>(h->fence)].quakeValue : 0;
}

void Centre(const HOUSE* h, int32_t* x, int32_t* y) {
  // SetHouseCoords gives tiles of 16 map units, and the added 8 reaches the middle of one: tile 3
  // becomes 56.
  SetHouseCoords(h, x, y);
  *x = *x * 16 + 8;
  *y = *y * 16 + 8;
}

// What the shaking shows over a house: dust, fire or a blast by the damage.
void ShowDamage(const HOUSE* h, int32_t damage) {
  // The limits belong to the stronger effect: 2999 raises dust, 3000 flames and 5000 an explosion.
  const SeqEntry effect = damage < 3000 ? SE_seqDustPuff : damage < 5000 ? SE_seqFlames : SE_seqExplosion;
  NewAnimOppnAtTile(h->x, h->y, SeqEntryRef(effect));
}

}  // namespace

void DESTR_Earthquake(OPPN* rec, int32_t parts) {
  if (!(parts & DP_LISTS)) return;
  const HOUSE* centre = rec->destSite.get();
  // The reference is dropped before the checks, so the record no longer points at the house even
  // when nothing is shaken.
  rec->destSite = HouseRef{0};
  if (!centre || !pHouseList) return;
  // The fence of the destroyed house damps its own quake: protection 20 leaves 8000 of 10000, and
  // a charged oven then doubles that to 16000.
  int32_t base = (100 - FenceProtection(centre)) * 10000 / 100;
  if (centre->productCharges[kOven] != 0) base *= 2;
  PlaySfx(kQuakeSound, 0);
  int32_t cx, cy;
  Centre(centre, &cx, &cy);
  bool paid = false;
  for (HOUSE* h = pHouseList->next.get(); h && h->next;) {
    // The next house is read first because DestroyHouse may be called on h before the walk moves
    // on.
    HOUSE* next = h->next.get();
    if (h != centre && (h->flags & kHouseStanding) && !(h->flags & kHouseHeadquarters) &&
        !(h->flags2 & kQuakeProof2)) {
      int32_t hx, hy;
      Centre(h, &hx, &hy);
      const int32_t d = std::abs(hx - cx) + std::abs(hy - cy);
      if (d < kQuakeReach) {
        // Damage falls off linearly with distance, 51200 being 512 times 100. With base 10000, no
        // fence and d 256 it is 100 * 256 * 10000 / 51200 = 5000; at d 0 it would be 10000.
        int64_t damage = static_cast<int64_t>(100 - FenceProtection(h)) * ((kQuakeReach - d) * static_cast<int64_t>(base)) / 51200;
        if (h->products[kCurtain] != 0) {
          // Curtains spend their charges on any quake within reach, even if the reduced damage
          // then stays at or below the floor.
          damage = damage * (100 - CurtainProtectionPC) / 100;
          UseHouseGadget(h, kCurtain, PRODUCTS[kCurtain].chargesPerUse);
        }
        if (damage > kDamageFloor) {
          // The bonus is paid for each shaken house of that rival, destroyed or not, while the
          // flag makes the whole quake count once.
          if (LevelNo == kQuakeLevel && rec->teamno == MyTeam && h->owner == TeamOrder[2]) {
            NewLocalAnimOppnAt(hx, hy, SeqEntryRef(SE_seqMoney));
            SpendAnyway(-kQuakeBonus, MyTeam, kNoCategory);
            paid = true;
          }
          // Strength drops by four times the damage, so 5000 costs 20000.
          h->strength -= static_cast<int32_t>(damage * 4);
          if (h->strength <= 0) {
            DestroyHouse(h, 0);
          } else {
            h->flags2 |= kShaken2;
            ShowDamage(h, static_cast<int32_t>(damage));
          }
        }
      }
    }
    h = next;
  }
  // A quake of MyTeam paid for a rival's house on the quake mission's level: one success.
  if (paid) {
    ++MissCount[0];
    TimeOfCompletion = GameTime;
  }
}
