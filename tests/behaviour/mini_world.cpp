/*
 * Gives each test a small game world of its own by pointing the game's globals at vectors the
 * fixture owns. SetUp saves the globals, tables, hooks and settings that it or a test may change,
 * then empties the streams and the world and draws a one-block map; TearDown puts the saved values
 * back. In between, a test draws its map, adds blocks before the houses that should join their
 * rings, adds people and objects, and calls SubStep, which moves the clocks, runs the object pass
 * and extends the traces.
 */
#include "tests/behaviour/mini_world.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "behaviour/kills.h"
#include "behaviour/police.h"
#include "world/maps.h"
#include "world/map_view.h"
#include "world/game_data.h"
#include "world/tube_sites.h"
#include "world/team_data.h"
#include "app/headless_runner.h"
#include "world/step_counters.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "world/characters.h"
#include "world/scripts.h"
#include "world/tasks.h"
#include "game/command_streams.h"
#include "game/executor.h"
#include "game/step_clock.h"

namespace behaviourtest {

namespace {

// '#' and every other character without a case give 0, so an unknown character in a drawing
// becomes a blocked block without any error.
uint8_t FlagOf(char c) {
  switch (c) {
    case '=':
      return 0x11;
    case '-':
      return 0x12;
    case ':':
      return 0x51;
    case '.':
      return 0x14;
    case 'x':
      return 0x04;
    default:
      return 0;
  }
}

}  // namespace

int Recorder::Count(const std::string& routine, const OPPN* rec) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
    return c.routine == routine && (!rec || c.rec == rec);
  }));
}

void MiniWorld::SetUp() {
  ObjectsTest::SetUp();
  savedSof_ = SofAct;
  savedEof_ = EofAct;
  savedFlags_ = MapFlags;
  savedControl_ = ControlAreaMap;
  savedSpfx_ = SpfxMap;
  savedTiles_ = MapTiles;
  savedBrushes_ = BrushPointers;
  savedOrigin_[0] = Xorigin;
  savedOrigin_[1] = Yorigin;
  brushes_.clear();
  // An ordinary brush takes four words, two of size and two tiles: brush 3 is 2, 1, 31, 32. The
  // border ring's slot is filled too, which keeps the stride of four, although its pointer is
  // moved below.
  for (uint16_t b = 0; b < kBrushSlots; ++b)
    brushes_.insert(brushes_.end(), {2, 1, static_cast<uint16_t>(kBrushTile * b + 1),
                                     static_cast<uint16_t>(kBrushTile * b + 2)});
  // The border ring's brush as the map files have it: two variants of 20 tiles.
  const size_t ring = brushes_.size();
  brushes_.insert(brushes_.end(), {20, 2});
  for (uint16_t i = 0; i < 40; ++i) brushes_.push_back(static_cast<uint16_t>(kRingTile + i));
  // The pointers are taken only now because each insert or push_back above may move the vector's
  // storage; growing brushes_ after this point would leave them dangling.
  brushPointers_.clear();
  for (size_t b = 0; b < kBrushSlots; ++b) brushPointers_.push_back(brushes_.data() + 4 * b);
  brushPointers_[kBrushBorderRing] = brushes_.data() + ring;
  BrushPointers = brushPointers_.data();
  // The block list and the delivery rings must be saved before ResetWorld, which points both at
  // this fixture's vectors.
  savedBlocks_ = HBlkList;
  savedPolice_ = PoliceList;
  savedCharacters_ = CHARACTERS;
  savedHouses_ = HOUSES;
  savedTeams_ = TEAMS;
  savedTools_ = TOOLS;
  savedUndesirables_ = UNDESIRABLES;
  savedLife_ = LifeCalls;
  savedFight_ = FightCalls;
  savedCity_ = CityCalls;
  savedTeamStart_ = TeamStartCalls;
  std::copy(std::begin(TeamOrder), std::end(TeamOrder), savedTeamOrder_.begin());
  savedStartTriggers_ = StartTriggers;
  savedMyTeam_ = MyTeam;
  savedCurtain_ = CurtainProtectionPC;
  savedKnockout_ = KnockoutTime;
  for (int32_t t = 0; t < kDeliveryRings; ++t) savedRings_[t] = DeliveryBuffers[t];
  BehaviourWatch = &recorder;
  EmptyStreams();
  ResetWorld();
  Map({"="});
}

// Can be called again in the middle of a test, as the table-driven tests do for each case. The
// map, the balance tables, the hooks and the police list stay as they are; person and house
// pointers taken earlier must not be used afterwards.
void MiniWorld::ResetWorld() {
  BufferID = 0;
  BufferIDLocal = 0x8000;
  ResetOppnList();
  LoopCounter = 0;
  GameTime = 0;
  RndSeed = kRndSeedStart;
  RndSeed2 = kRndSeed2Start;
  EmptyHousePool();
  StartHouseList();
  std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
  GameData = {};
  // All kMaxHBlks entries are made at once, so HBlkList stays valid while AddBlock fills them.
  blocks_.assign(kMaxHBlks, HBlk{});
  HBlkList = blocks_.data();
  NumHBlks = 0;
  NumTubeSites = 0;
  rings_.assign(static_cast<size_t>(kDeliveryRings * kDeliveryEntries), DeliveryOrder{});
  for (int32_t t = 0; t < kDeliveryRings; ++t)
    DeliveryBuffers[t] = &rings_[static_cast<size_t>(t * kDeliveryEntries)];
  // Traces are keyed by pool slot; a key left over would make SubStep follow whatever record gets
  // that slot next.
  traces_.clear();
  recorder.calls.clear();
  for (int32_t& kills : MissionCharKills) kills = 0;
  Level22Kills = Level27Attacks = 0;
  PoliceResponse = 0;
}

// The observer goes first, so that no later call reaches a recorder about to be destroyed. The
// block count and the map size were not saved and are set to 0, since the arrays behind them go
// away with the fixture.
void MiniWorld::TearDown() {
  BehaviourWatch = nullptr;
  CHARACTERS = savedCharacters_;
  HOUSES = savedHouses_;
  TEAMS = savedTeams_;
  TOOLS = savedTools_;
  UNDESIRABLES = savedUndesirables_;
  LifeCalls = savedLife_;
  FightCalls = savedFight_;
  CityCalls = savedCity_;
  TeamStartCalls = savedTeamStart_;
  std::copy(savedTeamOrder_.begin(), savedTeamOrder_.end(), std::begin(TeamOrder));
  StartTriggers = savedStartTriggers_;
  MyTeam = savedMyTeam_;
  CurtainProtectionPC = savedCurtain_;
  KnockoutTime = savedKnockout_;
  SofAct = savedSof_;
  EofAct = savedEof_;
  MapFlags = savedFlags_;
  ControlAreaMap = savedControl_;
  SpfxMap = savedSpfx_;
  MapTiles = savedTiles_;
  BrushPointers = savedBrushes_;
  Xorigin = savedOrigin_[0];
  Yorigin = savedOrigin_[1];
  HBlkList = savedBlocks_;
  PoliceList = savedPolice_;
  for (int32_t t = 0; t < kDeliveryRings; ++t) DeliveryBuffers[t] = savedRings_[t];
  NumHBlks = 0;
  MapWidth = MapHeight = 0;
  EmptyHousePool();
  ObjectsTest::TearDown();
}

// Needs at least one row, whose length is the width. A longer row is cut and a shorter one leaves
// its missing blocks at 0: "===" over "=" makes a 3 by 2 map whose entries 4 and 5 are 0. The
// layers are made anew, so earlier territory, overlay and tile values are lost.
void MiniWorld::Map(const std::vector<std::string>& rows) {
  MapHeight = static_cast<int32_t>(rows.size());
  MapWidth = static_cast<int32_t>(rows[0].size());
  flags_.assign(static_cast<size_t>(MapWidth * MapHeight), 0);
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth && x < static_cast<int32_t>(rows[y].size()); ++x)
      flags_[static_cast<size_t>(y * MapWidth + x)] = FlagOf(rows[y][x]);
  MapFlags = flags_.data();
  spfx_.assign(flags_.size(), 0);
  SpfxMap = spfx_.data();
  tiles_.assign(flags_.size(), 0);
  MapTiles = tiles_.data();
  Xorigin = 100000;  // every tile left of the view
  Yorigin = 0;
  control_.assign(
      static_cast<size_t>((MapWidth + 2 * kControlBorder) * (MapHeight + 2 * kControlBorder)), 0);
  ControlAreaMap = control_.data();
}

// The grid has kControlBorder extra cells on every side, hence the shift of both coordinates. The
// team sits above two set low bits: team 2 is stored as 2 * 4 + 3 = 11.
void MiniWorld::Territory(int32_t bx, int32_t by, int32_t team) {
  control_[static_cast<size_t>((by + kControlBorder) * (MapWidth + 2 * kControlBorder) + bx +
                               kControlBorder)] = static_cast<uint8_t>((team << 2) | 3);
}

void MiniWorld::AddTube(int32_t bx, int32_t by, int32_t team) {
  TubeList[NumTubeSites++] = {bx, by, 1, team};
}

int32_t MiniWorld::AddBlock(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  HBlk& block = blocks_[static_cast<size_t>(NumHBlks)];
  block.number = NumHBlks + 1;
  block.rect = {x0, y0, x1, y1};
  return NumHBlks++;
}

// The block has to exist before the house: FindHBlk is asked once, here, and a house that gets a
// negative answer joins no ring.
HOUSE* MiniWorld::AddHouse(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1) {
  HOUSE* house = AllocHouse();
  LinkAfter(pHouseList, house);
  house->id = ++BufferID;
  house->owner = owner;
  house->type = type;
  house->state = kHouseComplete;
  house->flags = kHouseStanding;
  house->plotX = x1;
  house->plotY = y1;
  house->plotW1 = x1 - x0;
  house->plotD1 = y1 - y0;
  house->x = x1 - 2;  // a garden column between the building and the fence
  house->y = y1 - 1;
  // The door cell in the fence's +x side, where the type's door offset puts it, facing +x.
  const int32_t offset = HOUSES[static_cast<size_t>(type)].doorOffset;
  house->doorX = x1;
  // Sixteen units of offset move the door back by one tile. With y0 = 5 and y1 = 10 the building's
  // row is 9, so offset 32 gives row 7, offset 80 would give 4 and is held at 6, and a negative
  // offset gives row 10.
  house->doorY = offset < 0 ? y1 : std::max(y0 + 1, house->y - offset / 16);
  house->facing = 0;
  house->strength = house->maxStrength = 10000;
  house->hblk = FindHBlk(x1, y1);
  if (house->hblk >= 0) {
    HBlk& block = blocks_[static_cast<size_t>(house->hblk)];
    HOUSE* first = block.houses.get();
    if (!first) {
      house->nextInBlock.set(house);
      house->prevInBlock.set(house);
      block.houses.set(house);
    } else {
      // The first house's prev is the tail of the ring, so a new house goes in just before the
      // first, and A, B, C are read in the order they were added. With a single house in the ring,
      // first and last are the same record and the four links still close it.
      HOUSE* last = first->prevInBlock.get();
      house->nextInBlock.set(first);
      house->prevInBlock.set(last);
      last->nextInBlock.set(house);
      first->prevInBlock.set(house);
    }
  }
  return house;
}

OPPN* MiniWorld::AddPerson(int32_t type, int32_t team, int32_t bx, int32_t by, ActRef list,
                           int32_t task) {
  OPPN* rec = AllocOppn();
  AddOppn(&ProtoOppn, rec, bx * 16 + 8, by * 16 + 8);
  rec->main_prg.set(PRG_Intelligence_prg);
  rec->oppntype = type;
  rec->teamno = team;
  rec->teamremap = team;
  rec->flags = static_cast<uint32_t>(CHARACTERS[type].flags);
  rec->flags2 = static_cast<uint32_t>(CHARACTERS[type].flags2);
  rec->htk = CHARACTERS[type].maxHtk > 0 ? CHARACTERS[type].maxHtk : 100;
  rec->lasttime = GameTime;
  rec->direction = 5;
  rec->blkxpos = bx;
  rec->blkypos = by;
  LinkAtListHead(rec, &OPPN::nextchar, &OPPN::prevchar);
  if (type == kCharWorker) LinkAtListHead(rec, &OPPN::nextworker, &OPPN::prevworker);
  if (type == kCharFixer) LinkAtListHead(rec, &OPPN::nextfixer, &OPPN::prevfixer);
  if (type == kCharGangster) LinkAtListHead(rec, &OPPN::nextgangster, &OPPN::prevgangster);
  if (type >= kCharBruto && type <= kCharZombie)
    LinkAtListHead(rec, &OPPN::nextundes, &OPPN::prevundes);
  if (type == kCharBrazier) LinkAtListHead(rec, &OPPN::nextbrazier, &OPPN::prevbrazier);
  LinkToTeam(rec);
  SetNormalSpeed(rec);
  StartTask(rec, task, list);
  // Indexing creates the entry that SubStep extends, and clearing drops the rows of an earlier
  // holder of the slot.
  traces_[OppnSlot(rec)].clear();
  return rec;
}

OPPN* MiniWorld::CreatePerson(int32_t type, int32_t team, int32_t bx, int32_t by) {
  OPPN* rec = LifeCalls.createOppn(team, type, bx * 16 + 8, by * 16 + 8);
  rec->direction = 5;
  rec->blkxpos = bx;
  rec->blkypos = by;
  rec->lasttime = GameTime;
  traces_[OppnSlot(rec)].clear();
  return rec;
}

PoliceRecord* MiniWorld::UsePoliceList() {
  police_.assign(kPoliceRecords, PoliceRecord{});
  for (PoliceRecord& r : police_) {
    // -1 means none, because 0 is a real index: it is what AddBlock returns for the first block.
    r.team = -1;
    r.hblk = -1;
  }
  PoliceList = police_.data();
  return PoliceList;
}

ActRef MiniWorld::UseListArea(std::vector<uint32_t> words) {
  area_ = std::move(words);
  SofAct = area_.data();
  EofAct = area_.data() + area_.size();
  return ActRef::At(0);
}

OPPN* MiniWorld::AddObject(int32_t x, int32_t y, ProgramRow row, SeqRef stream, OPPN* parent) {
  OPPN* rec = AllocOppn();
  AddOppn(&ProtoOppn, rec, x, y);
  rec->main_prg.set(row);
  InitSeq(rec, stream);
  rec->destOppn.set(parent);
  return rec;
}

// The clocks move before the object pass, so programs see the new time: from 0, 45 sub-steps give
// LoopCounter 45 and GameTime 2. Rows are read by slot after the pass, so a trace goes on growing
// when its person has ended.
void MiniWorld::SubStep(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    ++LoopCounter;
    if (LoopCounter % 20 == 0) ++GameTime;
    ProcessNME();
    for (auto& [slot, rows] : traces_) {
      const OPPN* rec = OppnAtSlot(slot);
      rows.push_back({rec->subaction, rec->task, rec->xpos, rec->ypos});
    }
  }
}

void MiniWorld::EmptyStreams() {
  if (!NetInBuffers[0]) AllocNetBuffers();
  ResetNetInfo();
  LocalNode.store(0);
  ServerNode.store(0);
  NumNodes.store(1);
}

// Starting from empty streams drops any words the test had written but not yet run. The new words
// have to be sent and flushed before DoCommands looks for them.
void MiniWorld::Execute(const std::vector<uint16_t>& words) {
  EmptyStreams();
  for (uint16_t w : words) PutCommandWord(w);
  SendCommands();
  FlushOutbox();
  SyncCount.store(AllowedSyncCount);
  DoCommands();
}

uint64_t MiniWorld::WorldHash() const { return HashSnapshot(TakeStateSnapshot()); }

}  // namespace behaviourtest
