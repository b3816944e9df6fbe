// The orders to people, groups and undesirables read their words and change nothing yet; their
// effects land with the people commands. Layouts after the code (O = person index and id, H =
// house index and id, L = a person list of (id, index) pairs ended by an id of 0).
#include "game/people_commands.h"

#include "game/command_streams.h"
#include "game/executor.h"

void CmdAutoRepair() { SkipCommandWords(2); }    // O
void CmdKillHouse() { SkipCommandWords(4); }     // O, H
void CmdRemoveObject() { SkipCommandWords(5); }  // O, tile x, tile y, value
void CmdCommandUndes() { SkipCommandWords(3); }  // H (the abode), action row
void CmdAbortTask() { SkipCommandWords(2); }     // O
void CmdTakeOver() { SkipCommandWords(4); }      // O, H
void CmdGoPickup() { SkipCommandWords(4); }      // O, target O
void CmdTargetUndes() { SkipCommandWords(5); }   // O, mode, x, y
void CmdMoveUndes() { SkipCommandWords(4); }     // O, x, y

// house index (0xFFFF none), house id, x, y, direct flag, L
void CmdMove() {
  SkipCommandWords(5);
  SkipPersonList();
}
void CmdFlee() {
  SkipCommandWords(5);
  SkipPersonList();
}
void CmdReturnHome() { SkipPersonList(); }  // L
void CmdWait() { SkipPersonList(); }        // L
// H, order flags, L
void CmdAttackHouse() {
  SkipCommandWords(3);
  SkipPersonList();
}
// target O, L
void CmdAttack() {
  SkipCommandWords(2);
  SkipPersonList();
}
// team, group number, n, then n pairs (id, index)
void CmdGroupTeam() {
  SkipCommandWords(2);
  int32_t pairs = ReadCommandWord();
  SkipCommandWords(2 * pairs);
}
