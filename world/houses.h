// The house records and their pool. A house record is stored raw in saved games, so its layout is
// a file format: every offset is asserted below. The pool holds 320 records; the house list runs
// through next/prev from a head to a tail record, both taken from the pool when a level is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/screen_buffers.h"
#include "world/refs.h"

struct HOUSE {
  HouseRef next;                    // next house in the house list
  HouseRef prev;                    // previous house in the house list
  HouseRef nextInBlock;             // ring of the house block
  HouseRef prevInBlock;
  HouseRef nextProtected;           // the owner team's protected-house list
  OppnRef tenantOppn;               // the tenant while it is outside, else none
  OppnRef childOppn;                // the child growing in the house, else none
  int32_t lastChildId;              // id of the last child sent out
  int32_t hblk;                     // house block
  int32_t id;                       // 1..32767, 0 once freed
  int32_t flags;                    // starts as the type's flag word (kHouseHeadquarters ...)
  int32_t flags2;                   // starts as the type's second flag word
  int32_t state;                    // 0 site .. 6 dying
  int32_t owner;                    // owner team: 0 the Council, 1..4 the players
  int32_t type;                     // HOUSES row
  int32_t tenantType;               // TENANTS row
  int32_t tenantEvent;              // text id of the last tenant event
  int32_t childKind;                // CADETS kind produced
  int32_t childTime;
  int32_t childProgress;
  int32_t cleared50;                // cleared by NewHouse, read by nothing
  int32_t forename;                 // the tenant family's names
  int32_t surname;
  int32_t x;                        // tile of the building's front corner
  int32_t y;
  int32_t plotX;                    // tile of the plot's front corner
  int32_t plotY;
  int32_t plotW1;                   // plot width - 1: the plot spans plotX - plotW1 .. plotX
  int32_t plotD1;                   // plot depth - 1
  int32_t doorX;                    // the door's kerb tile
  int32_t doorY;
  int32_t facing;                   // side the door faces, 0..3
  int32_t childrenBorn;             // a gadget factory: batches still to make
  int32_t maxStrength;
  int32_t strength;                 // destroyed below 1
  int32_t stress;
  int32_t rentValue;
  int32_t decayStart;               // day the strength decay counts from
  int32_t tenantSince;
  int32_t rent;                     // monthly rent
  int32_t rentCollected;
  int32_t fence;                    // FENCES row
  int32_t conditionBand;            // 1000: no band yet
  // Stress parts: base, euphoria, garden, damage, neighbour, site, trouble, attitude.
  int32_t stressParts[8];
  int32_t stressHarm;
  int32_t graceCount;
  int32_t pendingDamage;
  int32_t lastDecay;
  int32_t floodDamage;
  int32_t workRate;
  int32_t work;
  int32_t workShown;                // a factory: product being made, -1 none
  // LoopCounter at completion or upgrade; the previous owner after a change of owner.
  int32_t stamp;
  int32_t fenceBuilding;
  int32_t tilesLaid;                // -1 when none are pending
  int32_t workersPresent;
  int32_t exitMark;                 // LoopCounter when a person last left through the door
  int32_t lastUnrest;
  int32_t lastShown[4];             // per type 0..3: LoopCounter when one was last shown inside
  int32_t insideByType[6];          // characters of types 0 to 5 inside
  int32_t materialsUsed[3];         // Cement, Brick, Steel
  int32_t countdown;                // abode or infestation countdown
  int32_t childDelay;
  int32_t partyTime;
  int32_t picketTime;               // nonzero while a picket lasts
  int32_t intimidationTime;
  int32_t lastWaterproof;
  int32_t extraGarden;              // plot tiles beyond the minimum plot
  int32_t saleDay;                  // a Police HQ, Prison or abode: the people held inside
  int32_t intruders;                // characters of other teams on the grounds
  int32_t lastDogDeath;             // GameTime the house's dog last died, 0 never
  int32_t lastDefence;              // GameTime of the last call for defenders, 0 none
  int32_t invisibleSince;
  int32_t tenantWord168;            // kept by the tenant checks
  int32_t crimeLevel;
  int32_t holdUntil;                // day the cordon ends
  int16_t water;                    // puddles still to lay
  int16_t puddles;                  // puddles laid
  int32_t complaintDay;
  int32_t complaints;               // the open complaint
  int32_t tenantWords180[2];        // kept by the tenant checks
  uint8_t complaintHistory[2];      // the last two complaint kinds
  uint8_t unused18a[2];
  uint8_t undesSent[5];             // an abode's sendings per action; cleared on a new owner
  uint8_t successCounts[5];         // an abode's successes per action
  uint8_t complaintKind;            // always 0
  uint8_t complaintCount;
  uint8_t nearby[5];                // per team: its characters on the grounds, outside
  uint8_t presence[5];              // per team: its characters inside
  uint8_t deathCounts[6];           // per character type 0..5 died on the plot
  uint8_t products[27];             // installed products per PRODUCTS row
  uint8_t productCharges[27];
  uint16_t pendingDeliveries;       // products ordered and not yet delivered
  uint8_t visited;                  // set when what the house screens show changes
  uint8_t upgraded;
  uint8_t repairCount;              // fence repairs paid for
  uint8_t rentShare;                // percentage of the rent paid out monthly
};
static_assert(sizeof(HOUSE) == 484);
static_assert(std::is_standard_layout_v<HOUSE> && std::is_trivially_copyable_v<HOUSE>);
static_assert(offsetof(HOUSE, next) == 0x000);
static_assert(offsetof(HOUSE, prev) == 0x004);
static_assert(offsetof(HOUSE, nextInBlock) == 0x008);
static_assert(offsetof(HOUSE, prevInBlock) == 0x00c);
static_assert(offsetof(HOUSE, nextProtected) == 0x010);
static_assert(offsetof(HOUSE, tenantOppn) == 0x014);
static_assert(offsetof(HOUSE, childOppn) == 0x018);
static_assert(offsetof(HOUSE, lastChildId) == 0x01c);
static_assert(offsetof(HOUSE, hblk) == 0x020);
static_assert(offsetof(HOUSE, id) == 0x024);
static_assert(offsetof(HOUSE, flags) == 0x028);
static_assert(offsetof(HOUSE, flags2) == 0x02c);
static_assert(offsetof(HOUSE, state) == 0x030);
static_assert(offsetof(HOUSE, owner) == 0x034);
static_assert(offsetof(HOUSE, type) == 0x038);
static_assert(offsetof(HOUSE, tenantType) == 0x03c);
static_assert(offsetof(HOUSE, tenantEvent) == 0x040);
static_assert(offsetof(HOUSE, childKind) == 0x044);
static_assert(offsetof(HOUSE, childTime) == 0x048);
static_assert(offsetof(HOUSE, childProgress) == 0x04c);
static_assert(offsetof(HOUSE, cleared50) == 0x050);
static_assert(offsetof(HOUSE, forename) == 0x054);
static_assert(offsetof(HOUSE, surname) == 0x058);
static_assert(offsetof(HOUSE, x) == 0x05c);
static_assert(offsetof(HOUSE, y) == 0x060);
static_assert(offsetof(HOUSE, plotX) == 0x064);
static_assert(offsetof(HOUSE, plotY) == 0x068);
static_assert(offsetof(HOUSE, plotW1) == 0x06c);
static_assert(offsetof(HOUSE, plotD1) == 0x070);
static_assert(offsetof(HOUSE, doorX) == 0x074);
static_assert(offsetof(HOUSE, doorY) == 0x078);
static_assert(offsetof(HOUSE, facing) == 0x07c);
static_assert(offsetof(HOUSE, childrenBorn) == 0x080);
static_assert(offsetof(HOUSE, maxStrength) == 0x084);
static_assert(offsetof(HOUSE, strength) == 0x088);
static_assert(offsetof(HOUSE, stress) == 0x08c);
static_assert(offsetof(HOUSE, rentValue) == 0x090);
static_assert(offsetof(HOUSE, decayStart) == 0x094);
static_assert(offsetof(HOUSE, tenantSince) == 0x098);
static_assert(offsetof(HOUSE, rent) == 0x09c);
static_assert(offsetof(HOUSE, rentCollected) == 0x0a0);
static_assert(offsetof(HOUSE, fence) == 0x0a4);
static_assert(offsetof(HOUSE, conditionBand) == 0x0a8);
static_assert(offsetof(HOUSE, stressParts) == 0x0ac);
static_assert(offsetof(HOUSE, stressHarm) == 0x0cc);
static_assert(offsetof(HOUSE, graceCount) == 0x0d0);
static_assert(offsetof(HOUSE, pendingDamage) == 0x0d4);
static_assert(offsetof(HOUSE, lastDecay) == 0x0d8);
static_assert(offsetof(HOUSE, floodDamage) == 0x0dc);
static_assert(offsetof(HOUSE, workRate) == 0x0e0);
static_assert(offsetof(HOUSE, work) == 0x0e4);
static_assert(offsetof(HOUSE, workShown) == 0x0e8);
static_assert(offsetof(HOUSE, stamp) == 0x0ec);
static_assert(offsetof(HOUSE, fenceBuilding) == 0x0f0);
static_assert(offsetof(HOUSE, tilesLaid) == 0x0f4);
static_assert(offsetof(HOUSE, workersPresent) == 0x0f8);
static_assert(offsetof(HOUSE, exitMark) == 0x0fc);
static_assert(offsetof(HOUSE, lastUnrest) == 0x100);
static_assert(offsetof(HOUSE, lastShown) == 0x104);
static_assert(offsetof(HOUSE, insideByType) == 0x114);
static_assert(offsetof(HOUSE, materialsUsed) == 0x12c);
static_assert(offsetof(HOUSE, countdown) == 0x138);
static_assert(offsetof(HOUSE, childDelay) == 0x13c);
static_assert(offsetof(HOUSE, partyTime) == 0x140);
static_assert(offsetof(HOUSE, picketTime) == 0x144);
static_assert(offsetof(HOUSE, intimidationTime) == 0x148);
static_assert(offsetof(HOUSE, lastWaterproof) == 0x14c);
static_assert(offsetof(HOUSE, extraGarden) == 0x150);
static_assert(offsetof(HOUSE, saleDay) == 0x154);
static_assert(offsetof(HOUSE, intruders) == 0x158);
static_assert(offsetof(HOUSE, lastDogDeath) == 0x15c);
static_assert(offsetof(HOUSE, lastDefence) == 0x160);
static_assert(offsetof(HOUSE, invisibleSince) == 0x164);
static_assert(offsetof(HOUSE, tenantWord168) == 0x168);
static_assert(offsetof(HOUSE, crimeLevel) == 0x16c);
static_assert(offsetof(HOUSE, holdUntil) == 0x170);
static_assert(offsetof(HOUSE, water) == 0x174);
static_assert(offsetof(HOUSE, puddles) == 0x176);
static_assert(offsetof(HOUSE, complaintDay) == 0x178);
static_assert(offsetof(HOUSE, complaints) == 0x17c);
static_assert(offsetof(HOUSE, tenantWords180) == 0x180);
static_assert(offsetof(HOUSE, complaintHistory) == 0x188);
static_assert(offsetof(HOUSE, unused18a) == 0x18a);
static_assert(offsetof(HOUSE, undesSent) == 0x18c);
static_assert(offsetof(HOUSE, successCounts) == 0x191);
static_assert(offsetof(HOUSE, complaintKind) == 0x196);
static_assert(offsetof(HOUSE, complaintCount) == 0x197);
static_assert(offsetof(HOUSE, nearby) == 0x198);
static_assert(offsetof(HOUSE, presence) == 0x19d);
static_assert(offsetof(HOUSE, deathCounts) == 0x1a2);
static_assert(offsetof(HOUSE, products) == 0x1a8);
static_assert(offsetof(HOUSE, productCharges) == 0x1c3);
static_assert(offsetof(HOUSE, pendingDeliveries) == 0x1de);
static_assert(offsetof(HOUSE, visited) == 0x1e0);
static_assert(offsetof(HOUSE, upgraded) == 0x1e1);
static_assert(offsetof(HOUSE, repairCount) == 0x1e2);
static_assert(offsetof(HOUSE, rentShare) == 0x1e3);

static_assert(kHouseAreaSlots == kHouseSlots && kHouseAreaSize == 154920);

constexpr int32_t kHouseComplete = 3;
constexpr int32_t kHouseDying = 6;

// `flags` bits read by the person program.
constexpr int32_t kHouseStanding = 0x4000;      // complete and standing
// `flags` bits of tenants and water.
constexpr int32_t kHouseRoachesSeen = 0x20;
constexpr int32_t kHouseLet = 0x80;             // let to a real tenant
constexpr int32_t kHouseAwaitingTenant = 0x100; // finished, no tenant yet: stress suspended
constexpr int32_t kHouseFlooded = 0x40000;
constexpr int32_t kHouseSeeping = 0x80000;
// `flags2` bits.
constexpr int32_t kHouseTakenOver = 0x100;      // taken over from another team

struct FieldDesc;
extern const std::span<const FieldDesc> HouseFields;

// The head of the house list; a walk starts at its next and stops at the record whose next is
// none (the tail).
extern HOUSE* pHouseList;

// The lowest free slot, zero-filled, or null when the pool is full.
HOUSE* AllocHouseSlot();
// Gives the slot back; a record outside the pool or a free slot raises the error flag.
void FreeHouseSlot(HOUSE* house);
// A slot; a full pool is fatal.
HOUSE* AllocHouse();
// Links `house` directly after `after` in the house list.
void LinkAfter(HOUSE* after, HOUSE* house);
// Takes the list's head and tail from an empty pool and links them.
void StartHouseList();
// The first house of the list that matches, or null.
template <typename Pred>
HOUSE* FirstHouse(Pred pred) {
  if (!pHouseList) return nullptr;
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
    if (pred(h)) return h;
  return nullptr;
}

// Calls fn for every house of the list, in list order.
template <typename Fn>
void ForEachHouse(Fn fn) {
  FirstHouse([&](HOUSE* h) {
    fn(h);
    return false;
  });
}

// True when the house's plot holds block (bx, by).
bool PlotHolds(const HOUSE* house, int32_t bx, int32_t by);
// The first house of the house list whose plot holds the block of (x, y) (map units); none when
// there is none or it is dying.
HOUSE* FindSiteAt(int32_t x, int32_t y);

// LoopCounter when the work on building sites was last counted.
extern int32_t OutsideWorkTime;

// The work a house needs (and its building price): HOUSES[type + delta] basePrice plus the plot's
// tiles times that type's work per tile; delta 0 to build, 1 to upgrade. 0 for a type outside
// the table.
int32_t HousePrice(const HOUSE* house, int32_t delta);

// The first Police HQ of the house list that is not dying, or null.
HOUSE* PoliceHeadquarters();

// The record of house-pool slot `slot` (0 .. kHouseSlots - 1).
HOUSE* HouseSlot(int32_t slot);

// Empties the house pool: every slot free, no house list.
void EmptyHousePool();

// Takes a house out of its owner's and its block's counts, the game's type count, the house list
// and its block's ring, sets its id to 0 and frees its slot.
void ReleaseHouseRecord(HOUSE* house);
// As a house record ends it posts kViewPanelEnded: the screens forget it after the step.

// The placement record of a house, handed to NewHouse by the map loader, the level set-up, the
// place-house command, the map cursor and the computer opponents.
struct HousePlot {
  int32_t type;
  int32_t onSite;     // 1: the plot size was chosen on the map
  int32_t fromMap;    // 1 in the records of the map loader
  int32_t facing;     // side the door faces, 0..3
  int32_t stage;      // placement stage of the estate agent's cursor
  int32_t hblk;       // block of the plot, written by the cursor's plot fitting
  int32_t width;      // building width and depth
  int32_t depth;
  int32_t x;          // plot corner (largest x and y)
  int32_t y;
  int32_t marginX;    // from the plot corner to the building's front corner
  int32_t marginY;
  int32_t plotW1;     // plot width and depth minus 1
  int32_t plotD1;
  int32_t teamSlot;   // map loader: team slot of the map; estate agent: anchor x
  int32_t tenant;     // map loader: tenant type given by the map; estate agent: anchor y
};
static_assert(sizeof(HousePlot) == 64);
static_assert(offsetof(HousePlot, onSite) == 0x04);
static_assert(offsetof(HousePlot, fromMap) == 0x08);
static_assert(offsetof(HousePlot, facing) == 0x0c);
static_assert(offsetof(HousePlot, stage) == 0x10);
static_assert(offsetof(HousePlot, hblk) == 0x14);
static_assert(offsetof(HousePlot, width) == 0x18);
static_assert(offsetof(HousePlot, depth) == 0x1c);
static_assert(offsetof(HousePlot, x) == 0x20);
static_assert(offsetof(HousePlot, y) == 0x24);
static_assert(offsetof(HousePlot, marginX) == 0x28);
static_assert(offsetof(HousePlot, marginY) == 0x2c);
static_assert(offsetof(HousePlot, plotW1) == 0x30);
static_assert(offsetof(HousePlot, plotD1) == 0x34);
static_assert(offsetof(HousePlot, teamSlot) == 0x38);
static_assert(offsetof(HousePlot, tenant) == 0x3c);
