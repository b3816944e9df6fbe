// The backgrounds of the city hall, missions and messages panel screens (graphics container) and
// the city hall's view-window clip (clips container); the check loads them with the game's FLC
// player and measures the screens' texts in every language against the places they are printed.
#include "tools/gen_panel_pictures.h"

#include <cctype>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/fonts.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/city_hall.h"
#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/gen_help_check.h"
#include "tools/gen_menu_pictures.h"
#include "tools/gen_sprites_internal.h"
#include "tools/gen_texts_table.h"

namespace tools {
namespace {

constexpr int32_t kPanel = 416;  // the panel window is square
constexpr int32_t kClipSize = kAnimWindowSize;
constexpr int32_t kClipFrames = 8;
// Where the screens print, from the panel's x: the text area and the tax lines' first column.
constexpr int32_t kTextAreaX = 64, kTextAreaWidth = kPanel - 84, kTaxColumnX = 184;
constexpr int32_t kTaxLabels[] = {217, 218, 219, 220};
constexpr int32_t kListWidth = kTextAreaWidth - 3;
constexpr int32_t kComposerWidth = kTextAreaWidth - 64 - 32;

const Inks inks(InkFamily::kOwn);

using Draw = std::function<void(Canvas&, int32_t frame)>;
struct Picture {
  const char* folder;
  const char* stem;
  int32_t size, frames;
  Draw draw;
};

// The panel's button column on the left and a board behind the text area.
void Board(Canvas& c, int32_t hue, int32_t boardShade) {
  for (int32_t y = 0; y < c.h(); ++y) c.Fill(0, y, c.w(), 1, inks.Ramp(hue, 3 + 3 * y / c.h()));
  for (int32_t y = 0; y < c.h(); y += 26) c.Fill(0, y, c.w(), 1, inks.Ramp(hue, 2));
  c.Fill(0, 0, 56, c.h(), inks.Ramp(hue, 2));
  c.Fill(55, 0, 1, c.h(), inks.Ramp(hue, 7));
  c.Fill(60, 3, c.w() - 66, c.h() - 6, inks.Ramp(hue, 8));
  c.Fill(62, 5, c.w() - 70, c.h() - 10, inks.Ramp(hue, boardShade));
  c.Frame(0, 0, c.w(), c.h(), inks.Grey(1));
}

// A town hall front: steps, columns and a pediment, faint behind the figures.
void HallFront(Canvas& c, int32_t top, int32_t shade) {
  const int32_t left = 90, right = c.w() - 30, mid = (left + right) / 2;
  c.Polygon({{double(left - 10), double(top + 40)}, {double(mid), double(top)}, {double(right + 10), double(top + 40)}},
            inks.Ramp(kHueGold, shade + 1));
  c.Fill(left - 10, top + 40, right - left + 20, 8, inks.Ramp(kHueGold, shade + 2));
  for (int32_t x = left; x < right; x += 42) c.Fill(x, top + 48, 14, 230, inks.Ramp(kHueGold, shade + 1));
  for (int32_t k = 0; k < 4; ++k) c.Fill(left - 10 - 6 * k, top + 278 + 8 * k, right - left + 20 + 12 * k, 8,
                                         inks.Ramp(kHueGold, shade + 2 - k % 2));
}

// A cork board, its pins left where notes hung, and one note in the corner.
void Cork(Canvas& c) {
  for (int32_t y = 6; y < c.h() - 6; ++y)
    for (int32_t x = 63; x < c.w() - 8; ++x)
      if ((x * 7 + y * 13 + x * y) % 11 < 3) c.Put(x, y, inks.Ramp(kHueOrange, 3));
  for (int32_t k = 0; k < 9; ++k) c.Disc(90 + 37 * k, 20 + 45 * (k % 4) + 190 * (k % 2), 2, inks.Ramp(kHueRed, 7));
  c.Fill(318, 330, 70, 60, inks.Ramp(kHueGold, 9));
  for (int32_t ly = 344; ly < 384; ly += 9) c.Fill(324, ly, 58, 1, inks.Grey(6));
  c.Disc(353, 334, 3, inks.Ramp(kHueRed, 9));
}

// A city map with a marked route.
void RouteMap(Canvas& c) {
  for (int32_t x = 70; x < c.w() - 10; x += 34) c.Fill(x, 8, 2, c.h() - 16, inks.Ramp(kHueLeaf, 3));
  for (int32_t y = 20; y < c.h() - 10; y += 40) c.Fill(62, y, c.w() - 70, 2, inks.Ramp(kHueLeaf, 3));
  for (int32_t k = 0; k < 5; ++k) {
    if (k < 4) c.Line(110 + 60 * k, 150 + (k % 2) * 30, 170 + 60 * k, 150 + ((k + 1) % 2) * 30, inks.Ramp(kHueRed, 6));
    c.Disc(110 + 60 * k, 150 + (k % 2) * 30, 4, inks.Ramp(kHueRed, 8));
  }
}

// The view window's clip: the hall's front with its flag waving.
void HallClip(Canvas& c, int32_t frame) {
  for (int32_t y = 0; y < c.h(); ++y) c.Fill(0, y, c.w(), 1, inks.Ramp(kHueSky, 5 + 6 * y / c.h()));
  const int32_t base = 118;
  c.Polygon({{20, 50}, {70, 28}, {120, 50}}, inks.Ramp(kHueGold, 9));
  c.Fill(20, 50, 100, 6, inks.Ramp(kHueGold, 10));
  for (int32_t x = 26; x < 116; x += 18) c.Fill(x, 56, 8, base - 56, inks.Ramp(kHueGold, 12));
  c.Fill(10, base, 120, 6, inks.Ramp(kHueGold, 8));
  c.Fill(0, base + 6, c.w(), c.h() - base - 6, inks.Grey(6));
  c.Fill(69, 8, 2, 22, inks.Grey(2));
  const int32_t wave = (frame % 4) - 2;
  c.Polygon({{71, 8}, {double(92 + wave), double(10 + wave)}, {71, 18}}, inks.Ramp(kHueRed, 10));
  c.Frame(0, 0, c.w(), c.h(), inks.Grey(2));
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {kGfxFolder, kCityHallBackground, kPanel, 1,
       [](Canvas& c, int32_t) {
         Board(c, kHueIndigo, 5);
         HallFront(c, 40, 4);
       }},
      {kGfxFolder, kMissionsBackground, kPanel, 1,
       [](Canvas& c, int32_t) {
         Board(c, kHueLeaf, 1);
         RouteMap(c);
       }},
      {kGfxFolder, kMessagesBackground, kPanel, 1,
       [](Canvas& c, int32_t) {
         Board(c, kHueOrange, 4);
         Cork(c);
       }},
      {kFlicsFolder, kCityHallClip, kClipSize, kClipFrames, HallClip},
  };
  return pictures;
}

// The member's name: the stem in capitals, as the system writes file names; the game finds it
// through the container's name fold.
std::string FileOf(const char* stem) {
  std::string name = stem;
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name + "FLC";
}

bool CheckPicture(const Picture& p, std::string& why) {
  const char* dir = std::strcmp(p.folder, kGfxFolder) == 0 ? GfxDir : FlicsDir;
  auto* data = static_cast<uint8_t*>(LoadFile(dir, p.stem, nullptr, 0));
  bool ok = true;
  if (dir == GfxDir && LoadedSize(data) > kLoadBufferDataSize) ok = Fail(why, FileOf(p.stem) + " does not fit the load buffer");
  if (ok && (FlcHalf(data, kFlcWidthAt) != p.size || FlcHalf(data, kFlcHeightAt) != p.size ||
             FlcHalf(data, kFlcFramesAt) != p.frames))
    ok = Fail(why, FileOf(p.stem) + " has the wrong size or frame count");
  if (ok) {
    StartFlc(data, 0, 0, 0, -1, nullptr);
    DecodeFlcFrames(data, p.frames);
  }
  FreeFile(data);
  return ok;
}

bool TextFails(std::string& why, int32_t id, const char* what) {
  return Fail(why, "text " + std::to_string(id) + " in language " + std::to_string(Language) + " " + what);
}

// In one language: the tax labels end before the tax lines' figures, the screens' single lines
// fit their places, and every pop-up text, wrapped as the messages list wraps it, stays in the list.
bool CheckTextsFit(std::string& why) {
  CurrentFont = TextFont;
  for (int32_t id : kTaxLabels)
    if (kTextAreaX + TextWidth(GetText(id), 0) >= kTaxColumnX) return TextFails(why, id, "runs into the tax figures");
  for (int32_t id : {216, 150})
    if (TextWidth(GetText(id), 0) > kListWidth) return TextFails(why, id, "is wider than the text area");
  if (TextWidth(GetText(153), 0) > kComposerWidth) return TextFails(why, 153, "is wider than the composer");
  for (size_t b = 0; b < kTextRowBlockCount; ++b)
    for (size_t i = 0; i < kTextRowBlocks[b].count; ++i) {
      const TextRow& row = kTextRowBlocks[b].rows[i];
      if (row.use != TextUse::kPopup) continue;
      if (TextWidth(ExpandText(GetText(row.id), kListWidth, 0, 2), 0) > kListWidth)
        return TextFails(why, row.id, "does not wrap in the messages list");
    }
  return true;
}

bool CheckLoaded(std::string& why) {
  for (const Picture& p : Pictures())
    if (!CheckPicture(p, why)) return false;
  return CheckInEveryLanguage(CheckTextsFit, why);
}

}  // namespace

void BuildPanelPictures(DataSet& set) {
  for (const Picture& p : Pictures()) set.AddMember(p.folder, FileOf(p.stem), DrawnFlc(p.size, p.size, p.frames, p.draw));
}

bool CheckPanelPictures(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoaded, why);
}

}  // namespace tools
