// Test support for the map loader: a game folder whose data directory holds the map files the
// test writes, an object area, and a map released after each test.
#pragma once

#include <string>

#include "city/maps.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/random.h"
#include "tests/support/game_folder.h"
#include "tools/map_ascii.h"
#include "tools/spr_writer.h"
#include "city/level_tables.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace citytest {

class MapTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = nullptr;
    EstateCostPerTile = 40;
    OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
    ResetOppnList();
    // The loader writes the map's palette and its stains into the lookup tables.
    PaletteTables = static_cast<uint16_t*>(MemAlloc(kPaletteTablesSize, "RGB palettes"));
    WriteMapBanks();
    baseline_ = MemTotal;
  }
  void TearDown() override {
    FreeMap();
    MemFree(OppnArea, sizeof(OppnAreaBlock));
    OppnArea = nullptr;
    OppnList = nullptr;
    MemFree(PaletteTables, kPaletteTablesSize);
    PaletteTables = nullptr;
    GameFolderTest::TearDown();
  }

  void Write(const std::string& name, const tools::MapDesign& design) const {
    WriteFile("data/" + name, tools::WriteMapFile(design));
  }
  void WriteBytes(const std::string& name, const tools::Bytes& bytes) const {
    WriteFile("data/" + name, bytes);
  }
  // Writes the design as TEST.DAT and reads it.
  void Read(const tools::MapDesign& design) const {
    Write("TEST.DAT", design);
    ReadMapFile("TEST.DAT");
  }

  // Every map's object banks and their shadows, one small frame each.
  void WriteMapBanks() const {
    for (const auto& [name, bank] : tools::MapBankStandIns()) WriteFile("data/" + name, bank);
  }

  static uint8_t Flag(int32_t x, int32_t y) { return MapFlags[y * MapWidth + x]; }
  static uint16_t Overlay(int32_t x, int32_t y) { return SpfxMap[y * MapWidth + x]; }

  int32_t baseline_ = 0;
};

}  // namespace citytest
