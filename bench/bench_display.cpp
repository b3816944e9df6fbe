// The end of an in-game frame: the panel's live layer with the cash figure running, an own
// Worker's panel, a help box, the hover update and the present, on SDL's dummy driver with the
// manual clock (each frame runs its three ticks).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "world/team_data.h"
#include "platform/game_globals.h"
#include "game/step_clock.h"
#include "host/host.h"
#include "host/paths.h"
#include "host/window.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/ffs.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "world/selection.h"
#include "world/objects.h"

namespace {

struct Game {
  bool ok = false;
  Game() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    host::SetGameFolder(KV_GAME_DIR);
    host::ConfigureHost(host::HeadlessOptions());
    std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
    std::snprintf(FlicsDir, sizeof FlicsDir, "c:\\flics\\");
    ParseCommandLine("");
    if (!CreateMainWindow()) return;
    AllocScreenBuffers();
    DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
    GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsStreamAccess);
    FlicsFfs = FfsOpen("c:\\flics\\DATA.FIL", 2, kFfsStreamAccess);
    if (!DataFfs || !GfxFfs || !FlicsFfs) return;
    LoadSprites();
    LoadText();
    Mouse = MouseCreate();
    if (!Mouse) return;
    MouseInit(Mouse);
    ShowMouse(Mouse);
    MyTeam = 1;
    TeamData[MyTeam].cash = 250000;
    TeamData[MyTeam].taxDueDay = 1800;
    ResetOppnList();
    CurrentMode = kModeScrollMap;
    GameWindowMode = 0;
    MapRuns = 1;
    SetViewLayout(0);
    StartTimer();
    SetupGamePanel();
    OPPN* worker = AllocOppn();
    AddOppn(&ProtoOppn, worker, 100, 100);
    worker->oppntype = 0;
    worker->teamno = MyTeam;
    worker->htk = 10;
    worker->sqf_selected = 1;
    NumSelected = 1;
    RefreshControlPanel();
    ResetPanelButtons();
    StatusText = "A Worker is ready for orders";
    ok = true;
  }
};

Game& Shared() {
  static Game game;
  return game;
}

void BM_DisplayInGameFrame(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game folder or display");
  int32_t frame = 0;
  for (auto _ : state) {
    // The figures and the help box come back every frame, the cash keeps running.
    TeamData[MyTeam].cash = 250000 + (frame++ % 2) * 20000;
    RedrawPanelFigures = 1;
    HelpSlots[1].holdUntil = 0;
    ShowHelp(1, GetText(6), 612, 540, kHelpBelow);
    Display();
    benchmark::DoNotOptimize(WorkBuffer[400]);
  }
}
BENCHMARK(BM_DisplayInGameFrame);

}  // namespace
