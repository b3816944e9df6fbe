/*
 * Packs members into the bytes of one container and unpacks them through the game's reader.
 * BuildContainer checks and sorts the names, then lays out the count, a directory of names and
 * offsets, and the data in directory order. ReadContainer walks that directory and fetches each
 * entry by name through ReadMember.
 */
#include "tools/ffs_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/ffs.h"

namespace tools {

Bytes BuildContainer(std::vector<Member> members) {
  for (const Member& m : members)
    if (m.name.empty() || m.name.size() >= static_cast<size_t>(kFfsNameSize) ||
        m.name.find('\0') != std::string::npos)
      throw std::invalid_argument("bad container member name '" + m.name + "'");
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    return FfsCompareNames(a.name.c_str(), b.name.c_str()) < 0;
  });
  // Sorting has made equal names neighbours, so one pass finds them.
  for (size_t i = 1; i < members.size(); ++i)
    if (FfsCompareNames(members[i - 1].name.c_str(), members[i].name.c_str()) == 0)
      throw std::invalid_argument("container member named twice: '" + members[i].name + "'");

  const uint32_t count = static_cast<uint32_t>(members.size());
  Bytes directory;
  // Offsets count from the start of the file, past the count and the directory with its end
  // marker. Members of 10 and 5 bytes starting at S get S and S + 10, and the marker gets S + 15,
  // which gives the last member an end too.
  uint32_t offset = 4 + (count + 1) * kFfsEntrySize;
  for (const Member& m : members) {
    // Zero-filled, so a shorter name is padded and ends in at least one zero.
    char name[kFfsNameSize] = {};
    std::memcpy(name, m.name.data(), m.name.size());
    directory.insert(directory.end(), name, name + kFfsNameSize);
    Put32(directory, offset);
    offset += static_cast<uint32_t>(m.data.size());
  }
  directory.insert(directory.end(), kFfsNameSize, 0);  // the end marker
  Put32(directory, offset);

  Bytes out;
  Put32(out, count ^ kFfsCountKey);
  // The scrambling depends on the position within the directory, counted from 0 after the count.
  // Member data stays as it is.
  for (uint32_t i = 0; i < directory.size(); ++i) out.push_back(FfsScrambleByte(directory[i], i));
  for (const Member& m : members) PutBytes(out, m.data);
  return out;
}

bool ReadMember(FFS* ffs, const char* name, Bytes& data) {
  FfsMember* m = FfsOpenMember(ffs, name);
  if (!m) return false;
  data.resize(static_cast<size_t>(FfsSize(m)));
  // An empty member succeeds without a read.
  bool ok = data.empty() || FfsRead(data.data(), 1, data.size(), m) == static_cast<int32_t>(data.size());
  FfsCloseMember(m);
  return ok;
}

bool ReadContainer(const std::string& path, std::vector<Member>& members, std::string& why) {
  members.clear();
  FFS* ffs = FfsOpen(path.c_str(), 2, kFfsStreamAccess);
  if (!ffs) {
    why = "container " + path + " does not open";
    return false;
  }
  bool ok = true;
  for (uint32_t i = 0; i < ffs->count && ok; ++i) {
    Member m{FfsEntryName(ffs->directory + i * kFfsEntrySize), {}};
    ok = ReadMember(ffs, m.name.c_str(), m.data);
    if (!ok) why = "member " + m.name + " of " + path + " does not read";
    // The member that failed is added as well, so on false the last one may be incomplete.
    members.push_back(std::move(m));
  }
  FfsClose(ffs);
  return ok;
}

}  // namespace tools
