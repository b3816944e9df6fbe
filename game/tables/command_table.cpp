// The rows of the command table, in their fixed order.
#include <array>

#include "game/command_table.h"
#include "behaviour/people_commands.h"
#include "city/house_commands.h"
#include "game/control_commands.h"

namespace {

constexpr int16_t V = kVariableLength;
constexpr uint8_t P = kCmdWhilePaused;
constexpr uint8_t S = kCmdServerOnly;
constexpr uint8_t L = kCmdLocalEffect;
constexpr CommandOwner GAME = CommandOwner::Game;
constexpr CommandOwner CITY = CommandOwner::City;
constexpr CommandOwner PEOPLE = CommandOwner::Behaviour;

// The words of a person list from word `at` on: (id, index) pairs ended by an id of 0.
int32_t PersonListEnd(int32_t at) {
  const int32_t waiting = MergedWordsWaiting();
  while (at < waiting && PeekCommandWord(at) != 0) at += 2;
  return at < waiting ? at + 1 : -1;
}
template <int32_t kBefore>
int32_t ThenPersonList() { return PersonListEnd(kBefore); }
// team, group number, n, then n pairs.
int32_t GroupTeamWords() {
  if (MergedWordsWaiting() < 3) return -1;
  return 3 + 2 * PeekCommandWord(2);
}
// sender, recipients, byte count, then the text packed two bytes a word up to its NUL, as far
// as the handler reads it: none past a count longer than the talk buffer, and no word past the
// one that holds byte `count` (where a text that has not ended is refused).
int32_t SendMessageWords() {
  const int32_t waiting = MergedWordsWaiting();
  if (waiting < 3) return -1;
  const int32_t count = PeekCommandWord(2);
  if (count > kTalkBufferSize) return 3;
  for (int32_t at = 3; at < waiting; ++at) {
    uint16_t word = PeekCommandWord(at);
    if ((word & 0xFF) == 0 || (word >> 8) == 0 || at - 3 == count / 2) return at + 1;
  }
  return -1;
}

}  // namespace

// A row: the name and both steps come from the enumerator.
#define KV_CMD(name, length, flags, owner) \
  {Cmd::name, #name, length, Cmd##name##Check, Cmd##name##Apply, nullptr, flags, owner}
#define KV_VAR_CMD(name, measure, flags, owner) \
  {Cmd::name, #name, V, Cmd##name##Check, Cmd##name##Apply, measure, flags, owner}
// A code with no steps: executing it is the unknown-command failure.
#define KV_NO_CMD(name, length) \
  {Cmd::name, #name, length, nullptr, nullptr, nullptr, 0, CommandOwner::Game}

// Flags: P sent while paused, S only from the server, L a local effect for its team.
constexpr NetCommand NetCommands[kNetCommands] = {
    KV_CMD(AdvanceSync, 6, P | S, GAME),
    KV_VAR_CMD(PlaceHouse, [] { return 17; }, L, CITY),  // always 18 words
    KV_NO_CMD(Repair, 3),  // nothing issues it: the button sends RepairFence
    KV_CMD(RepairFence, 4, L, CITY),
    KV_CMD(AutoRepair, 3, 0, PEOPLE),
    KV_CMD(KillHouse, 5, 0, PEOPLE),
    KV_CMD(RemoveObject, 6, 0, PEOPLE),
    KV_CMD(SupplyLoan, 2, L, CITY),
    KV_CMD(RepayLoan, 2, L, CITY),
    KV_CMD(BuyTool, 4, L, CITY),
    KV_CMD(Wrkr2Fixer, 4, L, CITY),
    KV_CMD(Upgrade, 3, L, CITY),
    KV_CMD(BuyTenant, 6, L, CITY),
    KV_CMD(ChangeChildType, 4, L, CITY),
    KV_CMD(Tenant2Worker, 2, L, CITY),
    KV_CMD(Worker2Tenant, 3, L, CITY),
    KV_CMD(CommandUndes, 4, L, PEOPLE),
    KV_CMD(AbortTask, 3, 0, PEOPLE),
    KV_CMD(WakeTenant, 3, L, CITY),
    KV_CMD(SetBribe, 4, 0, CITY),
    KV_CMD(PayBribe, 2, L, CITY),
    KV_CMD(AdjustSpeed, 2, 0, GAME),
    KV_VAR_CMD(Flee, ThenPersonList<5>, 0, PEOPLE),
    KV_VAR_CMD(Move, ThenPersonList<5>, 0, PEOPLE),
    KV_VAR_CMD(ReturnHome, ThenPersonList<0>, 0, PEOPLE),
    KV_VAR_CMD(Wait, ThenPersonList<0>, 0, PEOPLE),
    KV_VAR_CMD(AttackHouse, ThenPersonList<3>, 0, PEOPLE),
    KV_VAR_CMD(Attack, ThenPersonList<2>, 0, PEOPLE),
    KV_CMD(TakeOver, 5, 0, PEOPLE),
    KV_CMD(GoPickup, 5, 0, PEOPLE),
    KV_CMD(TargetUndes, 6, 0, PEOPLE),
    KV_CMD(MoveUndes, 5, 0, PEOPLE),
    KV_VAR_CMD(GroupTeam, GroupTeamWords, L, PEOPLE),
    KV_CMD(ReqPullout, 2, P, GAME),
    KV_CMD(ConfirmPullout, 2, P | S, GAME),
    KV_CMD(KillNode, 2, P | S, GAME),
    KV_CMD(MainPause, 1, P, GAME),
    KV_CMD(ChangeServer, 2, P | S, GAME),
    KV_CMD(SignalReady, 2, P, GAME),
    KV_CMD(SetView, 3, P, GAME),
    KV_CMD(ChangeTeam, 2, P, GAME),
    KV_CMD(SellHouse, 3, L, CITY),
    KV_CMD(PlaceObject, 5, L, CITY),
    KV_CMD(BuyWorker, 2, L, CITY),
    KV_CMD(AddCadets, 3, L, CITY),
    KV_VAR_CMD(SendMessage, SendMessageWords, P, GAME),
    KV_CMD(SetCheat, 3, P, GAME),
    KV_CMD(WorldRadarBuy, 3, L, CITY),
    KV_CMD(PayTax, 2, L, CITY),
    KV_CMD(Manufacture, 4, L, CITY),
    KV_CMD(StopManufacture, 4, 0, CITY),
    KV_CMD(EndGameForPlayer, 3, P | L, GAME),
    KV_CMD(IgnoreComplaints, 2, P, GAME),
    KV_CMD(OutOfSync, 2, P | L, GAME),
    KV_CMD(NewTeam, 2, P, GAME),
};
#undef KV_CMD
#undef KV_VAR_CMD
#undef KV_NO_CMD

namespace {

constexpr Cmd kCodes[] = {
#define KV_COMMAND_CODE(name, code) Cmd::name,
    KV_COMMAND_CODES(KV_COMMAND_CODE)
#undef KV_COMMAND_CODE
};

constexpr bool RowsFollowTheCodes() {
  for (int32_t i = 0; i < kNetCommands; ++i)
    if (NetCommands[i].code != kCodes[i]) return false;
  return true;
}

}  // namespace

static_assert(std::size(kCodes) == kNetCommands && RowsFollowTheCodes(),
              "one row per command code, in the codes' order");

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

int32_t CommandArgumentWords(const NetCommand& row) {
  int32_t words = row.length != kVariableLength ? row.length - 1 : row.measure ? row.measure() : -1;
  return words <= MergedWordsWaiting() ? words : -1;
}

const NetCommand* FindNetCommand(uint16_t code) {
  if (code >= kCodeSpace) return nullptr;
  int8_t row = kRowOfCode[code];
  return row < 0 ? nullptr : &NetCommands[row];
}
