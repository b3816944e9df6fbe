// The generators of the default data set, in the order they run. Each adds its files to the data
// set, and checks what was written by reading it back through the game's own readers.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

struct Generator {
  const char* name;
  void (*build)(DataSet& set);
  // Checks the written folder (the game folder is already set to it); false with `why` on a fault.
  bool (*check)(std::string& why);
};

extern const Generator kGenerators[];
extern const int kGeneratorCount;

// Builds, writes and checks the whole data set below `root`, and writes the build tree's
// installation record beside it; false with `why` on failure.
bool BuildGameFolder(const std::string& root, std::string& why);
// Runs every generator's check on the folder `root`.
bool CheckGameFolder(const std::string& root, std::string& why);

}  // namespace tools
