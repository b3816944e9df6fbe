#include "world/action_area.h"

namespace {
// Until the lists are installed: an empty list.
constexpr uint32_t kEmptyArea[] = {0};
}  // namespace

const uint32_t* SofAct = kEmptyArea;
const uint32_t* EofAct = kEmptyArea + 1;
std::array<ActRef, 2> DeathLists = {};
