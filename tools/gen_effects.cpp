// The effect runs of the misc bank: blasts, fire, water, gunk, flying bits and the small signs
// of what happens at a door or a fence. Frames are anchored on the ground under the effect
// (at the shooter's feet for muzzle flashes, at the object for things in flight).
#include <algorithm>
#include <cmath>

#include "tools/gen_people_internal.h"

namespace tools {

// Draws one frame of an effect and returns it as a sprite cropped around its anchor. DrawEffect
// makes a fresh canvas, offers the effect to DrawMarkEffect first and, when that declines, picks a
// local painter by effect id. The painters share an Fx holding the canvas, the inks and the anchor
// (ax, ay); y grows downward, so heights are subtracted from ay. Later shapes cover earlier ones,
// which makes the order of calls part of each picture. Irregular shapes take their jitter from
// Scatter, a hash of its arguments, so the same frame number gives the same picture on every run.
double Scatter(uint32_t a, uint32_t b, uint32_t c) {
  // Unsigned arithmetic wraps by definition, so the products may overflow freely. The added
  // constants keep b = 0 and c = 0 from dropping out of the mix.
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The low 16 bits map onto 0.0 to 1.0 with both ends reachable: 0xFFFF / 65535.0 is exactly 1.
  // Callers subtract 0.5 when they want an offset to either side.
  return (h & 0xFFFFu) / 65535.0;
}

namespace {

using anim::Effect;

constexpr double kTau = 6.28318530717959;

// Bundles what the painters need. It holds references, so the canvas and the inks must outlive it.
struct Fx {
  Canvas& c;
  const Inks& inks;
  double ax, ay;
  uint8_t R(int hue, int shade) const { return inks.Ramp(hue, shade); }
  uint8_t G(int shade) const { return inks.Grey(shade); }
  // A lumpy cloud of radius r around (x, y): a ring of discs and a core.
  void Cloud(double x, double y, double r, uint8_t edge, uint8_t core, uint32_t seed) {
    // Seven discs stand about 0.9 radians apart, and the jitter of at most 0.6 cannot make them
    // swap places. With a centre up to 0.55 r out and a disc radius up to 0.54 r, the cloud
    // reaches about 1.09 r sideways.
    for (int k = 0; k < 7; ++k) {
      double a = k * kTau / 7 + Scatter(seed, k) * 0.6;
      c.Disc(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.45, r * (0.42 + 0.12 * Scatter(seed, k, 1)), edge);
    }
    // The core goes on last so that it hides the inner halves of the ring discs and leaves the
    // edge colour as a lumpy rim.
    c.Disc(x, y, r * 0.6, core);
  }
  void Spark(double x, double y, double r, uint8_t colour) {
    c.Line(x - r, y, x + r, y, colour);
    c.Line(x, y - r, x, y + r, colour);
  }
  void Star(double x, double y, double r, uint8_t colour) {
    std::vector<Point> p;
    for (int k = 0; k < 10; ++k) {
      // Subtracting a quarter turn puts the first point straight up. Even k lie on the outer
      // radius and odd k on the inner one, which gives five tips.
      double a = k * kTau / 10 - kTau / 4, rr = k % 2 ? r * 0.45 : r;
      p.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    c.Polygon(p, colour);
  }
  // A jagged disc with the given number of tips, slightly flattened. The turn is in radians and
  // lets successive frames rotate the same shape.
  void Burst(double x, double y, double r, int points, uint8_t colour, double turn = 0) {
    std::vector<Point> p;
    for (int k = 0; k < 2 * points; ++k) {
      double a = k * kTau / (2 * points) + turn, rr = k % 2 ? r * 0.55 : r;
      p.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr * 0.9});
    }
    c.Polygon(p, colour);
  }
};

// Six frames, growing up to frame 3 and then thinning into smoke. i indexes the radius table, so
// it must stay below 6.
void Explosion(Fx& x, uint32_t i) {
  const double radius[6] = {4, 8, 12, 13, 12, 11};
  // The centre climbs with the radius and with time: frame 0 sits 4 * 0.85 = 3.4 above the anchor,
  // frame 5 sits 9.35 + 7.5 = 16.85 above it.
  double r = radius[i], cy = x.ay - r * 0.85 - i * 1.5;
  uint8_t white = x.G(15), yellow = x.R(kHueGold, 13), orange = x.R(kHueOrange, 10), red = x.R(kHueRed, 7);
  uint8_t smoke = x.G(7), smokeDark = x.G(4);
  switch (i) {
    case 0:
      x.Burst(x.ax, cy, r + 2, 6, yellow);
      x.c.Disc(x.ax, cy, r * 0.6, white);
      break;
    case 1:
    case 2:
      // The red burst is wider than the cloud, so its tips show as flames around it; i * 0.3 turns
      // it between frames 1 and 2.
      x.Burst(x.ax, cy, r * 1.2, 9, red, i * 0.3);
      x.Cloud(x.ax, cy, r, orange, yellow, i);
      x.c.Disc(x.ax, cy, r * 0.3, white);
      break;
    case 3:
      x.Cloud(x.ax, cy, r, smokeDark, red, i);
      x.Cloud(x.ax, cy + 1, r * 0.65, orange, yellow, i + 7);
      break;
    case 4:
      x.Cloud(x.ax, cy, r, smokeDark, smoke, i);
      x.c.Disc(x.ax + 1, cy + 2, r * 0.25, orange);
      break;
    // The last frame has no single body left, just five loose puffs scattered up to 0.9 r to
    // either side.
    default:
      for (int k = 0; k < 5; ++k)
        x.c.Disc(x.ax + (Scatter(i, k) - 0.5) * r * 1.8, cy + (Scatter(i, k, 1) - 0.5) * r, r * 0.3, k % 2 ? smoke : smokeDark);
      break;
  }
  // The rim turns from red to near black at frame 3, together with the change from flame to smoke.
  x.c.OutlineOutside(i >= 3 ? x.G(2) : red);
}

// The ball stays in place while its tail circles it by a quarter turn per frame, so four frames
// close the loop.
void Fireball(Fx& x, uint32_t i) {
  double cy = x.ay - 10, a = i * kTau / 4;
  uint8_t orange = x.R(kHueOrange, 10), yellow = x.R(kHueGold, 13), red = x.R(kHueRed, 7);
  // Counting down draws the farthest and smallest disc first (k = 3, radius 1.1, red), and the
  // larger ones nearer the ball overlap it.
  for (int k = 3; k >= 1; --k)
    x.c.Disc(x.ax - std::cos(a) * k * 2.2, cy - std::sin(a) * k * 1.6, 3.2 - k * 0.7, k == 3 ? red : orange);
  x.c.Disc(x.ax, cy, 3.4, orange);
  x.c.Disc(x.ax + std::cos(a + 0.7), cy + std::sin(a + 0.7), 1.6, yellow);
  x.c.OutlineOutside(red);
}

void Splash(Fx& x, uint32_t i) {
  uint8_t water = x.R(kHueSky, 9), light = x.R(kHueSky, 13), white = x.G(15);
  // Frame 3 is what remains after the column has collapsed: two flat rings on the surface and no
  // droplets.
  if (i == 3) {
    x.c.Ring(x.ax, x.ay - 1, 10, 4, 1.2, water);
    x.c.Ring(x.ax, x.ay - 1, 5, 2, 1.0, light);
    return;
  }
  double h = 4 + i * 4, spread = 3 + i * 3;
  for (int k = -3; k <= 3; ++k) {
    // Jets lose 18 percent of the height per step from the middle. Frame 2 is lowered by 4, so its
    // centre tops out at 12 - 4 = 8, as high as in frame 1, while the spread still grows: the
    // water is falling back.
    double top = x.ay - h * (1 - std::abs(k) * 0.18) + (i == 2 ? 4 : 0);
    // For negative odd k the remainder is -1, which still counts as true, so the colours alternate
    // symmetrically.
    x.c.Line(x.ax + k * spread * 0.25, x.ay - 1, x.ax + k * spread * 0.55, top, k % 2 ? water : light);
    x.c.Disc(x.ax + k * spread * 0.6, top - 1, 0.9, white);
  }
  x.c.Ellipse(x.ax, x.ay - 1, spread + 2, 2, water);
}

void HouseFire(Fx& x, uint32_t i) {
  uint8_t red = x.R(kHueRed, 7), orange = x.R(kHueOrange, 10), yellow = x.R(kHueGold, 13);
  for (int k = 0; k < 5; ++k) {
    double fx = x.ax + (k - 2) * 5.0;
    // A tongue is 14 to 26 pixels high, the middle one 22 to 34. The frame number seeds the
    // heights, so the flames jump instead of growing steadily.
    double h = 14 + 12 * Scatter(i, k) + (k == 2 ? 8 : 0);
    double tip = (Scatter(i, k, 5) - 0.5) * 6;
    // Three nested triangles, widest first. The inner ones take a smaller share of the tip's sway,
    // which keeps them inside the red one.
    x.c.Polygon({{fx - 4, x.ay}, {fx + 4, x.ay}, {fx + tip, x.ay - h}}, red);
    x.c.Polygon({{fx - 2.6, x.ay}, {fx + 2.6, x.ay}, {fx + tip * 0.5, x.ay - h * 0.7}}, orange);
    x.c.Polygon({{fx - 1.2, x.ay}, {fx + 1.2, x.ay}, {fx + tip * 0.2, x.ay - h * 0.4}}, yellow);
  }
  x.c.Disc(x.ax + (i % 2 ? 6 : -5), x.ay - 30 - i, 1.0, orange);
}

void Smoke(Fx& x, uint32_t i) {
  for (int k = 0; k < 5; ++k) {
    // Each puff lags its lower neighbour by 1.3 radians, which bends the column into a wave. A
    // frame adds 1.6 radians, so four frames come to 6.4, just over a full turn, and the loop
    // hardly jumps.
    double y = x.ay - 4 - k * 7, dx = std::sin(k * 1.3 + i * 1.6) * 3;
    x.c.Disc(x.ax + dx, y, 3 + k * 0.9, x.G(k % 2 ? 8 : 6));
  }
  x.c.OutlineOutside(x.G(4));
}

void WaterSpout(Fx& x, uint32_t i) {
  // The jet gains 8 pixels per frame: 8, 16, 24 and so on. The spray below hangs from its top and
  // moves up with it.
  double h = 8 + i * 8;
  uint8_t water = x.R(kHueSky, 9), light = x.R(kHueSky, 13), white = x.G(15);
  x.c.Polygon({{x.ax - 2.5, x.ay}, {x.ax + 2.5, x.ay}, {x.ax + 1.5, x.ay - h}, {x.ax - 1.5, x.ay - h}}, water);
  x.c.Line(x.ax - 0.5, x.ay, x.ax - 0.5, x.ay - h, light);
  for (int k = -2; k <= 2; ++k) {
    double t = k / 2.0;
    x.c.Line(x.ax, x.ay - h, x.ax + t * 6, x.ay - h + 3 + std::abs(t) * 3, light);
    x.c.Disc(x.ax + t * 7, x.ay - h + 5 + std::abs(t) * 4, 0.8, white);
  }
  x.c.Ellipse(x.ax, x.ay - 1, 5, 1.6, water);
}

// One painter for two effects: puddle chooses the flat pool on the ground, otherwise the blob in
// flight 6 pixels above the anchor. In flight, i switches between a tall and a wide shape, which
// reads as wobbling.
void Gunk(Fx& x, uint32_t i, bool puddle) {
  uint8_t gunk = x.R(kHueLime, 8), dark = x.R(kHueLime, 5), light = x.R(kHueLime, 12);
  if (puddle) {
    x.c.Ellipse(x.ax, x.ay - 1.5, 8 + i, 3, gunk);
    x.c.Ellipse(x.ax + 2, x.ay - 1, 4, 1.5, dark);
    x.c.Disc(x.ax - 3 + i * 2, x.ay - 2.5, 0.9, light);
    x.c.OutlineOutside(dark);
    return;
  }
  double cy = x.ay - 6;
  x.c.Ellipse(x.ax, cy, i ? 4.5 : 3.5, i ? 3.0 : 4.0, gunk);
  x.c.Disc(x.ax - 3.5, cy + 2.5 + i, 1.2, gunk);
  x.c.Disc(x.ax - 1, cy - 1, 1.2, light);
  x.c.OutlineOutside(dark);
}

void Bomb(Fx& x, uint32_t i) {
  // Just the outer edge of the fins shifts by wob; their root stays on the body, so the tail wags
  // between the two frames.
  double cy = x.ay - 6, wob = i ? 0.8 : -0.8;
  uint8_t body = x.G(3), fin = x.G(6);
  x.c.Ellipse(x.ax, cy, 2.8, 4.5, body);
  x.c.Polygon({{x.ax - 3 + wob, cy - 7}, {x.ax + 3 + wob, cy - 7}, {x.ax + 1, cy - 3}, {x.ax - 1, cy - 3}}, fin);
  x.c.Put(static_cast<int32_t>(x.ax - 1), static_cast<int32_t>(cy), x.G(9));
  x.c.OutlineOutside(x.G(0));
}

void Muzzle(Fx& x, uint32_t i) {
  // The anchor is at the shooter's feet, so the flash is moved to the muzzle, 10 to the right and
  // 14 up.
  double cx = x.ax + 10, cy = x.ay - 14;
  x.Burst(cx, cy, i ? 3.0 : 4.0, 5, x.R(kHueOrange, 10), i * 0.5);
  x.c.Disc(cx, cy, 1.4, x.R(kHueGold, 14));
}

void Stars(Fx& x, uint32_t i) {
  double cy = x.ay - 27;
  for (int k = 0; k < 4; ++k) {
    // Four stars circle on a flat ellipse above the head, a quarter turn apart, moving on by 0.55
    // radians per frame.
    double a = k * kTau / 4 + i * 0.55;
    x.Star(x.ax + std::cos(a) * 6, cy + std::sin(a) * 2.5, 2.2, x.R(kHueGold, k % 2 ? 13 : 11));
  }
}

void Bullet(Fx& x, uint32_t i) {
  double cy = x.ay - 13;
  x.c.Line(x.ax - 7, cy, x.ax - 1, cy, x.G(i ? 11 : 13));
  x.c.Line(x.ax - 4, cy + 1, x.ax - 1, cy + 1, x.G(9));
  x.c.Fill(static_cast<int32_t>(x.ax) - 1, static_cast<int32_t>(cy) - 1, 3, 3, x.R(kHueGold, 12));
  x.c.OutlineOutside(x.G(2));
}

void Tumble(Fx& x, uint32_t i) {
  // An eighth of a turn per frame. The lozenge looks the same after half a turn, so four frames
  // are enough for a full cycle.
  double cy = x.ay - 6, a = i * kTau / 8;
  std::vector<Point> p;
  for (int k = 0; k < 4; ++k) {
    double b = a + k * kTau / 4;
    p.push_back({x.ax + std::cos(b) * 4.2 * (k % 2 ? 0.6 : 1.0), cy + std::sin(b) * 3.5 * (k % 2 ? 0.6 : 1.0)});
  }
  x.c.Polygon(p, x.R(kHueRed, 6));
  x.c.OutlineOutside(x.G(1));
}

// Either a swarm of sparks or a single puff, both climbing 5 pixels per frame. The puff also grows
// and darkens by one shade a frame.
void Rising(Fx& x, uint32_t i, bool sparks) {
  double cy = x.ay - 8 - i * 5;
  if (sparks) {
    for (int k = 0; k < 6; ++k) {
      double px = x.ax + (Scatter(i, k) - 0.5) * 14, py = cy + (Scatter(i, k, 2) - 0.5) * 10;
      x.Spark(px, py, k % 2 ? 1.0 : 2.0, x.R(kHueGold, k % 2 ? 12 : 14));
    }
  } else {
    double r = 2.5 + i * 1.5;
    x.c.Disc(x.ax, cy, r, x.G(12 - i));
    x.c.Disc(x.ax + r * 0.5, cy + r * 0.3, r * 0.7, x.G(10 - i));
    x.c.OutlineOutside(x.G(6));
  }
}

// Scatters count small chips over a width of spread and up to height above the ground. i is used
// just as a seed here, so motion has to come from the caller changing spread or height.
void Bits(Fx& x, uint32_t i, int hue, int shade, int count, double spread, double height) {
  for (int k = 0; k < count; ++k) {
    // hue and shade serve as seeds too, which makes the sideways and the upward position
    // independent of each other.
    double px = x.ax + (Scatter(hue, i, k) - 0.5) * spread, py = x.ay - height * Scatter(shade, i, k) - 2;
    int w = 2 + static_cast<int>(Scatter(i, k, 9) * 2);
    // The shade varies from one below to one above the given value, so that neighbouring chips can
    // be told apart.
    x.c.Fill(static_cast<int32_t>(px), static_cast<int32_t>(py), w, 2, x.R(hue, shade + (k % 3) - 1));
  }
  x.c.OutlineOutside(x.G(2));
}

void Mist(Fx& x, uint32_t i) {
  x.Cloud(x.ax + (i ? 2 : -2), x.ay - 9, 8, x.R(kHueLime, 10), x.R(kHueLime, 12), 40 + i);
  x.c.OutlineOutside(x.R(kHueLime, 7));
}

void Bang(Fx& x, uint32_t i) {
  double cy = x.ay - 30 - i * 2;
  x.Burst(x.ax, cy, 9 + i, 8, x.R(kHueRed, 8), i * 0.2);
  // The inner burst is turned 0.2 radians against the outer one, so its tips fall between the red
  // ones.
  x.Burst(x.ax, cy, 6.5 + i, 8, x.R(kHueGold, 13), i * 0.2 + 0.2);
  // The stroke of the exclamation mark covers rows -4 to 0 around the centre; row 1 stays free and
  // the dot fills rows 2 and 3.
  x.c.Fill(static_cast<int32_t>(x.ax) - 1, static_cast<int32_t>(cy) - 4, 2, 5, x.R(kHueRed, 5));
  x.c.Fill(static_cast<int32_t>(x.ax) - 1, static_cast<int32_t>(cy) + 2, 2, 2, x.R(kHueRed, 5));
  x.c.OutlineOutside(x.G(1));
}

void Dust(Fx& x, uint32_t i) {
  double r = 4 + i * 3;
  // The casts keep the subtraction in signed arithmetic. The cloud loses a shade per frame while
  // it widens.
  uint8_t dust = x.R(kHueGold, 9 - static_cast<int>(i)), light = x.R(kHueGold, 11 - static_cast<int>(i));
  for (int k = 0; k < 5; ++k)
    x.c.Disc(x.ax + (k - 2) * r * 0.5, x.ay - r * 0.5 - Scatter(i, k) * r * 0.5, r * 0.5, k % 2 ? dust : light);
}

void Debris(Fx& x, uint32_t i) {
  for (int k = 0; k < 7; ++k) {
    double a = k * kTau / 7 + 0.3, d = 3 + i * 3.5;
    // The distance grows evenly, but the drop grows with the square of the frame (0, 1.2, 4.8,
    // 10.8), so the pieces fly in an arc.
    double px = x.ax + std::cos(a) * d, py = x.ay - 8 - std::sin(a) * d * 0.8 + i * i * 1.2;
    x.c.Fill(static_cast<int32_t>(px), static_cast<int32_t>(py), 3 + k % 2, 2 + k % 2, k % 3 ? x.R(kHueOrange, 6) : x.G(8));
  }
  x.c.OutlineOutside(x.G(2));
}

void Money(Fx& x, uint32_t i) {
  for (int k = 0; k < 3; ++k) {
    double px = x.ax + (k - 1) * 5, py = x.ay - 12 - i * 5 - (k % 2) * 4;
    x.c.Ellipse(px, py, 2.5, 2.5, x.R(kHueGold, 11));
    x.c.Ellipse(px, py, 1.2, 1.6, x.R(kHueGold, 8));
  }
  x.c.OutlineOutside(x.R(kHueOrange, 4));
}

void Reward(Fx& x, uint32_t i) {
  for (int k = 0; k < 5; ++k) {
    double a = k * kTau / 5 + i * 0.6, d = 7 + (k % 2) * 3;
    // Adding i to k swaps the large and small sparks on each frame, which makes the ring twinkle.
    x.Spark(x.ax + std::cos(a) * d, x.ay - 22 + std::sin(a) * d * 0.7, (k + i) % 2 ? 2.0 : 3.0, x.R(kHueGold, 14));
  }
  x.c.Disc(x.ax, x.ay - 22, 1.5, x.G(15));
}

void Quake(Fx& x, uint32_t i) {
  uint8_t crack = x.G(2);
  double px = x.ax - 10, py = x.ay;
  for (int k = 0; k < 6; ++k) {
    // The cast matters: -2 times an unsigned number would wrap to a huge value instead of going
    // negative. The zigzag deepens by 1.2 per frame, so frame 2 swings 3.6 to either side.
    double nx = px + 4, ny = x.ay + (k % 2 ? -2 : 2) * static_cast<int>(i + 1) * 0.6;
    x.c.Line(px, py, nx, ny, crack);
    px = nx, py = ny;
  }
  x.Cloud(x.ax + (i % 2 ? 2 : -2), x.ay - 6 - i * 2, 5 + i * 2, x.R(kHueGold, 7), x.R(kHueGold, 9), 70 + i);
}

// Three stages of harm, each adding to the last: smoke from frame 0, flames from frame 1, flying
// chips at frame 2. Frame i has i + 2 clouds.
void Damage(Fx& x, uint32_t i) {
  uint8_t smoke = x.G(5), dark = x.G(3);
  for (int k = 0; k < static_cast<int>(i) + 2; ++k)
    x.Cloud(x.ax + (k - 1.0 - i * 0.5) * 7, x.ay - 14 - k * 5, 5 + i * 1.5, dark, smoke, 90 + i * 7 + k);
  if (i >= 1)
    for (int k = 0; k < 3; ++k) {
      double fx = x.ax + (k - 1) * 8;
      x.c.Polygon({{fx - 3, x.ay - 4}, {fx + 3, x.ay - 4}, {fx, x.ay - 14 - 4 * i}}, x.R(kHueOrange, 10));
    }
  // Bits calls OutlineOutside itself, so this stage is outlined twice, first in grey 2 and then in
  // grey 1.
  if (i == 2) Bits(x, i, kHueOrange, 5, 10, 30, 10);
  x.c.OutlineOutside(x.G(1));
}

void Splinters(Fx& x, uint32_t i) {
  for (int k = 0; k < 6; ++k) {
    // The angles run from about -169 to -19 degrees, the upper half since y grows downward. The
    // pieces therefore fan up and outward, and the later 1.5 per frame lets them sink.
    double a = -kTau / 2 + k * kTau / 12 + 0.2, d = 3 + i * 3;
    double px = x.ax + std::cos(a) * d, py = x.ay - 8 + std::sin(a) * d * 0.7 + i * 1.5;
    Stroke(x.c, px, py, px + std::cos(a + k) * 3, py + std::sin(a + k) * 3, 0.6, x.R(kHueOrange, 7 + k % 3));
  }
  x.c.OutlineOutside(x.G(2));
}

void Party(Fx& x, uint32_t i) {
  const int hues[4] = {kHueRed, kHueGold, kHueSky, kHueMagenta};
  for (int k = 0; k < 8; ++k) {
    double px = x.ax + (Scatter(i, k) - 0.5) * 24, py = x.ay - 16 - Scatter(i, k, 1) * 16;
    x.c.Fill(static_cast<int32_t>(px), static_cast<int32_t>(py), 2, 1, x.R(hues[k % 4], 11));
  }
  double nx = x.ax - 4 + i * 3, ny = x.ay - 24 - i * 3;
  x.c.Ellipse(nx, ny, 1.6, 1.2, x.G(1));
  x.c.Line(nx + 1.2, ny, nx + 1.2, ny - 5, x.G(1));
  x.c.Line(nx + 1.2, ny - 5, nx + 3, ny - 4, x.G(1));
}

void Trapdoor(Fx& x, uint32_t i) {
  Iso iso{{x.ax, x.ay - 8}};
  Point a = iso.At(-0.4, -0.4), b = iso.At(0.4, -0.4), c = iso.At(0.4, 0.4), d = iso.At(-0.4, 0.4);
  x.c.Polygon({a, b, c, d}, x.G(1));
  // At i = 0 nothing is moved and the lid covers the hole exactly. At i = 1 corner b rises 4.5, c
  // and d rise 6 and shift 1.5 left, and a stays where it is.
  double open = i * 0.5;
  Point b2{b.x, b.y - open * 9}, c2{c.x - open * 3, c.y - open * 12};
  x.c.Polygon({a, b2, c2, {d.x - open * 3, d.y - open * 12}}, x.R(kHueOrange, 5));
  x.c.OutlineOutside(x.G(2));
}

void Fist(Fx& x, uint32_t i) {
  double cx = x.ax + (i ? 2 : -2), cy = x.ay - 34;
  uint8_t skin = x.R(kHueOrange, 11), dark = x.R(kHueOrange, 7);
  x.c.Fill(static_cast<int32_t>(cx) - 3, static_cast<int32_t>(cy) + 3, 6, 6, x.R(kHueRed, 6));
  x.c.Ellipse(cx, cy, 5.5, 4.5, skin);
  for (int k = 0; k < 3; ++k) x.c.Line(cx - 3 + 2.5 * k, cy - 3, cx - 3 + 2.5 * k, cy - 1, dark);
  x.c.Line(cx - 5, cy + 1, cx - 1, cy + 1, dark);
  x.c.OutlineOutside(x.G(1));
  // The speed lines trail the fist: on its right when it has gone left (i = 0), on its left
  // otherwise. Drawn after the outline, they stay thin and bright.
  for (int k = -1; k <= 1; ++k) x.c.Line(cx + (i ? -9 : 7), cy + k * 3, cx + (i ? -7 : 9), cy + k * 3, x.G(13));
}

void Safe(Fx& x, uint32_t i) {
  double cx = x.ax, top = x.ay - 14;
  x.c.Fill(static_cast<int32_t>(cx) - 6, static_cast<int32_t>(top), 12, 13, x.G(5));
  x.c.Fill(static_cast<int32_t>(cx) + 3, static_cast<int32_t>(top), 3, 13, x.G(3));
  // Frame 0 shows the safe open, with a dark inside and the door swung out to the left; other
  // frames show it shut with its dial.
  if (i == 0) {
    x.c.Fill(static_cast<int32_t>(cx) - 5, static_cast<int32_t>(top) + 1, 8, 11, x.G(1));
    x.c.Polygon({{cx - 5, top + 1}, {cx - 11, top + 3}, {cx - 11, top + 14}, {cx - 5, top + 12}}, x.G(7));
  } else {
    x.c.Disc(cx - 1, top + 6, 2.0, x.G(11));
    x.c.Put(static_cast<int32_t>(cx) - 1, static_cast<int32_t>(top) + 6, x.G(2));
  }
  x.c.OutlineOutside(x.G(1));
}

void WasteBag(Fx& x, uint32_t i) {
  double cy = x.ay - 5 - i * 6;
  x.c.Ellipse(x.ax, cy, 4.5, 4.0, x.G(2));
  x.c.Polygon({{x.ax - 1.5, cy - 3.5}, {x.ax + 1.5, cy - 3.5}, {x.ax + 2.5, cy - 7}, {x.ax - 2.5, cy - 7}}, x.G(3));
  x.c.Put(static_cast<int32_t>(x.ax) - 2, static_cast<int32_t>(cy) - 1, x.G(7));
  x.c.OutlineOutside(x.G(6));
}

void Whirl(Fx& x, uint32_t i) {
  for (int k = 0; k < 3; ++k) {
    double r = 6 + k * 4 + i * 2, y = x.ay - 3 - k * 5;
    // Each ring is an arc of 0.7 of a turn, so the gap makes the rotation visible. Steps of 0.15
    // radians are about 2 pixels apart on a radius of 14, which gives a dotted look.
    for (double a = 0; a < kTau * 0.7; a += 0.15) {
      double b = a + i * 1.3 + k;
      x.c.Put(static_cast<int32_t>(x.ax + std::cos(b) * r), static_cast<int32_t>(y + std::sin(b) * r * 0.35),
              x.R(kHueGold, 9 - k));
    }
  }
}

}  // namespace

SpriteImage DrawEffect(Effect fx, uint32_t i, bool back, const Inks& inks) {
  // The longest rope ends 128 + 125 = 253 pixels above the anchor, which the 290 rows over it can
  // hold; 30 rows remain below.
  Canvas c(128, 320);  // tall enough for the longest rope
  const double ax = 64, ay = 290;
  Fx x{c, inks, ax, ay};
  // This runs first because a true result means the frame is already painted. Only this call uses
  // back; the painters below look the same from both sides.
  if (!DrawMarkEffect(c, ax, ay, fx, i, back, inks)) {
    switch (fx) {
      case anim::kFxExplosion: Explosion(x, i); break;
      case anim::kFxFireball: Fireball(x, i); break;
      case anim::kFxSplash: Splash(x, i); break;
      case anim::kFxFlame: HouseFire(x, i); break;
      case anim::kFxSmoke: Smoke(x, i); break;
      case anim::kFxWaterSpout: WaterSpout(x, i); break;
      case anim::kFxGunk: Gunk(x, i, false); break;
      case anim::kFxGunkPuddle: Gunk(x, i, true); break;
      case anim::kFxBomb: Bomb(x, i); break;
      case anim::kFxBombFlash: x.Burst(ax, ay - 6, 5 + i * 2, 6, inks.Ramp(kHueGold, 13), i * 0.4); break;
      case anim::kFxMuzzle: Muzzle(x, i); break;
      case anim::kFxStars: Stars(x, i); break;
      case anim::kFxBullet: Bullet(x, i); break;
      case anim::kFxTumble: Tumble(x, i); break;
      case anim::kFxSparks: Rising(x, i, true); break;
      case anim::kFxPuff: Rising(x, i, false); break;
      // The height shrinks by 8 per frame (12, then 4), so the chips drop. A negative height would
      // place them lower still, near or under the ground line.
      case anim::kFxBits: Bits(x, i, kHueOrange, 6, 7, 14, 12 - 8.0 * i); break;
      case anim::kFxMist: Mist(x, i); break;
      case anim::kFxBang: Bang(x, i); break;
      case anim::kFxDust: Dust(x, i); break;
      case anim::kFxDebris: Debris(x, i); break;
      case anim::kFxMoney: Money(x, i); break;
      case anim::kFxReward: Reward(x, i); break;
      case anim::kFxQuake: Quake(x, i); break;
      case anim::kFxDamage: Damage(x, i); break;
      case anim::kFxFenceStrike: Splinters(x, i); break;
      case anim::kFxParty: Party(x, i); break;
      case anim::kFxTrapdoor: Trapdoor(x, i); break;
      case anim::kFxExtortion: Fist(x, i); break;
      case anim::kFxSafe: Safe(x, i); break;
      case anim::kFxWastePick: WasteBag(x, i); break;
      case anim::kFxWhirl: Whirl(x, i); break;
      // The added 3 just selects another scatter of chips; the widening spread is what moves them
      // apart.
      case anim::kFxChips: Bits(x, i + 3, kHueGold, 5, 6, 12 + 4.0 * i, 14); break;
      // An effect that neither painter knows still gets a visible grey dot.
      default: c.Disc(ax, ay - 4, 2, inks.Grey(12)); break;
    }
  }
  SpriteImage image = c.Cropped(static_cast<int32_t>(ax), static_cast<int32_t>(ay));
  // A width of 0 means that nothing was painted. One pixel is set just above the anchor and the
  // crop repeated, so callers get a non-empty image.
  if (image.w == 0) {  // every frame shows something
    c.Put(static_cast<int32_t>(ax), static_cast<int32_t>(ay) - 1, inks.Grey(8));
    image = c.Cropped(static_cast<int32_t>(ax), static_cast<int32_t>(ay));
  }
  return image;
}

}  // namespace tools
