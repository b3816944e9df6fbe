// The orders to people, groups and undesirables. Until they take effect each handler only reads
// its words (a person list to its closing 0), so that the stream stays aligned.
#pragma once

void CmdAutoRepair();
void CmdKillHouse();
void CmdRemoveObject();
void CmdCommandUndes();
void CmdAbortTask();
void CmdFlee();
void CmdMove();
void CmdReturnHome();
void CmdWait();
void CmdAttackHouse();
void CmdAttack();
void CmdTakeOver();
void CmdGoPickup();
void CmdTargetUndes();
void CmdMoveUndes();
void CmdGroupTeam();
