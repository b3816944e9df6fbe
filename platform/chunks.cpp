/*
 * Finds a tagged chunk in a loaded chunk file without copying it, so the result points into the
 * caller's buffer. FindChunkIn steps from chunk to chunk, and FindChunk wraps it for files whose
 * size LoadedSize can tell. Neither returns on failure.
 */
#include "platform/chunks.h"

#include <cstdio>
#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"

namespace {

constexpr uint32_t kFormHeader = 12;
constexpr uint32_t kChunkHeader = 8;

uint32_t BigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

[[noreturn]] void Damaged(const char* fileName) {
  FatalErrorWith("Damaged chunk file ", fileName);
}

}  // namespace

ChunkData FindChunkIn(const void* file, uint32_t size, const char* tag, const char* fileName) {
  const auto* bytes = static_cast<const uint8_t*>(file);
  if (size < kFormHeader) Damaged(fileName);

  // The form's own length, rounded up to even, less the form type; never past the file's end.
  uint64_t formLength = BigEndian32(bytes + 4);
  formLength += formLength & 1;
  // A form length under 4 leaves nothing to search instead of wrapping round to a huge count.
  uint64_t left = formLength >= 4 ? formLength - 4 : 0;
  if (left > size - kFormHeader) left = size - kFormHeader;

  uint64_t at = kFormHeader;
  while (left >= kChunkHeader) {
    uint64_t length = BigEndian32(bytes + at + 4);
    if (std::memcmp(bytes + at, tag, 4) == 0) {
      // Measured against the file's end, not the form's: in a 100-byte file a chunk at 12 may hold
      // 80 bytes.
      if (length > size - at - kChunkHeader) Damaged(fileName);
      return {bytes + at + kChunkHeader, static_cast<uint32_t>(length)};
    }
    // Counts the pad byte: length 5 steps 8 + 5 + 1 = 14.
    uint64_t step = kChunkHeader + length + (length & 1);
    if (step > left) break;
    at += step;
    left -= step;
  }

  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Attempt to find chunk %.4s failed.", tag);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

uint8_t* FindChunk(void* file, const char* tag) {
  ChunkData chunk = FindChunkIn(file, LoadedSize(file), tag, "in memory");
  return const_cast<uint8_t*>(chunk.data);
}
