/*
 * Draws the game's still pictures on palette-indexed canvases and stores them as one-frame FLC
 * files that share the base palette. Each picture is layered from back to front: a striped panel,
 * then sunken wells cut into it, then rivets and edges, so the order of the fills decides what
 * stays visible. Well positions come from the same button lists and layout constants as the game's
 * screens, so a moved button moves its well. The check loads two of the finished files with the
 * game's loader, steps them through its player and tests frame count, looping and size.
 */
#include "tools/gen_pictures.h"

#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/frame_map.h"
#include "platform/screen_buffers.h"
#include "screens/panel_lists.h"
#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// The top left corner and the size; x + w and y + h lie just outside.
struct Rect {
  int32_t x, y, w, h;
};

// The panel's wells: the windows, buttons and figure areas the screens draw into. The buttons and
// the top bar's areas are those of the in-game lists; the view window and the speed indicator are
// the panel's own.
const Rect kViewWindow = {kFlcViewWindowX, kFlcViewWindowY, 140, kFlcViewWindowRows};
const Rect kSpeedIndicator = {369, 552, kSpeedIndicatorWidth, kSpeedIndicatorHeight};

Rect Placed(const Button& b) { return {b.placeX, b.placeY, b.placeWidth, b.placeHeight}; }
// Entries placed with a width or height of 1 or less are not treated as areas and get no well.
bool IsArea(const Button& b) {
  return b.placement == kPlaceScreen && b.placeWidth > 1 && b.placeHeight > 1;
}

// Runs from the left edge of the first place to the right edge of the last, so the gaps between
// the buttons belong to the same well.
const Rect kOrderStrip = {StripX(0), kStripY, StripX(kStripPlaces - 1) + kStripButtonSize - StripX(0),
                          kStripButtonSize};
const Rect kStatusLine = {kStatusLineX, kStatusLineY, kStatusLineW, kStatusLineH};

// Every fourth row is a shade lighter. The bright top row and the dark bottom row come last
// because a stripe may fall on them.
void Panel(Canvas& c, const Rect& r, const Inks& inks) {
  c.Fill(r.x, r.y, r.w, r.h, inks.Ramp(kHueSky, 4));
  for (int32_t y = r.y; y < r.y + r.h; y += 4) c.Fill(r.x, y, r.w, 1, inks.Ramp(kHueSky, 5));
  c.Fill(r.x, r.y, r.w, 1, inks.Ramp(kHueSky, 9));
  c.Fill(r.x, r.y + r.h - 1, r.w, 1, inks.Grey(1));
}

// A recessed well: dark inside, shadowed above and left, lit below and right.
void Well(Canvas& c, const Rect& r, const Inks& inks) {
  c.Fill(r.x - 2, r.y - 2, r.w + 4, r.h + 4, inks.Ramp(kHueSky, 9));
  c.Fill(r.x - 2, r.y - 2, r.w + 3, 1, inks.Grey(1));
  c.Fill(r.x - 2, r.y - 2, 1, r.h + 3, inks.Grey(1));
  c.Fill(r.x - 1, r.y - 1, r.w + 1, 1, inks.Grey(3));
  c.Fill(r.x - 1, r.y - 1, 1, r.h + 1, inks.Grey(3));
  c.Fill(r.x, r.y, r.w, r.h, inks.Grey(1));
}

void Rivets(Canvas& c, const Rect& r, const Inks& inks) {
  // Rivets are 2 pixels wide, so subtracting 6 on the far side leaves the same 4-pixel margin as
  // on the near side.
  for (int32_t x : {r.x + 4, r.x + r.w - 6})
    for (int32_t y : {r.y + 4, r.y + r.h - 6}) {
      c.Fill(x, y, 2, 2, inks.Ramp(kHueSky, 11));
      c.Put(x + 1, y + 1, inks.Grey(2));
    }
}

// In a picture index 0 is an ordinary colour, the black of the layout.
FlcPicture ToPicture(const Canvas& c) { return FlcPicture{c.w(), c.h(), c.Pixels()}; }

// The player keeps its state inside the loaded data, so the fields are read back from there. After
// the start, a one-frame picture must stand at frame 1; decoding once more plays the ring frame,
// which must leave the counter at 1 and the loop count at 1.
bool PlayPicture(uint8_t* data, int32_t x, int32_t y, int32_t table, const char* name, std::string& why) {
  StartFlc(data, x, y, 0, table, nullptr);
  if (FlcHalf(data, kFlcFramesAt) != 1 || FlcWord(data, kFlcCounterAt) != 1)
    return Fail(why, std::string(name) + " is not a one-frame picture");
  DecodeFlcFrames(data, 1);  // the ring frame
  if (FlcWord(data, kFlcCounterAt) != 1 || FlcWord(data, kFlcLoopedAt) != 1)
    return Fail(why, std::string(name) + " does not loop after its ring frame");
  return true;
}

bool CheckLoadedPictures(std::string& why) {
  uint8_t* status = static_cast<uint8_t*>(LoadFile(FlicsDir, kStatusPictureStem, nullptr, 0));
  uint8_t* estate = static_cast<uint8_t*>(LoadFile(GfxDir, kAnimWindowPictureStem, nullptr, 0));
  // The second picture is played only if the first passed, so `why` holds the first failure. Both
  // buffers are freed below whatever the result.
  bool ok = PlayPicture(status, 0, 0, kStatusPictureTable, "STATUS.FLC", why) &&
            PlayPicture(estate, kAnimWindowX, kAnimWindowY, -1, "ANIMWIND.FLC", why);
  if (ok && (FlcHalf(status, kFlcWidthAt) != kScreenWidth || FlcHalf(status, kFlcHeightAt) != kScreenHeight ||
             FlcHalf(estate, kFlcWidthAt) != kAnimWindowSize || FlcHalf(estate, kFlcHeightAt) != kAnimWindowSize))
    ok = Fail(why, "a picture has the wrong size");
  FreeFile(status);
  FreeFile(estate);
  return ok;
}

}  // namespace

// The panels go down first and the wells over them. The map area, rows 32 to 447, is blackened
// last, which wipes any rim that reached into it.
FlcPicture StatusFramePicture() {
  Inks inks(InkFamily::kOwn);
  Canvas c(kScreenWidth, kScreenHeight);
  c.Fill(0, 0, kScreenWidth, kScreenHeight, inks.Grey(0));
  Panel(c, {0, 0, kScreenWidth, 32}, inks);
  Panel(c, {0, 448, kScreenWidth, 152}, inks);
  c.Fill(0, 448, kScreenWidth, 2, inks.Ramp(kHueSky, 10));
  // The button lists have no stored length; an entry with pointerSprite 0 ends them.
  for (const Button* b = EdgeList; b->pointerSprite != 0; ++b) {
    if (!IsArea(*b)) continue;
    const Rect r = Placed(*b);
    Well(c, r, inks);
    // Growing the rectangle by 6 puts the rivets, which sit 4 inside it, exactly on the 2-pixel
    // rim of the well.
    if (b->id == kRadarWindowButton) Rivets(c, {r.x - 6, r.y - 6, r.w + 12, r.h + 12}, inks);
  }
  Well(c, kViewWindow, inks);
  Rivets(c, {kViewWindow.x - 6, kViewWindow.y - 6, kViewWindow.w + 12, kViewWindow.h + 12}, inks);
  // Here an entry also needs a sprite to get a well; plain click areas stay flat.
  for (const Button* b = GamePanelList; b->pointerSprite != 0; ++b)
    if (b->sprite && IsArea(*b)) Well(c, Placed(*b), inks);
  Well(c, kSpeedIndicator, inks);
  Well(c, kOrderStrip, inks);
  for (int32_t i = 1; i < kStripPlaces; ++i) c.Fill(StripX(i) - 5, kOrderStrip.y, 2, kOrderStrip.h, inks.Ramp(kHueSky, 6));
  Well(c, kStatusLine, inks);
  // The map view stays black: the frame is drawn around it.
  c.Fill(0, 32, kScreenWidth, 416, inks.Grey(0));
  return ToPicture(c);
}

FlcPicture EstateViewPicture() {
  Inks inks(InkFamily::kOwn);
  const int32_t n = kAnimWindowSize;
  Canvas c(n, n);
  // Integer division gives three bands, shades 2, 3 and 4. Since y stays below n, shade 5 is never
  // reached and the grid lines drawn in it remain visible.
  for (int32_t y = 0; y < n; ++y) c.Fill(0, y, n, 1, inks.Ramp(kHueBlue, 2 + y * 3 / n));
  for (int32_t i = 10; i < n; i += 10) {
    c.Fill(i, 0, 1, n, inks.Ramp(kHueBlue, 5));
    c.Fill(0, i, n, 1, inks.Ramp(kHueBlue, 5));
  }
  c.Frame(0, 0, n, n, inks.Ramp(kHueSky, 10));
  c.Frame(1, 1, n - 2, n - 2, inks.Grey(1));
  return ToPicture(c);
}

namespace {

// A panel screen's background at the panel's height: the button column on the left, and wells
// for the list (from x `listX`, `listWidth` wide) and, when `detailsX` is set, for the details.
FlcPicture PanelBackground(int32_t width, int32_t listX, int32_t listWidth, int32_t detailsX) {
  // The height of 416 is that of the map area, from row 32 to row 448. A `detailsX` of 0 stands
  // for no details well, so such a well cannot start at the left edge.
  Inks inks(InkFamily::kOwn);
  const int32_t height = 416;
  Canvas c(width, height);
  Panel(c, {0, 0, width, height}, inks);
  c.Fill(0, 0, 2, height, inks.Ramp(kHueSky, 10));
  Well(c, {listX, 14, listWidth, height - 28}, inks);
  if (detailsX) Well(c, {detailsX, 28, width - detailsX - 8, height - 56}, inks);
  Rivets(c, {0, 0, width, height}, inks);
  return ToPicture(c);
}

}  // namespace

// The member names must agree with the stems CheckLoadedPictures loads. That check plays STATUS
// and ANIMWIND; the three panel backgrounds are not among its files.
void BuildPictures(DataSet& set) {
  std::array<uint8_t, 768> palette = BasePalette();
  set.AddMember(kGfxFolder, "BGHOUSE1.FLC", BuildFlc({{PanelBackground(160, 72, 80, 0), palette}}));
  set.AddMember(kGfxFolder, "BGHOUSE2.FLC", BuildFlc({{PanelBackground(288, 200, 80, 72), palette}}));
  set.AddMember(kGfxFolder, "ALLMEN.FLC", BuildFlc({{PanelBackground(256, 64, 208, 0), palette}}));
  set.AddMember(kFlicsFolder, "STATUS.FLC", BuildFlc({{StatusFramePicture(), palette}}));
  set.AddMember(kGfxFolder, "ANIMWIND.FLC", BuildFlc({{EstateViewPicture(), palette}}));
}

bool CheckPictures(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoadedPictures, why);
}

}  // namespace tools
