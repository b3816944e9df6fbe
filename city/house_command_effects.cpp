#include "city/house_commands_internal.h"

#include "city/figures.h"
#include "city/house_commands.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "world/command_refs.h"

HouseCommandHooks HouseCommandCalls;

namespace housecmd {

HOUSE* WordHouse(const CommandWords& w, int32_t at) {
  return CommandStandingHouse(w[at], w[at + 1]);
}

void SoundFor(int32_t team, int32_t sample) {
  if (team == MyTeam) PlaySfx(sample, 0);
}

void StatusFor(int32_t team, int32_t textId) {
  if (team == MyTeam) StatusTextId(textId);
}

void ScreenLeaveFor(int32_t team) {
  if (team == MyTeam && HouseCommandCalls.screenLeave) HouseCommandCalls.screenLeave();
}

void FeedbackFor(int32_t team, int32_t textId) {
  if (team == MyTeam && HouseCommandCalls.buttonFeedback) HouseCommandCalls.buttonFeedback(textId);
}

}  // namespace housecmd
