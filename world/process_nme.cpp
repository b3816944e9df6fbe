// The object passes: every record runs its program once per pass, and takes one insertion step
// that keeps the main list in ascending scrny (a stable insertion sort spread over the walk).
#include "world/objects.h"

namespace {

bool IsLocalSlot(const OPPN* rec) { return OppnSlot(rec) >= kSharedSlots; }

// Moves `rec` to directly after `at` in the main list.
void MoveAfter(OPPN* rec, OPPN* at) {
  OPPN* before = rec->prev.get();
  OPPN* following = rec->next.get();
  before->next.set(following);
  following->prev.set(before);
  OPPN* after = at->next.get();
  rec->next.set(after);
  rec->prev.set(at);
  after->prev.set(rec);
  at->next.set(rec);
}

// A record moves back to directly after the first preceding record whose scrny is not greater
// than its own; the head sentinel stops every walk.
//
// A shared record finds that place among the shared records alone, passing over local records
// whatever their keys, and only then settles among the local records next to that place by
// their keys. The order of shared records is so the same on every machine, whatever local
// records each has; where the list before the record is in order, which it is unless a program
// moved an already visited record, this is the same place as the plain walk gives.
void InsertionStep(OPPN* rec) {
  OPPN* const head = OppnList;
  const int32_t key = rec->scrny;
  OPPN* const pred = rec->prev.get();

  if (IsLocalSlot(rec)) {
    OPPN* at = pred;
    while (at != head && at->scrny > key) at = at->prev.get();
    if (at != pred) MoveAfter(rec, at);
    return;
  }

  OPPN* shared = pred;
  while (shared != head && (IsLocalSlot(shared) || shared->scrny > key))
    shared = shared->prev.get();
  // The local records between that shared record and the next one (or `rec`) are where it goes.
  OPPN* end = shared->next.get();
  while (end != rec && IsLocalSlot(end)) end = end->next.get();
  OPPN* at = end->prev.get();
  while (at != shared && at->scrny > key) at = at->prev.get();
  if (at != pred) MoveAfter(rec, at);
}

}  // namespace

void ResortOppn(OPPN* rec) {
  if (rec != OppnList && rec->next) InsertionStep(rec);
}

void ProcessNMEList(uint32_t passFlag) {
  OPPN* rec = OppnList->next.get();
  for (;;) {
    // Taken before the program runs: a record inserted right after this one (a spawned child)
    // first runs in the next pass.
    OPPN* continuation = rec->next.get();
    if (!continuation) return;  // the tail sentinel
    if ((rec->flags & OF_SECONDPASS) == passFlag && RunProgram(rec) != 0) {
      rec = continuation;  // freed by its own program
      continue;
    }
    InsertionStep(rec);
    rec = continuation;
  }
}

void ProcessNME() {
  CurrentActivity = "In ProcessNME";
  ProcessNMEList(0);
  ProcessNMEList(OF_SECONDPASS);
  CurrentActivity = nullptr;
}
