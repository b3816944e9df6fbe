/*
 * Gives each test a private directory under the system's temporary folder to act as the game
 * folder, and turns the end of the process into a C++ exception. SetUp installs Throw as the
 * terminator, RunToExit catches what it throws, and ExpectFatal builds on that to read the log
 * left in the folder. The file helpers resolve their paths through Native, so they need SetUp to
 * have run.
 */
#include "tests/support/game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/exit.h"
#include "host/paths.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/files.h"

namespace testsupport {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void Throw(int code) { throw host::ProcessEnded{code}; }
}  // namespace

void GameFolderTest::SetUp() {
  StateTest::SetUp();
  // mkdtemp overwrites the six X characters in place, so it needs this writable string. If it
  // fails, the assertion leaves SetUp with folder_ still empty, which TearDown checks before
  // deleting.
  std::string templ = (fs::temp_directory_path() / "kvtest-XXXXXX").string();
  char* made = ::mkdtemp(templ.data());
  ASSERT_NE(made, nullptr);
  folder_ = made;
  host::SetGameFolder(folder_);
  host::ResetExitState();
  host::SetTerminator(Throw);
}

void GameFolderTest::UseGameGraphics() {
  CopyFolder(std::string(KV_GAME_DIR) + "/gfx", Native("gfx"));
  std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
  GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsStreamAccess);
  // Set only when the open succeeded, so TearDown does not close a container that this method did
  // not open.
  ownsGfx_ = GfxFfs != nullptr;
}

void GameFolderTest::TearDown() {
  if (ownsGfx_ && GfxFfs) {
    FfsClose(GfxFfs);
    GfxFfs = nullptr;
  }
  ownsGfx_ = false;
  host::ResetExitState();
  host::SetTerminator(nullptr);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of TearDown.
  if (!folder_.empty()) fs::remove_all(folder_, ec);
  StateTest::TearDown();
}

std::string GameFolderTest::Native(const std::string& relative) const {
  // An absolute argument would replace folder_ in the join, so pass paths without a leading slash.
  return (fs::path(folder_) / relative).string();
}

void GameFolderTest::WriteFile(const std::string& relative, const tools::Bytes& data) const {
  fs::path p = Native(relative);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

void GameFolderTest::WriteText(const std::string& relative, const std::string& text) const {
  WriteFile(relative, tools::FromText(text));
}

std::string GameFolderTest::ReadText(const std::string& relative) const {
  // A file that cannot be opened reads as "", the same as an empty one.
  std::ifstream in(Native(relative), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool GameFolderTest::Exists(const std::string& relative) const { return fs::exists(Native(relative)); }

void CopyFolder(const std::string& from, const std::string& to) {
  // Links stay links (the game folder's link to the game program).
  fs::copy(from, to,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing |
               fs::copy_options::copy_symlinks);
}

// Exceptions of other types pass through to the caller.
int RunToExit(const std::function<void()>& body) {
  try {
    body();
  } catch (const host::ProcessEnded& e) {
    return e.code;
  }
  return -1;
}

void OpenGameContainers() {
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
  std::snprintf(FlicsDir, sizeof FlicsDir, "c:\\flics\\");
  DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
  GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsStreamAccess);
  FlicsFfs = FfsOpen("c:\\flics\\DATA.FIL", 2, kFfsStreamAccess);
}

void CompareWithGoldenText(const std::string& picture, const std::string& relative) {
  const std::string golden = std::string(KV_SOURCE_DIR) + "/" + relative;
  if (std::getenv("KV_UPDATE_GOLDEN")) {
    std::ofstream(golden) << picture;
    // The skip, like the assertion below, returns from this helper only; the calling test carries
    // on after the call.
    GTEST_SKIP() << "wrote " << golden;
  }
  std::ifstream in(golden);
  ASSERT_TRUE(in) << golden;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(picture, expected.str()) << relative;
}

std::string ExpectFatal(const std::function<void()>& body) {
  int code = RunToExit(body);
  // A wrong code does not stop the function, so the log is still returned for the caller's own
  // checks.
  EXPECT_EQ(code, 1) << "expected the fatal report";
  std::ifstream in(fs::path(host::GameFolder()) / "error.log", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
