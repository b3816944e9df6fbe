// Test support: the base of every test fixture. Each test starts from the game's start values,
// whatever the tests before it in the same program left behind, and leaves the hooks as it found
// them, whatever it stood in them.
#pragma once

#include <gtest/gtest.h>

#include "app/hooks.h"
#include "app/state_reset.h"

namespace testsupport {

class StateTest : public ::testing::Test {
 protected:
  // Starts from the hooks the test program installed, and puts them back when a fixture that
  // stood its own in them ends.
  void SetUp() override {
    SetHooks(Installed());
    ResetAllState();
  }
  void TearDown() override { SetHooks(Installed()); }

 private:
  // The set in place at the first test: what the test program installed.
  static const Hooks& Installed() {
    static const Hooks installed = CurrentHooks();
    return installed;
  }
};

}  // namespace testsupport
