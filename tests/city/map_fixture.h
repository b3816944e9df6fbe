// Test support for the map loader: a game folder whose data directory holds the map files the
// test writes, an object area, and a map released after each test.
#pragma once

#include <string>
#include <vector>

#include "city/maps.h"
#include "platform/balance.h"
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
    // The balance file is not read here: the starting characters a level makes need their hits.
    for (CharType& row : CHARACTERS)
      if (row.maxHtk == 0) row.maxHtk = 10;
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

  // Nine blocks of 20 x 20 tiles, three rows of three 22 tiles apart from (1, 1)-(20, 20) to
  // (45, 45)-(64, 64), on open ground: room for the headquarters of every team and the police.
  static tools::MapDesign NineBlocks() {
    std::vector<std::string> rows(66, std::string(66, '.'));
    for (int32_t y = 0; y < 66; ++y)
      for (int32_t x = 0; x < 66; ++x) {
        const int32_t bx = x % 22, by = y % 22;
        if (bx < 1 || by < 1 || bx > 20 || by > 20) continue;
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] =
            (bx == 1 || by == 1 || bx == 20 || by == 20) ? '#' : 'o';
      }
    return tools::AsciiMap(rows);
  }

  static uint8_t Flag(int32_t x, int32_t y) { return MapFlags[y * MapWidth + x]; }
  static uint16_t Overlay(int32_t x, int32_t y) { return SpfxMap[y * MapWidth + x]; }

  int32_t baseline_ = 0;
};

}  // namespace citytest
