/*
 * Checks that ParseCommandLine accepts a blank line and that the first token of the other lines
 * tried ends the program with code 1 and a message naming it. A table feeds each line through
 * testsupport::RunToExit while standard output is captured, so code and text are judged together.
 * A second test checks how CommandLineFromArguments builds such a line from argv.
 */
#include <string>

#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/window.h"
#include "tests/support/game_folder.h"

namespace {

class CommandLineTest : public testsupport::GameFolderTest {};

TEST_F(CommandLineTest, AnyTokenEndsTheProgramWithItsMessage) {
  struct Case {
    const char* line;
    int code;  // -1: returns normally
    const char* output;
  } cases[] = {
      {"", -1, ""},
      {" \t  ", -1, ""},
      {"-x", 1, "Unrecognised option '-x'.\n"},
      {"/S", 1, "Unrecognised option '/S'.\n"},
      {"-", 1, "Unrecognised option '-'.\n"},
      {"  --window extra", 1, "Unrecognised option '--window'.\n"},
      {"level5", 1, "Parameter `level5' not  recognised.\n"},
      {"foo -x", 1, "Parameter `foo' not  recognised.\n"},
      {"\tbar", 1, "Parameter `bar' not  recognised.\n"},
  };
  for (const Case& c : cases) {
    // Both flags start at 0, so the checks at the end prove that ParseCommandLine sets them to 1
    // itself, before any exit.
    fThreadedFileIO = 0;
    fFullScreen = 0;
    testing::internal::CaptureStdout();
    int code = testsupport::RunToExit([&] { ParseCommandLine(c.line); });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, c.code) << "'" << c.line << "'";
    EXPECT_EQ(out, c.output) << "'" << c.line << "'";
    EXPECT_EQ(fThreadedFileIO, 1);
    EXPECT_EQ(fFullScreen, 1);
  }
}

TEST_F(CommandLineTest, ArgumentsJoinIntoOneLine) {
  char program[] = "KV", a[] = "-x", b[] = "y";
  char* argv[] = {program, a, b};
  // The program name in argv[0] is left out, so a count of 1 gives an empty line.
  EXPECT_EQ(CommandLineFromArguments(1, argv), "");
  EXPECT_EQ(CommandLineFromArguments(3, argv), "-x y");
}

}  // namespace
