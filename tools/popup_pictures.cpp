/*
 * Draws the pop-ups one at a time into the game's work buffer and copies each at half size into
 * its own cell of a larger sheet, which is then written as one picture. DrawSheet does this inside
 * a game data session and reports a failed write through `why`. The work buffer and the drawing
 * state are globals shared by all the pop-ups, so each one is copied out before the next is drawn.
 */
#include "tools/popup_pictures.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/balance.h"
#include "platform/palettes.h"
#include "world/messages.h"
#include "screens/popups_internal.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "tools/gen_sprites_internal.h"
#include "tools/map_pictures.h"

namespace tools {
namespace {

// The game view a pop-up stands over, drawn at half size.
constexpr int32_t kViewTop = 32, kViewHeight = 416;
constexpr int32_t kCellWidth = kScreenWidth / 2, kCellHeight = kViewHeight / 2;

bool DrawSheet(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  std::filesystem::path folder;
  if (!MakePicturesFolder(folder, why)) return false;

  std::vector<char> message(kMessageBufferSize);
  // The global points at the local buffer while the sheet is drawn and must be put back before
  // that buffer is freed on return.
  char* const savedMessage = MessageBuffer;
  MessageBuffer = message.data();
  const int32_t width = kCellWidth * kTeamCount, height = kCellHeight * kPopupStyleCount;
  std::vector<uint16_t> sheet(static_cast<size_t>(width) * height, 0);
  for (int32_t style = 0; style < kPopupStyleCount; ++style)
    for (int32_t team = 0; team < kTeamCount; ++team) {
      // A striped backdrop shows what the pop-up dims and what it covers.
      for (int32_t y = 0; y < kScreenHeight; ++y)
        for (int32_t x = 0; x < kScreenWidth; ++x)
          WorkBuffer[y * kScreenWidth + x] = PaletteTables[(x + y) / 8 % 2 ? 9 : 12];
      std::snprintf(message.data(), message.size(),
                    "Style %d for the %s team: the quick brown fox jumps over the lazy dog; "
                    "1,234 WXYZ wxyz.",
                    static_cast<int>(style), TEAMS[static_cast<size_t>(team)].name);
      MessageRecord r{};
      r.kind = style;
      r.subjectTeam = team;
      r.team = team;
      r.textId = -1;
      r.buttonList = kPopupListStyle;
      PopupWindow w = DrawPopupWindow(r, kPopupStyles[style]);
      if (w.bank) FreeSpriteBank(w.bank);
      // The drawing state the window record carries goes back into the globals, so that one
      // pop-up's settings do not reach the next.
      DrawDepth = w.depth;
      NoDepthTest = w.noDepthTest;
      WritePriority = w.writePriority;
      // Every second pixel of every second row is taken: cell pixel (10, 5) comes from screen
      // column 20, row 32 + 10 = 42.
      for (int32_t y = 0; y < kCellHeight; ++y)
        for (int32_t x = 0; x < kCellWidth; ++x)
          sheet[static_cast<size_t>(style * kCellHeight + y) * width + team * kCellWidth + x] =
              WorkBuffer[(kViewTop + 2 * y) * kScreenWidth + 2 * x];
    }
  MessageBuffer = savedMessage;

  const std::filesystem::path file = folder / "POPUPS.BMP";
  if (!WritePictureFile(file, sheet.data(), width, width, height)) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

void BuildPopupPictures(DataSet&) {}

bool CheckPopupPictures(std::string& why) {
  GameDataSession session;
  return session.Run(DrawSheet, why);
}

}  // namespace tools
