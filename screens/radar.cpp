// The radar window: its scale and scroll, the seven displays and the drag and zoom of its button.
#include "screens/panel_lists.h"
#include "screens/radar.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "city/house_ownership.h"
#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/fonts.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "screens/character_walk.h"
#include "screens/screen_state.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/step_counters.h"

int32_t RadarDisplay = 0;
int32_t RadarType = 0;
HOUSE* ViewedHouse = nullptr;
// Kept beside the pointer so that DrawViewedHouse can tell when the record now holds another
// house.
int32_t ViewedHouseID = 0;
int32_t RadarZoom = kRadarZoomOut;
// Fixed-point radar pixels, 65536 to one: RadarScale per world unit, RadarTileScale per tile,
// which is 16 units. The y factors are twice as large because sums of x and y are shifted by 17.
RadarPair RadarScale{}, RadarTileScale{};
// In radar pixels. RadarScroll is where the window's top-left corner lies on the projected map;
// FollowView steps it no further than the minimum and the maximum less kRadarSize.
RadarPair RadarScrollMin{}, RadarScrollMax{}, RadarScroll{};

void SetRadarDisplay(int32_t display) { RadarDisplay = display; }

namespace {

constexpr int32_t kEstateColour = 7;
constexpr int32_t kEdgeColour = 1;
constexpr int32_t kSelectedColour = 1;
constexpr int32_t kOwnPersonColour = 6;
constexpr int32_t kSelectionCountTop = 42;
constexpr int32_t kNameColour = 144;
constexpr int32_t kEventDepth = 1024;
constexpr int32_t kFollowSteps = 8;
constexpr int32_t kResidential = 0x2;
constexpr int32_t kStressSuspended = 0x100;
constexpr int32_t kClosedByRaid = 0x200;
constexpr uint32_t kBlinkingPerson = 0x10000000;
constexpr int32_t kCrimeStep = 25000;
constexpr int32_t kCrimeColours[] = {110, 109, 108};
constexpr int32_t kCrimeHigh = 6;

// What each display shows.
struct RadarContents {
  bool terrain, houses, estates, crime, viewedHouse;
  uint32_t people;  // OPPN flags mask, 0 none
  bool viewBox;
};
constexpr RadarContents kDisplays[] = {
    {true, true, false, false, false, 0x10, true},
    {false, true, false, false, false, 0x10, true},
    {false, true, false, false, true, 0x20, true},
    {false, true, false, false, false, 0x40, true},
    {false, false, true, true, false, 0x100, true},
    {false, true, false, false, true, 0x10, true},
    {false, false, true, false, true, 0, false},
};
constexpr int32_t kDisplayCount = static_cast<int32_t>(std::size(kDisplays));
static_assert(kDisplayCount == 7);

// The view box's dashes: two pixels of colour 0, two of colour 1.
uint16_t dashPattern[4];

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

uint16_t Colour(int32_t n) { return PaletteTable(0)[n & 0xFF]; }

uint16_t* RadarPixel(int32_t px, int32_t py) {
  return WorkBuffer + static_cast<ptrdiff_t>(kRadarY + py) * kScreenWidth + kRadarX + px;
}

// Projected plots keep off the window's last column and row.
void Plot(RadarPair p, uint16_t pixel) {
  if (p.x < 0 || p.x > kRadarLastPlot || p.y < 0 || p.y > kRadarLastPlot) return;
  *RadarPixel(p.x, p.y) = pixel;
}

void PlotTile(int32_t tx, int32_t ty, uint16_t pixel) { Plot(RadarTilePixel(tx, ty), pixel); }

// Every tile of a house's plot, from its far corner back over its width and depth.
void PlotFootprint(const HOUSE* h, uint16_t pixel) {
  // Both ends count: plotW1 3 and plotD1 2 cover 4 by 3 tiles, back from plotX, plotY.
  for (int32_t j = 0; j <= h->plotD1; ++j)
    for (int32_t i = 0; i <= h->plotW1; ++i) PlotTile(h->plotX - i, h->plotY - j, pixel);
}

bool Blink() { return (SyncCount & 4) != 0; }

// Moves the radar scroll after the view by at most kFollowSteps pixels per axis; the view box.
void FollowView(int32_t vw, int32_t vh, int32_t& vx, int32_t& vy) {
  // Each pass works out the box from the scroll and moves the scroll one pixel towards it. A box 3
  // pixels left of the window takes three steps; one 20 pixels out moves the scroll by 8 and shows
  // clamped at the edge, leaving 12 for later frames. Both directions of an axis share one count,
  // so the loop ends.
  int32_t stepsX = 0, stepsY = 0;
  for (;;) {
    bool stepped = false;
    vx = Clamp32(((int64_t{Xorigin} - Yorigin) * RadarTileScale.x >> 16) - RadarScroll.x);
    vy = Clamp32(((int64_t{Xorigin} + Yorigin) * RadarTileScale.y >> 17) - RadarScroll.y);
    if (vx < 0) {
      vx = 0;
      if (RadarScroll.x > RadarScrollMin.x && stepsX < kFollowSteps) --RadarScroll.x, ++stepsX, stepped = true;
    }
    if (vy < 0) {
      vy = 0;
      if (RadarScroll.y > RadarScrollMin.y && stepsY < kFollowSteps) --RadarScroll.y, ++stepsY, stepped = true;
    }
    if (vx + vw > kRadarSize) {
      vx = kRadarSize - vw;
      if (RadarScroll.x < RadarScrollMax.x - kRadarSize && stepsX < kFollowSteps) ++RadarScroll.x, ++stepsX, stepped = true;
    }
    if (vy + vh > kRadarSize) {
      vy = kRadarSize - vh;
      if (RadarScroll.y < RadarScrollMax.y - kRadarSize && stepsY < kFollowSteps) ++RadarScroll.y, ++stepsY, stepped = true;
    }
    if (!stepped) return;
  }
}

// The terrain as last drawn and what it was drawn from. A frame over the same map, tile colours,
// scroll and zoom copies those pixels instead of walking the map again.
struct DrawnTerrain {
  std::vector<uint16_t> pixels, tiles, colours;
  const uint16_t* mapTiles = nullptr;
  int32_t width = 0, height = 0, zoom = 0;
  RadarPair scroll{};
} drawnTerrain;

bool SameTerrain(const std::vector<uint16_t>& colours, size_t cells) {
  const DrawnTerrain& d = drawnTerrain;
  return !d.pixels.empty() && d.mapTiles == MapTiles && d.width == MapWidth &&
         d.height == MapHeight && d.zoom == RadarZoom && d.scroll.x == RadarScroll.x &&
         d.scroll.y == RadarScroll.y && d.colours == colours && d.tiles.size() == cells &&
         std::equal(d.tiles.begin(), d.tiles.end(), MapTiles);
}

void DrawTerrain() {
  const int64_t span = int64_t{MapWidth} + MapHeight;
  // Inverts RadarTilePixel: along a row each pixel adds k to tx and takes k from ty, both held
  // times 512, hence the shifts by 9 below.
  const int64_t k = span * 65536 / (int64_t{RadarZoom > 0 ? RadarZoom : kRadarZoomOut} * kRadarSize);
  // Each tile's colour is looked up once; a row then steps through the map by k per pixel.
  std::vector<uint16_t> colours;
  // Without tiles or graphics the table stays empty and each pixel comes out 0. A tile's first
  // byte stands for the whole tile.
  if (MapTiles && TileGraphics && TileCount > 0) {
    const uint16_t* map = PaletteTable(1);
    colours.resize(static_cast<size_t>(TileCount));
    for (size_t t = 0; t < colours.size(); ++t) colours[t] = map[TileGraphics[t * kTileBytes]];
  }
  const size_t cells = MapTiles && MapWidth > 0 && MapHeight > 0 ? size_t(MapWidth) * size_t(MapHeight) : 0;
  DrawnTerrain& d = drawnTerrain;
  if (SameTerrain(colours, cells)) {
    for (int32_t r = 0; r < kRadarSize; ++r)
      std::copy_n(d.pixels.begin() + r * kRadarSize, kRadarSize, RadarPixel(0, r));
    return;
  }
  d.pixels.resize(static_cast<size_t>(kRadarSize) * kRadarSize);
  for (int32_t r = 0; r < kRadarSize; ++r) {
    uint16_t* row = RadarPixel(0, r);
    const int64_t ry = int64_t{RadarScroll.y} + r;
    int64_t across = (int64_t{RadarScroll.x} + ry) * k, down = (ry - RadarScroll.x) * k;
    for (int32_t c = 0; c < kRadarSize; ++c, across += k, down -= k) {
      // The shift rounds down, so -100 gives -1 and fails the test below; a division by 512 would
      // give 0 and smear the map's edge.
      const int64_t tx = across >> 9, ty = down >> 9;
      uint16_t pixel = 0;
      if (!colours.empty() && tx >= 0 && ty >= 0 && tx < MapWidth && ty < MapHeight) {
        const int32_t tile = MapTiles[ty * MapWidth + tx] & kTileNumberMask;
        if (tile < TileCount) pixel = colours[static_cast<size_t>(tile)];
      }
      row[c] = pixel;
    }
    std::copy_n(row, kRadarSize, d.pixels.begin() + r * kRadarSize);
  }
  // The tiles are copied, not just pointed to, so that SameTerrain can see a change inside the
  // same array.
  d.tiles.assign(MapTiles, MapTiles + cells);
  d.colours = std::move(colours);
  d.mapTiles = MapTiles;
  d.width = MapWidth;
  d.height = MapHeight;
  d.zoom = RadarZoom;
  d.scroll = RadarScroll;
}

void DrawMapEdge() {
  const uint16_t pixel = Colour(kEdgeColour);
  for (int32_t i = 0; i < MapWidth; ++i) {
    PlotTile(i, 0, pixel);
    PlotTile(i, MapHeight - 1, pixel);
  }
  for (int32_t j = 0; j < MapHeight; ++j) {
    PlotTile(0, j, pixel);
    PlotTile(MapWidth - 1, j, pixel);
  }
}

void DrawEstates() {
  if (!HBlkList) return;
  const uint16_t pixel = Colour(kEstateColour);
  for (int32_t b = 0; b < NumHBlks && b < kMaxHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) PlotTile(x, y, pixel);
  }
}

// Weak means under 25 whole percent: 49 of 200 gives 24 and counts, 50 gives 25 and doesn't. A
// tenant type outside the table skips the stress test and leaves only this one.
bool Stressed(const HOUSE* h) {
  const int32_t tenant = h->tenantType;
  if (tenant >= 0 && tenant < kTenantTypeCount && h->stress >= TENANTS[static_cast<size_t>(tenant)].stressLimits[0])
    return true;
  // A house without a full strength yet (a new site) is never weak.
  return h->maxStrength > 0 && int64_t{h->strength} * 100 / h->maxStrength < 25;
}

void DrawHouses() {
  ForEachHouse([](HOUSE* h) {
    const TeamInfo& owner = TeamRow(h->owner);
    int32_t colour = owner.houseColour;
    // With both flags the house vanishes in the blink phase; a stressed one swaps to the team's
    // other colour instead.
    if ((h->flags & kResidential) && (h->flags & kStressSuspended)) {
      if (Blink()) return;
    } else if (Stressed(h) && Blink()) {
      colour = owner.colour;
    }
    PlotFootprint(h, Colour(colour));
  });
}

void DrawCrime() {
  ForEachHouse([](HOUSE* h) {
    int32_t colour;
    if (h->flags2 & kClosedByRaid) {
      if (Blink()) return;
      colour = kCrimeHigh;
    } else {
      const int32_t c = h->crimeLevel / kCrimeStep;
      colour = c >= 0 && c < 3 ? kCrimeColours[c] : kCrimeHigh;
    }
    PlotFootprint(h, Colour(colour));
  });
}

void DrawViewedHouse() {
  const HOUSE* h = ViewedHouse;
  if (!h || h->id != ViewedHouseID) return;
  PlotFootprint(h, Blink() ? uint16_t{0} : Colour(TeamRow(h->owner).colour));
}

void PlotPerson(const OPPN* p, uint16_t pixel) {
  const RadarPair at = RadarWorldPixel(p->xpos, p->ypos);
  if (at.x < 0 || at.x > kRadarLastPlot || at.y < 0 || at.y > kRadarLastPlot) return;
  uint16_t* top = RadarPixel(at.x, at.y);
  // Testing one corner is enough for the 2 by 2 block, because kRadarLastPlot stops short of the
  // last column and row.
  top[0] = top[1] = pixel;
  top[kScreenWidth] = top[kScreenWidth + 1] = pixel;
}

void DrawPeople(uint32_t mask) {
  using charwalk::ForEachCharacter;
  if (mask == 0x20) {
    ForEachCharacter([](OPPN* p) {
      if (!(p->flags & 0x20) || p->teamno != MyTeam) return;
      // Drawing itself advances the count of a selected person. Its bit of value 2 flips every two
      // frames, so the person flashes between the two colours until the count stops at 42, where
      // that bit is set and the selected colour stays. The count never falls back to 0 here, so
      // the person remains selected.
      if (p->sqf_selected && p->sqf_selected < kSelectionCountTop) ++p->sqf_selected;
      if (!(p->sqf_selected & 2)) PlotPerson(p, Colour(kOwnPersonColour));
    });
    ForEachCharacter([](OPPN* p) {
      if ((p->flags & 0x20) && p->teamno == MyTeam && (p->sqf_selected & 2)) PlotPerson(p, Colour(kSelectedColour));
    });
    return;
  }
  const bool blinks = mask != 0x100 && (SyncCount & 2);
  ForEachCharacter([&](OPPN* p) {
    if (!(p->flags & mask)) return;
    if (blinks && (p->flags & kBlinkingPerson)) return;
    PlotPerson(p, Colour(TeamRow(p->teamno).colour));
  });
}

void DrawViewBox(int32_t vx, int32_t vy, int32_t vw, int32_t vh) {
  int32_t k = 0;
  auto put = [&](int32_t x, int32_t y) {
    // k also counts pixels outside the window, which keeps the dashes in phase when the box is cut
    // off; adding SyncCount makes them crawl by one pixel a step. The unsigned cast keeps the
    // index within 0 to 3.
    const uint16_t pixel = dashPattern[static_cast<uint32_t>(SyncCount + k++) % 4];
    if (x >= 0 && x < kRadarSize && y >= 0 && y < kRadarSize) *RadarPixel(x, y) = pixel;
  };
  int32_t x = vx, y = vy;
  // Each side stops one pixel short so that no corner is drawn twice: 20 by 10 takes 19 + 9 + 19 +
  // 9 = 56 pixels.
  for (int32_t i = 0; i < vw - 1; ++i) put(x++, y);
  for (int32_t i = 0; i < vh - 1; ++i) put(x, y++);
  for (int32_t i = 0; i < vw - 1; ++i) put(x--, y);
  for (int32_t i = 0; i < vh - 1; ++i) put(x, y--);
}

void DrawEvents() {
  DrawDepth = kEventDepth;
  for (RadarEvent& e : RadarEvents) {
    if (!e.pattern) continue;
    // A frame lasts two steps. An odd step isn't lost: after 5 steps d is 2, the stamp moves by 4
    // and 1 step carries over.
    const int32_t d = (SyncCount - e.stamp) >> 1;
    if (d >= e.duration) {
      e.pattern = 0;
      continue;
    }
    // The frames shown so far are dropped from the duration: the one showing now is the
    // pattern's frame count less what is left.
    e.stamp += 2 * d;
    e.duration -= d;
    const RadarPattern& pattern = RadarPatternOf(e.pattern);
    const int32_t frame = pattern.frames - e.duration;
    // A duration longer than the pattern gives a negative frame, so the event waits unseen: 8
    // frames and duration 10 stay hidden for two frames.
    if (frame < 0 || frame >= pattern.frames) continue;
    const RadarPair at = RadarTilePixel(e.x, e.y);
    SpriteRemap = e.arg;
    PrintSprite(pattern.sprites[frame], kRadarX + at.x, kRadarY + at.y);
  }
}

// The name of the estate under the pointer, at the window's top or bottom, away from the pointer.
void DrawEstateName() {
  // Zero scales, left by SetRadarScale when there is no map, are turned away before the divisions.
  if (!Mouse || Mouse->overId != kRadarWindowButton || !HBlkList || !RadarTileScale.x || !RadarTileScale.y) return;
  const int64_t a = (int64_t{RadarScroll.x} + Mouse->overX) * 65536 / RadarTileScale.x;
  const int64_t b = (int64_t{Mouse->overY} + RadarScroll.y) * 65536 / RadarTileScale.y;
  // a is tx - ty and b is half of tx + ty, so 10 and 20 give tile 25, 15.
  const int64_t tx = b + a / 2, ty = b - a / 2;
  for (int32_t i = 0; i < NumHBlks && i < kMaxHBlks; ++i) {
    const HBlkRect& r = HBlkList[i].rect;
    // The rectangle is widened by two tiles on the low side and one on the high side: 10 to 14
    // accepts 8 to 15. The first match in the list is the one named.
    if (tx < r.x0 - 2 || tx > r.x1 + 1 || ty < r.y0 - 2 || ty > r.y1 + 1) continue;
    const char* name = GetText(HBlkList[i].nameText);
    SavedPrintState kept;
    CurrentFont = TextFont;
    if (!CurrentFont) return;
    TextColour = kNameColour;
    TextBackground = kTextNoBackground;
    const int32_t y = Mouse->overY > kRadarSize / 2 ? kRadarY + 4 : kRadarY + kRadarSize - 5 - FontHeight();
    const int32_t x = kRadarX + 4;
    // The print is kept inside the window: what it writes right of it is put back.
    const int32_t right = kRadarX + kRadarSize, over = std::min(x + TextWidth(name, 0), kScreenWidth) - right;
    const int32_t rows = std::min(TextHeight(name), kScreenHeight - y);
    std::vector<uint16_t> beside;
    if (over > 0 && rows > 0)
      for (int32_t j = 0; j < rows; ++j)
        beside.insert(beside.end(), WorkBuffer + (y + j) * kScreenWidth + right, WorkBuffer + (y + j) * kScreenWidth + right + over);
    SetTextPos(x, y);
    PrintText(name);
    if (over > 0 && rows > 0)
      for (int32_t j = 0; j < rows; ++j)
        std::memcpy(WorkBuffer + (y + j) * kScreenWidth + right, &beside[static_cast<size_t>(j) * over], static_cast<size_t>(over) * 2);
    return;
  }
}

}  // namespace

// The two map axes run diagonally: x follows tx - ty, y follows tx + ty, and the shift by 17
// brings the doubled y scale back. The products are 64-bit and Clamp32 limits the result, so
// far-off positions can't wrap round into the window.
RadarPair RadarTilePixel(int32_t tx, int32_t ty) {
  return {Clamp32(((int64_t{tx} - ty) * RadarTileScale.x >> 16) - RadarScroll.x),
          Clamp32(((int64_t{tx} + ty) * RadarTileScale.y >> 17) - RadarScroll.y)};
}

RadarPair RadarWorldPixel(int32_t x, int32_t y) {
  return {Clamp32(((int64_t{x} - y) * RadarScale.x >> 16) - RadarScroll.x),
          Clamp32(((int64_t{x} + y) * RadarScale.y >> 17) - RadarScroll.y)};
}

void SetRadarScale(int32_t zoom) {
  const int64_t z = zoom ? zoom : kRadarZoomOut;
  const int64_t span = int64_t{MapWidth} + MapHeight;
  if (span <= 0) {
    RadarScale = RadarTileScale = RadarScrollMin = RadarScrollMax = RadarScroll = {};
    return;
  }
  // With z 256 and a map of 128 by 128 tiles, RadarTileScale is 35840, 71680, so tile 128, 0 lies
  // 70 pixels right of and 70 below tile 0, 0.
  RadarScale = {Clamp32(35840 * z / (16 * span)), Clamp32(35840 * z / (8 * span))};
  RadarTileScale = {Clamp32(573440 * z / (16 * span)), Clamp32(573440 * z / (8 * span))};
  // The extremes come from map corners: least x at the far end of the y axis, greatest x at the
  // far end of the x axis, greatest y at the corner where both end.
  RadarScrollMin = {Clamp32(-(16 * int64_t{MapHeight} - 1) * RadarScale.x >> 16), 0};
  RadarScrollMax = {Clamp32((16 * int64_t{MapWidth} - 1) * RadarScale.x >> 16),
                    Clamp32((16 * int64_t{MapWidth} - 1 + 16 * int64_t{MapHeight} - 1) * RadarScale.y >> 17)};
  // Starts the scroll with the view's right and bottom edges on those of the window, but not
  // before the minimum.
  const int64_t sx = (int64_t{ViewRect.width} * RadarScale.x >> 16) +
                     ((int64_t{Xorigin} - Yorigin) * RadarTileScale.x >> 16) - kRadarSize;
  const int64_t sy = (int64_t{ViewRect.height} * RadarScale.y >> 16) +
                     ((int64_t{Xorigin} + Yorigin) * RadarTileScale.y >> 17) - kRadarSize;
  RadarScroll = {Clamp32(std::max<int64_t>(RadarScrollMin.x, sx)), Clamp32(sy < 1 ? 0 : sy)};
}

void DrawRadar(int32_t state) {
  if (!WorkBuffer || !PaletteTables) return;
  // Made afresh each time: the lookup table follows the display's pixel layout.
  dashPattern[0] = dashPattern[1] = Colour(0);
  dashPattern[2] = dashPattern[3] = Colour(1);
  const RadarContents& show = kDisplays[state >= 0 && state < kDisplayCount ? state : 0];
  // Only display 2 takes over the current house; displays 5 and 6 draw the one it last kept.
  if (state == 2) {
    ViewedHouse = CurrHouse;
    if (CurrHouse) ViewedHouseID = CurrHouse->id;
  }
  const int32_t vw = Clamp32(int64_t{ViewRect.width} * RadarScale.x >> 16);
  const int32_t vh = Clamp32(int64_t{ViewRect.height} * RadarScale.y >> 16);
  int32_t vx = 0, vy = 0;
  // Comes before the drawing because it moves RadarScroll, which the plots below subtract.
  FollowView(vw, vh, vx, vy);
  if (show.terrain)
    DrawTerrain();
  else
    FillPixelRegnFast(kRadarX, kRadarY, kRadarSize, kRadarSize, 0);
  DrawMapEdge();
  if (show.estates) DrawEstates();
  if (show.houses) DrawHouses();
  if (show.crime) DrawCrime();
  if (show.viewedHouse) DrawViewedHouse();
  if (show.people) DrawPeople(show.people);
  if (show.viewBox && vw > 0) DrawViewBox(vx, vy, vw, vh);
  // Sprites and text aren't bounded by Plot, so they need the clip window; it goes back to the
  // full screen at the end.
  SetClipWindow(kRadarX, kRadarY, kRadarSize, kRadarSize, 0);
  DrawEvents();
  DrawEstateName();
  AddUpdateRegn(kRadarX, kRadarY, kRadarSize, kRadarSize);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

void ToggleRadarZoom() {
  RadarZoom = RadarZoom == RadarZoomIn ? kRadarZoomOut : RadarZoomIn;
  SetRadarScale(RadarZoom);
}

void RadarDragStep() {
  if (!Mouse || !RadarTileScale.x || !RadarTileScale.y) return;
  const int32_t w = ViewRect.width, h = ViewRect.height;
  // The same inversion as in DrawEstateName, less half the view, so the point under the pointer
  // becomes the view's centre. A view 800 by 416 takes off 25 and 13.
  const int64_t a = (int64_t{RadarScroll.x} + Mouse->overX) * 65536 / RadarTileScale.x - w / 32;
  const int64_t b = (int64_t{RadarScroll.y} + Mouse->overY) * 65536 / RadarTileScale.y - h / 32;
  int64_t x = b + a / 2, y = b - a / 2;
  // The limits keep the view's centre between tile 5 and the last tile on each axis. For 800 by
  // 416 the centre lies 25 and 1 tiles from the origin, so on a 128 by 128 map x stays in -20 to
  // 102 and y in 4 to 126.
  x = std::min<int64_t>(x, int64_t{MapWidth} - w / 64 - h / 32 - 1);
  x = std::max<int64_t>(x, 5 - w / 64 - h / 32);
  y = std::max<int64_t>(y, w / 64 - h / 32 + 5);
  y = std::min<int64_t>(y, int64_t{MapHeight} + w / 64 - h / 32 - 1);
  Xorigin = Clamp32(x);
  Yorigin = Clamp32(y);
  MapDirty = 1;
}
