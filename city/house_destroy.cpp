// DestroyHouse: a house turned into a dying house, its site cleared and its record left to the
// house object's destructor.
#include <algorithm>

#include "behaviour/action_lists.h"
#include "world/local_events.h"
#include "world/command_outbox.h"
#include "platform/session.h"
#include "behaviour/character_life.h"
#include "city/complaints.h"
#include "city/deliveries.h"
#include "city/entering.h"
#include "city/estates.h"
#include "city/house_blocks.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/level_tables.h"
#include "city/teams.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "world/game_data.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "world/action_area.h"
#include "world/flags.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/tasks.h"
#include "world/team_data.h"


namespace {

// Brings a house down in a fixed order: DestroyHouse notes what it needs from the record, empties
// the house, marks it dying, clears map layers and people, and then settles blocks, teams and
// missions. The mode sets the show: 0 adds fireballs and, for a finished house, an earthquake,
// while 2 leaves out the visible effects and plays the quiet sound. A flooded house skips dust,
// quake and fireballs, and its fence floats off. The defeat checks come last, after the site has
// been dealt with.
constexpr int32_t kFlooded = 0x40000;            // flags
constexpr int32_t kEndsMission2 = 0x2000000;     // flags2: its loss ends the player's game
constexpr int32_t kAutoTool = 11;
constexpr int32_t kMissionWords = 10;
constexpr int32_t kMissionHouseWord = 5;         // 0x14: the house reference
constexpr int32_t kMissionDoneWord = 7;          // 0x1c
constexpr int32_t kEndReasonHQLost = 5;
constexpr int32_t kEndReasonMissionLost = 8;
constexpr uint32_t kSpriteOfRow = 0x8000000u;
constexpr int32_t kSoundQuiet = 17, kSoundFlooded = 31, kSoundDestroyed = 25;
constexpr int32_t kFireballs = 16;

// Both corners belong to the rectangle. Edge compares coordinates only, so it is meaningful just
// for points already known to lie inside.
struct Rect {
  int32_t x0, y0, x1, y1;
  bool Holds(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool Edge(int32_t x, int32_t y) const { return x == x0 || x == x1 || y == y0 || y == y1; }
};

// plotX and plotY are the high corner, and plotW1 and plotD1 are one less than the size: plotX 20
// with plotW1 5 covers x 15 to 20, six tiles.
Rect PlotOf(const HOUSE* h) { return {h->plotX - h->plotW1, h->plotY - h->plotD1, h->plotX, h->plotY}; }

// There is no bounds check here; callers test OnMap first.
uint16_t& Overlay(int32_t x, int32_t y) { return SpfxMap[y * MapWidth + x]; }

// Index of the public-house counts of a block: Hospital, Cemetery, Police, Prison.
int32_t PublicIndex(int32_t type) {
  switch (type) {
    case kHouseHospital: return 0;
    case kHouseCemetery: return 1;
    case kHousePolice: return 2;
    case kHousePrison: return 3;
    default: return -1;
  }
}

bool Dying(const OPPN* p) { return p->subactionLoop == DeathLists[0]; }

// Everybody on the site dies; everybody going there goes home instead.
void ClearPersons(HOUSE* house) {
  const HouseType& row = HOUSES[static_cast<size_t>(house->type)];
  // The walk starts after the list head and stops at the node without a next, so neither end of
  // the list is treated as a person.
  for (OPPN* p = OppnList->next.get(); p && p->next; p = p->next.get()) {
    // Types outside the character range only lose their references to the site: they are not
    // killed, given a task or stripped of their owner.
    if (p->oppntype >= kCharDummy || p->oppntype < 0) {
      if (p->destSite.get() == house) p->destSite = HouseRef{0};
      if (p->targetSite.get() == house) p->targetSite = HouseRef{0};
      continue;
    }
    if (p->currSite.get() == house) {
      if (!Dying(p)) {
        // Someone indoors is first put at a random point of the footprint, so that the death plays
        // out on the site. With house->x 10 and width 3 the draw is taken from 10 * 16 + 8 = 168
        // downwards over 48 units. The tile position has to follow the new coordinates.
        if (p->sqf_inhouse) {
          p->sqf_inhouse = 0;
          p->xpos = house->x * 16 + 8 - static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(std::max(1, row.width * 16))));
          p->ypos = house->y * 16 + 8 - static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(std::max(1, row.depth * 16))));
          p->blkxpos = p->xpos / 16;
          p->blkypos = p->ypos / 16;
          p->direction = static_cast<int32_t>(SyncRandom(4));
        }
        StartDeath(p);
      }
      p->currSite = HouseRef{0};
    } else if (p->destSite.get() == house || p->targetSite.get() == house) {
      // A person knocked out cannot take a task: it only forgets the house.
      if (p->htk > 0)
        StartTask(p, 0, p->oppntype == kCharFixer && p->tool == kAutoTool ? ListIdle : ListReturnHome);
      if (p->destSite.get() == house) p->destSite = HouseRef{0};
      if (p->targetSite.get() == house) p->targetSite = HouseRef{0};
    }
    // An interrupted person would later resume the saved task and head for a house that is gone.
    // The whole saved task is therefore replaced by going home, even if just one of its two sites
    // was this house.
    if (p->sqf_interrupted && (p->savdestSite.get() == house || p->savtargetSite.get() == house)) {
      p->savsubactionLoop = ListGoHome;
      p->savdestSite = HouseRef{0};
      p->savtargetSite = HouseRef{0};
      p->savtargetOppn = OppnRef{0};
      p->savtask = 0;
    }
    // Ownership is separate from whereabouts, so this also applies to people who were neither on
    // the site nor on their way to it.
    if (p->owner.get() == house) {
      if (p->oppntype != kCharPolice && LogOppnHouse)
        LogOppnHouse(-999, p, house, "DestroyHouse Owner");
      p->owner = HouseRef{0};
    }
  }
}

// The police a team paid for lose their payer with its last police station.
void OrphanPolice(int32_t team) {
  if (!PoliceList) return;
  for (int32_t i = 0; i < kPoliceRecords; ++i) {
    if (PoliceList[i].team != team) continue;
    // The team is removed before UpdatePoliceRecord, which thus sees a record without a payer; the
    // orphaned mark is set after it.
    PoliceList[i].team = -1;
    UpdatePoliceRecord(i);
    PoliceList[i].orphaned = 1;
  }
}

void ForgetMissions(int32_t slot) {
  // Word 0 of ActiveTeams is the count and the teams start at word 1. A mission names its house by
  // the same value as the overlay layer, kOverlayHouse + slot.
  for (int32_t n = 1; n <= GameData.ActiveTeams[0] && n < kTeamListWords; ++n) {
    const int32_t t = GameData.ActiveTeams[n];
    if (t < 0 || t >= kTeamCount) continue;
    for (auto& m : TeamData[t].missions)
      if (m[kMissionHouseWord] == kOverlayHouse + slot) {
        m[kMissionDoneWord] = 1;
        m[kMissionHouseWord] = 0;
      }
  }
  // The word numbers above hold only while a mission record is ten words long, so a change of
  // layout stops the build here.
  static_assert(sizeof(TeamRecord::missions[0]) == kMissionWords * sizeof(int32_t));
}

// The plot's fence breaks into debris, or floats away from a flooded house; quietly it just goes.
void ClearFence(const Rect& plot, bool flooded, int32_t mode) {
  for (int32_t y = plot.y0; y <= plot.y1; ++y)
    for (int32_t x = plot.x0; x <= plot.x1; ++x) {
      if (!plot.Edge(x, y) || !OnMap(x, y)) continue;
      uint16_t& cell = Overlay(x, y);
      // Other objects on the plot's edge stay; only fence values are removed.
      if (!IsFenceValue(cell)) continue;
      if (mode != 2 && !flooded) {
        NewAnimOppnAtTile(x, y, SeqEntryRef(SE_seqRemovalEffect));
      } else if (mode != 2) {
        if (OPPN* piece = NewAnimOppnAtTile(x, y, SeqEntryRef(SE_seqCollapse))) {
          // A fence value is 5 * type + team: 37 is type 7 of team 2. The cell must be read before
          // it is zeroed below.
          piece->frameno = static_cast<uint32_t>(SpfxTypes[static_cast<size_t>(cell / 5)].sprite) + kSpriteOfRow;
          piece->teamremap = cell % 5;
        }
      }
      cell = 0;
    }
}

// The estate fence where the plot touches it, laid again without animation.
void MendEstateFence(const HOUSE* house, const HBlk& block) {
  if (block.owner < 0) return;
  const HBlkRect& r = block.rect;
  // The estate fence runs one tile inside the block's rectangle. Steps of 5 pick another piece
  // while keeping the team in the remainder: 3 or 4 for columns, 1 or 2 for rows.
  const int32_t piece = EstateFencePiece(block.owner), post = EstateFencePost(block.owner);
  const Rect plot = PlotOf(house);
  auto reached = [&](int32_t x, int32_t y) { return plot.Holds(x, y); };
  auto column = [&](int32_t x, int32_t cornerValue) {
    for (int32_t y = plot.y0; y <= plot.y1; ++y)
      SetTileObject(piece + 5 * (3 + static_cast<int32_t>(SyncRandom(2))), x, y, 0);
    // Corners are set after the run of pieces, which may have covered them. Column and row agree
    // on the values, post at the high x side and piece at the low, so a corner comes out the same
    // whichever is laid last.
    if (reached(x, r.y1 - 1)) SetTileObject(cornerValue, x, r.y1 - 1, 0);
    if (reached(x, r.y0 + 1)) SetTileObject(cornerValue, x, r.y0 + 1, 0);
  };
  auto row = [&](int32_t y) {
    for (int32_t x = plot.x0; x <= plot.x1; ++x)
      SetTileObject(piece + 5 * (1 + static_cast<int32_t>(SyncRandom(2))), x, y, 0);
    if (reached(r.x1 - 1, y)) SetTileObject(post, r.x1 - 1, y, 0);
    if (reached(r.x0 + 1, y)) SetTileObject(piece, r.x0 + 1, y, 0);
  };
  // A side is mended only where the plot's edge lies on the fence line: with r.x1 40 the line is x
  // 39, and just a plot with x1 39 touches it there.
  if (plot.x1 == r.x1 - 1) column(r.x1 - 1, post);
  if (plot.x0 == r.x0 + 1) column(r.x0 + 1, piece);
  if (plot.y1 == r.y1 - 1) row(r.y1 - 1);
  if (plot.y0 == r.y0 + 1) row(r.y0 + 1);
}

void MakeHouseObject(HOUSE* house, bool complete, bool flooded, int32_t mode) {
  OPPN* rec = AllocOppn();
  AddOppn(&ProtoOppn, rec, house->x * 16 + 7, house->y * 16 + 7);
  InitSeq(rec, SeqEntryRef(SE_seqCollapse));
  rec->main_prg.set(PRG_Animate_prg);
  rec->destructor_prg.set(PRG_DESTR_Kill_House);
  rec->zadjust = 8;
  // The object carries the house to its destructor program, which needs the reference to finish
  // off the record.
  rec->destSite.set(house);
  // Unfinished sites and quiet removals show no ruin; only a headquarters takes its owner's
  // colours.
  if (complete && mode != 2) {
    rec->frameno = static_cast<uint32_t>(HOUSES[static_cast<size_t>(house->type)].ruinSprite) + kSpriteOfRow;
    if (house->flags & kHouseHeadquarters) rec->teamremap = house->owner;
  }
  if (flooded) rec->sqf_hostile = 1;
  RunProgram(rec);
  ResortOppn(rec);
}

void ThrowFireballs(const HOUSE* house) {
  const HouseType& row = HOUSES[static_cast<size_t>(house->type)];
  const int32_t hx = house->x * 16, hy = house->y * 16;
  const uint32_t hw = static_cast<uint32_t>(std::max(1, row.width * 8));
  const uint32_t hd = static_cast<uint32_t>(std::max(1, row.depth * 8));
  for (int32_t i = 0; i < kFireballs; ++i) {
    // a spreads the landing point sideways, either way, and b carries it outwards from the house.
    // For i 0 with the house at 160,160, a -28 and b 100, the ball starts at 176,160 and lands at
    // 276,132.
    const int32_t a = static_cast<int32_t>(SyncRandom(256)) - 128;
    const int32_t b = static_cast<int32_t>(SyncRandom(128));
    int32_t sx, sy, lx, ly;
    // In each group of eight, three balls leave by the high x side, three by the high y side and
    // one by each of the other two.
    switch (i % 8) {
      case 6:
        sx = hx - static_cast<int32_t>(hw);
        sy = hy - static_cast<int32_t>(SyncRandom(hd));
        lx = sx - b;
        ly = sy + a;
        break;
      case 7:
        sx = hx - static_cast<int32_t>(SyncRandom(hw));
        sy = hy - static_cast<int32_t>(hd);
        lx = sx + a;
        ly = sy - b;
        break;
      default:
        if ((i % 8) % 2 == 0) {
          sx = hx + 16, sy = hy, lx = sx + b, ly = sy + a;
        } else {
          sx = hx, sy = hy + 16, lx = sx + a, ly = sy + b;
        }
        break;
    }
    OPPN* ball = AllocOppnIfSpare();
    // Without a spare object the ball is dropped and the next one is still tried.
    if (!ball) continue;
    AddOppn(&ProtoOppn, ball, sx, sy);
    InitSeq(ball, SeqEntryRef(static_cast<SeqEntry>(SE_seqFireballA + static_cast<int32_t>(SyncRandom(3)))));
    ball->main_prg.set(PRG_Fireball_prg);
    ball->saDestX = sx;
    ball->saDestY = sy;
    ball->DestnX = lx;
    ball->DestnY = ly;
    ball->subcount = 40;
    ball->intellicount = 30;
    ball->count = 0;
  }
}

// The server ends a team's game through the command stream; the other machines do nothing.
void EndGame(int32_t team, int32_t reason) {
  if (ServesGame()) PostEndGameForPlayer(team, reason);
}

}  // namespace

void DestroyHouse(HOUSE* house, int32_t mode) {
  // A second call must do nothing, or the block counts would drop and the neighbours' stress would
  // rise twice for one house.
  if (!house || house->state == kHouseDying) return;
  const bool flooded = (house->flags & kFlooded) != 0;
  const bool complete = house->state >= kHouseComplete;
  const bool headquarters = (house->flags & kHouseHeadquarters) != 0;
  const int32_t owner = house->owner;
  const int32_t type = house->type;
  // The mission check at the end asks who lived here, and by then RemoveTenant has run.
  const int32_t tenantBefore = house->tenantType;
  const int32_t slot = static_cast<int32_t>(house - HouseSlot(0));
  const Rect plot = PlotOf(house);

  AddRadarEvent(kRadarHouseDestroyed, house->plotX + 1 - house->plotW1 / 2,
                house->plotY + 1 - house->plotD1 / 2, owner);
  SeqRef leaving{};
  if (!flooded && SyncRandom(2)) leaving = SeqEntryRef(SE_seqTenantFlees);
  RemoveTenant(house, leaving, 1);
  // The workers may form a ring or end in null, so the walk stops at either.
  for (OPPN *p = house->tenantOppn.get(), *next; p; p = next) {
    next = p->worker.get();
    p->owner = HouseRef{0};
    if (next == house->tenantOppn.get()) break;
  }
  house->tenantOppn = OppnRef{0};
  ProtectRemove(house);

  house->state = kHouseDying;
  house->strength = 0;
  house->tilesLaid = -1;
  house->flags &= ~kHouseStanding;
  // Only cells that carry this house's own value are wiped here.
  for (int32_t y = plot.y0; y <= plot.y1; ++y)
    for (int32_t x = plot.x0; x <= plot.x1; ++x)
      if (OnMap(x, y) && Overlay(x, y) == kOverlayHouse + slot) Overlay(x, y) = 0;
  if (!flooded && mode != 2 && BrushPointers)
    for (int32_t y = plot.y0; y <= plot.y1; ++y)
      for (int32_t x = plot.x0; x <= plot.x1; ++x)
        if (OnMap(x, y)) MapTiles[y * MapWidth + x] = BrushTileAt(BrushPointers[kBrushEmptyPlot], x, y);
  // The edge tiles are left out on purpose: ClearFence still has to read the fence pieces there to
  // throw debris or float them away.
  if (mode != 2)
    for (int32_t y = plot.y0 + 1; y < plot.y1; ++y)
      for (int32_t x = plot.x0 + 1; x < plot.x1; ++x)
        if (OnMap(x, y)) Overlay(x, y) = 0;

  ClearPersons(house);
  for (int32_t t = 0; t < kTeamCount; ++t) CancelDeliveriesInRect(t, plot.x0, plot.y0, plot.x1, plot.y1);

  // A house outside any block has no valid hblk; block is then null and the block steps below are
  // skipped.
  HBlk* block = HBlkList && house->hblk >= 0 && house->hblk < NumHBlks ? &HBlkList[house->hblk] : nullptr;
  if (block && PublicIndex(type) >= 0 && block->publicCounts[PublicIndex(type)] > 0)
    --block->publicCounts[PublicIndex(type)];
  if (owner >= 0 && owner < kTeamCount) {
    if (type == kHouseGadget)
      for (uint8_t& s : TeamData[owner].productStock) s = 0;
    // The limit is 1 and not 0 because this function has not taken the falling station off the
    // count.
    if (type == kHousePolice && owner != kTeamCouncil && complete &&
        TeamData[owner].completedByType[kHousePolice] <= 1)
      OrphanPolice(owner);
  }
  ForgetMissions(slot);

  // The ground becomes buildable again; map flags other than these four keep their values.
  for (int32_t y = plot.y0; y <= plot.y1; ++y)
    for (int32_t x = plot.x0; x <= plot.x1; ++x)
      if (OnMap(x, y)) {
        uint8_t& f = MapFlags[y * MapWidth + x];
        f = static_cast<uint8_t>((f & ~(kMapBuilt | kMapFree | kMapHouse)) | kMapBuildable);
      }
  if (complete && !flooded && mode != 2) {
    const HouseType& row = HOUSES[static_cast<size_t>(type)];
    ThrowDust(house->x, house->y, row.width, row.depth);
  }
  ClearFence(plot, flooded, mode);
  // This has to follow ClearFence, which also removes estate fence pieces lying on the plot's
  // edge.
  if (block) MendEstateFence(house, *block);
  MakeHouseObject(house, complete, flooded, mode);

  if (block)
    if (HOUSE* first = block->houses.get())
      for (HOUSE* h = first;;) {
        // The shock goes to the whole block. UpdateHouse wears this part off daily in let houses:
        // 30 at a loss of 5 a day is gone after six days.
        h->stressParts[7] += ExplosionStress;
        h = h->nextInBlock.get();
        if (!h || h == first) break;
      }
  PlaySfx(mode == 2 ? kSoundQuiet : flooded ? kSoundFlooded : kSoundDestroyed, 0);

  if (mode == 0 && !flooded) {
    if (complete)
      if (OPPN* quake = NewAnimOppnAtTile(house->x, house->y, SeqEntryRef(SE_seqEarthquake))) {
        quake->destructor_prg.set(PRG_DESTR_Earthquake);
        quake->destSite.set(house);
        quake->teamno = owner;
      }
    ThrowFireballs(house);
  }

  // The Council is exempt. The hq is redirected after EliminateTeam, so a team out of play refers
  // to the Council's headquarters and not to the fallen one.
  if (headquarters && owner > kTeamCouncil && owner < kTeamCount) {
    EndGame(owner, kEndReasonHQLost);
    EliminateTeam(owner);
    TeamData[owner].hq = TeamData[kTeamCouncil].hq;
  }
  // The mission losses below, and the TeamEliminated call, belong to games without a network.
  if (NetworkGame()) return;
  // The pop-up shows after the step.
  auto show = [](int32_t text) { PostLocalEvent({LocalEventKind::kShowTextNow, text}); };
  if ((LevelNo == 25 || LevelNo == 26) && type == kHouseBooze3 && tenantBefore == kTenantCousinA &&
      Flags[133] == 0) {
    show(995);
    EndGame(MyTeam, kEndReasonMissionLost);
  } else if (LevelNo >= 10 && LevelNo <= 12 && type == kHouseUnder3 && owner == TeamOrder[3]) {
    show(997);
    EndGame(MyTeam, kEndReasonMissionLost);
  } else if (house->flags2 & kEndsMission2) {
    // This is reached only if neither level rule matched, so one loss posts one mission end.
    EndGame(MyTeam, kEndReasonMissionLost);
  }
  if (headquarters) TeamEliminated(owner);
}
