// Placeholders for the house, money and goods commands, until they are built: each acts and
// changes nothing, and taking a team out of play does nothing.
#include "city/house_commands.h"

KV_PENDING_COMMAND(PlaceHouse)
KV_PENDING_COMMAND(RepairFence)
KV_PENDING_COMMAND(SupplyLoan)
KV_PENDING_COMMAND(RepayLoan)
KV_PENDING_COMMAND(BuyTool)
KV_PENDING_COMMAND(Wrkr2Fixer)
KV_PENDING_COMMAND(Upgrade)
KV_PENDING_COMMAND(BuyTenant)
KV_PENDING_COMMAND(ChangeChildType)
KV_PENDING_COMMAND(Tenant2Worker)
KV_PENDING_COMMAND(Worker2Tenant)
KV_PENDING_COMMAND(WakeTenant)
KV_PENDING_COMMAND(SetBribe)
KV_PENDING_COMMAND(PayBribe)
KV_PENDING_COMMAND(SellHouse)
KV_PENDING_COMMAND(PlaceObject)
KV_PENDING_COMMAND(BuyWorker)
KV_PENDING_COMMAND(AddCadets)
KV_PENDING_COMMAND(WorldRadarBuy)
KV_PENDING_COMMAND(PayTax)
KV_PENDING_COMMAND(Manufacture)
KV_PENDING_COMMAND(StopManufacture)

void EliminateTeam(int32_t) {}
