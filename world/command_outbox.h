// The outbox: where any layer writes the commands of this machine's player and of its own
// simulation. A writer puts each word of one command with PutCommandWord and ends it with
// SendCommands, all on the main thread; game/ moves whole commands into this machine's stream
// before each step, so a command written during a step runs after the commands already merged.
#pragma once

#include <cstdint>

// The command codes. Codes below 833 are the numbers of the control-panel buttons of the same
// actions.
enum class Cmd : uint16_t {
  AdvanceSync = 833,
  PlaceHouse = 655,
  Repair = 557,
  RepairFence = 558,
  AutoRepair = 554,
  KillHouse = 555,
  RemoveObject = 845,
  SupplyLoan = 677,
  RepayLoan = 678,
  BuyTool = 603,
  Wrkr2Fixer = 699,
  Upgrade = 574,
  BuyTenant = 630,
  ChangeChildType = 576,
  Tenant2Worker = 702,
  Worker2Tenant = 701,
  CommandUndes = 581,
  AbortTask = 583,
  WakeTenant = 590,
  SetBribe = 591,
  PayBribe = 589,
  AdjustSpeed = 523,
  Flee = 553,
  Move = 552,
  ReturnHome = 559,
  Wait = 551,
  AttackHouse = 550,
  Attack = 549,
  TakeOver = 561,
  GoPickup = 562,
  TargetUndes = 841,
  MoveUndes = 842,
  GroupTeam = 697,
  ReqPullout = 834,
  ConfirmPullout = 835,
  KillNode = 836,
  MainPause = 526,
  ChangeServer = 837,
  SignalReady = 838,
  SetView = 839,
  ChangeTeam = 840,
  SellHouse = 580,
  PlaceObject = 663,
  BuyWorker = 703,
  AddCadets = 843,
  SendMessage = 652,
  SetCheat = 844,
  WorldRadarBuy = 705,
  PayTax = 689,
  Manufacture = 846,
  StopManufacture = 847,
  EndGameForPlayer = 848,
  IgnoreComplaints = 849,
  OutOfSync = 850,
  NewTeam = 851,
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
