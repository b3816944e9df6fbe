// The file-I/O thread that spools clip frames for the main thread.
#pragma once

void StopFileThread();
// Waits until the file-I/O thread has nothing in hand; every data-file load and the error report
// call it first.
void WaitFileThreadIdle();
