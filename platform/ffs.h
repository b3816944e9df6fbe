// Data-file containers ("DATA.FIL"): named members behind a directory, read as small files of their
// own while all members of a container share one open file. Read only.
//
// File layout (little-endian): a 32-bit member count N, scrambled; N + 1 directory entries of 17
// bytes (13-byte NUL-ended name, 32-bit offset from the file's start), scrambled; then the members'
// data, plain. Entries are sorted by folded name; the last entry is an end marker whose offset is
// the end of the last member's data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int kFfsEntrySize = 17;
constexpr int kFfsNameSize = 13;  // at most 12 characters and the NUL

// The scrambling shared by the reader and the container writer. Unscrambling a directory byte at
// run position i: subtract kFfsSub1, xor kFfsXor, subtract kFfsSub2, subtract i (modulo 256).
constexpr uint32_t kFfsCountKey = 0x5EB1A7C3u;
constexpr uint8_t kFfsSub1 = 0x3D;
constexpr uint8_t kFfsXor = 0xA6;
constexpr uint8_t kFfsSub2 = 0x71;

inline uint8_t FfsUnscrambleByte(uint8_t b, uint32_t i) {
  return static_cast<uint8_t>(((static_cast<uint8_t>(b - kFfsSub1) ^ kFfsXor) - kFfsSub2) - i);
}
inline uint8_t FfsScrambleByte(uint8_t b, uint32_t i) {
  return static_cast<uint8_t>((static_cast<uint8_t>(b + i + kFfsSub2) ^ kFfsXor) + kFfsSub1);
}

// The one name fold of containers: ASCII letters to lower case.
inline unsigned char FfsFoldChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
// Compares two NUL-ended names without regard to case: <0, 0, >0.
int FfsCompareNames(const char* a, const char* b);

struct FFS;

struct FfsMember {
  FFS* owner;         // nullptr: slot free
  uint32_t position;  // absolute position in the container file
  uint32_t size;
  const uint8_t* entry;  // its directory entry
};

struct FFS {
  uint8_t* directory;    // N + 1 unscrambled entries, inside this block
  FfsMember* handles;    // the handle table, inside this block
  uint32_t count;        // N
  uint32_t openMembers;
  uint32_t handleSlots;
  std::FILE* stream;     // access 0
  std::FILE* file1;      // access 1: direct access
  std::FILE* file2;      // access 1: the second handle, for the clip decoder
  FfsMember* lastRead;   // the member whose position the shared file is known to hold
};

constexpr int kFfsStreamAccess = 0;
constexpr int kFfsDirectAccess = 1;

// Opens a container (a game path); nullptr for a missing, short or damaged file.
FFS* FfsOpen(const char* path, int handleSlots, int access);
// 1 when closed, 0 when refused because members are open.
int FfsClose(FFS* ffs);
FfsMember* FfsOpenMember(FFS* ffs, const char* name);
int FfsCloseMember(FfsMember* member);
int32_t FfsTell(FfsMember* member);
int FfsSeek(FfsMember* member, int32_t offset, int origin);
int32_t FfsSize(FfsMember* member);
int32_t FfsRead(void* buffer, size_t itemSize, size_t itemCount, FfsMember* member);
int32_t FfsError();

// Directory entry access.
inline const char* FfsEntryName(const uint8_t* entry) { return reinterpret_cast<const char*>(entry); }
uint32_t FfsEntryOffset(const uint8_t* entry);
