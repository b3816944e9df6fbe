// The rows of the command table, in their fixed order.
#include <array>

#include "game/command_table.h"
#include "game/control_commands.h"
#include "game/house_commands.h"
#include "game/people_commands.h"

namespace {
constexpr int16_t V = kVariableLength;
}  // namespace

// A row: the name comes from the enumerator.
#define KV_CMD(name, length, handler) {Cmd::name, #name, length, handler}

constexpr NetCommand NetCommands[kNetCommands] = {
    KV_CMD(AdvanceSync, 6, CmdAdvanceSync),
    KV_CMD(PlaceHouse, V, CmdPlaceHouse),  // always 18 words
    KV_CMD(Repair, 3, nullptr),  // nothing issues it: the button sends RepairFence
    KV_CMD(RepairFence, 4, CmdRepairFence),
    KV_CMD(AutoRepair, 3, CmdAutoRepair),
    KV_CMD(KillHouse, 5, CmdKillHouse),
    KV_CMD(RemoveObject, 6, CmdRemoveObject),
    KV_CMD(SupplyLoan, 2, CmdSupplyLoan),
    KV_CMD(RepayLoan, 2, CmdRepayLoan),
    KV_CMD(BuyTool, 4, CmdBuyTool),
    KV_CMD(Wrkr2Fixer, 4, CmdWrkr2Fixer),
    KV_CMD(Upgrade, 3, CmdUpgrade),
    KV_CMD(BuyTenant, 6, CmdBuyTenant),
    KV_CMD(ChangeChildType, 4, CmdChangeChildType),
    KV_CMD(Tenant2Worker, 2, CmdTenant2Worker),
    KV_CMD(Worker2Tenant, 3, CmdWorker2Tenant),
    KV_CMD(CommandUndes, 4, CmdCommandUndes),
    KV_CMD(AbortTask, 3, CmdAbortTask),
    KV_CMD(WakeTenant, 3, CmdWakeTenant),
    KV_CMD(SetBribe, 4, CmdSetBribe),
    KV_CMD(PayBribe, 2, CmdPayBribe),
    KV_CMD(AdjustSpeed, 2, CmdAdjustSpeed),
    KV_CMD(Flee, V, CmdFlee),
    KV_CMD(Move, V, CmdMove),
    KV_CMD(ReturnHome, V, CmdReturnHome),
    KV_CMD(Wait, V, CmdWait),
    KV_CMD(AttackHouse, V, CmdAttackHouse),
    KV_CMD(Attack, V, CmdAttack),
    KV_CMD(TakeOver, 5, CmdTakeOver),
    KV_CMD(GoPickup, 5, CmdGoPickup),
    KV_CMD(TargetUndes, 6, CmdTargetUndes),
    KV_CMD(MoveUndes, 5, CmdMoveUndes),
    KV_CMD(GroupTeam, V, CmdGroupTeam),
    KV_CMD(ReqPullout, 2, CmdReqPullout),
    KV_CMD(ConfirmPullout, 2, CmdConfirmPullout),
    KV_CMD(KillNode, 2, CmdKillNode),
    KV_CMD(MainPause, 1, CmdMainPause),
    KV_CMD(ChangeServer, 2, CmdChangeServer),
    KV_CMD(SignalReady, 2, CmdSignalReady),
    KV_CMD(SetView, 3, CmdSetView),
    KV_CMD(ChangeTeam, 2, CmdChangeTeam),
    KV_CMD(SellHouse, 3, CmdSellHouse),
    KV_CMD(PlaceObject, 5, CmdPlaceObject),
    KV_CMD(BuyWorker, 2, CmdBuyWorker),
    KV_CMD(AddCadets, 3, CmdAddCadets),
    KV_CMD(SendMessage, V, CmdSendMessage),
    KV_CMD(SetCheat, 3, CmdSetCheat),
    KV_CMD(WorldRadarBuy, 3, CmdWorldRadarBuy),
    KV_CMD(PayTax, 2, CmdPayTax),
    KV_CMD(Manufacture, 4, CmdManufacture),
    KV_CMD(StopManufacture, 4, CmdStopManufacture),
    KV_CMD(EndGameForPlayer, 3, CmdEndGameForPlayer),
    KV_CMD(IgnoreComplaints, 2, CmdIgnoreComplaints),
    KV_CMD(OutOfSync, 2, CmdOutOfSync),
    KV_CMD(NewTeam, 2, CmdNewTeam),
};
#undef KV_CMD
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
