// The command table: every command code with its name, length in words (code included; -1 a
// variable length), its check and apply steps, flags and owner. Codes below 833 are the numbers
// of the control-panel buttons of the same actions; execution dispatches on the code alone.
#pragma once

#include <cstdint>

#include "game/command_streams.h"
#include "world/command_words.h"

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

// The argument words of a variable-length command that waits in the merged stream, measured
// without reading them (PeekCommandWord); -1 when they run past the words that wait.
using CommandMeasure = int32_t (*)();

// What a command may do beyond its steps.
enum CommandFlags : uint8_t {
  kCmdWhilePaused = 1,   // sent while the game is paused (the control commands); orders wait
  kCmdServerOnly = 2,    // only the server issues it
  kCmdLocalEffect = 4,   // a sound, status line or panel that only its team's machine shows
};

// The subsystem that owns what the command changes, and declares its steps.
enum class CommandOwner : uint8_t {
  Game,       // the step clock, streams, teams in play, chat (game/control_commands.h)
  City,       // houses, money, staff and goods (city/house_commands.h)
  Behaviour,  // orders to people, groups and undesirables (behaviour/people_commands.h)
};

struct NetCommand {
  Cmd code;
  const char* name;
  int16_t length;          // words including the code; -1 variable
  CommandCheck check;      // none (with no apply): executing the code is the unknown-command failure
  CommandApply apply;
  CommandMeasure measure;  // the variable-length commands' measure
  uint8_t flags;           // CommandFlags
  CommandOwner owner;
};

constexpr int16_t kVariableLength = -1;
constexpr int32_t kNetCommands = 55;
extern const NetCommand NetCommands[kNetCommands];

// The row of a code, or none.
const NetCommand* FindNetCommand(uint16_t code);
// The argument words of the row's command waiting next in the merged stream (its code read): its
// fixed length, or its measure; -1 when they are not all there.
int32_t CommandArgumentWords(const NetCommand& row);

inline void PutCommandWord(Cmd code) { PutCommandWord(static_cast<uint16_t>(code)); }
