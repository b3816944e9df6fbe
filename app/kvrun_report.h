// kvrun's reports: a line, or an object, for each game day, and the run's summary.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/kvrun_options.h"
#include "platform/balance.h"

constexpr int32_t kHouseStates = 7;  // site .. dying

// What the teams report shows of one team taking part.
struct TeamFigures {
  int32_t team;
  int32_t cash;
  std::array<int32_t, kHouseStates> houses;     // owned houses by state
  int32_t estates;                              // house blocks owned
  std::array<int32_t, kCharTypeCount> persons;  // living persons by type
};

// The teams taking part, the Council first, as the world stands.
std::vector<TeamFigures> ActiveTeamFigures();

// The report of one day (its end of line included); "" for no report.
std::string DayReport(RunReport report, const DayHash& day);

// Why a run ended.
enum class RunEnd { kDays, kSteps, kLevelComplete, kGameOver, kDemoOver, kLeftMap, kStoodStill };

struct RunSummary {
  int32_t steps = 0;
  int32_t days = 0;
  double seconds = 0;
  int64_t peakKiB = 0;  // peak resident memory
  RunEnd end = RunEnd::kDays;
  int32_t endTeam = 0;  // kGameOver: the team and the reason of its EndGameForPlayer
  int32_t endReason = 0;
};

// The summary line (with its end of line): JSON for the JSON report.
std::string SummaryLine(RunReport report, const RunSummary& summary);
