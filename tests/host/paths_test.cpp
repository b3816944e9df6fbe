/*
 * Checks how game paths, with backslashes, a C: drive and free letter case, map to files inside
 * the game folder, and that the file calls follow the same mapping. Files are created under one
 * spelling and looked up under another.
 */
#include <filesystem>

#include "host/paths.h"
#include "tests/support/game_folder.h"

namespace {

class PathsTest : public testsupport::GameFolderTest {};

TEST_F(PathsTest, MapsGamePathsIntoTheFolder) {
  // The result must carry the spelling on disk: SETTINGS\install.dat finds settings/INSTALL.DAT.
  WriteText("settings/INSTALL.DAT", "x");
  WriteText("data/Mixed.Case", "x");
  struct Case {
    const char* game;
    const char* expected;  // relative to the game folder
  } cases[] = {
      {"c:\\error.log", "/error.log"},
      {"C:\\SETTINGS\\INSTALL.DAT", "/settings/INSTALL.DAT"},
      {"SETTINGS\\install.dat", "/settings/INSTALL.DAT"},
      {"settings/./INSTALL.DAT", "/settings/INSTALL.DAT"},
      {"data\\MIXED.CASE", "/data/Mixed.Case"},
      {"data\\..\\settings\\Install.Dat", "/settings/INSTALL.DAT"},
      {"savegame\\SLOT0.DAT", "/savegame/SLOT0.DAT"},  // not there yet: kept as given
      {"c:\\", ""},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(host::MapPath(c.game, out)) << c.game;
    EXPECT_EQ(out, folder_ + c.expected) << c.game;
  }
}

TEST_F(PathsTest, RefusesPathsThatLeaveTheFolder) {
  // Going up is fine while the path stays inside: data\..\settings does, but data\..\..\x goes
  // down one and up two, so it leaves.
  for (const char* bad : {"..\\outside", "c:\\..\\x", "data\\..\\..\\x", "/etc/passwd"}) {
    // Filled beforehand to show that a refusal empties the output.
    std::string out = "unchanged";
    EXPECT_FALSE(host::MapPath(bad, out)) << bad;
    EXPECT_TRUE(out.empty()) << bad;
    EXPECT_EQ(host::OpenFile(bad, "rb"), nullptr) << bad;
  }
}

TEST_F(PathsTest, CreatesRenamesAndRemoves) {
  ASSERT_TRUE(host::MakeFolders("c:\\savegame\\deep"));
  EXPECT_TRUE(std::filesystem::is_directory(Native("savegame/deep")));
  WriteText("savegame/A.TMP", "new");
  // The source is found despite its case; the target does not exist yet, so it keeps the spelling
  // given.
  ASSERT_TRUE(host::RenameFile("savegame\\a.tmp", "savegame\\SLOT1.DAT"));
  EXPECT_EQ(ReadText("savegame/SLOT1.DAT"), "new");
  EXPECT_TRUE(host::RemoveFile("SAVEGAME\\slot1.dat"));
  EXPECT_FALSE(Exists("savegame/SLOT1.DAT"));
}

}  // namespace
