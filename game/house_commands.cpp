// The house, money and goods commands read their words and change nothing yet; their effects
// land with the house and money commands. The layouts (after the code; H = house index and id,
// O = person index and id) are given with each.
#include "game/house_commands.h"

#include "game/executor.h"

void CmdPlaceHouse() { SkipCommandWords(1 + 16); }  // team, the 16 words of a placement record
void CmdRepairFence() { SkipCommandWords(3); }      // fence count, H
void CmdSupplyLoan() { SkipCommandWords(1); }       // team
void CmdRepayLoan() { SkipCommandWords(1); }        // team
void CmdBuyTool() { SkipCommandWords(3); }          // O, tool
void CmdWrkr2Fixer() { SkipCommandWords(3); }       // team, character type, n
void CmdUpgrade() { SkipCommandWords(2); }          // H
void CmdBuyTenant() { SkipCommandWords(5); }        // H, tenant type, forename, surname
void CmdChangeChildType() { SkipCommandWords(3); }  // H, child kind
void CmdTenant2Worker() { SkipCommandWords(1); }    // team
void CmdWorker2Tenant() { SkipCommandWords(2); }    // team, n
void CmdWakeTenant() { SkipCommandWords(2); }       // H
void CmdSetBribe() { SkipCommandWords(3); }         // H, share
void CmdPayBribe() { SkipCommandWords(1); }         // team
void CmdSellHouse() { SkipCommandWords(2); }        // H
void CmdPlaceObject() { SkipCommandWords(4); }      // team, product, tile x, tile y
void CmdBuyWorker() { SkipCommandWords(1); }        // team
void CmdAddCadets() { SkipCommandWords(2); }        // team, cadet kind
void CmdWorldRadarBuy() { SkipCommandWords(2); }    // team, house block
void CmdPayTax() { SkipCommandWords(1); }           // team
void CmdManufacture() { SkipCommandWords(3); }      // H, product
void CmdStopManufacture() { SkipCommandWords(3); }  // H, product

void EliminateTeam(int32_t) {}
