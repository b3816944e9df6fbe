// Test support for the estates and the house ends: the accounts' MiniWorld with one house block
// (2, 2)-(11, 11) on open road, the estate fence's rows found as start-up finds them, and houses
// booked in their owner's and their block's counts.
#pragma once

#include <string>
#include <vector>

#include "platform/balance.h"
#include "platform/spfx_types.h"
#include "tests/city/accounts_fixture.h"
#include "world/game_data.h"
#include "world/houses.h"

namespace citytest {

class EstateTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    savedFences_ = FENCES;
    FenceType& electric = FENCES[kFenceElectric];
    electric.pieceIndex = FindSpfxRow(electric.pieceCode);
    for (int32_t row = 1; row < kSpfxRows; ++row)
      if (SpfxTypes[static_cast<size_t>(row)].sprite == electric.postSprite) electric.postIndex = row;
    NewEstateMap();
  }
  void TearDown() override {
    FENCES = savedFences_;
    AccountsTest::TearDown();
  }

  // An empty world with the map and its block afresh.
  void NewEstateMap() {
    RoadMap(14, 14, {{2, 2, 11, 11}});
    block = 0;
    HBlkList[block].price = 64 * 40;
    for (int32_t t = 0; t < kTeamCount; ++t) TeamData[t].estateClaims = 1;
  }

  // An empty world on a `width` x `height` map of road with the blocks (border and free ground
  // inside), blocks 0, 1 ... in that order, unowned, with their interior's area and no neighbour.
  void RoadMap(int32_t width, int32_t height, const std::vector<HBlkRect>& blocks) {
    ResetWorld();
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '='));
    for (const HBlkRect& r : blocks)
      for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x)
          rows[static_cast<size_t>(y)][static_cast<size_t>(x)] =
              (x == r.x0 || y == r.y0 || x == r.x1 || y == r.y1) ? '-' : '.';
    Map(rows);
    for (const HBlkRect& r : blocks) {
      HBlk& b = HBlkList[AddBlock(r.x0, r.y0, r.x1, r.y1)];
      b.area = (r.x1 - r.x0 - 1) * (r.y1 - r.y0 - 1);
      b.owner = -1;
      for (int32_t& n : b.neighbours) n = -1;
    }
  }

  // A house as the construction books it: counted for its owner and its block, complete unless
  // `site`.
  HOUSE* Booked(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                bool site = false) {
    HOUSE* h = AddHouse(owner, type, x0, y0, x1, y1);
    TeamRecord& t = TeamData[owner];
    ++t.housesByType[type];
    ++GameData.typeCount[type];
    t.houseArea += (x1 - x0 + 1) * (y1 - y0 + 1);
    ++HBlkList[h->hblk].housesPerTeam[owner];
    if (site) {
      h->state = 0;
      h->flags &= ~kHouseStanding;
      ++t.sites;
      return h;
    }
    h->flags2 |= 0x2;
    ++t.completedByType[type];
    ++t.completeHouses;
    ++HBlkList[h->hblk].completePerTeam[owner];
    return h;
  }

  // The counts a recount of the house list gives, per team: houses by type, complete by type,
  // complete houses, sites; per block: houses and complete houses per team; per type in play.
  struct Counts {
    std::vector<int32_t> words;
    bool operator==(const Counts&) const = default;
  };
  static Counts Recount() {
    Counts c;
    int32_t byType[kTeamCount][kHouseTypeCount] = {}, doneByType[kTeamCount][kHouseTypeCount] = {};
    int32_t complete[kTeamCount] = {}, sites[kTeamCount] = {}, inPlay[kHouseTypeCount] = {};
    int32_t perBlock[kMaxHBlks][kTeamCount] = {}, donePerBlock[kMaxHBlks][kTeamCount] = {};
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) {
      const bool done = (h->flags2 & 0x2) != 0;
      ++byType[h->owner][h->type];
      ++inPlay[h->type];
      ++perBlock[h->hblk][h->owner];
      if (done) {
        ++doneByType[h->owner][h->type];
        ++complete[h->owner];
        ++donePerBlock[h->hblk][h->owner];
      } else {
        ++sites[h->owner];
      }
    }
    for (int32_t t = 0; t < kTeamCount; ++t) {
      for (int32_t i = 0; i < kHouseTypeCount; ++i)
        c.words.insert(c.words.end(), {byType[t][i], doneByType[t][i]});
      c.words.insert(c.words.end(), {complete[t], sites[t]});
      for (int32_t b = 0; b < NumHBlks; ++b)
        c.words.insert(c.words.end(), {perBlock[b][t], donePerBlock[b][t]});
    }
    for (int32_t i = 0; i < kHouseTypeCount; ++i) c.words.push_back(inPlay[i]);
    return c;
  }
  // The same figures as the records hold them.
  static Counts Booked() {
    Counts c;
    for (int32_t t = 0; t < kTeamCount; ++t) {
      for (int32_t i = 0; i < kHouseTypeCount; ++i)
        c.words.insert(c.words.end(), {TeamData[t].housesByType[i], TeamData[t].completedByType[i]});
      c.words.insert(c.words.end(), {TeamData[t].completeHouses, TeamData[t].sites});
      for (int32_t b = 0; b < NumHBlks; ++b)
        c.words.insert(c.words.end(),
                       {HBlkList[b].housesPerTeam[t], HBlkList[b].completePerTeam[t]});
    }
    for (int32_t i = 0; i < kHouseTypeCount; ++i) c.words.push_back(GameData.typeCount[i]);
    return c;
  }

  // Objects on the main list running `row` as program, or as destructor.
  static int32_t Running(ProgramRow row) {
    int32_t n = 0;
    for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
      if (rec->main_prg.tag && rec->main_prg.row() == row) ++n;
    return n;
  }
  static OPPN* WithDestructor(ProgramRow row) {
    for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
      if (rec->destructor_prg.tag && rec->destructor_prg.row() == row) return rec;
    return nullptr;
  }

  int32_t block = 0;

 private:
  decltype(FENCES) savedFences_;
};

}  // namespace citytest
