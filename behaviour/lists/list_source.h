// The source of the built-in action lists, in area order: a list start, then per subaction its
// code and operands, then the end word where the list has one. The comment above each list names
// the code or table that starts it.
#pragma once

#include "behaviour/lists/list_asm.h"
#include "world/scripts.h"

namespace actasm {

// clang-format off
inline constexpr Tok kListSource[] = {
    // Started by: StartChar, Intelligence_prg, computer opponents, command execution
    L(LI_ListWalkTo), satStartMove, satSetLoop, satStop, End,
    // Started by: Intelligence_prg, computer opponents
    L(LI_ListStroll), satStartMove, satSetLoop, satStop, End,
    // Started by: command execution
    L(LI_ListWalkDropping), satStartMove, satDropObject, satContMove, satSetLoop, satStop, End,
    // Started by: Intelligence_prg, Chk_WorkerFatigue, AddTenant, RemoveTenant, command
    //   execution, UpdateHouses
    L(LI_ListGoIn), satStartMove, satIntoHouse, End,
    // Started by: command execution
    L(LI_ListEnter), satIntoHouse, End,
    // Started by: DESTR_Kill_Character, Intelligence_prg, Chk_TeamAccounts, RemoveTenant,
    //   DestroyHouse, command execution, MissionEvents
    L(LI_ListGoHome), satGoHome, satStartMove, satIntoHouse, satFinish, satStop, End,
    // Started by: SendToAttack
    L(LI_ListAttackPerson), satStartMove, satAttackPerson, satFinish, satStop, End,
    // Started by: Intelligence_prg
    L(LI_ListTerritoryAttack), satStartMove, satAttackPerson, satSetLoop, satSetupDestn,
        Lst(LI_ListFinish), satStartMove, satFinish, satStop, End,
    // Started by: SendToAttackHouse
    L(LI_ListAttackHouse), satChooseHseAttPosn, satStartMove, satSummonTelephone, satAttackHouse,
        satSummonSingleSiteResponse, satChooseHseAttPosn, satStartMove, satAttackHouse,
        satSummonSingleSiteResponse, satAttackHouse, satRepHouseDestroy, Lbl(satChooseHseAttPosn),
        satSetTask, N(0), satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 14
    L(LI_ListBruto1Destroy), satAvoid, satChooseHseAttPosn, satStartMove, satSummonTelephone,
        satAttackHouse, satSummonSingleSiteResponse, satSignalUndesAct, satChooseHseAttPosn,
        satStartMove, satAttackHouse, satSummonSingleSiteResponse, satAttackHouse,
        satRepHouseDestroy, Lbl(satChooseHseAttPosn), satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: Intelligence_prg, CreateOppn, DestroyHouse, command execution
    L(LI_ListIdle), satStop, End,
    // Started by: StartDeath
    L(LI_ListDie), satDie, End,
    // Started by: command execution
    L(LI_ListFetch), satStartMove, satPickup, Lst(LI_ListIdle), satSetLoop, satStop, End,
    // Started by: KnockOut
    L(LI_ListKnockOut), satDropObject, satUnconscious, satAfterKnockout,
    // Started by: Intelligence_prg, UpgradeHouses
    L(LI_ListWork), satStartMove, satBuild, satStop, End,
    // Started by: Intelligence_prg, Chk_TeamAccounts, Chk_HBlkWorkers, Chk_HBlkWorkers2
    L(LI_ListWalkAway), satStartMove, satVanish, End,
    // Started by: Chk_HBlkWorkers, Chk_HBlkWorkers2
    L(LI_ListPave), satStartTime, satStartMove, satDoneRoad, satBuild, satRepeatTill, N(10000),
        Lbl(satStartMove), End,
    // Started by: Intelligence_prg
    L(LI_ListRepairHere), satRepairHouse, satStop, End,
    // Started by: Intelligence_prg, RepairWorstHouse
    L(LI_ListRepair), satStartMove, satIntoHouse, satRepairHouse, satStop, End,
    // Started by: command execution
    L(LI_ListBlowUp), satStartMove, satFaceTarget, satCondemnSite, satPerformSeq,
        Seq(SE_seqActWreck), satDetonate, satSetLoop, satPerformSeq, Seq(SE_seqActAfterWreck),
        satSetLoop, satStop, End,
    // Started by: command execution
    L(LI_ListWreckHouse), satStartMove, satFaceTarget, satPerformSeq, Seq(SE_seqActWreck),
        satSetLoop, satPerformSeq, Seq(SE_seqActWreckLoop), satSetLoop, satStop, End,
    // Started by: Chk_SoldHouses
    L(LI_ListDemolish), satStartMove, satFaceTarget, satCondemnSite, satPerformSeq,
        Seq(SE_seqActWreck), satDemolish, satSetLoop, satPerformSeq, Seq(SE_seqActAfterWreck),
        satSetLoop, satGoHome, satStartMove, satVanish, End,
    // Started by: script callbacks, command execution
    L(LI_ListRemoveObject), satStartMove, satFaceTask, satPerformSeq, Seq(SE_seqActStrikeObject),
        satRemoveObject, satSetLoop, satPerformSeq, Seq(SE_seqActAfterWreck), satSetLoop, satStop,
        End,
    // Started by: command execution
    L(LI_ListStrikeObject), satStartMove, satFaceTask, satPerformSeq, Seq(SE_seqActStrikeObject),
        satSetLoop, satPerformSeq, Seq(SE_seqActWreckLoop), satSetLoop, satStop, End,
    // Started by: Intelligence_prg, RemoveTenant, SendToNearestTube
    L(LI_ListIntoTube), satStartMove, satVanish, End,
    // Started by: Intelligence_prg, WhereToWander, command execution, UNDESACTIONS move list
    //   of row 21
    L(LI_ListGoAndWait), satStartMove, satStop, satWaitTrigger, satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg
    L(LI_ListGoAndWaitTwice), satStartMove, satStop, satWaitTrigger, satStop, satWaitTrigger,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: WhereToWander
    L(LI_ListGoAndAct21), satStartMove, satStop, satInitAction, N(actPause), satWaitTrigger,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: WhereToWander
    L(LI_ListGoInAndWait), satStartMove, satIntoHouse, satWaitTrigger, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: hit resolution, DESTR_Kill_Character, DESTR_Kill_Undes, Intelligence_prg,
    //   EnterHouse, DestroyHouse, command execution
    L(LI_ListReturnHome), satGoHomeMaybe, Lst(LI_ListReturnToGarden), satStartMove, satIntoHouse,
        satFinish, satStop, End,
    // reached from other lists
    L(LI_ListReturnToGarden), satStartMove, satFinish, satStop, End,
    // Started by: WhereToWander
    L(LI_ListHandOver), satStartMove, satDeselect, satPerformSeq, Seq(SE_seqActHandOver),
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg, Chk_TeamAccounts
    L(LI_ListPatrol), satFirstPatrol, satStartMove, satStop, satWaitTrigger, satSetLoop,
        satPatrol, satStartMove, satStop, satWaitTrigger, satJump, Lbl(satPatrol), End,
    // Started by: StartUndesAction, SendOutUndesirables
    L(LI_ListFollowLeader), satStartMove, satStop, satCall, Fn(LF_PickReactionSeq),
        satWaitTrigger, satFollowLeader, End,
    // Started by: command execution, UNDESACTIONS main list of row 0
    L(LI_ListHood1Extort), satAvoid, satFindTargetDoor, satStartMove, satAnnoyBlock, satStop,
        satIntoHouse, satWaitTrigger, satSignalUndesAct, satStartTime, satSetLoop,
        satNextTraverse, satStartMove, satStop, satIntoHouse, satWaitTrigger, satRepeatTill,
        N(4000), Lbl(satSetLoop), satSuccess, satUnAnnoyBlock, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 0
    L(LI_ListHood1ExtortAbort), satUnAnnoyBlock, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 0
    L(LI_ListHood1ExtortCaught), satUnAnnoyBlock, satNewActLst, Lst(LI_ListCaged),
    // Started by: UNDESACTIONS move list of 21 rows
    L(LI_ListUndesMove), satStartMove, satStop, End,
    // Started by: UNDESACTIONS main list of row 21
    L(LI_ListRandomAppear), satStartMove, satIntoHouse, satWaitTrigger, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of rows 13, 5
    L(LI_ListVisitTarget), satAvoid, satFindTargetDoor, satStartMove, satIntoHouse,
        satWaitTrigger, satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 4
    L(LI_ListPriest1Resource), satAvoid, satFindTargetDoor, satStartMove, satBeatOnDoor,
        Lst(LI_ListGoHome), satIntoHouse, satWaitTrigger, satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 6
    L(LI_ListPriest5Free), satAvoid, satFindTargetDoor, satStartMove, satPickLock,
        Lst(LI_ListGoHome), satBeatOnDoor, Lst(LI_ListGoHome), satIntoHouse, satWaitTrigger,
        satFreePrisoners, satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 20
    L(LI_ListDeliverGoods), satFindTargetDoor, satStartMove, satIntoHouse, satWaitTrigger,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: computer opponents
    L(LI_ListEnterAndStay), satFindTargetDoor, satStartMove, satIntoHouse, satStartTime,
        satSetLoop, satDummy, satRepeatTill, N(100), Lbl(satDummy), End,
    // Started by: UNDESACTIONS abort list of 12 rows
    L(LI_ListUndesAbort), satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 7
    L(LI_ListGhost1Haunt), satAvoid, satFindTargetDoor, satStartMove, satIntoHouse,
        satWaitTrigger, satUnHaunt, satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 7
    L(LI_ListGhost1HauntAbort), satUnHaunt, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 7
    L(LI_ListGhost1HauntCaught), satUnHaunt, satNewActLst, Lst(LI_ListCaged),
    // Started by: UNDESACTIONS abort list of row 13
    L(LI_ListHooker6PartyAbort), satUnParty, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 13
    L(LI_ListHooker6PartyCaught), satUnParty, satNewActLst, Lst(LI_ListCaged),
    // Started by: Chk_HseState
    L(LI_ListPavementShow), satStartMove, satInitAction, N(actDance), satStartTime, satDummy,
        satRepeatTill, N(100), Lbl(satDummy), satInitAction, N(actStand), satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: command execution
    L(LI_ListWaylay), satStartMove, satSignalUndesAct, satStartTime, satWaylay, N(1000),
        satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg
    L(LI_ListWaylaid), satInitAction, N(actHeldUp), satWaitTrigger, satFinish, satStop, End,
    // Started by: UNDESACTIONS main list of row 2
    L(LI_ListHood6Picket), satAvoid, satFindTargetGate, satStartMove, satSignalUndesAct,
        satSetLoop, satPicket, satCall, Fn(LF_PickReactionSeq), satWaitTrigger, satStartTime,
        satSetLoop, satFindLHS, satPicket, satStartMove, satPicket, satCall,
        Fn(LF_PickReactionSeq), satWaitTrigger, satFindRHS, satPicket, satStartMove, satPicket,
        satCall, Fn(LF_PickReactionSeq), satWaitTrigger, satRepeatTill, N(3600), Lbl(satFindLHS),
        satUnPicket, satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 2
    L(LI_ListHood6PicketAbort), satUnPicket, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 2
    L(LI_ListHood6PicketCaught), satUnPicket, satNewActLst, Lst(LI_ListCaged),
    // Started by: UNDESACTIONS main list of row 3
    L(LI_ListHood7Kidnap), satAvoid, satFindTargetDoor, satStartMove, satIntoHouse, satKidnap,
        satSetLoop, satWaitTrigger, satSignalUndesAct, satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 3
    L(LI_ListHood7KidnapAbort), satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 3
    L(LI_ListHood7KidnapCaught), satNewActLst, Lst(LI_ListCaged),
    // Started by: Intelligence_prg
    L(LI_ListKidnapped), satStartTime, satFollowCaptor, satUnKidnap, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 6
    L(LI_ListPriest5FreeAbort), satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 15
    L(LI_ListBruto2Rampage), satAvoid, satChoosePosnOnSite, satStartMove, satSignalUndesAct,
        satStartTime, satSetLoop, satMaraud, satPerformSeq, Seq(SE_seqActRampage),
        satChoosePosnOnSite, satStartMove, satRepeatTill, N(2400), Lbl(satMaraud), satUnMaraud,
        satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 15
    L(LI_ListBruto2RampageAbort), satUnMaraud, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 15
    L(LI_ListBruto2RampageCaught), satUnMaraud, satNewActLst, Lst(LI_ListCaged),
    // Started by: UNDESACTIONS main list of row 1
    L(LI_ListHood5Arson), satAvoid, satChoosePosnOnSite, satStartMove, satSetLoop, satCall,
        Fn(LF_PickReactionSeq), satWaitTrigger, satSummonTelephone, satChoosePosnOnSite,
        satStartMove, satSetLoop, satCall, Fn(LF_PickReactionSeq), satWaitTrigger,
        satSignalUndesAct, satStartTime, satSetLoop, satArson, satChoosePosnOnSite,
        satSummonSingleSiteResponse, satStartMove, satRepeatTill, N(2400), Lbl(satArson),
        satSuccess, satUnArson, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 1
    L(LI_ListHood5ArsonAbort), satUnArson, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 1
    L(LI_ListHood5ArsonCaught), satUnArson, satNewActLst, Lst(LI_ListCaged),
    // Started by: UNDESACTIONS main list of row 18
    L(LI_ListSabot2Bomb), satAvoid, satFindTargetSide, satStartMove, satFaceSite, satPerformSeq,
        Seq(SE_seqActPlantBomb), satSetLoop, satInitSeq, Seq(SE_seqActBombWait), satCallHeli,
        satWaitTrigger, satSignalUndesAct, satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 19
    L(LI_ListSabot3Flood), satAvoid, satChooseHseAttPosn, satStartMove, satPerformSeq,
        Seq(SE_seqActPlumbing), satBodgePlumbing, satSignalUndesAct, satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: Intelligence_prg, Chk_HouseTenants
    L(LI_ListClearWasteHome), satFindWaste, satStartMove, satRemoveWaste, satUntilFlag,
        Lbl(satFindWaste), satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg
    L(LI_ListClearWaste), satFindWaste, satStartMove, satRemoveWaste, satUntilFlag,
        Lbl(satFindWaste), satGoHome, satStartMove, satMoreWaste, Lst(LI_ListWasteVisit),
        satIntoHouse, satFinish, satStop, End,
    // reached from other lists
    L(LI_ListWasteVisit), satVisitHouse, satWaitTrigger, satNewActLst, Lst(LI_ListClearWaste),
    // Started by: command execution, UNDESACTIONS main list of row 9
    L(LI_ListGhost3Zombie), satStartMove, satStop, satPerformSeq, Seq(SE_seqActInfest),
        satInfestBlock, satPerformSeq, Seq(SE_seqActInfestEnd), satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 9
    L(LI_ListGhost3ZombieAbort), satUnInfestBlock, satPerformSeq, Seq(SE_seqActUninfest),
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 9
    L(LI_ListGhost3ZombieCaught), satUnInfestBlock, satPerformSeq, Seq(SE_seqActUninfest),
        satNewActLst, Lst(LI_ListCaged),
    // Started by: command execution, UNDESACTIONS main list of row 8
    L(LI_ListGhost2Possess), satStartMove, satPossessPerson, satUnPossessOther, satSuccess,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS abort list of row 8
    L(LI_ListGhost2PossessAbort), satUnPossessOther, satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS third list of row 8
    L(LI_ListGhost2PossessCaught), satUnPossessOther, satNewActLst, Lst(LI_ListCaged),
    // Started by: command execution, UNDESACTIONS main list of row 10
    L(LI_ListGhost4Invis), satStartMove, satHidePerson, satSuccess, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: Chk_ZombieRising
    L(LI_ListRoamBlock), satPerformSeq, Seq(SE_seqActRoamStart), satStartTime, satChooseBlkDest,
        satStartMove, satStop, satWaitTrigger, satRepeatTill, N(400), Lbl(satChooseBlkDest),
        satPerformSeq, Seq(SE_seqActRoamEnd), satDie, End,
    // Started by: Intelligence_prg
    L(LI_ListCollected), satStartMove, satIntoHouse, End,
    // Started by: UNDESACTIONS main list of row 16
    L(LI_ListBruto3Fence), satAvoid, satChooseFencePosn, satStartMove, satAttackFence,
        satSignalUndesAct, satSetLoop, satChooseFencePosn, satStartMove, satAttackFence,
        satUntilFlag, Lbl(satChooseFencePosn), satCall, Fn(LF_DestroyFence), satSuccess,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: UNDESACTIONS main list of row 17
    L(LI_ListBruto5Dervish), satAvoid, satFrontGarden, satStartMove, satSignalUndesAct,
        satSetLoop, satPerformSeq, Seq(SE_seqActDervish), satStartTime, satSetLoop, satWhirl,
        N(1000), satNewActLst, Lst(LI_ListGoHome),
    // Started by: command execution
    L(LI_ListDervish), satStartMove, satSignalUndesAct, satSetLoop, satPerformSeq,
        Seq(SE_seqActDervish), satStartTime, satSetLoop, satWhirl, N(1000), satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: command execution, UNDESACTIONS main list of rows 11, 12
    L(LI_ListHookerShow), satStartMove, satSetLoop, satPerformSeq, Seq(SE_seqActShow1),
        satSetLoop, satPerformSeq, Seq(SE_seqActShow2), satSetLoop, satPerformSeq,
        Seq(SE_seqActShow3), satStartTime, satSetLoop, satInitAction, N(actDance), satFindDancer,
        satRepeatTill, N(1000), Lbl(satFindDancer), satSuccess, satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg
    L(LI_ListDance), satStartMove, satInitAction, N(actDance), satWaitTrigger, satNewActLst,
        Lst(LI_ListGoHome),
    // Started by: Intelligence_prg
    L(LI_ListArrest), satPerformSeq, Seq(SE_seqActArrest), satStartMove, satArrestPerson,
        satSetLoop, satStop, satSetLoop, satWaitForHeli, satSetLoop, satWaitTrigger, satNewActLst,
        Lst(LI_ListBackToPatrol),
    // Started by: Intelligence_prg
    L(LI_ListArrestEnd), satPerformSeq, Seq(SE_seqActArrest), satNewActLst,
        Lst(LI_ListBackToPatrol),
    // Started by: Intelligence_prg
    L(LI_ListBackToPatrol), satSetTask, N(7), satResetMoveSpeed, satNewActLst, Lst(LI_ListPatrol),
    // Started by: Zeppelin_prg
    L(LI_ListToPrison), satDummy, satUntilFlag, Lbl(satDummy), satDropToGround, satLocateSite,
        satStartMove, satImprison, satDummy, satRepeatTill, N(1), Lbl(satDummy), satRelease,
        satNewActLst, Lst(LI_ListGoHome),
    // Started by: Intelligence_prg, UNDESACTIONS third list of 13 rows
    L(LI_ListCaged), satAppearOutOfHouse, satStop, satCagePerson, satNewActLst,
        Lst(LI_ListToPrison),
    // Started by: Chk_HouseTenants
    L(LI_ListGoInDoor), satFindTargetDoor, satStartMove, satIntoHouse, End,
    // Started by: Chk_HouseTenants
    L(LI_ListDeliver), satStartMove, satFaceTask, satSetLoop, satDeliverObject, satStop,
        satWaitTrigger, satNewActLst, Lst(LI_ListGoHome),
    // Started by: Chk_HouseTenants
    L(LI_ListCallIn), satStartMove, satIntoHouse, satWaitTrigger, satNewActLst, Lst(LI_ListGoHome),
    // Started by: computer opponents, command execution
    L(LI_ListTakeOver), satChooseFencePosn, satStartMove, satSummonTelephone,
        satSummonSingleSiteResponse, satSetLoop, satChooseFencePosn, satStartMove, satAttackFence,
        satSummonResponse, satAlertPolice, satSummonSingleSiteResponse, satUntilFlag,
        Lbl(satChooseFencePosn), satFindTargetDoor, satStartMove, satIntoHouse, satCall,
        Fn(LF_TakeOverHouse), satFinish, satStop, End,
    // Started by: command execution
    L(LI_ListToFrontGarden), satFrontGarden, satStartMove, satFinish, satStop, End,
    // Started by: command execution
    L(LI_ListToFrontGarden2), satFrontGarden, satStartMove, satFinish, satStop, End,
    // Started by: SendDogOut
    L(LI_ListDogWake), satPerformSeq2, Seq(SE_seqActDogWake), satNewActLst, Lst(LI_ListDogChase),
    // Started by: SendDogOut
    L(LI_ListDogChase), satStartMove, satSetTask, N(0), satSetLoop, satFaceDestOppn,
        satPerformSeq2, Seq(SE_seqActDogAttack), satNewActLst, Lst(LI_ListDogGuard),
    // Started by: Intelligence_prg
    L(LI_ListDogGuard), satStop, satWaitTrigger, satFindUndesOnSite, satNewActLst,
        Lst(LI_ListDogReturn),
    // reached from other lists
    L(LI_ListDogReturn), satFindKennel, satStartMove, satFindUndesOnSite, satPerformSeq2,
        Seq(SE_seqActDogHome), satVanish, End,
    // Started by: AddCadet
    L(LI_ListServeSummons), satFindTargetDoorOff, satStartMove, satFaceBuilding, satPerformAction,
        N(actBeatOnDoor), satFindTargetGate, satStartMove, satSummonTenant, satGoHome, satStartMove,
        satVanish, End,
    // Started by: StartPoliceRaid, raid table entry 0
    L(LI_ListRaidDoor), satFindTargetDoorOff, satStartMove, satFaceBuilding, satPerformAction,
        N(actBeatOnDoor), satInitAction, N(actIdle), satTenantEscape, satWaitTrigger, satFaceBuilding,
        satPerformAction, N(actBeatOnDoor), satInitAction, N(actIdle), satWaitTrigger, satFaceBuilding,
        satBeatOnDoor, Lst(LI_ListGoHome), satFaceBuilding, satPerformSeq, Seq(SE_seqActRaidDoor),
        satFindTargetDoor, satStartMove, satIntoHouse, satWaitTrigger, satSendTen2Jail,
        satFindTargetGate, satStartMove, satUnRaid, satGoHome, satStartMove, satVanish, End,
    // Started by: StartPoliceRaid, raid table entry 1
    L(LI_ListRaidLeft), satFindLHS, satStartMove, satSetLoop, satInitAction, N(actIdle), satWaitTrigger,
        satCall, Fn(LF_CheckRaidOver), satUntilFlag, Lbl(satInitAction), satGoHome, satStartMove,
        satVanish, End,
    // Started by: StartPoliceRaid, raid table entry 2
    L(LI_ListRaidRight), satFindRHS, satStartMove, satSetLoop, satInitAction, N(actIdle),
        satWaitTrigger, satCall, Fn(LF_CheckRaidOver), satUntilFlag, Lbl(satInitAction),
        satGoHome, satStartMove, satVanish, End,
    // Started by: StartPoliceRaid, raid table entry 3
    L(LI_ListRaidGate), satFindTargetGate, satStartMove, satSetLoop, satInitAction, N(actIdle),
        satWaitTrigger, satCall, Fn(LF_CheckRaidOver), satUntilFlag, Lbl(satInitAction),
        satGoHome, satStartMove, satVanish, End,
    // Started by: Intelligence_prg
    L(LI_ListJail), satStartMove, satImprison, satDummy, satRepeatTill, N(1), Lbl(satDummy),
        satRelease, satNewActLst, Lst(LI_ListGoHome),
    // Started by: StartMission
    L(LI_ListSentence), satImprison, satSentence, N(3600), satDummy, satRepeatTill, N(1),
        Lbl(satDummy), satRelease, satNewActLst, Lst(LI_ListGoHome),
    // Started by: AddHouseToTeam
    L(LI_ListBrazierLit), satOperateBrazier, Seq(SE_seqActBrazierLit), satVanish, End,
    // Started by: StartChar
    L(LI_ListBrazierStart), satOperateBrazier, Seq(SE_seqActBrazierStart), satVanish, End,
    // Started by: AddHouseToTeam
    L(LI_ListCarryToGarden), satPickup, Lst(LI_ListDropAndLeave), satFrontGarden, satStartMove,
        satDropObject, satGoHome, satStartMove, satVanish, End,
    // Started by: computer opponents
    L(LI_ListCarryToPoint), satGotoTargetOppn, satStartMove, satPickup, Lst(LI_ListGoHome),
        satSetupDestn, Lst(LI_ListDropHere), satStartMove, satDropObject, satNewActLst,
        Lst(LI_ListGoHome),
    // reached from other lists
    L(LI_ListDropAndLeave), satDropObject, satGoHome, satStartMove, satVanish, End,
    // reached from other lists
    L(LI_ListDropHere), satDropObject, satNewActLst, Lst(LI_ListGoHome),
    // Started by: StartChar
    L(LI_ListBeaconStart), satOperateBeacon, Seq(SE_seqActBeaconStart), satVanish, End,
    // Started by: AddPoliceResponse
    L(LI_ListBeaconPlaced), satOperateBeacon, Seq(SE_seqActBeaconPlaced), satDropMe,
        satKillCharacter, satVanish, End,
    // Started by: StartChar, command execution
    L(LI_ListBribe), satOperateBribe, Seq(SE_seqActBribe), satVanish, End,
    // Started by: WhirlStep
    L(LI_ListWhirled), satDropObject, satFlyUp, satUnconscious, satNewActLst, Lst(LI_ListGoHome),
    // Started by: Bomb_prg
    L(LI_ListBombCountdown), satCountdown, Seq(SE_seqActBombCountdown), satVanish, End,
    // Started by: StartChar, Intelligence_prg
    L(LI_ListLoiter), satFindNearby, satStartMove, satInitAction, N(actIdle), satWaitTrigger,
        satNewActLst, Lst(LI_ListLoiter),
    // Started by: Intelligence_prg
    L(LI_ListDoRounds), satNextBusiness, satStartMove, satIntoHouse, satWaitTrigger, satGotoGate,
        satStartMove, satNewActLst, Lst(LI_ListDoRounds),
    // Started by: EnterHouse
    L(LI_ListRoundsStart), satWaitTrigger, satThisGarden, satStartMove, satStop, satInitAction,
        N(actPause), satWaitTrigger, satNewActLst, Lst(LI_ListDoRounds),
    // Started by: computer opponents
    L(LI_ListCarryToEstate), satGotoTargetOppn, satStartMove, satPickup, Lst(LI_ListGoHome),
        satGotoEstate, satStartMove, satDropObject, satNewActLst, Lst(LI_ListGoHome),
    // reached from other lists
    L(LI_ListFinish), satFinish, satStop, End,
    // Started by: computer opponents
    L(LI_ListCarryToFrontGarden), satGotoTargetOppn, satStartMove, satPickup, Lst(LI_ListGoHome),
        satFrontGarden, satStartMove, satDropObject, satNewActLst, Lst(LI_ListGoHome),
    // Started by: RunStartTriggers
    L(LI_ListTeamStart), sat2FindFreeEstate, sat2Delay, N(10), sat2PlaceHQ,
        Lbl(sat2FindFreeEstate), sat2StartPeople, satVanish, End,
    // Started by: RunStartTriggers
    L(LI_ListTeamStartPeople), sat2StartPeople, satVanish, End,
};
// clang-format on

}  // namespace actasm
