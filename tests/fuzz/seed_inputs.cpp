#include "tests/fuzz/seed_inputs.h"

#include <string>

#include "game/command_table.h"
#include "world/refs.h"
#include "world/script_image.h"

namespace fuzz {

namespace {

tools::Bytes ScriptSeed(SeqRef seq, SeqRef mov, int32_t x, int32_t y, uint8_t passes) {
  tools::Bytes b;
  tools::Put32(b, 0);  // tags as they stand
  for (uint32_t w : {seq.tag, seq.tag, 0u, 0u, mov.tag, mov.tag, 0u, 0u, static_cast<uint32_t>(x),
                     static_cast<uint32_t>(y), 2u})
    tools::Put32(b, w);
  tools::Put8(b, passes);
  return b;
}

}  // namespace

std::vector<SeedInput> GeneratedSeeds() {
  std::vector<SeedInput> seeds;
  // Every named stream, run on its own channel from a place on the map.
  for (const SeqEntryRow& row : SeqEntries) {
    SeqRef ref = SeqEntryRef(row.id);
    bool move = row.chan == SeqChan::Move;
    seeds.push_back({"scripts", row.name,
                     ScriptSeed(move ? SeqRef{} : ref, move ? ref : SeqRef{}, 1600, 1600, 40)});
  }
  // Every command of the table with its words set to 1, and then a new-team command.
  for (const NetCommand& row : NetCommands) {
    tools::Bytes b;
    int32_t length = row.length == kVariableLength ? 6 : row.length;
    tools::Put16(b, static_cast<uint16_t>(row.code));
    for (int32_t i = 1; i < length; ++i) tools::Put16(b, 1);
    seeds.push_back({"commands", row.name, b});
    // Over a level: the first two words name a person of it, or a house.
    for (uint16_t name : {uint16_t{0xFFFE}, uint16_t{0xFFFD}}) {
      tools::Bytes over;
      tools::Put16(over, static_cast<uint16_t>(row.code));
      for (int32_t i = 1; i < length; ++i) tools::Put16(over, i == 1 ? name : 1);
      seeds.push_back({"level_commands", std::string(row.name) + (name == 0xFFFE ? "-person" : "-house"), over});
    }
  }
  return seeds;
}

}  // namespace fuzz
