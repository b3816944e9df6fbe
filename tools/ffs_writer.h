// Writes data-file containers in the form the game's reader expects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/bytes.h"

namespace tools {

struct Member {
  std::string name;  // at most 12 characters, unique without regard to case
  Bytes data;
};

// The container's bytes: members sorted by folded name, count and directory scrambled. Throws
// std::invalid_argument for a name that is empty, too long or repeated.
Bytes BuildContainer(std::vector<Member> members);

}  // namespace tools
