#include "platform/timer.h"

void StopTimer() {}
