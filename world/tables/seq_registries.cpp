// The named streams, the callback registry and the script-global registry, in binding order.
#include <array>
#include <cstddef>

#include "world/script_callbacks.h"
#include "world/step_counters.h"
#include "world/map_view.h"
#include "world/script_image.h"

// Id and name both come from the one token, so they cannot drift apart: KV_ANIM(seqCage) gives the
// id SE_seqCage and the name "seqCage".
#define KV_ANIM(n) \
  { .id = SE_##n, .name = #n, .chan = SeqChan::Anim, .local = false }
// The same row for the Move channel. In the table below, the entries on this channel are those
// whose names begin with mov.
#define KV_MOVE(n) \
  { .id = SE_##n, .name = #n, .chan = SeqChan::Move, .local = false }
// As KV_ANIM, with the local flag set. The rows that use it include the cursor, highlight and
// marker streams.
#define KV_LOCAL_ANIM(n) \
  { .id = SE_##n, .name = #n, .chan = SeqChan::Anim, .local = true }
// A local stream on the Move channel; movMarkerBob is the one entry of this kind.
#define KV_LOCAL_MOVE(n) \
  { .id = SE_##n, .name = #n, .chan = SeqChan::Move, .local = true }

// A row's position has to equal its id, so a new stream goes in at the place its SE_ value has,
// not simply at the end. A row too many does not compile. A row too few would leave a zeroed one
// at the end, whose id 0 does not match its position, and the order check below then fails.
constexpr std::array<SeqEntryRow, SE_Count> SeqEntries = {{
    KV_ANIM(seqWaitTrigger),
    KV_ANIM(seqPollTrigger),
    KV_ANIM(seqPollTriggerLoop),
    KV_MOVE(movEnterHouse),
    KV_MOVE(movArc),
    KV_MOVE(movKnockBack),
    KV_MOVE(movKnockBackPistol),
    KV_MOVE(movKnockBackUzi),
    KV_MOVE(movKnockBackShotgun),
    KV_ANIM(seqDieInHouse),
    KV_ANIM(seqHeliFlight),
    KV_ANIM(seqFallingBomb),
    KV_ANIM(seqBombRelease),
    KV_ANIM(seqExplosion),
    KV_ANIM(seqExplosionQuiet),
    KV_ANIM(seqLandingSplash),
    KV_ANIM(seqReactionA),
    KV_ANIM(seqReactionB),
    KV_ANIM(seqReactionC),
    KV_ANIM(seqReactionD),
    KV_ANIM(seqReactionE),
    KV_LOCAL_ANIM(seqMapCursor),
    KV_LOCAL_ANIM(seqHighlight),
    KV_LOCAL_ANIM(seqCurrentMarker),
    KV_LOCAL_MOVE(movMarkerBob),
    KV_ANIM(seqActWreck),
    KV_ANIM(seqActAfterWreck),
    KV_ANIM(seqActWreckLoop),
    KV_ANIM(seqActStrikeObject),
    KV_ANIM(seqActBrazierLit),
    KV_ANIM(seqActBrazierStart),
    KV_ANIM(seqActBeaconStart),
    KV_ANIM(seqActBeaconPlaced),
    KV_ANIM(seqActBribe),
    KV_ANIM(seqActRampage),
    KV_ANIM(seqActDervish),
    KV_ANIM(seqActBombCountdown),
    KV_ANIM(seqActPlumbing),
    KV_ANIM(seqActPlantBomb),
    KV_ANIM(seqActBombWait),
    KV_ANIM(seqActInfest),
    KV_ANIM(seqActInfestEnd),
    KV_ANIM(seqActUninfest),
    KV_ANIM(seqActArrest),
    KV_ANIM(seqActRaidDoor),
    KV_ANIM(seqActHandOver),
    KV_ANIM(seqActShow1),
    KV_ANIM(seqActShow2),
    KV_ANIM(seqActShow3),
    KV_ANIM(seqActRoamStart),
    KV_ANIM(seqActRoamEnd),
    KV_ANIM(seqActDogWake),
    KV_ANIM(seqActDogAttack),
    KV_ANIM(seqActDogHome),
    KV_ANIM(seqActWaylay),
    KV_LOCAL_ANIM(seqActPickWaste),
    KV_ANIM(seqActGunkPlaced),
    KV_ANIM(seqActProductPlaced),
    KV_ANIM(seqCage),
    KV_ANIM(seqKidnap),
    KV_ANIM(seqKidnapCarried),
    KV_MOVE(movKidnapCarried),
    KV_ANIM(seqPossess),
    KV_ANIM(seqWhirl),
    KV_MOVE(movFlyUp),
    KV_MOVE(movCarried),
    KV_ANIM(seqCarriedBomb),
    KV_MOVE(movGhostFloat),
    KV_MOVE(movBribeCarry),
    KV_MOVE(movLeaveHouse),
    KV_ANIM(seqInHouseWorker),
    KV_ANIM(seqInHousePolice),
    KV_ANIM(seqInHouseGangster),
    KV_ANIM(seqInHouseResidential),
    KV_ANIM(seqInHouseOther),
    KV_ANIM(seqPaidVisit),
    KV_ANIM(seqTenantLeaves),
    KV_ANIM(seqTenantFlees),
    KV_ANIM(EmptyScript),
    KV_ANIM(seqHauntGhost),
    KV_MOVE(movSpiritRise),
    KV_ANIM(seqHeliBomber),
    KV_ANIM(seqCarriedObject),
    KV_ANIM(seqMoney),
    KV_ANIM(seqReward),
    KV_ANIM(seqDeliveryMarker),
    KV_ANIM(seqSiteWatch),
    KV_ANIM(seqFenceDrop),
    KV_ANIM(seqObjectDrop),
    KV_ANIM(seqCollapse),
    KV_ANIM(seqDustPuff),
    KV_ANIM(seqEarthquake),
    KV_ANIM(seqFireballA),
    KV_ANIM(seqFireballB),
    KV_ANIM(seqFireballC),
    KV_ANIM(seqFlames),
    KV_ANIM(seqWaterSpout),
    KV_ANIM(seqHouseStatus),
    KV_MOVE(movHouseStatus),
    KV_ANIM(seqPartyEffect),
    KV_ANIM(TrapdoorScript),
    KV_ANIM(seqExtortion),
    KV_ANIM(seqSafe),
    KV_ANIM(LeavePuffScript),
    KV_ANIM(PuffScript),
    KV_ANIM(UnrestScript),
    KV_ANIM(RentMoneyScript),
    KV_ANIM(seqFenceStrike),
    KV_LOCAL_ANIM(seqDestinationMarker),
    KV_LOCAL_ANIM(seqGotoMarker),
    KV_LOCAL_ANIM(seqRemovalEffect),
    KV_LOCAL_ANIM(seqRepairSound),
}};

// A callback row fills one of the two function pointers and leaves the other null. The kind of a
// callback can therefore be told from which pointer is set.
#define KV_TEST(fn) \
  { .id = CB_##fn, .name = #fn, .test = fn, .action = nullptr }
// The counterpart for callbacks that act rather than answer a condition: test stays null.
#define KV_ACTION(fn) \
  { .id = CB_##fn, .name = #fn, .test = nullptr, .action = fn }

namespace {
// The constant form of the registry, in CB_ order. It is kept apart from the writable table so
// that the compiler can check its order.
constexpr std::array<SeqCallback, kSeqCallbacks> kBuiltInCallbacks = {{
    KV_TEST(SeqIfOwnerHouseFlagA),
    KV_TEST(SeqIfSpfxBesideOwner),
    KV_TEST(SeqIfSiteParty),
    KV_TEST(SeqIfNoSiteOrSiteFlagClear),
    KV_TEST(SeqIfSiteFree),
    KV_TEST(SeqIfOwnerHouseEmpty),
    KV_TEST(SeqIfOwnerHouseInfested),
    KV_TEST(SeqIfOwnerHouseFlagB),
    KV_TEST(SeqIfOwnerHouseFlagC),
    KV_TEST(SeqIfOwnerHouseFlagD),
    KV_TEST(SeqIfOwnerHouseCounter),
    KV_TEST(SeqIfOwnerHouseFlagE),
    KV_TEST(SeqIfOwnerHouseFlagF),
    KV_TEST(SeqIfOwnerHouseUpgrading),
    KV_TEST(SeqIfOwnerHouseDeliveries),
    KV_TEST(SeqIfOwnerHousePicket),
    KV_TEST(SeqIfOwnerHouseVacated),
    KV_TEST(SeqIfOwnerHouseNotVacated),
    KV_TEST(SeqIfOwnerHouseBusy),
    KV_TEST(SeqIfDestOppnInHouse),
    KV_TEST(SeqIfOwnerHoodsBusy),
    KV_TEST(SeqIfOwnerHouseCrime),
    KV_TEST(SeqWhileSettling),
    KV_TEST(SeqNoteLoudness),
    KV_ACTION(SeqClearSpfxAroundSite),
    KV_ACTION(SeqClearSpfxUnderOppn),
    KV_ACTION(SeqSetFenceRepeats),
}};
}  // namespace

// The writable table, which starts as a copy of the built-in rows. The world's state reset keeps
// it as it is, so a row replaced at run time stays replaced across resets.
std::array<SeqCallback, kSeqCallbacks> SeqCallbacks = kBuiltInCallbacks;

// Scripts reach these globals through a getter and a setter, which hides that SyncCount is atomic
// and needs load and store while AltBuildingView is assigned directly. SyncCount is lock-step
// state, but AltBuildingView is per-machine, so a script reading it may see a different value on
// each machine.
constexpr std::array<SeqGlobal, kSeqGlobals> SeqGlobals = {{
    {.id = SG_SyncCount,
     .name = "SyncCount",
     .get = [] { return SyncCount.load(); },
     .set = [](int32_t v) { SyncCount.store(v); }},
    {.id = SG_AltBuildingView,
     .name = "AltBuildingView",
     .get = [] { return AltBuildingView; },
     .set = [](int32_t v) { AltBuildingView = v; }},
}};

namespace {

// A template because the three registries have different row types and lengths; it needs only
// size() and an id in each row.
template <typename Rows>
constexpr bool IdsInOrder(const Rows& rows) {
  // The cast lets an enum id be compared with the index; a negative id would turn into a huge
  // value and fail. If the first two streams changed places, row 0 would hold id 1 and the check
  // would fail at once.
  for (size_t i = 0; i < rows.size(); ++i)
    if (static_cast<size_t>(rows[i].id) != i) return false;
  // Reaching the end proves more than rising order: each id from 0 up to the size less one occurs
  // exactly once.
  return true;
}
// With this holding, an SE_ id can serve directly as an index into the table.
static_assert(IdsInOrder(SeqEntries));
// Made on the constant rows, since SeqCallbacks can change at run time and cannot be read in a
// constant expression.
static_assert(IdsInOrder(kBuiltInCallbacks));
// The SG_ ids get the same guarantee.
static_assert(IdsInOrder(SeqGlobals));

}  // namespace

#undef KV_ANIM
#undef KV_MOVE
#undef KV_LOCAL_ANIM
#undef KV_LOCAL_MOVE
#undef KV_TEST
#undef KV_ACTION
