// Writes data-file containers in the form the game's reader expects, and reads them back whole
// through that reader.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/bytes.h"

struct FFS;

namespace tools {

struct Member {
  std::string name;  // at most 12 characters, unique without regard to case
  Bytes data;
};

// The container's bytes: members sorted by folded name, count and directory scrambled. Throws
// std::invalid_argument for a name that is empty, too long or repeated.
Bytes BuildContainer(std::vector<Member> members);

// Reads member `name` of an open container whole; false when it is missing or does not read whole.
bool ReadMember(FFS* ffs, const char* name, Bytes& data);
// Every member of the container at game path `path`, in directory order; false with `why` when the
// container does not open or a member does not read whole.
bool ReadContainer(const std::string& path, std::vector<Member>& members, std::string& why);

}  // namespace tools
