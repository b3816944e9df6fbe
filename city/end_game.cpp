// The elimination check: a computer team left without workers, fixers and gangsters goes out of
// play, which may win the mission; the demonstration game ends after its days.
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "city/complaints.h"
#include "city/game_state.h"
#include "city/level_tables.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/flags.h"
#include "world/command_outbox.h"
#include "world/houses.h"
#include "world/local_events.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kDemoDays = 540;
constexpr int32_t kWinText = 996, kWinText14 = 1001;
constexpr int32_t kLevel14Flag = 86;
constexpr int32_t kMissionWonReason = 8;

// One worker, fixer or gangster is enough to keep a team in play; other characters do not count.
bool Workforce(int32_t team) {
  const int8_t* n = TeamData[team].charCount;
  return n[kCharWorker] > 0 || n[kCharFixer] > 0 || n[kCharGangster] > 0;
}

// Kills the team's characters and empties its let houses, but leaves the houses in its ownership.
// The out-of-play flag is set before TeamEliminated judges the mission.
void TakeOutOfPlay(int32_t team) {
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar;) {
    OPPN* next = o->nextchar.get();
    if (o->id != 0 && o->teamno == team && !(o->flags2 & OF2_DESTRPART2)) {
      // Only a character with a site can be moved to a door; one without keeps its position and
      // dies there.
      if (o->sqf_inhouse && o->currSite) {
        GetDoorPointRandom(o->currSite.get(), 0, &o->xpos, &o->ypos);
        o->sqf_inhouse = 0;
      }
      StartDeath(o);
    }
    o = next;
  }
  ForEachHouse([team](HOUSE* h) {
    if (h->owner == team && (h->flags & kHouseLet)) RemoveTenant(h, SeqEntryRef(SE_seqDustPuff), 1);
  });
  TeamData[team].flags |= kTeamFlagOutOfPlay;
  TeamEliminated(team);
}

}  // namespace

void Chk_EndGame() {
  if (!TeamData) return;
  for (int32_t team = kTeamGreen; team < kTeamCount; ++team) {
    const TeamInfo& info = TEAMS[static_cast<size_t>(team)];
    // The flag set by TakeOutOfPlay keeps an eliminated team from being processed again on the
    // next check. Human teams are skipped, so running out of workers does not end their game here.
    if (!info.Active || !info.Computer || (TeamData[team].flags & kTeamFlagOutOfPlay)) continue;
    if (!Workforce(team)) TakeOutOfPlay(team);
  }
  // Day 540 is still played; the event is posted from day 541.
  if (DemoGame && GameTime > kDemoDays) PostLocalEvent({LocalEventKind::kDemoOver});
}

// Returns 1 when losing this team wins the mission. On levels 7 to 9 any rival will do, on 10 to
// 13 it must be TeamOrder[2], and on 14 flag 86 must also be clear. Elimination of MyTeam or the
// council never wins.
int32_t TeamEliminated(int32_t team) {
  if (team == MyTeam || team == kTeamCouncil) return 0;
  const bool enemy = team == TeamOrder[2];
  const bool won = (LevelNo >= 7 && LevelNo <= 9) || (LevelNo >= 10 && LevelNo <= 13 && enemy) ||
                   (LevelNo == 14 && enemy && Flags[kLevel14Flag] == 0);
  if (!won) return 0;
  PostLocalEvent({LocalEventKind::kShowTextNow, LevelNo == 14 ? kWinText14 : kWinText});
  // Every machine ends its own team's game.
  PostEndGameForPlayer(MyTeam, kMissionWonReason);
  return 1;
}
