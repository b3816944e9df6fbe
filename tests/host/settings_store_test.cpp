/*
 * Checks a text store of typed values grouped under bracketed keys: reading it, writing it, and
 * finding its file. A table of texts drives the reader through FindStoreKey and Read, and a round
 * trip ties StoreText to that reader. The file tests then use StoreText to make stores in a
 * temporary folder and open them through environment variables, which the fixture clears first and
 * puts back afterwards.
 */
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/settings_store.h"
#include "tests/support/game_folder.h"

namespace {

constexpr const char* kKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillon\\Kestrav Demo\\V1.0";

// One input for the reader: the text of a store, the value to ask for under kKey, and the result.
// The text is a std::string so that it can hold zero bytes.
struct ReadCase {
  const char* name;
  std::string text;
  const char* value;
  std::optional<host::StoreValue> expected;  // nullopt: no such value (or no key)
};

std::optional<host::StoreValue> Sz(const std::string& data) {
  return host::StoreValue{"REG_SZ", data};
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<ReadCase>& ReadCases() {
  const std::string key = std::string("[") + kKey + "]\n";
  // A line splits at its first "=" and then at the first ":" after it, so C:\a=b:c survives whole
  // as data. Blanks around names and the type are dropped but those in the data are kept: "REG_SZ
  // :  a b  " yields "  a b  ". Of duplicates the first counts, and a repeated key is not merged:
  // a value found only under the second heading is missing. Texts with a zero byte need an
  // explicit length, here 24 for the line and 3 for the data, or they would end at the zero.
  static const std::vector<ReadCase> cases = {
      {"Plain", key + "Install Path=REG_SZ:/home/me/kestrav\n", "Install Path",
       Sz("/home/me/kestrav")},
      {"CrLfAndNoFinalLineEnd", "[" + std::string(kKey) + "]\r\nInstall Path=REG_SZ:C:\\G\\",
       "Install Path", Sz("C:\\G\\")},
      {"NamesWithoutRegardToCase",
       "[hkey_local_machine\\software\\quillon\\KESTRAV DEMO\\v1.0]\ninstall PATH=REG_SZ:x\n",
       "Install Path", Sz("x")},
      {"BlanksAroundNamesGoDataKeepsThem", "  [ " + std::string(kKey) + " ]  \n\t Install Path \t= "
                                           "REG_SZ :  a b  \n",
       "Install Path", Sz("  a b  ")},
      {"DataKeepsColonsEqualsAndOtherBytes", key + "Install Path=REG_SZ:C:\\a=b:c\xc9\x01#[x]\n",
       "Install Path", Sz("C:\\a=b:c\xc9\x01#[x]")},
      {"DataKeepsZeroBytes", key + std::string("Install Path=REG_SZ:a\0b\n", 24), "Install Path",
       Sz(std::string("a\0b", 3))},
      {"EmptyData", key + "Install Path=REG_SZ:\n", "Install Path", Sz("")},
      {"OtherType", key + "Install Path=REG_DWORD:00000001\n", "Install Path",
       host::StoreValue{"REG_DWORD", "00000001"}},
      {"CommentsAndBlankLines", "# made by hand\n\n" + key + "# Install Path=REG_SZ:no\n\n"
                                                            "Install Path=REG_SZ:yes\n",
       "Install Path", Sz("yes")},
      {"FirstValueOfANameCounts", key + "Install Path=REG_SZ:one\nINSTALL PATH=REG_SZ:two\n",
       "Install Path", Sz("one")},
      {"FirstKeyOfANameCounts", key + "Other=REG_SZ:x\n" + key + "Install Path=REG_SZ:late\n",
       "Install Path", std::nullopt},
      {"ValueOfAnotherKeyIsNotSeen",
       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\nInstall Path=REG_SZ:no\n" + key + "Other=REG_SZ:x\n",
       "Install Path", std::nullopt},
      {"ValueBeforeAnyKeyIsNotSeen", "Install Path=REG_SZ:no\n" + key, "Install Path",
       std::nullopt},
      {"LinesWithoutTypeAreIgnored",
       key + "Install Path=/no/type\nInstall Path\n=REG_SZ:x\nInstall Path=:x\nInstall Path="
             "REG_SZ:ok\n",
       "Install Path", Sz("ok")},
  };
  return cases;
}

class StoreRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoreRead, FindsTheValue) {
  const ReadCase& c = GetParam();
  std::optional<host::StoreKey> key = host::FindStoreKey(c.text, kKey);
  std::optional<host::StoreValue> value;
  // A missing key leaves the value empty, so it compares the same as a missing value.
  if (key) value = key->Read(c.value);
  // Stops the test on a mismatch, since the checks below dereference both sides.
  ASSERT_EQ(value.has_value(), c.expected.has_value());
  if (value) {
    EXPECT_EQ(value->type, c.expected->type);
    EXPECT_EQ(value->data, c.expected->data);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreRead, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                           // GoogleTest makes this part of the test's name, so case names must be
                           // unique and hold only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(StoreText, ReadsBackWhatItWritesAndRefusesWhatALineCannotHold) {
  // The length of 20 keeps the zero byte and the z after it. The data also has UTF-8 letters,
  // blanks, "=" and ":", which must come back unchanged.
  std::string data("/d\xc3\xa9j\xc3\xa0 vu/ a=b:c \0z", 20);
  std::optional<std::string> text = host::StoreText(kKey, "Install Path", "REG_SZ", data);
  ASSERT_TRUE(text);
  std::optional<host::StoreKey> key = host::FindStoreKey(*text, kKey);
  ASSERT_TRUE(key);
  ASSERT_TRUE(key->Read("Install Path"));
  EXPECT_EQ(key->Read("Install Path")->data, data);

  // What is refused here would not read back the same. A line feed would split the line, and a
  // final CR would pass for part of the line's end.
  EXPECT_FALSE(host::StoreText(kKey, "Install Path", "REG_SZ", "a\nb"));
  EXPECT_FALSE(host::StoreText(kKey, "Install Path", "REG_SZ", "a\r"));
  // Brackets would confuse the heading, and "=" would end a value's name early. A leading "#"
  // would turn the line into a comment, a leading blank would be trimmed, a ":" would cut the type
  // short, and a line with an empty type is ignored by the reader.
  EXPECT_FALSE(host::StoreText("K[1]", "Install Path", "REG_SZ", "x"));
  EXPECT_FALSE(host::StoreText(kKey, "A=B", "REG_SZ", "x"));
  EXPECT_FALSE(host::StoreText(kKey, "#A", "REG_SZ", "x"));
  EXPECT_FALSE(host::StoreText(kKey, " A", "REG_SZ", "x"));
  EXPECT_FALSE(host::StoreText(kKey, "A", "REG:SZ", "x"));
  EXPECT_FALSE(host::StoreText(kKey, "A", "", "x"));
}

// The store's file: where it is looked for, and the files that cannot serve.
class StoreFile : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // These three decide where the store is looked for, so the user's own settings must not reach
    // the tests.
    for (const char* name : {"KV_SETTINGS_STORE", "XDG_CONFIG_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // An empty optional marks a variable that was not set, which differs from one set to an
      // empty string. The text is copied because the pointer from getenv may not outlive the
      // change below.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name, value->c_str(), 1);
      else ::unsetenv(name);
    }
    GameFolderTest::TearDown();
  }
  // Gives nullopt both when the key cannot be opened and when it lacks the value.
  std::optional<std::string> InstallPath() {
    std::optional<host::StoreKey> key = host::OpenStoreKey(kKey);
    if (!key || !key->Read("Install Path")) return std::nullopt;
    return key->Read("Install Path")->data;
  }
  void WriteStore(const std::string& relative, const std::string& path) {
    // The result is dereferenced unchecked, so the path must be one that StoreText accepts,
    // without line ends.
    WriteText(relative, *host::StoreText(kKey, "Install Path", "REG_SZ", path));
  }

  // The names point at string literals, so keeping bare pointers is fine; the values are owned
  // copies.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(StoreFile, TheVariableNamesTheFileElseTheUsersConfigFolder) {
  // With all three variables unset there is no place to look, and the path is empty.
  EXPECT_EQ(host::SettingsStorePath(), "");
  EXPECT_EQ(InstallPath(), std::nullopt);

  // Stores from earlier steps stay in place and each holds a different text, so the answer shows
  // which file was chosen and not merely that one was found.
  WriteStore("home/.config/kestrav/settings-store", "from home");
  ::setenv("HOME", Native("home").c_str(), 1);
  EXPECT_EQ(host::SettingsStorePath(), Native("home") + "/.config/kestrav/settings-store");
  EXPECT_EQ(InstallPath(), "from home");

  WriteStore("config/kestrav/settings-store", "from config");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
  // The relative folder is passed over and the search goes on to HOME, although a config store now
  // exists.
  EXPECT_EQ(InstallPath(), "from home");
  ::setenv("XDG_CONFIG_HOME", Native("config").c_str(), 1);
  EXPECT_EQ(InstallPath(), "from config");

  // The variable names the file itself, with no folder or file name added, and wins over the other
  // two, which are still set.
  WriteStore("named", "from the variable");
  ::setenv("KV_SETTINGS_STORE", Native("named").c_str(), 1);
  EXPECT_EQ(host::SettingsStorePath(), Native("named"));
  EXPECT_EQ(InstallPath(), "from the variable");
}

TEST_F(StoreFile, MissingUnreadableAndOversizedFilesHaveNoKey) {
  ::setenv("KV_SETTINGS_STORE", Native("store").c_str(), 1);
  EXPECT_FALSE(host::OpenStoreKey(kKey)) << "missing";

  // Writing a file below it makes "store" a folder, so the path exists but cannot be read as a
  // file.
  WriteText("store/inside", "x");  // a folder where the file should be
  EXPECT_FALSE(host::OpenStoreKey(kKey)) << "a folder";

  std::string text = *host::StoreText(kKey, "Install Path", "REG_SZ", "big");
  // The padding is one comment line, which the reader skips. Its "# " and line end take 3 bytes,
  // so a text of 80 bytes would need 65536 - 80 - 3 = 65453 dots.
  std::string padding = "# " + std::string(64 * 1024 - text.size() - 3, '.') + "\n";
  ASSERT_EQ(text.size() + padding.size(), 64u * 1024);
  ::setenv("KV_SETTINGS_STORE", Native("full").c_str(), 1);
  // The key comes last, so it is found only if the file is read to its very end.
  WriteText("full", padding + text);
  EXPECT_EQ(InstallPath(), "big") << "64 KiB is read";
  WriteText("full", padding + "#" + text);
  EXPECT_FALSE(host::OpenStoreKey(kKey)) << "one byte more is not";
}

}  // namespace
