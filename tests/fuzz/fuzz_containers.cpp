// Containers: the first byte picks the access (bit 0: the two system handles, else the buffered
// stream) and a load limit (the other bits), the rest is the container. An opened container's
// members read back the bytes its directory gives them: whole, in pieces, after seeks, with two
// members read in turn through the one shared file, and through LoadFile with and without the
// limit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

struct Reader {
  FfsMember* member;
  const uint8_t* expected;  // the member's bytes in the file
  uint32_t size;
  uint32_t done = 0;
  // Reads the next piece and compares it.
  void Piece(uint32_t piece) {
    piece = std::min(piece, size - done);
    std::vector<uint8_t> got(piece + 1);
    if (piece == 0) return;
    fuzz::Check(FfsRead(got.data(), 1, piece, member) == static_cast<int32_t>(piece), "a short read");
    fuzz::Check(std::memcmp(got.data(), expected + done, piece) == 0, "a read gave other bytes");
    done += piece;
    fuzz::Check(FfsTell(member) == static_cast<int32_t>(done), "the position does not follow the read");
  }
};

}  // namespace

KV_FUZZ_TARGET(containers) {
  if (size < 1) return;
  const int access = data[0] & 1 ? kFfsDirectAccess : kFfsStreamAccess;
  const uint32_t limit = static_cast<uint32_t>(data[0] >> 1) * 13;
  const uint8_t* file = data + 1;
  const size_t length = size - 1;
  fuzz::WriteFile("data/DATA.FIL", file, length);
  FFS* ffs = FfsOpen("c:\\data\\DATA.FIL", 2, access);
  if (!ffs) return;
  fuzz::Check(4 + (static_cast<uint64_t>(ffs->count) + 1) * kFfsEntrySize <= length, "a directory past the end");

  const uint32_t members = std::min<uint32_t>(ffs->count, 64);
  for (uint32_t i = 0; i < members; ++i) {
    const uint8_t* entry = ffs->directory + i * kFfsEntrySize;
    const uint32_t start = FfsEntryOffset(entry);
    const uint32_t end = FfsEntryOffset(entry + kFfsEntrySize);
    fuzz::Check(start <= end && end <= length, "a member outside the file");
    FfsMember* a = FfsOpenMember(ffs, FfsEntryName(entry));
    fuzz::Check(a != nullptr, "a listed member does not open");
    const uint32_t memberSize = static_cast<uint32_t>(FfsSize(a));
    fuzz::Check(memberSize == end - start && FfsTell(a) == 0, "size or first position");

    // The next member (or this one again) read in turn with this one.
    const uint8_t* other = ffs->directory + ((i + 1) % ffs->count) * kFfsEntrySize;
    FfsMember* b = FfsOpenMember(ffs, FfsEntryName(other));
    fuzz::Check(b != nullptr, "a second member does not open");
    fuzz::Check(FfsOpenMember(ffs, FfsEntryName(entry)) == nullptr, "a third handle in two slots");
    Reader ra{a, file + start, memberSize};
    Reader rb{b, file + FfsEntryOffset(other), static_cast<uint32_t>(FfsSize(b))};
    for (uint32_t piece = 1; ra.done < ra.size || rb.done < rb.size; piece = piece * 3 + 1) {
      ra.Piece(piece);
      rb.Piece(piece + 7);
    }
    // Seeks inside the member, then its second half read again.
    if (memberSize > 0) {
      fuzz::Check(FfsSeek(a, static_cast<int32_t>(memberSize), SEEK_SET) == 0, "a seek to the end from the start");
      fuzz::Check(FfsSeek(a, 0, SEEK_END) == 1 && FfsTell(a) == static_cast<int32_t>(memberSize), "the end");
      fuzz::Check(FfsSeek(a, static_cast<int32_t>(memberSize / 2), SEEK_SET) == 1, "a seek inside");
      ra.done = memberSize / 2;
      ra.Piece(memberSize);
    }
    fuzz::Check(FfsClose(ffs) == 0, "a container closed under open members");
    FfsCloseMember(b);
    FfsCloseMember(a);
    fuzz::Check(FfsCloseMember(a) == 0, "a member closed twice");

    // LoadFile through the container: the member whole, or its first `limit` bytes. (A name
    // ending in a full stop names the FLC file of that stem.)
    const char* name = FfsEntryName(entry);
    if (name[std::strlen(name) - 1] == '.') continue;
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = ffs;
    for (uint32_t max : {0u, limit}) {
      void* loaded = nullptr;
      fuzz::Guarded([&] { loaded = LoadFile(DataDir, name, nullptr, max); });
      fuzz::Check(loaded != nullptr, "a member that does not load");
      const uint32_t want = max && max < memberSize ? max : memberSize;
      fuzz::Check(LoadedSize(loaded) == want, "the size word");
      fuzz::Check(std::memcmp(loaded, file + start, want) == 0, "a load gave other bytes");
      FreeFile(loaded);
    }
    DataFfs = nullptr;
  }
  if (FfsMember* m = FfsOpenMember(ffs, "NOSUCHMEMBER")) FfsCloseMember(m);
  fuzz::Check(FfsClose(ffs) == 1, "a container with no open member does not close");
}
