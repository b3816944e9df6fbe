// The callbacks that action lists call through satCall, in row order.
#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"

const std::array<ListFn, kListFnCount> ListFns = {{
    {LF_PickReactionSeq, "PickReactionSeq", PickReactionSeq},
    {LF_DestroyFence, "DestroyFence", DestroyFence},
    {LF_TakeOverHouse, "TakeOverHouse", TakeOverHouse},
    {LF_CheckRaidOver, "CheckRaidOver", CheckRaidOver},
}};
