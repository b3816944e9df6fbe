// The daily checks under test: a MiniWorld town of two estates along a road, the Council's town
// hall on the second, and the tables and switches the checks read put back after each test.
#pragma once

#include <string>
#include <vector>

#include "city/complaints.h"
#include "city/game_state.h"
#include "city/level_tables.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "tests/behaviour/mini_world.h"
#include "world/command_outbox.h"
#include "world/flags.h"
#include "world/local_events.h"
#include "world/messages.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace citytest {

class DailyTest : public behaviourtest::MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedProducts_ = PRODUCTS;
    savedActions_ = UNDESACTIONS;
    savedCadets_ = CADETS;
    savedFences_ = FENCES;
    savedWords_ = {LevelNo, DemoGame, Difficulty, fIgnoreComplaints, ComplaintCount, CurrComplaint,
                   ComplaintCycle, GameTime};
    savedFlags_.assign(Flags, Flags + kFlagCount);
    for (TeamInfo& t : TEAMS) t.Active = t.Computer = 0;
    TEAMS[kTeamCouncil].Active = TEAMS[kTeamCouncil].Computer = 1;
    Human(kTeamGreen);
    MyTeam = kTeamGreen;
    LevelNo = 1;
    DemoGame = 0;
    Difficulty = 1;
    fIgnoreComplaints = 0;
    ComplaintCount = CurrComplaint = ComplaintCycle = 0;
    ClearLocalEvents();
    ClearOutbox();
    GameTime = 1000;
    Town();
  }
  void TearDown() override {
    PRODUCTS = savedProducts_;
    UNDESACTIONS = savedActions_;
    CADETS = savedCadets_;
    FENCES = savedFences_;
    LevelNo = savedWords_[0];
    DemoGame = savedWords_[1];
    Difficulty = savedWords_[2];
    fIgnoreComplaints = savedWords_[3];
    ComplaintCount = savedWords_[4];
    CurrComplaint = savedWords_[5];
    ComplaintCycle = savedWords_[6];
    GameTime = savedWords_[7];
    ClearLocalEvents();
    ClearOutbox();
    std::copy(savedFlags_.begin(), savedFlags_.end(), Flags);
    MiniWorld::TearDown();
  }
  static void Human(int32_t team) { TEAMS[team].Active = 1, TEAMS[team].Computer = 0; }
  static void Computer(int32_t team) { TEAMS[team].Active = 1, TEAMS[team].Computer = 1; }

  // Two estates inside kerbs along roads: A over (1, 1)-(18, 10), B over (20, 1)-(36, 10); three
  // let houses of Green on A in a ring, the Council's town hall on B.
  void Town() {
    std::vector<std::string> rows;
    const std::string road(38, '=');
    std::string kerb = "=" + std::string(18, '-') + "=" + std::string(17, '-') + "=";
    std::string inside = "=-" + std::string(16, '.') + "-=-" + std::string(15, '.') + "-=";
    rows.push_back(road);
    rows.push_back(kerb);
    for (int i = 0; i < 8; ++i) rows.push_back(inside);
    rows.push_back(kerb);
    rows.push_back(road);
    Map(rows);
    blockA = AddBlock(1, 1, 18, 10);
    blockB = AddBlock(20, 1, 36, 10);
    for (int32_t i = 0; i < 3; ++i) {
      houses[i] = AddHouse(kTeamGreen, kHouseBrick, 3 + 5 * i, 3, 6 + 5 * i, 6);
      houses[i]->flags |= kHouseLet | kHouseResidential;
      houses[i]->tenantType = kTenantLevel1A;
      houses[i]->tenantSince = GameTime;
    }
    townHall = AddHouse(kTeamCouncil, kHouseTownHall, 30, 3, 33, 6);
    TeamData[kTeamCouncil].hq.set(townHall);
  }
  // Persons of the team of `type` anywhere in the character list.
  static int32_t Count(int32_t team, int32_t type) {
    int32_t n = 0;
    for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get())
      if (o->id != 0 && o->teamno == team && o->oppntype == type) ++n;
    return n;
  }
  static OPPN* First(int32_t team, int32_t type) {
    for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get())
      if (o->id != 0 && o->teamno == team && o->oppntype == type) return o;
    return nullptr;
  }
  // Kept messages with this text.
  static int32_t Messages(int32_t text) {
    int32_t n = 0;
    for (int32_t i = 0; i < kMessageRingSize; ++i)
      if (MessageRing[i].textId == text) ++n;
    return n;
  }

  // The text of the first pop-up waiting among the local events, 0 none; `demoOver` when the
  // demonstration's end waits. The queue is emptied.
  static int32_t TakeEvents(bool* demoOver = nullptr) {
    int32_t text = 0;
    LocalEvent e;
    while (TakeLocalEvent(&e)) {
      if (e.kind == LocalEventKind::kShowTextNow && text == 0) text = e.value1;
      if (e.kind == LocalEventKind::kDemoOver && demoOver) *demoOver = true;
    }
    return text;
  }

  int32_t blockA = -1, blockB = -1;
  HOUSE* houses[3] = {};
  HOUSE* townHall = nullptr;

 private:
  decltype(PRODUCTS) savedProducts_;
  decltype(UNDESACTIONS) savedActions_;
  decltype(CADETS) savedCadets_;
  decltype(FENCES) savedFences_;
  std::vector<int32_t> savedWords_;
  std::vector<int32_t> savedFlags_;
};

}  // namespace citytest
