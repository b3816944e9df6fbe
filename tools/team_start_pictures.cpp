/*
 * Checks and pictures the start of the later teams by running the real game without a screen.
 * CheckTeamStarts runs CheckAndDraw inside a game data session: sprites are loaded, CheckRoom sets
 * up each level in turn and counts the blocks with room, and only if that passes does
 * DrawTerritory play the picture level and write its map. The steps share the game's global state,
 * so each frees what it set up; a failure returns false with the reason in why.
 */
#include "tools/team_start_pictures.h"

#include <array>
#include <filesystem>

#include "app/headless_runner.h"
#include "behaviour/character_life.h"
#include "behaviour/start_triggers.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "game/control_commands.h"
#include "platform/balance.h"
#include "platform/sprites.h"
#include "world/house_blocks.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/team_data.h"
#include "tools/gen_sprites_internal.h"
#include "tools/map_pictures.h"

namespace tools {
namespace {

constexpr int32_t kLaterTeamLevels[] = {4, 5};
constexpr int32_t kRoomsWanted = 2;
constexpr int32_t kPictureLevel = 4;
constexpr int32_t kRivalHere = 12 * 20;  // sub-steps until level 4's rival has its brazier
constexpr int32_t kBurning = 300;

bool CheckRoom(std::string& why) {
  for (int32_t level : kLaterTeamLevels) {
    SetUpHeadlessGame({.hashDays = false, .level = level});
    int32_t rooms = 0;
    for (int32_t b = 0; b < NumHBlks; ++b)
      if (RoomForTeamStart(b)) ++rooms;
    const char* file = MapTable[LevelRow(level).mapIndex].mapFile;
    // The map is freed before the verdict, so a level that fails leaves none behind either.
    FreeMap();
    if (rooms < kRoomsWanted) {
      why = std::string(file) + " leaves level " + std::to_string(level) + " " + std::to_string(rooms) +
            " free blocks with room for a headquarters, fewer than " + std::to_string(kRoomsWanted);
      return false;
    }
  }
  return true;
}

// Cells of the territory grid held by each team.
std::array<int32_t, kTeamCount> HeldCells() {
  // A cell of 0 is held by nobody; otherwise bits 2 to 4 carry the team, so a value of 13 counts
  // for team 3. Without a territory grid all counts stay 0.
  std::array<int32_t, kTeamCount> held{};
  // The grid has a border on all four sides, hence twice the border in each direction.
  const int32_t cells = (MapWidth + 2 * kControlBorder) * (MapHeight + 2 * kControlBorder);
  for (int32_t i = 0; ControlAreaMap && i < cells; ++i)
    if (ControlAreaMap[i] != 0) ++held[static_cast<size_t>((ControlAreaMap[i] >> 2) & 7) % kTeamCount];
  return held;
}

bool DrawTerritory(std::string& why) {
  std::filesystem::path folder;
  if (!MakePicturesFolder(folder, why)) return false;
  bool ok = true;
  {
    // The runner lives only in this inner block, so it is destroyed before the buffers below are
    // freed, whether or not the picture was written.
    HeadlessRunner runner({.hashDays = false, .level = kPictureLevel});
    runner.RunSteps(kRivalHere);
    const int32_t mine = MyTeam, rival = TeamOrder[2];
    if (HOUSE* hq = TeamData[mine].hq.get()) StartChar(1, mine, kCharBrazier, hq, nullptr, -1);
    runner.RunSteps(kBurning);
    const std::array<int32_t, kTeamCount> held = HeldCells();
    // Both teams must hold at least one cell before anything is drawn, so a map lacking either
    // territory is reported instead of saved.
    if (held[static_cast<size_t>(mine)] == 0 || held[static_cast<size_t>(rival)] == 0) {
      why = "level " + std::to_string(kPictureLevel) + " shows no territory of both teams after " +
            std::to_string(kBurning) + " sub-steps";
      ok = false;
    } else {
      const MapPicture picture = RenderWholeMap();
      const std::filesystem::path file = folder / "TERRITORY.BMP";
      if (!WritePictureFile(file, picture.pixels.data(), picture.width, picture.width, picture.height)) {
        why = "cannot write " + file.string();
        ok = false;
      }
    }
  }
  FreeOppnArea();
  FreeNetBuffers();
  FreeTalkBuffer();
  return ok;
}

bool CheckAndDraw(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  return CheckRoom(why) && DrawTerritory(why);
}

}  // namespace

bool CheckTeamStarts(std::string& why) {
  GameDataSession session;
  return session.Run(CheckAndDraw, why);
}

}  // namespace tools
