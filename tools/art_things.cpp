/*
 * Draws a map thing from its name and returns its picture and its shadow. DrawThing makes a Sheet
 * sized for the footprint and tests the name's words group by group; the first group that matches
 * hands the sheet to one drawing function, and a name that matches none becomes a crate. That
 * function looks at the words again to choose shapes and inks, and paints later shapes over
 * earlier ones. DrawThing then outlines and crops the canvas and puts the shadow on a second sheet
 * with the same footprint.
 */
#include "tools/art_things.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art_canvas.h"
#include "tools/art_iso.h"

namespace tools {
namespace {

// True when the name holds one of the words (or its plural) as a word of its own.
bool Has(std::string_view name, std::initializer_list<std::string_view> words) {
  // The search goes on past a hit inside a longer word: "car" in "scarecrow" fails because an "s"
  // stands before it, while "red cars" matches once the plural "s" is stepped over. A space or the
  // end of the name bounds a word, case counts, and "bushes" does not match "bush".
  for (std::string_view w : words)
    for (size_t p = name.find(w); p != std::string_view::npos; p = name.find(w, p + 1)) {
      size_t end = p + w.size();
      if (end < name.size() && name[end] == 's') ++end;
      bool startOk = p == 0 || name[p - 1] == ' ';
      bool endOk = end == name.size() || name[end] == ' ';
      if (startOk && endOk) return true;
    }
  return false;
}

// 32-bit FNV-1a, with the multiplication wrapping. The cast keeps bytes above 127 from being
// sign-extended, so a name gives the same value whether char is signed or not.
uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// The hash spreads names over the season's hues, and the same name keeps its hue from run to run.
// In autumn a hash of 7 leaves 1 after division by 3 and gives orange.
int FoliageHue(Season season, uint32_t h) {
  switch (season) {
    case Season::kAutumn: return (h % 3 == 0) ? kHueRed : (h % 3 == 1) ? kHueOrange : kHueGold;
    case Season::kSpring: return (h % 2) ? kHueLime : kHueLeaf;
    case Season::kGrey: return kHueSea;
    case Season::kSummer: break;
  }
  return (h % 2) ? kHueGreen : kHueLeaf;
}

// A canvas with the projection that draws on it. The front corner of the footprint is the tile
// origin and sits at pixel (ax, ay); the tiles reach back from there into negative x and y, hence
// the negative centre.
struct Sheet {
  Canvas canvas;
  Iso iso;
  int32_t ax, ay;
  double cx, cy;  // the footprint's centre in tiles
};

// A tile adds 16 pixels of width and 8 of depth. For w = 2, d = 1 and height 80 the canvas is 76
// by 116 with the anchor at (46, 110): 32 + 14 pixels to its left and 16 + 14 to its right.
Sheet SheetFor(int32_t w, int32_t d, int32_t height) {
  const int32_t margin = 6;
  int32_t cw = 16 * (w + d) + 2 * margin + 16;
  int32_t ch = 8 * (w + d) + height + 2 * margin;
  int32_t ax = 16 * w + margin + 8, ay = ch - margin;
  return {Canvas(cw, ch), Iso{{static_cast<double>(ax), static_cast<double>(ay)}}, ax, ay, -w / 2.0, -d / 2.0};
}

// Stumps, dead trees, conifers and palms each return early, so the order of the tests matters: a
// stump gets no trunk, and a dead tree stops before a crown is drawn. What is left gets the round
// crown at the end.
void Tree(Sheet& s, std::string_view name, double scale, const Inks& inks, Season season) {
  uint32_t h = Hash(name);
  Point base = s.iso.At(s.cx, s.cy);
  Canvas& c = s.canvas;
  uint8_t trunk = inks.Ramp(kHueOrange, 4), trunkDark = inks.Ramp(kHueOrange, 2);
  int hue = FoliageHue(season, h);
  // Blossom replaces the foliage hue outside autumn; in autumn these trees turn like the others.
  if (Has(name, {"cherry", "lilac"}) && season != Season::kAutumn) hue = Has(name, {"lilac"}) ? kHuePurple : kHueRose;
  if (Has(name, {"stump", "log"})) {
    c.Ellipse(base.x, base.y - 4, 7 * scale, 4 * scale, trunk);
    c.Ellipse(base.x, base.y - 6, 5 * scale, 2.5 * scale, inks.Ramp(kHueOrange, 10));
    return;
  }
  double height = (Has(name, {"sapling"}) ? 14 : 24) * scale;
  c.Fill(static_cast<int32_t>(base.x - 2 * scale), static_cast<int32_t>(base.y - height), std::max(2, static_cast<int32_t>(4 * scale)),
         static_cast<int32_t>(height), trunk);
  // The darker strip covers the right half of the trunk: at scale 1 the trunk is 4 pixels wide and
  // the strip takes the last 2. The lower bounds of 2 and 1 keep both visible at small scales.
  c.Fill(static_cast<int32_t>(base.x), static_cast<int32_t>(base.y - height), std::max(1, static_cast<int32_t>(2 * scale)),
         static_cast<int32_t>(height), trunkDark);
  if (Has(name, {"dead"})) {
    // Four bare branches at 0.5, 0.65, 0.8 and 0.95 of the height, turning left and right by
    // turns, the lowest to the left.
    for (int i = 0; i < 4; ++i) {
      double y = base.y - height * (0.5 + 0.15 * i);
      double dx = (i % 2 ? 1 : -1) * 9 * scale;
      c.Line(base.x, y, base.x + dx, y - 7 * scale, trunk);
    }
    return;
  }
  if (Has(name, {"conifer", "fir", "yew", "poplar"})) {
    bool slim = Has(name, {"poplar"});
    // Three tiers from the top down, each lower one lighter and painted over the one above. At
    // scale 1 the half widths are 10, 13 and 16, or 6 throughout for a poplar, and the last tier
    // hangs 8 pixels below the top of the trunk.
    for (int i = 0; i < 3; ++i) {
      double top = base.y - height - 18 * scale + i * 9 * scale;
      double half = (slim ? 6 : 10 + 3 * i) * scale;
      c.Polygon({{base.x, top - 10 * scale}, {base.x + half, top + 8 * scale}, {base.x - half, top + 8 * scale}},
                inks.Ramp(hue, 5 + i));
    }
    return;
  }
  if (Has(name, {"palm"})) {
    Point top{base.x, base.y - height - 4};
    // Six fronds 60 degrees apart; the reach of 12 across but 5 down flattens the circle to suit
    // the slanted view.
    for (int i = 0; i < 6; ++i) {
      double a = i * 3.14159 / 3;
      c.Line(top.x, top.y, top.x + std::cos(a) * 12 * scale, top.y + std::sin(a) * 5 * scale - 2, inks.Ramp(hue, 7));
    }
    return;
  }
  double rx = (Has(name, {"willow"}) ? 13 : 11) * scale, ry = 10 * scale;
  // The centre lies 0.6 of the radius above the trunk's top, so the crown overlaps the trunk: at
  // scale 1 it reaches 4 pixels below that top.
  Point crown{base.x, base.y - height - ry * 0.6};
  c.Ellipse(crown.x, crown.y, rx, ry, inks.Ramp(hue, 5));
  // Two smaller and lighter ellipses, shifted up and to the left, make the crown look lit from
  // there. They have to follow the dark one or it would cover them.
  c.Ellipse(crown.x - rx * 0.3, crown.y - ry * 0.3, rx * 0.6, ry * 0.55, inks.Ramp(hue, 8));
  c.Ellipse(crown.x - rx * 0.4, crown.y - ry * 0.45, rx * 0.25, ry * 0.25, inks.Ramp(hue, 11));
  if (Has(name, {"clump", "copse"}))
    for (int i = -1; i <= 1; i += 2) c.Ellipse(crown.x + i * rx * 0.9, crown.y + ry * 0.5, rx * 0.7, ry * 0.7, inks.Ramp(hue, 6));
}

void Bush(Sheet& s, std::string_view name, double scale, const Inks& inks, Season season) {
  uint32_t h = Hash(name);
  int hue = FoliageHue(season, h);
  Point base = s.iso.At(s.cx, s.cy);
  Canvas& c = s.canvas;
  // A hedge is a box of fixed size that ignores the scale.
  if (Has(name, {"hedge"})) {
    Box3 b{s.cx - 0.45, s.cy - 0.3, s.cx + 0.45, s.cy + 0.3, 0, 12};
    IsoBox(c, s.iso, b, inks.Ramp(hue, 7), inks.Ramp(hue, 5), inks.Ramp(hue, 9));
    return;
  }
  bool stone = Has(name, {"rockery", "boulder"});
  // Rocks share the shapes of a bush and differ in the ink alone.
  auto ink = [&](int shade) { return stone ? inks.Grey(shade) : inks.Ramp(hue, shade); };
  c.Ellipse(base.x, base.y - 7 * scale, 10 * scale, 7 * scale, ink(6));
  c.Ellipse(base.x - 3 * scale, base.y - 9 * scale, 5 * scale, 4 * scale, ink(9));
  // Five single red pixels, 3 apart, at heights that alternate between 6 and 10 above the base.
  if (Has(name, {"rose", "holly"}))
    for (int i = 0; i < 5; ++i) c.Put(static_cast<int32_t>(base.x - 6 + 3 * i), static_cast<int32_t>(base.y - 6 - (i % 2) * 4), inks.Ramp(kHueRed, 8));
}

void Plants(Sheet& s, std::string_view name, const Inks& inks, Season season) {
  Canvas& c = s.canvas;
  // The first colour word found wins, and -1 means that none was named. White is not a hue of the
  // ramps, so it is looked up later, when the flower heads are inked.
  int flowerHue = Has(name, {"red", "tulips", "rose"}) ? kHueRed : Has(name, {"yellow", "sunflowers"}) ? kHueGold
                : Has(name, {"blue"}) ? kHueSky : Has(name, {"purple"}) ? kHuePurple : Has(name, {"pumpkins"}) ? kHueOrange : -1;
  IsoFloor(c, s.iso, s.cx - 0.4, s.cy - 0.4, s.cx + 0.4, s.cy + 0.4, 0, inks.Ramp(FoliageHue(season, Hash(name)), 4));
  for (int i = 0; i < 12; ++i) {
    // Neither 5 nor 7 shares a factor with 12, so the twelve plants take twelve different columns
    // and twelve different rows: plant 1 stands at column 5, row 7 and plant 2 at column 10, row
    // 2. The bed looks scattered yet comes out the same on each run.
    Point p = s.iso.At(s.cx - 0.35 + 0.7 * ((i * 5) % 12) / 12.0, s.cy - 0.35 + 0.7 * ((i * 7) % 12) / 12.0);
    bool tall = Has(name, {"grass", "reeds", "nettles", "sunflowers"});
    c.Line(p.x, p.y, p.x, p.y - (tall ? 9 : 4), inks.Ramp(kHueGreen, 7));
    uint8_t head = flowerHue < 0 ? (Has(name, {"white"}) ? inks.Grey(15) : inks.Ramp(kHueLime, 10)) : inks.Ramp(flowerHue, 9);
    if (!Has(name, {"grass", "reeds", "nettles"})) c.Disc(p.x, p.y - (tall ? 10 : 5), Has(name, {"pumpkins", "cabbages"}) ? 2.5 : 1.2, head);
  }
}

void Water(Sheet& s, std::string_view name, int32_t w, int32_t d, const Inks& inks) {
  Canvas& c = s.canvas;
  double rx = 0.45 * w, ry = 0.45 * d;
  // The grey slab goes first and the water over it, 0.15 tiles smaller on each side, which leaves
  // the rim showing. For a width of 1 the half widths are 0.45 and 0.30.
  IsoFloor(c, s.iso, s.cx - rx, s.cy - ry, s.cx + rx, s.cy + ry, 0, inks.Grey(9));
  IsoFloor(c, s.iso, s.cx - rx + 0.15, s.cy - ry + 0.15, s.cx + rx - 0.15, s.cy + ry - 0.15, 0, inks.Ramp(kHueSky, 7));
  Point m = s.iso.At(s.cx, s.cy);
  c.Ellipse(m.x - 4, m.y - 2, 5, 2, inks.Ramp(kHueSky, 11));
  if (Has(name, {"fountain"})) {
    c.Fill(static_cast<int32_t>(m.x) - 2, static_cast<int32_t>(m.y) - 18, 4, 18, inks.Grey(12));
    c.Ellipse(m.x, m.y - 20, 7, 4, inks.Ramp(kHueSky, 12));
  }
}

// The mast is common to all names; the words then choose one head for it, tested in order, so a
// name with both "lamp" and "sign" gets the lamp.
void Pole(Sheet& s, std::string_view name, const Inks& inks) {
  Canvas& c = s.canvas;
  Point b = s.iso.At(s.cx, s.cy);
  double height = Has(name, {"telegraph"}) ? 54 : 40;
  c.Fill(static_cast<int32_t>(b.x) - 1, static_cast<int32_t>(b.y - height), 3, static_cast<int32_t>(height), inks.Grey(6));
  if (Has(name, {"lamp"})) {
    c.Fill(static_cast<int32_t>(b.x) - 4, static_cast<int32_t>(b.y - height) - 4, 9, 5, inks.Grey(4));
    c.Fill(static_cast<int32_t>(b.x) - 3, static_cast<int32_t>(b.y - height), 7, 2, inks.Ramp(kHueGold, 13));
  } else if (Has(name, {"traffic"})) {
    c.Fill(static_cast<int32_t>(b.x) - 3, static_cast<int32_t>(b.y - height), 7, 16, inks.Grey(3));
    // The lights sit 3, 8 and 13 pixels below the top, inside the housing of 16.
    for (int i = 0; i < 3; ++i)
      c.Disc(b.x + 0.5, b.y - height + 3 + 5 * i, 1.8, inks.Ramp(i == 0 ? kHueRed : i == 1 ? kHueGold : kHueGreen, 9));
  } else if (Has(name, {"sign", "billboard"})) {
    int32_t wide = Has(name, {"billboard"}) ? 40 : 18;
    c.Fill(static_cast<int32_t>(b.x) - wide / 2, static_cast<int32_t>(b.y - height), wide, 12, inks.Grey(15));
    c.Frame(static_cast<int32_t>(b.x) - wide / 2, static_cast<int32_t>(b.y - height), wide, 12, inks.Grey(3));
  } else {
    // Any other name ends up here with a plain crossbar, which suits a telegraph pole and also
    // serves for a swing or a ladder.
    c.Fill(static_cast<int32_t>(b.x) - 8, static_cast<int32_t>(b.y - height) + 3, 17, 2, inks.Grey(5));
  }
}

void Vehicle(Sheet& s, std::string_view name, int32_t w, int32_t d, const Inks& inks) {
  Canvas& c = s.canvas;
  int hue = Has(name, {"red"}) ? kHueRed : Has(name, {"blue"}) ? kHueBlue : Has(name, {"burnt"}) ? -1 : kHueGold;
  // A burnt body is grey and three shades darker, so body(9) gives Grey(6). Shades passed in must
  // therefore be at least 3.
  auto body = [&](int shade) { return hue < 0 ? inks.Grey(shade - 3) : inks.Ramp(hue, shade); };
  // The body follows the longer side of the footprint, a square counting as along x. Across, it
  // stays 0.7 tiles wide however wide the footprint is.
  bool alongX = w >= d;
  double lx = alongX ? 0.45 * w : 0.35, ly = alongX ? 0.35 : 0.45 * d;
  Box3 b{s.cx - lx, s.cy - ly, s.cx + lx, s.cy + ly, 3, 12};
  IsoBox(c, s.iso, b, body(9), body(6), body(11));
  // The cab runs from 0.2 of the half length behind the centre to 0.6 ahead of it, set in by 0.05
  // at the sides. For a 2 by 1 footprint the half length is 0.9, so it spans -0.18 to +0.54 around
  // the centre.
  Box3 cab{alongX ? s.cx - lx * 0.2 : b.x0 + 0.05, alongX ? b.y0 + 0.05 : s.cy - ly * 0.2,
           alongX ? s.cx + lx * 0.6 : b.x1 - 0.05, alongX ? b.y1 - 0.05 : s.cy + ly * 0.6, 12, 20};
  IsoBox(c, s.iso, cab, inks.Ramp(kHueSky, 10), inks.Ramp(kHueSky, 7), body(10));
  // Wheels go on the long side that faces the viewer, after the body so that they show in front of
  // it.
  for (double t : {-0.7, 0.7}) {
    Point wheel = alongX ? s.iso.At(s.cx + t * lx, b.y1, 3) : s.iso.At(b.x1, s.cy + t * ly, 3);
    c.Disc(wheel.x, wheel.y, 3, inks.Grey(1));
  }
  if (Has(name, {"crane"})) {
    Point mast = s.iso.At(s.cx, s.cy, 20);
    c.Line(mast.x, mast.y, mast.x, mast.y - 60, inks.Ramp(kHueGold, 8));
    c.Line(mast.x - 30, mast.y - 60, mast.x + 40, mast.y - 60, inks.Ramp(kHueGold, 8));
  }
  IsoBoxEdges(c, s.iso, b, inks.Grey(2));
}

void Hut(Sheet& s, std::string_view name, int32_t w, int32_t d, const Inks& inks) {
  Canvas& c = s.canvas;
  double lx = 0.42 * w, ly = 0.42 * d;
  bool tall = Has(name, {"phone", "portaloo", "post", "bus"});
  bool small = Has(name, {"bin", "post", "box", "hydrant", "bollard", "butt", "compost"});
  if (small) lx = ly = 0.2;
  Box3 b{s.cx - lx, s.cy - ly, s.cx + lx, s.cy + ly, 0, small ? 12.0 : tall ? 30.0 : 20.0};
  int hue = Has(name, {"phone", "post"}) ? kHueRed : Has(name, {"green", "portaloo", "bin"}) ? kHueGreen
          : Has(name, {"bus"}) ? kHueSky : Has(name, {"hydrant"}) ? kHueRed : kHueOrange;
  // Has matches whole words, so "greenhouse" does not count as "green"; it needs this test of its
  // own, which also leaves it without a gable roof.
  if (Has(name, {"greenhouse"})) {
    IsoBox(c, s.iso, b, inks.Ramp(kHueCyan, 12), inks.Ramp(kHueCyan, 10), inks.Ramp(kHueCyan, 13));
  } else {
    IsoBox(c, s.iso, b, inks.Ramp(hue, 8), inks.Ramp(hue, 5), inks.Ramp(hue, 10));
    // The ridge follows the longer side of the footprint.
    if (!small && !tall) IsoGableRoof(c, s.iso, b, 8, w >= d, inks.Grey(6), inks.Grey(4), inks.Grey(5));
    if (tall) IsoLeftQuad(c, s.iso, b.y1, b.x0 + 0.08, b.x1 - 0.08, 8, 26, inks.Ramp(kHueSky, 11));
  }
  IsoBoxEdges(c, s.iso, b, inks.Grey(2));
}

void Heap(Sheet& s, std::string_view name, int32_t w, int32_t d, const Inks& inks) {
  Canvas& c = s.canvas;
  int hue = Has(name, {"brick"}) ? kHueRed : Has(name, {"timber", "pallets", "crates"}) ? kHueOrange
          : Has(name, {"barrels", "drum", "oil"}) ? kHueSky : Has(name, {"sand", "spoil"}) ? kHueGold : -1;
  auto ink = [&](int shade) { return hue < 0 ? inks.Grey(shade) : inks.Ramp(hue, shade); };
  if (Has(name, {"barrels", "drum", "tyres", "bags", "rubble", "spoil", "sand"})) {
    // A 1 by 1 footprint gets five lumps. Steps of 3 and 5 taken modulo 7 put the first seven
    // lumps in different columns and rows: 0, 3, 6, 2, 5 across for those five.
    for (int i = 0; i < 3 + w + d; ++i) {
      Point p = s.iso.At(s.cx - 0.35 * w + 0.7 * w * ((i * 3) % 7) / 7.0, s.cy - 0.35 * d + 0.7 * d * ((i * 5) % 7) / 7.0);
      c.Ellipse(p.x, p.y - 4, 5, 3.5, ink(6 + i % 4));
    }
    return;
  }
  // Two layers, from 0 to 7 and from 7 to 14 pixels. The lower is drawn first, and the upper is a
  // little smaller so that it reads as stacked.
  for (int i = 0; i < 2; ++i) {
    Box3 b{s.cx - 0.35 * w + i * 0.1, s.cy - 0.35 * d, s.cx + 0.35 * w - i * 0.1, s.cy + 0.35 * d - i * 0.2, i * 7.0, 7.0 + i * 7};
    IsoBox(c, s.iso, b, ink(8), ink(5), ink(10));
    IsoBoxEdges(c, s.iso, b, inks.Grey(2));
  }
}

void Figure(Sheet& s, std::string_view name, const Inks& inks) {
  Canvas& c = s.canvas;
  Point b = s.iso.At(s.cx, s.cy);
  // A phrase with a space, such as "bird bath", works in Has because only the ends of the match
  // are checked.
  bool small = Has(name, {"gnome", "sundial", "bird bath", "beehive"});
  double height = small ? 10 : 26;
  IsoBox(c, s.iso, {s.cx - 0.25, s.cy - 0.25, s.cx + 0.25, s.cy + 0.25, 0, small ? 3.0 : 8.0}, inks.Grey(11), inks.Grey(8), inks.Grey(13));
  uint8_t stone = Has(name, {"gnome"}) ? inks.Ramp(kHueRed, 8) : Has(name, {"scarecrow"}) ? inks.Ramp(kHueOrange, 7) : inks.Grey(10);
  // The figure stands on its plinth: a statue's top is 8 + 26 = 34 pixels above the ground, a
  // gnome's 3 + 10 = 13. The body starts 5 below that top and the head reaches down to 6, so no
  // gap shows between them.
  double top = b.y - (small ? 3 : 8) - height;
  c.Fill(static_cast<int32_t>(b.x) - 3, static_cast<int32_t>(top) + 5, 7, static_cast<int32_t>(height) - 5, stone);
  c.Disc(b.x + 0.5, top + 3, 3, stone);
  if (Has(name, {"scarecrow", "memorial"})) c.Fill(static_cast<int32_t>(b.x) - 9, static_cast<int32_t>(top) + 8, 19, 3, stone);
}

void Bench(Sheet& s, std::string_view name, int32_t w, int32_t d, const Inks& inks) {
  Canvas& c = s.canvas;
  // Along the longer side, as for vehicles; the seat is 0.3 tiles deep in either direction.
  bool alongX = w >= d;
  double lx = alongX ? 0.4 * w : 0.15, ly = alongX ? 0.15 : 0.4 * d;
  Box3 seat{s.cx - lx, s.cy - ly, s.cx + lx, s.cy + ly, 5, 7};
  IsoBox(c, s.iso, seat, inks.Ramp(kHueOrange, 7), inks.Ramp(kHueOrange, 5), inks.Ramp(kHueOrange, 9));
  if (!Has(name, {"table", "chair"}))
    IsoBox(c, s.iso, {seat.x0, seat.y0, alongX ? seat.x1 : seat.x0 + 0.05, alongX ? seat.y0 + 0.05 : seat.y1, 7, 14},
           inks.Ramp(kHueOrange, 8), inks.Ramp(kHueOrange, 6), inks.Ramp(kHueOrange, 9));
  IsoBoxEdges(c, s.iso, seat, inks.Grey(2));
  for (double t : {-0.8, 0.8}) {
    // Legs are drawn at the near edge and are 5 pixels high, up to the underside of the seat.
    Point leg = alongX ? s.iso.At(s.cx + t * lx, seat.y1) : s.iso.At(seat.x1, s.cy + t * ly);
    c.Line(leg.x, leg.y, leg.x, leg.y - 5, inks.Grey(3));
  }
}

void Crate(Sheet& s, const Inks& inks) {
  Box3 b{s.cx - 0.3, s.cy - 0.3, s.cx + 0.3, s.cy + 0.3, 0, 12};
  IsoBox(s.canvas, s.iso, b, inks.Ramp(kHueOrange, 9), inks.Ramp(kHueOrange, 6), inks.Ramp(kHueOrange, 11));
  IsoBoxEdges(s.canvas, s.iso, b, inks.Grey(2));
}

}  // namespace

Thing DrawThing(std::string_view name, int32_t w, int32_t d, const Inks& inks, Season season) {
  // A footprint of zero or less is taken as one tile, since the sheet size and the scale are
  // worked out from it.
  w = std::max(w, 1);
  d = std::max(d, 1);
  // A crane's mast ends 80 pixels above the ground, 60 over the cab, so it gets a taller sheet.
  Sheet s = SheetFor(w, d, Has(name, {"crane"}) ? 110 : 80);
  // The shorter side decides: 2 by 2 is drawn larger, 3 by 1 is not.
  double scale = std::min(w, d) >= 2 ? 1.6 : 1.0;
  double shadowReach = 0.6;
  // The order of these groups settles names that fit several. "lamp post" meets "lamp" before the
  // hut group's "post" and becomes a pole; moving a group can change what existing names look
  // like.
  if (Has(name, {"tree", "oak", "birch", "poplar", "willow", "conifer", "cherry", "chestnut", "sapling", "maple", "ash",
                 "yew", "fir", "palm", "clump", "copse", "stump", "log"})) {
    Tree(s, name, scale, inks, season);
    shadowReach = Has(name, {"stump", "log"}) ? 0.3 : 1.4;
  } else if (Has(name, {"bush", "hedge", "topiary", "holly", "lilac", "rockery", "boulder", "privet"})) {
    Bush(s, name, scale, inks, season);
  } else if (Has(name, {"flowers", "tulips", "sunflowers", "cabbages", "pumpkins", "grass", "reeds", "nettles", "mushrooms",
                        "vegetable", "sandpit", "trench"})) {
    Plants(s, name, inks, season);
    // A reach of 0 marks something flat on the ground that casts no shadow.
    shadowReach = 0;
  } else if (Has(name, {"pond", "fountain", "pool"})) {
    Water(s, name, w, d, inks);
    shadowReach = 0;
  } else if (Has(name, {"statue", "memorial", "gnome", "sundial", "bird bath", "scarecrow"})) {
    Figure(s, name, inks);
  } else if (Has(name, {"pile", "rubble", "heap", "bags", "tyre", "pallet", "crate", "barrel", "drum", "drain", "paint",
                        "mattress", "sofa", "toolbox"})) {
    Heap(s, name, w, d, inks);
  } else if (Has(name, {"lamp", "pole", "traffic", "sign", "signpost", "billboard", "washing", "warning", "cone", "barrier",
                        "goal", "swing", "slide", "climbing", "pergola", "bandstand", "see-saw", "roundabout", "scaffold",
                        "ladder"})) {
    Pole(s, name, inks);
    shadowReach = 1.0;
  } else if (Has(name, {"car", "van", "digger", "bulldozer", "roller", "crane", "mixer", "generator", "tar", "trolley", "pram",
                        "wheelbarrow", "skip"})) {
    Vehicle(s, name, w, d, inks);
  } else if (Has(name, {"shed", "hut", "portakabin", "portaloo", "greenhouse", "phone", "bus", "post", "bin", "box", "hydrant",
                        "bollard", "butt", "compost", "fridge", "telly", "barbecue", "beehive"})) {
    Hut(s, name, w, d, inks);
  } else if (Has(name, {"bench", "table", "chair", "planter", "drinking"})) {
    Bench(s, name, w, d, inks);
  } else {
    Crate(s, inks);
  }
  // This must come before the crop, so that the pixels it adds are part of the image.
  s.canvas.OutlineOutside(inks.Grey(2));
  Thing t;
  t.image = s.canvas.Cropped(s.ax, s.ay);
  // The lower height moves ay but not ax. Cropping around this sheet's own anchor is what lines
  // the shadow up with the image.
  Sheet shadow = SheetFor(w, d, 8);
  if (shadowReach > 0) {
    // With a reach of 0.6 on one tile the radii are 9.2 and 4.8; a tree's 1.4 gives 14.8 and 7.2
    // and moves the centre further back.
    Point c = shadow.iso.At(shadow.cx + 0.15, shadow.cy - 0.45 * shadowReach);
    shadow.canvas.Ellipse(c.x, c.y, 5 + 7 * std::min(w, d) * shadowReach, 3 + 3 * std::min(w, d) * shadowReach, 1);
  } else {
    // One pixel next to the anchor keeps the shadow image from being blank.
    shadow.canvas.Put(shadow.ax, shadow.ay - 1, 1);
  }
  t.shadow = shadow.canvas.Cropped(shadow.ax, shadow.ay);
  return t;
}

}  // namespace tools
