/*
 * Checks that exit handlers run last registered first, and that an exit requested inside a handler
 * ends the run with the new status. Handlers push their numbers into a shared vector, cleared
 * before each test.
 */
#include <vector>

#include "host/exit.h"
#include "tests/support/game_folder.h"

namespace {

std::vector<int> ran;

class ExitTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ran.clear();
  }
};

TEST_F(ExitTest, HandlersRunOnceInReverseOrder) {
  host::AddExitHandler([] { ran.push_back(1); });
  host::AddExitHandler([] { ran.push_back(2); });
  host::AddExitHandler([] { ran.push_back(3); });
  EXPECT_EQ(testsupport::RunToExit([] { host::ExitProgram(0); }), 0);
  EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(host::Exiting());
}

TEST_F(ExitTest, AnExitDuringExitEndsAtOnceWithoutRerunningHandlers) {
  host::AddExitHandler([] { ran.push_back(1); });
  // Registered last, so it runs first: its status 1 replaces 0 and the other handler is never
  // reached.
  host::AddExitHandler([] {
    ran.push_back(2);
    host::ExitProgram(1);  // a fatal error inside a handler
  });
  EXPECT_EQ(testsupport::RunToExit([] { host::ExitProgram(0); }), 1);
  EXPECT_EQ(ran, (std::vector<int>{2}));
}

}  // namespace
