// The launcher against a system of its own: whether the game runs, the settings store's text,
// the command line, the answer to the question and the programs and folders that exist, against
// the boxes shown, the programs started (with the working folder of each) and the exit status.
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/settings_store.h"
#include "launcher/install_key.h"
#include "launcher/setup.h"

namespace {

using host::BoxAnswer;
using host::BoxButtons;

// The disc's root, where the launcher starts.
constexpr const char* kDisc = "D:\\";

// Stands in for the system that SetupMain() drives: a test fills in the state at the top, and the
// overrides answer from it and record boxes and starts in the order they happen. Programs and
// folders are plain strings, matched exactly as passed; nothing resolves a path against `folder`.
class FakeSystem final : public launcher::SetupSystem {
 public:
  bool running = false;
  // nullopt means there is no store at all, which differs from a store whose text lacks the key.
  std::optional<std::string> store;
  BoxAnswer answer = BoxAnswer::kNone;
  std::set<std::string> present;  // programs and folders that exist

  std::string folder = kDisc;
  std::vector<std::string> boxes;    // "caption|text|buttons"
  std::vector<std::string> started;  // "program in folder"

  bool GameRunning() override { return running; }
  // The key is looked up by the real FindStoreKey(), so the cases exercise the reading of the
  // store's text too, damaged text included.
  std::optional<host::StoreKey> OpenKey(std::string_view key) override {
    if (!store) return std::nullopt;
    return host::FindStoreKey(*store, key);
  }
  // A box with OK alone answers kOk whatever `answer` says; `answer` serves the question only.
  BoxAnswer Ask(const char* caption, const char* text, BoxButtons buttons) override {
    boxes.push_back(std::string(caption) + "|" + text + "|" +
                    (buttons == BoxButtons::kOk ? "OK" : "Yes No"));
    return buttons == BoxButtons::kOk ? BoxAnswer::kOk : answer;
  }
  // A failed change leaves `folder` as it was, which is why a game started after one is recorded
  // in "D:\".
  bool ChangeFolder(std::string_view path) override {
    if (!present.count(std::string(path))) return false;
    folder = path;
    return true;
  }
  // A refused start is not recorded, so `started` lists successes alone. The folder noted is the
  // current one, which shows whether ChangeFolder() came first, as in "C:\G\KV.EXE in C:\G".
  bool Start(std::string_view program) override {
    if (!present.count(std::string(program))) return false;
    started.push_back(std::string(program) + " in " + folder);
    return true;
  }
};

std::string Store(const std::string& path, const char* type = launcher::kStringType) {
  return *host::StoreText(launcher::kInstallKey, launcher::kInstallPathValue, type, path);
}

const std::string kQuestion = "Auto-Run|Would you like to play KESTRAV?|Yes No";
const std::string kNoInstaller = "Install|Unable to find installation program|OK";
const std::string kInstaller = "disk1\\setup.exe";
const std::string kInstallerStarted = "disk1\\setup.exe in D:\\";
// Holds the installer as well as the game, so a case that starts one of them shows the launcher's
// choice, not merely what happened to exist.
const std::set<std::string> kInstalled = {"C:\\G", "C:\\G\\KV.EXE", kInstaller};

// Tokens(3, "-x") gives "-x -x -x": a blank goes before each token but the first, and a count of 0
// gives an empty line.
std::string Tokens(int count, const std::string& token) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? " " : "") + token;
  return line;
}

struct Case {
  const char* name;
  // Given
  bool running;
  std::optional<std::string> store;
  std::string commandLine;
  BoxAnswer answer;
  std::set<std::string> present;
  // Expected
  std::vector<std::string> boxes;
  std::vector<std::string> started;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& Cases() {
  // Marks the length limit: a path of 127 characters is used, but with one more the value reads as
  // none. That case then expects no question and the installer, though the longer folder and its
  // game are both listed as present.
  static const std::string k127(127, 'p');
  // The values follow the order of Case's fields. In the zero-byte case the length 9 is given
  // because "C:\G", the zero and "junk" make 4 + 1 + 4 bytes; without it the string would stop at
  // the zero and the junk would never reach the launcher. A path that ends in a backslash gets
  // "KV.EXE" with no second one, and an empty path leaves "KV.EXE" alone, run where the launcher
  // stands, in "D:\".
  static const std::vector<Case> cases = {
      // The switch.
      {"DashSAsksAndStartsTheGame", false, Store("C:\\G"), "-S", BoxAnswer::kYes, kInstalled,
       {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},
      {"SlashLowerSIsTheSwitch", false, Store("C:\\G"), "/s", BoxAnswer::kYes, kInstalled,
       {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},
      {"DashSWithMoreLettersIsTheSwitch", false, Store("C:\\G"), "-Sxyz", BoxAnswer::kYes,
       kInstalled, {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},
      {"SwitchAmongOtherTokens", false, Store("C:\\G"), "  /q  foo -s  ", BoxAnswer::kYes,
       kInstalled, {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},
      {"DashXIsNotTheSwitch", false, Store("C:\\G"), "-x", BoxAnswer::kYes, kInstalled, {},
       {kInstallerStarted}},
      {"SWithoutDashIsNotTheSwitch", false, Store("C:\\G"), "S", BoxAnswer::kYes, kInstalled, {},
       {kInstallerStarted}},
      {"DashAloneAndDoubleDashAreNotTheSwitch", false, Store("C:\\G"), "- S --S", BoxAnswer::kYes,
       kInstalled, {}, {kInstallerStarted}},
      {"WithoutTheSwitchTheInstallerStartsEvenWhenInstalled", false, Store("C:\\G"), "",
       BoxAnswer::kYes, kInstalled, {}, {kInstallerStarted}},
      {"TenThousandBlanks", false, Store("C:\\G"), std::string(10000, ' '), BoxAnswer::kYes,
       kInstalled, {}, {kInstallerStarted}},
      {"AThousandTokensWithoutTheSwitch", false, Store("C:\\G"), Tokens(1000, "-x"),
       BoxAnswer::kYes, kInstalled, {}, {kInstallerStarted}},
      {"AThousandTokensEndingInTheSwitch", false, Store("C:\\G"), Tokens(999, "-x") + " -S",
       BoxAnswer::kYes, kInstalled, {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},

      // The game already runs: nothing at all.
      {"GameRunningWithTheSwitch", true, Store("C:\\G"), "-S", BoxAnswer::kYes, kInstalled, {}, {}},
      {"GameRunningWithoutTheSwitch", true, Store("C:\\G"), "", BoxAnswer::kYes, kInstalled, {},
       {}},

      // The answer.
      {"NoStartsNothing", false, Store("C:\\G"), "-S", BoxAnswer::kNo, kInstalled, {kQuestion},
       {}},
      {"AClosedQuestionStartsNothing", false, Store("C:\\G"), "-S", BoxAnswer::kNone, kInstalled,
       {kQuestion}, {}},

      // The installation path.
      {"TrailingBackslashGetsOnlyTheName", false, Store("C:\\G\\"), "-S", BoxAnswer::kYes,
       {"C:\\G\\", "C:\\G\\KV.EXE"}, {kQuestion}, {"C:\\G\\KV.EXE in C:\\G\\"}},
      {"EmptyPathStartsTheGameInTheCurrentFolder", false, Store(""), "-S", BoxAnswer::kYes,
       {"KV.EXE"}, {kQuestion}, {"KV.EXE in D:\\"}},
      {"AFolderThatCannotBeEnteredIsIgnored", false, Store("C:\\G"), "-S", BoxAnswer::kYes,
       {"C:\\G\\KV.EXE"}, {kQuestion}, {"C:\\G\\KV.EXE in D:\\"}},
      {"PathOf127CharactersIsUsed", false, Store(k127), "-S", BoxAnswer::kYes,
       {k127, k127 + "\\KV.EXE"}, {kQuestion}, {k127 + "\\KV.EXE in " + k127}},
      {"PathOf128CharactersReadsAsNone", false, Store(k127 + "p"), "-S", BoxAnswer::kYes,
       {k127 + "p", k127 + "p\\KV.EXE", kInstaller}, {}, {kInstallerStarted}},
      {"ValueEndsAtItsFirstZero", false, Store(std::string("C:\\G\0junk", 9)), "-S",
       BoxAnswer::kYes, kInstalled, {kQuestion}, {"C:\\G\\KV.EXE in C:\\G"}},
      {"NonAsciiBytesArePassedOn", false, Store("C:\\Jeux\xc9t\xe9"), "-S", BoxAnswer::kYes,
       {"C:\\Jeux\xc9t\xe9", "C:\\Jeux\xc9t\xe9\\KV.EXE"}, {kQuestion},
       {"C:\\Jeux\xc9t\xe9\\KV.EXE in C:\\Jeux\xc9t\xe9"}},
      {"ALeavingPathIsWhatTheValueSays", false, Store("..\\..\\G"), "-S", BoxAnswer::kYes,
       {"..\\..\\G\\KV.EXE"}, {kQuestion}, {"..\\..\\G\\KV.EXE in D:\\"}},

      // No usable installation record: the installer.
      {"NoStore", false, std::nullopt, "-S", BoxAnswer::kYes, kInstalled, {}, {kInstallerStarted}},
      {"StoreWithoutTheKey", false, std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n"
                                                "Install Path=REG_SZ:C:\\G\n"),
       "-S", BoxAnswer::kYes, kInstalled, {}, {kInstallerStarted}},
      {"KeyWithoutTheValue", false,
       "[" + std::string(launcher::kInstallKey) + "]\nOther=REG_SZ:C:\\G\n", "-S",
       BoxAnswer::kYes, kInstalled, {}, {kInstallerStarted}},
      {"ValueOfAnotherType", false, Store("00000001", "REG_DWORD"), "-S", BoxAnswer::kYes,
       kInstalled, {}, {kInstallerStarted}},
      {"DamagedStore", false, std::string("\x01\xff[garbage\n==:\n"), "-S", BoxAnswer::kYes,
       kInstalled, {}, {kInstallerStarted}},

      // Nothing can be started.
      {"TheGameCannotBeStarted", false, Store("C:\\G"), "-S", BoxAnswer::kYes,
       {"C:\\G", kInstaller}, {kQuestion}, {}},
      {"TheInstallerCannotBeStarted", false, Store("C:\\G"), "", BoxAnswer::kYes,
       {"C:\\G", "C:\\G\\KV.EXE"}, {kNoInstaller}, {}},
      {"NoStoreAndNoInstaller", false, std::nullopt, "-S", BoxAnswer::kYes, {}, {kNoInstaller},
       {}},
  };
  return cases;
}

class SetupTable : public ::testing::TestWithParam<Case> {};

TEST_P(SetupTable, AsksStartsAndEnds) {
  const Case& c = GetParam();
  FakeSystem system;
  system.running = c.running;
  system.store = c.store;
  system.answer = c.answer;
  system.present = c.present;
  // Status 0 is expected in all cases, also when neither the game nor the installer can be
  // started; the outcome shows only in the boxes and the starts.
  EXPECT_EQ(launcher::SetupMain(system, c.commandLine), 0);
  // Whole vectors are compared, so an extra box, a missing one or a different order fails the
  // case.
  EXPECT_EQ(system.boxes, c.boxes);
  EXPECT_EQ(system.started, c.started);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetupTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // This becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
