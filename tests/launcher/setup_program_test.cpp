// The real `setup` against the real `KV`. The launcher does not wait for what it starts, so the
// test makes itself the adoptive parent of the launcher's orphans (a child subreaper): whatever
// the launcher started is this process's child once the launcher has ended, and can be looked
// at through /proc.
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/instance_lock.h"
#include "host/settings_store.h"
#include "launcher/install_key.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Environment;
using testsupport::RunProgram;

const std::string kSetup = std::string(KV_BIN_DIR) + "/setup";
const std::string kGame = std::string(KV_BIN_DIR) + "/KV";
// One box as the programs log it in "boxes": caption, text and buttons with tabs between, then a
// line end. Comparing the whole file with this text proves that just one box was shown.
const std::string kQuestion = "Auto-Run\tWould you like to play KESTRAV?\tYes No\n";

// The processes whose parent is this one.
std::set<pid_t> Children() {
  // A child that has ended but has not been waited for keeps its folder in /proc and still names
  // this process as its parent, so it counts as well. When /proc cannot be opened the set is
  // empty.
  std::set<pid_t> children;
  DIR* proc = ::opendir("/proc");
  if (!proc) return children;
  const std::string self = std::to_string(::getpid());
  while (dirent* e = ::readdir(proc)) {
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    // A process may vanish between the listing and this open; the stream then yields no line and
    // the process is left out.
    std::ifstream status(std::string("/proc/") + e->d_name + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("PPid:", 0) == 0) {
        // The search starts at 5, just past "PPid:", and skips the tab, so a parent of 4321 leaves
        // "4321", compared as text with this process's number.
        if (line.substr(line.find_first_not_of(" \t", 5)) == self)
          children.insert(std::atoi(e->d_name));
        break;
      }
  }
  ::closedir(proc);
  return children;
}

std::string Link(const std::string& path) {
  std::error_code ec;
  return fs::read_symlink(path, ec).string();
}

class SetupProgramTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // Must come before the launcher runs: a process is handed to its adoptive parent at the moment
    // its own parent ends, so one orphaned earlier would not show up in Children().
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    game_ = Native("game");
    disc_ = Native("disc");
    fs::create_directories(game_);
    fs::create_directories(disc_);
    testsupport::CopyFolder(KV_GAME_DIR, game_);
    // The installation holds the game program.
    std::error_code ec;
    // symlink_status looks at the link itself, not its target, so a link that came along with the
    // copied folder is kept; creating it a second time would throw.
    if (!fs::is_symlink(fs::symlink_status(game_ + "/KV", ec))) fs::create_symlink(kGame, game_ + "/KV");
    WriteText("store", *host::StoreText(launcher::kInstallKey, launcher::kInstallPathValue,
                                        launcher::kStringType, game_));
    WriteText("answers", "Yes\n");
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    // XDG_RUNTIME_DIR is the same here as in the test process, because the test itself asks
    // InstanceRunning() about a game started with this environment.
    env_ = {{"XDG_RUNTIME_DIR", folder_},      {"KV_SETTINGS_STORE", Native("store")},
            {"KV_BOX_LOG", Native("boxes")},   {"KV_BOX_ANSWERS", Native("answers")},
            {"SDL_AUDIODRIVER", "dummy"},      {"SDL_VIDEODRIVER", "dummy"},
            {"KV_KEEP_RUNNING", "1"}};
  }
  void TearDown() override {
    // Killing and then reaping leaves no child, running or ended, for the next test to inherit,
    // and no program at work while the base class tears down.
    for (pid_t pid : Children()) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    host::ReleaseInstanceLock();
    GameFolderTest::TearDown();
  }
  // Runs the launcher from the disc and returns its exit status; `started` gets what it left
  // running. Its output goes to a file, which what it starts keeps open.
  int RunSetup(const std::vector<std::string>& args, std::set<pid_t>* started) {
    // Programs the test started itself, and ended ones not yet reaped, are in this first set and
    // so do not count as started by the launcher.
    std::set<pid_t> before = Children();
    // With sh -c the first word after the script is "$0" and the rest are "$@": RunSetup({"-S"})
    // becomes setup -S. The exec puts the launcher in the shell's place, so the exit status is its
    // own, and the appending keeps the output of an earlier run in the same test.
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" >>\"" +
                                                          Native("output") + "\" 2>&1",
                                     kSetup};
    argv.insert(argv.end(), args.begin(), args.end());
    int code = RunProgram(argv, env_, disc_, 60).exitCode;
    started->clear();
    for (pid_t pid : Children())
      if (!before.count(pid)) started->insert(pid);
    return code;
  }
  // An installer on the disc that leaves its working folder in "installer-ran".
  void WriteInstaller() {
    // The script writes to "ran.part" and then renames it, so once "installer-ran" exists its text
    // is complete and a waiting test cannot read half of it.
    WriteText("disc/disk1/setup.exe",
              "#!/bin/sh\npwd > \"" + Native("ran.part") + "\"\nmv \"" + Native("ran.part") +
                  "\" \"" + Native("installer-ran") + "\"\n");
    ASSERT_EQ(::chmod(Native("disc/disk1/setup.exe").c_str(), 0755), 0);
  }
  void UseDisplay(const std::string& display) {
    for (auto& [name, value] : env_)
      if (name == "SDL_VIDEODRIVER") value = "x11";
    env_.push_back({"DISPLAY", display});
  }

  std::string game_;
  std::string disc_;
  Environment env_;
};

TEST_F(SetupProgramTest, WhileTheGameRunsItEndsAtOnceAndStartsNothing) {
  WriteInstaller();
  int output = -1;
  testsupport::ChildGuard game{testsupport::SpawnProgram({kGame}, env_, game_, &output)};
  ASSERT_GT(game.pid, 0);
  ASSERT_TRUE(testsupport::WaitUntil([] { return host::InstanceRunning() == 1; }, 60));

  std::set<pid_t> started;
  EXPECT_EQ(RunSetup({"-S"}, &started), 0);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(RunSetup({}, &started), 0);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(Exists("boxes")) << ReadText("boxes");
  EXPECT_FALSE(Exists("installer-ran"));

  ::kill(game.pid, SIGTERM);
  EXPECT_EQ(testsupport::WaitProgram(game.pid, 60), 0);
  testsupport::ReadAll(output);
}

TEST_F(SetupProgramTest, YesStartsTheGameInItsFolderAndItShowsItsWindow) {
  testsupport::VirtualDisplay display;
  if (!display.Start().empty()) UseDisplay(display.name());

  std::set<pid_t> started;
  ASSERT_EQ(RunSetup({"/s"}, &started), 0);
  EXPECT_EQ(ReadText("boxes"), kQuestion);
  ASSERT_EQ(started.size(), 1u);
  testsupport::ChildGuard game{*started.begin()};
  std::string proc = "/proc/" + std::to_string(game.pid);
  EXPECT_EQ(Link(proc + "/cwd"), game_);
  EXPECT_EQ(fs::canonical(Link(proc + "/exe")), fs::canonical(kGame));
  std::ifstream cmdline(proc + "/cmdline", std::ios::binary);
  std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
  // In cmdline a zero byte ends each argument, so a single zero after the path means that argv has
  // one entry.
  EXPECT_EQ(args, game_ + "/KV" + std::string(1, '\0')) << "the path alone, no arguments";

  if (!display.name().empty())
    EXPECT_NE(display.FindWindow("Kestrav", 60), "") << "no window titled Kestrav";
  else
    EXPECT_TRUE(testsupport::WaitUntil([] { return host::InstanceRunning() == 1; }, 60));

  ::kill(game.pid, SIGTERM);
  EXPECT_EQ(testsupport::WaitProgram(game.pid, 60), 0);
  EXPECT_EQ(ReadText("boxes"), kQuestion) << "the game showed a box";
}

TEST_F(SetupProgramTest, NoStartsNothing) {
  WriteInstaller();
  WriteText("answers", "No\n");
  std::set<pid_t> started;
  EXPECT_EQ(RunSetup({"-S"}, &started), 0);
  EXPECT_EQ(ReadText("boxes"), kQuestion);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(Exists("installer-ran"));
}

TEST_F(SetupProgramTest, WithoutTheSwitchItStartsTheInstallerOrSaysItCannot) {
  WriteInstaller();
  std::set<pid_t> started;
  EXPECT_EQ(RunSetup({"-x", "S"}, &started), 0);
  // The script may have ended already; as it has not been reaped, it still counts.
  EXPECT_EQ(started.size(), 1u);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Exists("installer-ran"); }, 60));
  EXPECT_EQ(ReadText("installer-ran"), disc_ + "\n");
  EXPECT_FALSE(Exists("boxes"));

  fs::remove(Native("disc/disk1/setup.exe"));
  // The installer process of the first run is in RunSetup's earlier set by now, so it does not
  // appear in `started` again.
  EXPECT_EQ(RunSetup({}, &started), 0);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(ReadText("boxes"), "Install\tUnable to find installation program\tOK\n");
}

}  // namespace
