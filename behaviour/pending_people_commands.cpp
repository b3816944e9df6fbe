// Placeholders for the orders to people, groups and undesirables, until they are built: each
// acts and changes nothing.
#include "behaviour/observer.h"
#include "behaviour/people_commands.h"

void LeaveGroup(OPPN* p) { NotePending("LeaveGroup", p); }

KV_PENDING_COMMAND(AutoRepair)
KV_PENDING_COMMAND(KillHouse)
KV_PENDING_COMMAND(RemoveObject)
KV_PENDING_COMMAND(CommandUndes)
KV_PENDING_COMMAND(AbortTask)
KV_PENDING_COMMAND(Flee)
KV_PENDING_COMMAND(Move)
KV_PENDING_COMMAND(ReturnHome)
KV_PENDING_COMMAND(Wait)
KV_PENDING_COMMAND(AttackHouse)
KV_PENDING_COMMAND(Attack)
KV_PENDING_COMMAND(TakeOver)
KV_PENDING_COMMAND(GoPickup)
KV_PENDING_COMMAND(TargetUndes)
KV_PENDING_COMMAND(MoveUndes)
KV_PENDING_COMMAND(GroupTeam)
