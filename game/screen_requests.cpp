#include "game/screen_requests.h"

std::atomic<int32_t> fGameActive{0};
int32_t EndReason = 0;
const char* ShownStatusText = "";
int32_t ScreenLeave = 0;
int32_t SelectionUpdate = 0;

namespace {
LocalEvent queue[kLocalEventQueueSize];
int32_t first = 0;
int32_t count = 0;
}  // namespace

void PostLocalEvent(LocalEvent event) {
  if (count == kLocalEventQueueSize) {
    first = (first + 1) % kLocalEventQueueSize;
    --count;
  }
  queue[(first + count) % kLocalEventQueueSize] = event;
  ++count;
}

bool TakeLocalEvent(LocalEvent* event) {
  if (count == 0) return false;
  *event = queue[first];
  first = (first + 1) % kLocalEventQueueSize;
  --count;
  return true;
}

void ClearLocalEvents() {
  first = 0;
  count = 0;
}
