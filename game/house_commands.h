// The house, money and goods commands. Until they take effect each handler only reads its words,
// so that the stream stays aligned.
#pragma once

#include <cstdint>

void CmdPlaceHouse();
void CmdRepairFence();
void CmdSupplyLoan();
void CmdRepayLoan();
void CmdBuyTool();
void CmdWrkr2Fixer();
void CmdUpgrade();
void CmdBuyTenant();
void CmdChangeChildType();
void CmdTenant2Worker();
void CmdWorker2Tenant();
void CmdWakeTenant();
void CmdSetBribe();
void CmdPayBribe();
void CmdSellHouse();
void CmdPlaceObject();
void CmdBuyWorker();
void CmdAddCadets();
void CmdWorldRadarBuy();
void CmdPayTax();
void CmdManufacture();
void CmdStopManufacture();

// Takes a team out of play.
void EliminateTeam(int32_t team);
