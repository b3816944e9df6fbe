// The handlers and post-steps of the subaction table, by the part of the behaviour that owns
// them. Handlers of parts still to come are placeholders (pending_*.cpp).
#pragma once

#include "behaviour/subactions.h"

// The list itself, animation and facing.
void SatNone(OPPN* p, SubactionCall& call);
// Handlers share this signature so that a SubactionRow can point to them. `call` arrives with both
// requests false, and a handler sets only what it needs. The grouping here follows the owning
// part, not the code order: satVanish is code 16 although it is declared second.
void SatVanish(OPPN* p, SubactionCall& call);
void SatFaceTarget(OPPN* p, SubactionCall& call);
void SatPerformAction(OPPN* p, SubactionCall& call);
void SatPerformSeq(OPPN* p, SubactionCall& call);
void SatPerformSeq2(OPPN* p, SubactionCall& call);
void SatInitSeq(OPPN* p, SubactionCall& call);
void SatWaitTrigger(OPPN* p, SubactionCall& call);
void SatInitAction(OPPN* p, SubactionCall& call);
void SatStartTime(OPPN* p, SubactionCall& call);
void SatRepeatTill(OPPN* p, SubactionCall& call);
void SatFaceSite(OPPN* p, SubactionCall& call);
void SatFaceBuilding(OPPN* p, SubactionCall& call);
// The callbacks it can reach are the rows of ListFns. A list stores one as kListFnBase plus its
// row, so TakeOverHouse, row 2, is the word 0x70002. Reordering those rows changes which function
// a stored word means.
void SatCall(OPPN* p, SubactionCall& call);
void SatUntilFlag(OPPN* p, SubactionCall& call);
void SatSetTask(OPPN* p, SubactionCall& call);
// A label in a list is the plain code of the subaction it marks, and a label scan looks for words
// from 1 to 144. Other operands are therefore stored with a base: the number 5 becomes 0x10005 and
// cannot be taken for satStop, code 5.
void SatJump(OPPN* p, SubactionCall& call);
void SatSetLoop(OPPN* p, SubactionCall& call);
void SatResetMoveSpeed(OPPN* p, SubactionCall& call);
void SatNewActLst(OPPN* p, SubactionCall& call);
void SatDummy(OPPN* p, SubactionCall& call);
void SatDeselect(OPPN* p, SubactionCall& call);
void SatFinish(OPPN* p, SubactionCall& call);
void SatFaceTask(OPPN* p, SubactionCall& call);
void SatMonitorSeq(OPPN* p, SubactionCall& call);
void SatFaceDestOppn(OPPN* p, SubactionCall& call);
// The four sat2 codes close the enum, 141 for this one to 144 for sat2StartPeople. A new code
// changes kSubactionCount, and with it the static_assert and the upper end of the label range.
void Sat2Delay(OPPN* p, SubactionCall& call);

// Walking.
void SatStartMove(OPPN* p, SubactionCall& call);
// How long a subaction lasts is set by its row's `ends`, not by this declaration. With Waits, the
// handler is called again until its own condition holds, so it must cope with being entered many
// times for one list word.
void SatMoveRoad(OPPN* p, SubactionCall& call);
void SatMoveSite(OPPN* p, SubactionCall& call);
void SatContMove(OPPN* p, SubactionCall& call);
void SatStop(OPPN* p, SubactionCall& call);
// A handler that takes the person into a house has to set `leave`, so that the interpreter quits
// the person program at once instead of running the next word or the post-step.
void SatIntoHouse(OPPN* p, SubactionCall& call);
void SatVisitHouse(OPPN* p, SubactionCall& call);
void SatGoHome(OPPN* p, SubactionCall& call);
void SatGoHomeMaybe(OPPN* p, SubactionCall& call);
void SatNewDestn(OPPN* p, SubactionCall& call);
void SatFollowLeader(OPPN* p, SubactionCall& call);
void SatFindLHS(OPPN* p, SubactionCall& call);
void SatFindRHS(OPPN* p, SubactionCall& call);
void SatChoosePosnOnSite(OPPN* p, SubactionCall& call);
void SatFindTargetDoor(OPPN* p, SubactionCall& call);
void SatFindTargetGate(OPPN* p, SubactionCall& call);
void SatFindTargetSide(OPPN* p, SubactionCall& call);
void SatFindTargetDoorOff(OPPN* p, SubactionCall& call);
void SatChooseBlkDest(OPPN* p, SubactionCall& call);
void SatChooseRandomPosn(OPPN* p, SubactionCall& call);
void SatAvoid(OPPN* p, SubactionCall& call);
void SatFindKennel(OPPN* p, SubactionCall& call);
void SatFrontGarden(OPPN* p, SubactionCall& call);
void SatThisGarden(OPPN* p, SubactionCall& call);
void SatFindNearby(OPPN* p, SubactionCall& call);
void SatNextBusiness(OPPN* p, SubactionCall& call);
void SatGotoGate(OPPN* p, SubactionCall& call);
void SatGotoTargetOppn(OPPN* p, SubactionCall& call);
void SatGotoEstate(OPPN* p, SubactionCall& call);
void SatSetupDestn(OPPN* p, SubactionCall& call);

// Fighting, knock-out and kills.
void SatAttackPerson(OPPN* p, SubactionCall& call);
void SatAttackHouse(OPPN* p, SubactionCall& call);
void SatKillCharacter(OPPN* p, SubactionCall& call);
// When a handler ends the record, `leave` is what keeps the interpreter from going on with `p`.
// Setting `again` as well would make no sense, since there is no person left to run the next word
// for.
void SatDie(OPPN* p, SubactionCall& call);
void SatUnconscious(OPPN* p, SubactionCall& call);
void SatAfterKnockout(OPPN* p, SubactionCall& call);
void SatChooseHseAttPosn(OPPN* p, SubactionCall& call);
void SatRepHouseDestroy(OPPN* p, SubactionCall& call);
void SatChooseFencePosn(OPPN* p, SubactionCall& call);
void SatAttackFence(OPPN* p, SubactionCall& call);
void SatFindUndesOnSite(OPPN* p, SubactionCall& call);
void SatWaylay(OPPN* p, SubactionCall& call);
void SatWhirl(OPPN* p, SubactionCall& call);

// Work, carrying and household.
void SatBuild(OPPN* p, SubactionCall& call);
// Declarations in this group belong to SatOwner::Work; the owner column of a row should name the
// same part as the group its handler stands in.
void SatDoneRoad(OPPN* p, SubactionCall& call);
void SatRepairHouse(OPPN* p, SubactionCall& call);
void SatSuccess(OPPN* p, SubactionCall& call);
void SatCollectPerson(OPPN* p, SubactionCall& call);
void SatSetHFlags(OPPN* p, SubactionCall& call);
void SatClrHFlags(OPPN* p, SubactionCall& call);
void SatRemoveObject(OPPN* p, SubactionCall& call);
void SatHidePerson(OPPN* p, SubactionCall& call);
void SatDeliverObject(OPPN* p, SubactionCall& call);
void SatFindWaste(OPPN* p, SubactionCall& call);
void SatRemoveWaste(OPPN* p, SubactionCall& call);
void SatMoreWaste(OPPN* p, SubactionCall& call);
void SatPickup(OPPN* p, SubactionCall& call);
void SatDropObject(OPPN* p, SubactionCall& call);
void SatDropMe(OPPN* p, SubactionCall& call);

// Condemning, blowing up and demolishing houses, calling for help.
void SatCondemnSite(OPPN* p, SubactionCall& call);
// These belong to SatOwner::HouseDefence, which also covers the calls for help below.
void SatDetonate(OPPN* p, SubactionCall& call);
void SatDemolish(OPPN* p, SubactionCall& call);
void SatSummonSiteResponse(OPPN* p, SubactionCall& call);
void SatSummonSingleSiteResponse(OPPN* p, SubactionCall& call);
void SatSummonResponse(OPPN* p, SubactionCall& call);
void SatAlertPolice(OPPN* p, SubactionCall& call);
void SatSummonTelephone(OPPN* p, SubactionCall& call);

// The undesirables.
void SatPicket(OPPN* p, SubactionCall& call);
void SatUnPicket(OPPN* p, SubactionCall& call);
void SatStealWeapon(OPPN* p, SubactionCall& call);
void SatMaraud(OPPN* p, SubactionCall& call);
void SatUnMaraud(OPPN* p, SubactionCall& call);
void SatArson(OPPN* p, SubactionCall& call);
void SatUnArson(OPPN* p, SubactionCall& call);
void SatSignalUndesAct(OPPN* p, SubactionCall& call);
void SatBodgePlumbing(OPPN* p, SubactionCall& call);
void SatIgniteHouse(OPPN* p, SubactionCall& call);
void SatInfestBlock(OPPN* p, SubactionCall& call);
void SatUnInfestBlock(OPPN* p, SubactionCall& call);
void SatPossessPerson(OPPN* p, SubactionCall& call);
void SatUnPossessOther(OPPN* p, SubactionCall& call);
void SatFindDancer(OPPN* p, SubactionCall& call);
void SatNextTraverse(OPPN* p, SubactionCall& call);
void SatAnnoyBlock(OPPN* p, SubactionCall& call);
void SatUnAnnoyBlock(OPPN* p, SubactionCall& call);
void SatUnParty(OPPN* p, SubactionCall& call);
void SatUnHaunt(OPPN* p, SubactionCall& call);
void SatPickLock(OPPN* p, SubactionCall& call);
void SatFreePrisoners(OPPN* p, SubactionCall& call);
void SatKidnap(OPPN* p, SubactionCall& call);
void SatUnKidnap(OPPN* p, SubactionCall& call);
void SatFollowCaptor(OPPN* p, SubactionCall& call);
void SatFlyUp(OPPN* p, SubactionCall& call);
void SatCountdown(OPPN* p, SubactionCall& call);

// The police.
void SatPatrol(OPPN* p, SubactionCall& call);
// Police handlers work alongside the records in PoliceList, where one record holds an officer or a
// beacon; FreePoliceSlot treats a record with either as taken.
void SatFirstPatrol(OPPN* p, SubactionCall& call);
void SatArrestPerson(OPPN* p, SubactionCall& call);
void SatCagePerson(OPPN* p, SubactionCall& call);
void SatWaitForHeli(OPPN* p, SubactionCall& call);
void SatCallHeli(OPPN* p, SubactionCall& call);
void SatAppearOutOfHouse(OPPN* p, SubactionCall& call);
void SatDropToGround(OPPN* p, SubactionCall& call);
void SatLocateSite(OPPN* p, SubactionCall& call);
void SatImprison(OPPN* p, SubactionCall& call);
void SatSentence(OPPN* p, SubactionCall& call);
void SatRelease(OPPN* p, SubactionCall& call);
void SatSummonTenant(OPPN* p, SubactionCall& call);
void SatUnRaid(OPPN* p, SubactionCall& call);
void SatRemoveTenant(OPPN* p, SubactionCall& call);
void SatBeatOnDoor(OPPN* p, SubactionCall& call);
// By the time StartChar returns, a beacon has its police record and its policeindex, and its task
// 0 has been started with ListBeaconStart.
void SatOperateBeacon(OPPN* p, SubactionCall& call);
// A bribe made by StartChar starts on ListBribe and stands at the headquarters' front-garden
// point; it takes no police record.
void SatOperateBribe(OPPN* p, SubactionCall& call);
void SatSendTen2Jail(OPPN* p, SubactionCall& call);
void SatTenantEscape(OPPN* p, SubactionCall& call);

// The brazier.
void SatOperateBrazier(OPPN* p, SubactionCall& call);

// Team start-up.
void Sat2FindFreeEstate(OPPN* p, SubactionCall& call);
// The city side of placing a headquarters goes through TeamStartCalls, whose hooks may be null.
// Without newHouse none is placed, so later steps cannot take a headquarters for granted.
void Sat2PlaceHQ(OPPN* p, SubactionCall& call);
// Order matters in a start-up list: StartChar looks up the team's headquarters when given none and
// raises a fatal error if it is missing, except for Wasters. CreateStartingChars passes over teams
// without one, so their people depend on the start-up.
void Sat2StartPeople(OPPN* p, SubactionCall& call);

// Post-steps: the idle behaviour after satNone, walking, standing and repairing.
void IdlePostStep(OPPN* p);
// Post-steps get no SubactionCall, so they can ask neither for another word nor to leave the
// person program. They run only while their subaction is still going; a row without one holds
// null.
void WalkPostStep(OPPN* p);
void StopPostStep(OPPN* p);
void RepairPostStep(OPPN* p);
