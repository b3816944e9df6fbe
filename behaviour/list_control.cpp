// The subactions that steer the list itself, animate or turn the person.
#include "behaviour/action_lists.h"
#include "world/local_events.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person.h"
#include "behaviour/subaction_handlers.h"
#include "world/houses.h"
#include "world/step_counters.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "world/characters.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/scripts.h"
#include "world/tasks.h"


namespace {

// Handlers that move a person through its list or run its animation. Most do their work in one
// call and finish with EndSubaction; the waiting ones set up when newSubaction is set and then
// test for their end on later sub-steps. Loops go back through JumpToLabel, and satNewActLst
// changes to another list. The list pointer already stands past the code word when a handler runs.
constexpr int32_t kLastTask = 13;

// The animation channel has stopped.
bool SeqStopped(const OPPN* p) { return !p->seq_ptr; }

// SetAction with the action operand, fatal when it is negative.
void SetActionOperand(OPPN* p) { SetAction(p, NumberOperand(p, 0, kIllegalAction)); }

}  // namespace

void SatVanish(OPPN* p, SubactionCall& call) {
  KillOppn(p);
  // Makes SubactionLoop and the person program return at once, so the tail does not run after
  // KillOppn.
  call.leave = true;
}

void SatFaceTarget(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->targetSite, "targetSite in satFaceTarget");
  // Flips between 0 and 2 and between 1 and 3, so the person faces against the house's facing.
  p->direction = p->targetSite.get()->facing ^ 2;
  EndSubaction(p, call, true);
}

void SatPerformAction(OPPN* p, SubactionCall& call) {
  // There is no return after the start, so an action that leaves no sequence running ends in the
  // same call.
  if (p->newSubaction) SetActionOperand(p);
  if (SeqStopped(p)) EndSubaction(p, call, true);
}

void SatPerformSeq(OPPN* p, SubactionCall& call) {
  if (p->newSubaction) {
    InitSeq(p, ScriptOperand(p, 0));
    // Waits a sub-step so that RunSeq in the tail gets a turn before the stop is tested.
    return;
  }
  if (SeqStopped(p)) EndSubaction(p, call, true);
}

void SatPerformSeq2(OPPN* p, SubactionCall& call) {
  if (p->newSubaction) {
    InitSeq(p, ScriptOperand(p, 0));
    return;
  }
  // A trigger ends the subaction even while the sequence is still running.
  if (SeqStopped(p) || p->sqf_trigger) EndSubaction(p, call, true);
}

void SatInitSeq(OPPN* p, SubactionCall& call) {
  InitSeq(p, ScriptOperand(p, 0));
  EndSubaction(p, call, false);
}

void SatWaitTrigger(OPPN* p, SubactionCall& call) {
  if (p->newSubaction) {
    // Drops an old trigger, so only one raised after this point ends the wait.
    p->sqf_trigger = 0;
    return;
  }
  if (p->sqf_trigger) EndSubaction(p, call, true);
}

void SatInitAction(OPPN* p, SubactionCall& call) {
  SetActionOperand(p);
  EndSubaction(p, call, true);
}

void SatStartTime(OPPN* p, SubactionCall& call) {
  p->activitycount = LoopCounter;
  EndSubaction(p, call, true);
}

void SatRepeatTill(OPPN* p, SubactionCall& call) {
  int32_t t = NumberOperand(p, 0, kIllegalTimeout);
  // With a start at 100 and t at 30 the jump is taken up to 129, and 130 goes on. The scan starts
  // at the first operand, not at the code word as in SatJump.
  if (LoopCounter - p->activitycount < t) {
    JumpToLabel(p, call, ListIndex(p->subactionList), OperandWord(p, 1));
    return;
  }
  EndSubaction(p, call, true);
}

void SatFaceSite(OPPN* p, SubactionCall& call) {
  p->direction = 1;
  EndSubaction(p, call, true);
}

void SatFaceBuilding(OPPN* p, SubactionCall& call) {
  // The target site takes precedence; the current one serves only when there is none.
  const HOUSE* house = p->targetSite ? p->targetSite.get() : p->currSite.get();
  CheckNotNull(p, house, "currSite in satFaceBuilding");
  int32_t doorOffset =
      house->type >= 0 && house->type < kHouseTypeCount ? HOUSES[house->type].doorOffset : 0;
  p->direction = doorOffset >= 0 ? 2 : 3;
  EndSubaction(p, call, true);
}

void SatCall(OPPN* p, SubactionCall& call) {
  uint32_t word = OperandWord(p, 0);
  uint32_t row = word - kListFnBase;
  // For a word below kListFnBase the row has wrapped, so both bounds are tested before it is used
  // as an index.
  if (word < kListFnBase || row >= kListFnCount) BadReference(word);
  ListFns[row].fn(p);
  EndSubaction(p, call, true);
}

void SatUntilFlag(OPPN* p, SubactionCall& call) {
  // The flag is tested on each pass and not cleared here.
  if (p->sqf_gp0) {
    EndSubaction(p, call, true);
    return;
  }
  JumpToLabel(p, call, CodeIndex(p), OperandWord(p, 0));
}

void SatSetTask(OPPN* p, SubactionCall& call) {
  int32_t task = NumberOperand(p, 0, kIllegalTask);
  if (task > kLastTask) FatalErrorWith(kIllegalTask, "");
  p->task = task;
  EndSubaction(p, call, true);
}

void SatJump(OPPN* p, SubactionCall& call) {
  JumpToLabel(p, call, CodeIndex(p), OperandWord(p, 0));
}

void SatSetLoop(OPPN* p, SubactionCall& call) {
  // The loop begins with the word after this subaction, as the fetch has already moved the pointer
  // on.
  p->subactionLoop = p->subactionList;
  EndSubaction(p, call, true);
}

void SatResetMoveSpeed(OPPN* p, SubactionCall& call) {
  SetNormalSpeed(p);
  EndSubaction(p, call, true);
}

void SatNewActLst(OPPN* p, SubactionCall& call) { ContinueWithList(p, call, ListOperand(p, 0)); }

void SatDummy(OPPN* p, SubactionCall& call) { EndSubaction(p, call, false); }

void SatDeselect(OPPN* p, SubactionCall& call) {
  if (p->sqf_selected) PostPersonEvent(LocalEventKind::kDeselectPerson, p);
  EndSubaction(p, call, true);
}

void SatFinish(OPPN* p, SubactionCall& call) {
  p->sqf_noresponse = 0;
  p->subactionLoop = p->subactionList;
  EndSubaction(p, call, true);
  // Comes last so that the list and task of a resumed job are not overwritten by the lines above.
  if (p->sqf_interrupted) ContinueTask(p);
}

void SatFaceTask(OPPN* p, SubactionCall& call) {
  // Keeps the low two bits, so a taskcount of 6 gives direction 2.
  p->direction = p->taskcount & 3;
  EndSubaction(p, call, true);
}

void SatMonitorSeq(OPPN* p, SubactionCall& call) {
  const OPPN* target = p->destOppn.get();
  CheckNotNull(p, target, "destOppn in satMonitorSeq");
  if (p->newSubaction) InitSeq(p, ScriptOperand(p, 0));
  if (SeqStopped(p)) {
    EndSubaction(p, call, true);
    return;
  }
  // While the sequence runs, each call checks whether the target has moved out of reach.
  WalkAgainWhenOutOfReach(p, target, call);
}

void SatFaceDestOppn(OPPN* p, SubactionCall& call) {
  // Without a target the person keeps its direction.
  if (const OPPN* target = p->destOppn.get())
    p->direction = Direction(p->xpos, p->ypos, target->xpos, target->ypos, nullptr);
  EndSubaction(p, call, true);
}

void Sat2Delay(OPPN* p, SubactionCall& call) {
  if (p->newSubaction) {
    // Here the field holds the end time, whereas satStartTime stores a start time in it. A delay
    // of 10 begun at 100 stores 110 and ends at 111, as the test is strict.
    p->activitycount = LoopCounter + NumberOperand(p, 0, kIllegalDelay);
    return;
  }
  if (LoopCounter > p->activitycount) EndSubaction(p, call, true);
}
