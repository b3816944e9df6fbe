// Blows between persons: the script command HIT, and the attack weights that every record aiming
// at a person adds to that person's numaggressors.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn. Damage counts only every
// hit interval of the victim's type; a blow that does not beat the victim may make it flee and
// costs the attacker a counter-blow (never below 1 htk); a beaten victim is knocked out.
void HitDestOppn(OPPN* attacker);

// The person's target: the target's numaggressors gains the attack weight of the person's type.
// The weight of a previous target is not taken off (StartTask clears first).
void SetDestOppn(OPPN* rec, OPPN* target);
// Takes the weight off the current target and clears destOppn.
void ClearDestOppn(OPPN* rec);
// The attack weight of the record's type; 0 for a type outside the table.
int32_t AttackWeightOf(const OPPN* rec);

// What the blow needs of the folders above world, installed by app/ (a call left out does
// nothing; no flee list means nobody flees).
struct FightHooks {
  // Points the player at a tile where one of their persons is hit.
  void (*setMapMarker)(int32_t x, int32_t y, int32_t kind);
  // The run-home list a fleeing victim starts with task 6.
  ActRef fleeList;
  // The victim's type's kill experience for a beating Gangster.
  void (*addExperience)(OPPN* rec, OPPN* victim);
  // What a beaten victim carries goes to a team.
  void (*disassociate)(OPPN* carrier, int32_t team);
  // A kill for good: the statistics, missions and the rising spirit.
  void (*killAccounting)(OPPN* attacker, OPPN* victim);
  // Knocks the beaten victim out (with its list), or kills it when it has no lives left.
  void (*knockOut)(OPPN* rec, int32_t startList);
};
extern FightHooks FightCalls;
