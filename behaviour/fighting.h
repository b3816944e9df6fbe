// Fighting: sending persons against persons and houses, and the accounting of a kill.
#pragma once

#include <cstdint>

#include "world/fighting.h"  // SetDestOppn, ClearDestOppn

struct OPPN;
struct HOUSE;

// Starts ListAttackPerson (task 2) against `target`, on top of the current task when
// `interrupt`; 1 when the person took it on, 0 when it refused the interruption.
int32_t SendToAttack(OPPN* p, OPPN* target, int32_t interrupt);
// Starts ListAttackHouse (task 12) against `house`.
void SendToAttackHouse(OPPN* p, HOUSE* house);
// A kill for good: this machine's kill counts and mission ends, and the spirit that rises.
void KillAccounting(OPPN* attacker, OPPN* victim);

// A held person goes where its holder goes; a holder that is gone, dead or recoiling lets go.
void FollowHolder(OPPN* p);
// The tool row the person fights with: its own, else its type's default, else bare hands.
int32_t ToolRowOf(const OPPN* p);
