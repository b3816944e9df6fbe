/*
 * Keeps events in a fixed ring: posting writes behind the newest, taking advances first, and both
 * wrap at kLocalEventQueueSize, so events leave in posting order.
 */
#include "world/local_events.h"

#include "world/objects.h"
#include "world/oppn.h"
#include "world/refs.h"

LocalEventQueue LocalEvents{};

namespace {

LocalEvent& At(int32_t k) {
  return LocalEvents.events[(LocalEvents.first + k) % kLocalEventQueueSize];
}

// Drops the k-th waiting event, closing the gap.
void Drop(int32_t k) {
  // With count 4 and k 1, entries 2 and 3 move to 1 and 2, then count becomes 3.
  for (int32_t i = k; i + 1 < LocalEvents.count; ++i) At(i) = At(i + 1);
  --LocalEvents.count;
}

}  // namespace

void PostLocalEvent(LocalEvent event) {
  LocalEventQueue& q = LocalEvents;
  if (q.count == kLocalEventQueueSize) {
    int32_t victim = 0;
    while (victim < q.count && EndsGame(At(victim).kind)) ++victim;
    // Only game-ending events wait: another kind is discarded, while a game-ending one replaces
    // the oldest.
    if (victim == q.count) {
      if (!EndsGame(event.kind)) return;
      victim = 0;
    }
    Drop(victim);
  }
  // The first free place: with first 62 and count 3 it is index 1.
  At(q.count) = event;
  ++q.count;
}

void PostPersonEvent(LocalEventKind kind, const OPPN* person) {
  if (!person) {
    PostLocalEvent({kind});
    return;
  }
  PostLocalEvent({kind, static_cast<int32_t>(OppnSlot(person)), person->id});
}

void PostHouseEvent(LocalEventKind kind, const HOUSE* house) {
  HouseRef ref;
  ref.set(house);
  PostLocalEvent({kind, static_cast<int32_t>(ref.slot())});
}

bool TakeLocalEvent(LocalEvent* event) {
  LocalEventQueue& q = LocalEvents;
  if (q.count == 0) return false;
  *event = q.events[q.first];
  q.first = (q.first + 1) % kLocalEventQueueSize;
  --q.count;
  return true;
}

void ClearLocalEvents() {
  LocalEvents.first = 0;
  LocalEvents.count = 0;
}
