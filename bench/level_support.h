// Set-up shared by the benchmarks on the demo's level: the default game folder opened as the game
// opens it (installation, containers, settings and balance file), with the level built once inside
// the session so that a fault of the data is reported instead of ending the program.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/headless_runner.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "host/paths.h"
#include "platform/settings.h"
#include "tools/gen_sprites_internal.h"
#include "world/objects.h"

class DemoLevelData {
 public:
  DemoLevelData() {
    host::SetGameFolder(KV_GAME_DIR);
    std::string why;
    session_ = std::make_unique<tools::GameDataSession>();
    ok_ = session_->Run(Build, why);
    if (!ok_) std::fprintf(stderr, "%s\n", why.c_str());
  }
  ~DemoLevelData() {
    if (MapFile) FreeMap();
    FreeOppnArea();
    session_.reset();
  }
  DemoLevelData(const DemoLevelData&) = delete;
  DemoLevelData& operator=(const DemoLevelData&) = delete;

  bool ok() const { return ok_; }

 private:
  // The settings and the balance file first, as the game reads them before any level: without
  // them every character would start with no hits to take.
  static bool Build(std::string& why) {
    ReadInstallation();
    ReadSettings();
    SetUpHeadlessGame({.level = kDemoLevel, .demo = true});
    if (!PoliceHQ) why = "the demo built no Police HQ";
    return PoliceHQ != nullptr;
  }

  std::unique_ptr<tools::GameDataSession> session_;
  bool ok_ = false;
};
