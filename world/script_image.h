// What points into the built-in script image besides the animation tables: the streams that code
// starts by name, the small effect tables, the knock-back and house animation columns, and the
// two registries through which scripts reach code (callbacks) and globals.
#pragma once

#include <array>
#include <cstdint>

#include "world/refs.h"
#include "world/scripts.h"

struct OPPN;

// Which channel reads a stream.
enum class SeqChan : uint8_t { Anim, Move };

// Streams started by name. A local stream runs on local objects only: it draws no shared
// randomness, spawns nothing, hits nobody, calls no code and writes no other record or global.
enum SeqEntry : uint16_t {
  SE_seqWaitTrigger,      // 120 ticks of blank frames, then sqf_trigger
  SE_seqPollTrigger,      // blank frames polling two tests
  SE_seqPollTriggerLoop,  // the polling loop itself
  SE_movEnterHouse,       // walking in at a door
  SE_movArc,              // a thrown person's arc
  SE_movKnockBack,        // knock-back of every tool not named below
  SE_movKnockBackPistol,
  SE_movKnockBackUzi,      // machine gun and police
  SE_movKnockBackShotgun,  // shotgun and saboteur
  SE_seqDieInHouse,
  SE_seqHeliFlight,
  SE_seqFallingBomb,
  SE_seqBombRelease,
  SE_seqExplosion,       // spawn row 9's stream
  SE_seqExplosionQuiet,  // the same 4 bytes in: no explosion sound (fireballs)
  SE_seqLandingSplash,
  SE_seqReactionA,
  SE_seqReactionB,
  SE_seqReactionC,
  SE_seqReactionD,
  SE_seqReactionE,
  SE_seqMapCursor,      // local
  SE_seqHighlight,      // local: the selection highlight
  SE_seqCurrentMarker,  // local: the current-person marker
  SE_movMarkerBob,      // local: its bobbing
  // Operands of the action lists.
  SE_seqActWreck,
  SE_seqActAfterWreck,
  SE_seqActWreckLoop,
  SE_seqActStrikeObject,
  SE_seqActBrazierLit,
  SE_seqActBrazierStart,
  SE_seqActBeaconStart,
  SE_seqActBeaconPlaced,
  SE_seqActBribe,
  SE_seqActRampage,
  SE_seqActDervish,
  SE_seqActBombCountdown,
  SE_seqActPlumbing,
  SE_seqActPlantBomb,
  SE_seqActBombWait,
  SE_seqActInfest,
  SE_seqActInfestEnd,
  SE_seqActUninfest,
  SE_seqActArrest,
  SE_seqActRaidDoor,
  SE_seqActHandOver,
  SE_seqActShow1,
  SE_seqActShow2,
  SE_seqActShow3,
  SE_seqActRoamStart,
  SE_seqActRoamEnd,
  SE_seqActDogWake,
  SE_seqActDogAttack,
  SE_seqActDogHome,
  SE_seqActWaylay,
  SE_seqActPickWaste,
  SE_seqActGunkPlaced,
  SE_seqActProductPlaced,
  // Started by code: people.
  SE_seqCage,
  SE_seqKidnap,
  SE_seqKidnapCarried,
  SE_movKidnapCarried,
  SE_seqPossess,
  SE_seqWhirl,
  SE_movFlyUp,
  SE_movCarried,      // a person held by another
  SE_seqCarriedBomb,
  SE_movGhostFloat,
  SE_movBribeCarry,
  SE_movLeaveHouse,   // thrown out of a house
  SE_seqInHouseWorker,
  SE_seqInHousePolice,
  SE_seqInHouseGangster,
  SE_seqInHouseResidential,
  SE_seqInHouseOther,
  SE_seqPaidVisit,
  SE_seqTenantLeaves,
  SE_seqTenantFlees,
  SE_EmptyScript,
  SE_seqHauntGhost,
  // Started by code: objects and effects.
  SE_movSpiritRise,
  SE_seqHeliBomber,
  SE_seqCarriedObject,
  SE_seqMoney,
  SE_seqReward,
  SE_seqDeliveryMarker,
  SE_seqSiteWatch,
  SE_seqFenceDrop,
  SE_seqObjectDrop,
  SE_seqCollapse,
  SE_seqDustPuff,
  SE_seqEarthquake,
  SE_seqFireballA,
  SE_seqFireballB,
  SE_seqFireballC,
  SE_seqFlames,
  SE_seqWaterSpout,
  SE_seqHouseStatus,  // the status icons over a house
  SE_movHouseStatus,
  SE_seqPartyEffect,
  SE_TrapdoorScript,
  SE_seqExtortion,
  SE_seqSafe,
  SE_LeavePuffScript,  // a tenant whose lease ended vanishes
  SE_PuffScript,       // the same at the door of a house left empty
  SE_UnrestScript,     // a sign of unrest over a stressed house
  SE_RentMoneyScript,  // the rent or a visit paid at a door: the coins
  SE_seqFenceStrike,
  SE_seqDestinationMarker,  // local
  SE_seqGotoMarker,         // local
  SE_seqRemovalEffect,      // local; also the debris of a destroyed house's fence
  SE_seqRepairSound,        // local: a sound object
  SE_Count,
};

struct SeqEntryRow {
  SeqEntry id;
  const char* name;
  SeqChan chan;
  bool local;
};
extern const std::array<SeqEntryRow, SE_Count> SeqEntries;

// The position of a named stream.
SeqRef SeqEntryRef(SeqEntry entry);

// Small effect tables: debris around a house a Bruto strikes, the effects of a house being
// destroyed, and the whirl's effects.
constexpr int kHouseBlowEffects = 3;
constexpr int kHouseDestroyEffects = 4;
constexpr int kWhirlEffects = 3;
extern const SeqRef* HouseBlowEffects;
extern const SeqRef* HouseDestroyEffects;
extern const SeqRef* WhirlEffects;

// The knock-back movement stream of a TOOLS row, and the animation stream of a HOUSES row (none
// for types without one and for rows outside the tables).
constexpr int kToolRows = 27;
constexpr int kHouseTypes = 49;
SeqRef KnockBackSeqOf(int32_t tool);
SeqRef HouseAnimSeqOf(int32_t houseType);

// The callback registry, in binding order: tests answer the jump target or none (CALLJ), actions
// return nothing (CALL).
enum SeqCallbackId : uint8_t {
  CB_SeqIfOwnerHouseFlagA,
  CB_SeqIfSpfxBesideOwner,
  CB_SeqIfSiteParty,
  CB_SeqIfNoSiteOrSiteFlagClear,
  CB_SeqIfSiteFree,
  CB_SeqIfOwnerHouseEmpty,
  CB_SeqIfOwnerHouseInfested,
  CB_SeqIfOwnerHouseFlagB,
  CB_SeqIfOwnerHouseFlagC,
  CB_SeqIfOwnerHouseFlagD,
  CB_SeqIfOwnerHouseCounter,
  CB_SeqIfOwnerHouseFlagE,
  CB_SeqIfOwnerHouseFlagF,
  CB_SeqIfOwnerHouseUpgrading,
  CB_SeqIfOwnerHouseDeliveries,
  CB_SeqIfOwnerHousePicket,
  CB_SeqIfOwnerHouseVacated,
  CB_SeqIfOwnerHouseNotVacated,
  CB_SeqIfOwnerHouseBusy,
  CB_SeqIfDestOppnInHouse,
  CB_SeqIfOwnerHoodsBusy,
  CB_SeqIfOwnerHouseCrime,
  CB_SeqWhileSettling,
  CB_SeqNoteLoudness,
  CB_SeqClearSpfxAroundSite,
  CB_SeqClearSpfxUnderOppn,
  CB_SeqSetFenceRepeats,
  CB_Count,
};
constexpr int kSeqCallbacks = CB_Count;
static_assert(kSeqCallbacks == 27);

using SeqTestFn = SeqRef (*)(OPPN* rec, SeqRef target);
using SeqActionFn = void (*)(OPPN* rec);

// Exactly one of test and action is set.
struct SeqCallback {
  SeqCallbackId id;
  const char* name;
  SeqTestFn test;
  SeqActionFn action;
};
// Not const: tests stand callbacks of their own in a row.
extern std::array<SeqCallback, kSeqCallbacks> SeqCallbacks;

// The script-global registry.
enum SeqGlobalId : uint8_t {
  SG_SyncCount,
  SG_AltBuildingView,
  SG_Count,
};
constexpr int kSeqGlobals = SG_Count;

// A global that scripts test and set, reached through its accessors (some globals are atomic).
struct SeqGlobal {
  SeqGlobalId id;
  const char* name;
  int32_t (*get)();
  void (*set)(int32_t value);
};
extern const std::array<SeqGlobal, kSeqGlobals> SeqGlobals;
