// The chunk finder: tags, odd lengths and their pad bytes, and damaged files.
#include <cstring>
#include <string>

#include "platform/chunks.h"
#include "platform/memory.h"
#include "tests/support/game_folder.h"
#include "platform/files.h"
#include "tools/chunk_writer.h"
#include "tools/loaded_block.h"

namespace {

using testsupport::ExpectFatal;
using tools::Bytes;
using tools::BuildChunkFile;

class ChunksTest : public testsupport::GameFolderTest {
 protected:
  static std::string Text(ChunkData c) {
    return std::string(reinterpret_cast<const char*>(c.data), c.length);
  }
  static ChunkData Find(const Bytes& file, const char* tag) {
    return FindChunkIn(file.data(), static_cast<uint32_t>(file.size()), tag, "TEST.DAT");
  }
};

TEST_F(ChunksTest, FindsEveryChunkPastOddLengthsAndPadBytes) {
  Bytes file = BuildChunkFile("MAPS", {{"ODD1", tools::FromText("abc")},
                                       {"EVEN", tools::FromText("wxyz")},
                                       {"ODD2", tools::FromText("q")},
                                       {"LAST", tools::FromText("end")},
                                       {"EVEN", tools::FromText("second")}});
  EXPECT_EQ(Text(Find(file, "ODD1")), "abc");
  EXPECT_EQ(Text(Find(file, "EVEN")), "wxyz");  // the first of two
  EXPECT_EQ(Text(Find(file, "ODD2")), "q");
  EXPECT_EQ(Text(Find(file, "LAST")), "end");
  // The data of a chunk after an odd one starts one pad byte further on.
  EXPECT_EQ(Find(file, "EVEN").data - Find(file, "ODD1").data, 8 + 3 + 1);
}

TEST_F(ChunksTest, LoadedFileUsesItsSizeWord) {
  Bytes file = BuildChunkFile("MAPS", {{"CMAP", Bytes(768, 7)}, {"BLKS", Bytes(512, 9)}});
  uint8_t* data = tools::LoadedBlock(file);
  uint8_t* blks = FindChunk(data, "BLKS");
  EXPECT_EQ(blks - data, 12 + 8 + 768 + 8);
  EXPECT_EQ(blks[511], 9);
  FreeFile(data);
}

TEST_F(ChunksTest, MissingAndDamagedFilesAreFatal) {
  Bytes good = BuildChunkFile("MAPS", {{"CMAP", Bytes(6, 1)}, {"MAPD", Bytes(10, 2)}});

  // A form length beyond the file's end searches only the file.
  Bytes longForm = good;
  longForm[4] = 0x7F;
  // A matching chunk whose data runs past the end.
  Bytes cut(good.begin(), good.end() - 4);
  // A length field that jumps past the form: the search ends there.
  Bytes jump = good;
  jump[12 + 4] = 0x40;
  // A form length of zero holds no chunk.
  Bytes empty = good;
  std::memset(empty.data() + 4, 0, 4);

  struct Case {
    const char* name;
    Bytes file;
    const char* tag;
    const char* log;
  };
  const Case cases[] = {
      {"missing tag", good, "SPFX", "Error = Attempt to find chunk SPFX failed.\n"},
      {"long form", longForm, "EORD", "Error = Attempt to find chunk EORD failed.\n"},
      {"cut chunk", cut, "MAPD", "Error = Damaged chunk file TEST.DAT\n"},
      {"jump", jump, "MAPD", "Error = Attempt to find chunk MAPD failed.\n"},
      {"empty form", empty, "CMAP", "Error = Attempt to find chunk CMAP failed.\n"},
      {"no header", Bytes{'F', 'O', 'R', 'M', 0, 0}, "CMAP", "Error = Damaged chunk file TEST.DAT\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpectFatal([&] { Find(c.file, c.tag); }), c.log) << c.name;

  // The long form still finds what the file holds.
  EXPECT_EQ(Find(longForm, "MAPD").length, 10u);
}

}  // namespace
