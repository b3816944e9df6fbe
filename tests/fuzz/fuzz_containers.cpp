// Containers: the directory, then every member read whole and in pieces.
#include <vector>

#include "platform/ffs.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(containers) {
  fuzz::WriteFile("data/DATA.FIL", data, size);
  FFS* ffs = FfsOpen("c:\\data\\DATA.FIL", 4, kFfsDirectAccess);
  if (!ffs) return;
  std::vector<uint8_t> buffer(256);
  for (uint32_t i = 0; i < ffs->count && i < 64; ++i) {
    const uint8_t* entry = ffs->directory + i * kFfsEntrySize;
    FfsMember* member = FfsOpenMember(ffs, FfsEntryName(entry));
    if (!member) continue;
    FfsSeek(member, FfsSize(member) / 2, SEEK_SET);
    FfsRead(buffer.data(), 1, buffer.size(), member);
    FfsSeek(member, 0, SEEK_SET);
    while (FfsRead(buffer.data(), 1, buffer.size(), member) > 0) {
    }
    FfsTell(member);
    FfsCloseMember(member);
  }
  FfsOpenMember(ffs, "NOSUCHMEMBER");
  FfsClose(ffs);
}
