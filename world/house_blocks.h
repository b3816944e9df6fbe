// House blocks (estates) and the police list. A house block is a rectangle of border cells in the
// flag layer; both lists are built when a map is loaded and saved raw with games.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "world/record_fields.h"
#include "world/refs.h"

struct HBlkRect {
  int32_t x0, y0, x1, y1;  // border rectangle in tiles, inclusive
  static constexpr RefKind kKind = RefKind::None;
};

struct HBlk {
  HouseRef houses;  // first house of the block's ring, none when empty
  int32_t number;   // 1-based, in order of discovery
  HBlkRect rect;
  int32_t borderState;  // 0 untouched, 1 claimed and to be paved, 2 border laid
  int32_t variant;      // row of the border brush
  int32_t flags;        // 0x1 a house was placed, 0x2 annoyed
  OppnRef roadWorker;
  OppnRef pavingWorker;
  OppnRef removalWorker;
  int32_t troubleDay;
  int32_t roadCount;
  int32_t pavingCount;
  int32_t pavingTile;
  int32_t nameText;
  int32_t price;
  int32_t area;   // interior tiles
  int32_t owner;  // team, -1 none
  int32_t policeCount;
  int32_t policePerTeam[5];
  int32_t zombieDay;
  int32_t zombieX;
  int32_t zombieY;
  int16_t publicCounts[4];  // Hospital, Cemetery, Police and Prison houses
  int32_t neighbours[4];    // block in directions +x, +y, -x, -y; -1 none
  int32_t housesPerTeam[5];
  int32_t completePerTeam[5];
  int32_t deliveredPerTeam[5];
};
static_assert(sizeof(HBlk) == 200);
static_assert(offsetof(HBlk, houses) == 0x00);
static_assert(offsetof(HBlk, number) == 0x04);
static_assert(offsetof(HBlk, rect) == 0x08);
static_assert(offsetof(HBlk, borderState) == 0x18);
static_assert(offsetof(HBlk, variant) == 0x1c);
static_assert(offsetof(HBlk, flags) == 0x20);
static_assert(offsetof(HBlk, roadWorker) == 0x24);
static_assert(offsetof(HBlk, pavingWorker) == 0x28);
static_assert(offsetof(HBlk, removalWorker) == 0x2c);
static_assert(offsetof(HBlk, troubleDay) == 0x30);
static_assert(offsetof(HBlk, roadCount) == 0x34);
static_assert(offsetof(HBlk, pavingCount) == 0x38);
static_assert(offsetof(HBlk, pavingTile) == 0x3c);
static_assert(offsetof(HBlk, nameText) == 0x40);
static_assert(offsetof(HBlk, price) == 0x44);
static_assert(offsetof(HBlk, area) == 0x48);
static_assert(offsetof(HBlk, owner) == 0x4c);
static_assert(offsetof(HBlk, policeCount) == 0x50);
static_assert(offsetof(HBlk, policePerTeam) == 0x54);
static_assert(offsetof(HBlk, zombieDay) == 0x68);
static_assert(offsetof(HBlk, zombieX) == 0x6c);
static_assert(offsetof(HBlk, zombieY) == 0x70);
static_assert(offsetof(HBlk, publicCounts) == 0x74);
static_assert(offsetof(HBlk, neighbours) == 0x7c);
static_assert(offsetof(HBlk, housesPerTeam) == 0x8c);
static_assert(offsetof(HBlk, completePerTeam) == 0xa0);
static_assert(offsetof(HBlk, deliveredPerTeam) == 0xb4);

struct PoliceRecord {
  OppnRef officer;
  OppnRef beacon;
  int32_t postedDay;
  int32_t lastEvent;
  int32_t team;  // paying team, -1 none
  int32_t orphaned;
  int32_t routeKind;  // 0 round the beacon's block, 1 a cross round the beacon, 2 no new route
  int32_t hblk;       // block whose police counts include the record, -1 none
  int32_t routeLength;
  uint16_t routeX[4];  // map units
  uint16_t routeY[4];
};
static_assert(sizeof(PoliceRecord) == 52);
static_assert(offsetof(PoliceRecord, officer) == 0x00);
static_assert(offsetof(PoliceRecord, beacon) == 0x04);
static_assert(offsetof(PoliceRecord, postedDay) == 0x08);
static_assert(offsetof(PoliceRecord, lastEvent) == 0x0c);
static_assert(offsetof(PoliceRecord, team) == 0x10);
static_assert(offsetof(PoliceRecord, orphaned) == 0x14);
static_assert(offsetof(PoliceRecord, routeKind) == 0x18);
static_assert(offsetof(PoliceRecord, hblk) == 0x1c);
static_assert(offsetof(PoliceRecord, routeLength) == 0x20);
static_assert(offsetof(PoliceRecord, routeX) == 0x24);
static_assert(offsetof(PoliceRecord, routeY) == 0x2c);

constexpr int32_t kMaxHBlks = 64;
constexpr int32_t kPoliceRecords = 32;
constexpr size_t kHBlkListBytes = kMaxHBlks * sizeof(HBlk);              // 12,800
constexpr size_t kPoliceListBytes = kPoliceRecords * sizeof(PoliceRecord);  // 1,664

extern HBlk* HBlkList;
extern int32_t NumHBlks;
extern PoliceRecord* PoliceList;

// The field tables of the two records.
extern const std::span<const FieldDesc> HBlkFields;
extern const std::span<const FieldDesc> PoliceFields;

// The name text of block `block`, 0 for none.
int32_t HBlkNameText(int32_t block);
// The first block whose rectangle (inclusive) holds the tile, or -1.
int32_t FindHBlk(int32_t x, int32_t y);
// Recomputes the patrol route of police record `index`.
void UpdatePoliceRecord(int32_t index);
