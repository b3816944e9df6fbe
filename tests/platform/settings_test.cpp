/*
 * Checks how the start-up settings are read, rejected and written back: INSTALL.DAT for the
 * directories, SYSTEM.INI for the player's options, and RQ.INI inside DATA.FIL for the game
 * balance. The fixture writes good files first; a test then damages or replaces one of them,
 * usually with the line editing helpers, and runs Start or StartFails. Start must read the
 * installation first, because the container's path is built from DataDir. The results land in
 * globals that outlive a load, so tests that load repeatedly reset tables or close the container
 * in between.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/game_globals.h"
#include "host/exit.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/settings.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"
#include "tools/gen_balance.h"
#include "tools/gen_settings.h"

namespace {

using testsupport::ExpectFatal;

std::string AsText(const tools::Bytes& b) { return std::string(b.begin(), b.end()); }

// Ends each line with CR LF, the line ending that EditLine searches for.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Replaces the first line of `section` that begins with `key` + "=" by what `edit` makes of it;
// an empty result removes the line.
std::string EditLine(std::string text, const std::string& section, const std::string& key,
                     const std::function<std::string(const std::string&)>& edit) {
  // The search for the key starts at the header but does not stop at the next section, so the key
  // has to be present in the section named. The CR LF that closes the header also serves as the
  // line start for a key directly below it.
  size_t head = text.find("[" + section + "]\r\n");
  EXPECT_NE(head, std::string::npos) << section;
  size_t at = text.find("\r\n" + key + "=", head);
  EXPECT_NE(at, std::string::npos) << key;
  // Skips the CR LF that was matched in front of the key, so that begin and end enclose the line
  // without its line ending.
  size_t begin = at + 2, end = text.find("\r\n", begin);
  std::string line = edit(text.substr(begin, end - begin));
  // Removing a line takes its CR LF along, so no blank line stays behind. A replacement may itself
  // contain CR LF, which is how tests insert extra lines.
  if (line.empty()) text.erase(begin, end + 2 - begin);
  else text.replace(begin, end - begin, line);
  return text;
}
std::string RemoveLine(const std::string& text, const std::string& section,
                       const std::string& key) {
  return EditLine(text, section, key, [](const std::string&) { return std::string(); });
}
std::string SetLine(const std::string& text, const std::string& section, const std::string& key,
                    const std::string& value) {
  return EditLine(text, section, key, [&](const std::string&) { return key + "=" + value; });
}
// Cuts from the last comma on: "Diner1=4,5,6" becomes "Diner1=4,5".
std::string DropLastValue(const std::string& line) { return line.substr(0, line.rfind(',')); }
// Changes the first occurrence, which must exist: replace throws std::out_of_range when find
// returns npos.
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Lets a test tell a file that was replaced by another from one that is still the same file, even
// when the text is equal.
ino_t Inode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_ino;
}

class SettingsTest : public testsupport::GameFolderTest {
 protected:
  // Leaves a complete set of valid files, so a test needs to write just the one it is about.
  void SetUp() override {
    GameFolderTest::SetUp();
    WriteFile("settings/INSTALL.DAT", tools::InstallFileText());
    WriteFile("settings/SYSTEM.INI", tools::UserSettingsText());
    SetBalance(Plain());
  }
  void TearDown() override {
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    GameFolderTest::TearDown();
  }
  static std::string Plain() { return AsText(tools::BalanceFileText()); }
  void SetBalance(const std::string& text) { SetBalanceBytes(tools::FromText(text)); }
  void SetBalanceBytes(const tools::Bytes& bytes) { SetData({{"RQ.INI", bytes}}); }
  // The old container is closed and DataFfs cleared before DATA.FIL is rewritten. Start opens a
  // container just when DataFfs is null, so without this the next Start would go on with the old
  // handle.
  void SetData(std::vector<tools::Member> members) {
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    WriteFile("data/DATA.FIL", tools::BuildContainer(std::move(members)));
  }
  // Start-up as far as the settings: installation, the data container, the settings files.
  void Start() {
    // Sets DataDir, which the next line needs to find the container.
    ReadInstallation();
    std::string container = std::string(DataDir) + "DATA.FIL";
    if (!DataFfs) DataFfs = FfsOpen(container.c_str(), 2, kFfsStreamAccess);
    // A failed ASSERT returns from Start alone, so ReadSettings is not run without a container,
    // but the calling test goes on.
    ASSERT_NE(DataFfs, nullptr);
    ReadSettings();
  }
  // Returns the text logged by the fatal error, then clears the error and the exit state so that
  // the next case in a loop can fail afresh. A container opened before the failure stays open
  // until SetData or TearDown closes it.
  std::string StartFails() {
    std::string log = ExpectFatal([this] { Start(); });
    ClearError();
    host::ResetExitState();
    return log;
  }
};

// A valid INSTALL.DAT, line by line. The failure cases find a line by its whole text, so a change
// here must be repeated in their drop fields.
const std::vector<std::string> kInstall = {
    "[PATHS]",        "Installation=Normal", "MainPath=C:\\", "CDPath=C:\\",
    "GFXPath=C:\\",   "InstallPath=C:\\kv", "Language=2"};

TEST_F(SettingsTest, InstallationBuildsTheWorkingDirectories) {
  // A path written without its trailing backslash gives the same directories as one with it.
  for (const char* end : {"", "\\"}) {
    SCOPED_TRACE(std::string("paths ending in '") + end + "'");
    // Three different roots show which path each directory comes from: settings and savegame from
    // MainPath, flics from CDPath, and the other four from GFXPath.
    WriteText("settings/INSTALL.DAT",
              Lines({"[PATHS]", "Installation=Full", std::string("MainPath=C:\\main") + end,
                     std::string("CDPath=C:\\cd") + end, std::string("GFXPath=C:\\art") + end,
                     "InstallPath=C:\\", "Language=3"}));
    ReadInstallation();
    EXPECT_STREQ(MainPath, "C:\\main\\");
    EXPECT_STREQ(SettingsDir, "C:\\main\\settings\\");
    EXPECT_STREQ(SaveDir, "C:\\main\\savegame\\");
    EXPECT_STREQ(DataDir, "C:\\art\\data\\");
    EXPECT_STREQ(PaletteDir, "C:\\art\\palettes\\");
    EXPECT_STREQ(SfxDir, "C:\\art\\sfx\\");
    EXPECT_STREQ(GfxDir, "C:\\art\\gfx\\");
    EXPECT_STREQ(FlicsDir, "C:\\cd\\flics\\");
    EXPECT_EQ(Language, 3);
  }
}

TEST_F(SettingsTest, InstallationFailuresNameTheKey) {
  struct Case {
    std::string drop;     // the line left out
    std::string replace;  // ... or put in its place
    std::string error;
  };
  // An empty replace just leaves the line out. A key without "=" counts as missing, and the
  // languages 5 and -1 are out of range. The long GFXPath has 3 + 196 = 199 characters, so its
  // closing backslash would be the 200th, one more than a path may hold.
  const Case cases[] = {
      {"[PATHS]", "", "Error reading INSTALL.DAT for PATHS"},
      {"Installation=Normal", "", "Error reading INSTALL.DAT for Installation"},
      {"MainPath=C:\\", "", "Error reading INSTALL.DAT for MainPath"},
      {"MainPath=C:\\", "MainPath C:\\", "Error reading INSTALL.DAT for MainPath"},
      {"CDPath=C:\\", "", "Error reading INSTALL.DAT for CDPath"},
      {"GFXPath=C:\\", "", "Error reading INSTALL.DAT for GFXPath"},
      {"InstallPath=C:\\kv", "", "Error reading INSTALL.DAT for InstallPath"},
      {"Language=2", "", "Error reading INSTALL.DAT for Language"},
      {"Language=2", "Language=5", "Error reading INSTALL.DAT for Language"},
      {"Language=2", "Language=-1", "Error reading INSTALL.DAT for Language"},
      // No room for the backslash that ends a path.
      {"GFXPath=C:\\", "GFXPath=C:\\" + std::string(196, 'a'),
       "Error reading INSTALL.DAT for GFXPath"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop + " -> " + c.replace);
    std::vector<std::string> lines;
    for (const std::string& line : kInstall)
      if (line != c.drop) lines.push_back(line);
      else if (!c.replace.empty()) lines.push_back(c.replace);
    WriteText("settings/INSTALL.DAT", Lines(lines));
    EXPECT_EQ(StartFails(), "Error = " + c.error + "\n");
  }
  // With no file at all the message is a different one and names no key.
  std::filesystem::remove(Native("settings/INSTALL.DAT"));
  EXPECT_EQ(StartFails(), "Error = Unable to locate INSTALL.DAT file\n");
}

// Installation paths up to the 199 characters an installation may hold reach their files.
TEST_F(SettingsTest, LongInstallationPathsReachTheirFiles) {
  // The drive "C:\" and the final backslash take 4 characters, so 199 gives a folder name of 195.
  // The limit includes that backslash, and the directories built from the path are longer still:
  // SettingsDir reaches 199 + 9 = 208 characters.
  for (size_t length : {107u, 108u, 150u, 199u}) {
    SCOPED_TRACE(length);
    // "C:\" + name + "\" is the whole path.
    std::string name(length - 4, 'p');
    WriteFile(name + "/settings/SYSTEM.INI", tools::UserSettingsText());
    WriteFile(name + "/data/DATA.FIL", tools::BuildContainer({{"RQ.INI", tools::BalanceFileText()}}));
    std::string path = "C:\\" + name + "\\";
    WriteText("settings/INSTALL.DAT",
              Lines({"[PATHS]", "Installation=Full", "MainPath=" + path, "CDPath=" + path,
                     "GFXPath=" + path, "InstallPath=C:\\", "Language=0"}));
    // Each length has its own DATA.FIL in its own folder; closing the last one makes Start open
    // the container through the new DataDir.
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    Start();
    EXPECT_EQ(std::string(SettingsDir), path + "settings\\");
    EXPECT_EQ(ScrollSpeed, 3);
  }
}

TEST_F(SettingsTest, UserSettingsAreReadAsTyped) {
  // Covers the accepted spellings: yes and no in different cases, a number with a plus sign, and a
  // hexadecimal one, where 0x40 gives 64. An empty flag or a word such as "On" reads as off and is
  // not an error.
  WriteText("settings/SYSTEM.INI",
            Lines({"[FLAGS]", "AutoScroll=YES", "UndesFlics=no", "ScrollSpeed=+5",
                   "MusicVolume=0x40", "PauseWait=yes", "CDFlics=", "IgnoreHelpMessages=On",
                   "IgnoreHelpBox=Yes", "PlayerName=Alexandria", "GameName=", "DisplayAnims=1"}));
  Start();
  EXPECT_EQ(fAutoScroll, 1);
  EXPECT_EQ(fUndesFlics, 0);
  EXPECT_EQ(ScrollSpeed, 5);
  EXPECT_EQ(MusicVolume, 64);
  EXPECT_EQ(fPauseWait, 1);
  EXPECT_EQ(fCDFlics, 0);
  EXPECT_EQ(fIgnoreHelpMess, 0);
  EXPECT_EQ(fIgnoreHints, 0);  // missing: off, and no error
  EXPECT_EQ(fIgnoreHelpBox, 1);
  EXPECT_STREQ(PlayerName, "Alexandr");  // at most 8 characters
  EXPECT_STREQ(GameName, "");           // an empty text is a text
  EXPECT_EQ(DisplayAnims, 1);
}

TEST_F(SettingsTest, UserSettingsFailuresNameTheKey) {
  const std::string file = AsText(tools::UserSettingsText());
  struct Case {
    std::string key;
    std::string line;  // "" removes the key's line
    std::string error;
  };
  // A number must have digits, so blanks after "=" fail like a missing line. GameName fails
  // without its "=", although "GameName=" with nothing after it is accepted in the test above.
  const Case cases[] = {
      {"ScrollSpeed", "", "ScrollSpeed"},
      {"ScrollSpeed", "ScrollSpeed=   ", "ScrollSpeed"},
      {"ScrollSpeed", "ScrollSpeed 3", "ScrollSpeed"},
      {"MusicVolume", "", "MusicVolume"},
      {"PlayerName", "", "PlayerName"},
      {"GameName", "", "GameName"},
      {"GameName", "GameName", "GameName"},
      {"DisplayAnims", "", "DisplayAnims"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " as '" + c.line + "'");
    WriteText("settings/SYSTEM.INI",
              EditLine(file, "FLAGS", c.key, [&](const std::string&) { return c.line; }));
    EXPECT_EQ(StartFails(), "Error = Error during reading variables for " + c.error + "\n");
  }
  // With its header misspelled the whole section is missing, and the error names the section
  // instead of a key.
  WriteText("settings/SYSTEM.INI", Renamed(file, "[FLAGS]", "[FLAG]"));
  EXPECT_EQ(StartFails(), "Error = Error during reading variables for FLAGS\n");
  std::filesystem::remove(Native("settings/SYSTEM.INI"));
  EXPECT_EQ(StartFails(), "Error = Unable to locate SYSTEM.INI file\n");
}

TEST_F(SettingsTest, BalanceFailuresNameTheSectionKeyOrRow) {
  const std::string plain = Plain();
  struct Case {
    std::string what;
    std::string text;
    std::string name;
  };
  // The error gives the section when its header is missing, the key for a global and the row's
  // name for a row that is missing, too short or has an empty value. The Police edit doubles the
  // first comma, so "Police=1,2,3" would become "Police=1,,2,3".
  const Case cases[] = {
      {"no GLOBAL section", Renamed(plain, "[GLOBAL]", "[GLOBALS]"), "GLOBAL"},
      {"no DefaultTeam", RemoveLine(plain, "GLOBAL", "DefaultTeam"), "DefaultTeam"},
      {"a negative DefaultTeam", SetLine(plain, "GLOBAL", "DefaultTeam", "-1"), "DefaultTeam"},
      {"a global missing", RemoveLine(plain, "GLOBAL", "KnockoutTime"), "KnockoutTime"},
      {"a global without a value", SetLine(plain, "GLOBAL", "PolicePay", " "), "PolicePay"},
      {"no bank manager", RemoveLine(plain, "GLOBAL", "BankManager"), "BankManager"},
      {"a section missing", Renamed(plain, "[TEAMS]", "[TEAM]"), "TEAMS"},
      {"a row missing", RemoveLine(plain, "HOUSES", "Diner1"), "Diner1"},
      {"a HOUSES row with eight values", EditLine(plain, "HOUSES", "Diner1", DropLastValue),
       "Diner1"},
      {"a MOREHOUSE row short", EditLine(plain, "MOREHOUSE", "Building", DropLastValue),
       "Building"},
      {"the shared row short", EditLine(plain, "TENANTS", "Undesirable", DropLastValue),
       "Undesirable"},
      {"a row with an empty value", EditLine(plain, "CHARACTERS", "Police",
                                             [](const std::string& l) {
                                               return l.substr(0, l.find(',')) + ",," +
                                                      l.substr(l.find(',') + 1);
                                             }),
       "Police"},
      {"the last row missing", RemoveLine(plain, "DIFFICULTY", "Demo"), "Demo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps values loaded by the case before from carrying over into this one.
    ResetBalanceTables();
    SetBalance(c.text);
    EXPECT_EQ(StartFails(), "Error = Error during reading variables for " + c.name + "\n");
  }
  // Here the container itself is valid but has no RQ.INI member, which gives its own message.
  SetData({{"OTHER.INI", tools::FromText(";\r\n")}});
  EXPECT_EQ(StartFails(), "Error = Unable to locate RQ.INI file\n");
}

TEST_F(SettingsTest, ExtraLinesAndValuesAreIgnored) {
  // Adds two surplus values to the Hands row and an unknown row after it. Checking Drill as well
  // shows that the surplus does not spill into another row.
  std::string text = EditLine(Plain(), "TOOLS", "Hands",
                              [](const std::string& l) { return l + ",77,78\r\nUnknown=1,2"; });
  SetBalance(text);
  Start();
  EXPECT_EQ(TOOLS[kToolHands].workRate, 2);
  EXPECT_EQ(TOOLS[kToolDrill].workRate, 3);
}

TEST_F(SettingsTest, PlayerTeamComesFromDefaultTeam) {
  // Pairs of DefaultTeam and the resulting MyTeam. Numbers above 4 fall back to team 1, while 0 is
  // a valid team and stays 0. A negative number is not among them because it is a fatal error.
  const std::pair<int, int> cases[] = {{5, 1}, {7, 1}, {4, 4}, {1, 1}, {0, 0}};
  for (const auto& [given, team] : cases) {
    SCOPED_TRACE(given);
    ResetBalanceTables();
    SetBalance(SetLine(Plain(), "GLOBAL", "DefaultTeam", std::to_string(given)));
    Start();
    EXPECT_EQ(MyTeam, team);
    EXPECT_EQ(TEAMS[static_cast<size_t>(team)].Active, 1);
    EXPECT_EQ(TEAMS[static_cast<size_t>(team)].Computer, 0);
  }
}

TEST_F(SettingsTest, TeamFlagsAsLoaded) {
  std::string text = SetLine(Plain(), "GLOBAL", "DefaultTeam", "3");
  const std::pair<const char*, const char*> active[] = {
      {"Council", "0"}, {"Green", "1"}, {"Red", "0"}, {"Blue", "0"}, {"Yellow", "1"}};
  for (const auto& [team, value] : active) text = SetLine(text, "TEAMS", team, value);
  SetBalance(text);
  Start();
  struct Flags {
    int32_t active, computer;
  };
  // One entry per team, in the order listed above. Blue, number 3, is the player's team: active
  // despite its "0" and not run by the computer. Council is active despite its "0" as well. Red
  // stays inactive, and an inactive team has no computer flag either.
  const Flags expected[] = {{1, 1}, {1, 1}, {0, 0}, {1, 0}, {1, 1}};
  for (int t = 0; t < kTeamCount; ++t) {
    SCOPED_TRACE(TEAMS[static_cast<size_t>(t)].name);
    EXPECT_EQ(TEAMS[static_cast<size_t>(t)].Active, expected[t].active);
    EXPECT_EQ(TEAMS[static_cast<size_t>(t)].Computer, expected[t].computer);
  }
}

TEST_F(SettingsTest, RowsThatShareANameReadTheFirstLine) {
  // A second "Undesirable" line (and a second "TenantM") changes nothing.
  std::string text = EditLine(Plain(), "TENANTS", "Undesirable", [](const std::string& l) {
    return l + "\r\nUndesirable=9,9,9,9,9,9,9,9,9,9,9";
  });
  // This time the new line goes in front of the original, so it is the one that counts: both
  // TenantM rows must get its first value, 5, as maxHtk.
  text = EditLine(text, "CHARACTERS", "TenantM", [](const std::string& l) {
    return "TenantM=5,1,1,0,0,40,30,5,2,1,5,8,10,0,1,1,1\r\n" + l;
  });
  SetBalance(text);
  Start();
  for (int row = kTenantUndesGhost; row <= kTenantUndesHooker; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(TENANTS[static_cast<size_t>(row)].stressLimits[1], 100000);
    EXPECT_EQ(TENANTS[static_cast<size_t>(row)].stressGrace, 5);
  }
  EXPECT_EQ(CHARACTERS[kCharTenantM].maxHtk, 5);
  EXPECT_EQ(CHARACTERS[kCharTenantM2].maxHtk, 5);
  EXPECT_EQ(CHARACTERS[kCharTenantF2].maxHtk, CHARACTERS[kCharTenantF].maxHtk);
}

// Every value the balance file fills, in one list.
std::vector<int32_t> Snapshot() {
  std::vector<int32_t> all;
  for (const BalanceSection& s : kBalanceSections)
    for (int r = 0; r < s.rowCount; ++r)
      for (int k = 0; k < s.valueCount; ++k) all.push_back(GetBalanceValue(s, r, k));
  for (const BalanceGlobal& g : kBalanceGlobals) all.push_back(*g.value);
  all.push_back(MyTeam);
  return all;
}

TEST_F(SettingsTest, ScrambledAndPlainFilesReadAlike) {
  tools::Bytes plain = tools::BalanceFileText();
  ASSERT_EQ(plain[0], ';');
  Start();
  std::vector<int32_t> fromPlain = Snapshot();
  std::string manager = BankManager;

  tools::Bytes scrambled = tools::ScrambleBalanceFile(plain);
  // The plain file starts with ';' and the scrambled one must not; otherwise the second load would
  // not exercise the scrambled form.
  ASSERT_NE(scrambled[0], ';');
  ASSERT_NE(scrambled, plain);
  // Wipes the results of the first load, so that equal values afterwards must come from the
  // scrambled file and not from leftovers.
  ResetBalanceTables();
  for (const BalanceGlobal& g : kBalanceGlobals) *g.value = 0;
  BankManager[0] = 0;
  SetBalanceBytes(scrambled);
  Start();
  EXPECT_EQ(Snapshot(), fromPlain);
  EXPECT_EQ(BankManager, manager);
}

// Adds nothing to the fixture; it gives the writing tests a suite name of their own.
class WriteSettingsTest : public SettingsTest {};

TEST_F(WriteSettingsTest, RewritesValuesInPlace) {
  const std::string before =
      "; my settings\r\n[FLAGS]\r\nAutoScroll=YES\r\nUndesFlics=no\r\nScrollSpeed=  +5\r\n"
      "; loudness 0 to 127\r\nMusicVolume=100\r\nPauseWait=No\r\nCDFlics=Yes\r\n"
      "IgnoreHelpMessages=No\r\nIgnoreHelpBox=No\r\nPlayerName=Anna\r\nGameName=Game\r\n"
      "DisplayAnims=2\r\n[OTHER]\r\nIgnoreHints=Yes\r\n";
  WriteText("settings/SYSTEM.INI", before);
  Start();
  // Taken before the write. The old and the new file exist side by side until the rename, so they
  // cannot share an inode number.
  ino_t inode = Inode(Native("settings/SYSTEM.INI"));
  MusicVolume = 64;
  std::strcpy(PlayerName, "Bob");
  fIgnoreHints = 1;  // its key is not in FLAGS: nothing is added
  // Values are written in one standard form: "YES" becomes "Yes" and "+5" becomes "5", while the
  // blanks after "=", the comment lines and the other section stay as they were.
  WriteSettings();
  EXPECT_EQ(ReadText("settings/SYSTEM.INI"),
            "; my settings\r\n[FLAGS]\r\nAutoScroll=Yes\r\nUndesFlics=No\r\nScrollSpeed=  5\r\n"
            "; loudness 0 to 127\r\nMusicVolume=64\r\nPauseWait=No\r\nCDFlics=Yes\r\n"
            "IgnoreHelpMessages=No\r\nIgnoreHelpBox=No\r\nPlayerName=Bob\r\nGameName=Game\r\n"
            "DisplayAnims=2\r\n[OTHER]\r\nIgnoreHints=Yes\r\n");
  // Written through a new file renamed over the old one.
  EXPECT_NE(Inode(Native("settings/SYSTEM.INI")), inode);
  EXPECT_FALSE(Exists("settings/SYSTEM.INI~"));
}

TEST_F(WriteSettingsTest, FilesWithoutFlagsAreLeftAloneAndAMissingFileIsFatal) {
  // Loads from the valid file first, since reading a file without FLAGS would be fatal. The file
  // is swapped afterwards, so just the writing is tested.
  Start();
  const std::string other = "[OTHER]\r\nScrollSpeed=1\r\n";
  WriteText("settings/SYSTEM.INI", other);
  ino_t inode = Inode(Native("settings/SYSTEM.INI"));
  WriteSettings();
  EXPECT_EQ(ReadText("settings/SYSTEM.INI"), other);
  // The same inode shows that the file was not even replaced by an identical copy.
  EXPECT_EQ(Inode(Native("settings/SYSTEM.INI")), inode);

  std::filesystem::remove(Native("settings/SYSTEM.INI"));
  EXPECT_EQ(ExpectFatal([] { WriteSettings(); }), "Error = Unable to modify SYSTEM.INI file\n");
}

}  // namespace
