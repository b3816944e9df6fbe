// The characters that are no people: the dog, the cockroach, and the objects that act as
// characters (brazier, bomb, police beacon, bribe, dummy). Each reads the poses its own way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"

namespace tools {
namespace {

using anim::Pose;

// What one drawing works with: canvas, inks and view. Points are given as f, l and u, meaning
// forward, sideways and up from the figure's anchor, and v turns them into canvas pixels. The
// canvas and inks are held by reference, so a Ctx must not outlive the DrawCreature call that
// makes it.
struct Ctx {
  Canvas& c;
  const Inks& inks;
  View v;
  Point At(double f, double l, double u) const { return v.At(f, l, u); }
  // Only the two ends go through the view; r is used as it is, so a segment has the same thickness
  // whichever way it points.
  void Seg(double f0, double l0, double u0, double f1, double l1, double u1, double r, uint8_t colour) {
    Point a = At(f0, l0, u0), b = At(f1, l1, u1);
    Stroke(c, a.x, a.y, b.x, b.y, r, colour);
  }
};

// A dog: body along the facing, four legs, head, ears, tail and the team's collar.
void Dog(Ctx& x, Pose pose) {
  // These values are the dog standing still, and a pose changes just what it needs, so kWalkB and
  // the poses not listed keep the plain stand. legSwing holds angles from straight down, positive
  // forward: 0 and 1 are the forelegs, 2 and 3 the hind legs, and 0 and 3 are painted on the far
  // side.
  double pitch = 0, bodyU = 6.5, headU = 9.5, headF = 6.5, tail = 0.8, legSwing[4] = {0, 0, 0, 0};
  bool mouth = false, lying = false, sitting = false, headDown = false;
  switch (pose) {
    case anim::kStandAlt: tail = 1.4; headF = 6.0; break;
    // The two far legs, 0 and 3, swing forward while the near ones, 1 and 2, go back; kWalkC swaps
    // the signs and kWalkB lies between them.
    case anim::kWalkA: legSwing[0] = 0.35, legSwing[1] = -0.35, legSwing[2] = -0.35, legSwing[3] = 0.35; break;
    case anim::kWalkB: break;
    case anim::kWalkC: legSwing[0] = -0.35, legSwing[1] = 0.35, legSwing[2] = 0.35, legSwing[3] = -0.35; break;
    case anim::kRunA: legSwing[0] = legSwing[1] = 0.8, legSwing[2] = legSwing[3] = -0.8, bodyU = 6.0; tail = 0.3; break;
    case anim::kRunB: legSwing[0] = legSwing[1] = -0.4, legSwing[2] = legSwing[3] = 0.4, bodyU = 7.0; tail = 0.3; break;
    case anim::kRaise: pitch = 0.45; legSwing[0] = legSwing[1] = 1.0; bodyU = 7.5; mouth = true; break;
    case anim::kStrike: pitch = -0.2; headF = 8.0; headU = 7.5; legSwing[0] = legSwing[1] = 0.6; mouth = true; break;
    case anim::kRecoil: pitch = 0.25; headF = 5.0; headU = 11.0; mouth = true; tail = -0.3; break;
    case anim::kCrouch: headDown = true; headU = 4.0; headF = 7.0; bodyU = 5.5; break;
    case anim::kFallen: lying = true; break;
    case anim::kRising: sitting = true; break;
    case anim::kArmsUp: sitting = true; legSwing[0] = legSwing[1] = 1.3; headU = 12.5; break;
    case anim::kSpecialA: headU = 11.0; headF = 6.0; mouth = true; tail = 1.2; break;
    case anim::kSpecialB: tail = 0.2; headF = 6.0; break;
    default: break;
  }
  uint8_t coat = x.inks.Ramp(kHueOrange, 6), dark = x.inks.Ramp(kHueOrange, 4), nose = x.inks.Grey(1);
  uint8_t collar = x.inks.Team(2);
  // A lying dog uses none of the joints worked out below, so it is painted whole here and needs
  // its own outline before returning.
  if (lying) {
    x.Seg(-4.5, 0, 2.5, 4.5, 0, 2.5, 2.6, coat);
    for (double f : {-3.5, 3.5}) x.Seg(f, 2.0, 1.2, f + 3.5, 3.5, 0.8, 0.9, dark);
    x.Seg(6.0, 0, 2.5, 9.0, 0, 2.2, 1.9, coat);
    x.Seg(9.0, 0, 2.2, 10.5, 0, 2.0, 1.0, dark);
    x.Seg(-4.5, 0, 2.5, -7.5, 1.0, 1.5, 0.7, dark);
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  double back = -4.5, front = 4.0;
  if (sitting) pitch = 0.7;
  // The body runs from f -4.5 to 4.0 and turns about f 0 by the pitch. In kRaise, with pitch 0.45
  // and bodyU 7.5, the shoulders land near f 3.6, 9.2 up, and the hind end near f -4.1, 5.5 up.
  auto bodyAt = [&](double t) {  // t -1 hind to 1 shoulders
    double f = t * (front - back) / 2 + (front + back) / 2;
    return std::pair<double, double>{f * std::cos(pitch), bodyU + f * std::sin(pitch) - (sitting ? -1.0 : 0)};
  };
  // Plain variables: the leg lambda captures them, which structured bindings don't allow in C++20.
  auto [hf0, hu0] = bodyAt(-1);
  auto [sf0, su0] = bodyAt(1);
  double hf = hf0, hu = hu0, sf = sf0, su = su0;
  // A sitting body has fixed ends that replace the ones from bodyAt; legs, tail, neck and head all
  // hang from these four numbers.
  if (sitting) hu = 3.0, su = 8.5, hf = -2.5, sf = 1.5;
  // A leg starts 1.5 below the body line and is longer than its way to the ground: with the body
  // at 6.5 it starts at 5.0 and is 6.0 long, so hanging straight it would end at -1.0. The clamp
  // to 0.4 plants that foot on the ground, while a leg swung far out, as in kRunA, ends above it.
  auto leg = [&](int i, double side, bool behind) {
    bool fore = i < 2;
    double f0 = fore ? sf : hf, u0 = fore ? su - 1.5 : hu - 1.5;
    double a = legSwing[i];
    double len = fore ? (sitting && pose == anim::kArmsUp ? 4.0 : su - 0.5) : (sitting ? 2.5 : hu - 0.5);
    // A sitting dog's hind legs lie almost flat: from 1.5 up, a length of 2.5 at angle 1.4 ends
    // about 1.1 up and 2.5 further forward.
    if (!fore && sitting) a = 1.4;
    double f1 = f0 + std::sin(a) * len, u1 = u0 - std::cos(a) * len;
    uint8_t col = behind ? dark : coat;
    x.Seg(f0, side, u0, f1, side, std::max(0.4, u1), 0.9, col);
  };
  // Far legs, tail, body, near legs, head.
  leg(0, -1.3, true);
  leg(3, -1.3, true);
  x.Seg(hf - 0.5, 0, hu + 0.5, hf - 0.5 - 2.5 * std::cos(tail), 0, hu + 0.5 + 3.0 * std::sin(tail), 0.7, dark);
  x.Seg(hf, 0, hu, sf, 0, su, 2.4, coat);
  x.Seg(hf + 1, 0, hu + 1.8, sf - 1, 0, su + 1.8, 0.8, dark);
  // Later strokes cover earlier ones, so the near legs must follow the body to stand in front of
  // it, as the far legs must come before it.
  leg(1, 1.3, false);
  leg(2, 1.3, false);
  double nf = sf + 1.0, nu = su + 1.5;
  double head_f = sitting ? sf + 1.5 : headF * std::cos(pitch);
  // The head follows half of the body's tilt: in kRaise it rises from 9.5 to about 10.9.
  double head_u = sitting ? headU + 2.0 : headU + headF * std::sin(pitch) * 0.5;
  // With the head down its height is taken straight from the pose, 4.0, and the snout dips a
  // further 1.5, which leaves its tip 1.5 above the ground.
  if (headDown) head_u = headU;
  x.Seg(nf, 0, nu, head_f, 0, head_u, 1.6, coat);
  Point collarAt = x.At((nf + head_f) / 2, 0.0, (nu + head_u) / 2);
  x.c.Disc(collarAt.x, collarAt.y, 1.2, collar);
  x.Seg(head_f, 0, head_u, head_f + 0.5, 0, head_u, 2.0, coat);
  double snoutDown = headDown ? -1.5 : 0;
  x.Seg(head_f + 1.5, 0, head_u - 0.5, head_f + 3.5, 0, head_u - 1.0 + snoutDown, 1.1, coat);
  Point noseAt = x.At(head_f + 3.9, 0, head_u - 0.8 + snoutDown);
  x.c.Put(static_cast<int32_t>(noseAt.x), static_cast<int32_t>(noseAt.y), nose);
  if (mouth) {
    Point m = x.At(head_f + 2.8, 0, head_u - 2.4 + snoutDown);
    x.c.Put(static_cast<int32_t>(m.x), static_cast<int32_t>(m.y), x.inks.Ramp(kHueRed, 6));
  }
  x.Seg(head_f - 0.8, -0.8, head_u + 1.5, head_f - 1.5, -0.8, head_u + 3.0, 0.8, dark);
  if (!x.v.back) {
    Point eye = x.At(head_f + 1.2, 0.8, head_u + 0.6);
    x.c.Put(static_cast<int32_t>(eye.x), static_cast<int32_t>(eye.y), nose);
  }
  // The outline goes around what has been painted so far, so a new part of the dog has to be added
  // above this call.
  x.c.OutlineOutside(x.inks.Grey(1));
}

void Cockroach(Ctx& x, Pose pose) {
  constexpr double k = 1.35;  // drawn at this size
  // Scales the radii along with the points, so the coordinates below are all in the unscaled size
  // and the insect is resized by k alone.
  auto seg = [&x](double f0, double l0, double u0, double f1, double l1, double u1, double r, uint8_t colour) {
    x.Seg(f0 * k, l0 * k, u0 * k, f1 * k, l1 * k, u1 * k, r * k, colour);
  };
  uint8_t shell = x.inks.Ramp(kHueOrange, 3), hi = x.inks.Ramp(kHueOrange, 6), legs = x.inks.Ramp(kHueOrange, 1);
  // Legs and feelers have two positions, chosen by whether the pose's number is odd, so poses that
  // should look like steps need numbers of different parity.
  int step = static_cast<int>(pose) % 2;
  double raise = pose == anim::kRaise || pose == anim::kArmsUp || pose == anim::kRecoil ? 1.5 : 0;
  if (pose == anim::kFallen) {
    seg(-3, 0, 1.5, 3, 0, 1.5, 1.8, shell);
    for (double f : {-2.0, 0.0, 2.0})
      for (double l : {-1.0, 1.0}) seg(f, l, 2.5, f + 0.5, l * 1.6, 4.5, 0.4, legs);
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  for (double f : {-2.0, 0.0, 2.0})
    for (double l : {-1.0, 1.0}) {
      // The middle leg of one side moves with the front and hind legs of the other, three forward
      // while three go back, and step swaps the two sets. The exact comparison with 0.0 is sound
      // because f comes straight from the list.
      double swing = ((f == 0.0) == (l > 0) ? 1 : -1) * (step ? 0.8 : -0.8);
      seg(f, l * 0.8, 1.0, f + swing, l * 2.6, 0.0, 0.45, legs);
    }
  // raise is added to the front end only, so the body tips up about its tail.
  seg(-3.2, 0, 1.6, 2.6, 0, 1.6 + raise, 1.8, shell);
  seg(-2.0, 0, 2.6, 1.5, 0, 2.6 + raise, 0.6, hi);
  if (pose == anim::kSpecialA || pose == anim::kSpecialB) {
    double spread = pose == anim::kSpecialA ? 1.8 : 2.6;
    for (double l : {-spread, spread}) seg(1.0, 0, 2.8 + raise, -3.5, l, 3.5 + raise, 0.9, x.inks.Ramp(kHueOrange, 8));
  }
  seg(2.8, 0, 1.6 + raise, 4.0, 0, 1.6 + raise * 1.3, 1.0, legs);
  for (double l : {-0.6, 0.6}) seg(4.0, l, 2.0 + raise, 6.0, l * 3 + (step ? 0.5 : -0.5), 3.5 + raise, 0.35, legs);
  x.c.OutlineOutside(x.inks.Grey(0));
}

// variant picks the shape of the flame and also indexes lean after a remainder, so it must not be
// negative.
void Flames(Ctx& x, double f, double u, double size, int variant) {
  uint8_t red = x.inks.Ramp(kHueRed, 8), orange = x.inks.Ramp(kHueOrange, 10), gold = x.inks.Ramp(kHueGold, 13);
  const double lean[4] = {0.0, 1.0, -0.8, 0.5};
  Point base = x.At(f, 0, u);
  // The height is 0.85, 1.15, 1.05 or 0.95 of size * 1.6 for variants 0 to 3. A flame of size 8.5
  // is thus about 11.6, 15.6, 14.3 or 12.9 high, and it jumps about instead of growing steadily.
  double h = size * 1.6 * (1.0 + 0.15 * ((variant * 3) % 4 - 1.5) / 1.5);
  double tip = lean[variant % 4];
  x.c.Polygon({{base.x - size * 0.55, base.y}, {base.x + size * 0.55, base.y}, {base.x + tip, base.y - h}}, red);
  // Painted from the widest to the narrowest, each tongue over the last; the orange tip leans
  // against the red one, which makes the fire flicker.
  x.c.Polygon({{base.x - size * 0.35, base.y}, {base.x + size * 0.35, base.y}, {base.x - tip * 0.6, base.y - h * 0.75}}, orange);
  x.c.Polygon({{base.x - size * 0.18, base.y}, {base.x + size * 0.18, base.y}, {base.x + tip * 0.3, base.y - h * 0.45}}, gold);
  if (variant % 2) x.c.Disc(base.x - tip * 2, base.y - h - 2, 0.7, orange);
}

void Brazier(Ctx& x, Pose pose) {
  uint8_t iron = x.inks.Grey(4), ironDark = x.inks.Grey(2), band = x.inks.Team(2);
  int variant = static_cast<int>(pose) % 4;
  if (pose == anim::kFallen || pose == anim::kRising) {
    // The tilt is measured from upright: at 1.4 the bowl's far end is about 2.9 up, nearly flat,
    // and at 0.7 about 7.6 up, close to where the flames of kRising start.
    double tilt = pose == anim::kFallen ? 1.4 : 0.7;
    Point a = x.At(0, 0, 1.5), b = x.At(8 * std::sin(tilt), 0, 1.5 + 8 * std::cos(tilt));
    Stroke(x.c, a.x, a.y, b.x, b.y, 4.0, iron);
    Stroke(x.c, a.x, a.y, b.x, b.y, 1.0, band);
    for (int i = 0; i < 4; ++i) {
      Point e = x.At(9.5 + i * 1.5, (i % 2 ? 1.5 : -1.5), 0.5);
      x.c.Disc(e.x, e.y, 0.9, x.inks.Ramp(i % 2 ? kHueOrange : kHueRed, 9));
    }
    if (pose == anim::kRising) Flames(x, 6.5, 8.0, 4.0, variant);
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  for (double l : {-2.5, 2.5}) x.Seg(0, l * 0.6, 8.0, 0, l, 0.0, 0.6, ironDark);
  x.Seg(0, 0, 8.0, -2.5, 0, 0.0, 0.6, ironDark);
  Point bottom = x.At(0, 0, 8.0), top = x.At(0, 0, 14.0);
  x.c.Polygon({{bottom.x - 3.5, bottom.y}, {bottom.x + 3.5, bottom.y}, {top.x + 5.5, top.y}, {top.x - 5.5, top.y}}, iron);
  x.c.Fill(static_cast<int32_t>(top.x - 4), static_cast<int32_t>(top.y + 2), 9, 1, band);
  x.c.Ellipse(top.x, top.y, 5.5, 1.6, ironDark);
  double size = pose == anim::kCrouch ? 2.5 : pose == anim::kRecoil ? 10.0 : pose == anim::kStandAlt ? 7.0 : 8.5;
  if (pose == anim::kSpecialA || pose == anim::kSpecialB) size = 9.0;
  Flames(x, 0, 14.5, size, variant);
  if (pose == anim::kCrouch)
    for (int i = 0; i < 3; ++i) x.c.Put(static_cast<int32_t>(top.x - 2 + 2 * i), static_cast<int32_t>(top.y), x.inks.Ramp(kHueRed, 9));
  x.c.OutlineOutside(x.inks.Grey(1));
}

void Bomb(Ctx& x, Pose pose) {
  bool rolled = pose == anim::kFallen;
  Point centre = x.At(0, 0, 5.0);
  x.c.Disc(centre.x, centre.y, 5.0, x.inks.Grey(2));
  x.c.Disc(centre.x - 1.8, centre.y - 1.8, 1.3, x.inks.Grey(7));
  x.c.Fill(static_cast<int32_t>(centre.x - 4), static_cast<int32_t>(centre.y + 1), 9, 1, x.inks.Team(2));
  // Offsets from the centre are in canvas pixels, where y grows downwards, so -5.5 puts the fuse
  // on top; a rolled bomb has it out to the right instead.
  double fx = rolled ? 5.5 : 2.0, fy = rolled ? 0.0 : -5.5;
  Point cap{centre.x + fx * 0.7, centre.y + fy * 0.85};
  x.c.Fill(static_cast<int32_t>(cap.x) - 1, static_cast<int32_t>(cap.y) - 1, 2, 2, x.inks.Grey(5));
  int phase = static_cast<int>(pose) % 4;
  Point end{cap.x + (rolled ? 3.0 : 1.5), cap.y - (rolled ? 0.5 : 3.0)};
  x.c.Line(cap.x, cap.y, end.x, end.y, x.inks.Ramp(kHueOrange, 6));
  // The outline comes before the spark, which would otherwise get a dark rim as well.
  x.c.OutlineOutside(x.inks.Grey(0));
  // The spark's radius goes through 1.0, 1.45, 1.9 and 2.35 with the phase, and the four bits
  // around it turn by 0.4 each time.
  double spark = 1.0 + phase * 0.45;
  x.c.Disc(end.x, end.y - 0.5, spark, x.inks.Ramp(kHueOrange, 10));
  x.c.Disc(end.x, end.y - 0.5, spark * 0.5, x.inks.Ramp(kHueGold, 14));
  for (int k = 0; k < 4; ++k) {
    double a = k * 1.57 + phase * 0.4;
    x.c.Put(static_cast<int32_t>(end.x + std::cos(a) * (spark + 1.5)), static_cast<int32_t>(end.y - 0.5 + std::sin(a) * (spark + 1.5)),
            x.inks.Ramp(kHueGold, 13));
  }
}

void Beacon(Ctx& x, Pose pose) {
  bool lit = pose == anim::kSpecialA || pose == anim::kSpecialB || pose == anim::kArmsUp || pose == anim::kRecoil ||
             static_cast<int>(pose) % 2 == 1;
  uint8_t post = x.inks.Grey(13), stripe = x.inks.Ramp(kHueBlue, 4);
  uint8_t lamp = x.inks.Team(lit ? 4 : 1), housing = x.inks.Grey(3);
  if (pose == anim::kFallen) {
    x.Seg(-10, 0, 1.2, 8, 0, 1.2, 1.1, post);
    for (double f = -8; f < 8; f += 4) x.Seg(f, 0, 1.2, f + 1.5, 0, 1.2, 1.1, stripe);
    Point l = x.At(10, 0, 1.8);
    x.c.Ellipse(l.x, l.y, 2.4, 2.0, lamp);
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  double lean = pose == anim::kRising ? 0.5 : pose == anim::kCrouch ? 0.2 : 0;
  Point foot = x.At(0, 0, 0);
  x.c.Ellipse(foot.x, foot.y, 3.5, 1.5, housing);
  Point top = x.At(24 * std::sin(lean), 0, 24 * std::cos(lean));
  Stroke(x.c, foot.x, foot.y - 1, top.x, top.y, 0.8, post);
  for (int i = 0; i < 5; ++i) {
    // Five stripes start at 0.10, 0.28, 0.46, 0.64 and 0.82 of the post and are 0.08 long, so the
    // last ends at 0.90, short of the lamp.
    double t = 0.1 + i * 0.18;
    Point a{foot.x + (top.x - foot.x) * t, foot.y - 1 + (top.y - foot.y + 1) * t};
    Point b{foot.x + (top.x - foot.x) * (t + 0.08), foot.y - 1 + (top.y - foot.y + 1) * (t + 0.08)};
    Stroke(x.c, a.x, a.y, b.x, b.y, 0.8, stripe);
  }
  x.c.Fill(static_cast<int32_t>(top.x) - 2, static_cast<int32_t>(top.y) - 1, 5, 2, housing);
  x.c.Ellipse(top.x + 0.5, top.y - 3.5, 2.5, 3.0, lamp);
  x.c.Put(static_cast<int32_t>(top.x), static_cast<int32_t>(top.y) - 5, x.inks.Team(lit ? 4 : 2));
  x.c.OutlineOutside(x.inks.Grey(1));
  // The six rays are drawn after the outline to stay free of a rim; they start 4.5 from the lamp's
  // middle, which leaves a gap around it.
  if (lit)
    for (int k = 0; k < 6; ++k) {
      double a = k * 1.047 + 0.3;
      x.c.Line(top.x + 0.5 + std::cos(a) * 4.5, top.y - 3.5 + std::sin(a) * 4.5, top.x + 0.5 + std::cos(a) * 6.5,
               top.y - 3.5 + std::sin(a) * 6.5, x.inks.Team(4));
    }
}

void Bribe(Ctx& x, Pose pose) {
  uint8_t bag = x.inks.Ramp(kHueGold, 7), bagDark = x.inks.Ramp(kHueGold, 5), sign = x.inks.Ramp(kHueGreen, 5);
  if (pose == anim::kFallen) {
    Point c = x.At(0, 0, 3.0);
    x.c.Ellipse(c.x, c.y, 5.5, 3.0, bag);
    for (int i = 0; i < 3; ++i) x.c.Ellipse(c.x + 6 + i * 2.5, c.y + 2 - (i % 2), 1.4, 0.8, x.inks.Ramp(kHueGold, 12));
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  double squash = pose == anim::kCrouch ? 0.85 : 1.0;
  // The centre's height equals the bag's upright radius, 5.0 or 4.25 when squashed, so the bottom
  // stays on the ground; change both together.
  Point c = x.At(0, 0, 5.0 * squash);
  x.c.Ellipse(c.x, c.y, 5.5, 5.0 * squash, bag);
  x.c.Ellipse(c.x + 1.5, c.y + 1, 3.0, 3.2 * squash, bagDark);
  x.c.Ellipse(c.x, c.y - 5.5 * squash, 2.2, 1.4, bag);
  x.c.Fill(static_cast<int32_t>(c.x) - 2, static_cast<int32_t>(c.y - 4.5 * squash), 5, 1, x.inks.Ramp(kHueOrange, 3));
  x.c.Text(static_cast<int32_t>(c.x) - 2, static_cast<int32_t>(c.y) - 3, "$", sign);
  x.c.OutlineOutside(x.inks.Grey(1));
  if (pose == anim::kSpecialA || pose == anim::kSpecialB) {
    double gx = c.x + (pose == anim::kSpecialA ? 3.5 : -3.0), gy = c.y - 4;
    uint8_t white = x.inks.Grey(15);
    x.c.Line(gx - 2.5, gy, gx + 2.5, gy, white);
    x.c.Line(gx, gy - 2.5, gx, gy + 2.5, white);
  }
}

// A practice dummy: a sack on a post with cross arms.
void Dummy(Ctx& x, Pose pose) {
  uint8_t straw = x.inks.Ramp(kHueGold, 9), sack = x.inks.Ramp(kHueOrange, 7), post = x.inks.Ramp(kHueOrange, 3);
  if (pose == anim::kFallen) {
    x.Seg(-9, 0, 1.2, 6, 0, 1.2, 0.8, post);
    x.Seg(-4, 0, 2.5, 4, 0, 2.5, 3.0, sack);
    Point h = x.At(8, 0, 2.5);
    x.c.Disc(h.x, h.y, 2.8, straw);
    x.c.OutlineOutside(x.inks.Grey(1));
    return;
  }
  // Poses without a lean of their own rock by -0.08, 0 or 0.08, by the remainder of the pose's
  // number.
  double wobble = pose == anim::kRecoil ? -0.35 : pose == anim::kStrike ? 0.3 : (static_cast<int>(pose) % 3 - 1) * 0.08;
  // Gives a point u along the leaning post, so the foot stays on the anchor while the rest swings:
  // in kRecoil the head, 22 along, moves about 7.5 back and comes down to 20.7.
  auto at = [&](double u, double l = 0) { return x.At(u * std::sin(wobble), l, u * std::cos(wobble)); };
  Point a = at(0), b = at(14);
  Stroke(x.c, a.x, a.y, b.x, b.y, 0.8, post);
  Point c0 = at(9), c1 = at(17);
  Stroke(x.c, c0.x, c0.y, c1.x, c1.y, 3.2, sack);
  Point l = at(16, -5), r = at(16, 5);
  Stroke(x.c, l.x, l.y, r.x, r.y, 0.9, post);
  Point h = at(22);
  x.c.Disc(h.x, h.y, 3.0, straw);
  if (!x.v.back) {
    x.c.Put(static_cast<int32_t>(h.x), static_cast<int32_t>(h.y - 0.5), x.inks.Grey(2));
    x.c.Put(static_cast<int32_t>(h.x + 2), static_cast<int32_t>(h.y - 0.5), x.inks.Grey(2));
  }
  x.c.Fill(static_cast<int32_t>(c0.x) - 2, static_cast<int32_t>((c0.y + c1.y) / 2), 5, 1, x.inks.Team(2));
  x.c.OutlineOutside(x.inks.Grey(1));
}

}  // namespace

void DrawCreature(FigureCanvas& f, const Inks& inks, int type, Pose pose, bool back) {
  Ctx x{f.canvas, inks, View{static_cast<double>(f.ax), static_cast<double>(f.ay), back}};
  switch (type) {
    case kCharDog: Dog(x, pose); break;
    case kCharCockroach: Cockroach(x, pose); break;
    case kCharBrazier: Brazier(x, pose); break;
    case kCharBomb: Bomb(x, pose); break;
    case kCharBeacon: Beacon(x, pose); break;
    case kCharBribe: Bribe(x, pose); break;
    // Any type not named above is drawn as a dummy, so a new creature needs its own case here.
    default: Dummy(x, pose); break;
  }
}

}  // namespace tools
