// Chunk files: each tag a map file holds looked up, and every found chunk read to its end.
#include "platform/chunks.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(chunks) {
  static const char* const kTags[] = {"CMAP", "BLKS", "BRSH", "MAPD", "EORD", "SPFX", "NONE"};
  volatile uint8_t sum = 0;
  for (const char* tag : kTags)
    fuzz::Guarded([&] {
      ChunkData chunk = FindChunkIn(data, static_cast<uint32_t>(size), tag, "TEST.DAT");
      // The whole chunk lies in the file: its first and last bytes read.
      if (chunk.length) sum = sum + chunk.data[0] + chunk.data[chunk.length - 1];
    });
}
