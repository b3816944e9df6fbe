// Test support: the base of every test fixture. Each test starts from the game's start values,
// whatever the tests before it in the same program left behind.
#pragma once

#include <gtest/gtest.h>

#include "app/state_reset.h"

namespace testsupport {

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
};

}  // namespace testsupport
