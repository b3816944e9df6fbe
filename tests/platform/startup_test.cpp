// Start-up and shutdown: the real program in damaged copies of the game folder, the system
// initialisation and its exit handlers in this process, the mode loop, the sine table and the
// name-group index.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "world/houses.h"
#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/control_commands.h"
#include "city/deliveries.h"
#include "host/exit.h"
#include "host/host.h"
#include "host/instance_lock.h"
#include "platform/directories.h"
#include "platform/memory.h"
#include "platform/mode_trace.h"
#include "screens/popups.h"
#include "platform/random.h"
#include "platform/balance.h"
#include "platform/screen_buffers.h"
#include "app/startup.h"
#include "app/startup_internal.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"
#include "tools/bytes.h"
#include "world/objects.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameFolderTest;

const std::string kProgram = std::string(KV_BIN_DIR) + "/KV";

std::string ReadFile(const std::string& path) {
  tools::Bytes bytes;
  tools::ReadWholeFile(path, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Replaces the first line that begins with `key` + "=" (removes it when `line` is empty).
void EditLine(const std::string& file, const std::string& key, const std::string& line) {
  tools::Bytes bytes;
  ASSERT_TRUE(tools::ReadWholeFile(file, bytes)) << file;
  std::string text(bytes.begin(), bytes.end());
  size_t at = text.find("\n" + key + "=");
  ASSERT_NE(at, std::string::npos) << key;
  size_t begin = at + 1, end = text.find("\r\n", begin);
  if (line.empty()) text.erase(begin, end + 2 - begin);
  else text.replace(begin, end - begin, line);
  ASSERT_TRUE(tools::WriteFileAtomically(file, tools::FromText(text))) << file;
}

// A copy of the default game folder whose user settings spell one switch in lower case, which
// the game writes back as "Yes": so the file tells whether it was rewritten.
class GameCopyTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
    fs::remove(Native("error.log"));
    EditLine(UserFile(), "AutoScroll", "AutoScroll=yes");
  }

 public:
  std::string UserFile() const { return Native("settings/SYSTEM.INI"); }
  std::string InstallFile() const { return Native("settings/INSTALL.DAT"); }
  bool SettingsRewritten() const {
    return ReadFile(UserFile()).find("AutoScroll=Yes\r\n") != std::string::npos;
  }
};

struct BrokenFolder {
  const char* name;
  std::function<void(const GameCopyTest&, const std::string& folder)> breakIt;
  const char* log;
  bool rewritten;  // the failure comes after the user settings were read
};

void PrintTo(const BrokenFolder& c, std::ostream* os) { *os << c.name; }

class BrokenFolderTest : public GameCopyTest,
                         public ::testing::WithParamInterface<BrokenFolder> {};

TEST_P(BrokenFolderTest, TheProgramReportsTheFaultAndEndsWithCode1) {
  const BrokenFolder& c = GetParam();
  c.breakIt(*this, folder_);
  testsupport::ProgramRun run = testsupport::RunProgram(
      {kProgram},
      {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}},
      folder_, 60);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(ReadFile(Native("error.log")), c.log);
  EXPECT_EQ(SettingsRewritten(), c.rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFolderTest,
    ::testing::Values(
        BrokenFolder{"NoInstallationFile",
                     [](const GameCopyTest& t, const std::string&) {
                       fs::remove(t.InstallFile());
                     },
                     "Error = Unable to locate INSTALL.DAT file\n", false},
        BrokenFolder{"MissingInstallationKey",
                     [](const GameCopyTest& t, const std::string&) {
                       EditLine(t.InstallFile(), "GFXPath", "");
                     },
                     "Error = Error reading INSTALL.DAT for GFXPath\n", false},
        BrokenFolder{"LanguageOutOfRange",
                     [](const GameCopyTest& t, const std::string&) {
                       EditLine(t.InstallFile(), "Language", "Language=5");
                     },
                     "Error = Error reading INSTALL.DAT for Language\n", false},
        BrokenFolder{"MissingGraphicsContainer",
                     [](const GameCopyTest&, const std::string& f) {
                       fs::remove(fs::path(f) / "gfx" / "DATA.FIL");
                     },
                     "Error = Problem opening GFX FFS using C:\\gfx\\DATA.FIL\n", false},
        BrokenFolder{"MissingSpeechContainer",
                     [](const GameCopyTest&, const std::string& f) {
                       fs::remove(fs::path(f) / "sfx" / "eng" / "DATA.FIL");
                     },
                     "Error = Problem opening LFX FFS using C:\\sfx\\ENG\\DATA.FIL\n", false},
        BrokenFolder{"MissingUserSetting",
                     [](const GameCopyTest& t, const std::string&) {
                       EditLine(t.UserFile(), "ScrollSpeed", "");
                     },
                     "Error = Error during reading variables for ScrollSpeed\n", false},
        BrokenFolder{"ShortPaletteAfterTheSettings",
                     [](const GameCopyTest&, const std::string& f) {
                       fs::resize_file(fs::path(f) / "palettes" / "SYSTEM.COL", 100);
                     },
                     "Error = Palette file C:\\palettes\\SYSTEM.COL is too short\n", true}),
    [](const ::testing::TestParamInfo<BrokenFolder>& info) { return info.param.name; });

// The system initialisation in this process, on the manual clock, and its exit handlers.
class InitGameTest : public GameCopyTest {
 protected:
  void SetUp() override {
    GameCopyTest::SetUp();
    host::ConfigureHost(host::HeadlessOptions());
    MemTotal = 12345;  // what a game before left counted: InitGame counts afresh
    messageRing_ = MessageRing;
    teamData_ = TeamData;
  }
  // The program's shutdown stops the clock; the exit handlers leave the records without the
  // stores they had before start-up gave them blocks of their own.
  void TearDown() override {
    StopTimer();
    MessageRing = messageRing_;
    TeamData = teamData_;
    GameCopyTest::TearDown();
  }
  MessageRecord* messageRing_ = nullptr;
  TeamRecord* teamData_ = nullptr;
};

TEST_F(InitGameTest, AllocatesTheFixedBuffersAndTheExitHandlersGiveEverythingBack) {
  ASSERT_EQ(InitGame(), 1);
  EXPECT_NE(SfxFfs, nullptr);
  EXPECT_NE(LfxFfs, nullptr);
  EXPECT_NE(GfxFfs, nullptr);
  EXPECT_NE(FlicsFfs, nullptr);
  EXPECT_NE(DataFfs, nullptr);
  EXPECT_STREQ(LangSfxDir, "C:\\sfx\\ENG\\");
  EXPECT_NE(TeamData, nullptr);
  for (DeliveryOrder* ring : DeliveryBuffers) EXPECT_NE(ring, nullptr);
  EXPECT_NE(MessageRing, nullptr);
  EXPECT_NE(MessageBuffer, nullptr);
  EXPECT_NE(TalkBuffer, nullptr);
  ASSERT_NE(SineTable, nullptr);
  EXPECT_EQ(SineTable[128], 32767);
  for (uint8_t* block : NetInBuffers) {
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + kNetBufferSize, [](uint8_t b) { return b == 0x55; }));
  }
  EXPECT_NE(WorkBuffer, nullptr);
  EXPECT_EQ(fStopClock, 0);
  EXPECT_EQ(RndSeed, kRndSeedStart);
  EXPECT_EQ(RndSeed2, kRndSeed2Start);
  EXPECT_EQ(GameWindowMode, 1);
  EXPECT_EQ(ModeDepth, 0);
  EXPECT_EQ(ShownPointerSprite, -1);
  EXPECT_EQ(ProtoOppn.htk, 1) << "the template record is initialised";
  EXPECT_GT(MemTotal, 0);

  // A normal end runs the handlers in reverse: the network, FreeAll, the palettes, and last the
  // user settings are written.
  EXPECT_EQ(testsupport::RunToExit([] { host::ExitProgram(0); }), 0);
  EXPECT_EQ(MemTotal, 0) << "every counted block was returned";
  EXPECT_EQ(DataFfs, nullptr);
  EXPECT_EQ(SineTable, nullptr);
  for (DeliveryOrder* ring : DeliveryBuffers) EXPECT_EQ(ring, nullptr);
  EXPECT_TRUE(SettingsRewritten());
}

TEST_F(InitGameTest, AnObjectRecordOfAnotherSizeIsFatal) {
  CheckOppnSize(456);
  EXPECT_EQ(testsupport::ExpectFatal([] { CheckOppnSize(460); }),
            "Error = OPPN structure size differs: 460 bytes, not 456\n");
}

TEST(SineTableTest, AFullTurnThenTheFirstQuarterAgain) {
  std::vector<int16_t> table(kSineEntries);
  FillSineTable(table.data());
  EXPECT_EQ(table[0], 0);
  EXPECT_EQ(table[128], 32767);
  EXPECT_EQ(table[256], 0);
  EXPECT_EQ(table[384], -32767);
  EXPECT_EQ(table[64], 23170);   // 32768 x sin(pi / 4), truncated
  EXPECT_EQ(table[448], -23170);
  EXPECT_EQ(*std::max_element(table.begin(), table.end()), 32767);
  EXPECT_EQ(*std::min_element(table.begin(), table.end()), -32767);
  for (int32_t i = 0; i < kSineEntries - kSineTurn; ++i)
    ASSERT_EQ(table[kSineTurn + i], table[i]) << "entry " << kSineTurn + i;
}

TEST(NameGroupTest, EachGroupStartsAfterTheNullThatEndsTheOneBefore) {
  // Groups {"", "A"}, {"B", "C"}, {} and {"D"}.
  const char* const list[] = {"", "A", nullptr, "B", "C", nullptr, nullptr, "D", nullptr};
  int32_t starts[5] = {-1, -1, -1, -1, -1};
  BuildNameGroups(list, 4, starts, 5);  // one entry past the last group
  EXPECT_EQ(std::vector<int32_t>(starts, starts + 5), (std::vector<int32_t>{0, 3, 6, 7, 9}));
  int32_t exact[4] = {-1, -1, -1, -1};
  BuildNameGroups(list, 4, exact, 4);
  EXPECT_EQ(std::vector<int32_t>(exact, exact + 4), (std::vector<int32_t>{0, 3, 6, 7}));
}

// The mode loop over the game's own rows, with handlers that record what they saw.
struct Seen {
  int32_t mode, function, windowMode, mapRuns, viewWidth, modeChangeRequest;
  bool statusCleared;
  int32_t scrollX, scrollY, originX, originY;
};
std::vector<Seen> seen;
HOUSE centreHouse{};
int32_t houseDataRuns = 0;

void Record() {
  seen.push_back({CurrentMode, CurrFunction, GameWindowMode, MapRuns, ViewRect.width,
                  ModeChangeRequest, StatusText == nullptr, ScrollDeltaX, ScrollDeltaY, Xorigin,
                  Yorigin});
  StatusText = "left over";
}

class ModeLoopTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::copy(GameModes, GameModes + kModeCount, modes_);
    seen.clear();
    houseDataRuns = 0;
  }
  GameMode modes_[kModeCount];
};

TEST_F(ModeLoopTest, RunsTheTitleThenTheMainMenuAndEndsAtExit2Dos) {
  modes_[kModeShowTitle].handler = [] { Record(); PopMode(); };
  modes_[kModeMainMenu].handler = [] { Record(); PopMode(); };
  SetMode(kModeMainMenu);
  SetMode(kModeShowTitle);
  RunModeLoop(modes_);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].mode, kModeShowTitle);
  EXPECT_EQ(seen[1].mode, kModeMainMenu);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.function, 10);
    EXPECT_EQ(s.windowMode, 1);
    EXPECT_EQ(s.mapRuns, 0);
    EXPECT_EQ(s.viewWidth, 0) << "a full-screen mode leaves no map view";
    EXPECT_EQ(s.modeChangeRequest, 0);
  }
  EXPECT_TRUE(seen[1].statusCleared) << "the status text is cleared after each handler";
  EXPECT_EQ(CurrentMode, kModeExit2Dos);
  EXPECT_EQ(ModeDepth, 0);
  EXPECT_EQ(ModeChangeRequest, 0);
}

// With a trace file named, each mode is written as it starts and once as it first waits for
// input, after what the file held; a mode that never waits has no wait line.
TEST_F(ModeLoopTest, TheTraceNamesEachModeAsItStartsAndAsItFirstWaits) {
  host::HostOptions options = host::HeadlessOptions();
  options.modeTrace = Native("trace.txt");
  host::ConfigureHost(options);
  WriteText("trace.txt", "earlier run\n");
  modes_[kModeShowTitle].handler = [] {
    TraceModeWaiting();
    TraceModeWaiting();
    PopMode();
  };
  modes_[kModeMainMenu].handler = [] { PopMode(); };
  SetMode(kModeMainMenu);
  SetMode(kModeShowTitle);
  RunModeLoop(modes_);
  host::ConfigureHost(host::HeadlessOptions());
  EXPECT_EQ(ReadText("trace.txt"), "earlier run\nstart ShowTitle\nwait ShowTitle\nstart MainMenu\n");
}

TEST_F(ModeLoopTest, APendingViewCentreBecomesAScrollFromTheUnchangedOrigin) {
  // A panel screen asks for the view to be centred on a house and leaves for another mode.
  modes_[kModeHouseData].handler = [] {
    Record();
    if (++houseDataRuns == 1) {
      Xorigin = 96;
      Yorigin = 40;
      PendingViewCentre = &centreHouse;
      SetMode(kModeMainMenu);
    } else {
      PopMode();
    }
  };
  modes_[kModeMainMenu].handler = [] { Record(); PopMode(); };
  SetMode(kModeHouseData);
  RunModeLoop(modes_);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].mapRuns, 1);
  EXPECT_EQ(seen[0].windowMode, 0);
  EXPECT_EQ(seen[0].viewWidth, 800 - 416);
  EXPECT_EQ(seen[1].mode, kModeMainMenu);
  // The centring the next mode's view width gives, as a scroll from the unchanged origin.
  const int32_t keptX = Xorigin, keptY = Yorigin;
  SetViewLayout(GameModes[kModeMainMenu].panelWidth);
  SetViewOrigin(centreHouse.x - HOUSES[0].width / 2, centreHouse.y - HOUSES[0].depth / 2, kModeMainMenu);
  EXPECT_EQ(seen[1].scrollX, Xorigin - 96);
  EXPECT_EQ(seen[1].scrollY, Yorigin - 40);
  Xorigin = keptX;
  Yorigin = keptY;
  EXPECT_EQ(seen[1].originX, 96);
  EXPECT_EQ(seen[1].originY, 40);
  EXPECT_EQ(PendingViewCentre, nullptr);
  EXPECT_EQ(seen[2].mode, kModeHouseData);
  EXPECT_EQ(CurrentMode, kModeExit2Dos);
}

}  // namespace
