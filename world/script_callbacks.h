// The script callbacks: the tests (world/script_callbacks.cpp) and the actions
// (world/house_programs.cpp).
#pragma once

#include "world/refs.h"

// Declares the functions a stream reaches through CALLJ and CALL. A test receives the running
// record and the jump target and returns that target or the null reference, while an action
// returns nothing. The record is not const because some tests also change it, so calling one twice
// can have a different effect from calling it once.
struct OPPN;

// Script tests (CALLJ): the jump target when the condition holds, else none.
SeqRef SeqIfOwnerHouseFlagA(OPPN* rec, SeqRef target);
SeqRef SeqIfSpfxBesideOwner(OPPN* rec, SeqRef target);
SeqRef SeqIfSiteParty(OPPN* rec, SeqRef target);
SeqRef SeqIfNoSiteOrSiteFlagClear(OPPN* rec, SeqRef target);
SeqRef SeqIfSiteFree(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseEmpty(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseInfested(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseFlagB(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseFlagC(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseFlagD(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseCounter(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseFlagE(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseFlagF(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseUpgrading(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseDeliveries(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHousePicket(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseVacated(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseNotVacated(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHouseBusy(OPPN* rec, SeqRef target);
SeqRef SeqIfDestOppnInHouse(OPPN* rec, SeqRef target);
SeqRef SeqIfOwnerHoodsBusy(OPPN* rec, SeqRef target);
// When this jumps it has also set activitycount: 4 during a raid, otherwise 0, 1 or 2 by crime
// level.
SeqRef SeqIfOwnerHouseCrime(OPPN* rec, SeqRef target);
SeqRef SeqWhileSettling(OPPN* rec, SeqRef target);
// Answers target on every path, so its CALLJ is an unconditional jump.
SeqRef SeqNoteLoudness(OPPN* rec, SeqRef target);
// Script actions (CALL).
void SeqClearSpfxAroundSite(OPPN* rec);
void SeqClearSpfxUnderOppn(OPPN* rec);
void SeqSetFenceRepeats(OPPN* rec);
