/*
 * Checks the translation of system-style program paths to native ones, then starts real shell
 * scripts to see which path, arguments and working folder they receive. The fixture makes the test
 * folder the working folder, and the scripts report through a file there. A test writes a probe,
 * starts it, then waits for its report.
 */
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "host/programs.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"

namespace {

TEST(ProgramPaths, BackslashesBecomeSlashesAndTheGameProgramItsOwnName) {
  // Only a whole last component equal to KV.EXE, in whatever case, becomes KV: g\kv.Exe gives
  // g/KV, but OLDKV.EXE and KV.EXE.OLD keep their names. A doubled separator stays doubled.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\G\\KV.EXE", "C:/G/KV"},
      {"/opt/kestrav\\KV.EXE", "/opt/kestrav/KV"},
      {"/opt/kestrav/\\KV.EXE", "/opt/kestrav//KV"},
      {"KV.EXE", "KV"},
      {"g\\kv.Exe", "g/KV"},
      {"disk1\\setup.exe", "disk1/setup.exe"},
      {"..\\..\\KV.EXE", "../../KV"},
      {"g\\KV.EXE.OLD", "g/KV.EXE.OLD"},
      {"g\\OLDKV.EXE", "g/OLDKV.EXE"},
      {"KV.EXE\\x", "KV.EXE/x"},
  };
  for (const auto& [system, native] : cases) EXPECT_EQ(host::NativeProgramPath(system), native);
}

// Programs started in a folder of their own, which is the working folder during each test.
class StartProgramTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    // The working folder belongs to the whole process, so TearDown must go back to it before the
    // next test.
    saved_ = buf;
    ASSERT_EQ(::chdir(folder_.c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(::chdir(saved_.c_str()), 0);
    GameFolderTest::TearDown();
  }
  // A program that writes its name as started, its count of arguments and its working folder
  // into "ran" and ends.
  void WriteProbe(const std::string& relative, mode_t mode = 0755) {
    // The report is written under another name and then renamed, so "ran" never exists half
    // written and its presence alone means it is complete.
    WriteText(relative, "#!/bin/sh\necho \"$0|$#|$(pwd)\" > \"" + Native("ran.part") +
                            "\"\nmv \"" + Native("ran.part") + "\" \"" + Native("ran") + "\"\n");
    ASSERT_EQ(::chmod(Native(relative).c_str(), mode), 0);
  }
  // What the probe wrote, once it has; the probe is reaped.
  std::string ProbeRan() {
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Exists("ran"); }, 60));
    // Loops until waitpid finds no child left, so no probe is carried into a later step.
    while (::waitpid(-1, nullptr, 0) > 0) {
    }
    return ReadText("ran");
  }

  std::string saved_;
};

TEST_F(StartProgramTest, StartsThePathAsGivenWithNoArgumentsInTheWorkingFolder) {
  WriteProbe("game/KV");
  ASSERT_TRUE(host::ChangeFolder("game"));
  EXPECT_TRUE(host::StartProgram(folder_ + "\\game\\KV.EXE"));
  EXPECT_EQ(ProbeRan(), folder_ + "/game/KV|0|" + folder_ + "/game\n");
  // Otherwise the second wait would be met by the first probe's report.
  std::filesystem::remove(Native("ran"));

  ASSERT_TRUE(host::ChangeFolder(folder_));
  WriteProbe("disk1/setup.exe");
  EXPECT_TRUE(host::StartProgram("disk1\\setup.exe"));
  EXPECT_EQ(ProbeRan(), "disk1/setup.exe|0|" + folder_ + "\n");
}

TEST_F(StartProgramTest, WhatCannotRunIsNotStarted) {
  WriteProbe("plain", 0644);
  WriteText("folder/KV", "");
  EXPECT_FALSE(host::StartProgram("missing\\KV.EXE"));
  EXPECT_FALSE(host::StartProgram("plain"));   // not executable
  EXPECT_FALSE(host::StartProgram("folder"));  // a folder
  EXPECT_FALSE(host::StartProgram("sh"));      // no search of PATH
  EXPECT_FALSE(host::StartProgram(""));
  WriteProbe("probe");
  // The seven bytes hold a zero after "probe". Cut there, the name would start the executable just
  // written, so it must be refused whole.
  EXPECT_FALSE(host::StartProgram(std::string("probe\0x", 7)));
  EXPECT_FALSE(Exists("ran"));

  EXPECT_FALSE(host::ChangeFolder("missing"));
  EXPECT_FALSE(host::ChangeFolder(""));
  // Cut at its zero byte, this would name a folder that exists.
  EXPECT_FALSE(host::ChangeFolder(std::string("folder\0x", 8)));
  EXPECT_TRUE(host::ChangeFolder(".\\folder"));
}

}  // namespace
