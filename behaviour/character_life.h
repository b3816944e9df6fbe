// The life of a person around its program: the starting characters of a map, experience, death,
// knock-out and recovery, handing over what a person carries, and the character destructors.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct OPPN;
struct HOUSE;

// The starting characters of every active team 1..4 (workers grouped in threes in the demo);
// NumSelected 0 at the end.
void CreateStartingChars();
// `count` characters of `type` for `team` at the headquarters `hq` (the team's own when none;
// none at all is fatal), walking to `dest` (none: stay at home), given `tool` (below 0: the
// type's default).
void StartChar(int32_t count, int32_t team, int32_t type, HOUSE* hq, HOUSE* dest, int32_t tool);

// Experience per action of the type, or the victim type's experience per kill; at most 100.
void AddExperience(OPPN* rec, OPPN* victim);
// The person starts dying: ListDie, htk 0, destructor parts 1 and 2; KillOppn follows when the
// death animation is over.
void StartDeath(OPPN* rec);
// Knocks the person out (ListKnockOut with `startList`, a life used unless it has 99), or, with
// no lives left and a start list, kills it; its death then counts as a crime.
void KnockOut(OPPN* rec, int32_t startList);
// Back on its feet: the type's flags, half its type's hits (a Waster full), its site counts.
void Recover(OPPN* rec);
// Hands what the carrier carries to `team`: materials, money (half of another team's), goods.
void Disassociate(OPPN* carrier, int32_t team);

// The character destructors (parts DP_SITE, DP_TEAM, DP_LISTS); the others end with
// DESTR_Kill_Character. app/ stands them in the program table.
void DESTR_Kill_Character(OPPN* rec, int32_t parts);
void DESTR_Kill_Council(OPPN* rec, int32_t parts);
void DESTR_Kill_Police(OPPN* rec, int32_t parts);
void DESTR_Kill_Tenant(OPPN* rec, int32_t parts);
void DESTR_Kill_Delivery(OPPN* rec, int32_t parts);
void DESTR_Kill_Undes(OPPN* rec, int32_t parts);
void DESTR_Kill_Child(OPPN* rec, int32_t parts);
void DESTR_Kill_Cockroach(OPPN* rec, int32_t parts);
void DESTR_Kill_Dog(OPPN* rec, int32_t parts);

// The calls of a person's life and fights into the folders above, installed by app/ (a call left out does
// nothing; createOppn left out makes nobody).
struct LifeHooks {
  OPPN* (*createOppn)(int32_t team, int32_t type, int32_t x, int32_t y);
  void (*setTool)(OPPN* rec, int32_t tool);
  // Vacates the house; `gone` 1 when the tenant leaves the city.
  OPPN* (*removeTenant)(HOUSE* house, SeqRef leaving, int32_t gone);
  void (*spendAnyway)(int32_t amount, int32_t team, int32_t category);
  void (*useHouseGadget)(HOUSE* house, int32_t product, int32_t charges);
  // A product object taken off map cell (x, y); a delivered product installed there.
  void (*removeGadgetObject)(int32_t product, HOUSE* house, int32_t x, int32_t y);
  void (*installDeliveredProduct)(int32_t product, int32_t x, int32_t y);
  // The tenant's character at the house's door (`escape` 1 through a trapdoor), or none.
  OPPN* (*spawnTenant)(HOUSE* house, int32_t escape);
  // Lays fence `fence` round the house's plot again.
  void (*updateHouseBlocks)(HOUSE* house, int32_t fence);
};
extern LifeHooks LifeCalls;
