/*
 * Reads named members out of one container file through a small table of handles. FfsOpen loads,
 * unscrambles and checks the directory once; FfsOpenMember finds a name in it and fills a free
 * handle, which FfsRead, FfsSeek and FfsTell then use. The members share one file position, so
 * each handle keeps its own, and lastRead names the one the file currently matches. Members must
 * be closed before FfsClose agrees to close the container.
 */
#include "platform/ffs.h"

#include <cstdlib>
#include <cstring>

#include "host/paths.h"

namespace {

// Builds the value byte by byte because offsets follow 13-byte names in 17-byte entries and so are
// often unaligned. The hex bytes 10 02 00 00 give 0x210.
uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void CloseFiles(std::FILE* a, std::FILE* b) {
  if (a) std::fclose(a);
  if (b) std::fclose(b);
}

long FileLength(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  long len = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  return len;
}

// The directory must describe the file it came from: every name ended within its 13 bytes, names
// in ascending folded order, offsets never decreasing, the first at or after the directory's end
// and the end marker no further than the file's end.
bool DirectoryValid(const uint8_t* dir, uint32_t count, uint64_t dirEnd, uint64_t fileLength) {
  uint32_t previous = 0;
  // Runs one past the members to take in the end marker, whose offset is checked but whose name is
  // not.
  for (uint32_t i = 0; i <= count; ++i) {
    const uint8_t* e = dir + static_cast<size_t>(i) * kFfsEntrySize;
    uint32_t offset = FfsEntryOffset(e);
    if (i < count) {
      if (!std::memchr(e, 0, kFfsNameSize) || e[0] == 0) return false;
      // Strict order also rules out duplicate names, and the binary search in FfsOpenMember
      // depends on it.
      if (i > 0 && FfsCompareNames(FfsEntryName(e - kFfsEntrySize), FfsEntryName(e)) >= 0)
        return false;
    }
    // Equal offsets pass and make an empty member.
    if (i == 0 ? offset < dirEnd : offset < previous) return false;
    if (offset > fileLength) return false;
    previous = offset;
  }
  return true;
}

bool Seek(FFS* ffs, uint32_t position) {
  std::FILE* f = ffs->stream ? ffs->stream : ffs->file1;
  return std::fseek(f, static_cast<long>(position), SEEK_SET) == 0;
}

bool Valid(FfsMember* m) { return m && m->owner; }

}  // namespace

int FfsCompareNames(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = FfsFoldChar(static_cast<unsigned char>(*a));
    unsigned char y = FfsFoldChar(static_cast<unsigned char>(*b));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

uint32_t FfsEntryOffset(const uint8_t* entry) { return ReadLe32(entry + kFfsNameSize); }

FFS* FfsOpen(const char* path, int handleSlots, int access) {
  if (!path || !*path || handleSlots <= 0) return nullptr;
  std::FILE* first = host::OpenFile(path, "rb");
  if (!first) return nullptr;
  std::FILE* second = nullptr;
  if (access == kFfsDirectAccess) {
    second = host::OpenFile(path, "rb");
    if (!second) {
      CloseFiles(first, nullptr);
      return nullptr;
    }
    // Buffering has to be set before the first read or seek on a stream.
    std::setvbuf(first, nullptr, _IONBF, 0);
    std::setvbuf(second, nullptr, _IONBF, 0);
  }

  long length = FileLength(first);
  uint8_t word[4];
  if (length < 4 || std::fread(word, 1, 4, first) != 4) {
    CloseFiles(first, second);
    return nullptr;
  }
  uint32_t count = ReadLe32(word) ^ kFfsCountKey;
  // Worked out in 64 bits so that the largest possible count cannot wrap. A count of 2 gives 3
  // entries of 17 bytes, 51 in all, so member data may start at byte 55.
  uint64_t dirBytes = (static_cast<uint64_t>(count) + 1) * kFfsEntrySize;
  if (4 + dirBytes > static_cast<uint64_t>(length)) {  // a count larger than the file
    CloseFiles(first, second);
    return nullptr;
  }

  size_t handleBytes = static_cast<size_t>(handleSlots) * sizeof(FfsMember);
  size_t blockSize = sizeof(FFS) + handleBytes + dirBytes;
  // One block holds the FFS, the handle table and the directory, so a single free releases them
  // together. The zeroed memory marks the handles as free and leaves the file pointers and
  // lastRead null.
  auto* block = static_cast<uint8_t*>(std::calloc(1, blockSize));
  if (!block) {
    CloseFiles(first, second);
    return nullptr;
  }
  auto* ffs = reinterpret_cast<FFS*>(block);
  ffs->handles = reinterpret_cast<FfsMember*>(block + sizeof(FFS));
  ffs->directory = block + sizeof(FFS) + handleBytes;
  ffs->count = count;
  ffs->handleSlots = static_cast<uint32_t>(handleSlots);
  if (std::fread(ffs->directory, 1, dirBytes, first) != dirBytes) {
    std::free(block);
    CloseFiles(first, second);
    return nullptr;
  }
  // The position i runs through the whole directory and does not restart at each entry.
  for (uint32_t i = 0; i < dirBytes; ++i) ffs->directory[i] = FfsUnscrambleByte(ffs->directory[i], i);
  if (!DirectoryValid(ffs->directory, count, 4 + dirBytes, static_cast<uint64_t>(length))) {
    std::free(block);
    CloseFiles(first, second);
    return nullptr;
  }
  if (access == kFfsDirectAccess) {
    ffs->file1 = first;
    ffs->file2 = second;
  } else {
    ffs->stream = first;
  }
  return ffs;
}

int FfsClose(FFS* ffs) {
  if (!ffs) return 0;
  if (ffs->openMembers > 0) return 0;
  CloseFiles(ffs->stream, ffs->file1);
  if (ffs->file2) std::fclose(ffs->file2);
  std::free(ffs);
  return 1;
}

FfsMember* FfsOpenMember(FFS* ffs, const char* name) {
  if (!ffs || !name || !*name) return nullptr;
  uint32_t lo = 0, hi = ffs->count;
  const uint8_t* found = nullptr;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    const uint8_t* e = ffs->directory + static_cast<size_t>(mid) * kFfsEntrySize;
    int c = FfsCompareNames(name, FfsEntryName(e));
    if (c == 0) {
      found = e;
      break;
    }
    if (c < 0) hi = mid;
    else lo = mid + 1;
  }
  if (!found) return nullptr;
  for (uint32_t i = 0; i < ffs->handleSlots; ++i) {
    FfsMember& m = ffs->handles[i];
    if (m.owner) continue;
    m.owner = ffs;
    m.position = FfsEntryOffset(found);
    // The next entry's offset ends this member; for the last member that entry is the end marker.
    // Offsets 100 and 160 give size 60.
    m.size = FfsEntryOffset(found + kFfsEntrySize) - m.position;
    m.entry = found;
    ++ffs->openMembers;
    return &m;
  }
  return nullptr;
}

int FfsCloseMember(FfsMember* member) {
  if (!Valid(member)) return 0;
  FFS* ffs = member->owner;
  // The slot may be filled again by another member at the same address, which must not be taken
  // for the one last read.
  if (ffs->lastRead == member) ffs->lastRead = nullptr;
  member->owner = nullptr;
  --ffs->openMembers;
  return 1;
}

int32_t FfsTell(FfsMember* member) {
  if (!Valid(member)) return -1;
  return static_cast<int32_t>(member->position - FfsEntryOffset(member->entry));
}

int FfsSeek(FfsMember* member, int32_t offset, int origin) {
  if (!Valid(member)) return 0;
  int64_t size = member->size;
  int64_t current = FfsTell(member);
  int64_t target;
  switch (origin) {
    case 0: target = offset; break;
    case 1: target = current + offset; break;
    case 2:
      // Origin 2 counts back from the end: in a 100-byte member offset 10 goes to 90 and offset 0
      // to 100, while offset 100 is refused.
      if (offset < 0 || offset >= size) return 0;
      target = size - offset;
      break;
    default: return 0;
  }
  // Origins 0 and 1 must stay inside the member; origin 2 reaches its end with offset 0.
  if (target < 0 || target > size || (origin != 2 && target == size)) return 0;
  member->position = static_cast<uint32_t>(FfsEntryOffset(member->entry) + target);
  // The file itself has not moved, so the next FfsRead must seek first.
  if (member->owner->lastRead == member) member->owner->lastRead = nullptr;
  return 1;
}

int32_t FfsSize(FfsMember* member) {
  if (!Valid(member)) return -1;
  return static_cast<int32_t>(member->size);
}

// Returns the number of whole items read, or -1 on a read error. The caller bounds the request by
// FfsSize, as LoadFile does.
int32_t FfsRead(void* buffer, size_t itemSize, size_t itemCount, FfsMember* member) {
  if (!Valid(member)) return 0;
  if (itemSize == 0 || itemCount == 0) return 0;
  FFS* ffs = member->owner;
  if (ffs->lastRead != member) {
    if (!Seek(ffs, member->position)) return FfsError();
    ffs->lastRead = member;
  }
  if (ffs->stream) {
    size_t items = std::fread(buffer, itemSize, itemCount, ffs->stream);
    if (items < itemCount && std::ferror(ffs->stream)) {
      std::clearerr(ffs->stream);
      ffs->lastRead = nullptr;
      return FfsError();
    }
    member->position += static_cast<uint32_t>(items * itemSize);
    // A partial item moved the stream further than the position says.
    if (items < itemCount) ffs->lastRead = nullptr;
    return static_cast<int32_t>(items);
  }
  size_t bytes = std::fread(buffer, 1, itemSize * itemCount, ffs->file1);
  if (bytes < itemSize * itemCount && std::ferror(ffs->file1)) {
    std::clearerr(ffs->file1);
    ffs->lastRead = nullptr;
    return FfsError();
  }
  // Counts a partial item too, so the file still matches the position. With items of 4 bytes and
  // 10 bytes read, the position moves by 10 and the result is 2; the stream branch would move it
  // by 8.
  member->position += static_cast<uint32_t>(bytes);
  return static_cast<int32_t>(bytes / itemSize);
}

int32_t FfsError() { return -1; }
