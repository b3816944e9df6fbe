// A team's start-up: the daily look at the level's start triggers, the invisible starter they
// make, and its three subactions (take a free estate, place the headquarters and a brazier, bring
// the people in and set the computer opponent's behaviours and abode quotas).
#include <iterator>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/start_triggers.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

// Brings teams into play from the level's trigger table. RunStartTriggers matches each record's
// day against the current one and spawns a starter character for it; the record's index travels in
// the starter's taskcount and the chosen block in its experience. Sat2FindFreeEstate therefore has
// to run before Sat2PlaceHQ, which reads that block, and Sat2PlaceHQ sets the Active flag without
// which Sat2StartPeople brings nobody in. Much of the work on the wider world goes through the
// hooks held here, and a hook left null is skipped.
TeamStartHooks TeamStartCalls{};

namespace {

constexpr int32_t kHQType = kHouseHomebase1;
constexpr int32_t kHQRoom = 6;     // free interior beyond the headquarters' footprint
constexpr int32_t kHQMargin = 3;
constexpr int32_t kHQPlotExtra = 5;
constexpr int32_t kHQFacing = 1;
constexpr int32_t kNoBlock = -1;
// The types of a record's words 3 to 6.
constexpr int32_t kPeopleTypes[] = {kCharWorker, kCharFixer, kCharGangster, kCharWaster};
// Record word kTrigWorkers + i is paired with kPeopleTypes[i], so the array's order has to match
// the order of the record's words.
constexpr int32_t kPeopleWords = static_cast<int32_t>(std::size(kPeopleTypes));

bool ValidTeam(int32_t team) { return team >= 0 && team < kTeamCount; }

const int32_t* Record(int32_t index) {
  return IsTriggerRecord(index) ? StartTriggerTable + index : nullptr;
}

// The edges of the rect are not counted: x0 = 10 and x1 = 20 leave 9 columns between them.
int32_t InteriorWidth(const HBlk& b) { return b.rect.x1 - b.rect.x0 - 1; }
int32_t InteriorDepth(const HBlk& b) { return b.rect.y1 - b.rect.y0 - 1; }

// The team's estates and their area as the blocks it owns give them.
void RecountEstates(int32_t team) {
  TeamRecord& t = TeamData[team];
  // Both totals restart from zero, so a repeated call gives the same result instead of adding up.
  t.estates = 0;
  t.estateArea = 0;
  for (int32_t i = 0; i < NumHBlks; ++i)
    if (HBlkList[i].owner == team) {
      ++t.estates;
      t.estateArea += HBlkList[i].area;
    }
}

void SetQuota(int32_t team, int32_t abode, int32_t minimum, int32_t target) {
  TeamRecord& t = TeamData[team];
  const int32_t i = abode - kHouseHoods;
  if (i < 0 || i >= kTriggerQuotaTypes) return;
  // A negative value leaves the stored quota alone. The quotas are bytes, so larger values are
  // held at 255; without the cap, 256 would be stored as 0.
  if (minimum >= 0) t.abodeQuota[i] = static_cast<uint8_t>(minimum > 255 ? 255 : minimum);
  if (target >= 0) t.abodeQuota2[i] = static_cast<uint8_t>(target > 255 ? 255 : target);
}

int32_t RecordTeam(const int32_t* r) {
  const int32_t slot = r[kTrigSlot];
  if (slot < 0 || slot >= kTeamCount) return -1;
  const int32_t team = TeamOrder[slot];
  return ValidTeam(team) ? team : -1;
}

// The team of the record at word `index`, or -1 off a record or for a slot out of range.
int32_t TeamOfRecord(int32_t index) {
  const int32_t* r = Record(index);
  return r ? RecordTeam(r) : -1;
}

// The starter's team, or -1 when it is out of range.
int32_t StarterTeam(const OPPN* p) { return ValidTeam(p->teamno) ? p->teamno : -1; }

}  // namespace

bool RoomForTeamStart(int32_t block) {
  if (!HBlkList || block < 0 || block >= NumHBlks) return false;
  const HBlk& b = HBlkList[block];
  const HouseType& t = HOUSES[kHQType];
  // The block must be unowned and leave kHQRoom spare on both axes: a headquarters 8 wide needs 14
  // interior columns, so x1 - x0 of at least 15.
  return b.owner < 0 && InteriorWidth(b) >= t.width + kHQRoom && InteriorDepth(b) >= t.depth + kHQRoom;
}

OPPN* SpawnTeamChar(int32_t team, ActRef list, int32_t x, int32_t y) {
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, x, y);
  p->main_prg.set(PRG_Intelligence_prg);
  p->oppntype = kCharDummy;
  p->teamno = team;
  p->teamremap = team;
  p->htk = 1;
  p->direction = 5;
  p->lasttime = GameTime;
  StartTask(p, 0, list);
  return p;
}

void RunStartTriggers(int32_t missionStartTime) {
  if (!IsTriggerRunStart(StartTriggers)) return;
  const int32_t day = GameTime - missionStartTime;
  for (int32_t at = StartTriggers; IsTriggerRecord(at); at += kTriggerWords) {
    const int32_t* r = StartTriggerTable + at;
    // The day must match exactly, so a record whose day falls between two calls is passed over,
    // not caught up later.
    if (r[kTrigDay] != day) continue;
    const int32_t team = RecordTeam(r);
    if (team < 0) continue;
    int32_t wanted = 0;
    for (int32_t i = 0; i < kPeopleWords; ++i) wanted += r[kTrigWorkers + i];
    // A team already in play, or a record that asks for no people at all, gets the list without
    // the headquarters.
    const bool peopleOnly = TEAMS[static_cast<size_t>(team)].Active || wanted == 0;
    OPPN* starter = SpawnTeamChar(team, peopleOnly ? ListTeamStartPeople : ListTeamStart, 0, 0);
    starter->taskcount = at;
  }
}

void Sat2FindFreeEstate(OPPN* p, SubactionCall& call) {
  // Cleared first, so that finding no block leaves a value that Sat2PlaceHQ recognises as none.
  p->experience = kNoBlock;
  const int32_t team = StarterTeam(p);
  int32_t count = 0;
  for (int32_t i = 0; i < NumHBlks; ++i)
    if (RoomForTeamStart(i)) ++count;
  if (count > 0 && team >= 0) {
    // The draw selects among the free blocks by counting down on those alone. With blocks 2, 5 and
    // 9 free and a draw of 1, block 2 lowers pick to 0 and block 5 is taken. Both loops must use
    // the same test, or the count and the choice would disagree.
    int32_t pick = SyncDraw(count);
    for (int32_t i = 0; i < NumHBlks; ++i)
      if (RoomForTeamStart(i) && pick-- == 0) {
        p->experience = i;
        if (TeamStartCalls.claimEstate) TeamStartCalls.claimEstate(team, i);
        break;
      }
  }
  EndSubaction(p, call, false);
}

void Sat2PlaceHQ(OPPN* p, SubactionCall& call) {
  const int32_t team = StarterTeam(p);
  // Two records of one team on the same day can both spawn a starter before either has set Active.
  // The later starter ends here, which prevents a second headquarters.
  if (team < 0 || TEAMS[static_cast<size_t>(team)].Active) {
    KillOppn(p);
    call.leave = true;
    return;
  }
  const HouseType& type = HOUSES[kHQType];
  HousePlot plot{};
  plot.type = kHQType;
  plot.facing = kHQFacing;
  plot.width = type.width;
  plot.depth = type.depth;
  plot.marginX = plot.marginY = kHQMargin;
  plot.plotW1 = type.width + kHQPlotExtra;
  plot.plotD1 = type.depth + kHQPlotExtra;

  int32_t block = p->experience;
  // The block is used only while it holds no houses; otherwise a plot is looked for through the
  // hook.
  const bool own = block >= 0 && block < NumHBlks && !HBlkList[block].houses;
  if (!own) {
    block = TeamStartCalls.findBuildPlot ? TeamStartCalls.findBuildPlot(&plot, 0, 0) : -1;
    if (block < 0 || block >= NumHBlks) {
      // Without a plot the list goes on at the label in its first operand, and the team's record
      // and flags are still untouched.
      JumpToLabel(p, call, CodeIndex(p), OperandWord(p, 0));
      return;
    }
  } else {
    // The starter's own empty block: the headquarters stands in its far corner.
    plot.x = HBlkList[block].rect.x1 - 1;
    plot.y = HBlkList[block].rect.y1 - 1;
  }

  if (TeamStartCalls.initTeamRecord) TeamStartCalls.initTeamRecord(team);
  // Counted after the hook has had its turn at the record, so the totals that stand are those of
  // the block list.
  RecountEstates(team);
  TeamInfo& info = TEAMS[static_cast<size_t>(team)];
  info.Active = 1;
  info.Computer = 1;
  if (TeamStartCalls.buildTeamLists) TeamStartCalls.buildTeamLists();
  if (TeamStartCalls.newHouse) {
    HOUSE* hq = TeamStartCalls.newHouse(&plot, -1, team);
    TeamData[team].hq.set(hq);
    TeamData[team].hqBlock = hq->hblk;
    StartChar(1, team, kCharBrazier, hq, nullptr, -1);
  }
  EndSubaction(p, call, true);
}

void Sat2StartPeople(OPPN* p, SubactionCall& call) {
  const int32_t* r = Record(p->taskcount);
  const int32_t team = StarterTeam(p);
  if (r && team >= 0) {
    TeamRecord& t = TeamData[team];
    if (TEAMS[static_cast<size_t>(team)].Active) {
      for (int32_t i = 0; i < kPeopleWords; ++i) {
        const int32_t type = kPeopleTypes[i];
        // The record gives a total, not an addition: with 5 workers asked for and 3 present, 2 are
        // started.
        const int32_t more = r[kTrigWorkers + i] - t.charCount[type];
        if (more > 0) StartChar(more, team, type, TeamData[0].hq.get(), t.hq.get(), -1);
      }
    }
    if (TeamStartCalls.setAIMask) TeamStartCalls.setAIMask(team, r[kTrigMask]);
    switch (r[kTrigFunction]) {
      case 1: TriggerHoods(p->taskcount); break;
      case 2: TriggerPriestGhost(p->taskcount); break;
      case 3: TriggerHooker(p->taskcount); break;
      default: break;
    }
    // Runs after the switch, so the record's own quotas override the presets, while its negative
    // words let them stand. Each abode type has a pair of words: i = 2 reads kTrigQuotas + 4 and +
    // 5.
    for (int32_t i = 0; i < kTriggerQuotaTypes; ++i)
      SetQuota(team, kHouseHoods + i, r[kTrigQuotas + 2 * i], r[kTrigQuotas + 2 * i + 1]);
  }
  EndSubaction(p, call, true);
}

void TriggerHoods(int32_t record) {
  if (const int32_t team = TeamOfRecord(record); team >= 0) SetQuota(team, kHouseHoods, 1, 3);
}

void TriggerPriestGhost(int32_t record) {
  if (const int32_t team = TeamOfRecord(record); team >= 0) {
    SetQuota(team, kHousePriest, 1, 3);
    SetQuota(team, kHouseGhost, 1, 3);
  }
}

void TriggerHooker(int32_t record) {
  if (const int32_t team = TeamOfRecord(record); team >= 0) SetQuota(team, kHouseHooker, 1, 3);
}
