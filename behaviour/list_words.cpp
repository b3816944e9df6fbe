/*
 * Resolves positions in the action-list area and moves a person's read position through it. While
 * a subaction runs, subactionList points at the word after its code, so operands are read from
 * there and the code lies one word before. Ending or redirecting a subaction puts subactionList on
 * the next code word and sets fetchNext, while `again` in the SubactionCall tells whether that
 * word runs in the same call.
 */
#include "behaviour/list_words.h"

#include "behaviour/action_lists.h"
#include "behaviour/observer.h"
#include "behaviour/tables/subaction_table.h"
#include "platform/errors.h"
#include "world/facing.h"
#include "world/oppn.h"

namespace {

uint32_t AreaWords() { return static_cast<uint32_t>(EofAct - SofAct); }

}  // namespace

uint32_t ListIndex(ActRef at) {
  uint32_t offset = at.tag - CNV_ACT_START;
  // Words are four bytes, so a tag of CNV_ACT_START + 8 gives index 2. The tag itself is compared
  // because the unsigned offset wraps when it lies below the start.
  if (at.tag < CNV_ACT_START || offset % 4 != 0 || offset / 4 >= AreaWords()) BadReference(at.tag);
  return offset / 4;
}

ActRef ListAt(uint32_t index) { return ActRef::At(index * 4); }

uint32_t OperandWord(const OPPN* p, int i) {
  uint32_t at = ListIndex(p->subactionList) + static_cast<uint32_t>(i);
  if (at >= AreaWords()) BadReference(p->subactionList.tag);
  return SofAct[at];
}

int32_t NumberOperand(const OPPN* p, int i, const char* badText) {
  uint32_t word = OperandWord(p, i);
  if (word < kNumberBase) FatalErrorWith(badText, "");
  return static_cast<int32_t>(word - kNumberBase);
}

ActRef ListOperand(const OPPN* p, int i) { return ActRef{OperandWord(p, i)}; }

SeqRef ScriptOperand(const OPPN* p, int i) { return SeqRef{OperandWord(p, i)}; }

uint32_t CodeIndex(const OPPN* p) { return ListIndex(p->subactionList) - 1; }

void EndSubaction(OPPN* p, SubactionCall& call, bool again) {
  uint32_t code = static_cast<uint32_t>(p->subaction);
  if (code < kSubactionCount && p->subactionList) {
    uint32_t skip = SubactionTable[code].operandCount;
    // With two operands, index 40 becomes 42, the next code word.
    p->subactionList = ListAt(ListIndex(p->subactionList) + skip);
  }
  p->fetchNext = 1;
  call.again = again;
}

void ContinueWithList(OPPN* p, SubactionCall& call, ActRef list) {
  p->subactionList = list;
  p->subactionLoop = list;
  p->fetchNext = 1;
  call.again = true;
}

void JumpToLabel(OPPN* p, SubactionCall& call, uint32_t from, uint32_t label) {
  // A label operand holds the bare code too, so a scan starting on that operand would stop there;
  // `from` must lie before it.
  for (uint32_t at = from;; --at) {
    if (SofAct[at] == label) {
      p->subactionList = ListAt(at);
      break;
    }
    if (at == 0) FatalErrorWith("Illegal Label in Action List", "");
  }
  p->fetchNext = 1;
  call.again = true;
}

void RestartWalk(OPPN* p) {
  if (!p->subactionList) return;
  for (uint32_t at = ListIndex(p->subactionList);; --at) {
    if (SofAct[at] == satStartMove) {
      p->subactionList = ListAt(at);
      break;
    }
    if (at == 0) FatalErrorWith("Illegal Label in Action List", "");
  }
  p->fetchNext = 1;
}

bool WalkAgainWhenOutOfReach(OPPN* p, const OPPN* target, SubactionCall& call) {
  int32_t distance = 0;
  Direction(p->xpos, p->ypos, target->xpos, target->ypos, &distance);
  // A distance equal to stopRange still counts as within reach.
  if (distance <= p->stopRange) return false;
  RestartWalk(p);
  call.again = true;
  return true;
}

void PendingSubaction(OPPN* p, SubactionCall& call) {
  uint32_t code = static_cast<uint32_t>(p->subaction);
  const SubactionRow& row = SubactionTable[code];
  NotePending(row.name, p);
  if (row.ends == SatEnds::AtOnce) EndSubaction(p, call, true);
  if (row.ends == SatEnds::NextCall) EndSubaction(p, call, false);
}
