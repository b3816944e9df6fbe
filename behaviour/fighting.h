// Fighting: sending a person to attack another.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// Starts ListAttackPerson (task 2) against `target`, on top of the current task when
// `interrupt`; 1 when the person took it on.
int32_t SendToAttack(OPPN* p, OPPN* target, int32_t interrupt);
// Starts the house-attack list on the person against the house, the attack marked as aimed at
// a house.
void SendToAttackHouse(OPPN* p, HOUSE* house);
