// Built-in rows of DIFFICULTY: the computer opponents' profiles.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// From Easy through Medium to Difficult the gaps shrink (takeoverGap 90, 30, 15; waveGap 720, 180,
// 90), as do startCash and defenceFactor, while computerStressGrace grows: 10, 40, 80.
// humanStressGrace is 50 in every row. Demo is no fourth step on that scale: it has Easy's cash
// and defenceFactor, but the earliest firstTakeoverDay, 60 against Easy's 36000, and the shortest
// abodeDecisionGap, 15.
constexpr AIProfile kRows[] = {
    // kDifficultyEasy
    {.name = "Easy", .startCash = 100000, .loanLimit = 50000, .firstTakeoverDay = 36000,
     .firstTakeoverRandom = 360, .waveGap = 720, .waveGapRandom = 360, .takeoverGap = 90,
     .takeoverGapRandom = 60, .abodeThreshold = 80, .recruitGap = 120, .value11 = 240,
     .defenceFactor = 150, .humanStressGrace = 50, .computerStressGrace = 10,
     .abodeDecisionGap = 360},
    // kDifficultyMedium
    {.name = "Medium", .startCash = 75000, .loanLimit = 50000, .firstTakeoverDay = 2160,
     .firstTakeoverRandom = 720, .waveGap = 180, .waveGapRandom = 180, .takeoverGap = 30,
     .takeoverGapRandom = 30, .abodeThreshold = 70, .recruitGap = 90, .value11 = 120,
     .defenceFactor = 100, .humanStressGrace = 50, .computerStressGrace = 40,
     .abodeDecisionGap = 210},
    // kDifficultyDifficult
    {.name = "Difficult", .startCash = 60000, .loanLimit = 40000, .firstTakeoverDay = 1080,
     .firstTakeoverRandom = 360, .waveGap = 90, .waveGapRandom = 90, .takeoverGap = 15,
     .takeoverGapRandom = 15, .abodeThreshold = 60, .recruitGap = 30, .value11 = 60,
     .defenceFactor = 50, .humanStressGrace = 50, .computerStressGrace = 80,
     .abodeDecisionGap = 120},
    // kDifficultyDemo
    {.name = "Demo", .startCash = 100000, .loanLimit = 50000, .firstTakeoverDay = 60,
     .firstTakeoverRandom = 60, .waveGap = 120, .waveGapRandom = 90, .takeoverGap = 120,
     .takeoverGapRandom = 60, .abodeThreshold = 50, .recruitGap = 120, .value11 = 30,
     .defenceFactor = 150, .humanStressGrace = 50, .computerStressGrace = 10,
     .abodeDecisionGap = 15},
};
// A profile added to the constants without a row here fails to build; the order of the rows is not
// checked.
static_assert(std::size(kRows) == kDifficultyCount);

}  // namespace

std::array<AIProfile, kDifficultyCount> DIFFICULTY = std::to_array(kRows);

// Restores all the profiles together, discarding run-time changes to any of them; entries keep
// their addresses.
void ResetDifficultyTable() { DIFFICULTY = std::to_array(kRows); }
