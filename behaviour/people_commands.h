// The orders to people, groups and undesirables. The command table in game/tables/ assembles
// them. Word layouts after the code (O = person index and id, H = house index and id, L = a person
// list of (id, index) pairs ended by an id of 0):
//   AutoRepair, AbortTask: O         KillHouse, TakeOver: O, H
//   RemoveObject: O, tile x, tile y, value                 CommandUndes: H (the abode), action row
//   GoPickup: O, target O            TargetUndes: O, mode, x, y      MoveUndes: O, x, y
//   Move, Flee: house index (0xFFFF none), house id, x, y, direct flag, L
//   ReturnHome, Wait: L              AttackHouse: H, order flags, L  Attack: target O, L
//   GroupTeam: team, group number, n, then n pairs (id, index)
// The steps: list_orders.cpp (the orders to lists), single_orders.cpp, group_orders.cpp and
// undesirable_orders.cpp. Orders name characters only; the dead take none but AbortTask.
#pragma once

#include <cstdint>

#include "world/command_words.h"

struct OPPN;
struct HOUSE;

KV_COMMAND_STEPS(AutoRepair);
KV_COMMAND_STEPS(KillHouse);
KV_COMMAND_STEPS(RemoveObject);
KV_COMMAND_STEPS(CommandUndes);
KV_COMMAND_STEPS(AbortTask);
KV_COMMAND_STEPS(Flee);
KV_COMMAND_STEPS(Move);
KV_COMMAND_STEPS(ReturnHome);
KV_COMMAND_STEPS(Wait);
KV_COMMAND_STEPS(AttackHouse);
KV_COMMAND_STEPS(Attack);
KV_COMMAND_STEPS(TakeOver);
KV_COMMAND_STEPS(GoPickup);
KV_COMMAND_STEPS(TargetUndes);
KV_COMMAND_STEPS(MoveUndes);
KV_COMMAND_STEPS(GroupTeam);

// The orders' calls into the folders above, installed by app/ (a call left out does nothing).
struct PeopleOrderHooks {
  // Sends the abode's undesirable out on the action; the undesirable (a group's leader) or none.
  OPPN* (*sendOutUndesirables)(HOUSE* abode, int32_t action);
};
extern PeopleOrderHooks PeopleOrderCalls;
