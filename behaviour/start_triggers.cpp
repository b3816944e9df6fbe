#include "behaviour/start_triggers.h"

int32_t StartTriggers = 0;

int32_t FindLevelTriggers(int32_t level) {
  const int32_t* t = StartTriggerTable;
  int32_t at = 0;
  for (;;) {
    if (t[at + 1] < 0 || t[at + 1] == level) return t[at + 1] < 0 ? at : at + 2;
    at += 2;
    while (t[at] != kTriggerMarker) at += kTriggerWords;
  }
}
