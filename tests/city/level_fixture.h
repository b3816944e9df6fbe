// A game folder holding the default data set, its containers open and its settings read, for tests
// that start levels through the headless runner.
#pragma once

#include <string>

#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/settings.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"

namespace citytest {

class LevelTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    for (const char* folder : {"data", "settings", "palettes"})
      testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
    ReadInstallation();
    testsupport::OpenGameContainers();
    ASSERT_NE(DataFfs, nullptr);
    ReadSettings();
    PaletteTables = static_cast<uint16_t*>(MemAlloc(kPaletteTablesSize, "RGB palettes"));
  }
  void TearDown() override {
    FreeOppnArea();  // the runner's
    MemFree(PaletteTables, kPaletteTablesSize);
    PaletteTables = nullptr;
    for (FFS** ffs : {&DataFfs, &GfxFfs, &FlicsFfs}) {
      if (*ffs) FfsClose(*ffs);
      *ffs = nullptr;
    }
    GameFolderTest::TearDown();
  }
};

}  // namespace citytest
