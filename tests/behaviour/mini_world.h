// MiniWorld: a small world for the behaviour's tests. A map drawn as ASCII art, house blocks,
// houses on the house list and their block's ring, persons in the real pools running the person
// program over the real script image and action lists, sub-steps from a set seed, a recorder of
// every placeholder call, a trace per person and a hash of the shared world.
//
// Map characters (the MapFlags value of the block):
//   '=' road 0x11   '-' kerb 0x12   ':' lane 0x51   '.' free ground 0x14   'x' taken ground 0x04
//   '#' blocked 0
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/observer.h"
#include "behaviour/start_triggers.h"
#include "platform/balance.h"
#include "world/fighting.h"
#include "city/deliveries.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "tests/world/world_fixture.h"

namespace behaviourtest {

// Every placeholder call, in order.
class Recorder : public BehaviourObserver {
 public:
  struct Call {
    std::string routine;
    const OPPN* rec;
  };
  void Pending(const char* routine, const OPPN* rec) override { calls.push_back({routine, rec}); }
  // How often `routine` ran, for `rec` or for anybody.
  int Count(const std::string& routine, const OPPN* rec = nullptr) const;
  std::vector<Call> calls;
};

// What the person was doing after one call of its program.
struct TraceRow {
  int32_t subaction;
  int32_t task;
  int32_t x;
  int32_t y;
  bool operator==(const TraceRow&) const = default;
};

class MiniWorld : public worldtest::ObjectsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Empties the world again: no persons, houses, blocks or traces; clocks and seeds at start.
  void ResetWorld();

  // The map, row 0 first; every row as wide as the first. The territory grid starts empty, every
  // tile of the tile layer is 0, and the view lies far off the map, so no tile is drawn.
  void Map(const std::vector<std::string>& rows);
  // The tile of block (bx, by) (MapTiles). Brush b of the sixteen is two tiles wide and one high,
  // tiles kBrushTile * b + 1 and kBrushTile * b + 2, so a tile laid by position shows its brush
  // and whether its x is even; only the border ring's brush (7) is two rows of 20, tiles
  // kRingTile + 20 * variant + i.
  uint16_t& Tile(int32_t bx, int32_t by) { return tiles_[static_cast<size_t>(by * MapWidth + bx)]; }
  static constexpr uint16_t kBrushTile = 10;
  static constexpr uint16_t kRingTile = 1000;
  // The tile brush b lays at (x, y) by position.
  static uint16_t BrushTile(int32_t brush, int32_t x, int32_t y) {
    return BrushTileAt(BrushPointers[brush], x, y);
  }
  // Marks the territory cell of block (bx, by) as `team`'s.
  void Territory(int32_t bx, int32_t by, int32_t team);
  // The overlay value of block (bx, by) (SpfxMap, all 0 after Map()).
  uint16_t& Overlay(int32_t bx, int32_t by) {
    return spfx_[static_cast<size_t>(by * MapWidth + bx)];
  }
  // An active tube site at block (bx, by) of `team` (0 anybody's).
  void AddTube(int32_t bx, int32_t by, int32_t team);
  // A house block over tiles (x0, y0) .. (x1, y1), inclusive; its index.
  int32_t AddBlock(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // A complete house of `owner` whose plot spans tiles (x0, y0) .. (x1, y1), inclusive, on the
  // house list and on the ring of the block that holds its corner. Its building's front corner
  // is (x1 - 2, y1 - 1), its door cell in the fence's +x side where its type's door offset puts
  // it (a row in from the corners at least), facing +x.
  HOUSE* AddHouse(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // A person of `type` and `team` at the centre of block (bx, by), on the character, class and
  // team lists, with its CHARACTERS flags, running `list` with `task`.
  OPPN* AddPerson(int32_t type, int32_t team, int32_t bx, int32_t by, ActRef list = ListIdle,
                  int32_t task = 0);

  // A person made as the game makes one (CreateOppn: its team's count, destructor, tool and
  // lists) at the centre of block (bx, by), idle.
  OPPN* CreatePerson(int32_t type, int32_t team, int32_t bx, int32_t by);

  // Gives the world its 32 police records, all empty (no officer, beacon or paying team), until
  // the test ends; the first record.
  PoliceRecord* UsePoliceList();

  // A shared object at map point (x, y) running `row` over `stream` (none: no stream), with
  // `parent` as its destOppn, linked right after the head of the main list.
  OPPN* AddObject(int32_t x, int32_t y, ProgramRow row, SeqRef stream = {}, OPPN* parent = nullptr);
  // True once the record has been ended (its slot may already be free again).
  static bool Ended(const OPPN* rec) { return rec->id == 0; }

  // Makes `words` the action-list area until the test ends (the built-in lists' positions then
  // mean nothing); the position of its first word.
  ActRef UseListArea(std::vector<uint32_t> words);

  // Writes one command (its code first) through this machine's stream, as the screens do, and
  // runs the executor over the merged stream.
  void Execute(const std::vector<uint16_t>& words);
  // Empty command streams on one machine, as each test starts with, for the commands a test
  // writes itself.
  void EmptyStreams();

  // The team's delivery ring (every team has one, zero-filled, head and tail at 0).
  DeliveryOrder* Ring(int32_t team) { return DeliveryBuffers[team]; }

  // n sub-steps: LoopCounter, GameTime every 20, one object pass; no housekeeping events.
  void SubStep(int32_t n = 1);
  // One row per sub-step since the person was added.
  const std::vector<TraceRow>& Trace(const OPPN* rec) { return traces_[OppnSlot(rec)]; }
  // The hash of the shared state (objects, houses, teams, flags) and of the house pool.
  uint64_t WorldHash() const;

  Recorder recorder;

 private:
  std::vector<uint8_t> flags_;
  std::vector<uint8_t> control_;
  std::vector<uint16_t> spfx_;
  uint16_t* savedSpfx_ = nullptr;
  std::vector<uint16_t> tiles_;
  uint16_t* savedTiles_ = nullptr;
  std::vector<uint16_t> brushes_;
  std::vector<const uint16_t*> brushPointers_;
  const uint16_t** savedBrushes_ = nullptr;
  int32_t savedOrigin_[2] = {};
  std::vector<HBlk> blocks_;
  std::map<uint32_t, std::vector<TraceRow>> traces_;
  std::vector<uint32_t> area_;
  const uint32_t* savedSof_ = nullptr;
  const uint32_t* savedEof_ = nullptr;
  uint8_t* savedFlags_ = nullptr;
  uint8_t* savedControl_ = nullptr;
  HBlk* savedBlocks_ = nullptr;
  std::vector<PoliceRecord> police_;
  std::vector<DeliveryOrder> rings_;
  DeliveryOrder* savedRings_[kDeliveryRings] = {};
  PoliceRecord* savedPolice_ = nullptr;
  // Tables, hooks and settings a test may change, put back when it ends.
  std::array<CharType, kCharTypeCount> savedCharacters_;
  std::array<HouseType, kHouseTypeCount> savedHouses_;
  std::array<TeamInfo, kTeamCount> savedTeams_;
  std::array<ToolType, kToolTypeCount> savedTools_;
  std::array<UndesType, kUndesTypeCount> savedUndesirables_;
  LifeHooks savedLife_;
  FightHooks savedFight_;
  CityHooks savedCity_;
  TeamStartHooks savedTeamStart_;
  std::array<int32_t, kTeamCount> savedTeamOrder_;
  int32_t savedStartTriggers_ = 0;
  int32_t savedMyTeam_ = 0;
  int32_t savedCurtain_ = 0;
  int32_t savedKnockout_ = 0;
};

}  // namespace behaviourtest
