// The house, money and goods commands: building, repairing, upgrading and selling houses,
// letting them, loans, tax and bribes, staff and tools, estates, deliveries and the factories'
// production. The command table in game/tables/ assembles them. Word layouts after the code (H =
// house index and id, O = person index and id):
//   PlaceHouse: team, the 16 words of a placement record   RepairFence: fence count, H
//   SupplyLoan, RepayLoan, Tenant2Worker, PayBribe, BuyWorker, PayTax: team
//   BuyTool: O, tool                 Wrkr2Fixer: team, character type, n
//   Upgrade, WakeTenant, SellHouse: H
//   BuyTenant: H, tenant type, forename, surname           ChangeChildType: H, child kind
//   Worker2Tenant: team, n           SetBribe: H, share
//   PlaceObject: team, product, tile x, tile y             AddCadets: team, cadet kind
//   WorldRadarBuy: team, house block Manufacture, StopManufacture: H, product
//
// Each reads all its words, then checks them: a team outside 0..4, a row outside its table or a
// stale or dying house makes the command do nothing. Sounds, status lines and screen refreshes
// are for MyTeam alone; money is never checked (the screens do that before they send).
#pragma once

#include <cstdint>

#include "world/command_words.h"

struct HOUSE;
struct OPPN;

KV_COMMAND_STEPS(PlaceHouse);
KV_COMMAND_STEPS(RepairFence);
KV_COMMAND_STEPS(SupplyLoan);
KV_COMMAND_STEPS(RepayLoan);
KV_COMMAND_STEPS(BuyTool);
KV_COMMAND_STEPS(Wrkr2Fixer);
KV_COMMAND_STEPS(Upgrade);
KV_COMMAND_STEPS(BuyTenant);
KV_COMMAND_STEPS(ChangeChildType);
KV_COMMAND_STEPS(Tenant2Worker);
KV_COMMAND_STEPS(Worker2Tenant);
KV_COMMAND_STEPS(WakeTenant);
KV_COMMAND_STEPS(SetBribe);
KV_COMMAND_STEPS(PayBribe);
KV_COMMAND_STEPS(SellHouse);
KV_COMMAND_STEPS(PlaceObject);
KV_COMMAND_STEPS(BuyWorker);
KV_COMMAND_STEPS(AddCadets);
KV_COMMAND_STEPS(WorldRadarBuy);
KV_COMMAND_STEPS(PayTax);
KV_COMMAND_STEPS(Manufacture);
KV_COMMAND_STEPS(StopManufacture);

// Takes a team out of play: its characters die, its houses and estates go to the Council, it is
// marked out of play, and a computer team becomes inactive.
void EliminateTeam(int32_t team);

