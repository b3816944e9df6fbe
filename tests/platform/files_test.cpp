/*
 * Tests file loading, the fatal error report, the hex dump and the memory accounting that loading
 * relies on. The fixture points DataDir at a folder with a container, opened as DataFfs, and
 * SaveDir at a folder of plain files, so LoadFile is tried on both sources. Failures run through
 * ExpectFatal, whose result is compared with the whole text of the report. Error state, MemTotal
 * and FileLoadDepth are globals, so several tests check that they return to their earlier values.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "host/exit.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"

namespace {

using testsupport::ExpectFatal;
using tools::Bytes;

class FilesTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    std::snprintf(SaveDir, sizeof SaveDir, "c:\\savegame\\");
    WriteFile("data/DATA.FIL",
              tools::BuildContainer({{"BGPOLICE.FLC", tools::FromText("flc picture")},
                                     {"BGPOLICE", tools::FromText("no extension")},
                                     {"BIG.BIN", Bytes(100000, 0xAB)}}));
    DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
  }
  void TearDown() override {
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    // MemFree is told the size, which must be the one allocated or MemTotal would drift.
    if (LoadBuffer) MemFree(LoadBuffer, kLoadBufferSize);
    LoadBuffer = nullptr;
    GameFolderTest::TearDown();
  }
  // The length comes from LoadedSize, so this works only on data that carry their stored size, as
  // LoadFile's results do.
  static std::string Text(const void* data) {
    return std::string(static_cast<const char*>(data), LoadedSize(data));
  }
};

TEST_F(FilesTest, TrailingFullStopLoadsTheFlcOfThatStem) {
  // With the full stop the name stands for BGPOLICE.FLC; without it, below, the member called
  // exactly BGPOLICE is loaded.
  void* flc = LoadFile(DataDir, "bgpolice.", nullptr, 0);
  EXPECT_EQ(Text(flc), "flc picture");
  void* plain = LoadFile(DataDir, "BGPOLICE", nullptr, 0);
  EXPECT_EQ(Text(plain), "no extension");
  FreeFile(flc);
  FreeFile(plain);
  // Freeing null is allowed and must not upset the load depth checked next.
  FreeFile(nullptr);
  EXPECT_EQ(FileLoadDepth, 0);
}

TEST_F(FilesTest, MaximumAndDestinationBuffer) {
  int32_t before = MemTotal;
  // The maximum cuts the 100000-byte member to 1000 bytes. The block is 1004 bytes because a
  // 4-byte size precedes the data.
  void* part = LoadFile(DataDir, "BIG.BIN", nullptr, 1000);
  EXPECT_EQ(LoadedSize(part), 1000u);
  EXPECT_EQ(MemTotal, before + 1004);
  FreeFile(part);
  EXPECT_EQ(MemTotal, before);

  // The caller's buffer needs the same 4 bytes in front: the result points at dest + 4 and the
  // last byte lands at 4 + 99999 = 100003. Nothing is allocated, so MemTotal stays put.
  std::vector<uint8_t> dest(100004);
  void* data = LoadFile(DataDir, "BIG.BIN", dest.data(), 0);
  EXPECT_EQ(data, dest.data() + 4);
  EXPECT_EQ(LoadedSize(data), 100000u);
  EXPECT_EQ(dest[100003], 0xAB);
  EXPECT_EQ(MemTotal, before);
}

TEST_F(FilesTest, LoadBufferLimitAtItsExactBoundary) {
  // The 4-byte size counts towards the limit, so a file of kLoadBufferSize - 4 bytes just fits and
  // one byte more is fatal.
  LoadBuffer = static_cast<uint8_t*>(MemAlloc(kLoadBufferSize, "load buffer"));
  WriteFile("savegame/FITS.BIN", Bytes(kLoadBufferSize - 4, 1));
  WriteFile("savegame/TOOBIG.BIN", Bytes(kLoadBufferSize - 3, 1));
  void* data = LoadFile(SaveDir, "FITS.BIN", LoadBuffer, 0);
  EXPECT_EQ(LoadedSize(data), kLoadBufferSize - 4);
  EXPECT_EQ(std::string(FilePath), "c:\\savegame\\FITS.BIN");
  EXPECT_EQ(ExpectFatal([] { LoadFile(SaveDir, "TOOBIG.BIN", LoadBuffer, 0); }),
            "Error = File c:\\savegame\\TOOBIG.BIN is too large to load.\n");
}

TEST_F(FilesTest, LoadFailuresAreFatalAndNameTheFile) {
  EXPECT_EQ(ExpectFatal([] { LoadFile(DataDir, "NOPE.BIN", nullptr, 0); }),
            "Error = Unable to open file c:\\data\\NOPE.BIN\n");
  // A plain file adds the system's reason and the bare name to the report; a container member,
  // above, has no such reason to give.
  EXPECT_EQ(ExpectFatal([] { LoadFile(SaveDir, "NOPE.BIN", nullptr, 0); }),
            "Error = Error opening file 'c:\\savegame\\NOPE.BIN' = No such file or directory "
            "(NOPE.BIN)\n");
  EXPECT_EQ(ExpectFatal([] { LoadFile(SaveDir, "MUCH-TOO-LONG.NAME", nullptr, 0); }),
            "Error = Unable to open file c:\\savegame\\MUCH-TOO-LONG.NAME\n");
  // A container cut short after it was opened: the member's data are no longer all there.
  std::filesystem::resize_file(Native("data/DATA.FIL"),
                               std::filesystem::file_size(Native("data/DATA.FIL")) - 10);
  // Taken just before the failing load, to show that the block allocated for it is given back
  // although the load ends in a fatal error.
  int32_t before = MemTotal;
  EXPECT_EQ(ExpectFatal([] { LoadFile(DataDir, "big.bin", nullptr, 0); }),
            "Error = Error reading from c:\\data\\big.bin\n");
  EXPECT_EQ(MemTotal, before);  // the block went back before the report
  EXPECT_EQ(FileLoadDepth, 0);  // the failed loads count as over
}

TEST_F(FilesTest, FatalErrorWithMinusOneDoesNothing) {
  // The code -1 means no error: nothing is armed, no log is written and the call returns.
  FatalError("ignored", -1);
  EXPECT_EQ(ErrorFlag, 0);
  EXPECT_FALSE(Exists("error.log"));
  CheckError();  // nothing pending: returns
}

TEST_F(FilesTest, ErrorLogLinesReplaceTheOldLog) {
  WriteText("error.log", "an old report\nwith two lines\n");
  EXPECT_EQ(ExpectFatal([] { FatalError("Plain failure", 0); }), "Error = Plain failure\n");
  // The first report leaves the error armed and the exit state used; both must be reset before a
  // second report can run in the same process.
  ClearError();
  host::ResetExitState();
  EXPECT_EQ(ExpectFatal([] {
              SetErrorDetail("Attempt to print illegal frame no.", 0x40001F);
              CheckError();
            }),
            "Error = Attempt to print illegal frame no. (0x40001F)\n");
}

TEST_F(FilesTest, ALaterErrorDoesNotCarryAnEarlierDetailValue) {
  // The sprite-frame lookup records a text and detail without arming an error.
  ErrorText = "Attempt to print illegal frame no.";
  // The flag is not armed, so this value is only a leftover. The next report must not end in
  // "(0x7B)".
  ErrorValue = 0x7B;
  CheckError();  // nothing armed
  EXPECT_EQ(ExpectFatal([] { FatalError("Plain failure", 0); }), "Error = Plain failure\n");
}

TEST_F(FilesTest, AnErrorSetOnAnotherThreadIsReportedByCheckError) {
  // Setting an error only records it. The report comes from the thread that calls CheckError, and
  // the join makes sure the error is there by then.
  std::thread([] { SetError("Clip thread failure", 0); }).join();
  EXPECT_NE(ErrorFlag, 0);
  EXPECT_EQ(ExpectFatal([] { CheckError(); }), "Error = Clip thread failure\n");
}

TEST_F(FilesTest, TheReportRunsTheExitHandlers) {
  // Static, because the handler captures nothing, and reset by hand, because a static keeps its
  // value if the test is repeated.
  static bool ran;
  ran = false;
  host::AddExitHandler([] { ran = true; });
  ExpectFatal([] { NewFailed(); });
  EXPECT_TRUE(ran);
  EXPECT_EQ(ReadText("error.log"), "Error = NEW failed within some subroutine\n");
}

TEST_F(FilesTest, HexDumpLayout) {
  uint8_t bytes[20];
  for (int i = 0; i < 20; ++i) bytes[i] = static_cast<uint8_t>(i * 13);
  bytes[0] = 0;
  bytes[1] = 'A';
  bytes[2] = 0x7F;
  bytes[3] = 0x80;
  HexDumpToFile(bytes, "c:\\OPPNBUFF.DMP", 20);
  // Each row begins with the low 32 bits of its address in memory. That differs from run to run,
  // so the expected text is built from the real array.
  auto addr = [&](int offset) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(bytes + offset) & 0xFFFFFFFFu));
    return std::string(buf);
  };
  // In the text column byte 0 shows as '@', 0x7F stays as it is and bytes from 0x80 up become '?'.
  // Twenty bytes give a full row of 16 and a short one of 4, whose hex part is not padded out to
  // the full width.
  std::string expected = addr(0) +
                         ":0000  00 41 7F 80  34 41 4E 5B  68 75 82 8F  9C A9 B6 C3   "
                         "'@A\x7F?4AN[hu" + std::string(6, '?') + "'\r\n" +
                         addr(16) + ":0010  D0 DD EA F7   '" + std::string(4, '?') + "'\r\n";
  EXPECT_EQ(ReadText("OPPNBUFF.DMP"), expected);
}

TEST_F(FilesTest, MemoryAccounting) {
  int32_t before = MemTotal;
  void* block = MemAlloc(100, nullptr);
  ASSERT_NE(block, nullptr);
  // Fresh memory must be filled with zeros, not merely counted.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(static_cast<uint8_t*>(block)[i], 0);
  EXPECT_EQ(MemTotal, before + 100);
  EXPECT_GE(MemPeak, MemTotal);
  MemFree(block, 100);
  EXPECT_EQ(MemTotal, before);
}

}  // namespace
