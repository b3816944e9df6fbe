// Chunk files: an IFF form of tagged chunks, all lengths big-endian.
//
//   0   "FORM" (not checked)      4   u32 length of what follows this field
//   8   form type (not checked)   12  chunks: 4-byte tag, u32 data length, data, one pad byte
//                                     when the length is odd
#pragma once

#include <cstdint>

struct ChunkData {
  const uint8_t* data;  // the chunk's data, 8 bytes past its tag
  uint32_t length;      // its length as stored; the whole of it lies inside the file
};

// The first chunk of `size` bytes of chunk file `file` whose tag equals `tag` (four bytes). A
// missing chunk is fatal ("Attempt to find chunk " tag " failed."); a file too short for its
// header, or whose matching chunk runs past the file's end, is fatal naming `fileName`.
ChunkData FindChunkIn(const void* file, uint32_t size, const char* tag, const char* fileName);

// The same for a file loaded with LoadFile (its size is the size word in front of the data).
uint8_t* FindChunk(void* file, const char* tag);
