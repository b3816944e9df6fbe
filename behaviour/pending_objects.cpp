// Placeholders for the object records: the person program and the action-list area.
#include "behaviour/pending_objects.h"

#include <iterator>

#include "world/programs.h"

namespace {
// An empty list, the die list (satDie, end) and the knock-out list (satDropObject,
// satUnconscious, satAfterKnockout).
constexpr uint32_t kPendingArea[] = {0, 11, 0, 126, 12, 13};
}  // namespace

const uint32_t* SofAct = kPendingArea;
const uint32_t* EofAct = kPendingArea + std::size(kPendingArea);

int32_t Intelligence_prg(OPPN*) { return 0; }
