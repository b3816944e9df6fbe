// Placeholders for the object records: the person program and the action-list area.
#include "behaviour/pending_objects.h"

#include "world/programs.h"

namespace {
constexpr uint32_t kPendingArea[1] = {0};
}  // namespace

const uint32_t* SofAct = kPendingArea;
const uint32_t* EofAct = kPendingArea + 1;

int32_t Intelligence_prg(OPPN*) { return 0; }
