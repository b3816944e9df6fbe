/*
 * Answers questions about word positions in the trigger table by walking it from the start. One
 * shared walk steps over markers and fixed-size records, and each lookup hands it a visitor that
 * notes what it needs in a captured variable. That variable is the answer; the walk's own return
 * value is ignored.
 */
#include "behaviour/start_triggers.h"

int32_t StartTriggers = 0;

namespace {

// Walks the table's levels and records; `visit` is told each record's and each marker's index
// and stops the walk by returning true.
template <typename Visit>
bool WalkTriggerTable(Visit visit) {
  const int32_t* t = StartTriggerTable;
  int32_t at = 0;
  while (at + 1 < StartTriggerTableWords && t[at] == kTriggerMarker) {
    if (visit(at, false) || t[at + 1] < 0) return false;
    at += 2;
    while (at < StartTriggerTableWords && t[at] != kTriggerMarker) {
      if (visit(at, true)) return true;
      at += kTriggerWords;
    }
  }
  return false;
}

}  // namespace

int32_t FindLevelTriggers(int32_t level) {
  const int32_t* t = StartTriggerTable;
  int32_t found = -1;
  WalkTriggerTable([&](int32_t at, bool record) {
    if (record) return false;
    if (t[at + 1] == level) found = at + 2;
    // Tested after the level match, so asking for level -1 also gives the final marker and not the
    // word behind it.
    if (t[at + 1] < 0) found = at;
    return found >= 0;
  });
  return found;
}

bool IsTriggerRecord(int32_t index) {
  bool found = false;
  WalkTriggerTable([&](int32_t at, bool record) {
    found = record && at == index;
    // Indexes only rise, so the walk can stop once it reaches or passes `index`; the last visit
    // decides `found`, and an index inside a record ends as false.
    return at >= index;
  });
  return found;
}

bool IsTriggerRunStart(int32_t index) {
  bool found = false;
  WalkTriggerTable([&](int32_t at, bool) {
    found = at == index;
    return at >= index;
  });
  return found;
}
