/*
 * Computes a map's ground and brush tiles pixel by pixel, with the palette they index. DrawMapArt
 * hands shader functions to a Builder, which numbers tiles in the order they are added; the ground
 * tables and brushes keep those numbers. For each pixel Draw works out the place on the tile's
 * diamond and some hashed noise, and the shader answers with a palette index. The noise depends
 * only on position and seed, so a style gives the same art on every run. The style alters the
 * palette alone, never the tiles.
 */
#include "tools/map_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "city/maps.h"

namespace tools {
namespace {

// Palette ramps of eight shades, dark to light.
enum Ramp : uint8_t {
  // Each value is the palette index of the ramp's darkest shade. The ramps lie eight apart without
  // gaps, from 1 to 120 (kMud + 7), which leaves index 0 outside them.
  kAsphalt = 1, kPave = 9, kGrass = 17, kFoliage = 25, kSoil = 33, kSand = 41, kBrick = 49,
  kWater = 57, kYellow = 65, kWhite = 73, kRed = 81, kPurple = 89, kStone = 97, kOlive = 105,
  kMud = 113,
};

struct Rgb {
  int r, g, b;
};

// Dividing by 7 makes the first and last of the eight shades exactly `dark` and `light`. Between
// them the result is truncated: from 28 to 104, shade 3 is 28 + 228 / 7 = 60.
void SetRamp(std::array<uint8_t, 768>& pal, int first, Rgb dark, Rgb light) {
  for (int i = 0; i < 8; ++i) {
    auto mix = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * i / 7); };
    pal[static_cast<size_t>(3 * (first + i))] = mix(dark.r, light.r);
    pal[static_cast<size_t>(3 * (first + i) + 1)] = mix(dark.g, light.g);
    pal[static_cast<size_t>(3 * (first + i) + 2)] = mix(dark.b, light.b);
  }
}

std::array<uint8_t, 768> MakePalette(MapStyle style) {
  std::array<uint8_t, 768> pal{};
  // Grass and foliage follow the style: fresh in town, grey by the docks, autumnal by the church,
  // deep green on the estate, lush by the river.
  Rgb grassDark{38, 86, 30}, grassLight{132, 196, 84}, leafDark{18, 56, 24}, leafLight{74, 136, 58};
  // The town keeps the colours set above; the docks, the estate and the river replace only the
  // grass and keep the town's foliage.
  switch (style) {
    case MapStyle::kTown: break;
    case MapStyle::kDocks: grassDark = {50, 80, 44}, grassLight = {134, 170, 104}; break;
    case MapStyle::kChurch:
      grassDark = {62, 80, 28}, grassLight = {170, 180, 84}, leafDark = {70, 40, 16},
      leafLight = {196, 120, 44};
      break;
    case MapStyle::kEstate: grassDark = {24, 78, 30}, grassLight = {104, 184, 80}; break;
    case MapStyle::kRiver: grassDark = {30, 96, 40}, grassLight = {124, 210, 100}; break;
  }
  SetRamp(pal, kAsphalt, {28, 28, 32}, {104, 104, 112});
  SetRamp(pal, kPave, {104, 104, 110}, {214, 214, 218});
  SetRamp(pal, kGrass, grassDark, grassLight);
  SetRamp(pal, kFoliage, leafDark, leafLight);
  SetRamp(pal, kSoil, {64, 40, 22}, {170, 122, 74});
  SetRamp(pal, kSand, {140, 124, 90}, {236, 222, 184});
  SetRamp(pal, kBrick, {100, 34, 26}, {206, 108, 84});
  SetRamp(pal, kWater, {24, 52, 104}, {120, 170, 222});
  SetRamp(pal, kYellow, {170, 136, 16}, {255, 238, 120});
  SetRamp(pal, kWhite, {196, 196, 196}, {255, 255, 255});
  SetRamp(pal, kRed, {150, 20, 30}, {255, 140, 160});
  SetRamp(pal, kPurple, {70, 40, 130}, {170, 150, 240});
  SetRamp(pal, kStone, {130, 124, 112}, {238, 234, 222});
  SetRamp(pal, kOlive, {92, 92, 36}, {190, 178, 96});
  SetRamp(pal, kMud, {56, 42, 32}, {128, 100, 74});
  // The rest: a colour cube and a grey ramp for anything else.
  int at = 121;
  // The cube takes indexes 121 to 245, with blue running fastest: r = 1, g = 2, b = 3 lands on 121
  // + 25 + 10 + 3 = 159. Its highest component is 4 * 63 = 252.
  for (int r = 0; r < 5; ++r)
    for (int g = 0; g < 5; ++g)
      for (int b = 0; b < 5; ++b, ++at) {
        pal[static_cast<size_t>(3 * at)] = static_cast<uint8_t>(r * 63);
        pal[static_cast<size_t>(3 * at + 1)] = static_cast<uint8_t>(g * 63);
        pal[static_cast<size_t>(3 * at + 2)] = static_cast<uint8_t>(b * 63);
      }
  // Ten greys remain, from 0 at index 246 to 225 at index 255.
  for (; at < 256; ++at)
    for (int c = 0; c < 3; ++c) pal[static_cast<size_t>(3 * at + c)] = static_cast<uint8_t>((at - 246) * 25);
  return pal;
}

// Unsigned arithmetic lets the products wrap without undefined behaviour. The shifts bring high
// bits down, which matters because the callers keep only the low byte.
uint32_t Hash(int32_t a, int32_t b, int32_t seed) {
  uint32_t h = static_cast<uint32_t>(a) * 0x8DA6B343u ^ static_cast<uint32_t>(b) * 0xD8163841u ^
               static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

struct Px {
  double u, v;
  int sx, sy;     // pixel in the tile's box
  uint32_t n;     // pixel noise, 0..255
  // The whole cell shares one value from 0 to 255, so a test such as "< 70" picks roughly 27 in
  // 100 cells. Calls with the same seed agree on the pattern in every tile.
  uint32_t Cell(int cells, int seed) const {  // noise of a coarse (u, v) grid cell
    return Hash(static_cast<int>(u * cells), static_cast<int>(v * cells), seed) & 0xFF;
  }
};

// The clamp keeps jitter and highlights inside the ramp: kGrass at level 9 gives 17 + 7 = 24,
// where unclamped it would be 26, a foliage colour.
uint8_t Shade(Ramp ramp, int level) { return static_cast<uint8_t>(ramp + std::clamp(level, 0, 7)); }
// Noise of +-1 shade on a few pixels.
int Jitter(uint32_t n) { return n < 36 ? -1 : n > 220 ? 1 : 0; }

using Shader = std::function<uint8_t(const Px&)>;

// Fills the tile row by row, with `at` running on across rows of different widths. A row is
// centred on the 32 pixel box, so one that is 4 wide starts at sx = 14.
TileArt Draw(int seed, const Shader& shade) {
  TileArt art{};
  size_t at = 0;
  for (int row = 0; row < 15; ++row)
    for (int c = 0; c < TileRowWidth(row); ++c) {
      Px p;
      TilePixelUV(row, c, p.u, p.v);
      p.sx = 16 - TileRowWidth(row) / 2 + c;
      p.sy = row;
      p.n = Hash(p.sx, p.sy, seed) & 0xFF;
      art[at++] = shade(p);
    }
  return art;
}

// Shaders of the ground.
uint8_t Grass(const Px& p, int base = 4) {
  int level = base + Jitter(p.n);
  if (p.n % 29 == 0) level += 2;  // a bright blade
  return Shade(kGrass, level);
}
uint8_t RoughGrass(const Px& p) {
  // The seed 7 is fixed, so the olive patches lie in the same cells of every rough tile, and only
  // the pixel noise tells the variants apart.
  if (p.Cell(4, 7) < 70) return Shade(kOlive, 3 + Jitter(p.n));
  if (p.n % 41 == 0) return Shade(kMud, 3);
  return Shade(kGrass, 3 + Jitter(p.n));
}
uint8_t Thicket(const Px& p) {
  // Clumps of leaves: lighter towards the top-left of each clump.
  double fu = p.u * 4 - std::floor(p.u * 4), fv = p.v * 4 - std::floor(p.v * 4);
  // In each of the 4 x 4 clumps the level falls from 4, where fu and fv are 0, to 1, where both
  // near 1, before the jitter.
  int level = 1 + static_cast<int>((2 - fu - fv) * 1.5) + Jitter(p.n);
  return Shade(kFoliage, level);
}
uint8_t OldRoad(const Px& p, int seed) {
  // The crack follows the lines where 3u plus a sine bend lies half-way between whole numbers. The
  // seed shifts the bend from tile to tile, and the cell test below breaks the lines into pieces.
  double crack = std::fabs(std::fmod(p.u * 3 + 0.25 * std::sin(p.v * 9 + seed), 1.0) - 0.5);
  if (crack < 0.025 && p.Cell(3, seed) < 120) return Shade(kAsphalt, 1);
  if (p.Cell(3, seed + 5) < 40) return Shade(kAsphalt, 4 + Jitter(p.n));  // a patch
  return Shade(kAsphalt, 3 + Jitter(p.n));
}
uint8_t NewRoad(const Px& p) { return Shade(kAsphalt, 2 + Jitter(p.n)); }
uint8_t Water(const Px& p) {
  // u + v grows down the screen, so the ripples lie across the tile; the sx term tilts them.
  double ripple = std::sin((p.u + p.v) * 18 + p.sx * 0.2);
  return Shade(kWater, ripple > 0.85 ? 6 : 3 + Jitter(p.n));
}

// Pavement slabs with a kerb on the sides in `kerbs` (bit 0 u = 0, 1 u = 1, 2 v = 0, 3 v = 1).
uint8_t Kerbed(const Px& p, int kerbs, int feature, Ramp slab, bool worn) {
  const double d[4] = {p.u, 1 - p.u, p.v, 1 - p.v};
  // The sides are tried in bit order and the first hit decides. With kerbs at u = 0 and v = 0, the
  // point (0.10, 0.02) becomes kerbstone through u, although v alone would make it gutter. Kerbs
  // also go before joints, weeds and features.
  for (int e = 0; e < 4; ++e) {
    if (!(kerbs & (1 << e))) continue;
    if (d[e] < 0.05) return Shade(kAsphalt, 1);  // the gutter's shadow
    if (d[e] < 0.15) return Shade(kStone, (worn ? 4 : 6) + Jitter(p.n) - (d[e] < 0.05));
  }
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.025; };
  // The edge joint is drawn only on the low sides, so two tiles that meet show one line there and
  // not two.
  if (near(p.u, 0.5) || near(p.v, 0.5) || p.u < 0.02 || p.v < 0.02)
    return Shade(slab, worn ? 1 : 2);  // slab joints
  if (worn && p.Cell(5, feature + 31) < 30) return Shade(kGrass, 3);  // weeds in the cracks
  if (feature == 1) {  // a drain grate near the middle
    if (std::fabs(p.u - 0.3) < 0.1 && std::fabs(p.v - 0.3) < 0.1)
      return Shade(kAsphalt, (static_cast<int>(p.u * 40) % 2) ? 0 : 3);
  } else if (feature == 2) {  // a cracked slab
    if (std::fabs(p.u - p.v * 0.6 - 0.1) < 0.02 && p.u < 0.5 && p.v < 0.5) return Shade(slab, 1);
  } else if (feature == 3) {  // a manhole cover
    double r = std::hypot(p.u - 0.75, p.v - 0.75);
    if (r < 0.16) return Shade(kAsphalt, r > 0.13 ? 1 : 3 + ((p.sx + p.sy) % 3 == 0));
  }
  return Shade(slab, (worn ? 3 : 4) + Jitter(p.n));
}

// The four corners then the four sides of a border ring, in the border brush's order.
constexpr int kRingKerbs[20] = {2 | 4, 2 | 8, 1 | 8, 1 | 4, 2, 2, 2, 2, 8, 8,
                                8,     8,     1,     1,     1, 1, 4, 4, 4, 4};

class Builder {
 public:
  // The number returned is the tile's index in `tiles`, so tiles may only be appended. The shader
  // is run before Add returns and is not kept, which is why callers can pass lambdas that hold
  // references.
  uint16_t Add(int seed, const Shader& s) {
    tiles.push_back(Draw(seed, s));
    return static_cast<uint16_t>(tiles.size() - 1);
  }
  // Uses the four seeds from `seed` to seed + 3, and tells the shader which of the four tiles it
  // is drawing.
  BrushDesign Brush2x2(int seed, const std::function<uint8_t(const Px&, int)>& s) {
    BrushDesign b{2, 2, {}};
    for (int i = 0; i < 4; ++i)
      b.tiles.push_back(Add(seed + i, [&, i](const Px& p) { return s(p, i); }));
    return b;
  }
  std::vector<TileArt> tiles;
};

}  // namespace

// Maps a pixel's centre to the diamond, where u grows to the lower right and v to the lower left.
// Half a pixel right of the middle of row 7, cx is 0.5 and cy is 0, which gives u = 0.516 and v =
// 0.484. The clamp holds pixels on the rim within 0 to 1.
void TilePixelUV(int row, int column, double& u, double& v) {
  const double cx = (16 - TileRowWidth(row) / 2 + column) + 0.5 - 16;
  const double cy = row + 0.5 - 7.5;
  u = std::clamp((cx / 16 + cy / 7.5 + 1) / 2, 0.0, 1.0);
  v = std::clamp((-cx / 16 + cy / 7.5 + 1) / 2, 0.0, 1.0);
}

MapArt DrawMapArt(MapStyle style) {
  MapArt art;
  art.palette = MakePalette(style);
  Builder b;
  // This has to be the first Add, so that number 0 goes to the blank tile and the drawn tiles
  // start at 1.
  b.Add(0, [](const Px&) { return uint8_t{0}; });  // tile 0, blanked by the loader

  GroundTiles& g = art.ground;
  for (int i = 0; i < 4; ++i) g.grass[i] = b.Add(10 + i, [](const Px& p) { return Grass(p); });
  for (int i = 0; i < 4; ++i) g.roughGrass[i] = b.Add(20 + i, RoughGrass);
  for (int i = 0; i < 4; ++i) g.thicket[i] = b.Add(30 + i, Thicket);
  for (int i = 0; i < 4; ++i)
    g.oldRoad[i] = b.Add(40 + i, [i](const Px& p) { return OldRoad(p, 40 + i); });
  for (int i = 0; i < 4; ++i) g.newRoad[i] = b.Add(50 + i, NewRoad);
  // The dash covers half the tile's length, u from 0.2 to 0.7, so a row of these tiles shows a
  // broken line.
  g.markAlongX = b.Add(60, [](const Px& p) {
    double f = p.u;
    return std::fabs(p.v - 0.5) < 0.05 && f > 0.2 && f < 0.7 ? Shade(kWhite, 6) : NewRoad(p);
  });
  g.markAlongY = b.Add(61, [](const Px& p) {
    double f = p.v;
    return std::fabs(p.u - 0.5) < 0.05 && f > 0.2 && f < 0.7 ? Shade(kWhite, 6) : NewRoad(p);
  });
  for (int i = 0; i < 2; ++i) g.water[i] = b.Add(70 + i, Water);
  // Entries 4 to 7 are the side with its kerb at u = 1, and i % 4 gives them plain slabs, a grate,
  // a crack and a manhole in turn; the other sides follow the same pattern.
  for (int i = 0; i < 20; ++i)
    g.wornRing[i] = b.Add(80 + i, [i](const Px& p) { return Kerbed(p, kRingKerbs[i], i % 4, kPave, true); });
  for (int i = 0; i < 2; ++i)
    g.parkPath[i] = b.Add(100 + i, [](const Px& p) { return Shade(kSand, 3 + Jitter(p.n) + (p.n % 7 == 0)); });

  std::vector<BrushDesign>& br = art.brushes;
  // The slots are filled by index below, so the vector must have its full size first. A slot that
  // is not assigned keeps an empty design.
  br.resize(kBrushSlots);
  br[kBrushSiteFootprint] = {1, 1, {b.Add(200, [](const Px& p) {
    bool peg = (p.u < 0.1 || p.u > 0.9) && (p.v < 0.1 || p.v > 0.9);
    return peg ? Shade(kSoil, 7) : Shade(kSoil, 3 + Jitter(p.n));
  })}};
  br[kBrushBuilding] = b.Brush2x2(210, [](const Px& p, int) {
    bool joint = std::fabs(p.u - 0.5) < 0.02 || std::fabs(p.v - 0.5) < 0.02;
    return Shade(kStone, joint ? 2 : 4 + Jitter(p.n));
  });
  br[kBrushLetPlot] = b.Brush2x2(220, [](const Px& p, int i) {
    // Two of the 256 noise values make a flower: 1 and 132 in tile 1. Even tiles grow yellow ones,
    // odd tiles red.
    if (p.n % 131 == static_cast<uint32_t>(i)) return Shade(i % 2 ? kRed : kYellow, 6);  // a flower
    return Grass(p, (static_cast<int>(p.u * 4) % 2) ? 5 : 4);  // mown stripes
  });
  br[kBrushEmptyPlot] = b.Brush2x2(230, [](const Px& p, int i) {
    if (p.Cell(3, 230 + i) < 90) return Shade(kMud, 3 + Jitter(p.n));
    return RoughGrass(p);
  });
  br[kBrushYard] = b.Brush2x2(240, [](const Px& p, int) {
    if (p.n < 60) return Shade(kPave, 2 + static_cast<int>(p.n % 3));
    return Shade(kSand, 2 + static_cast<int>(p.n % 4));
  });
  br[kBrushPublic] = b.Brush2x2(250, [](const Px& p, int i) {
    bool joint = std::fabs(p.u - 0.5) < 0.025 || std::fabs(p.v - 0.5) < 0.025;
    // Odd tiles swap the two shades: the point (0.2, 0.8) is dark in tile 0 and light in tile 1.
    bool dark = ((p.u < 0.5) != (p.v < 0.5)) != (i % 2 == 1);
    return Shade(kSand, joint ? 1 : (dark ? 4 : 5) + Jitter(p.n));
  });
  br[kBrushFoundations] = b.Brush2x2(260, [](const Px& p, int) {
    double fu = p.u * 4 - std::floor(p.u * 4), fv = p.v * 4 - std::floor(p.v * 4);
    bool bar = fu < 0.08 || fv < 0.08;
    return bar ? Shade(kSoil, 1) : Shade(kStone, 3 + Jitter(p.n));
  });
  BrushDesign ring{20, 2, {}};
  // The second row repeats the kerbs and features of the first on sand in place of paving. The
  // seeds run from 300 to 339, clear of the next brush at 350.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 20; ++i)
      ring.tiles.push_back(b.Add(300 + 20 * row + i, [row, i](const Px& p) {
        return Kerbed(p, kRingKerbs[i], i % 4, row == 0 ? kPave : kSand, false);
      }));
  br[kBrushBorderRing] = ring;
  br[kBrushHeadquarters] = b.Brush2x2(350, [](const Px& p, int) {
    // Herringbone: bricks two units long, turning with the checker of their square.
    int cu = static_cast<int>(p.u * 8), cv = static_cast<int>(p.v * 8);
    double fu = p.u * 8 - cu, fv = p.v * 8 - cv;
    bool along = ((cu / 2 + cv / 2) % 2) == 0;
    // `a` runs from 0 to 2 along the brick and `c` from 0 to 1 across it. At u = 0.15, v = 0.05
    // the brick lies along u with a = 1.2 and c = 0.4, so the point is brick; mortar shows where
    // either is close to 0.
    double a = along ? fu + (cu % 2) : fv + (cv % 2), c = along ? fv : fu;
    bool mortar = c < 0.12 || std::fabs(a - 2.0 * std::floor(a / 2.0) - 0.0) < 0.06;
    return mortar ? Shade(kStone, 3) : Shade(kBrick, 4 + Jitter(p.n));
  });
  br[kBrushBorderBand] = b.Brush2x2(360, [](const Px& p, int) { return NewRoad(p); });
  br[kBrushAbode] = b.Brush2x2(370, [](const Px& p, int i) {
    // Cracks appear where the two sine waves nearly cancel, which draws curved lines that shift
    // with the tile number.
    double crack = std::fabs(std::sin(p.u * 11 + i) + std::sin(p.v * 13 - i));
    return crack < 0.08 ? Shade(kMud, 0) : Shade(kMud, 3 + Jitter(p.n));
  });
  br[kBrushTownHall] = b.Brush2x2(380, [](const Px& p, int i) {
    bool edge = p.u < 0.04 || p.v < 0.04 || p.u > 0.96 || p.v > 0.96;
    bool inner = std::fabs(p.u - 0.5) < 0.2 && std::fabs(p.v - 0.5) < 0.2;
    return edge ? Shade(kStone, 2) : Shade(kStone, inner ? 4 + i % 2 : 6);
  });
  br[kBrushFlies] = b.Brush2x2(390, [](const Px& p, int i) {
    if (p.n % 53 == static_cast<uint32_t>(i)) return uint8_t{kAsphalt};  // a fly
    if (p.Cell(4, 390 + i) < 80) return Shade(kMud, 2 + Jitter(p.n));
    return Shade(kGrass, 2 + Jitter(p.n));
  });
  br[kBrushFlooded] = b.Brush2x2(400, [](const Px& p, int i) {
    // The pool's centre moves from u = 0.4 in tile 0 to 0.7 in tile 3, so the four tiles flood in
    // different places.
    double r = std::hypot(p.u - 0.4 - 0.1 * i, p.v - 0.55);
    return r < 0.3 ? Water(p) : Grass(p, 3);
  });
  br[kBrushPark] = b.Brush2x2(410, [](const Px& p, int i) {
    if (p.n % 97 == static_cast<uint32_t>(3 * i)) return Shade(i % 2 ? kPurple : kWhite, 6);
    return Grass(p, 5);
  });
  br[kBrushEstate] = b.Brush2x2(420, [](const Px& p, int) {
    bool light = (static_cast<int>(p.u * 2) + static_cast<int>(p.v * 2)) % 2 == 0;
    return Grass(p, light ? 5 : 4);
  });
  // The tiles are handed over last, after the final Add; their order must stay as it is, because
  // the ground tables and brushes refer to them by index.
  art.tiles = std::move(b.tiles);
  return art;
}

}  // namespace tools
