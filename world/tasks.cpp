/*
 * Switches a person between action lists by rewriting the task fields of its record; the list
 * itself is read elsewhere, prompted by fetchNext. StartTask is the base: it wipes targets, flags
 * and the interrupted mark. InterruptTask copies the current task into the sav fields before
 * calling it, and ContinueTask copies them back. The sav fields count only while sqf_interrupted
 * is set.
 */
#include "world/tasks.h"

#include <string>

#include "world/action_area.h"
#include "world/houses.h"
#include "world/fighting.h"
#include "platform/errors.h"
#include "world/sound_objects.h"
#include "world/oppn.h"
#include "platform/balance.h"
#include "platform/text.h"
#include "world/characters.h"

namespace {

// Tested in the flags of the site the person is in, not in the person's own.
constexpr int32_t kHouseKeepsFastSpeed = 0x400000;  // house flags

// Byte offset of a list position in the action-list area.
int32_t ListOffset(ActRef list) { return static_cast<int32_t>(list.tag - CNV_ACT_START); }

// Marked noreturn, so the callers' code after a failed check is never reached.
[[noreturn]] void Fatal(const std::string& text) { FatalErrorWith(text.c_str(), ""); }

}  // namespace

// "Green Worker": the team's name and the type's name in the language's texts (the row's name
// before any text is loaded); numbers where the tables have no name.
std::string TeamAndType(const OPPN* rec) {
  const char* team =
      rec->teamno >= 0 && rec->teamno < kTeamCount ? TEAMS[rec->teamno].name : nullptr;
  std::string who = team && *team ? team : FormatNumber(rec->teamno);
  const char* type = nullptr;
  // Types from kDummyType upwards are not looked up in CHARACTERS; type stays null and the number
  // is shown.
  if (rec->oppntype >= 0 && rec->oppntype < kDummyType) {
    const CharType& row = CHARACTERS[rec->oppntype];
    const char* text = GetText(row.nameText);
    type = *text ? text : row.name;
  }
  who += ' ';
  who += type ? type : FormatNumber(rec->oppntype);
  return who;
}

void StartTask(OPPN* rec, int32_t task, ActRef list) {
  if (rec->htk == 0 && list != DeathLists[0] && list != DeathLists[1]) {
    std::string text = "Attempt to StartTask of dead " + TeamAndType(rec) + " using task ";
    text += FormatNumber(task);
    text += " and ActLst offset ";
    text += FormatNumber(ListOffset(list));
    Fatal(text);
  }
  // taskcount, DestnX, DestnY and the NextDest pair are not touched here, so a caller that needs
  // new values sets them itself.
  rec->fetchNext = 1;
  rec->subaction = 0;
  rec->saDestX = 0;
  rec->saDestY = 0;
  rec->count = 1000;
  rec->sqf_recoil = 0;
  rec->stopRange = 1;
  rec->targetSite = HouseRef{0};
  rec->subactionList = list;
  rec->subactionLoop = list;
  rec->task = task;
  ClearDestOppn(rec);
  rec->destSite = HouseRef{0};
  rec->targetOppn = OppnRef{0};
  rec->aggressor = OppnRef{0};
  rec->sqf_hostile = 0;
  rec->sqf_waiting = 0;
  // Clearing the mark gives up any saved task: after a plain StartTask, ContinueTask returns 0.
  rec->sqf_interrupted = 0;
  rec->sqf_noresponse = 0;
  rec->sqf_destmoved = 0;
  if (rec->flags & OF_FASTSPEED) {
    // Fast speed survives only inside a site whose flag keeps it; with no current site the person
    // drops to normal speed.
    const HOUSE* site = rec->currSite.get();
    if (!site || (site->flags & kHouseKeepsFastSpeed) == 0) {
      SetNormalSpeed(rec);
      rec->flags &= ~OF_FASTSPEED;
    }
  }
  rec->sqf_trigger = 0;
  rec->flags2 &= ~(OF2_ATTACKMOD1 | OF2_ATTACKMOD2);
}

void RestartTask(OPPN* rec) {
  if (rec->htk == 0) return;
  rec->fetchNext = 1;
  rec->saDestX = 0;
  rec->saDestY = 0;
  rec->count = 1000;
  // Only the place in the list goes back. Task, targets and the interrupted mark stay, so a saved
  // task can still be continued afterwards.
  rec->subactionList = rec->subactionLoop;
  rec->sqf_recoil = 0;
}

int32_t InterruptTask(OPPN* rec, int32_t task, ActRef list) {
  if (rec->sqf_noresponse) return 0;
  // Saved once only. If task A is interrupted by B and B by C, the second call skips this block,
  // and ContinueTask returns to A, not B.
  if (!rec->sqf_interrupted) {
    rec->savdestOppn = rec->destOppn;
    rec->savdestSite = rec->destSite;
    rec->savtargetOppn = rec->targetOppn;
    rec->savtargetSite = rec->targetSite;
    rec->savsubactionLoop = rec->subactionLoop;
    rec->savtask = rec->task;
    rec->savtaskcount = rec->taskcount;
    rec->savDestnX = rec->DestnX;
    rec->savDestnY = rec->DestnY;
    rec->savstopRange = rec->stopRange;
    rec->savNextDestX = rec->NextDestX;
    rec->savNextDestY = rec->NextDestY;
  }
  // Has to follow the saving, because it clears the very fields copied above.
  StartTask(rec, task, list);
  // Set after StartTask, which has just cleared it.
  rec->sqf_interrupted = 1;
  return 1;
}

int32_t ContinueTask(OPPN* rec) {
  if (!rec->sqf_interrupted) return 0;
  if (rec->htk == 0) {
    std::string text = "Attempt to ContinueTask of dead " + TeamAndType(rec) + " from ActLst ";
    text += FormatNumber(ListOffset(rec->subactionLoop));
    text += " to ";
    text += FormatNumber(ListOffset(rec->savsubactionLoop));
    Fatal(text);
  }
  ClearDestOppn(rec);
  // The target goes back through the same pair of calls that manage it elsewhere, not by a plain
  // assignment like the fields below.
  SetDestOppn(rec, rec->savdestOppn.get());
  rec->sqf_interrupted = 0;
  rec->sqf_noresponse = 0;
  rec->fetchNext = 1;
  rec->subaction = 0;
  rec->destSite = rec->savdestSite;
  rec->targetOppn = rec->savtargetOppn;
  rec->targetSite = rec->savtargetSite;
  rec->task = rec->savtask;
  rec->taskcount = rec->savtaskcount;
  rec->DestnX = rec->savDestnX;
  rec->DestnY = rec->savDestnY;
  rec->stopRange = rec->savstopRange;
  rec->NextDestX = rec->savNextDestX;
  rec->NextDestY = rec->savNextDestY;
  rec->subactionLoop = rec->savsubactionLoop;
  // The position within the list was not saved, so reading resumes at the loop point.
  rec->subactionList = rec->savsubactionLoop;
  return 1;
}
