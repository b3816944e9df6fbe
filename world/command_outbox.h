// The outbox: where any layer writes the commands of this machine's player and of its own
// simulation. A writer puts each word of one command with PutCommandWord and ends it with
// SendCommands, all on the main thread; game/ moves whole commands into this machine's stream
// before each step, so a command written during a step runs after the commands already merged.
#pragma once

#include <cstdint>

// Every command code, in the order of the command table's rows (game/tables/command_table.cpp,
// which fails to compile when a code has no row there). Codes below 833 are the numbers of the
// control-panel buttons of the same actions.
#define KV_COMMAND_CODES(X) \
  X(AdvanceSync, 833) \
  X(PlaceHouse, 655) \
  X(Repair, 557) \
  X(RepairFence, 558) \
  X(AutoRepair, 554) \
  X(KillHouse, 555) \
  X(RemoveObject, 845) \
  X(SupplyLoan, 677) \
  X(RepayLoan, 678) \
  X(BuyTool, 603) \
  X(Wrkr2Fixer, 699) \
  X(Upgrade, 574) \
  X(BuyTenant, 630) \
  X(ChangeChildType, 576) \
  X(Tenant2Worker, 702) \
  X(Worker2Tenant, 701) \
  X(CommandUndes, 581) \
  X(AbortTask, 583) \
  X(WakeTenant, 590) \
  X(SetBribe, 591) \
  X(PayBribe, 589) \
  X(AdjustSpeed, 523) \
  X(Flee, 553) \
  X(Move, 552) \
  X(ReturnHome, 559) \
  X(Wait, 551) \
  X(AttackHouse, 550) \
  X(Attack, 549) \
  X(TakeOver, 561) \
  X(GoPickup, 562) \
  X(TargetUndes, 841) \
  X(MoveUndes, 842) \
  X(GroupTeam, 697) \
  X(ReqPullout, 834) \
  X(ConfirmPullout, 835) \
  X(KillNode, 836) \
  X(MainPause, 526) \
  X(ChangeServer, 837) \
  X(SignalReady, 838) \
  X(SetView, 839) \
  X(ChangeTeam, 840) \
  X(SellHouse, 580) \
  X(PlaceObject, 663) \
  X(BuyWorker, 703) \
  X(AddCadets, 843) \
  X(SendMessage, 652) \
  X(SetCheat, 844) \
  X(WorldRadarBuy, 705) \
  X(PayTax, 689) \
  X(Manufacture, 846) \
  X(StopManufacture, 847) \
  X(EndGameForPlayer, 848) \
  X(IgnoreComplaints, 849) \
  X(OutOfSync, 850) \
  X(NewTeam, 851)

enum class Cmd : uint16_t {
#define KV_COMMAND_CODE(name, code) name = code,
  KV_COMMAND_CODES(KV_COMMAND_CODE)
#undef KV_COMMAND_CODE
};

// Room for the words of the commands written between two steps.
constexpr int32_t kOutboxWords = 2048;

void PutCommandWord(uint16_t word);
inline void PutCommandWord(Cmd code) { PutCommandWord(static_cast<uint16_t>(code)); }
// Ends the command being written: its words may now be taken.
void SendCommands();
// EndGameForPlayer (team, reason).
void PostEndGameForPlayer(int32_t team, int32_t reason);

// The words of whole commands that wait, the k-th of them (0 the oldest) unread, and the oldest
// taken out.
int32_t OutboxWordsWaiting();
uint16_t OutboxWord(int32_t k);
uint16_t TakeOutboxWord();
// Forgets every word, whole or not.
void ClearOutbox();

// The outbox's words and absolute indexes: the oldest word, the end of the last whole command and
// the next word written.
struct CommandOutbox {
  uint16_t words[kOutboxWords];
  uint32_t first;
  uint32_t complete;
  uint32_t next;
};
extern CommandOutbox Outbox;
