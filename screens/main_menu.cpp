// The main menu, the options screen and the in-game options menu with the modes around it.
#include <cstring>

#include "city/level_tables.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "platform/chunks.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "screens/control_panel.h"
#include "screens/front_end_pictures.h"
#include "screens/menus.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/scenes.h"
#include "screens/screen_state.h"
#include "world/maps.h"
#include "world/step_counters.h"

namespace {

constexpr int32_t kTitleTrackRepeats = 9999;
constexpr int32_t kRadarX = 654, kRadarY = 454, kRadarSize = 140;

}  // namespace

void MainMenu() {
  PlayTrack(SfxDir, "TITLE.WAV", 1, kTitleTrackRepeats);
  // What an ended game left on the screen does not show under the title clip.
  FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, 0);
  FullUpdate = 1;
  // The tutorial list is used only when fCDFlics is off and Language is 0.
  Button* list = (fCDFlics || Language != 0) ? menu_lists::MainMenu : menu_lists::MainMenuTutorial;
  RunMenuScreen(list, GfxDir, nullptr, TextFont5, MenuFrameCallback);
  StopTrack();
}

void ChangeOpts() {
  PlayMusic(nullptr, 1);
  RunMenuScreen(menu_lists::Options, GfxDir, kOptionsBackground, nullptr, nullptr);
  StopMusic();
}

void ToInGameOpts() {
  // The game is paused only with fewer than two nodes; in a shared game the menu does not stop it.
  if (NumNodes.load() < 2) MenuPause.store(1);
  // The order matters: the mode that restores the game screen is set first, so that the options
  // screen comes before it.
  SetMode(kModeFromInGameOpts);
  SetMode(kModeInGameOpts);
}

void InGameOpts() { RunMenuScreen(menu_lists::InGameOptions, GfxDir, kInGameOptionsBackground, nullptr, nullptr); }

// Puts back what the options screen replaced: the panel, the radar area, the map's palette and the
// pointer.
void FromInGameOpts() {
  SetupGamePanel();
  FillPixelRegn(kRadarX, kRadarY, kRadarSize, kRadarSize, 0);
  PopMode();
  VPmode = 0;
  ClosePanel();
  FillPixelRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height, 0);
  if (MapFile) {
    ChunkData cmap = FindChunkIn(MapFile, LoadedSize(MapFile), "CMAP", CurrentMap ? CurrentMap->mapFile : "");
    // A missing or short chunk leaves MapPalette as it was; the stain palettes are redone only
    // after a new palette is in place.
    if (cmap.length >= sizeof MapPalette) {
      std::memcpy(MapPalette, cmap.data, sizeof MapPalette);
      StainPalettes();
    }
  }
  if (Mouse) SetCursorSprite(Mouse, GetSpriteFrame(kPointerDefault));
  // Cleared last, so a paused game goes on only when its screen is restored.
  MenuPause.store(0);
}
