/*
 * Drives message boxes from a script instead of a user: one variable names a log file, the other a
 * file of answers, both in the test's folder. A box adds a line to the log, and the number of
 * lines already there picks its answer, so the order of calls matters.
 */
#include <cstdlib>
#include <string>

#include "host/message_box.h"
#include "tests/support/game_folder.h"

namespace {

using host::AskMessageBox;
using host::BoxAnswer;
using host::BoxButtons;

class MessageBoxTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ::setenv("KV_BOX_LOG", Native("boxes").c_str(), 1);
    ::setenv("KV_BOX_ANSWERS", Native("answers").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("KV_BOX_LOG");
    ::unsetenv("KV_BOX_ANSWERS");
    GameFolderTest::TearDown();
  }
};

TEST_F(MessageBoxTest, ScriptedBoxesTakeTheAnswersInTurnAndLogWhatTheyShow) {
  // Five answers serve six boxes. The first line's CR LF ending is accepted, ShowMessageBox uses
  // up the third answer, and box B gets the fourth, a Yes that it cannot take.
  WriteText("answers", "Yes\r\nNo\nOK\nYes\nMaybe\n");
  EXPECT_EQ(AskMessageBox("Auto-Run", "Play?", BoxButtons::kYesNo), BoxAnswer::kYes);
  EXPECT_EQ(AskMessageBox("Auto-Run", "Play?", BoxButtons::kYesNo), BoxAnswer::kNo);
  host::ShowMessageBox("Install", "No installer\nhere\t(2)");
  // An answer the box has no button for, one that is no answer, and none left.
  EXPECT_EQ(AskMessageBox("B", "t", BoxButtons::kOk), BoxAnswer::kNone);
  EXPECT_EQ(AskMessageBox("C", "t", BoxButtons::kYesNo), BoxAnswer::kNone);
  EXPECT_EQ(AskMessageBox("D", "t", BoxButtons::kYesNo), BoxAnswer::kNone);
  // Line ends and tabs inside a text are logged as \n and \t, which keeps one line per box and
  // three fields per line.
  EXPECT_EQ(ReadText("boxes"),
            "Auto-Run\tPlay?\tYes No\n"
            "Auto-Run\tPlay?\tYes No\n"
            "Install\tNo installer\\nhere\\t(2)\tOK\n"
            "B\tt\tOK\n"
            "C\tt\tYes No\n"
            "D\tt\tYes No\n");
}

TEST_F(MessageBoxTest, TheLogCountsTheBoxesOfEveryProgramInTheRun) {
  WriteText("answers", "Yes\nNo\n");
  // This one line uses up the first answer, so the next box takes the second, No.
  WriteText("boxes", "Earlier\tbox of another program\tYes No\n");
  EXPECT_EQ(AskMessageBox("Auto-Run", "Play?", BoxButtons::kYesNo), BoxAnswer::kNo);
}

TEST_F(MessageBoxTest, WithoutAnswersEveryBoxIsClosedUnanswered) {
  EXPECT_EQ(AskMessageBox("Auto-Run", "Play?", BoxButtons::kYesNo), BoxAnswer::kNone);
  EXPECT_EQ(ReadText("boxes"), "Auto-Run\tPlay?\tYes No\n");
}

TEST_F(MessageBoxTest, WithoutTheHookAHeadlessRunShowsNoBox) {
  ::unsetenv("KV_BOX_LOG");
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // This Yes must stay unused, since the answers do not count when no log is named.
  WriteText("answers", "Yes\n");
  EXPECT_EQ(AskMessageBox("Auto-Run", "Play?", BoxButtons::kYesNo), BoxAnswer::kNone);
  EXPECT_FALSE(Exists("boxes"));
}

}  // namespace
