/*
 * Looks up the house that two consecutive command words name, and gives a team its sound, text or
 * event only when it is MyTeam, so that commands can call these helpers for any team.
 */
#include "city/house_commands_internal.h"
#include "world/local_events.h"

#include "city/figures.h"
#include "city/house_commands.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "world/command_refs.h"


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
  if (team == MyTeam) PostLocalEvent({LocalEventKind::kScreenLeave});
}

void FeedbackFor(int32_t team, int32_t textId) {
  if (team == MyTeam) PostLocalEvent({LocalEventKind::kButtonFeedback, textId});
}

}  // namespace housecmd
