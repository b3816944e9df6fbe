// The field tables of the house-block and police records.
#include "world/house_blocks.h"

namespace {

// The third argument marks a field that belongs to one machine alone. It is false in all these
// rows, the worker references included, so a house block has no per-machine part.
constexpr FieldDesc kHBlkRows[] = {
    KV_FIELD(HBlk, houses, false),          KV_FIELD(HBlk, number, false),
    KV_FIELD(HBlk, rect, false),            KV_FIELD(HBlk, borderState, false),
    KV_FIELD(HBlk, variant, false),         KV_FIELD(HBlk, flags, false),
    KV_FIELD(HBlk, roadWorker, false),      KV_FIELD(HBlk, pavingWorker, false),
    KV_FIELD(HBlk, removalWorker, false),   KV_FIELD(HBlk, troubleDay, false),
    KV_FIELD(HBlk, roadCount, false),       KV_FIELD(HBlk, pavingCount, false),
    KV_FIELD(HBlk, pavingTile, false),      KV_FIELD(HBlk, nameText, false),
    KV_FIELD(HBlk, price, false),           KV_FIELD(HBlk, area, false),
    KV_FIELD(HBlk, owner, false),           KV_FIELD(HBlk, policeCount, false),
    KV_FIELD(HBlk, policePerTeam, false),   KV_FIELD(HBlk, zombieDay, false),
    KV_FIELD(HBlk, zombieX, false),         KV_FIELD(HBlk, zombieY, false),
    KV_FIELD(HBlk, publicCounts, false),    KV_FIELD(HBlk, neighbours, false),
    KV_FIELD(HBlk, housesPerTeam, false),   KV_FIELD(HBlk, completePerTeam, false),
    KV_FIELD(HBlk, deliveredPerTeam, false),
};
// Runs at compile time on the rows and the record's size. When it yields false the build stops, so
// a change to HBlk's layout has to be carried into the rows above.
static_assert(FieldsCover(kHBlkRows, sizeof(HBlk)));

// No per-machine rows here either.
constexpr FieldDesc kPoliceRows[] = {
    KV_FIELD(PoliceRecord, officer, false),     KV_FIELD(PoliceRecord, beacon, false),
    KV_FIELD(PoliceRecord, postedDay, false),   KV_FIELD(PoliceRecord, lastEvent, false),
    KV_FIELD(PoliceRecord, team, false),        KV_FIELD(PoliceRecord, orphaned, false),
    KV_FIELD(PoliceRecord, routeKind, false),   KV_FIELD(PoliceRecord, hblk, false),
    KV_FIELD(PoliceRecord, routeLength, false), KV_FIELD(PoliceRecord, routeX, false),
    KV_FIELD(PoliceRecord, routeY, false),
};
// The same compile-time check for the police record.
static_assert(FieldsCover(kPoliceRows, sizeof(PoliceRecord)));

}  // namespace

// A span only points at its rows; the array has static storage, so the view stays valid for the
// whole run. Its length follows the array and needs no separate count.
const std::span<const FieldDesc> HBlkFields = kHBlkRows;
// Exported the same way, since the array itself is visible only in this file.
const std::span<const FieldDesc> PoliceFields = kPoliceRows;
