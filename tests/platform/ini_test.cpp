#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/ini.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"

namespace {

class IniTest : public testsupport::GameFolderTest {
 protected:
  void TearDown() override {
    if (open_) IniClose(&ini_);
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    GameFolderTest::TearDown();
  }
  // Writes TEST.INI at the top of the game folder and opens it.
  void Open(const std::string& text) {
    WriteText("TEST.INI", text);
    ASSERT_EQ(IniOpen(&ini_, "c:\\", "TEST.INI"), 1);
    open_ = true;
  }
  void Close() {
    IniClose(&ini_);
    open_ = false;
  }
  std::string Text() const { return std::string(ini_.text, static_cast<size_t>(ini_.length)); }
  // Every integer item of a key, in order, until the first that does not read.
  std::vector<int32_t> Ints(const char* key) {
    std::vector<int32_t> items;
    int32_t v;
    if (!IniFindKey(&ini_, key)) return items;
    while (items.size() < 10 && IniGetInt(&ini_, &v)) items.push_back(v);
    return items;
  }

  IniFile ini_{};
  bool open_ = false;
};

TEST_F(IniTest, ReadsItemsKeysAndSections) {
  struct Case {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    std::vector<int32_t> items;  // empty: the key is not found or has no item
  };
  const Case cases[] = {
      {"blanks around items, a hex item", "[S]\r\nK=12 , 0x1F,7\r\n", "S", "K", {12, 31, 7}},
      {"signs and leading digits", "[S]\r\nK= +5,-3,42abc,abc\r\n", "S", "K", {5, -3, 42, 0}},
      {"the first character of a hex item is not looked at", "[S]\r\nK=Zx10,0xffffffff\r\n", "S",
       "K", {16, -1}},
      {"a blank ends an integer item", "[S]\r\nK=4 5\r\n", "S", "K", {4, 5}},
      {"an empty item ends the list", "[S]\r\nK=1,,2\r\n", "S", "K", {1}},
      {"blanks after the key", "[S]\r\nK   =  9\r\n", "S", "K", {9}},
      {"a key matches a longer key that comes first", "[S]\r\nKeyLong=1\r\nKey=2\r\n", "S", "Key",
       {1}},
      {"keys are compared with case", "[S]\r\nkey=1\r\nKey=2\r\n", "S", "Key", {2}},
      {"the first of two lines wins", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", {1}},
      {"a header that begins with a blank is not found", " [S]\r\nK=1\r\n", "S", "K", {}},
      {"section names are compared with case", "[s]\r\nK=1\r\n", "S", "K", {}},
      {"an empty section finds nothing of the next", "[A]\r\n[B]\r\nK=1\r\n", "A", "K", {}},
      {"the search stops at the next section", "[A]\r\nX=1\r\n[B]\r\nK=1\r\n", "A", "K", {}},
      {"a key line without =", "[S]\r\nK 12\r\n", "S", "K", {}},
      {"nothing after =", "[S]\r\nK=   \r\nL=1\r\n", "S", "K", {}},
      {"bare line feeds", "[S]\nA=1\nK=3,4\nB=2\n", "S", "K", {3, 4}},
      {"the last line has no end", "[S]\r\nK=8,9", "S", "K", {8, 9}},
      {"the text ends after =", "[S]\r\nK=", "S", "K", {}},
      {"the text ends inside a header", "[S]\r\nK=1\r\n[T", "S", "K", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.text);
    if (IniFindSection(&ini_, c.section)) EXPECT_EQ(Ints(c.key), c.items);
    else EXPECT_TRUE(c.items.empty());
    Close();
  }
}

TEST_F(IniTest, NeverReadsPastTheText) {
  // The spare room behind the text holds what a scan past its end would find.
  Open("[S]\r\nK=12");
  std::memcpy(ini_.text + ini_.length, "34\r\nKey=5\r\n[T]\r\n", 16);
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  EXPECT_EQ(Ints("K"), std::vector<int32_t>{12});
  EXPECT_EQ(IniFindKey(&ini_, "Key"), 0);
  char s[16];
  ASSERT_EQ(IniGetStringValue(&ini_, "K", s, sizeof s), 1);
  EXPECT_STREQ(s, "12");
  EXPECT_EQ(IniFindSection(&ini_, "T"), 0);
}

TEST_F(IniTest, StringsAndSwitches) {
  const char zero[] = "Zero=ab \0cd, next\r\n";
  Open("[S]\r\nName=  Hello World , next\r\nLong=abcdef,x\r\nEmpty=\r\nNone\r\n"
       "A=YES\r\nB=yEs\r\nC=Y\r\nD=1\r\nE=\r\nF=Yes please\r\n" +
       std::string(zero, sizeof zero - 1));
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  char s[32];
  ASSERT_EQ(IniGetStringValue(&ini_, "Name", s, sizeof s), 1);
  EXPECT_STREQ(s, "Hello World");
  ASSERT_EQ(IniGetString(&ini_, s, sizeof s), 1);
  EXPECT_STREQ(s, "next");
  ASSERT_EQ(IniGetStringValue(&ini_, "Long", s, 4), 1);
  EXPECT_STREQ(s, "abc");  // the rest of the item is skipped ...
  ASSERT_EQ(IniGetString(&ini_, s, sizeof s), 1);
  EXPECT_STREQ(s, "x");  // ... up to the next one
  ASSERT_EQ(IniGetStringValue(&ini_, "Empty", s, sizeof s), 1);
  EXPECT_STREQ(s, "");
  EXPECT_EQ(IniGetStringValue(&ini_, "None", s, sizeof s), 0);
  // A text ends at a zero byte, without the blanks before it, as it would be written back.
  ASSERT_EQ(IniGetStringValue(&ini_, "Zero", s, sizeof s), 1);
  EXPECT_STREQ(s, "ab");
  ASSERT_EQ(IniGetString(&ini_, s, sizeof s), 1);
  EXPECT_STREQ(s, "next");

  const std::pair<const char*, int> switches[] = {{"A", 1}, {"B", 1}, {"C", 0}, {"D", 0},
                                                  {"E", 0}, {"F", 0}, {"Missing", 0}};
  for (const auto& [key, on] : switches) EXPECT_EQ(IniGetBool(&ini_, key), on) << key;
}

TEST_F(IniTest, HexDigits) {
  EXPECT_EQ(HexToInt("1F"), 31);
  EXPECT_EQ(HexToInt("ff"), 255);
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToInt("1G"), 15);  // a non-digit adds -1
  EXPECT_EQ(HexDigitValue('a'), 10);
  EXPECT_EQ(HexDigitValue('F'), 15);
  EXPECT_EQ(HexDigitValue('g'), -1);
}

TEST_F(IniTest, EditsAndWriteBack) {
  Open("; comment\r\n[S]\r\nA=  10  \r\nB=7\r\nH=0x10\r\nT=old text\r\n");
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  EXPECT_EQ(ini_.flags[1] & kIniChanged, 0);

  ASSERT_EQ(IniFindKey(&ini_, "A"), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 5), 1);
  EXPECT_NE(ini_.flags[1] & kIniChanged, 0);
  ASSERT_EQ(IniFindKey(&ini_, "B"), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 1), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 2), 1);
  ASSERT_EQ(IniReplaceText(&ini_, -3), 1);
  ASSERT_EQ(IniFindKey(&ini_, "H"), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 255), 1);  // an old hex item stays hex
  ASSERT_EQ(IniSetBool(&ini_, "T", 1), 1);
  EXPECT_EQ(IniSetBool(&ini_, "Missing", 1), 0);
  EXPECT_EQ(Text(), "; comment\r\n[S]\r\nA=  5\r\nB=1,2,-3\r\nH=0xff\r\nT=Yes\r\n");
  Close();
  EXPECT_EQ(ReadText("TEST.INI"), "; comment\r\n[S]\r\nA=  5\r\nB=1,2,-3\r\nH=0xff\r\nT=Yes\r\n");
  EXPECT_FALSE(Exists("TEST.INI~"));

  // Setting a value to what it was still counts as a change, so the file is written.
  Open("[S]\r\nK=No\r\n");
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  ASSERT_EQ(IniSetBool(&ini_, "K", 0), 1);
  EXPECT_NE(ini_.flags[1] & kIniChanged, 0);
  std::filesystem::remove(Native("TEST.INI"));
  Close();
  EXPECT_EQ(ReadText("TEST.INI"), "[S]\r\nK=No\r\n");
}

TEST_F(IniTest, UnchangedFileIsNotWritten) {
  Open("[S]\r\nK=1\r\n");
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  EXPECT_EQ(Ints("K"), std::vector<int32_t>{1});
  std::filesystem::remove(Native("TEST.INI"));
  Close();
  EXPECT_FALSE(Exists("TEST.INI"));
}

TEST_F(IniTest, EditsThatWouldOutgrowTheSpareRoomChangeNothing) {
  Open("[S]\r\nK=1\r\nL=2");
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  ASSERT_EQ(IniFindKey(&ini_, "K"), 1);
  std::string huge(static_cast<size_t>(kIniSpare) + 2, 'x');
  EXPECT_EQ(IniSetString(&ini_, huge.c_str()), 0);
  EXPECT_EQ(Text(), "[S]\r\nK=1\r\nL=2");
  EXPECT_EQ(ini_.flags[1] & kIniChanged, 0);
  // Exactly the spare room fits.
  std::string fits(static_cast<size_t>(kIniSpare) + 1, 'y');  // replaces the one-byte value
  ASSERT_EQ(IniSetString(&ini_, fits.c_str()), 1);
  EXPECT_EQ(ini_.length, ini_.capacity);
  EXPECT_EQ(Text().substr(Text().size() - 6), "y\r\nL=2");
  EXPECT_EQ(IniReplaceText(&ini_, 1), 0);  // appending ",1" no longer fits
}

TEST_F(IniTest, OpenFailures) {
  IniFile f{};
  EXPECT_EQ(IniOpen(&f, "c:\\", "MISSING.INI"), 0);
  // A path is as long as it is: a folder name of 200 characters is no reason to fail.
  std::string longName(200, 'N');
  WriteText(longName + "/X.INI", "[S]\r\n");
  ASSERT_EQ(IniOpen(&f, ("c:\\" + longName + "\\").c_str(), "X.INI"), 1);
  EXPECT_EQ(IniFindSection(&f, "S"), 1);
  IniClose(&f);
  // An empty file opens and holds nothing.
  WriteText("EMPTY.INI", "");
  ASSERT_EQ(IniOpen(&f, "c:\\", "EMPTY.INI"), 1);
  EXPECT_EQ(f.length, 0);
  EXPECT_EQ(IniFindSection(&f, "S"), 0);
  IniClose(&f);
}

TEST_F(IniTest, ContainerMembersAreWrittenBackToDisk) {
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  WriteFile("data/DATA.FIL",
            tools::BuildContainer({{"RQ.INI", tools::FromText("[S]\r\nK=1\r\n")}}));
  DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
  ASSERT_NE(DataFfs, nullptr);
  // The container's member, not a plain file, is read: there is none yet.
  ASSERT_EQ(IniOpen(&ini_, DataDir, "rq.ini"), 1);
  open_ = true;
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  EXPECT_EQ(Ints("K"), std::vector<int32_t>{1});
  ASSERT_EQ(IniFindKey(&ini_, "K"), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 2), 1);
  Close();
  EXPECT_EQ(ReadText("data/rq.ini"), "[S]\r\nK=2\r\n");
  EXPECT_FALSE(Exists("data/rq.ini~"));

  // A file that cannot be written is skipped without a word.
  ASSERT_EQ(IniOpen(&ini_, DataDir, "RQ.INI"), 1);
  open_ = true;
  ASSERT_EQ(IniFindSection(&ini_, "S"), 1);
  ASSERT_EQ(IniFindKey(&ini_, "K"), 1);
  ASSERT_EQ(IniReplaceText(&ini_, 3), 1);
  std::filesystem::remove_all(Native("data"));
  EXPECT_EQ(IniClose(&ini_), 1);
  open_ = false;
  EXPECT_FALSE(Exists("data"));
}

}  // namespace
