// Making persons by type, and their status classes.
#include "city/people.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/names.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "world/characters.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr uint32_t kTypeFlagAdded = 0x4000;
// OPPN.flags read by the status classes.
constexpr uint32_t kFlagHeld = 0x400, kFlagHolding = 0x800, kFlagListed = 0x80,
                   kFlagInHouseWork = 0x2000;
constexpr uint32_t kFlag2OnSite = 0x20;
constexpr int32_t kHouse2Flagged = 0x40000000;

// Guards only the upper end of CHARACTERS: a negative type passes, so the caller must rule it out
// first, as CreateOppn does by turning it into a Worker.
void CheckType(int32_t type) {
  if (type < kCharTypeCount) return;
  char text[32];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(type));
  FatalErrorWith("Bad character type in CreateOppn: ", text);
}

// The destructor row of a CHARACTERS row, found by name once per type.
ProgramRow DestructorOf(int32_t type) {
  static ProgramRow rows[kCharTypeCount];
  static bool found[kCharTypeCount];
  if (!found[type]) {
    // Row 0 doubles as "no destructor": it stays when the type names none or when no ProgramTable
    // entry with a destructor matches, and InitOppnFromType then empties destructor_prg.
    rows[type] = static_cast<ProgramRow>(0);
    if (const char* name = CHARACTERS[type].destructor)
      for (const ProgramEntry& e : ProgramTable)
        if (e.name && e.destructor && std::strcmp(e.name, name) == 0) rows[type] = e.row;
    found[type] = true;
  }
  return rows[type];
}

}  // namespace

void InitOppnFromType(OPPN* oppn, int32_t type) {
  CheckType(type);
  const CharType& row = CHARACTERS[type];
  // Overwrites the flags instead of adding to them, so flags that a caller wants kept must be set
  // after this call. teamno must already hold the team, because teamremap is copied from it below.
  oppn->flags = static_cast<uint32_t>(row.flags) | kTypeFlagAdded;
  oppn->flags2 = static_cast<uint32_t>(row.flags2);
  oppn->oppntype = type;
  SetMoveSpeed(oppn, row.normalSpeed, row.slowSpeed);
  oppn->teamremap = oppn->teamno;
  oppn->htk = row.maxHtk;
  oppn->experience = row.baseExperience;
  oppn->sqf_lives = static_cast<uint8_t>(row.lives);
  if (ProgramRow d = DestructorOf(type))
    oppn->destructor_prg.set(d);
  else
    oppn->destructor_prg = {};
  oppn->birthdate = GameTime;
}

OPPN* CreateOppn(int32_t team, int32_t type, int32_t x, int32_t y) {
  CheckTeamNumber(team, "CreateOppn");
  if (type < 0) type = kCharWorker;
  CheckType(type);
  OPPN* o = AllocOppn();
  AddOppn(&ProtoOppn, o, x, y);
  LinkAtListHead(o, &OPPN::nextchar, &OPPN::prevchar);
  o->teamno = team;
  o->currSite.set(FindSiteAt(x, y));
  o->main_prg.set(PRG_Intelligence_prg);
  // The count is a signed byte and stays at 127 once there, so it can't wrap to a negative number.
  int8_t& count = TeamData[team].charCount[CountedType(type)];
  if (count < INT8_MAX) ++count;

  InitOppnFromType(o, type);
  SetTool(o, -1);
  PickCharName(CHARACTERS[type].nameGroup, &o->forename, &o->surname);
  SetAction(o, actStand);
  LinkToTeam(o);

  const ClassList list = ClassListOf(type);
  if (list.next) LinkAtListHead(o, list.next, list.prev);
  if (type == kCharGhost) SetMov(o, SeqEntryRef(SE_movGhostFloat));
  // -1 stands for no police record; PostOfficer fills in the index after CreateOppn returns.
  if (type == kCharPolice) o->policeindex = -1;
  StartTask(o, 0, ListIdle);
  return o;
}

// The first match wins, so the order of the tests is the ranking: a held person with htk 0 counts
// as dead or knocked out, and a held one as held even when unlisted. Only someone with htk left,
// not held or holding, and listed is sorted by house, site or subaction.
int32_t OppnStatusClass(const OPPN* o) {
  if (o->htk == 0) return (o->flags & OF_KNOCKEDOUT) ? kClassKnockedOut : kClassDead;
  if (o->flags & (kFlagHeld | kFlagHolding)) return kClassHeld;
  if (!(o->flags & kFlagListed)) return kClassNotListed;
  const HOUSE* site = o->currSite.get();
  if (site && o->sqf_inhouse) {
    // The range test must come first, as teamno indexes TeamData.
    const bool ownHQ = o->teamno >= 0 && o->teamno < kTeamRecords &&
                       TeamData[o->teamno].hq.get() == site;
    if (ownHQ) return o->subaction == 1 ? kClassBusy : kClassInOwnHQ;
    if (o->flags & kFlagInHouseWork)
      return (site->flags2 & kHouse2Flagged) ? kClassInFlaggedHouse : kClassInRivalHouse;
    return kClassInHouse;
  }
  if (site && (o->flags2 & kFlag2OnSite)) return kClassOnSite;
  return o->subaction == 0 ? kClassIdle : kClassBusy;
}
