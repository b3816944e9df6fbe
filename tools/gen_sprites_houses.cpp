// The house banks: every house type as a flat-shaded isometric building on its footprint, with
// its ruin and the low cut-away of the alternative view, each with a shadow; and the banks of
// construction pieces by footprint size. House frames are anchored at the front (lowest) corner
// of the footprint.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/balance.h"
#include "tools/art_iso.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// Matters to the complete building alone: ruins, cut-aways and graveyards return before the roof
// is drawn.
enum class Roof { kGable, kFlat };
// The ornament of a look, drawn by Feature3. kPiles and kGraves go further: DrawHouse tests for
// them to lay out a yard with a shed at the back, or a graveyard with no building at all.
enum class Feature {
  kNone, kAwning, kNeon, kCross, kSpire, kTowers, kColumns, kGraves, kPiles, kChimney,
  kMarquee, kFlag, kScaffold, kGraffiti,
};

// The style shared by the levels of one house family. The shades are base steps on a hue's ramp,
// from which PaintsOf derives lighter and darker neighbours.
struct Look {
  const char* family;  // the house type's name without its level
  const char* sign;    // lettering over the door, or nullptr
  int wallHue, wallShade;
  int roofHue, roofShade;
  Roof roof;
  Feature feature;
};

// Hue -1 is the grey ramp; -2 the team colour.
constexpr int kGreyHue = -1, kTeamHue = -2;

// Rows are found by exact family name. The first row also serves names that match none, so moving
// it changes the fallback look.
const Look kLooks[] = {
    {"Cement", "CEMENT", kGreyHue, 10, kGreyHue, 6, Roof::kFlat, Feature::kPiles},
    {"Brick", "BRICK", kHueRed, 7, kGreyHue, 5, Roof::kFlat, Feature::kPiles},
    {"Steel", "STEEL", kHueSky, 8, kGreyHue, 5, Roof::kFlat, Feature::kPiles},
    {"Diner", "DINER", kHueGold, 11, kHueRed, 6, Roof::kGable, Feature::kAwning},
    {"Booze", "BAR", kHueOrange, 8, kHueOrange, 4, Roof::kGable, Feature::kNeon},
    {"Knock", "KNOCK", kHueLime, 10, kHueLeaf, 5, Roof::kGable, Feature::kChimney},
    {"Quack", "DOCTOR", kGreyHue, 13, kHueSea, 6, Roof::kFlat, Feature::kCross},
    {"Under", "UNDER", kHueIndigo, 6, kGreyHue, 3, Roof::kGable, Feature::kSpire},
    {"Hotel", "HOTEL", kHueRose, 10, kHueRed, 5, Roof::kFlat, Feature::kFlag},
    {"Films", "FILMS", kHuePurple, 8, kHueMagenta, 5, Roof::kFlat, Feature::kMarquee},
    {"Paper", "NEWS", kHueCyan, 10, kHueSky, 6, Roof::kGable, Feature::kAwning},
    {"Speak", "SPEAK", kHueMagenta, 6, kHueIndigo, 4, Roof::kFlat, Feature::kNeon},
    {"Horse", "BETS", kHueGreen, 8, kHueGold, 6, Roof::kGable, Feature::kAwning},
    {"Gadget", "GADGETS", kHueSky, 11, kHueBlue, 6, Roof::kFlat, Feature::kMarquee},
    {"Hospital", "HOSPITAL", kGreyHue, 14, kGreyHue, 9, Roof::kFlat, Feature::kCross},
    {"Cemetery", nullptr, kGreyHue, 9, kGreyHue, 7, Roof::kFlat, Feature::kGraves},
    {"Police", "POLICE", kHueBlue, 7, kHueBlue, 4, Roof::kFlat, Feature::kFlag},
    {"Prison", "PRISON", kGreyHue, 8, kGreyHue, 5, Roof::kFlat, Feature::kTowers},
    {"Hoods", nullptr, kHueOrange, 5, kGreyHue, 4, Roof::kFlat, Feature::kGraffiti},
    {"Priest", nullptr, kGreyHue, 12, kHueIndigo, 4, Roof::kGable, Feature::kSpire},
    {"Ghost", nullptr, kHuePurple, 4, kGreyHue, 2, Roof::kGable, Feature::kChimney},
    {"Hooker", "CLUB", kHueRose, 7, kHueMagenta, 4, Roof::kFlat, Feature::kNeon},
    {"Nutter", nullptr, kHueLime, 7, kHueGold, 4, Roof::kGable, Feature::kGraffiti},
    {"Sabotr", "WORKS", kHueGold, 6, kGreyHue, 4, Roof::kFlat, Feature::kChimney},
    {"Homebase", nullptr, kGreyHue, 11, kTeamHue, 2, Roof::kGable, Feature::kFlag},
    {"TownHall", "TOWN HALL", kHueGold, 12, kTeamHue, 2, Roof::kFlat, Feature::kColumns},
    {"Building", nullptr, kHueGold, 9, kGreyHue, 6, Roof::kFlat, Feature::kScaffold},
};

// Trailing digits are dropped before the comparison, so names such as Hotel1 and Hotel2 share the
// Hotel row. The reference points into kLooks and stays valid.
const Look& LookOf(int32_t type) {
  std::string name = HOUSES[static_cast<size_t>(type)].name;
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  for (const Look& look : kLooks)
    if (name == look.family) return look;
  return kLooks[0];
}

// Gives 0 to 2. The level 3 flag is tested first and wins where both are set; with neither flag
// the level is 0.
int32_t LevelOf(int32_t type) {
  int32_t flags2 = HOUSES[static_cast<size_t>(type)].flags2;
  return (flags2 & kHouseLevel3) ? 2 : (flags2 & kHouseLevel2) ? 1 : 0;
}

// The inks of one look. On a standing building `wall` goes on the left face and `wallDark` on the
// right, which gives the flat shading.
struct Paints {
  uint8_t wall, wallDark, roof, roofDark, roofBack, trim, window, windowLit, door, outline;
};

// Resolves a look's hues and shades into inks of the bank's family. The dark wall lies 3 steps
// below the table's shade, so the palest margin is the Ghost row's: 4 gives 1. A roof shade of 5
// gives 7, 4 and 5 for roof, roofDark and roofBack. Team roofs take the fixed steps 3, 1 and 2 and
// ignore the table's shade.
Paints PaintsOf(const Look& look, const Inks& inks) {
  auto ink = [&](int hue, int shade) {
    if (hue == kGreyHue) return inks.Grey(shade);
    if (hue == kTeamHue) return inks.Team(std::clamp(shade, 0, 4));
    return inks.Ramp(hue, shade);
  };
  Paints p;
  p.wall = ink(look.wallHue, look.wallShade);
  p.wallDark = ink(look.wallHue, look.wallShade - 3);
  p.roof = ink(look.roofHue, look.roofHue == kTeamHue ? 3 : look.roofShade + 2);
  p.roofDark = ink(look.roofHue, look.roofHue == kTeamHue ? 1 : look.roofShade - 1);
  p.roofBack = ink(look.roofHue, look.roofHue == kTeamHue ? 2 : look.roofShade);
  p.trim = inks.Grey(14);
  p.window = inks.Ramp(kHueSky, 4);
  p.windowLit = inks.Ramp(kHueGold, 13);
  p.door = inks.Ramp(kHueOrange, 3);
  p.outline = inks.Grey(2);
  return p;
}

// Footprint and inset are in tiles, wallHeight in pixels. The inset is the bare strip between the
// footprint's edge and the walls.
struct Site {
  int32_t w, d;  // footprint in tiles
  double inset;
  double wallHeight;
};

Site SiteOf(int32_t type) {
  const HouseType& h = HOUSES[static_cast<size_t>(type)];
  Site s{h.width, h.depth, 0.2, 0};
  // A roofHeight of 4 at the middle level gives 14 + 12 + 12 = 38 pixels.
  s.wallHeight = 14 + 3.0 * h.roofHeight + 12.0 * LevelOf(type);
  return s;
}

// The canvas for a footprint with room above for `height` pixels; the footprint's front corner
// lies at the anchor.
struct Sheet {
  Canvas canvas;
  Iso iso;
  // The anchor's pixel on the canvas, handed to Cropped so that pictures of different extent still
  // line up on the map.
  int32_t ax, ay;
};
// A tile takes 16 pixels sideways and 8 down along either axis. For 2 by 3 tiles and a height of
// 74 the canvas is 88 by 122 with the anchor at (36, 118): 32 pixels of footprint lie to its left,
// 48 to its right, plus the margin. The footprint itself runs from -w to 0 and from -d to 0, with
// the front corner at the origin.
Sheet SheetFor(int32_t w, int32_t d, double height) {
  const int32_t margin = 4;
  int32_t cw = 16 * (w + d) + 2 * margin;
  int32_t ch = 8 * (w + d) + static_cast<int32_t>(height) + 2 * margin;
  int32_t ax = 16 * w + margin, ay = ch - margin;
  return {Canvas(cw, ch), Iso{{static_cast<double>(ax), static_cast<double>(ay)}}, ax, ay};
}

// Lays a row of windows per storey on the two visible faces. `storeys` must be at least 1, as the
// wall height is divided by it. `seed` varies the lit pattern between house types.
void Windows(Canvas& c, const Iso& iso, const Box3& b, int32_t storeys, const Paints& p, int32_t seed) {
  double storey = (b.z1 - b.z0) / storeys;
  for (int32_t s = 0; s < storeys; ++s) {
    // Windows fill 35% to 80% of a storey: 40 pixels of wall in two storeys put them at 7 to 16
    // and 27 to 36.
    double z0 = b.z0 + s * storey + storey * 0.35, z1 = b.z0 + s * storey + storey * 0.8;
    for (double x = b.x0 + 0.35; x + 0.3 < b.x1; x += 0.7) {
      // The pattern depends on position, storey and type alone, so a rebuild gives the same
      // picture. Coordinates are negative here, but a remainder of 0 is the same for either sign:
      // x = -1.45 on the ground floor of type 2 gives -14 + 0 + 2 = -12, which is lit.
      bool lit = ((static_cast<int32_t>(x * 10) + s + seed) % 3) == 0;
      IsoLeftQuad(c, iso, b.y1, x, x + 0.3, z0, z1, lit ? p.windowLit : p.window);
    }
    for (double y = b.y0 + 0.35; y + 0.3 < b.y1; y += 0.7) {
      bool lit = ((static_cast<int32_t>(y * 10) + s + seed + 1) % 4) == 0;
      IsoRightQuad(c, iso, b.x1, y, y + 0.3, z0, z1, lit ? p.windowLit : p.window);
    }
  }
}

void Lettering(Canvas& c, const Iso& iso, const Box3& b, const char* text, const Paints& p, const Inks& inks) {
  if (!text) return;
  // A sign board above the door on the left face, lettered flat (legible rather than skewed).
  Point at = iso.At((b.x0 + b.x1) / 2, b.y1, b.z0 + std::min(24.0, (b.z1 - b.z0) - 4));
  // Centred on the projected point, which lies 24 pixels up the wall or 4 below its top on a low
  // one: a 20-pixel wall puts it at 16.
  int32_t w = Canvas::TextWidth(text);
  int32_t x = static_cast<int32_t>(at.x) - w / 2, y = static_cast<int32_t>(at.y) - 5;
  c.Fill(x - 2, y - 2, w + 4, 11, inks.Grey(1));
  c.Frame(x - 2, y - 2, w + 4, 11, p.trim);
  c.Text(x, y, text, inks.Ramp(kHueGold, 13));
}

// Adds the look's ornament to a building already drawn, so it paints over walls and roof. With
// `alt` set, ornaments that stand on the roof are left out, because the cut-away has none.
// DrawHouse does not call it for ruins.
void Feature3(Canvas& c, const Iso& iso, const Box3& b, const Look& look, const Paints& p, const Inks& inks,
              bool alt) {
  const double xm = (b.x0 + b.x1) / 2, ym = (b.y0 + b.y1) / 2;
  switch (look.feature) {
    case Feature::kAwning: {
      // The awning hangs 18 pixels up, or 2 below the top of a low wall, and comes out 0.35 tiles
      // while dropping 6 pixels. Its six stripes alternate, starting with red.
      double z = b.z0 + std::min(18.0, b.z1 - b.z0 - 2);
      for (int i = 0; i < 6; ++i) {
        double x0 = b.x0 + (b.x1 - b.x0) * i / 6, x1 = b.x0 + (b.x1 - b.x0) * (i + 1) / 6;
        c.Polygon({iso.At(x0, b.y1, z), iso.At(x1, b.y1, z), iso.At(x1, b.y1 + 0.35, z - 6), iso.At(x0, b.y1 + 0.35, z - 6)},
                  i % 2 ? inks.Grey(15) : inks.Ramp(kHueRed, 8));
      }
      break;
    }
    case Feature::kNeon:
      IsoLeftQuad(c, iso, b.y1, b.x0 + 0.2, b.x1 - 0.2, b.z1 - 6, b.z1 - 3, inks.Ramp(kHueMagenta, 12));
      break;
    case Feature::kCross: {
      if (alt) break;
      Point at = iso.At(xm, ym, b.z1);
      c.Fill(static_cast<int32_t>(at.x) - 6, static_cast<int32_t>(at.y) - 2, 13, 4, inks.Ramp(kHueRed, 8));
      c.Fill(static_cast<int32_t>(at.x) - 2, static_cast<int32_t>(at.y) - 6, 4, 13, inks.Ramp(kHueRed, 8));
      break;
    }
    case Feature::kSpire: {
      if (alt) break;
      // The tower stands on the wall top near the front corner. The tip is over the middle of its
      // 0.7-tile square, 26 pixels above the tower's own top, and the three base points are those
      // the viewer sees.
      Box3 tower{b.x1 - 0.9, b.y1 - 0.9, b.x1 - 0.2, b.y1 - 0.2, b.z1, b.z1 + 14};
      IsoBox(c, iso, tower, p.wall, p.wallDark, p.roof);
      Point tip = iso.At(b.x1 - 0.55, b.y1 - 0.55, b.z1 + 40);
      c.Polygon({iso.At(tower.x0, tower.y1, tower.z1), iso.At(tower.x1, tower.y1, tower.z1), iso.At(tower.x1, tower.y0, tower.z1), tip},
                p.roofDark);
      c.Line(tip.x, tip.y - 6, tip.x, tip.y, p.trim);
      c.Line(tip.x - 2, tip.y - 4, tip.x + 2, tip.y - 4, p.trim);
      break;
    }
    case Feature::kTowers:
      // The back corner gets no tower, since the building hides it. In the cut-away the towers
      // stop at the wall top instead of rising 14 pixels above it.
      for (Point corner : {Point{b.x0, b.y1}, Point{b.x1, b.y1}, Point{b.x1, b.y0}}) {
        Box3 t{corner.x - 0.35, corner.y - 0.35, corner.x + 0.1, corner.y + 0.1, b.z0, alt ? b.z1 : b.z1 + 14};
        IsoBox(c, iso, t, p.wall, p.wallDark, p.roofDark);
      }
      break;
    case Feature::kColumns:
      // The columns stand 0.3 tiles in front of the left face and end 4 pixels below the wall top.
      for (double x = b.x0 + 0.3; x < b.x1 - 0.2; x += 0.6) {
        Point bottom = iso.At(x, b.y1 + 0.3, b.z0), top = iso.At(x, b.y1 + 0.3, b.z1 - 4);
        c.Fill(static_cast<int32_t>(bottom.x) - 2, static_cast<int32_t>(top.y), 4,
               static_cast<int32_t>(bottom.y - top.y), p.trim);
      }
      if (!alt) {
        Point clock = iso.At(b.x1, ym, b.z1 - 10);
        c.Disc(clock.x, clock.y, 5, p.trim);
        c.Line(clock.x, clock.y, clock.x, clock.y - 4, p.outline);
        c.Line(clock.x, clock.y, clock.x + 3, clock.y, p.outline);
      }
      break;
    case Feature::kGraves:
      // Both loops run towards the viewer, so nearer stones cover those behind them. Stones stand
      // on the ground, at height 0, not on the box's top.
      for (double x = b.x0 + 0.3; x < b.x1 - 0.1; x += 0.5)
        for (double y = b.y0 + 0.3; y < b.y1 - 0.1; y += 0.5) {
          Point g = iso.At(x, y, 0);
          bool cross = (static_cast<int32_t>(x * 4) + static_cast<int32_t>(y * 4)) % 3 == 0;
          c.Fill(static_cast<int32_t>(g.x) - 2, static_cast<int32_t>(g.y) - 10, 5, 10, inks.Grey(12));
          if (cross) c.Fill(static_cast<int32_t>(g.x) - 4, static_cast<int32_t>(g.y) - 7, 9, 2, inks.Grey(12));
          c.Fill(static_cast<int32_t>(g.x) - 2, static_cast<int32_t>(g.y) - 10, 5, 1, inks.Grey(14));
        }
      break;
    case Feature::kPiles:  // drawn with the yard
      break;
    case Feature::kChimney:
      if (alt) break;
      // Starts at the wall top and rises 26 pixels, which clears the highest gable DrawHouse asks
      // for, 10 + 4 * 2 = 18.
      IsoBox(c, iso, {b.x0 + 0.3, ym - 0.2, b.x0 + 0.6, ym + 0.1, b.z1, b.z1 + 26}, inks.Ramp(kHueRed, 5), inks.Ramp(kHueRed, 3),
             inks.Grey(3));
      break;
    case Feature::kMarquee:
      IsoLeftQuad(c, iso, b.y1 + 0.05, b.x0 + 0.1, b.x1 - 0.1, b.z0 + 16, b.z0 + 24, inks.Ramp(kHueGold, 12));
      // The lamps run along the middle of the band, at 20 between its edges at 16 and 24.
      for (double x = b.x0 + 0.2; x < b.x1 - 0.1; x += 0.25) {
        Point dot = iso.At(x, b.y1 + 0.05, b.z0 + 20);
        c.Put(static_cast<int32_t>(dot.x), static_cast<int32_t>(dot.y), inks.Grey(15));
      }
      break;
    case Feature::kFlag: {
      if (alt) break;
      Point base = iso.At(b.x1 - 0.3, b.y0 + 0.3, b.z1);
      c.Line(base.x, base.y, base.x, base.y - 24, inks.Grey(13));
      c.Fill(static_cast<int32_t>(base.x) + 1, static_cast<int32_t>(base.y) - 24, 10, 7,
             look.roofHue == kTeamHue ? inks.Team(3) : inks.Ramp(kHueRed, 8));
      break;
    }
    case Feature::kScaffold:
      // Steps of a third of the width give four poles. The 0.01 keeps the last one when the sum
      // rounds to slightly more than b.x1.
      for (double x = b.x0; x <= b.x1 + 0.01; x += (b.x1 - b.x0) / 3) {
        Point a = iso.At(x, b.y1 + 0.15, 0), top = iso.At(x, b.y1 + 0.15, b.z1 + 6);
        c.Line(a.x, a.y, top.x, top.y, inks.Ramp(kHueOrange, 6));
      }
      for (double z = 8; z < b.z1 + 6; z += 12) {
        Point a = iso.At(b.x0, b.y1 + 0.15, z), d = iso.At(b.x1, b.y1 + 0.15, z);
        c.Line(a.x, a.y, d.x, d.y, inks.Ramp(kHueOrange, 9));
      }
      break;
    case Feature::kGraffiti:
      for (int i = 0; i < 4; ++i) {
        Point a = iso.At(b.x0 + 0.3 + i * 0.5, b.y1, b.z0 + 6 + (i % 2) * 5);
        c.Disc(a.x, a.y, 2.5, inks.Ramp(i % 2 ? kHueLime : kHueMagenta, 10));
      }
      break;
    case Feature::kNone:
      break;
  }
}

// The building of a house type: `ruin` leaves broken walls, `alt` cuts it down to the ground floor
// without a roof so that people behind it can be seen.
SpriteImage DrawHouse(int32_t type, const Inks& inks, bool ruin, bool alt) {
  // Four kinds of picture leave by their own return: graveyard, ruin, cut-away and complete
  // building, tested in that order. Each paints from back to front, as later shapes cover earlier
  // ones, and outlines the result last.
  const Look& look = LookOf(type);
  const Paints p = PaintsOf(look, inks);
  Site s = SiteOf(type);
  // `ruin` is tested before `alt` here and in the branches below, so a ruin in the alternative
  // view comes out the same as the plain ruin.
  double wall = ruin ? std::min(12.0, s.wallHeight) : alt ? std::min(14.0, s.wallHeight) : s.wallHeight;
  // Sized from the uncut wall height in all views. The extra 60 pixels hold what rises above the
  // walls, the spire's tip at 40 plus its 6-pixel cross being the tallest.
  Sheet sheet = SheetFor(s.w, s.d, s.wallHeight + 60);
  Canvas& c = sheet.canvas;
  const Iso& iso = sheet.iso;
  bool yard = look.feature == Feature::kPiles;
  bool graves = look.feature == Feature::kGraves;
  // A footprint of 3 by 2 tiles gives x from -2.8 to -0.2 and y from -1.8 to -0.2.
  Box3 b{-s.w + s.inset, -s.d + s.inset, -s.inset, -s.inset, 0, wall};
  // A yard's shed keeps to the far part of the lot and to 22 pixels of height, which leaves the
  // front for the stock. On 4 by 4 tiles it covers x from -2.4 to -0.2 and y from -3.8 to -1.8.
  if (yard) b = {-s.w + 0.4 * s.w, -s.d + s.inset, -s.inset, -s.d + 0.55 * s.d, 0, std::min(wall, 22.0)};
  if (graves) {
    IsoFloor(c, iso, -s.w + s.inset, -s.d + s.inset, -s.inset, -s.inset, 0, inks.Ramp(kHueGreen, 5));
    // The box is 5 pixels high to match the low wall; Feature3 takes its sides as the limits for
    // the stones.
    b = {-s.w + s.inset, -s.d + s.inset, -s.inset, -s.inset, 0, 5};
    // A low stone wall on the two far sides, the graves inside, the near sides open.
    IsoLeftQuad(c, iso, b.y0, b.x0, b.x1, 0, 5, inks.Grey(9));
    IsoRightQuad(c, iso, b.x0, b.y0, b.y1, 0, 5, inks.Grey(7));
    if (!ruin) Feature3(c, iso, b, look, p, inks, alt);
    c.OutlineInside(p.outline);
    return c.Cropped(sheet.ax, sheet.ay);
  }
  // The paving spans the whole lot, not just the shed, and goes down before the ruin and cut-away
  // branches so that they have it too.
  if (yard) IsoFloor(c, iso, -s.w + s.inset, -s.d + s.inset, -s.inset, -s.inset, 0, inks.Grey(7));

  if (ruin) {
    IsoFloor(c, iso, b.x0, b.y0, b.x1, b.y1, 0, inks.Grey(4));
    // Jagged stumps of the walls and heaps of rubble.
    for (double x = b.x0; x < b.x1 - 0.1; x += 0.45) {
      // Stump heights come from the position and the house type, not from a random source, so they
      // vary along the wall yet stay the same from build to build.
      double h = 4 + std::fmod(x * 37.0 + type * 11, 9.0);
      IsoLeftQuad(c, iso, b.y1, x, std::min(x + 0.45, b.x1), 0, h, inks.Grey(6));
    }
    for (double y = b.y0; y < b.y1 - 0.1; y += 0.45) {
      double h = 3 + std::fmod(y * 29.0 + type * 7, 8.0);
      IsoRightQuad(c, iso, b.x1, y, std::min(y + 0.45, b.y1), 0, h, inks.Grey(4));
    }
    Point heap = iso.At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, 0);
    // The heap grows with the footprint: 3 by 2 tiles give radii of 16 and 7.
    c.Ellipse(heap.x, heap.y - 3, 10 + 2 * s.w, 5 + s.d, inks.Grey(9));
    c.Ellipse(heap.x - 6, heap.y - 6, 5, 3, inks.Ramp(kHueOrange, 4));
    c.OutlineInside(p.outline);
    return c.Cropped(sheet.ax, sheet.ay);
  }

  if (alt) {
    IsoFloor(c, iso, b.x0, b.y0, b.x1, b.y1, 0, inks.Grey(10));
    // The two far walls come first, with the near ones painted over them. The inner floor then
    // goes on at wall height, 0.15 tiles in from the edges, so that a rim of wall shows round it.
    IsoLeftQuad(c, iso, b.y0, b.x0, b.x1, 0, wall, p.wallDark);
    IsoRightQuad(c, iso, b.x0, b.y0, b.y1, 0, wall, p.wall);
    IsoLeftQuad(c, iso, b.y1, b.x0, b.x1, 0, wall, p.wall);
    IsoRightQuad(c, iso, b.x1, b.y0, b.y1, 0, wall, p.wallDark);
    IsoFloor(c, iso, b.x0 + 0.15, b.y0 + 0.15, b.x1 - 0.15, b.y1 - 0.15, wall, inks.Ramp(kHueOrange, 9));
    Feature3(c, iso, b, look, p, inks, true);
    c.OutlineInside(p.outline);
    return c.Cropped(sheet.ax, sheet.ay);
  }

  // A flat roof needs its own colour on the box's top; under a gable the top takes the wall's.
  IsoBox(c, iso, b, p.wall, p.wallDark, look.roof == Roof::kFlat ? p.roofBack : p.wall);
  // A level adds a storey, and so does a wall above 40 pixels. A top-level house with roofHeight 1
  // has 14 + 3 + 24 = 41 pixels and gets 1 + 2 + 1 = 4 storeys.
  int32_t storeys = 1 + LevelOf(type) + (s.wallHeight > 40 ? 1 : 0);
  Windows(c, iso, b, storeys, p, type);
  // The door, in the middle of the left face.
  double xm = (b.x0 + b.x1) / 2;
  // At most 15 pixels high, and kept 2 below the wall top on low buildings.
  IsoLeftQuad(c, iso, b.y1, xm - 0.2, xm + 0.2, 0, std::min(15.0, wall - 2), p.door);
  if (look.roof == Roof::kGable) {
    // The ridge follows the longer side, and the x axis when both are equal.
    bool alongX = (b.x1 - b.x0) >= (b.y1 - b.y0);
    IsoGableRoof(c, iso, b, 10 + 4 * LevelOf(type), alongX, p.roof, p.roofDark, p.roofBack);
  } else {
    // A 3-pixel box is set on the walls, then the roof surface goes on top, 0.1 tiles in, so that
    // the parapet's edge stays visible.
    Box3 parapet{b.x0, b.y0, b.x1, b.y1, b.z1, b.z1 + 3};
    IsoBox(c, iso, parapet, p.trim, inks.Grey(10), p.roofBack);
    IsoFloor(c, iso, b.x0 + 0.1, b.y0 + 0.1, b.x1 - 0.1, b.y1 - 0.1, b.z1 + 3, p.roofDark);
  }
  // After the roof, since chimneys, flags and spires stand in front of it. The lettering follows,
  // so that an awning or other ornament cannot cover the sign.
  Feature3(c, iso, b, look, p, inks, false);
  Lettering(c, iso, b, look.sign, p, inks);
  if (yard) {
    // The yard's stock in front of its shed: sacks, stacks or girders by its material.
    uint8_t stock = look.wallHue == kHueRed ? inks.Ramp(kHueRed, 6)
                    : look.wallHue == kHueSky ? inks.Ramp(kHueSky, 6) : inks.Grey(12);
    // One heap fewer than the lot is wide: 3 tiles give two, from x = -2.4 and x = -1.4. Heights
    // run 8, 11, 14 and repeat; a lot one tile wide has none.
    for (int32_t i = 0; i + 1 < s.w; ++i) {
      Box3 heap{-s.w + 0.6 + i * 1.0, -1.4, -s.w + 1.3 + i * 1.0, -0.6, 0, 8.0 + 3 * (i % 3)};
      IsoBox(c, iso, heap, stock, inks.Grey(5), inks.Grey(13));
      IsoBoxEdges(c, iso, heap, p.outline);
    }
  }
  c.OutlineInside(p.outline);
  return c.Cropped(sheet.ax, sheet.ay);
}

// A building's shadow falls behind it, away from the viewer's left.
SpriteImage DrawHouseShadow(int32_t type, double height) {
  // The shape is the walls' outline stretched backwards along y by `reach`. It lies flat on the
  // ground, so the sheet needs next to no height.
  Site s = SiteOf(type);
  Sheet sheet = SheetFor(s.w, s.d, 8);
  const Iso& iso = sheet.iso;
  // Reach in tiles, 0.8 for each 16 pixels of height: 36 gives 1.8, and from 50 upwards it stays
  // at 2.5.
  double reach = std::min(height / 16.0 * 0.8, 2.5);
  double x0 = -s.w + s.inset, y0 = -s.d + s.inset, x1 = -s.inset, y1 = -s.inset;
  sheet.canvas.Polygon({iso.At(x0, y0 - reach), iso.At(x1, y0 - reach), iso.At(x1 + 0.3, y1), iso.At(x0, y1)}, 1);
  return sheet.canvas.Cropped(sheet.ax, sheet.ay);
}

// Expects the sprites' slot even for a shadow file. Slots come in pairs, so slot 6 belongs to
// HOUSES03. The names must agree with those AddEveryBank forms, because SpriteArt tells banks
// apart by file name.
std::string HouseBankFile(int32_t slot, bool shadow) {
  if (slot <= 1) return shadow ? "HOUSES.SHD" : "HOUSES.SPR";
  char name[32];
  std::snprintf(name, sizeof name, "HOUSES%02d.%s", static_cast<int>(slot / 2), shadow ? "SHD" : "SPR");
  return name;
}

// Fetches or creates the bank; the shadow bank sits one slot after its sprites and is passed the
// same palette number.
ArtBank& HouseBank(SpriteArt& art, int32_t slot, bool shadow) {
  int32_t palette = slot == 0 ? kHouseBankFiles[0].palette : NumberedBankPalette(slot / 2);
  return art.Bank(HouseBankFile(slot, shadow), slot + (shadow ? 1 : 0), palette, shadow);
}

// Construction pieces: scaffolding (with shadows), rubble, garden plots and empty lots, for
// square footprints of 1 to 6 tiles.
void DrawSitePieces(SpriteArt& art) {
  // One bank per kind of piece, in which frame k is the piece for k + 1 tiles square.
  for (int32_t slot : {kSlotScaffolding, kSlotRubble, kSlotPlots, kSlotLots}) {
    ArtBank& bank = HouseBank(art, slot, false);
    ArtBank& shadows = HouseBank(art, slot, true);
    Inks inks(bank.family);
    for (int32_t k = 0; k < kSiteSizes; ++k) {
      int32_t n = k + 1;
      Sheet sheet = SheetFor(n, n, 60);
      Canvas& c = sheet.canvas;
      const Iso& iso = sheet.iso;
      double lo = -n + 0.1, hi = -0.1;
      if (slot == kSlotScaffolding) {
        // Five rails, at 0 to 40 pixels, on the two near sides only, with the second side darker.
        for (double z = 0; z <= 40; z += 10) {
          Point a = iso.At(lo, hi, z), b = iso.At(hi, hi, z), d = iso.At(hi, lo, z);
          c.Line(a.x, a.y, b.x, b.y, inks.Ramp(kHueOrange, 8));
          c.Line(b.x, b.y, d.x, d.y, inks.Ramp(kHueOrange, 6));
        }
        for (Point corner : {Point{lo, hi}, Point{hi, hi}, Point{hi, lo}}) {
          Point a = iso.At(corner.x, corner.y, 0), t = iso.At(corner.x, corner.y, 40);
          c.Line(a.x, a.y, t.x, t.y, inks.Grey(12));
        }
        Sheet shadow = SheetFor(n, n, 8);
        shadow.canvas.Polygon({shadow.iso.At(lo, lo - 1.5), shadow.iso.At(hi, lo - 1.5), shadow.iso.At(hi, hi), shadow.iso.At(lo, hi)}, 1);
        shadows.writer.Set(k, shadow.canvas.Cropped(shadow.ax, shadow.ay));
      } else if (slot == kSlotRubble) {
        for (int32_t i = 0; i < n * 2; ++i) {
          // Fixed steps scatter the pieces without a random source: i = 1 lies 0.7 along one side
          // and 0.3 along the other.
          Point at = iso.At(lo + (hi - lo) * ((i * 7) % 10) / 10.0, lo + (hi - lo) * ((i * 3) % 10) / 10.0, 0);
          c.Ellipse(at.x, at.y - 3, 6 + i % 3, 4, i % 2 ? inks.Grey(8) : inks.Ramp(kHueOrange, 5));
        }
      } else if (slot == kSlotPlots) {
        IsoFloor(c, iso, lo, lo, hi, hi, 0, inks.Ramp(kHueGreen, 7));
        for (double x = lo + 0.5; x < hi; x += 1.0) IsoFloor(c, iso, x, lo, x + 0.15, hi, 0, inks.Ramp(kHueGreen, 9));
      } else {
        IsoFloor(c, iso, lo, lo, hi, hi, 0, inks.Ramp(kHueOrange, 6));
        // Only 0.3 tiles in from the front corner, so the post also fits the one-tile lot.
        Point post = iso.At(hi - 0.3, hi - 0.3, 0);
        c.Line(post.x, post.y, post.x, post.y - 22, inks.Grey(10));
        c.Fill(static_cast<int32_t>(post.x) - 12, static_cast<int32_t>(post.y) - 32, 25, 11, inks.Grey(15));
        c.Text(static_cast<int32_t>(post.x) - 11, static_cast<int32_t>(post.y) - 30, "SALE", inks.Ramp(kHueRed, 7));
      }
      c.OutlineInside(inks.Grey(2));
      bank.writer.Set(k, c.Cropped(sheet.ax, sheet.ay));
      // Pieces without a shadow still get a frame, cropped from an untouched canvas, so that the
      // shadow bank has an entry for each sprite number.
      if (slot != kSlotScaffolding) {
        Sheet none = SheetFor(1, 1, 1);
        shadows.writer.Set(k, none.canvas.Cropped(none.ax, none.ay));
      }
    }
  }
}

}  // namespace

// Goes through the same look and paints as DrawHouse, so other pictures of a house match its map
// art. The sign may be null, for looks without lettering.
HouseColours HouseColoursOf(int32_t type, const Inks& inks) {
  const Look& look = LookOf(type);
  Paints p = PaintsOf(look, inks);
  return {p.wall, p.wallDark, p.roof, inks.Ramp(kHueGold, 13), look.sign, look.roof == Roof::kGable};
}

// kHouseArt gives each type a bank and a place in it. The type's pictures start at
// kHouseFramesPerType times that place: the building, its ruin, then both again from
// kAltViewFrameOffset, with shadows under the same numbers.
void DrawHouseBanks(SpriteArt& art) {
  for (int32_t type = 0; type < kHouseTypeCount; ++type) {
    const HouseArt& place = kHouseArt[type];
    ArtBank& bank = HouseBank(art, place.slot, false);
    ArtBank& shadows = HouseBank(art, place.slot, true);
    // Made anew for each type, because the ink family belongs to the bank and banks can differ.
    Inks inks(bank.family);
    int32_t base = kHouseFramesPerType * place.index;
    // The added 10 pixels stand for the roof. Ruins and cut-aways pass fixed heights instead, 10
    // and 14, for a reach of 0.5 and 0.7 tiles.
    double height = SiteOf(type).wallHeight + 10;
    bank.writer.Set(base, DrawHouse(type, inks, false, false));
    bank.writer.Set(base + kHouseRuinFrame, DrawHouse(type, inks, true, false));
    bank.writer.Set(base + kAltViewFrameOffset, DrawHouse(type, inks, false, true));
    bank.writer.Set(base + kAltViewFrameOffset + kHouseRuinFrame, DrawHouse(type, inks, true, true));
    shadows.writer.Set(base, DrawHouseShadow(type, height));
    shadows.writer.Set(base + kHouseRuinFrame, DrawHouseShadow(type, 10));
    shadows.writer.Set(base + kAltViewFrameOffset, DrawHouseShadow(type, 14));
    shadows.writer.Set(base + kAltViewFrameOffset + kHouseRuinFrame, DrawHouseShadow(type, 10));
  }
  DrawSitePieces(art);
}

}  // namespace tools
