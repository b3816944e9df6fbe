// The ballistic path of a thrown object (a gunk blob, a fireball): from its start point
// (saDestX, saDestY) to its landing point (DestnX, DestnY) in `subcount` passes, `count` passes
// flown so far, rising and falling with the vertical speed `intellicount`.
#pragma once

#include "world/refs.h"

struct OPPN;

// One pass: the point along the line for `count`, the height while drawn, and on touching the
// ground the landing: height 0, the `splash` stream under Animate_prg, then `landed` (when
// given). Then `count` moves on and the animation channel runs.
void FlyThrown(OPPN* rec, SeqRef splash, void (*landed)(OPPN* rec));
