// Whole-file loads from the container of a directory, or from disk, and the hex-dump writer.
//
// A loaded block is a 32-bit size word followed by the data; LoadFile returns the data's address
// and the size word stands just in front of it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// Number of LoadFile calls in progress (read by the timer thread).
extern std::atomic<int32_t> FileLoadDepth;
// Directory + name of the last plain file LoadFile opened.
constexpr size_t kFilePathSize = 320;
extern char FilePath[kFilePathSize];

// The shared load buffer and its size; a file loaded into it holds at most kLoadBufferDataSize
// data bytes (the size word comes first).
constexpr uint32_t kLoadBufferSize = 501760;
constexpr uint32_t kLoadBufferDataSize = kLoadBufferSize - 4;
extern uint8_t* LoadBuffer;

// Loads `dir` + `name` whole. A name ending in a full stop loads the FLC file of that stem. With a
// null destination the block is allocated; otherwise `dest` receives the size word and the data.
// `maxSize` 0 means no limit. Never returns on failure.
void* LoadFile(const char* dir, const char* name, void* dest, uint32_t maxSize);
// Releases a block LoadFile allocated; nullptr does nothing.
void FreeFile(void* data);
// The size word in front of loaded data.
uint32_t LoadedSize(const void* data);

// Writes a hex dump of `length` bytes; a file that cannot be opened ends the call silently.
void HexDumpToFile(const void* buffer, const char* fileName, uint32_t length);
