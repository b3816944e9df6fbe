// Reading the action-list area: list positions as word indexes, operands, label jumps and the
// end of a subaction. Used by the interpreter and every subaction handler.
#pragma once

#include <cstdint>

#include "behaviour/subactions.h"
#include "world/refs.h"

struct OPPN;

// The word index of a list position; a position off the area or off a word start is fatal.
uint32_t ListIndex(ActRef at);
ActRef ListAt(uint32_t index);

// Operand `i` (0 or 1) of the running subaction: the words after its code.
uint32_t OperandWord(const OPPN* p, int i);
// A number operand; a stored word below kNumberBase is fatal with `badText`.
int32_t NumberOperand(const OPPN* p, int i, const char* badText);
ActRef ListOperand(const OPPN* p, int i);
SeqRef ScriptOperand(const OPPN* p, int i);

// Ends the running subaction: steps over its operands and reads the next word, in this call
// when `again` is set.
void EndSubaction(OPPN* p, SubactionCall& call, bool again);
// Ends it by continuing with another list, which is also the new loop point.
void ContinueWithList(OPPN* p, SubactionCall& call, ActRef list);
// Moves the read position back, from word `from` on, to the nearest word equal to `label` and
// runs it in this call; a scan that reaches the start of the area is fatal.
void JumpToLabel(OPPN* p, SubactionCall& call, uint32_t from, uint32_t label);
// The word index of the running subaction's code.
uint32_t CodeIndex(const OPPN* p);
// Moves the read position back to the nearest earlier satStartMove, so the walk starts again.
void RestartWalk(OPPN* p);
// When `target` stands beyond the person's stopRange, the walk starts again in this call; true
// then.
bool WalkAgainWhenOutOfReach(OPPN* p, const OPPN* target, SubactionCall& call);

// Every placeholder handler: notes the call, then ends as the table says (at once, next call) or
// waits.
void PendingSubaction(OPPN* p, SubactionCall& call);
