// The effects that belong to one thing: the spirits over the fallen, the cage, the helicopters
// and their rope, the markers of this machine, the house animations and the status icons shown
// over houses.
#include <algorithm>
#include <cmath>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"

namespace tools {
namespace {

using anim::Effect;

// Paints the effects tied to a particular thing, onto a canvas that the caller owns.
// DrawMarkEffect is the way in: it wraps the canvas, inks, anchor and facing in an Mk, splits the
// frame number where it also encodes a row or a house, and hands over to one painter. It returns
// false without drawing for effects that are not its own, and the caller then paints them itself.
// The painters keep no state between calls, and within each one the order of shapes decides what
// covers what; parts drawn after OutlineOutside stay without a rim.
constexpr double kTau = 6.28318530717959;

// The painters' shared context. It refers to the caller's canvas and inks, so it must not outlive
// them; back asks for the view from behind.
struct Mk {
  Canvas& c;
  const Inks& inks;
  double ax, ay;
  bool back;
  uint8_t R(int hue, int shade) const { return inks.Ramp(hue, shade); }
  uint8_t G(int shade) const { return inks.Grey(shade); }
  uint8_t T(int shade) const { return inks.Team(shade); }
  void Fill(double x, double y, int32_t w, int32_t h, uint8_t colour) {
    // Floor rounds down on both sides of zero, where a bare cast would pull negative positions
    // toward zero.
    c.Fill(static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)), w, h, colour);
  }
};

// A spirit: a wisp with a head, little wings and a halo, bobbing; rows differ in colour.
void Spirit(Mk& m, uint32_t row, uint32_t column, bool rising) {
  const int hues[4] = {kHueGold, kHueSky, kHueLime, -1};
  // The fourth row has no hue; -1 makes col fall back to the grey scale.
  int hue = hues[row % 4];
  auto col = [&](int shade) { return hue < 0 ? m.G(shade) : m.R(hue, shade); };
  // Both swings complete one cycle in 8 columns. They are a quarter cycle apart, so the wings are
  // at an extreme when the body passes the middle of its bob.
  double bob = std::sin(column * kTau / 8) * 1.5, flap = std::cos(column * kTau / 8);
  double cx = m.ax, top = m.ay - 22 + bob;
  // A rising spirit holds its wings fully spread and raised, whatever the column says.
  if (rising) flap = 1;
  // The wings come before the body, so that the body hides their inner ends. With flap at 1 they
  // are 2.4 high in radius and lifted 1.5, with -1 only 0.8 and lowered.
  for (double side : {-1.0, 1.0})
    m.c.Ellipse(cx + side * 4.5, top + 6 - flap * 1.5, 2.8, 1.6 + flap * 0.8, m.G(15));
  m.c.Polygon({{cx - 3.2, top + 5}, {cx + 3.2, top + 5}, {cx + 1.5 + bob * 0.5, top + 15}, {cx + bob, top + 18}, {cx - 1.5, top + 14}}, col(12));
  m.c.Disc(cx, top + 3, 3.0, col(14));
  m.c.Put(static_cast<int32_t>(cx) - 1, static_cast<int32_t>(top) + 3, m.G(3));
  m.c.Put(static_cast<int32_t>(cx) + 1, static_cast<int32_t>(top) + 3, m.G(3));
  m.c.OutlineOutside(col(7));
  // The halo follows the outline call and so stays a clean thin ring.
  m.c.Ring(cx, top - 1.5, 3.2, 1.2, 0.8, m.R(kHueGold, 13));
  // Four dots below the tail, alternating between two heights, suggest the upward motion.
  if (rising)
    for (int k = 0; k < 4; ++k) m.c.Put(static_cast<int32_t>(cx - 4 + k * 3), static_cast<int32_t>(top + 20 + (k % 2) * 3), col(13));
}

// The cage: bars on a small square around a person, its door (the near left side) swinging.
void Cage(Mk& m, uint32_t i) {
  Iso iso{{m.ax, m.ay}};
  const double h = 30, e = 0.45;
  uint8_t bar = m.G(9), frame = m.G(5);
  // Neighbours in this array share a side, and index 3 joins back to 0. The loops below rely on
  // that order.
  Point corners[4] = {iso.At(-e, -e), iso.At(e, -e), iso.At(e, e), iso.At(-e, e)};
  // Draws n + 1 upright bars from a to b, both corners included. open pulls the b end toward a and
  // up while a stays put as the hinge: at 0.55 the last bar stands at 45 percent of the side, 2.2
  // pixels higher.
  auto bars = [&](Point a, Point b, int n, double open) {
    for (int k = 0; k <= n; ++k) {
      // The cast avoids integer division, which would give 0 for every bar but the last.
      double t = static_cast<double>(k) / n;
      Point p{a.x + (b.x - a.x) * t * (1 - open), a.y + (b.y - a.y) * t * (1 - open) - open * t * 4};
      m.c.Line(p.x, p.y, p.x, p.y - h, bar);
    }
  };
  // The sides are painted from the one corner toward the opposite one, with the door last so that
  // it covers the bars behind it.
  bars(corners[0], corners[1], 3, 0);
  bars(corners[3], corners[0], 3, 0);
  bars(corners[1], corners[2], 3, 0);
  bars(corners[2], corners[3], 3, i == 1 ? 0.55 : 0);
  for (double z : {0.0, h}) {
    for (int k = 0; k < 4; ++k) {
      Point a = corners[k], b = corners[(k + 1) % 4];
      // The rail under the door is left out while the door is open, otherwise it would bar the
      // way. The upper rail remains as the frame.
      if (i == 1 && k == 2 && z == 0.0) continue;
      m.c.Line(a.x, a.y - z, b.x, b.y - z, frame);
    }
  }
}

// A helicopter seen from the front or the back: body along its heading, the rotor a blur.
void Helicopter(Mk& m, uint32_t i, bool bomber) {
  View v{m.ax, m.ay, m.back};
  // Takes both ends of a stroke as distance forward and height, with one sideways offset l for
  // both, and lets View turn them into canvas points.
  auto seg = [&](double f0, double u0, double f1, double u1, double r, uint8_t colour, double l = 0) {
    Point a = v.At(f0, l, u0), b = v.At(f1, l, u1);
    Stroke(m.c, a.x, a.y, b.x, b.y, r, colour);
  };
  uint8_t body = bomber ? m.R(kHueLeaf, 4) : m.R(kHueBlue, 5), light = bomber ? m.R(kHueLeaf, 6) : m.G(14);
  uint8_t glass = m.R(kHueSky, 11), dark = m.G(2);
  // The bomber is a quarter larger in length, cabin thickness and rotor height, while several
  // heights on the hull are the same for both machines.
  double scale = bomber ? 1.25 : 1.0;
  // Skids.
  for (double l : {-4.0, 4.0}) {
    seg(-6 * scale, 0, 7 * scale, 0, 0.5, dark, l);
    seg(-3 * scale, 0, -3 * scale, 3, 0.4, dark, l);
    seg(4 * scale, 0, 4 * scale, 3, 0.4, dark, l);
  }
  seg(-20 * scale, 9, -6 * scale, 7, 1.3, body);       // tail boom
  seg(-21 * scale, 8, -20 * scale, 15, 1.0, body);     // fin
  seg(-6 * scale, 7, 6 * scale, 7, 5.2 * scale, body);  // cabin
  seg(-5 * scale, 5, 5 * scale, 5, 2.0 * scale, light);
  // From the front the large nose window shows. From behind the nose is hidden, so a small pane on
  // the side takes its place.
  if (!m.back) seg(5 * scale, 8, 8 * scale, 7, 3.0 * scale, glass);
  else seg(-4 * scale, 9, -1 * scale, 9, 1.5, glass, 3.5);
  if (bomber) seg(-2, 2.5, 2, 2.5, 1.2, m.G(1));
  else seg(-1, 10, 1, 10, 1.2, m.R(kHueRed, 8), 2.0);
  // The hull gets its outline before the rotor is added, because a rim around the thin blades
  // would make them look solid.
  m.c.OutlineOutside(m.G(1));
  // Rotor mast and the blurred blades.
  seg(0, 12 * scale, 0, 15 * scale, 0.6, dark);
  Point hub = v.At(0, 0, 15 * scale);
  // The two frames differ by a full radian, enough for the blades to seem to spin. The factor 0.35
  // flattens their circle for the viewing angle.
  double r = 18 * scale, a = i ? 0.6 : -0.4;
  for (int k = 0; k < 2; ++k) {
    double b = a + k * kTau / 4;
    m.c.Line(hub.x - std::cos(b) * r, hub.y - std::sin(b) * r * 0.35, hub.x + std::cos(b) * r, hub.y + std::sin(b) * r * 0.35, m.G(4));
  }
  m.c.Ring(hub.x, hub.y, r, r * 0.35, 0.6, m.G(11));
  Point tail = v.At(-21 * scale, 0, 11);
  // The tail rotor is just a short line that flickers between two greys.
  m.c.Line(tail.x, tail.y - 3, tail.x, tail.y + 3, m.G(i ? 6 : 10));
}

// The winch rope: from a person's head 107 pixels above the anchor up to the helicopter, which
// hangs the rope's length plus 128 above it.
void Rope(Mk& m, uint32_t i) {
  // Rope lengths by frame, so i must stay below 8. Frame 0 runs from 107 to 128 + 7 = 135 above
  // the anchor, 28 pixels; frame 7 reaches 253 and is 146 long.
  const double mid[8] = {7, 19, 37, 55, 73, 91, 109, 125};
  double bottom = m.ay - 107, top = m.ay - 128 - mid[i];
  m.c.Line(m.ax, top, m.ax, bottom, m.R(kHueOrange, 5));
  m.c.Line(m.ax + 1, top, m.ax + 1, bottom, m.R(kHueOrange, 3));
  m.c.Line(m.ax - 1, bottom, m.ax + 2, bottom, m.G(7));
}

void Marker(Mk& m, Effect fx, uint32_t i) {
  // Even and odd frames use neighbouring team shades, so the ground markers pulse.
  uint8_t team = m.T(i % 2 ? 3 : 4), teamDark = m.T(1), outline = m.G(1);
  switch (fx) {
    case anim::kFxCursor: {
      double rx = 11 + i, ry = rx / 2;
      for (int k = 0; k < 4; ++k) {
        // The low bit of k picks left or right, the other one up or down, which covers the four
        // edges of the diamond.
        double sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
        Point tip{m.ax + sx * rx, m.ay - 1};
        Point top{m.ax, m.ay - 1 + sy * ry};
        // Each edge is drawn 35 percent in from both ends, leaving a gap of 30 percent, so only
        // the corners of the diamond appear.
        m.c.Line(tip.x, tip.y, tip.x + (top.x - tip.x) * 0.35, tip.y + (top.y - tip.y) * 0.35, team);
        m.c.Line(top.x, top.y, top.x + (tip.x - top.x) * 0.35, top.y + (tip.y - top.y) * 0.35, team);
      }
      break;
    }
    case anim::kFxHighlight:
      // The ring tightens by half a pixel per frame and keeps the 2 to 1 shape of the ground
      // tiles.
      m.c.Ring(m.ax, m.ay - 1, 9 - i * 0.5, 4.5 - i * 0.25, 1.3, team);
      break;
    case anim::kFxCurrent: {
      double tip = m.ay - 3;
      m.c.Polygon({{m.ax - 4.5, tip - 6}, {m.ax + 4.5, tip - 6}, {m.ax, tip}}, m.T(4));
      m.Fill(m.ax - 1.5, tip - 11, 3, 5, m.T(4));
      m.c.Line(m.ax + 1, tip - 6, m.ax, tip - 1, teamDark);
      m.c.OutlineOutside(outline);
      break;
    }
    case anim::kFxDestination: {
      // The radius closes in on the cross: 8, 6.2, 4.4, 2.6. It would turn negative from i = 5 on.
      double r = 8 - i * 1.8;
      m.c.Ring(m.ax, m.ay - 1, r, r / 2, 1.0, team);
      m.c.Line(m.ax - 2, m.ay - 2, m.ax + 2, m.ay, m.T(4));
      m.c.Line(m.ax - 2, m.ay, m.ax + 2, m.ay - 2, m.T(4));
      break;
    }
    case anim::kFxGoto: {
      // The arrow hops by 4 pixels on frames other than 0, while the ring stays on the ground.
      double lift = i ? 4 : 0, tip = m.ay - 8 - lift;
      m.c.Ring(m.ax, m.ay - 1, 12, 6, 1.4, m.R(kHueGold, 12));
      m.c.Polygon({{m.ax - 6, tip - 8}, {m.ax + 6, tip - 8}, {m.ax, tip}}, m.R(kHueGold, 13));
      m.Fill(m.ax - 2, tip - 16, 4, 8, m.R(kHueGold, 13));
      m.c.OutlineOutside(outline);
      break;
    }
    default:
      break;
  }
}

// The animation of animated house type n, drawn from the far corner of the house's footprint.
void HouseAnim(Mk& m, int n, uint32_t i) {
  // n is an index into the list of animated houses, not a house type, and must lie within that
  // list.
  int type = anim::kAnimatedHouseTypes[n];
  const HouseType& h = HOUSES[static_cast<size_t>(type)];
  // The level 3 flag is tested first, so it wins if both flags are set.
  int level = (h.flags2 & kHouseLevel3) ? 2 : (h.flags2 & kHouseLevel2) ? 1 : 0;
  // Estimated height of the roof above the ground, used to place things on it: a roofHeight of 2
  // on level 1 gives 14 + 6 + 12 = 32.
  double wall = 14 + 3.0 * h.roofHeight + 12.0 * level;
  Iso iso{{m.ax, m.ay - 4}};
  double w = h.width, d = h.depth;
  // A quarter turn per frame, so motions built on phase repeat after four frames.
  double phase = i * kTau / 4;
  switch (n) {
    case 0:  // cement: a mixer's drum turning in the yard
    case 1:  // bricks: a hoist swinging a pallet
    case 2: {  // steel: a saw throwing sparks
      Point at = iso.At(w * 0.3, d * 0.75, 0);
      if (n == 0) {
        m.c.Line(at.x - 4, at.y, at.x - 2, at.y - 6, m.G(3));
        m.c.Line(at.x + 4, at.y, at.x + 2, at.y - 6, m.G(3));
        m.c.Ellipse(at.x, at.y - 9, 5.5, 4.5, m.R(kHueOrange, 9));
        for (int k = 0; k < 2; ++k) {
          // Two blades half a turn apart. Each line runs from the drum's edge through the centre
          // and a little beyond, which makes the pair look like one bar.
          double a = phase + k * kTau / 2;
          m.c.Line(at.x + std::cos(a) * 5, at.y - 9 + std::sin(a) * 4, at.x - std::cos(a) * 2, at.y - 9 - std::sin(a) * 1.5, m.R(kHueOrange, 5));
        }
        m.c.Ellipse(at.x + 5, at.y - 10, 1.5, 2.5, m.G(4));
      } else if (n == 1) {
        Point mast = iso.At(w * 0.25, d * 0.4, 0);
        m.c.Line(mast.x, mast.y, mast.x, mast.y - 34, m.R(kHueGold, 11));
        // The load hangs at 0, 8, 0 and -8 over the four frames.
        double swing = std::sin(phase) * 8;
        m.c.Line(mast.x, mast.y - 34, mast.x + 12, mast.y - 34, m.R(kHueGold, 11));
        // The top of the cable follows just a fifth of the swing, so it moves between 8.4 and 11.6
        // and stays on the jib, which is 12 long.
        m.c.Line(mast.x + 10 + swing * 0.2, mast.y - 34, mast.x + 10 + swing, mast.y - 20, m.G(4));
        // The pallet is 6 wide and starts at 7, so its middle is at 10 plus the swing, exactly
        // under the cable.
        m.Fill(mast.x + 7 + swing, mast.y - 20, 6, 4, m.R(kHueRed, 6));
      } else {
        m.c.Disc(at.x, at.y - 5, 3.5, m.G(10));
        for (int k = 0; k < 3; ++k) {
          // Three spokes turned by 90 degrees do not fall onto each other, so the rotation shows
          // on each of the four frames.
          double a = phase + k * kTau / 3;
          m.c.Line(at.x, at.y - 5, at.x + std::cos(a) * 3.5, at.y - 5 + std::sin(a) * 3.5, m.G(5));
        }
        for (int k = 0; k < 5; ++k)
          m.c.Put(static_cast<int32_t>(at.x + 4 + k * 1.5), static_cast<int32_t>(at.y - 7 - Scatter(i, k) * 6), m.R(kHueGold, 13 + (k % 2)));
      }
      break;
    }
    case 3: {  // the factory: sparks from a roof vent
      Point vent = iso.At(w * 0.5, d * 0.5, wall);
      m.Fill(vent.x - 2, vent.y - 4, 4, 4, m.G(5));
      for (int k = 0; k < 6; ++k) {
        // Scatter is seeded with the frame, so the sparks change place from frame to frame but
        // repeat with the loop.
        double px = vent.x + (Scatter(i, k) - 0.5) * 10, py = vent.y - 6 - Scatter(i, k, 3) * 10;
        m.c.Line(px, py, px, py - 1, m.R(kHueGold, 12 + k % 3));
      }
      break;
    }
    case 4:    // the hoods' den: a bare bulb flickering
    case 5: {  // the nutter's house: a flashing coloured light
      Point lamp = iso.At(w * 0.5, d, wall - 4);
      // The bulb goes dark on frame 1 alone, an uneven flicker. The other lamp stays lit and
      // changes colour instead.
      bool on = n == 4 ? (i != 1) : true;
      int hue = n == 4 ? kHueGold : (i % 2 ? kHueMagenta : kHueCyan);
      m.c.Line(lamp.x, lamp.y - 5, lamp.x, lamp.y - 2, m.G(3));
      if (on) m.c.Disc(lamp.x, lamp.y, n == 4 ? 3.5 : 4.5, m.R(hue, 11));
      // The small core is drawn even when the lamp is off, then in dull grey and without the glow
      // around it.
      m.c.Disc(lamp.x, lamp.y, 1.6, on ? m.R(hue, 14) : m.G(5));
      break;
    }
    default: {  // headquarters: the team's flag on a tall pole at the far corner of the roof
      Point base = iso.At(0.55, 0.55, wall + 6);
      m.c.Line(base.x, base.y, base.x, base.y - 26, m.G(13));
      m.c.Disc(base.x, base.y - 27, 1.0, m.R(kHueGold, 12));
      std::vector<Point> flag;
      // The top edge runs from the pole outward and the loop after it brings the bottom edge back,
      // so the polygon closes without crossing itself.
      for (int k = 0; k <= 6; ++k) {
        double t = k / 6.0;
        // Multiplying the wave by t fixes the cloth at the pole and lets the free end move most,
        // up to 1.5 pixels.
        flag.push_back({base.x + 1 + t * 12, base.y - 25 + std::sin(phase + t * 4) * 1.5 * t});
      }
      for (int k = 6; k >= 0; --k) {
        double t = k / 6.0;
        flag.push_back({base.x + 1 + t * 12, base.y - 18 + std::sin(phase + t * 4) * 1.5 * t});
      }
      m.c.Polygon(flag, m.T(3));
      // The stripe's outer end uses the wave at t = 1, so it moves with the edge of the flag.
      m.c.Line(base.x + 2, base.y - 21, base.x + 12, base.y - 21 + std::sin(phase + 4) * 1.5, m.T(1));
      break;
    }
  }
}

// The status icons: a badge raised over a house with a picture of the state.
void StatusIcon(Mk& m, anim::StatusIcon icon) {
  // The centre lies 9 above the anchor and the pointer reaches 9 below the centre, so its tip
  // touches the anchor.
  double cx = m.ax, cy = m.ay - 9;
  uint8_t face = m.G(15);
  // These states get a red rim, the rest a blue one. Of the three crime levels only the highest
  // counts as an alarm.
  bool alarm = icon == anim::kIconComplaint || icon == anim::kIconKidnap || icon == anim::kIconRaid ||
               icon == anim::kIconCrime3 || icon == anim::kIconRoach || icon == anim::kIconLeak;
  m.c.Polygon({{cx - 2.5, cy + 6}, {cx + 2.5, cy + 6}, {cx, cy + 9}}, alarm ? m.R(kHueRed, 7) : m.R(kHueSky, 6));
  m.c.Disc(cx, cy, 8.0, alarm ? m.R(kHueRed, 7) : m.R(kHueSky, 6));
  // A face of radius 6.6 on a disc of 8 leaves a rim of 1.4. Pictures below use the face colour to
  // cut holes into their shapes.
  m.c.Disc(cx, cy, 6.6, face);
  auto px = [&](double x, double y, uint8_t c) { m.c.Put(static_cast<int32_t>(std::floor(cx + x)), static_cast<int32_t>(std::floor(cy + y)), c); };
  auto line = [&](double x0, double y0, double x1, double y1, uint8_t c) { m.c.Line(cx + x0, cy + y0, cx + x1, cy + y1, c); };
  // Centres the text sideways by its measured width; its top row lies 3 above the centre.
  auto text = [&](const char* t, uint8_t c) { m.c.Text(static_cast<int32_t>(cx - Canvas::TextWidth(t) / 2.0), static_cast<int32_t>(cy - 3), t, c); };
  uint8_t ink = m.G(2);
  switch (icon) {
    case anim::kIconWorkshop:
      line(-3.5, 3.5, 2, -2, m.G(8));
      line(-3, 4, 2.5, -1.5, m.G(8));
      m.c.Disc(cx + 2.5, cy - 2.5, 2.0, m.G(8));
      // A dot in the face colour notches the head, turning the disc into the jaw of a spanner.
      px(3.2, -3.2, face);
      break;
    case anim::kIconSign:
      line(0, -4, 0, 5, m.R(kHueOrange, 4));
      m.Fill(cx - 4, cy - 4, 8, 4, m.R(kHueOrange, 8));
      break;
    case anim::kIconToLet:
      m.c.Disc(cx - 2, cy, 2.2, m.R(kHueGold, 10));
      // The hole in the key's bow; the two lines after it are the shaft and the tooth.
      px(-2, 0, face);
      line(0, 0, 4.5, 0, m.R(kHueGold, 10));
      line(3.5, 0, 3.5, 2, m.R(kHueGold, 10));
      break;
    case anim::kIconRoach:
      m.c.Ellipse(cx, cy + 0.5, 2.5, 3.8, m.R(kHueOrange, 3));
      for (double y : {-1.5, 0.5, 2.5}) line(-4.5, y + 0.5, 4.5, y + 0.5, m.R(kHueOrange, 2));
      line(-1, -3.5, -3, -5.5, ink);
      line(1, -3.5, 3, -5.5, ink);
      break;
    case anim::kIconForSale:
      text("$", m.R(kHueGreen, 5));
      break;
    case anim::kIconLeak:
      m.c.Polygon({{cx, cy - 5}, {cx + 3.2, cy + 1}, {cx - 3.2, cy + 1}}, m.R(kHueSky, 8));
      m.c.Disc(cx, cy + 1.5, 3.2, m.R(kHueSky, 8));
      px(-1, 1, face);
      break;
    case anim::kIconGhost:
      m.c.Disc(cx, cy - 1, 3.5, m.G(11));
      m.Fill(cx - 3.5, cy - 1, 7, 5, m.G(11));
      px(-1.5, -1.5, ink);
      px(1, -1.5, ink);
      break;
    case anim::kIconComplaint:
      m.Fill(cx - 1, cy - 5, 2, 7, m.R(kHueRed, 6));
      m.Fill(cx - 1, cy + 3, 2, 2, m.R(kHueRed, 6));
      break;
    case anim::kIconKidnap:
      m.c.Disc(cx, cy - 3, 1.8, ink);
      m.Fill(cx - 2, cy - 1, 4, 5, ink);
      // The cross is laid over the figure, so it has to come after it.
      line(-4, -4, 4, 4, m.R(kHueRed, 7));
      line(-4, 4, 4, -4, m.R(kHueRed, 7));
      break;
    case anim::kIconCordon:
      // Even stripes take the face colour and would vanish against the badge without the dark
      // frame drawn next.
      for (int k = 0; k < 4; ++k) m.Fill(cx - 5 + k * 2.5, cy - 1.5, 2, 3, k % 2 ? m.R(kHueRed, 7) : face);
      m.c.Frame(static_cast<int32_t>(cx) - 5, static_cast<int32_t>(cy) - 2, 11, 4, ink);
      break;
    case anim::kIconScaffold:
      for (double x : {-3.0, 0.0, 3.0}) line(x, -4, x, 4, m.R(kHueOrange, 6));
      for (double y : {-2.0, 2.0}) line(-4, y, 4, y, m.R(kHueOrange, 6));
      break;
    case anim::kIconParcel:
      m.Fill(cx - 4, cy - 3, 8, 7, m.R(kHueOrange, 8));
      line(0, -3, 0, 3, m.R(kHueOrange, 4));
      break;
    case anim::kIconPlacard:
      line(0, 0, 0, 5, m.R(kHueOrange, 4));
      m.Fill(cx - 4, cy - 5, 8, 5, m.R(kHueGold, 12));
      line(-3, -3, 3, -3, m.R(kHueRed, 6));
      break;
    case anim::kIconRent:
      m.c.Disc(cx, cy, 4.2, m.R(kHueGold, 11));
      text("$", m.R(kHueOrange, 4));
      break;
    case anim::kIconProduce:
      for (int k = 0; k < 8; ++k) {
        double a = k * kTau / 8;
        m.c.Disc(cx + std::cos(a) * 3.6, cy + std::sin(a) * 3.6, 1.0, m.G(7));
      }
      // The hub covers the inner halves of the eight small discs, so that they stand out as the
      // teeth of a gear.
      m.c.Disc(cx, cy, 3.2, m.G(7));
      m.c.Disc(cx, cy, 1.2, face);
      break;
    case anim::kIconBars:
    // Both icons share the bars: the figure behind them is chosen first, then the bars are drawn
    // across it.
    case anim::kIconHoods:
      if (icon == anim::kIconHoods) {
        m.c.Disc(cx, cy - 0.5, 4.2, m.T(2));
        m.c.Ellipse(cx + 0.8, cy + 0.5, 2.0, 2.4, m.R(kHueOrange, 11));
      } else {
        m.c.Disc(cx, cy - 2, 2.2, ink);
        m.Fill(cx - 2.5, cy, 5, 4, ink);
      }
      for (double x : {-4.0, -1.5, 1.0, 3.5}) line(x, -6, x, 5, m.G(7));
      break;
    case anim::kIconCrime1:
    case anim::kIconCrime2:
    case anim::kIconCrime3: {
      m.Fill(cx - 4.5, cy - 4, 9, 3, ink);
      px(-2.5, -3, face);
      px(2, -3, face);
      // Depends on the three crime icons having consecutive values in the enum: the third gives 2
      // + 1 = 3 strokes.
      int level = icon - anim::kIconCrime1 + 1;
      for (int k = 0; k < level; ++k) m.Fill(cx - 4 + k * 3, cy + 1, 2, 4, m.R(kHueRed, 7));
      break;
    }
    case anim::kIconRaid:
      m.c.Disc(cx - 2.5, cy, 2.5, m.R(kHueBlue, 8));
      m.c.Disc(cx + 2.5, cy, 2.5, m.R(kHueRed, 7));
      m.Fill(cx - 5, cy + 2, 10, 2, ink);
      break;
    // An unknown icon leaves the badge blank, still with pointer and outline.
    default:
      break;
  }
  m.c.OutlineOutside(m.G(1));
}

}  // namespace

// The return value tells the caller whether the frame has been dealt with; on false the canvas is
// untouched.
bool DrawMarkEffect(Canvas& c, double ax, double ay, Effect fx, uint32_t i, bool back, const Inks& inks) {
  Mk m{c, inks, ax, ay, back};
  switch (fx) {
    case anim::kFxSpirit:
      // The frame number counts through the columns of a row before moving to the next, so
      // division gives the colour row and the remainder the phase of the bob.
      Spirit(m, i / anim::kSpiritColumns, i % anim::kSpiritColumns, false);
      return true;
    case anim::kFxSpiritRising:
      // A single pose that ignores i: column 2 puts the bob at its lowest point, 1.5 below the
      // middle.
      Spirit(m, 0, 2, true);
      return true;
    case anim::kFxCage:
      Cage(m, i);
      return true;
    case anim::kFxHeli:
    case anim::kFxBomber:
      Helicopter(m, i, fx == anim::kFxBomber);
      return true;
    case anim::kFxRope:
      Rope(m, i);
      return true;
    case anim::kFxCursor:
    case anim::kFxHighlight:
    case anim::kFxCurrent:
    case anim::kFxDestination:
    case anim::kFxGoto:
      Marker(m, fx, i);
      return true;
    case anim::kFxHouseAnim:
      // Same packing as for the spirits: the quotient selects the house, the remainder its
      // animation frame.
      HouseAnim(m, static_cast<int>(i / anim::kHouseAnimFrames), i % anim::kHouseAnimFrames);
      return true;
    case anim::kFxStatus:
      StatusIcon(m, static_cast<anim::StatusIcon>(i));
      return true;
    default:
      return false;
  }
}

}  // namespace tools
