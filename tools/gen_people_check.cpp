// The check of the people's, tools' and effects' banks as the game loads them (every sprite the
// script image shows exists with its back view, every frame of the animation frame map exists),
// and their contact sheets, printed through the game's own printers and written with its own
// screenshot writer into the pictures folder beside the game folder ("PEOPLE.BMP" and
// "EFFECTS.BMP" in build-test/kestrav-pictures for build-test/kestrav).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/paths.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"
#include "tools/gen_people_internal.h"
#include "tools/gen_sprites.h"
#include "tools/gen_sprites_internal.h"
#include "tools/map_pictures.h"
#include "world/anim_frames.h"
#include "world/script_check.h"

namespace tools {
namespace {

bool Holds(uint32_t id) { return OwnFrame(static_cast<int32_t>(id)) != nullptr; }

// Printing the sheets.
uint16_t Pixel(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

void Ground(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
  for (int32_t j = std::max(0, y); j < std::min(kScreenHeight, y + h); ++j)
    for (int32_t i = std::max(0, x); i < std::min(kScreenWidth, x + w); ++i) WorkBuffer[j * kScreenWidth + i] = colour;
}

void Print(uint32_t id, int32_t x, int32_t y, int32_t team) {
  SpriteRemap = team;
  DrawDepth = 200;
  PrintSprite(static_cast<int32_t>(id), x, y);
}

// The work buffer, written by the game's screenshot writer as `name` in `folder`.
bool WriteSheet(const std::filesystem::path& folder, const char* name, std::string& why) {
  if (!WritePictureFile(folder / name, WorkBuffer, kScreenWidth, kScreenWidth, kScreenHeight))
    return Fail(why, "cannot write the contact sheet " + (folder / name).string());
  return true;
}

void StartSheet() {
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  std::memset(PriorityMap, 0, kPriorityMapSize);
  NoDepthTest = 0;
  WritePriority = 0;
  Ground(0, 0, kScreenWidth, kScreenHeight, Pixel(92, 108, 84));
}

// Every character type in its main poses: standing seen from all four sides, walking, running,
// the blow, the recoil, crouching, fallen, arms up and its own act; each row in a team's colours.
void PeopleSheet() {
  StartSheet();
  struct Cell {
    anim::Pose pose;
    int back;
    bool mirror;
  };
  const Cell cells[] = {
      {anim::kStand, 0, false},  {anim::kStand, 0, true},    {anim::kStand, 1, false},
      {anim::kStand, 1, true},   {anim::kWalkA, 0, false},   {anim::kWalkC, 1, false},
      {anim::kRunA, 0, false},   {anim::kRaise, 0, false},   {anim::kStrike, 0, false},
      {anim::kRecoil, 0, false}, {anim::kCrouch, 0, false},  {anim::kFallen, 0, false},
      {anim::kArmsUp, 0, false}, {anim::kSpecialA, 0, false},
  };
  constexpr int32_t kCellW = 28, kRowH = 42, kRows = 14;
  for (int type = 0; type < anim::kCharTypes; ++type) {
    int32_t left = (type / kRows) * 400 + 4, foot = (type % kRows) * kRowH + 38;
    Ground(left - 2, foot - kRowH + 6, 396, kRowH - 2, type % 2 ? Pixel(100, 118, 90) : Pixel(110, 126, 98));
    int32_t team = 1 + type % 4;
    int32_t n = 0;
    for (const Cell& cell : cells) {
      int32_t x = left + kCellW / 2 + kCellW * n++;
      uint32_t frame = anim::PersonFrame(type, cell.pose) + static_cast<uint32_t>(cell.back);
      uint32_t flags = cell.mirror ? kPrintMirror : 0;
      Print(anim::SpriteId(anim::kSlotShadows, frame), x, foot, team);
      Print(anim::SpriteId(anim::kSlotPeople, frame) | flags, x, foot, team);
    }
  }
  EmptyRestoreList();
}

// The tools in their six poses, front and back, and a frame of every effect.
void EffectsSheet() {
  StartSheet();
  int32_t n = 0;
  for (int tool = 0; tool < anim::kTools; ++tool)
    for (uint32_t pose = 0; pose < anim::kToolPoses; ++pose)
      for (int back = 0; back < 2; ++back, ++n) {
        int32_t x = 18 + (n % 24) * 33, y = 40 + (n / 24) * 40;
        uint32_t id = anim::ToolSprite(tool, static_cast<anim::ToolPose>(pose)) + static_cast<uint32_t>(back);
        Print(id, x, y, 1 + tool % 4);
      }
  n = 0;
  for (const anim::EffectRun& run : anim::kEffectRuns) {
    if (run.id == anim::kFxRope || run.id == anim::kFxStatus) continue;
    uint32_t shown = std::min<uint32_t>(run.frames, run.id == anim::kFxHouseAnim ? 32 : 3);
    uint32_t step = run.id == anim::kFxHouseAnim ? 4 : 1;
    for (uint32_t i = 0; i < shown; i += step, ++n) {
      int32_t x = 20 + (n % 20) * 40, y = 300 + (n / 20) * 50;
      Print(anim::EffectSprite(run.id, i), x, y, 1 + n % 4);
    }
  }
  for (uint32_t icon = 0; icon < anim::kStatusIcons; ++icon)
    Print(anim::StatusSprite(static_cast<anim::StatusIcon>(icon)), 20 + icon * 24, 590, 1);
  EmptyRestoreList();
}

bool CheckPeopleBanks(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  return CheckPeopleFrames(why);
}

bool PrintSheets(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  std::filesystem::path folder;
  if (!MakePicturesFolder(folder, why)) return false;
  PeopleSheet();
  if (!WriteSheet(folder, "PEOPLE.BMP", why)) return false;
  EffectsSheet();
  return WriteSheet(folder, "EFFECTS.BMP", why);
}

}  // namespace

bool CheckPeopleFrames(std::string& why) {
  std::vector<std::string> errors = CheckSeqSprites(BuiltInSeqImage(), Holds);
  if (!errors.empty())
    return Fail(why, "the script image shows a missing sprite: " + errors.front() + " (" +
                         std::to_string(errors.size()) + " in all)");
  for (uint32_t f = 0; f < anim::kPeopleFrames; ++f)
    for (uint32_t slot : {anim::kSlotPeople, anim::kSlotShadows})
      if (!Holds(anim::SpriteId(slot, f))) return Fail(why, "no person frame " + HexId(anim::SpriteId(slot, f)));
  for (uint32_t f = 0; f < anim::kToolFrames; ++f)
    if (!Holds(anim::SpriteId(anim::kSlotTools, f))) return Fail(why, "no tool frame " + HexId(anim::SpriteId(anim::kSlotTools, f)));
  for (uint32_t f = anim::kEffectFirstFrame; f < anim::kEffectEndFrame; ++f)
    if (!Holds(anim::SpriteId(anim::kSlotEffects, f)))
      return Fail(why, "no effect frame " + HexId(anim::SpriteId(anim::kSlotEffects, f)));
  return true;
}

std::filesystem::path ContactSheetFolder() { return MapPicturesFolder(host::GameFolder()); }

void BuildContactSheets(DataSet&) {}

bool CheckPeopleArt(std::string& why) {
  GameDataSession session;
  return session.Run(CheckPeopleBanks, why);
}

bool WriteContactSheets(std::string& why) {
  GameDataSession session;
  return session.Run(PrintSheets, why);
}

}  // namespace tools
