// Seeds that no file of the game folder holds: damaged stream positions for the script
// interpreter and command streams for the executor, written from the game's own tables.
#pragma once

#include <string>
#include <vector>

#include "tools/bytes.h"

namespace fuzz {

struct SeedInput {
  std::string harness;
  std::string name;
  tools::Bytes bytes;
};
std::vector<SeedInput> GeneratedSeeds();

// The script harness's input: a header of stream words, then the passes to run.
struct ScriptInput {
  uint32_t wrapped;  // bit i: word i is an offset into the image (taken modulo its size) + tag
  uint32_t words[11];  // seq_ptr, seq_start, seq_repeats, seq_reploop, mov_ptr, mov_start,
                       // mov_repeats, mov_reploop, xpos, ypos, direction
  uint8_t passes;
};
constexpr size_t kScriptInputSize = 4 + 11 * 4 + 1;

}  // namespace fuzz
