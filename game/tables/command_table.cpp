// The rows of the command table, in their fixed order.
#include <array>

#include "game/command_table.h"
#include "game/control_commands.h"
#include "game/house_commands.h"
#include "game/people_commands.h"

namespace {
constexpr int16_t V = kVariableLength;
}  // namespace

constexpr NetCommand NetCommands[kNetCommands] = {
    {Cmd::AdvanceSync, "AdvanceSync", 6, CmdAdvanceSync},
    {Cmd::PlaceHouse, "PlaceHouse", V, CmdPlaceHouse},  // always 18 words
    {Cmd::Repair, "Repair", 3, nullptr},                // nothing issues it: the button sends RepairFence
    {Cmd::RepairFence, "RepairFence", 4, CmdRepairFence},
    {Cmd::AutoRepair, "AutoRepair", 3, CmdAutoRepair},
    {Cmd::KillHouse, "KillHouse", 5, CmdKillHouse},
    {Cmd::RemoveObject, "RemoveObject", 6, CmdRemoveObject},
    {Cmd::SupplyLoan, "SupplyLoan", 2, CmdSupplyLoan},
    {Cmd::RepayLoan, "RepayLoan", 2, CmdRepayLoan},
    {Cmd::BuyTool, "BuyTool", 4, CmdBuyTool},
    {Cmd::Wrkr2Fixer, "Wrkr2Fixer", 4, CmdWrkr2Fixer},
    {Cmd::Upgrade, "Upgrade", 3, CmdUpgrade},
    {Cmd::BuyTenant, "BuyTenant", 6, CmdBuyTenant},
    {Cmd::ChangeChildType, "ChangeChildType", 4, CmdChangeChildType},
    {Cmd::Tenant2Worker, "Tenant2Worker", 2, CmdTenant2Worker},
    {Cmd::Worker2Tenant, "Worker2Tenant", 3, CmdWorker2Tenant},
    {Cmd::CommandUndes, "CommandUndes", 4, CmdCommandUndes},
    {Cmd::AbortTask, "AbortTask", 3, CmdAbortTask},
    {Cmd::WakeTenant, "WakeTenant", 3, CmdWakeTenant},
    {Cmd::SetBribe, "SetBribe", 4, CmdSetBribe},
    {Cmd::PayBribe, "PayBribe", 2, CmdPayBribe},
    {Cmd::AdjustSpeed, "AdjustSpeed", 2, CmdAdjustSpeed},
    {Cmd::Flee, "Flee", V, CmdFlee},
    {Cmd::Move, "Move", V, CmdMove},
    {Cmd::ReturnHome, "ReturnHome", V, CmdReturnHome},
    {Cmd::Wait, "Wait", V, CmdWait},
    {Cmd::AttackHouse, "AttackHouse", V, CmdAttackHouse},
    {Cmd::Attack, "Attack", V, CmdAttack},
    {Cmd::TakeOver, "TakeOver", 5, CmdTakeOver},
    {Cmd::GoPickup, "GoPickup", 5, CmdGoPickup},
    {Cmd::TargetUndes, "TargetUndes", 6, CmdTargetUndes},
    {Cmd::MoveUndes, "MoveUndes", 5, CmdMoveUndes},
    {Cmd::GroupTeam, "GroupTeam", V, CmdGroupTeam},
    {Cmd::ReqPullout, "ReqPullout", 2, CmdReqPullout},
    {Cmd::ConfirmPullout, "ConfirmPullout", 2, CmdConfirmPullout},
    {Cmd::KillNode, "KillNode", 2, CmdKillNode},
    {Cmd::MainPause, "MainPause", 1, CmdMainPause},
    {Cmd::ChangeServer, "ChangeServer", 2, CmdChangeServer},
    {Cmd::SignalReady, "SignalReady", 2, CmdSignalReady},
    {Cmd::SetView, "SetView", 3, CmdSetView},
    {Cmd::ChangeTeam, "ChangeTeam", 2, CmdChangeTeam},
    {Cmd::SellHouse, "SellHouse", 3, CmdSellHouse},
    {Cmd::PlaceObject, "PlaceObject", 5, CmdPlaceObject},
    {Cmd::BuyWorker, "BuyWorker", 2, CmdBuyWorker},
    {Cmd::AddCadets, "AddCadets", 3, CmdAddCadets},
    {Cmd::SendMessage, "SendMessage", V, CmdSendMessage},
    {Cmd::SetCheat, "SetCheat", 3, CmdSetCheat},
    {Cmd::WorldRadarBuy, "WorldRadarBuy", 3, CmdWorldRadarBuy},
    {Cmd::PayTax, "PayTax", 2, CmdPayTax},
    {Cmd::Manufacture, "Manufacture", 4, CmdManufacture},
    {Cmd::StopManufacture, "StopManufacture", 4, CmdStopManufacture},
    {Cmd::EndGameForPlayer, "EndGameForPlayer", 3, CmdEndGameForPlayer},
    {Cmd::IgnoreComplaints, "IgnoreComplaints", 2, CmdIgnoreComplaints},
    {Cmd::OutOfSync, "OutOfSync", 2, CmdOutOfSync},
    {Cmd::NewTeam, "NewTeam", 2, CmdNewTeam},
};
static_assert(NetCommands[kNetCommands - 1].code == Cmd::NewTeam, "one row per command");

namespace {

// Every code fits the lookup and names one row.
constexpr int32_t kCodeSpace = 1024;
constexpr std::array<int8_t, kCodeSpace> kRowOfCode = [] {
  std::array<int8_t, kCodeSpace> rows{};
  rows.fill(-1);
  for (int32_t i = 0; i < kNetCommands; ++i) {
    auto code = static_cast<int32_t>(NetCommands[i].code);
    if (code >= kCodeSpace || rows[code] != -1) throw "command codes must be unique and below 1024";
    rows[code] = static_cast<int8_t>(i);
  }
  return rows;
}();

}  // namespace

const NetCommand* FindNetCommand(uint16_t code) {
  if (code >= kCodeSpace) return nullptr;
  int8_t row = kRowOfCode[code];
  return row < 0 ? nullptr : &NetCommands[row];
}
