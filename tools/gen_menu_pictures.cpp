/*
 * Draws the front end's stills and looping clips in code, packs them as FLC members of the data
 * set, and checks them with the game's own loader and player. One list, made on first use, pairs
 * each folder and stem with a size, a frame count and a drawing function, and both building and
 * checking read it. Building paints every frame on a fresh canvas, back to front, and then encodes
 * the frames together. Checking takes its names from the front end's constants and tables instead,
 * so a stem without a drawing is still loaded and played. It needs the built data in place.
 */
#include "tools/gen_menu_pictures.h"

#include <cmath>
#include <functional>

#include "city/level_tables.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/screen_buffers.h"
#include "screens/front_end_pictures.h"
#include "screens/scenes.h"
#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/flc_writer.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

constexpr int32_t kW = kScreenWidth, kH = kScreenHeight;
constexpr int32_t kTitleClipHeight = 372;  // the skyline; the introduction's letters rise below it
// The final clip's rings repeat after four frames, so with this count the jump back to frame 0
// shows just what a frame 4 would.
constexpr int32_t kClipFrames = 4;

const Inks inks(InkFamily::kOwn);

// Picture `frame` of an animation drawn into the canvas.
using Draw = std::function<void(Canvas&, int32_t frame)>;

// `stem` ends in its dot, ready for the extension. `draw` is a function rather than pixels, so
// listing the pictures costs little and each is painted only when it is built; stills have
// `frames` 1 and ignore the frame number.
struct Picture {
  const char* folder;
  std::string stem;
  int32_t w, h, frames;
  Draw draw;
};

// A little pseudo-random sequence, the same on every build.
uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  return h ^ (h >> 13);
}

// Fills rows `top` to `bottom` - 1, the first in shade `from` and the last in `to`, which may be
// the darker one. From 1 to 6 over 240 rows, row 100 gets 1 + 5 * 100 / 239 = 3. The divisor is
// held at 1 or more so that a single row does not divide by zero.
void Sky(Canvas& c, int32_t hue, int32_t top, int32_t bottom, int32_t from, int32_t to) {
  for (int32_t y = top; y < bottom; ++y) {
    const int32_t shade = from + (to - from) * (y - top) / std::max(1, bottom - top - 1);
    c.Fill(0, y, c.w(), 1, inks.Ramp(hue, shade));
  }
}

// A row of flat-roofed blocks along `base`, their windows lit by the frame.
void Skyline(Canvas& c, int32_t base, uint32_t seed, int32_t frame, int32_t hue) {
  // Starting at -10 lets the first block, at least 40 wide, cover the left edge; the loop then
  // runs until a block would start past the right one.
  int32_t x = -10;
  for (uint32_t i = 0; x < c.w(); ++i) {
    // Size depends on the seed and the block's number but not on the frame, so the buildings stand
    // still through a clip: 40 to 99 wide and 60 to 209 high.
    const int32_t w = 40 + static_cast<int32_t>(Hash(seed, i) % 60);
    const int32_t h = 60 + static_cast<int32_t>(Hash(seed + 1, i) % 150);
    c.Fill(x, base - h, w, h, inks.Grey(1 + static_cast<int>(i % 2)));
    c.Fill(x, base - h, w, 2, inks.Ramp(hue, 4));
    // Whether a window is lit depends on the frame, at about two in five, while its shade depends
    // on its place alone, so a window keeps its colour whenever it is on. A block 40 wide has
    // columns at 5, 15 and 25.
    for (int32_t wy = base - h + 8; wy < base - 8; wy += 12)
      for (int32_t wx = x + 5; wx < x + w - 8; wx += 10)
        if (Hash(seed ^ static_cast<uint32_t>(wx * 7 + wy), static_cast<uint32_t>(frame)) % 5 < 2)
          c.Fill(wx, wy, 5, 6, inks.Ramp(kHueGold, 11 + static_cast<int>(Hash(wx, wy) % 4)));
    x += w + 4;
  }
}

// Lettering centred on the canvas at `y`, with a dark outline.
void Title(Canvas& c, const char* text, int32_t y, int32_t scale, uint8_t colour) {
  const int32_t x = (c.w() - Canvas::TextWidth(text, scale)) / 2;
  // Nine dark copies, shifted by -2, 0 and 2 each way, leave a two-pixel rim once the coloured
  // text covers their middle; the text must therefore come last.
  for (int32_t dy = -2; dy <= 2; dy += 2)
    for (int32_t dx = -2; dx <= 2; dx += 2) c.Text(x + dx, y + dy, text, inks.Grey(0), scale);
  c.Text(x, y, text, colour, scale);
}

// A sheet of light paper that dark text is printed on, with a shadow.
void Paper(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.Fill(x + 6, y + 6, w, h, inks.Grey(1));
  c.Fill(x, y, w, h, inks.Ramp(kHueGold, 14));
  c.Frame(x, y, w, h, inks.Ramp(kHueGold, 9));
  for (int32_t ly = y + 24; ly < y + h - 8; ly += 22) c.Fill(x + 8, ly, w - 16, 1, inks.Ramp(kHueSky, 13));
}

// Rows of little houses on an isometric street, seen from above.
void Houses(Canvas& c, int32_t top, uint32_t seed, int32_t frame, int32_t hue) {
  Iso iso{{static_cast<double>(c.w()) / 2, static_cast<double>(top)}};
  for (int32_t gy = 0; gy < 14; ++gy)
    for (int32_t gx = 0; gx < 14; ++gx) {
      // Plots lie 3 grid units apart and houses are 2 wide, which leaves a street of 1 between
      // them.
      const Point p = iso.At(gx * 3 - 20, gy * 3 - 20);
      // A house just below the canvas is kept because its roof stands 20 to 49 pixels above its
      // ground and may still show.
      if (p.y < top - 40 || p.y > c.h() + 40) continue;
      const uint32_t r = Hash(seed + static_cast<uint32_t>(gx), static_cast<uint32_t>(gy));
      if (r % 4 == 0) continue;  // an open plot
      const double h = 20 + r % 30;
      // The four ground corners; raising each by `h` gives the roof, and the two walls that meet
      // at `e` are the ones drawn.
      const Point a = iso.At(gx * 3 - 20, gy * 3 - 20), b = iso.At(gx * 3 - 18, gy * 3 - 20);
      const Point d = iso.At(gx * 3 - 20, gy * 3 - 18), e = iso.At(gx * 3 - 18, gy * 3 - 18);
      c.Polygon({{a.x, a.y - h}, {b.x, b.y - h}, {e.x, e.y - h}, {d.x, d.y - h}}, inks.Ramp(hue, 7 + static_cast<int>(r % 3)));
      c.Polygon({{d.x, d.y - h}, {e.x, e.y - h}, {e.x, e.y}, {d.x, d.y}}, inks.Grey(9));
      c.Polygon({{b.x, b.y - h}, {e.x, e.y - h}, {e.x, e.y}, {b.x, b.y}}, inks.Grey(6));
      // Splits the houses into three groups and lights one group a frame. Over four frames the
      // groups run 0, 1, 2, 0, so the first and last frames match.
      if ((r >> 8) % 3 == static_cast<uint32_t>(frame % 3))
        c.Fill(static_cast<int32_t>(e.x) - 5, static_cast<int32_t>(e.y - h / 2), 3, 4, inks.Ramp(kHueGold, 14));
    }
}

void Emblem(Canvas& c, double cx, double cy, double r, int32_t hue) {
  c.Disc(cx, cy, r, inks.Ramp(hue, 4));
  c.Ring(cx, cy, r, r, 4, inks.Ramp(hue, 12));
  c.Ring(cx, cy, r * 0.7, r * 0.7, 3, inks.Ramp(hue, 10));
  c.Polygon({{cx - r * 0.45, cy}, {cx, cy - r * 0.45}, {cx + r * 0.45, cy}, {cx, cy + r * 0.45}},
            inks.Ramp(hue, 14));
}

// A background of the menus: a tinted wall with a framed board in the middle.
void MenuBoard(Canvas& c, int32_t hue, int32_t boardY, int32_t boardH) {
  Sky(c, hue, 0, c.h(), 2, 5);
  for (int32_t y = 0; y < c.h(); y += 40) c.Fill(0, y, c.w(), 1, inks.Ramp(hue, 6));
  // The lighter slab sticks out 4 pixels on each side of the board painted over it, and that
  // margin is the visible frame.
  c.Fill(196, boardY - 4, 408, boardH + 8, inks.Ramp(hue, 9));
  c.Fill(200, boardY, 400, boardH, inks.Grey(1));
  c.Frame(200, boardY, 400, boardH, inks.Grey(4));
}

// The stars keep their places in every frame and only their grey, 12 to 15, changes. The houses
// start at 230, ten pixels above the ground's edge, and go on last so that they hide the horizon
// behind them.
void CityClip(Canvas& c, int32_t frame, uint32_t seed, int32_t hue) {
  Sky(c, hue, 0, 240, 1, 6);
  for (int32_t s = 0; s < 40; ++s)
    c.Put(static_cast<int32_t>(Hash(seed, s) % kW), static_cast<int32_t>(Hash(seed + 9, s) % 200),
          inks.Grey(12 + static_cast<int>((Hash(s, frame) % 4))));
  c.Fill(0, 240, kW, kH - 240, inks.Ramp(kHueLeaf, 3));
  for (int32_t y = 250; y < kH; y += 24) c.Fill(0, y, kW, 1, inks.Ramp(kHueLeaf, 4));
  Houses(c, 230, seed, frame, hue);
}

// The fixed pictures come first, because the map loop at the end compares its stems with what is
// already listed and adds only new ones.
std::vector<Picture> Pictures() {
  std::vector<Picture> p = {
      {kGfxFolder, kTitlePictures[0], kW, kH, 1,
       [](Canvas& c, int32_t) {
         Sky(c, kHueIndigo, 0, kH, 0, 7);
         Skyline(c, kH, 1, 0, kHueIndigo);
         Title(c, "KESTRAV", 200, 14, inks.Ramp(kHueRed, 11));
       }},
      {kGfxFolder, kTitlePictures[1], kW, kH, 1,
       [](Canvas& c, int32_t) {
         c.Fill(0, 0, kW, kH, inks.Grey(0));
         Emblem(c, kW / 2, kH / 2, 150, kHueGold);
       }},
      {kGfxFolder, kTitlePictures[2], kW, kH, 1,
       [](Canvas& c, int32_t) {
         Sky(c, kHueRed, 0, kH, 1, 5);
         Houses(c, 300, 7, 0, kHueOrange);
         Title(c, "KESTRAV", 120, 16, inks.Ramp(kHueGold, 13));
       }},
      {kGfxFolder, kOptionsBackground, kW, kH, 1, [](Canvas& c, int32_t) { MenuBoard(c, kHueSea, 110, 350); }},
      {kGfxFolder, kInGameOptionsBackground, kW, kH, 1, [](Canvas& c, int32_t) { MenuBoard(c, kHuePurple, 190, 270); }},
      {kFlicsFolder, kTitleClip, kW, kH, kClipFrames,
       [](Canvas& c, int32_t f) {
         Sky(c, kHueBlue, 0, kTitleClipHeight, 0, 6);
         Skyline(c, kTitleClipHeight, 3, f, kHueBlue);
         Title(c, "KESTRAV", 60, 10, inks.Ramp(kHueRed, 11 + f % 2));
         // The street under the skyline, where the menu and the introduction's lines go.
         Sky(c, kHueIndigo, kTitleClipHeight, kH, 3, 1);
         for (int32_t y = kTitleClipHeight + 16; y < kH; y += 32) c.Fill(0, y, kW, 1, inks.Ramp(kHueIndigo, 4));
       }},
      {kFlicsFolder, kBriefingClip, kW, kH, kClipFrames,
       [](Canvas& c, int32_t f) {
         Sky(c, kHueOrange, 0, kH, 2, 4);
         c.Disc(660, 120, 60 + f * 2, inks.Ramp(kHueGold, 12));  // the lamp
         Paper(c, 208, 270, 384, 230);
         c.Fill(0, 540, kW, 60, inks.Ramp(kHueOrange, 1));
       }},
      {kFlicsFolder, kEndOfGameClip, kW, kH, kClipFrames,
       [](Canvas& c, int32_t f) {
         Sky(c, kHueRed, 0, kH, 0, 3 + f % 2);
         c.Ellipse(kW / 2, 270, 210, 110, inks.Grey(6));  // the stone's top
         c.Fill(190, 270, 420, 300, inks.Grey(6));
         Paper(c, 214, 280, 372, 200);
       }},
      {kFlicsFolder, kFinalClip, kW, kH, kClipFrames,
       [](Canvas& c, int32_t f) {
         Sky(c, kHueIndigo, 0, kH, 0, 5);
         for (int32_t k = 0; k < 6; ++k) {
           const int32_t x = 100 + 120 * k, y = 120 + static_cast<int32_t>(Hash(k, 5) % 200);
           // The radius steps through 20, 32, 44 and 56 and starts over. Adding `k` puts
           // neighbouring rings one step apart: in frame 3 ring 0 is at 56 while ring 1 is back at
           // 20.
           c.Ring(x, y, 20 + 12 * ((f + k) % 4), 20 + 12 * ((f + k) % 4), 3,
                  inks.Ramp(static_cast<int>(k * 2 % 14), 12));
         }
         Skyline(c, kH, 11, f, kHueIndigo);
         Title(c, "KESTRAV", 380, 12, inks.Ramp(kHueGold, 13));
       }},
  };
  // The map table's introduction and end clips: the city of each map at night.
  int32_t n = 0;
  for (const MapRecord& map : MapTable)
    for (const char* stem : {map.introClip, map.endClip}) {
      // Maps may share a clip, or name one drawn above; a second entry would add the same member
      // twice.
      bool known = false;
      for (const Picture& q : p) known = known || q.stem == stem;
      if (known) continue;
      // Counts the clips added, not the maps, so each new clip gets its own seed and the next of
      // seven roof colours: the ninth (n = 8) has seed 108 and kHueSea. Reordering the map table
      // therefore changes how the cities look.
      const uint32_t seed = 100 + static_cast<uint32_t>(n);
      constexpr int32_t kRoofs[] = {kHueOrange, kHueSea, kHueRose, kHueSky, kHueGold, kHuePurple, kHueRed};
      const int32_t hue = kRoofs[n % 7];
      ++n;
      p.push_back({kFlicsFolder, stem, kW, kH, kClipFrames,
                   [seed, hue](Canvas& c, int32_t f) { CityClip(c, f, seed, hue); }});
    }
  return p;
}

// `drawn` is null when no picture has this folder and stem; the size and frame count are then not
// compared, but the file must still play and loop. Failures clear `ok` instead of returning, so
// that the data is freed at the end in every case.
bool CheckOne(const MenuPictureStem& s, const Picture* drawn, std::string& why) {
  // The folder is compared by its text, the directory below by its address, which works because
  // `dir` is set from GfxDir itself.
  const char* dir = std::string(s.folder) == kGfxFolder ? GfxDir : FlicsDir;
  uint8_t* data = static_cast<uint8_t*>(LoadFile(dir, s.stem.c_str(), nullptr, 0));
  bool ok = true;
  // Backgrounds are loaded into the shared load buffer: they must fit it whole.
  if (dir == GfxDir && LoadedSize(data) > kLoadBufferDataSize)
    ok = Fail(why, s.stem + " does not fit the load buffer");
  const int32_t frames = FlcHalf(data, kFlcFramesAt);
  if (ok && drawn && (FlcHalf(data, kFlcWidthAt) != drawn->w || FlcHalf(data, kFlcHeightAt) != drawn->h ||
                frames != drawn->frames))
    ok = Fail(why, s.stem + " has the wrong size or frame count");
  if (ok) {
    StartFlc(data, 0, 0, 0, -1, nullptr);
    DecodeFlcFrames(data, frames);  // every frame and the ring frame back to the first
    // Read after the decoding, since the player has to pass the last frame before it can count a
    // loop.
    if (FlcWord(data, kFlcLoopedAt) != 1) ok = Fail(why, s.stem + " does not loop");
  }
  FreeFile(data);
  return ok;
}

// Built on the first call and kept for the whole run. CheckLoaded holds pointers into this vector,
// so it must not grow or shrink while a check is running.
std::vector<Picture>& Drawn() {
  static std::vector<Picture> drawn = Pictures();
  return drawn;
}

bool CheckLoaded(std::string& why) {
  for (const MenuPictureStem& s : MenuPictureStems()) {
    const Picture* drawn = nullptr;
    for (const Picture& p : Drawn())
      if (p.stem == s.stem && std::string(p.folder) == s.folder) drawn = &p;
    if (!CheckOne(s, drawn, why)) return false;
  }
  return true;
}

}  // namespace

// A stem can appear more than once, as the map clips are added without looking for repeats; the
// check then simply plays it again. Scene rows without a clip are left out.
std::vector<MenuPictureStem> MenuPictureStems() {
  std::vector<MenuPictureStem> stems;
  for (const char* stem : kTitlePictures) stems.push_back({kGfxFolder, stem});
  // The default clip is the view window's (gen_view_clips).
  for (const char* stem : {kOptionsBackground, kInGameOptionsBackground}) stems.push_back({kGfxFolder, stem});
  // The scenes' clips, the closing clip and the map table's clips.
  for (int32_t i = 0; i < SceneRowCount; ++i)
    if (SceneRows[i].clip) stems.push_back({kFlicsFolder, SceneRows[i].clip});
  stems.push_back({kFlicsFolder, kFinalClip});
  for (const MapRecord& map : MapTable)
    for (const char* stem : {map.introClip, map.endClip}) stems.push_back({kFlicsFolder, stem});
  return stems;
}

Bytes DrawnFlc(int32_t w, int32_t h, int32_t frames, const std::function<void(Canvas&, int32_t)>& draw) {
  const Palette palette = BasePalette();
  std::vector<FlcFrame> drawn;
  for (int32_t f = 0; f < frames; ++f) {
    // A new canvas for each frame means nothing carries over from the one before, so `draw` has to
    // paint the whole picture every time.
    Canvas c(w, h);
    draw(c, f);
    FlcFrame frame{FlcPicture{c.w(), c.h(), c.Pixels()}, std::nullopt};
    // Later frames carry no palette and rely on this one, so a drawing can't change colours
    // between frames except by using other indexes.
    if (f == 0) frame.palette = palette;
    drawn.push_back(std::move(frame));
  }
  return BuildFlc(drawn);
}

void BuildMenuPictures(DataSet& set) {
  // The stem brings the dot, so "NAME." becomes "NAME.FLC".
  for (const Picture& p : Drawn()) set.AddMember(p.folder, p.stem + "FLC", DrawnFlc(p.w, p.h, p.frames, p.draw));
}

bool CheckMenuPictures(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoaded, why);
}

}  // namespace tools
