// The built-in action lists: one area of 32-bit words, SofAct up to (not including) EofAct, holding
// the lists back to back in the order below. A list position is CNV_ACT_START plus its byte
// offset from SofAct, so the order is part of the saved-game format.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/action_area.h"
#include "world/refs.h"

#define KV_ACTION_LISTS(X) \
  X(ListWalkTo) X(ListStroll) X(ListWalkDropping) X(ListGoIn) X(ListEnter) X(ListGoHome) \
  X(ListAttackPerson) X(ListTerritoryAttack) X(ListAttackHouse) X(ListBruto1Destroy) X(ListIdle) \
  X(ListDie) X(ListFetch) X(ListKnockOut) X(ListWork) X(ListWalkAway) X(ListPave) \
  X(ListRepairHere) X(ListRepair) X(ListBlowUp) X(ListWreckHouse) X(ListDemolish) \
  X(ListRemoveObject) X(ListStrikeObject) X(ListIntoTube) X(ListGoAndWait) X(ListGoAndWaitTwice) \
  X(ListGoAndAct21) X(ListGoInAndWait) X(ListReturnHome) X(ListReturnToGarden) X(ListHandOver) \
  X(ListPatrol) X(ListFollowLeader) X(ListHood1Extort) X(ListHood1ExtortAbort) \
  X(ListHood1ExtortCaught) X(ListUndesMove) X(ListRandomAppear) X(ListVisitTarget) \
  X(ListPriest1Resource) X(ListPriest5Free) X(ListDeliverGoods) X(ListEnterAndStay) \
  X(ListUndesAbort) X(ListGhost1Haunt) X(ListGhost1HauntAbort) X(ListGhost1HauntCaught) \
  X(ListHooker6PartyAbort) X(ListHooker6PartyCaught) X(ListPavementShow) X(ListWaylay) \
  X(ListWaylaid) X(ListHood6Picket) X(ListHood6PicketAbort) X(ListHood6PicketCaught) \
  X(ListHood7Kidnap) X(ListHood7KidnapAbort) X(ListHood7KidnapCaught) X(ListKidnapped) \
  X(ListPriest5FreeAbort) X(ListBruto2Rampage) X(ListBruto2RampageAbort) \
  X(ListBruto2RampageCaught) X(ListHood5Arson) X(ListHood5ArsonAbort) X(ListHood5ArsonCaught) \
  X(ListSabot2Bomb) X(ListSabot3Flood) X(ListClearWasteHome) X(ListClearWaste) X(ListWasteVisit) \
  X(ListGhost3Zombie) X(ListGhost3ZombieAbort) X(ListGhost3ZombieCaught) X(ListGhost2Possess) \
  X(ListGhost2PossessAbort) X(ListGhost2PossessCaught) X(ListGhost4Invis) X(ListRoamBlock) \
  X(ListCollected) X(ListBruto3Fence) X(ListBruto5Dervish) X(ListDervish) X(ListHookerShow) \
  X(ListDance) X(ListArrest) X(ListArrestEnd) X(ListBackToPatrol) X(ListToPrison) X(ListCaged) \
  X(ListGoInDoor) X(ListDeliver) X(ListCallIn) X(ListTakeOver) X(ListToFrontGarden) \
  X(ListToFrontGarden2) X(ListDogWake) X(ListDogChase) X(ListDogGuard) X(ListDogReturn) \
  X(ListServeSummons) X(ListRaidDoor) X(ListRaidLeft) X(ListRaidRight) X(ListRaidGate) \
  X(ListJail) X(ListSentence) X(ListBrazierLit) X(ListBrazierStart) X(ListCarryToGarden) \
  X(ListCarryToPoint) X(ListDropAndLeave) X(ListDropHere) X(ListBeaconStart) X(ListBeaconPlaced) \
  X(ListBribe) X(ListWhirled) X(ListBombCountdown) X(ListLoiter) X(ListDoRounds) \
  X(ListRoundsStart) X(ListCarryToEstate) X(ListFinish) X(ListCarryToFrontGarden) \
  X(ListTeamStart) X(ListTeamStartPeople)

enum ListId : int32_t {
#define KV_LIST_ID(name) LI_##name,
  KV_ACTION_LISTS(KV_LIST_ID)
#undef KV_LIST_ID
  kListCount,
};
static_assert(kListCount == 127);

// The built-in area, which app/ installs as SofAct .. EofAct.
std::span<const uint32_t> BuiltInActionArea();

// The start of each list, and its name.
#define KV_LIST_REF(name) extern const ActRef name;
KV_ACTION_LISTS(KV_LIST_REF)
#undef KV_LIST_REF
extern const std::array<ActRef, kListCount> ListStarts;
extern const std::array<const char*, kListCount> ListNames;

// The lists of each UNDESACTIONS row: the walk to the action's place, the action, the list
// started when the action is given up, and the one after the police caught the undesirable.
struct UndesLists {
  ActRef move;
  ActRef main;
  ActRef abort;
  ActRef caught;
};
constexpr int kUndesActionRows = 22;
extern const std::array<UndesLists, kUndesActionRows> UndesActionLists;

// One list per officer of a police raid: at the door, left, right and at the gate.
constexpr int kRaidOfficers = 4;
extern const std::array<ActRef, kRaidOfficers> RaidLists;

// The callbacks that lists call (satCall), in row order; a function operand is kListFnBase + row.
enum ListFnId : int32_t {
  LF_PickReactionSeq,
  LF_DestroyFence,
  LF_TakeOverHouse,
  LF_CheckRaidOver,
  kListFnCount,
};
struct OPPN;
struct ListFn {
  ListFnId id;
  const char* name;
  void (*fn)(OPPN* p);
};
extern const std::array<ListFn, kListFnCount> ListFns;
