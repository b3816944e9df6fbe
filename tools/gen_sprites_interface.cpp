// The interface banks: pointer images, the help-box and pop-up frames, the slider, the panel's
// icons, faces and markers, buttons, digits and gauge lights, the panel screens' frame, and the
// MISC bank's radar patterns, portraits, state icons, effects and stamps. Interface frames are
// anchored at their top-left corner unless said otherwise.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/files.h"
#include "platform/sprites.h"
#include "screens/panel_lists.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979;

// Turns a whole sprite id into the frame number within its slot, which is what a bank's writer
// counts by.
int32_t FrameOf(int32_t id) { return id % kFramesPerSlot; }

// Rotates a shape given pointing up about (cx, cy) by `turns` eighths of a turn clockwise.
std::vector<Point> Turned(const std::vector<Point>& pts, double cx, double cy, int turns) {
  // With y growing downwards, this rotation runs clockwise on the screen: two eighths take (12, 1)
  // about (12, 12) to (23, 12), from the top to the right.
  double a = turns * kPi / 4, ca = std::cos(a), sa = std::sin(a);
  std::vector<Point> out;
  for (const Point& p : pts) {
    double x = p.x - cx, y = p.y - cy;
    out.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Pointer images (MICE.COL: 0x10 black, 0x11 white).

constexpr uint8_t kInk = 0x10, kPaper = 0x11;

// A picture under construction with its hot spot, the pixel that does the pointing, in canvas
// coordinates. The hot spot starts at the top-left corner and becomes the frame's anchor.
struct Pointer {
  Canvas canvas{32, 32};
  int32_t hotX = 0, hotY = 0;
};

SpriteImage Finish(Pointer& p) { return p.canvas.Whole(p.hotX, p.hotY); }

SpriteImage Crop(Pointer& p) { return p.canvas.Cropped(p.hotX, p.hotY); }

// The tip is the point (x, y) itself. The outline follows the fill, so that the black edge is not
// painted over.
void Arrow(Canvas& c, int32_t x, int32_t y, uint8_t fill) {
  std::vector<Point> shape = {{x + 0.0, y + 0.0}, {x + 0.0, y + 17.0}, {x + 4.0, y + 13.0}, {x + 7.0, y + 19.0},
                              {x + 10.0, y + 18.0}, {x + 7.0, y + 12.0}, {x + 12.0, y + 12.0}};
  c.Polygon(shape, fill);
  c.PolygonOutline(shape, kInk);
}

// The hot spot is left at (0, 0), which is exactly the arrow's tip. The dots sit to the right of
// the shaft at columns 16, 22 and so on, six pixels apart.
SpriteImage DefaultPointer(uint8_t fill, int dots) {
  Pointer p;
  Arrow(p.canvas, 0, 0, fill);
  for (int i = 0; i < dots; ++i) {
    p.canvas.Disc(16 + 6 * i, 20, 3, RampIndex(kHueGreen, 9));
    p.canvas.Ring(16 + 6 * i, 20, 3.2, 3.2, 1, kInk);
  }
  return Crop(p);
}

SpriteImage ScrollArrow(int dir) {
  Pointer p;
  // An arrow pointing up with its tip at (12, 1), turned to its direction about the centre.
  std::vector<Point> shape = {{12, 1}, {22, 11}, {16, 11}, {16, 21}, {8, 21}, {8, 11}, {2, 11}};
  // Direction 0 is up-left and the numbers go on clockwise: adding 7 gives seven eighths for 0,
  // none for 1 (straight up) and two for 3 (right).
  shape = Turned(shape, 12, 12, (dir + 7) % 8);
  p.canvas.Polygon(shape, RampIndex(kHueGold, 12));
  p.canvas.PolygonOutline(shape, kInk);
  // The tip gets the same turn as the shape, so the hot spot stays on it. Diagonal tips fall
  // between pixels and are rounded: direction 2 gives about (19.8, 4.2), stored as (20, 4).
  Point tip = Turned({{12, 1}}, 12, 12, (dir + 7) % 8)[0];
  p.hotX = static_cast<int32_t>(std::lround(tip.x));
  p.hotY = static_cast<int32_t>(std::lround(tip.y));
  return Crop(p);
}

// Runs one of the drawing functions below on a fresh square canvas and puts the hot spot in its
// middle. Those functions use fixed coordinates laid out for the default size of 24, with (12, 12)
// as the centre; another size would shift the hot spot but not the drawing.
SpriteImage Centred(void (*draw)(Canvas&, int), int k, int32_t size = 24) {
  Pointer p;
  p.canvas = Canvas(size, size);
  draw(p.canvas, k);
  p.hotX = p.hotY = size / 2;
  return Finish(p);
}

// The two frames differ in the shade of the ring alone, 9 for k = 0 and 6 otherwise, so that
// alternating them makes it pulse while the bar holds still. The bar is two lines a pixel apart.
void Refused(Canvas& c, int k) {
  c.Ring(12, 12, 10, 10, 3, k ? RampIndex(kHueRed, 6) : RampIndex(kHueRed, 9));
  c.Line(5, 19, 19, 5, RampIndex(kHueRed, 9));
  c.Line(5, 18, 18, 5, RampIndex(kHueRed, 9));
}

// A magnifying glass with a question mark. k = 0 is the plain one, 1 adds a small red frame in the
// corner and 2 makes the lens gold.
void Identify(Canvas& c, int k) {
  c.Ring(10, 10, 8, 8, 2, kInk);
  c.Disc(10, 10, 6, k == 2 ? RampIndex(kHueGold, 12) : kPaper);
  c.Line(16, 16, 22, 22, kInk);
  c.Line(17, 16, 23, 22, kInk);
  c.Text(8, 7, "?", kInk);
  if (k == 1) c.Frame(1, 1, 6, 5, RampIndex(kHueRed, 7));
}

// The ring's radius goes 6, 7, 8 and starts again. The four hairs stop short of the centre, which
// leaves the target itself visible.
void Crosshair(Canvas& c, int k) {
  double r = 6 + (k % 3);
  c.Ring(12, 12, r, r, 1.5, RampIndex(kHueRed, 9));
  c.Line(12, 0, 12, 7, kInk);
  c.Line(12, 17, 12, 23, kInk);
  c.Line(0, 12, 7, 12, kInk);
  c.Line(17, 12, 23, 12, kInk);
}

// The ring is half as high as it is wide, so it seems to lie on the ground. As k rises the ring
// spreads and the arrow sinks towards its centre: at k = 0 the radius is 4 and the tip is at y =
// 16, at k = 2 they are 8 and 18.
void MoveMark(Canvas& c, int k) {
  double r = 4 + 2 * k;
  c.Ring(12, 18, r, r / 2, 1.2, RampIndex(kHueGreen, 10));
  std::vector<Point> down = {{8, 2.0 + k}, {16, 2.0 + k}, {16, 9.0 + k}, {20, 9.0 + k}, {12, 16.0 + k}, {4, 9.0 + k}, {8, 9.0 + k}};
  c.Polygon(down, RampIndex(kHueGreen, 9));
  c.PolygonOutline(down, kInk);
}

void MoveHouse(Canvas& c, int k) {
  c.Polygon({{4, 14}, {12, 8}, {20, 14}}, RampIndex(kHueRed, 7));
  c.Fill(6, 14, 13, 8, kPaper);
  c.Frame(6, 14, 13, 8, kInk);
  c.Fill(11, 17, 3, 5, kInk);
  // The arrow's tip starts on the roof's peak at (12, 8) and sinks one pixel per step; it is drawn
  // last so that it stays in front of the house.
  std::vector<Point> down = {{10, 0.0 + k}, {14, 0.0 + k}, {14, 4.0 + k}, {17, 4.0 + k}, {12, 8.0 + k}, {7, 4.0 + k}, {10, 4.0 + k}};
  c.Polygon(down, RampIndex(kHueGreen, 9));
  c.PolygonOutline(down, kInk);
}

void HouseOrder(Canvas& c, int k) {
  // The house is always taken at step 0, so it stands still while the gold ring closes in on it, a
  // pixel of radius per step.
  MoveHouse(c, 0);
  c.Ring(12, 15, 10 - k, 10 - k, 1, RampIndex(kHueGold, 12));
}

void PauseClock(Canvas& c, int k) {
  c.Disc(12, 12, 10, kPaper);
  c.Ring(12, 12, 10.5, 10.5, 1.5, kInk);
  // Taking off a quarter turn starts the red hand at twelve o'clock, and kPauseOverlayCount steps
  // make one full turn, so the sequence joins up when it repeats. The black hand is fixed at
  // twelve and shorter, so at k = 0 the red one still shows beyond it.
  double a = k * 2 * kPi / kPauseOverlayCount - kPi / 2;
  c.Line(12, 12, 12 + 8 * std::cos(a), 12 + 8 * std::sin(a), RampIndex(kHueRed, 8));
  c.Line(12, 12, 12, 6, kInk);
}

// Draws three different marks: 0 is a cross in a ring, 1 a slightly smaller cross without the
// ring, and 2 a green tick in a ring, which returns early because it shares nothing with the
// crosses.
void Target(Canvas& c, int k) {
  if (k == 2) {
    c.Ring(12, 12, 10, 10, 2.5, RampIndex(kHueGreen, 9));
    c.Line(6, 12, 10, 17, RampIndex(kHueGreen, 9));
    c.Line(10, 17, 18, 6, RampIndex(kHueGreen, 9));
    return;
  }
  uint8_t red = RampIndex(kHueRed, 8);
  if (k == 0) c.Ring(12, 12, 10, 10, 2.5, red);
  double r = k == 0 ? 6 : 5;
  // Both strokes of the cross are drawn twice, one column apart, to make them two pixels thick.
  c.Line(12 - r, 12 - r, 12 + r, 12 + r, red);
  c.Line(12 - r + 1, 12 - r, 12 + r + 1, 12 + r, red);
  c.Line(12 - r, 12 + r, 12 + r, 12 - r, red);
  c.Line(12 - r + 1, 12 + r, 12 + r + 1, 12 - r, red);
}

void PlotStage(Canvas& c, int k) {
  uint8_t gold = RampIndex(kHueGold, 12);
  c.Polygon({{12, 4}, {22, 9}, {12, 14}, {2, 9}}, 0);
  c.PolygonOutline({{12, 4}, {22, 9}, {12, 14}, {2, 9}}, gold);
  // The second stage repeats the diamond five pixels lower, which makes the flat plot look like a
  // slab.
  if (k == 1) c.PolygonOutline({{12, 9}, {22, 14}, {12, 19}, {2, 14}}, gold);
}

void PlaceProduct(Canvas& c, int k) {
  c.PolygonOutline({{12, 16}, {22, 20}, {12, 23}, {2, 20}}, RampIndex(kHueGold, 12));
  // The box falls two pixels per step towards the diamond that marks the landing place. At k = 3
  // it covers rows 8 to 15 and so rests just above the diamond's upper corner at 16.
  int32_t y = 2 + 2 * k;
  c.Fill(8, y, 9, 8, RampIndex(kHueOrange, 9));
  c.Frame(8, y, 9, 8, kInk);
}

void Grab(Canvas& c, int k, int hue) {
  // For k from 0 to 7 the opening runs 0, 1, 2, 3, 3, 2, 1, 0, so the last frame leads back into
  // the first. A k above 7 would make it negative.
  int open = k < 4 ? k : 7 - k;  // opens and closes
  c.Fill(7, 10, 11, 9, RampIndex(hue, 11));
  // The fingers grow upwards as the hand opens: their top rises by as much as their height gains,
  // so the lower end stays on row 10, the first row of the palm.
  for (int f = 0; f < 4; ++f) c.Fill(7 + 3 * f, 10 - 3 - open, 2, 4 + open, RampIndex(hue, 11));
  c.Fill(3 + open, 12, 4, 3, RampIndex(hue, 11));
  // The outline waits until palm, fingers and thumb are all in place, so that it runs round the
  // whole hand and not round its parts.
  c.OutlineOutside(kInk);
}
// Centred takes a function of a canvas and a step, with no place for a hue; these three wrappers
// settle the hue and add what the hand holds.
void GrabPlain(Canvas& c, int k) { Grab(c, k, kHueOrange); }
void GrabBeacon(Canvas& c, int k) {
  Grab(c, k, kHueGold);
  // The light is added after Grab has drawn its outline and so has no black edge. Its radius
  // flickers between 2 and 3.
  c.Disc(20, 4, 2 + k % 2, RampIndex(kHueGold, 14));
}
void GrabBrazier(Canvas& c, int k) {
  Grab(c, k, kHueOrange);
  // The flame also comes after the outline; its tip jumps between rows 1 and 2 on alternate steps.
  c.Polygon({{17, 8}, {23, 8}, {20, 1.0 + k % 2}}, RampIndex(kHueRed, 9));
}

void DrawPointers(SpriteArt& art) {
  // This bank is asked for by its file and not by a start-up slot, and its colours are fixed
  // palette indices taken through RampIndex, not through an Inks object as in the banks below.
  ArtBank& bank = art.Bank(kMiceBankFile);
  auto set = [&](int32_t id, SpriteImage image) { bank.writer.Set(FrameOf(id), std::move(image)); };
  for (int dir = 0; dir < kPointerScrollCount; ++dir) set(kPointerScrollFirst + dir, ScrollArrow(dir));
  set(kPointerRefusedA, Centred(Refused, 0));
  set(kPointerRefusedB, Centred(Refused, 1));
  set(kPointerDefault, DefaultPointer(kPaper, 0));
  set(kPointerMenu, DefaultPointer(RampIndex(kHueGold, 12), 0));
  set(kPointerOrder, DefaultPointer(kPaper, 1));
  set(kPointerSeveralOverMap, DefaultPointer(kPaper, 2));
  set(kPointerIdentify, Centred(Identify, 0));
  set(kPointerIdentifyHouse, Centred(Identify, 1));
  set(kPointerIdentifyProduct, Centred(Identify, 2));
  set(kPointerOrderSeveral, DefaultPointer(RampIndex(kHueGreen, 12), 2));
  // Four animations share this count, so changing it lengthens or shortens them all and their id
  // ranges must have room for it.
  for (int k = 0; k < kPointerCycleCount; ++k) {
    set(kPointerMoveHouseFirst + k, Centred(MoveHouse, k));
    set(kPointerMoveFirst + k, Centred(MoveMark, k));
    set(kPointerAttackFirst + k, Centred(Crosshair, k));
    set(kPointerHouseOrderFirst + k, Centred(HouseOrder, k));
  }
  for (int k = 0; k < kPauseOverlayCount; ++k) set(kPauseOverlayFirst + k, Centred(PauseClock, k));
  set(kPointerInvalid, Centred(Target, 0));
  set(kPointerInvalidGround, Centred(Target, 1));
  set(kPointerValid, Centred(Target, 2));
  set(kPointerPlotStage1, Centred(PlotStage, 0));
  set(kPointerPlotStage2, Centred(PlotStage, 1));
  for (int k = 0; k < kPointerPlaceProductCount; ++k) set(kPointerPlaceProductFirst + k, Centred(PlaceProduct, k));
  // The three kinds of hand share one count too. Grab's opening and closing is laid out for eight
  // steps.
  for (int k = 0; k < kPointerPickupCount; ++k) {
    set(kPointerPickupBeaconFirst + k, Centred(GrabBeacon, k));
    set(kPointerPickupFirst + k, Centred(GrabPlain, k));
    set(kPointerPickupBrazierFirst + k, Centred(GrabBrazier, k));
  }
}

// ---------------------------------------------------------------------------------------------
// Frames of boxes: the help box's 8-pixel pieces and the pop-up window's wide bevelled frame.

void DrawHelpBox(SpriteArt& art) {
  // Frames 0 to 3 are the corners, 4 to 7 the sides (top, bottom, left, right), 8 and 9 the tails.
  // All three kinds use the same three bands, so that the pieces join without a break.
  ArtBank& bank = art.Bank(StartupBank(kSlotHelpBox));
  Inks inks(bank.family);
  const uint8_t band[3] = {inks.Grey(3), inks.Grey(14), inks.Grey(9)};  // outside to inside
  const int32_t n = kHelpBoxPiece;
  // Corners: the bands turn the corner; (ox, oy) says which side is outside.
  for (int corner = 0; corner < 4; ++corner) {
    Canvas c(n, n);
    // Bit 0 of the number means right and bit 1 means bottom, which gives the order top-left,
    // top-right, bottom-left, bottom-right.
    bool right = corner & 1, bottom = corner & 2;
    for (int32_t y = 0; y < n; ++y)
      for (int32_t x = 0; x < n; ++x) {
        // Distances are measured from the outside edges, so one rule serves all four corners. The
        // nearer edge decides the band: in the top-left corner, pixel (5, 1) is 1 away and gets
        // band 1. Pixels 3 or more away stay unpainted, as the inside of the box.
        int32_t dx = right ? n - 1 - x : x, dy = bottom ? n - 1 - y : y;
        int32_t d = std::min(dx, dy);
        if (d < 3) c.Put(x, y, band[d]);
      }
    // The anchor is the outermost pixel of the corner, so each corner piece is placed by the box's
    // own corner point, with no allowance for its size.
    bank.writer.Set(corner, c.Whole(right ? n - 1 : 0, bottom ? n - 1 : 0));
  }
  for (int side = 0; side < 4; ++side) {
    bool horizontal = side < 2;
    Canvas c(horizontal ? n : 3, horizontal ? 3 : n);
    for (int32_t i = 0; i < 3; ++i) {
      // The bottom and right sides run through the bands backwards, which keeps band 0 on the
      // outside of the box.
      int32_t d = (side == 1 || side == 3) ? 2 - i : i;
      if (horizontal)
        c.Fill(0, i, n, 1, band[d]);
      else
        c.Fill(i, 0, 1, n, band[d]);
    }
    // As with the corners, the anchor lies on the outermost band: the last of the three rows or
    // columns for the bottom and right sides.
    int32_t ax = side == 3 ? 2 : 0, ay = side == 1 ? 2 : 0;
    bank.writer.Set(4 + side, c.Whole(ax, ay));
  }
  for (int tail = 0; tail < 2; ++tail) {
    // The three extra rows are as thick as the box's bands, so that the tail can overlap the
    // border and open it towards the inside.
    const int32_t h = kHelpBoxTailHeight + 3;
    Canvas c(15, h);
    for (int32_t r = 0; r < h; ++r) {
      int32_t y = tail == 0 ? r : h - 1 - r;  // the apex is away from the box
      // Row 0 is the apex, one pixel wide. The half width grows to 7 at row kHelpBoxTailHeight,
      // and the minimum holds it there for the extra rows, so the tail never outgrows its canvas
      // of 15 columns.
      int32_t half = std::min(7, r * 7 / kHelpBoxTailHeight);
      c.Fill(7 - half, y, 2 * half + 1, 1, inks.Grey(0));
      c.Put(7 - half, y, band[0]);
      c.Put(7 + half, y, band[0]);
    }
    // Both anchors name the same row of the shape, the first at full width: it is y =
    // kHelpBoxTailHeight with the apex on top, and y = h - 1 - kHelpBoxTailHeight = 2 with the
    // apex below.
    bank.writer.Set(8 + tail, c.Whole(7, tail == 0 ? kHelpBoxTailHeight : 2));
  }
}

void DrawPopupFrame(SpriteArt& art) {
  // Frames 0 to 3 are the corners, 4 to 7 the sides and 8 the divider, numbered as in the help
  // box. Here, however, all the pieces are anchored at their top-left corner, so whoever places
  // the right and bottom ones must allow for their size.
  ArtBank& bank = art.Bank(StartupBank(kSlotPopupFrame));
  Inks inks(bank.family);
  auto band = [&](int32_t d, int32_t thickness) {
    // A bevel: light outside edge, metal, dark inside edge.
    if (d == 0) return inks.Grey(14);
    if (d == thickness - 1) return inks.Grey(3);
    // Between the two edge lines the metal is split at half the thickness into a lighter outer and
    // a darker inner half.
    return inks.Ramp(kHueSky, d < thickness / 2 ? 6 : 5);
  };
  const int32_t cw = kPopupCornerWidth, ch = kPopupCornerHeight, piece = kPopupPiece;
  for (int corner = 0; corner < 4; ++corner) {
    Canvas c(cw, ch);
    bool right = corner & 1, bottom = corner & 2;
    for (int32_t y = 0; y < ch; ++y)
      for (int32_t x = 0; x < cw; ++x) {
        int32_t dx = right ? cw - 1 - x : x, dy = bottom ? ch - 1 - y : y;
        // A corner may be wider than it is high, so dx is scaled to the units of the height before
        // the two depths are compared. If cw were twice ch, a pixel 6 columns in would count as
        // depth 3. Multiplying before dividing keeps the whole number accurate, and the result
        // stays below ch.
        c.Put(x, y, band(std::min(dx * ch / cw, dy), ch));
      }
    // The gold stud sits near the inside angle of the corner and is mirrored along with it.
    c.Disc(right ? 4 : cw - 5, bottom ? 3 : ch - 4, 1.5, inks.Ramp(kHueGold, 12));
    bank.writer.Set(corner, c.Whole(0, 0));
  }
  for (int side = 0; side < 4; ++side) {
    bool horizontal = side < 2;
    int32_t w = horizontal ? piece : cw, h = horizontal ? ch : piece;
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        // The vertical sides are cw wide and use the same scaling as the corners; without it their
        // bands would not line up where the pieces meet.
        int32_t d = horizontal ? (side == 0 ? y : h - 1 - y) : (side == 2 ? x * ch / cw : (w - 1 - x) * ch / cw);
        c.Put(x, y, band(d, ch));
      }
    bank.writer.Set(4 + side, c.Whole(0, 0));
  }
  Canvas divider(piece, ch);
  // A dark line directly above a light one reads as a groove cut into the window. The rest of the
  // piece stays unpainted.
  divider.Fill(0, ch / 2 - 1, piece, 1, inks.Grey(3));
  divider.Fill(0, ch / 2, piece, 1, inks.Grey(14));
  bank.writer.Set(8, divider.Whole(0, 0));
}

void DrawSlider(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotSliders));
  Inks inks(bank.family);
  Canvas track(kSliderWidth, kSliderHeight);
  track.Fill(0, 9, kSliderWidth, 5, inks.Grey(3));
  track.Fill(1, 10, kSliderWidth - 2, 3, inks.Grey(1));
  // The scale has a mark every 16 pixels. The loop stops before the width, so the mark at the
  // right-hand end is added separately.
  for (int32_t x = 0; x < kSliderWidth; x += 16) track.Fill(x, 17, 1, 4, inks.Grey(10));
  track.Fill(kSliderWidth - 1, 17, 1, 4, inks.Grey(10));
  bank.writer.Set(0, track.Whole(0, 0));
  Canvas knob(12, kSliderHeight);
  knob.Fill(0, 0, 12, kSliderHeight, inks.Grey(11));
  knob.Fill(1, 1, 10, kSliderHeight - 2, inks.Grey(13));
  knob.Fill(5, 4, 2, kSliderHeight - 8, inks.Grey(6));
  knob.Frame(0, 0, 12, kSliderHeight, inks.Grey(3));
  // The knob is anchored at its middle column, so it can be printed straight at the position of
  // the value. It is as high as the track, and both can share one y.
  bank.writer.Set(1, knob.Whole(6, 0));
}

// ---------------------------------------------------------------------------------------------
// Icons of the panel banks.

void RoundIcon(Canvas& c, uint8_t rim, uint8_t face) {
  // The rim is the two-pixel difference between the discs. The radius comes from the width alone,
  // so the canvas has to be square.
  double r = c.w() / 2.0;
  c.Disc(r, r, r - 0.5, rim);
  c.Disc(r, r, r - 2.5, face);
}

void Tick(Canvas& c, uint8_t ink) {
  // Three copies, each a pixel lower, give the stroke its thickness. The coordinates are fixed and
  // reach 21, so the canvas must be at least 22 pixels each way.
  for (int t = 0; t < 3; ++t) {
    c.Line(6, 14 + t, 11, 19 + t, ink);
    c.Line(11, 19 + t, 21, 7 + t, ink);
  }
}

void Cross(Canvas& c, uint8_t ink) {
  // Here the copies are shifted sideways, again reaching column 21.
  for (int t = 0; t < 3; ++t) {
    c.Line(7 + t, 7, 19 + t, 19, ink);
    c.Line(19 + t, 7, 7 + t, 19, ink);
  }
}

void DrawStatus(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotStatus));
  Inks inks(bank.family);
  // Half the difference of the two sizes: a face 6 pixels larger than the icon would give an inset
  // of 3.
  const int32_t n = kStatusIconSize;
  // The pop-up buttons' icons sit centred on the round face they are drawn over.
  const int32_t inset = (kRoundButtonSize - n) / 2;
  // Draws one icon through the function passed in and files it under its id. The four icons that
  // lie on a round face get a negative anchor, which moves them right and down by the inset, so
  // icon and face can be printed at the same point.
  auto icon = [&](int32_t id, auto draw) {
    Canvas c(n, n);
    draw(c);
    bool onFace = id == kIconAccept || id == kIconCancel || id == kIconGoTo || id == kIconNext;
    bank.writer.Set(FrameOf(id), onFace ? c.Whole(-inset, -inset) : c.Whole(0, 0));
  };
  icon(kIconAccept, [&](Canvas& c) { Tick(c, inks.Ramp(kHueGreen, 10)); c.OutlineOutside(inks.Grey(1)); });
  icon(kIconCancel, [&](Canvas& c) { Cross(c, inks.Ramp(kHueRed, 9)); c.OutlineOutside(inks.Grey(1)); });
  icon(kIconGoTo, [&](Canvas& c) {
    std::vector<Point> arrow = {{4, 10}, {14, 10}, {14, 5}, {23, 13.5}, {14, 22}, {14, 17}, {4, 17}};
    c.Polygon(arrow, inks.Ramp(kHueGold, 12));
    c.PolygonOutline(arrow, inks.Grey(1));
  });
  icon(kIconNext, [&](Canvas& c) {
    // The second chevron stands 9 pixels to the right of the first, and its point reaches x = 26.
    for (int k = 0; k < 2; ++k) {
      std::vector<Point> chevron = {{4.0 + 9 * k, 5}, {9.0 + 9 * k, 5}, {17.0 + 9 * k, 13.5}, {9.0 + 9 * k, 22}, {4.0 + 9 * k, 22}, {12.0 + 9 * k, 13.5}};
      c.Polygon(chevron, inks.Ramp(kHueSky, 11));
      c.PolygonOutline(chevron, inks.Grey(1));
    }
  });
  // Letters and first ids belong together by position. Each pair of frames is the off state
  // followed by the on state, at the first id plus 1.
  const char* letters[3] = {"M", "H", "?"};
  const int32_t firsts[3] = {kIconHelpMessages, kIconHints, kIconHelpBoxes};
  for (int i = 0; i < 3; ++i)
    for (int on = 0; on < 2; ++on)
      icon(firsts[i] + on, [&](Canvas& c) {
        RoundIcon(c, inks.Grey(3), on ? inks.Ramp(kHueGreen, 9) : inks.Grey(8));
        c.Text(n / 2 - 5, n / 2 - 7, letters[i], on ? inks.Grey(15) : inks.Grey(4), 2);
      });
}

void DrawStatus2(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotStatus2));
  Inks inks(bank.family);
  // The anchor is the top-left corner unless a caller gives another, as the door sides, the estate
  // marker and the radar icons do.
  auto set = [&](int32_t id, const Canvas& c, int32_t ax = 0, int32_t ay = 0) { bank.writer.Set(FrameOf(id), c.Whole(ax, ay)); };
  Canvas tile(12, 7);
  tile.Polygon({{6, 0}, {12, 3.5}, {6, 7}, {0, 3.5}}, inks.Ramp(kHueGreen, 10));
  // The right and lower points are drawn in by half a pixel, because a line through x = 12 or y =
  // 7 would fall outside a canvas of 12 by 7.
  tile.PolygonOutline({{6, 0}, {11.5, 3.5}, {6, 6.5}, {0, 3.5}}, inks.Ramp(kHueGreen, 4));
  set(kFootprintTile, tile);
  Canvas edge(12, 7);
  // Two nested outlines and no fill, so that the ground inside the edge mark is left alone.
  edge.PolygonOutline({{6, 0}, {11.5, 3.5}, {6, 6.5}, {0, 3.5}}, inks.Ramp(kHueGold, 12));
  edge.PolygonOutline({{6, 1}, {10.5, 3.5}, {6, 5.5}, {1, 3.5}}, inks.Ramp(kHueGold, 6));
  set(kPlotEdgeMark, edge);
  for (int happy = 1; happy >= 0; --happy) {
    Canvas face(24, 24);
    face.Disc(12, 12, 11, inks.Ramp(kHueGold, 12));
    face.Ring(12, 12, 11.5, 11.5, 1, inks.Grey(2));
    face.Fill(7, 8, 3, 3, inks.Grey(1));
    face.Fill(14, 8, 3, 3, inks.Grey(1));
    for (int x = 6; x <= 17; ++x) {
      // t runs from about -0.92 to 0.92 across the mouth, and the parabola 1 - t * t is highest in
      // the middle. The happy mouth goes from row 15 at the ends down to 17 in the middle, the
      // unhappy one from 18 up to 16.
      double t = (x - 11.5) / 6.0;
      int32_t y = happy ? static_cast<int32_t>(15 + 3 * (1 - t * t)) : static_cast<int32_t>(19 - 3 * (1 - t * t));
      face.Put(x, y, inks.Grey(1));
    }
    set(happy ? kFaceHappy : kFaceUnhappy, face);
  }
  for (int dir = 0; dir < 4; ++dir) {
    // Along the map's facings: +x down-right, +y down-left, -x up-left, -y up-right.
    const double dx[4] = {1, -1, -1, 1}, dy[4] = {0.5, 0.5, -0.5, -0.5};
    Canvas c(14, 10);
    // A stroke through the middle of the canvas with a dot at its far end. The half steps in dy
    // follow the map's slope of one down for two across: direction 0 runs from (2, 2.5) to (12,
    // 7.5).
    c.Line(7 - 5 * dx[dir], 5 - 5 * dy[dir], 7 + 5 * dx[dir], 5 + 5 * dy[dir], inks.Ramp(kHueRed, 8));
    c.Disc(7 + 5 * dx[dir], 5 + 5 * dy[dir], 2, inks.Ramp(kHueRed, 8));
    set(kDoorSideFirst + dir, c, 7, 5);
  }
  Canvas marker(32, 16);
  // Team inks are used so that the marker can take the colour of the owner's team.
  marker.PolygonOutline({{16, 0}, {31, 7.5}, {16, 15}, {1, 7.5}}, inks.Team(3));
  marker.PolygonOutline({{16, 2}, {28, 7.5}, {16, 13}, {4, 7.5}}, inks.Team(1));
  set(kEstateMarker, marker, 2, 7);  // over its tile when printed 12 left of the tile's anchor
  for (int level = 0; level < 3; ++level) {
    Canvas badge(16, 16);
    badge.Disc(8, 8, 7.5, inks.Ramp(level == 0 ? kHueOrange : level == 1 ? kHueSky : kHueGold, 10));
    badge.Ring(8, 8, 7.8, 7.8, 1, inks.Grey(2));
    // One bar more per level, spaced 4 apart and kept centred: level 0 has its bar at column 7,
    // level 1 at 5 and 9, level 2 at 3, 7 and 11.
    for (int i = 0; i <= level; ++i) badge.Fill(8 - 2 * level + 4 * i - 1, 4, 2, 8, inks.Grey(1));
    set(kLevelBadgeFirst + level, badge);
  }
  Canvas complaint(24, 18);
  complaint.Fill(1, 1, 22, 12, inks.Grey(15));
  complaint.Polygon({{5, 13}, {11, 13}, {4, 18}}, inks.Grey(15));
  // The bubble and its tail are outlined as one shape; the exclamation mark comes afterwards and
  // so keeps its plain red.
  complaint.OutlineInside(inks.Grey(2));
  complaint.Fill(11, 3, 2, 6, inks.Ramp(kHueRed, 8));
  complaint.Fill(11, 10, 2, 2, inks.Ramp(kHueRed, 8));
  set(kComplaintIcon, complaint);
  for (int kind = 0; kind < 4; ++kind) {
    Canvas c(20, 16);
    // kind is also the index into kMarkerIcons, so the order of hues and shapes must follow that
    // table: a flag, an exclamation mark, a house and a figure.
    uint8_t ink = inks.Ramp(kind == 0 ? kHueRed : kind == 1 ? kHueGold : kind == 2 ? kHueSky : kHueGreen, 9);
    if (kind == 0) {
      c.Fill(4, 1, 2, 14, inks.Grey(3));
      c.Fill(6, 1, 10, 7, ink);
    } else if (kind == 1) {
      c.Fill(8, 1, 4, 9, ink);
      c.Fill(8, 12, 4, 3, ink);
    } else if (kind == 2) {
      c.Polygon({{2, 8}, {10, 1}, {18, 8}}, ink);
      c.Fill(4, 8, 12, 7, ink);
    } else {
      c.Disc(10, 4, 3, ink);
      c.Fill(6, 8, 9, 7, ink);
    }
    c.OutlineOutside(inks.Grey(1));
    set(kMarkerIcons[kind], c);
  }
  for (int i = 0; i < kRadarIconCount; ++i) {
    Canvas c(8, 8);
    // Hue, shade and shape all come from the number. The hue repeats after 14 icons, shade and
    // shape after 3, so a full repeat comes only after 42. Icon 4, for example, is a disc in hue 6
    // and shade 10.
    uint8_t ink = inks.Ramp((i * 5) % 14, 9 + i % 3);
    if (i % 3 == 0)
      c.Fill(1, 1, 6, 6, ink);
    else if (i % 3 == 1)
      c.Disc(4, 4, 3.5, ink);
    else
      c.Polygon({{4, 0}, {8, 4}, {4, 8}, {0, 4}}, ink);
    c.OutlineInside(inks.Grey(1));
    set(kRadarIconFirst + i, c, 4, 4);
  }
}

void DrawButtons(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotButtons));
  Inks inks(bank.family);
  auto set = [&](int32_t id, const Canvas& c) { bank.writer.Set(FrameOf(id), c.Whole(0, 0)); };
  // Rectangular faces of the panel's buttons (frames 0 to 3) and the round face (4 to 7): plain,
  // pressed, selected, selected and pressed.
  for (int k = 0; k < 4; ++k) {
    // Bit 0 is pressed and bit 1 is selected; the same order holds for the faces in the pop-up
    // banks and for the pictured buttons.
    bool pressed = k & 1, selected = k & 2;
    Canvas rect(34, 25);
    rect.Fill(0, 0, 34, 25, pressed ? inks.Grey(7) : inks.Grey(10));
    // Pressing swaps the light and dark edges, which turns a raised button into a sunken one. The
    // lower and right strips are drawn last and take the corners they share with the others.
    rect.Fill(0, 0, 34, 1, pressed ? inks.Grey(3) : inks.Grey(14));
    rect.Fill(0, 0, 1, 25, pressed ? inks.Grey(3) : inks.Grey(14));
    rect.Fill(0, 24, 34, 1, pressed ? inks.Grey(14) : inks.Grey(3));
    rect.Fill(33, 0, 1, 25, pressed ? inks.Grey(14) : inks.Grey(3));
    if (selected) rect.Frame(2, 2, 30, 21, inks.Ramp(kHueGold, 12));
    bank.writer.Set(k, rect.Whole(0, 0));
    Canvas round(kRoundButtonSize, kRoundButtonSize);
    double r = kRoundButtonSize / 2.0;
    round.Disc(r, r, r - 0.5, selected ? inks.Ramp(kHueGold, 11) : inks.Grey(4));
    // A pressed face moves one pixel right and down within its rim, while the highlight stays
    // where it is.
    round.Disc(r + (pressed ? 1 : 0), r + (pressed ? 1 : 0), r - 3, pressed ? inks.Grey(8) : inks.Grey(11));
    round.Disc(r - 3, r - 4, 4, pressed ? inks.Grey(9) : inks.Grey(13));
    bank.writer.Set(FrameOf(kRoundButtonFace) + k, round.Whole(0, 0));
  }
  // The labels must keep pace with kSpeedIndicatorCount: a larger count would leave null entries
  // at the end, and a smaller one would not compile.
  const char* speeds[kSpeedIndicatorCount] = {"x1", "x2", "x4", "x8", "x16", "?"};
  for (int k = 0; k < kSpeedIndicatorCount; ++k) {
    Canvas c(kSpeedIndicatorWidth, kSpeedIndicatorHeight);
    c.Fill(0, 0, kSpeedIndicatorWidth, kSpeedIndicatorHeight, inks.Grey(2));
    c.Frame(0, 0, kSpeedIndicatorWidth, kSpeedIndicatorHeight, inks.Grey(8));
    // One arrowhead more per speed, up to five, each a shade further along the ramp. The last
    // entry, "?", is held at five like "x16".
    for (int i = 0; i <= std::min(k, 4); ++i)
      c.Polygon({{4.0 + 7 * i, 4}, {9.0 + 7 * i, 10}, {4.0 + 7 * i, 16}}, inks.Ramp(kHueGreen, 9 + i));
    // Measured from the right, so that labels of different lengths end at the same margin of 4
    // pixels.
    c.Text(kSpeedIndicatorWidth - 4 - Canvas::TextWidth(speeds[k]), 7, speeds[k], inks.Ramp(kHueGreen, 12));
    set(kSpeedIndicatorFirst + k, c);
  }
  Canvas tax(48, 48);
  tax.Fill(6, 2, 36, 44, inks.Grey(15));
  tax.Frame(6, 2, 36, 44, inks.Grey(3));
  tax.Fill(6, 2, 36, 9, inks.Ramp(kHueRed, 7));
  tax.Text(15, 3, "TAX", inks.Grey(15));
  for (int y = 16; y < 40; y += 5) tax.Fill(10, y, 20, 1, inks.Grey(9));
  tax.Text(31, 30, "$", inks.Ramp(kHueRed, 7), 1);
  set(kTaxPicture, tax);
  Canvas mission(60, 30);
  // Two nested borders with nothing inside, because the frame is meant to surround a picture.
  mission.Frame(0, 0, 60, 30, inks.Ramp(kHueGold, 10));
  mission.Frame(1, 1, 58, 28, inks.Ramp(kHueGold, 6));
  set(kMissionFrame, mission);
  for (int negative = 0; negative < 2; ++negative)
    for (int d = 0; d <= 10; ++d) {
      Canvas c(kDigitWidth, kDigitHeight);
      c.Fill(0, 0, kDigitWidth, kDigitHeight, inks.Grey(1));
      // Each colour has eleven frames: the ten digits and, as number 10, an empty place with the
      // same dark ground.
      if (d < 10) {
        char text[2] = {static_cast<char>('0' + d), 0};
        c.Text(2, 3, text, negative ? inks.Ramp(kHueRed, 10) : inks.Ramp(kHueGreen, 11));
      }
      set((negative ? kNegativeDigitFirst : kDigitFirst) + d, c);
    }
  const int lights[3] = {kHueGreen, kHueRed, kHueGold};
  const int32_t lightIds[3] = {kGaugeFull, kGaugeShort, kGaugeLow};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k <= kGaugeLightShown; ++k) {
      Canvas c(12, 12);
      // Each step takes the light one shade down from 9. kGaugeLightShown is included in the loop,
      // so a light has one frame more than that number, and the number must not exceed 9 or the
      // shade would go below zero.
      c.Disc(6, 6, 5.5, inks.Ramp(lights[i], 9 - k));
      c.Disc(4.5, 4.5, 1.8, inks.Ramp(lights[i], 13));
      c.Ring(6, 6, 5.8, 5.8, 1, inks.Grey(2));
      set(lightIds[i] + k, c);
    }
  for (int i = 0; i < kResourceIconCount; ++i) {
    Canvas c(20, 20);
    // Icon 0 is grey, 1 is red and any later one is sky blue; the top strip is the same hue three
    // steps along.
    const uint8_t body = i == 0 ? inks.Grey(9) : inks.Ramp(i == 1 ? kHueRed : kHueSky, 9);
    const uint8_t top = i == 0 ? inks.Grey(12) : inks.Ramp(i == 1 ? kHueRed : kHueSky, 12);
    c.Fill(3, 8, 14, 10, body);
    c.Fill(3, 8, 14, 2, top);
    // The red block gets joints at rows 11, 14 and 17, which make it read as bricks.
    if (i == 1)
      for (int y = 11; y < 18; y += 3) c.Fill(3, y, 14, 1, inks.Grey(3));
    c.OutlineInside(inks.Grey(2));
    set(kResourceIconFirst + i, c);
  }
  Canvas gauge(24, 20);
  gauge.Ellipse(12, 18, 11, 11, inks.Grey(12));
  // Setting the bottom two rows back to index 0 cuts the ellipse down to a half dial with a flat
  // base. This has to come before the outline, which then follows the cut shape.
  gauge.Fill(0, 18, 24, 2, 0);
  gauge.Line(12, 17, 18, 8, inks.Ramp(kHueRed, 8));
  gauge.OutlineInside(inks.Grey(2));
  set(kGaugeIcon, gauge);
}

// ---------------------------------------------------------------------------------------------
// The pop-up styles' own banks: a round face in four states and a tile for the window.

struct PopupLook {
  const char* file;
  int faceHue;
  void (*tile)(Canvas& c, const Inks& inks);
};

void KvTile(Canvas& c, const Inks& inks) {
  c.Fill(0, 0, kPopupTileSize, kPopupTileSize, inks.Ramp(kHueIndigo, 3));
  // Each stroke stays within its own block of 8 columns, so none is cut off at the tile's edge
  // when the tile repeats. Rows 8 to 15 are left plain between the two bands.
  for (int32_t i = 0; i < kPopupTileSize; i += 8) {
    c.Line(i, 0, i + 7, 7, inks.Ramp(kHueIndigo, 4));
    c.Line(i, 16, i + 7, 23, inks.Ramp(kHueIndigo, 4));
  }
}

void PaperTile(Canvas& c, const Inks& inks) {
  c.Fill(0, 0, kPopupTileSize, kPopupTileSize, inks.Ramp(kHueGold, 14));
  // The fibres are fixed strokes reaching up to column 30 and row 28, so the tile must be at least
  // 31 pixels wide; none touches the edge, which hides the joins between tiles.
  const int32_t fibres[][4] = {{2, 5, 9, 6}, {14, 12, 22, 11}, {5, 21, 12, 22}, {19, 27, 28, 26}, {25, 3, 30, 4}};
  for (const auto& f : fibres) c.Line(f[0], f[1], f[2], f[3], inks.Ramp(kHueGold, 12));
}

void PlansTile(Canvas& c, const Inks& inks) {
  c.Fill(0, 0, kPopupTileSize, kPopupTileSize, inks.Ramp(kHueBlue, 5));
  // Lines are drawn on the left and top edges of the squares alone. The next tile brings the
  // closing line, so no double line appears at a join.
  for (int32_t i = 0; i < kPopupTileSize; i += 8) {
    c.Fill(i, 0, 1, kPopupTileSize, inks.Ramp(kHueBlue, 8));
    c.Fill(0, i, kPopupTileSize, 1, inks.Ramp(kHueBlue, 8));
  }
}

void ClockTile(Canvas& c, const Inks& inks) {
  c.Fill(0, 0, kPopupTileSize, kPopupTileSize, inks.Ramp(kHueOrange, 4));
  // Each line drops one pixel on its way across, which gives an uneven, wood-like grain.
  for (int32_t y = 3; y < kPopupTileSize; y += 6) c.Line(0, y, kPopupTileSize - 1, y + 1, inks.Ramp(kHueOrange, 5));
}

void DrawPopupBanks(SpriteArt& art) {
  const PopupLook looks[] = {
      {kPopupKvBank, kHueSky, KvTile},
      {kPopupPaperBank, kHueRed, PaperTile},
      {kPopupPlansBank, kHueCyan, PlansTile},
      {kPopupClockBank, kHueGold, ClockTile},
  };
  for (const PopupLook& look : looks) {
    // All the styles are written for one slot, kSlotPopup, and one palette table, so the game can
    // put one bank in place of another without changing a sprite id.
    ArtBank& bank = art.Bank(look.file, kSlotPopup, kPopupPaletteTable, false);
    Inks inks(bank.family);
    for (int k = 0; k < 4; ++k) {
      bool pressed = k & 1, selected = k & 2;
      Canvas face(kRoundButtonSize, kRoundButtonSize);
      double r = kRoundButtonSize / 2.0;
      // Selection shows in the rim and pressing in the face, so the four states can be told apart
      // in any hue.
      face.Disc(r, r, r - 0.5, selected ? inks.Ramp(kHueGold, 12) : inks.Ramp(look.faceHue, 3));
      face.Disc(r + (pressed ? 1 : 0), r + (pressed ? 1 : 0), r - 3,
                inks.Ramp(look.faceHue, pressed ? 7 : 10));
      face.Disc(r - 3, r - 4, 4, inks.Ramp(look.faceHue, pressed ? 9 : 13));
      bank.writer.Set(FrameOf(kPopupBankFace) + k, face.Whole(0, 0));
    }
    Canvas tile(kPopupTileSize, kPopupTileSize);
    look.tile(tile, inks);
    bank.writer.Set(FrameOf(kPopupBankTile), tile.Whole(0, 0));
  }
}

}  // namespace

// The caption on a panel button's picture: a short word of what the button does; its number only
// for a button no caption names.
std::string ButtonLabel(int32_t id) {
  // Searched from the top on each call, and the first match wins, so an id should be listed once.
  // The table is static and built a single time.
  static const struct {
    int32_t id;
    const char* label;
  } kLabels[] = {
      {533, "RAD"}, {541, "HQ"},  {642, "POL"}, {543, "TAX"}, {545, "FAC"}, {542, "MAP"}, {656, "EST"},
      {690, "MEN"}, {724, "TEN"}, {647, "MSG"}, {544, "BRF"}, {534, "COL"}, {527, "OPT"}, {524, "-"},
      {525, "+"},   {526, "II"},  {565, "X"},   {557, "FIX"}, {631, "PRD"}, {567, "WKR"}, {566, "WKR"},
      {580, "SEL"}, {551, "GO"},  {559, "HOME"}, {560, "HSP"}, {556, "OFF"}, {531, "VIEW"},
      {705, "BUY"}, {706, "GO"},    {532, "FIND"}, {646, "SHOW"}, {696, "SHOW"}, {554, "AUTO"},
      {555, "DEM"}, {570, "STOP"}, {571, "DLV"}, {574, "UPG"}, {575, "NEED"}, {576, "KID"},
      {577, "KID"}, {578, "KID"}, {581, "SEND"}, {582, "FIND"}, {583, "BACK"}, {589, "BRB"},
      {590, "OUT"}, {592, "ARM"}, {603, "BUY"}, {604, "LET"}, {630, "LET"}, {640, "UP"},
      {641, "DN"}, {692, "UP"}, {693, "DN"}, {652, "SEND"}, {653, "TURN"}, {654, "VIEW"},
      {657, "YRD"}, {658, "BUS"}, {659, "BUS"}, {660, "PUB"}, {661, "ABD"}, {672, "ORD"},
      {673, "1-5"}, {674, "6-10"}, {675, "11+"}, {676, "16+"}, {677, "LOAN"}, {678, "PAY"},
      {679, "<"},   {680, "STAT"}, {681, ">"},  {682, "CASH"}, {683, "HSE"}, {684, "TEN"},
      {685, "STF"}, {686, "RENT"}, {687, "CMP"}, {688, "SPND"}, {689, "PAY"}, {694, "NONE"},
      {695, "SEND"}, {699, "FIX"}, {700, "GNG"}, {701, "TEN"}, {702, "WKR"}, {703, "HIRE"},
      {708, "READ"}, {725, "NEXT"}, {726, "PREV"}, {727, "OPEN"},
  };
  for (const auto& l : kLabels)
    if (l.id == id) return l.label;
  // The number as a caption makes a button without an entry easy to trace back to its id.
  return std::to_string(id);
}

namespace {

// Every pictured button of the panel's lists gets its four frames at its own size.
void DrawButtonPictures(ArtBank& bank, const Inks& inks) {
  // Marks the ids already drawn, counted from kButtonPictureIdFirst. It holds 256 flags, so the
  // ids of pictured buttons must lie within 256 of that first one.
  std::vector<bool> drawn(256, false);
  // The outer table ends with a null pointer, and each list ends with a button whose pointerSprite
  // is 0.
  for (Button* const* list = AllPanelLists; *list; ++list)
    for (const Button* b = *list; b->pointerSprite != 0; ++b) {
      // Buttons whose sprite is not the picture of their own id are passed over first, and so
      // never reach the flags, where their id might lie outside the range. For an id that occurs
      // in several lists, the first one found decides the size.
      if (b->sprite != ButtonPicture(b->id) || drawn[b->id - kButtonPictureIdFirst]) continue;
      drawn[b->id - kButtonPictureIdFirst] = true;
      const int32_t w = b->placeWidth, h = b->placeHeight;
      const std::string label = ButtonLabel(b->id);
      for (int k = 0; k < 4; ++k) {
        const bool pressed = k & 1, selected = k & 2;
        Canvas c(w, h);
        // A selected button is the same gold whether pressed or not; there the swapped edges and
        // the shifted caption show the difference.
        c.Fill(0, 0, w, h, selected ? inks.Ramp(kHueGold, 8) : inks.Ramp(kHueSky, pressed ? 5 : 7));
        c.Fill(0, 0, w, 1, pressed ? inks.Grey(2) : inks.Grey(13));
        c.Fill(0, 0, 1, h, pressed ? inks.Grey(2) : inks.Grey(13));
        c.Fill(0, h - 1, w, 1, pressed ? inks.Grey(13) : inks.Grey(2));
        c.Fill(w - 1, 0, 1, h, pressed ? inks.Grey(13) : inks.Grey(2));
        const int32_t tw = Canvas::TextWidth(label);
        // A caption that would touch the edges is left out, not cut off. It is centred for letters
        // 7 pixels high and moves a pixel right and down when pressed: on a button 34 by 25, a
        // text 16 wide starts at (9, 9), or (10, 10) when pressed.
        if (tw <= w - 2 && h >= 9)
          c.Text((w - tw) / 2 + (pressed ? 1 : 0), (h - 7) / 2 + (pressed ? 1 : 0), label, inks.Grey(15));
        bank.writer.Set(FrameOf(b->sprite) + k, c.Whole(0, 0));
      }
    }
}

void DrawPanelFrame(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotButt2));
  Inks inks(bank.family);
  Canvas c(kPanelFrameWidth, kPanelFrameHeight);
  const uint8_t bands[6] = {inks.Grey(14), inks.Grey(11), inks.Ramp(kHueSky, 6), inks.Ramp(kHueSky, 5), inks.Grey(5), inks.Grey(2)};
  // Each band lies one pixel further in, so its frame is two pixels smaller both ways to stay
  // centred.
  for (int32_t i = 0; i < 6; ++i) c.Frame(i, i, kPanelFrameWidth - 2 * i, kPanelFrameHeight - 2 * i, bands[i]);
  for (int32_t x : {12, kPanelFrameWidth - 14})
    for (int32_t y : {12, kPanelFrameHeight - 14}) c.Disc(x + 1, y + 1, 2, inks.Ramp(kHueGold, 12));
  bank.writer.Set(FrameOf(kPanelFrame), c.Whole(0, 0));
  // The button pictures go into the same bank as the frame, and so use the same inks.
  DrawButtonPictures(bank, inks);
}

// ---------------------------------------------------------------------------------------------
// MISC (the sprite family: team colour through Green's places).

// What a person carries, 16 x 16: trees as saplings, the tube site as a pipe, the other products
// as parcels of their own colour, sacks, bricks and bars of material, coins banded in the team's
// hue, guns, and a bag of waste.
Canvas CarriedObject(int32_t k, const Inks& inks) {
  Canvas c(16, 16);
  // The tests go up through the ranges of k, and most of them check an upper limit alone, relying
  // on the earlier ones to have taken everything below. A new kind has to be put in at its place
  // in that order.
  if (k >= kProductPineTree1 && k <= kProductAppleTree6) {
    c.Fill(7, 9, 2, 7, inks.Ramp(kHueOrange, 4));
    c.Disc(8, 6, 5, inks.Ramp(k <= kProductPineTree2 ? kHueLeaf : kHueGreen, 7));
    if (k > kProductPineTree2) c.Disc(6, 5, 1, inks.Ramp(kHueRed, 9));
  } else if (k == kProductTubeSite) {
    c.Ellipse(8, 10, 6, 5, inks.Grey(8));
    c.Ellipse(8, 10, 3, 2.5, inks.Grey(2));
  } else if (k < kCarriedMaterialFirst) {
    // The parcel's hue follows from its number, and products 14 apart look alike.
    c.Fill(2, 5, 12, 10, inks.Ramp(k % 14, 8));
    c.Fill(7, 5, 2, 10, inks.Ramp(kHueGold, 12));
    c.Fill(2, 9, 12, 2, inks.Ramp(kHueGold, 12));
  } else if (k == kCarriedMaterialFirst) {  // cement
    c.Ellipse(8, 10, 6, 5, inks.Grey(11));
    c.Fill(5, 8, 6, 2, inks.Grey(6));
  } else if (k == kCarriedMaterialFirst + 1) {  // bricks
    // The middle row is shifted by two pixels, so that the bricks overlap as in a wall.
    for (int32_t row = 0; row < 3; ++row) c.Fill(2 + 2 * (row % 2), 6 + 3 * row, 10, 2, inks.Ramp(kHueRed, 7));
  } else if (k == kCarriedMaterialFirst + 2) {  // steel
    for (int32_t bar = 0; bar < 3; ++bar) c.Line(1, 13 - 2 * bar, 14, 8 - 2 * bar, inks.Grey(9));
  } else if (k < kCarriedMoneyFirst) {  // a crate
    c.Fill(3, 6, 10, 9, inks.Ramp(kHueOrange, 8));
    c.Line(3, 6, 12, 14, inks.Ramp(kHueOrange, 4));
  } else if (k < kCarriedGunFirst) {
    // One hue for each band, indexed from kCarriedMoneyFirst, so there may be at most five kinds
    // between that number and kCarriedGunFirst.
    const int hues[5] = {kHueSky, kHueGreen, kHueRed, kHueBlue, kHueGold};
    for (int32_t coin = 0; coin < 3; ++coin) c.Ellipse(8, 13 - 3 * coin, 5, 2, inks.Ramp(kHueGold, 12 - coin));
    c.Fill(3, 8, 10, 1, inks.Ramp(hues[k - kCarriedMoneyFirst], 8));
  } else if (k < kCarriedBag) {
    // The barrels are 6, 9 and 12 pixels long, and the third ends at column 13; a fourth would run
    // past the canvas.
    const int32_t barrel = 6 + 3 * (k - kCarriedGunFirst);
    c.Fill(2, 9, barrel, 2, inks.Grey(3));
    c.Fill(2, 11, 3, 4, inks.Grey(3));
  } else {
    c.Ellipse(8, 11, 6, 4.5, inks.Grey(2));
    c.Fill(7, 3, 2, 4, inks.Grey(3));
  }
  // One outline for all shapes, drawn inside their edges because some of them reach the border of
  // the canvas.
  c.OutlineInside(inks.Grey(1));
  return c;
}

void DrawMisc(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotMisc));
  Inks inks(bank.family);
  auto set = [&](int32_t id, const Canvas& c, int32_t ax, int32_t ay) { bank.writer.Set(FrameOf(id), c.Whole(ax, ay)); };
  for (int32_t k = 0; k < kRadarBuiltCount; ++k) {
    Canvas c(15, 15);
    // The ring grows from radius 1 to 7 over 19 frames (frame 9 gives 4), then starts again in
    // another team shade for the frames from 19 on. The largest ring, 7.5 with the added half,
    // just fills the canvas of 15.
    double r = 1 + 6.0 * (k % 19) / 18;
    c.Ring(7.5, 7.5, r + 0.5, r + 0.5, 1.2, inks.Team(k < 19 ? 4 : 2));
    c.Disc(7.5, 7.5, 1.5, inks.Team(3));
    set(RadarBuiltFrame(k), c, 7, 7);
  }
  {
    // A tenant vanishing in a puff: a round grey cloud with a lighter middle.
    Canvas c(24, 20);
    c.Disc(12, 11, 9, inks.Grey(9));
    c.Disc(8, 8, 5, inks.Grey(12));
    c.Disc(16, 9, 5, inks.Grey(12));
    c.Disc(12, 12, 4, inks.Grey(14));
    set(kLeavePuffFrame, c, 12, 18);
  }
  for (int32_t k = 0; k < kRadarDestroyedCount; ++k) {
    Canvas c(11, 11);
    // The colour changes on every frame, gold on even ones and red on odd ones, so the cross
    // blinks as the frames are played.
    uint8_t ink = k % 2 ? inks.Ramp(kHueRed, 9) : inks.Ramp(kHueGold, 12);
    c.Line(1, 1, 9, 9, ink);
    c.Line(1, 9, 9, 1, ink);
    set(kRadarDestroyedFirst + k, c, 5, 5);
  }
  // Draws a pair of portrait frames, the plain one at id and the selected one at id + 1. A
  // negative hue asks for the team colour in the middle band.
  auto frame = [&](int32_t id, int hue) {
    for (int selected = 0; selected < 2; ++selected) {
      Canvas c(kPortraitFrameSize, kPortraitFrameSize);
      c.Frame(0, 0, kPortraitFrameSize, kPortraitFrameSize, selected ? inks.Ramp(kHueGold, 13) : inks.Grey(10));
      c.Frame(1, 1, kPortraitFrameSize - 2, kPortraitFrameSize - 2, hue < 0 ? inks.Team(2) : inks.Ramp(hue, 6));
      c.Frame(2, 2, kPortraitFrameSize - 4, kPortraitFrameSize - 4, inks.Grey(2));
      set(id + selected, c, 0, 0);
    }
  };
  for (int32_t t = 0; t < 4; ++t) frame(kPortraitFrameWorker[t], -1);
  frame(kPortraitFrameFixer, -1);
  frame(kPortraitFrameGangster, -1);
  Canvas chosen(kPortraitFrameSize, kPortraitFrameSize), other(kPortraitFrameSize, kPortraitFrameSize);
  chosen.Frame(0, 0, kPortraitFrameSize, kPortraitFrameSize, inks.Ramp(kHueGold, 13));
  chosen.Frame(1, 1, kPortraitFrameSize - 2, kPortraitFrameSize - 2, inks.Ramp(kHueGold, 9));
  other.Frame(0, 0, kPortraitFrameSize, kPortraitFrameSize, inks.Grey(8));
  set(kKindFrameChosen, chosen, 0, 0);
  set(kKindFrameOther, other, 0, 0);
  Canvas badge(12, 12);
  badge.Disc(6, 6, 5.5, inks.Team(3));
  badge.Ring(6, 6, 5.8, 5.8, 1, inks.Grey(1));
  set(kPortraitBadge, badge, 0, 0);
  // Painted from back to front: shoulders in the team colour, tie, head, hair, face and hat. The
  // tie has to come before the head, which covers its upper end, and the hat after the hair. A
  // negative hair falls back to the orange ramp.
  auto portrait = [&](int32_t id, int hair, bool hat, bool tie) {
    Canvas c(kPortraitSize, kPortraitSize);
    c.Fill(0, 0, kPortraitSize, kPortraitSize, inks.Grey(5));
    c.Ellipse(19, 36, 15, 10, inks.Team(2));
    if (tie) c.Fill(18, 27, 3, 10, inks.Team(4));
    c.Disc(19, 17, 9, inks.Ramp(kHueOrange, 12));
    c.Fill(10, 7, 19, 5, inks.Ramp(hair < 0 ? kHueOrange : hair, 3));
    c.Fill(14, 15, 3, 3, inks.Grey(1));
    c.Fill(22, 15, 3, 3, inks.Grey(1));
    c.Fill(15, 22, 9, 1, inks.Ramp(kHueRed, 5));
    if (hat) {
      c.Fill(8, 6, 23, 3, inks.Grey(2));
      c.Fill(12, 1, 15, 6, inks.Grey(2));
    }
    set(id, c, 0, 0);
  };
  const int hairs[4] = {kHueOrange, kHueGold, kHueRed, -1};
  for (int32_t t = 0; t < 4; ++t) portrait(kPortraitWorker[t], hairs[t], false, false);
  portrait(kPortraitOther, kHueOrange, false, false);
  portrait(kPortraitFixer, kHueGold, true, false);
  portrait(kPortraitGangster, kHueOrange, true, true);
  Canvas bar(14, 38);
  bar.Frame(0, 0, 14, 38, inks.Grey(10));
  bar.Frame(1, 1, 12, 36, inks.Grey(3));
  set(kBarFrame, bar, 0, 0);
  Canvas iconFrame(36, 36);
  iconFrame.Frame(0, 0, 36, 36, inks.Grey(10));
  iconFrame.Frame(1, 1, 34, 34, inks.Grey(3));
  set(kIconFrame, iconFrame, 0, 0);
  Canvas locked(32, 32);
  locked.Ring(16, 12, 8, 8, 3, inks.Grey(9));
  // The body covers the lower part of the ring, which leaves a closed shackle above it.
  locked.Fill(6, 13, 21, 16, inks.Ramp(kHueGold, 9));
  locked.Fill(15, 18, 3, 6, inks.Grey(1));
  locked.OutlineInside(inks.Grey(2));
  set(kLockedPicture, locked, 0, 0);
  Canvas carried(12, 12);
  carried.Fill(1, 3, 10, 8, inks.Ramp(kHueOrange, 9));
  carried.OutlineInside(inks.Grey(2));
  set(kCarriedBadge, carried, 0, 0);
  // The position in this list is the state's number, so the order must match the ids that follow
  // kStateIconFirst.
  const char* states[kStateIconCount] = {"Zz", ">>", "W", "!!", "<<", "KO", "[]", "H", "+", "#", "X"};
  for (int32_t k = 0; k < kStateIconCount; ++k) {
    Canvas c(kIconSize, kIconSize);
    c.Fill(0, 0, kIconSize, kIconSize, inks.Ramp((k * 3) % 14, 4));
    c.Frame(0, 0, kIconSize, kIconSize, inks.Grey(2));
    int32_t w = Canvas::TextWidth(states[k], 2);
    c.Text((kIconSize - w) / 2, 9, states[k], inks.Grey(15), 2);
    set(kStateIconFirst + k, c, 0, 0);
  }
  for (int32_t e = 0; e < kEffectCount; ++e) {
    // All the effects share one canvas size and one anchor at (20, 38), the foot of the flames, so
    // that they can be swapped without moving the point they are printed at.
    Canvas c(40, 40);
    if (e < 6) {  // explosion stages
      // The blast grows by 3 per stage from 4 to 19, which still fits around the centre of a
      // canvas of 40. The bright core keeps to six tenths of it.
      double r = 4 + 3 * e;
      c.Disc(20, 20, r, inks.Ramp(kHueOrange, 9));
      c.Disc(20, 20, r * 0.6, inks.Ramp(kHueGold, 13));
    } else if (e < 10) {  // fires
      int32_t k = e - 6;
      // The outer tip sways by two pixels on alternate frames, and both tips sink by one per frame
      // while the base stays on row 38.
      c.Polygon({{10, 38}, {30, 38}, {20.0 + (k % 2) * 2, 10.0 + k}}, inks.Ramp(kHueOrange, 8));
      c.Polygon({{14, 38}, {26, 38}, {20, 20.0 + k}}, inks.Ramp(kHueGold, 13));
    } else if (e < 14) {  // smoke
      int32_t k = e - 10;
      // Three puffs, each higher and larger than the last, and the whole column climbs two pixels
      // per frame. At the last step the top puff is at row 10 with radius 7.
      for (int32_t j = 0; j < 3; ++j) c.Disc(20 + (j - 1) * 5, 30 - 7 * j - 2 * k, 5 + j, inks.Grey(9 + j));
    } else if (e < 18) {  // splashes
      int32_t k = e - 14;
      for (int32_t j = 0; j < 6; ++j) {
        double a = j * kPi / 3;
        // Six drops on a flattened ring that widens from 4 by 2 to 13 by 5, as if spreading over
        // the water's surface.
        c.Disc(20 + std::cos(a) * (4 + 3 * k), 30 + std::sin(a) * (2 + k), 1.5, inks.Ramp(kHueSky, 11));
      }
    } else {  // sparkles
      int32_t k = e - 18;
      for (int32_t j = 0; j < 4; ++j) {
        // Four arms a quarter turn apart; each frame turns them by 0.3 radians and makes them a
        // pixel longer.
        double a = j * kPi / 2 + k * 0.3;
        c.Line(20, 20, 20 + std::cos(a) * (3 + k), 20 + std::sin(a) * (3 + k), inks.Ramp(kHueGold, 14));
      }
    }
    c.OutlineOutside(inks.Grey(2));
    set(kEffectFirst + e, c, 20, 38);
  }
  Canvas stamp(56, 24);
  stamp.Frame(0, 0, 56, 24, inks.Ramp(kHueRed, 7));
  stamp.Frame(2, 2, 52, 20, inks.Ramp(kHueRed, 7));
  stamp.Text(28 - Canvas::TextWidth("URGENT") / 2, 8, "URGENT", inks.Ramp(kHueRed, 7));
  set(kUrgentStamp, stamp, 0, 0);
  Canvas emblem(40, 40);
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart and alternately 18 and 8 from the centre, make a star of five
    // tips. Starting at minus a quarter turn puts the first tip straight up, at (20, 2).
    double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 8 : 18;
    star.push_back({20 + r * std::cos(a), 20 + r * std::sin(a)});
  }
  emblem.Polygon(star, inks.Ramp(kHueGold, 12));
  emblem.PolygonOutline(star, inks.Grey(2));
  set(kMissionEmblem, emblem, 20, 20);
  // Anchored at the middle of the bottom row, so that objects of different heights rest on the
  // same point.
  for (int32_t k = 0; k < kProductTypeCount; ++k) set(CarriedObjectPicture(k), CarriedObject(k, inks), 8, 15);
}

}  // namespace

// Each step asks art for the banks it fills and leaves nothing for the next one but what it has
// put into art.
void DrawInterfaceBanks(SpriteArt& art) {
  DrawPointers(art);
  DrawHelpBox(art);
  DrawPopupFrame(art);
  DrawSlider(art);
  DrawStatus(art);
  DrawStatus2(art);
  DrawButtons(art);
  DrawPanelFrame(art);
  DrawPopupBanks(art);
  DrawMisc(art);
}

// Reads the finished pop-up banks back through the platform's own loader and checks that each has
// its round faces and its tile in the right size. It stops at the first wrong frame and describes
// it in why, which is left untouched when all is well. It needs the files to have been written to
// DataDir beforehand, and it uses the pop-up slot while it runs.
bool CheckPopupBanks(std::string& why) {
  for (const char* file : kPopupBanks) {
    void* data = LoadFile(DataDir, file, nullptr, 0);
    RegisterSpriteBank(data, SpriteId(kSlotPopup, 0), 0, kPopupPaletteTable, -1, -1);
    for (int32_t frame = 0; frame <= FrameOf(kPopupBankTile); ++frame) {
      // The count is checked first, so that a frame beyond the end of a short bank is never asked
      // for.
      const uint8_t* f = SpriteSlots[kSlotPopup].count > static_cast<uint32_t>(frame)
                             ? GetSpriteFrame(SpriteId(kSlotPopup, frame))
                             : nullptr;
      // A missing frame gets an empty header, so there is something to compare even without data.
      FrameHeader h = f ? ReadFrameHeader(f) : FrameHeader{};
      // The tile is the last frame checked, and all the frames before it must be faces, so a gap
      // in the numbering would count as an error.
      int32_t size = frame == FrameOf(kPopupBankTile) ? kPopupTileSize : kRoundButtonSize;
      if (!f || h.w != size || h.h != size) {
        // The bank is released on this early way out as well as after a good check, so that it
        // does not stay registered in the slot.
        FreeSpriteBank(data);
        why = std::string(file) + ": frame " + std::to_string(frame) + " is missing or not " +
              std::to_string(size) + " square";
        return false;
      }
    }
    // Released before the next round, because the next bank is registered in the same slot.
    FreeSpriteBank(data);
  }
  return true;
}

}  // namespace tools
