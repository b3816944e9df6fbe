/*
 * Builds the text of a run's reports: one entry for a game day and one summary. ActiveTeamFigures
 * counts directly in the world's global lists, and TeamsText or TeamsJson turns the counts into
 * text. DayReport joins them to a DayHash made earlier by the caller, so it has to be called while
 * the world still stands at that day, or hash and figures would not belong together. SummaryLine
 * depends on nothing but the RunSummary it is given.
 */
#include "app/kvrun_report.h"

#include <cinttypes>
#include <cstdio>

#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace {

// Indexed by a house's state, so the order must follow the state numbers. These words are also the
// keys in the JSON report. Raising kHouseStates without adding a name would leave a null entry
// here.
constexpr const char* kStateNames[kHouseStates] = {"site",    "stalled", "built", "complete",
                                                   "grounds", "upgrade", "dying"};

// 16 digits and the terminator fill the 17 bytes. Leading zeros keep the width fixed: 255 gives
// "00000000000000ff".
std::string HashText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// An entry of CHARACTERS may have no name, and a null must not reach the string building. The
// index is not checked; callers pass positions in a persons array, which are below kCharTypeCount.
const char* TypeName(size_t type) {
  const char* name = CHARACTERS[type].name;
  return name ? name : "?";
}

// House states are listed even at 0, so that part has the same shape for each team; person types
// appear when their count is not 0, with "none" standing for an empty list.
std::string TeamsText(const std::vector<TeamFigures>& teams) {
  std::string out;
  for (const TeamFigures& t : teams) {
    out += "  " + std::string(TEAMS[static_cast<size_t>(t.team)].name) + ": cash " +
           std::to_string(t.cash) + "; houses";
    for (int32_t s = 0; s < kHouseStates; ++s)
      out += std::string(" ") + kStateNames[s] + " " + std::to_string(t.houses[static_cast<size_t>(s)]);
    out += "; estates " + std::to_string(t.estates) + "; persons";
    bool any = false;
    for (size_t type = 0; type < t.persons.size(); ++type)
      if (t.persons[type] != 0) {
        out += std::string(" ") + TypeName(type) + " " + std::to_string(t.persons[type]);
        any = true;
      }
    out += any ? "\n" : " none\n";
  }
  return out;
}

std::string TeamsJson(const std::vector<TeamFigures>& teams) {
  std::string out = "[";
  for (const TeamFigures& t : teams) {
    // `out` starts as "[", so a longer text means that a team is already in it. No teams at all
    // gives "[]".
    if (out.size() > 1) out += ",";
    out += "{\"team\":" + std::to_string(t.team) + ",\"name\":\"" +
           TEAMS[static_cast<size_t>(t.team)].name + "\",\"cash\":" + std::to_string(t.cash) +
           ",\"houses\":{";
    for (int32_t s = 0; s < kHouseStates; ++s)
      out += std::string(s ? "," : "") + "\"" + kStateNames[s] + "\":" +
             std::to_string(t.houses[static_cast<size_t>(s)]);
    out += "},\"estates\":" + std::to_string(t.estates) + ",\"persons\":{";
    // A flag and not the index decides on the comma, because types with a count of 0 are skipped
    // and the first one written may be any type.
    bool first = true;
    for (size_t type = 0; type < t.persons.size(); ++type)
      if (t.persons[type] != 0) {
        out += std::string(first ? "" : ",") + "\"" + TypeName(type) + "\":" + std::to_string(t.persons[type]);
        first = false;
      }
    out += "}}";
  }
  return out + "]";
}

// Fixed words for programs that read the JSON summary; EndText has the sentences for people. The
// return after the switch covers a value outside the enumeration.
const char* EndKeyword(RunEnd end) {
  switch (end) {
    case RunEnd::kDays: return "days";
    case RunEnd::kSteps: return "steps";
    case RunEnd::kLevelComplete: return "level-complete";
    case RunEnd::kGameOver: return "game-over";
    case RunEnd::kDemoOver: return "demo-over";
    case RunEnd::kLeftMap: return "left-map";
    case RunEnd::kStoodStill: return "stood-still";
  }
  return "?";
}

std::string EndText(const RunSummary& s) {
  switch (s.end) {
    case RunEnd::kDays: return "the days ran out";
    case RunEnd::kSteps: return "the steps ran out";
    case RunEnd::kLevelComplete: return "the level was completed";
    case RunEnd::kGameOver:
      return "the game ended for team " + std::to_string(s.endTeam) + " (reason " +
             std::to_string(s.endReason) + ")";
    case RunEnd::kDemoOver: return "the demo ended";
    case RunEnd::kLeftMap: return "the game left the map";
    case RunEnd::kStoodStill: return "the game stood still";
  }
  return "?";
}

}  // namespace

std::vector<TeamFigures> ActiveTeamFigures() {
  std::vector<TeamFigures> out;
  // One entry for each active team, in rising team number and with its counts at zero. The passes
  // below only add to these entries.
  for (int32_t t = 0; t < kTeamCount; ++t)
    if (TEAMS[static_cast<size_t>(t)].Active) out.push_back({t, TeamData[t].cash, {}, 0, {}});
  // Gives null for a team that takes no part, so what it owns is left out. The pointers stay valid
  // because `out` no longer grows.
  auto of = [&](int32_t team) -> TeamFigures* {
    for (TeamFigures& f : out)
      if (f.team == team) return &f;
    return nullptr;
  };
  // The first and last nodes of the list are not counted: the walk starts after the head and stops
  // at the node without a successor. With head, A, B, tail it counts A and B. A list that does not
  // exist counts as empty, and a state outside the table is skipped.
  if (pHouseList)
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
      if (TeamFigures* f = of(h->owner); f && h->state >= 0 && h->state < kHouseStates)
        ++f->houses[static_cast<size_t>(h->state)];
  if (HBlkList)
    for (int32_t b = 0; b < NumHBlks; ++b)
      if (TeamFigures* f = of(HBlkList[b].owner)) ++f->estates;
  // The same walk as over the houses. Records with OF2_DESTRPART1 set are still linked in the list
  // but are not counted, and the type is checked because it is used as an index.
  if (OppnList)
    for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get())
      if (TeamFigures* f = of(p->teamno);
          f && !(p->flags2 & OF2_DESTRPART1) && p->oppntype >= 0 && p->oppntype < kCharTypeCount)
        ++f->persons[static_cast<size_t>(p->oppntype)];
  return out;
}

std::string DayReport(RunReport report, const DayHash& day) {
  switch (report) {
    case RunReport::kNone: return "";
    case RunReport::kDays: return std::to_string(day.day) + " " + HashText(day.hash) + "\n";
    case RunReport::kTeams:
      return std::to_string(day.day) + " " + HashText(day.hash) + "\n" + TeamsText(ActiveTeamFigures());
    case RunReport::kJson:
      // One object on one line for a day. The hash is a string because many JSON readers keep
      // numbers as doubles, which are exact only up to 53 bits.
      return "{\"day\":" + std::to_string(day.day) + ",\"hash\":\"" + HashText(day.hash) +
             "\",\"teams\":" + TeamsJson(ActiveTeamFigures()) + "}\n";
  }
  return "";
}

std::string SummaryLine(RunReport report, const RunSummary& s) {
  // A run too short to measure reports a rate of 0 instead of dividing by zero; 600 steps in 0.5 s
  // give 1200.0.
  const double rate = s.seconds > 0 ? s.steps / s.seconds : 0;
  char line[256];
  if (report == RunReport::kJson) {
    std::snprintf(line, sizeof line,
                  "{\"summary\":{\"steps\":%d,\"days\":%d,\"seconds\":%.3f,\"stepsPerSecond\":%.1f,"
                  "\"peakKiB\":%" PRId64 ",\"end\":\"%s\"}}\n",
                  s.steps, s.days, s.seconds, rate, s.peakKiB, EndKeyword(s.end));
    return line;
  }
  // The peak is kept in KiB and shown in MiB, so 51200 prints as 50.0. The temporary string from
  // EndText lives until the call is over.
  std::snprintf(line, sizeof line,
                "summary: %d steps, %d days, %.3f s, %.1f steps/s, peak RSS %.1f MiB, end: %s\n",
                s.steps, s.days, s.seconds, rate, static_cast<double>(s.peakKiB) / 1024.0,
                EndText(s).c_str());
  return line;
}
