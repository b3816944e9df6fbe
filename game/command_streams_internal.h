// What the step clock needs of the streams: the merged stream's lock, which makes each whole
// append one critical section (the timer thread only tries it), and its completion mark.
#pragma once

#include <cstdint>
#include <mutex>

std::mutex& MergedStreamLock();
// Words that can still be written to the merged stream without overwriting unread ones.
int32_t MergedStreamRoom();
// Unread words of the merged stream.
int32_t MergedStreamBacklog();
// Sets the merged stream's completion mark to its write index.
void CompleteMergedStream();
