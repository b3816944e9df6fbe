// The team accounts under test: a MiniWorld whose teams, balance values and money switches are
// set by each test and put back afterwards.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "tests/support/outbox.h"
#include "tests/behaviour/mini_world.h"
#include "world/team_data.h"

namespace citytest {

class AccountsTest : public behaviourtest::MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedTeams_ = TEAMS;
    savedCharacters_ = CHARACTERS;
    savedMyTeam_ = MyTeam;
    savedCheats_ = CheatFlags;
    for (auto& [global, value] : kGlobals) saved_.push_back({global, *global});
    for (auto& [global, value] : kGlobals) *global = value;
    for (TeamInfo& t : TEAMS) t.Active = t.Computer = 0;
    for (CharType& c : CHARACTERS)
      if (c.maxHtk == 0) c.maxHtk = 100;  // the balance file is not read here
    MyTeam = kTeamGreen;
    CheatFlags = 0;
    RedrawPanelFigures = 0;
    NumStatsSoFar = 0;
  }
  void TearDown() override {
    for (auto& [global, value] : saved_) *global = value;
    TEAMS = savedTeams_;
    CHARACTERS = savedCharacters_;
    MyTeam = savedMyTeam_;
    CheatFlags = savedCheats_;
    MiniWorld::TearDown();
  }
  static void Human(int32_t team) { TEAMS[team].Active = 1, TEAMS[team].Computer = 0; }
  static void Computer(int32_t team) { TEAMS[team].Active = 1, TEAMS[team].Computer = 1; }

  // The ends of games written to the outbox: team and reason.
  static std::vector<std::pair<int32_t, int32_t>> Endings() { return testsupport::GamesEnded(); }

 private:
  static inline const std::pair<int32_t*, int32_t> kGlobals[] = {
      {&BankInterestRatePC100, 100}, {&TaxInterestRatePC100, 200}, {&WorkPerResUnit, 30},
      {&PolicePay, 600}};
  std::vector<std::pair<int32_t*, int32_t>> saved_;
  decltype(TEAMS) savedTeams_;
  decltype(CHARACTERS) savedCharacters_;
  int32_t savedMyTeam_ = 0;
  uint32_t savedCheats_ = 0;
};

}  // namespace citytest
