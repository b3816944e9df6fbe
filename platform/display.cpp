#include "platform/display.h"

void gcShutdown() {}
