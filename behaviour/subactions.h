// The subactions of the action lists: their codes, and the shape of the table that names each
// code's operands, when it ends, which part of the behaviour owns it, its handler and its
// post-step. The table itself is behaviour/tables/subaction_table.h.
#pragma once

#include <cstdint>

struct OPPN;

// A list word 1..144 is a subaction code, followed by its operands; the word 0 ends the list.
enum SubactionCode : int32_t {
    satNone, satStartMove, satMoveRoad, satMoveSite, satContMove, satStop, satAttackPerson,
    satAttackHouse, satIntoHouse, satVisitHouse, satKillCharacter, satDie, satUnconscious,
    satAfterKnockout, satBuild, satDoneRoad, satVanish, satRepairHouse, satFaceTarget,
    satCondemnSite, satDetonate, satDemolish, satPerformAction, satPerformSeq, satPerformSeq2,
    satInitSeq, satGoHome, satGoHomeMaybe, satWaitTrigger, satNewDestn, satFollowLeader,
    satInitAction, satPicket, satUnPicket, satFindLHS, satFindRHS, satStartTime, satRepeatTill,
    satStealWeapon, satChooseHseAttPosn, satRepHouseDestroy, satChoosePosnOnSite, satMaraud,
    satUnMaraud, satArson, satUnArson, satSignalUndesAct, satSuccess, satFindTargetDoor,
    satFindTargetGate, satFindTargetSide, satFindTargetDoorOff, satBodgePlumbing, satIgniteHouse,
    satInfestBlock, satUnInfestBlock, satChooseBlkDest, satFaceSite, satFaceBuilding,
    satCollectPerson, satSetHFlags, satClrHFlags, satChooseFencePosn, satAttackFence, satCall,
    satUntilFlag, satPossessPerson, satUnPossessOther, satChooseRandomPosn, satFindDancer,
    satNextTraverse, satAnnoyBlock, satUnAnnoyBlock, satSetTask, satUnParty, satUnHaunt, satPatrol,
    satFirstPatrol, satJump, satSetLoop, satArrestPerson, satResetMoveSpeed, satNewActLst,
    satCagePerson, satWaitForHeli, satCallHeli, satAppearOutOfHouse, satDropToGround,
    satLocateSite, satImprison, satSentence, satRelease, satDummy, satDeselect, satFinish,
    satFaceTask, satRemoveObject, satHidePerson, satMonitorSeq, satDeliverObject,
    satSummonSiteResponse, satSummonSingleSiteResponse, satSummonResponse, satAlertPolice,
    satSummonTelephone, satAvoid, satFindKennel, satFaceDestOppn, satFindUndesOnSite,
    satSummonTenant, satUnRaid, satRemoveTenant, satBeatOnDoor, satPickLock, satFreePrisoners,
    satKidnap, satUnKidnap, satFollowCaptor, satWaylay, satFrontGarden, satThisGarden, satWhirl,
    satFindWaste, satRemoveWaste, satMoreWaste, satPickup, satDropObject, satDropMe,
    satOperateBrazier, satOperateBeacon, satOperateBribe, satFlyUp, satCountdown, satFindNearby,
    satNextBusiness, satGotoGate, satGotoTargetOppn, satGotoEstate, satSetupDestn, satSendTen2Jail,
    satTenantEscape, sat2Delay, sat2FindFreeEstate, sat2PlaceHQ, sat2StartPeople,
  kSubactionCount,
};
static_assert(kSubactionCount == 145);

// Operand kinds. Numbers are stored as kNumberBase + n (n >= 0), lists as action-list tags,
// scripts as script-image tags, functions as kListFnBase + the callback's row, labels as the
// code of the labelled subaction. Only labels may lie in 1..144, where a label scan looks.
enum class OperandKind : uint8_t { Number, List, Script, Function, Label, Word };
constexpr uint32_t kNumberBase = 0x10000;
constexpr uint32_t kListFnBase = 0x70000;
constexpr int kMaxOperands = 2;

// When the interpreter reads the next word: never; on the first call, with the next word run in
// the same call; on the first call, with the next word run on the next call; or when the
// handler's own condition holds.
enum class SatEnds : uint8_t { Never, AtOnce, NextCall, Waits };

// The part of the behaviour whose handler it is.
enum class SatOwner : uint8_t {
  Person,        // the list itself, animation and facing
  Walking,
  Fighting,
  Work,          // work, carrying and household
  Police,
  Undesirables,
  TeamStart,
  Territory,     // the brazier
  HouseDefence,  // condemning, blowing up, demolishing, calling for help
};

// What one call of a handler asks of the interpreter besides fetchNext: run the next word in this
// call (again), or leave the person program at once (the record ended or went into a house).
struct SubactionCall {
  bool again = false;
  bool leave = false;
};

using SatHandler = void (*)(OPPN* p, SubactionCall& call);
using SatPostStep = void (*)(OPPN* p);

struct SubactionRow {
  SubactionCode code;
  const char* name;
  uint8_t operandCount;
  OperandKind operands[kMaxOperands];
  SatEnds ends;
  SatOwner owner;
  SatHandler handler;
  SatPostStep postStep;  // run while the subaction has not ended; null for none
};
