// What the house, money and goods handlers share: word checks and the effects shown only on the
// machine of the team concerned.
#pragma once

#include <cstdint>

#include "world/command_words.h"

struct HOUSE;

namespace housecmd {

// Samples of the sample table.
constexpr int32_t kSoundBuyLand = 11;
constexpr int32_t kSoundCash = 13;
constexpr int32_t kSoundIllegal = 43;


constexpr bool IsTeamWord(int32_t team) { return team >= 0 && team <= 4; }
constexpr bool InTable(int32_t row, int32_t rows) { return row >= 0 && row < rows; }

// The house named by words `at` (slot) and `at` + 1 (id), or none when it is stale or dying.
HOUSE* WordHouse(const CommandWords& w, int32_t at);

// On `team`'s machine: a sample, the status line set to a text, the panel screen rebuilt, a
// refusal's help text at the pointer.
void SoundFor(int32_t team, int32_t sample);
void StatusFor(int32_t team, int32_t textId);
void ScreenLeaveFor(int32_t team);
void FeedbackFor(int32_t team, int32_t textId);

}  // namespace housecmd
