// The test programs' entry: the hooks of the lower folders are installed as GameMain installs them.
#include <gtest/gtest.h>

#include "app/hooks.h"

int main(int argc, char** argv) {
  InstallHooks();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
