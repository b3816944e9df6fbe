#include "platform/file_thread.h"

void StopFileThread() {}
void WaitFileThreadIdle() {}
