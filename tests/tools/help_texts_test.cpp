// The builder's check of the help and hint texts against the help box's limits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_ids.h"
#include "tests/support/game_folder.h"
#include "tools/dataset.h"
#include "tools/ffs_writer.h"
#include "tools/gen_help_check.h"
#include "tools/gen_texts.h"

namespace {

class HelpTextCheckTest : public testsupport::GameFolderTest {};

TEST_F(HelpTextCheckTest, AButtonsHelpLongerThanTheBoxTakesIsFound) {
  testsupport::CopyFolder(std::string(KV_GAME_DIR), folder_);
  std::string why;
  ASSERT_TRUE(tools::CheckHelpTexts(why)) << why;

  // The pause button's help (text 6) of the first language grows past 255 characters.
  std::vector<const tools::TextRow*> rows = tools::AllTextRows();
  tools::TextRow longer = *rows[6];
  const std::string words(300, 'w');
  longer.words[0] = words.c_str();
  rows[6] = &longer;
  std::vector<tools::Member> members;
  ASSERT_TRUE(tools::ReadContainer("c:\\data\\DATA.FIL", members, why)) << why;
  const std::string name = std::string("TEXT.") + LanguageTable[0].textCode;
  for (tools::Member& m : members)
    if (m.name == name) m.data = tools::TextFileFor(rows, 0, false);
  ASSERT_TRUE(tools::WriteFileAtomically(Native("data/DATA.FIL"), tools::BuildContainer(members)));
  EXPECT_FALSE(tools::CheckHelpTexts(why));
  EXPECT_NE(why.find("help text 6 in language 0"), std::string::npos) << why;
}

}  // namespace
