// The tables that point into the action-list area: the lists of each UNDESACTIONS row and the
// lists of the four officers of a police raid.
#include "behaviour/action_lists.h"
#include "platform/balance.h"

static_assert(kUndesActionRows == kUndesActionCount);

// Rows in UNDESACTIONS order: move, main, abort, caught.
const std::array<UndesLists, kUndesActionRows> UndesActionLists = {{
    // kActHood1Extort
    {ListUndesMove, ListHood1Extort, ListHood1ExtortAbort, ListHood1ExtortCaught},
    // kActHood5Arson
    {ListUndesMove, ListHood5Arson, ListHood5ArsonAbort, ListHood5ArsonCaught},
    // kActHood6Picket
    {ListUndesMove, ListHood6Picket, ListHood6PicketAbort, ListHood6PicketCaught},
    // kActHood7Kidnap
    {ListUndesMove, ListHood7Kidnap, ListHood7KidnapAbort, ListHood7KidnapCaught},
    // kActPriest1Resource
    {ListUndesMove, ListPriest1Resource, ListUndesAbort, ListCaged},
    // kActPriest3Money
    {ListUndesMove, ListVisitTarget, ListUndesAbort, ListCaged},
    // kActPriest5Free
    {ListUndesMove, ListPriest5Free, ListPriest5FreeAbort, ListCaged},
    // kActGhost1Haunt
    {ListUndesMove, ListGhost1Haunt, ListGhost1HauntAbort, ListGhost1HauntCaught},
    // kActGhost2Possess
    {ListUndesMove, ListGhost2Possess, ListGhost2PossessAbort, ListGhost2PossessCaught},
    // kActGhost3Zombie
    {ListUndesMove, ListGhost3Zombie, ListGhost3ZombieAbort, ListGhost3ZombieCaught},
    // kActGhost4Invis
    {ListUndesMove, ListGhost4Invis, ListUndesAbort, ListCaged},
    // kActHooker4Strip
    {ListUndesMove, ListHookerShow, ListUndesAbort, ListCaged},
    // kActHooker5Distract
    {ListUndesMove, ListHookerShow, ListUndesAbort, ListCaged},
    // kActHooker6Party
    {ListUndesMove, ListVisitTarget, ListHooker6PartyAbort, ListHooker6PartyCaught},
    // kActBruto1Destroy
    {ListUndesMove, ListBruto1Destroy, ListUndesAbort, ListCaged},
    // kActBruto2Rampage
    {ListUndesMove, ListBruto2Rampage, ListBruto2RampageAbort, ListBruto2RampageCaught},
    // kActBruto3Fence
    {ListUndesMove, ListBruto3Fence, ListUndesAbort, ListCaged},
    // kActBruto5Dervish
    {ListUndesMove, ListBruto5Dervish, ListUndesAbort, ListCaged},
    // kActSabot2Bomb
    {ListUndesMove, ListSabot2Bomb, ListUndesAbort, ListCaged},
    // kActSabot3Flood
    {ListUndesMove, ListSabot3Flood, ListUndesAbort, ListCaged},
    // kActDeliverGoods
    {ListUndesMove, ListDeliverGoods, ListUndesAbort, ListCaged},
    // kActRandomAppear
    {ListGoAndWait, ListRandomAppear, ListUndesAbort, ListCaged},
}};

const std::array<ActRef, kRaidOfficers> RaidLists = {ListRaidDoor, ListRaidLeft, ListRaidRight,
                                                     ListRaidGate};
