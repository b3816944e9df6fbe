// The tools and weapons in the hands of workers, gangsters and fixers, the things others carry,
// and the holders' stances in the six tool poses.
#include <algorithm>
#include <cmath>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"

namespace tools {

// Every part of a tool is given in a local frame that starts at the hand (x, y): a distance along
// the tool and one across it. Parts are painted in the order written, so later ones cover earlier
// ones. A case that sets `muzzle` decides where the flash begins; the others leave it at the hand.
// An unlisted tool number draws nothing.
void DrawTool(Canvas& c, const Inks& inks, const Held& h, double x, double y, bool back) {
  // The direction of the tool on the canvas.
  double sx = std::sin(h.angle) * 0.894, sy = std::sin(h.angle) * (back ? -0.447 : 0.447) + std::cos(h.angle);
  // The foreshortened direction changes length with the angle: seen from the front, 0.785 radians
  // gives about (0.63, 1.02), which is 1.2 long. Dividing by the length keeps a tool equally long
  // in pixels at every angle.
  double n = std::hypot(sx, sy);
  // Guards the division below; a direction without length falls back to straight down, the same as
  // angle 0.
  if (n < 1e-6) sx = 0, sy = 1, n = 1;
  sx /= n, sy /= n;
  double px = -sy, py = sx;  // across it
  // Shifts the hand point itself, so the whole tool and its flash move together by half a pixel
  // right and up.
  if (h.jolt) x += 0.5, y -= 0.5;
  // Positive `across` lies below a tool that points to the right: there s is about (0.89, 0.45)
  // and p is (-0.45, 0.89). That is why the pistol's grip, from 1.3 to 0 across, hangs under its
  // barrel.
  auto at = [&](double along, double across) { return Point{x + sx * along + px * across, y + sy * along + py * across}; };
  auto line = [&](double a0, double c0, double a1, double c1, double r, uint8_t colour) {
    Point p = at(a0, c0), q = at(a1, c1);
    Stroke(c, p.x, p.y, q.x, q.y, r, colour);
  };
  uint8_t steel = inks.Grey(11), dark = inks.Grey(2), wood = inks.Ramp(kHueOrange, 5);
  Point muzzle = at(0, 0);
  switch (h.tool) {
    case kToolDrill:
      line(-1, 1.2, 1.5, 1.2, 0.6, inks.Ramp(kHueGold, 11));
      line(-1, 0, 3.5, 0, 1.1, inks.Ramp(kHueGold, 11));
      line(3.5, 0, 6.5, 0, 0.35, steel);
      muzzle = at(6.5, 0);
      break;
    case kToolJack:
      line(-1.5, -3, -1.5, 3, 0.7, dark);
      line(-1, 0, 6.5, 0, 2.0, inks.Ramp(kHueGold, 9));
      line(2, 0, 6, 0, 1.2, inks.Grey(6));
      line(6.5, 0, 9.5, 0, 0.5, steel);
      muzzle = at(9.5, 0);
      break;
    case kToolHammer:
      line(-1, 0, 5, 0, 0.5, wood);
      line(5, -1.8, 5, 2.2, 0.9, inks.Grey(5));
      muzzle = at(5, 0);
      break;
    case kToolSpray:
      line(-0.5, 0, 2.5, 0, 1.0, inks.Ramp(kHueRed, 8));
      line(2.5, 0, 3.5, 0, 0.4, steel);
      muzzle = at(3.8, 0);
      break;
    case kToolRivet:
      line(0, 1.5, 0, 0, 0.7, dark);
      line(-1, 0, 4, 0, 1.1, inks.Ramp(kHueRed, 6));
      line(4, 0, 5.5, 0, 0.5, steel);
      muzzle = at(5.5, 0);
      break;
    case kToolGKnife:
      line(-1, 0, 0.8, 0, 0.6, dark);
      line(0.8, 0, 4.2, 0, 0.45, inks.Grey(14));
      break;
    case kToolGPistol:
      line(0, 1.3, 0, 0, 0.6, dark);
      line(-0.5, 0, 2.8, 0, 0.6, dark);
      muzzle = at(3.0, 0);
      break;
    case kToolGShotgun:
      line(-3, 0.8, 0, 0.3, 0.9, wood);
      line(0, 0, 8, 0, 0.55, dark);
      muzzle = at(8.2, 0);
      break;
    case kToolGUzi:
      line(-1, 0, 3.5, 0, 0.9, dark);
      line(1.2, 0, 1.2, 2.8, 0.5, dark);
      muzzle = at(3.8, 0);
      break;
    case kToolFixerTool:
      line(-0.5, 0, 4.5, 0, 0.5, steel);
      c.Disc(at(5, 0).x, at(5, 0).y, 1.2, steel);
      // Index 0 is written over the disc 0.6 beyond its centre, so this must follow the disc or it
      // would be painted over.
      c.Put(static_cast<int32_t>(at(5.6, 0).x), static_cast<int32_t>(at(5.6, 0).y), 0);
      break;
    case kToolAutoTool:
      line(-1, 0, 3, 0, 1.2, inks.Ramp(kHueGold, 12));
      line(3, 0, 5, 0, 0.6, steel);
      c.Disc(at(5.5, 0).x, at(5.5, 0).y, h.jolt ? 1.6 : 1.1, steel);
      break;
    case kHeldParcel:
      // The box ignores the tool's angle and stays upright, covering columns x - 3 to x + 3 and
      // rows y - 4 to y. The light top row comes last and crosses the dark strap.
      c.Fill(static_cast<int32_t>(x) - 3, static_cast<int32_t>(y) - 4, 7, 5, inks.Ramp(kHueOrange, 8));
      c.Fill(static_cast<int32_t>(x), static_cast<int32_t>(y) - 4, 1, 5, inks.Ramp(kHueOrange, 4));
      c.Fill(static_cast<int32_t>(x) - 3, static_cast<int32_t>(y) - 4, 7, 1, inks.Ramp(kHueOrange, 10));
      break;
    case kHeldBottle:
      line(-0.5, 0, 2.2, 0, 0.8, inks.Ramp(kHueLeaf, 6));
      line(2.2, 0, 3.4, 0, 0.4, inks.Ramp(kHueLeaf, 8));
      break;
    case kHeldBook:
      c.Fill(static_cast<int32_t>(x) - 1, static_cast<int32_t>(y) - 2, 3, 4, inks.Grey(1));
      c.Put(static_cast<int32_t>(x), static_cast<int32_t>(y) - 1, inks.Ramp(kHueGold, 13));
      break;
    default:
      break;
  }
  if (h.flash) {
    uint8_t hot = inks.Ramp(kHueGold, 14), warm = inks.Ramp(kHueOrange, 10);
    if (h.tool == kToolSpray) {
      // Six puffs run from 2 to 8 pixels beyond the nozzle, while k % 3 - 1 puts them to one side,
      // in the middle and to the other side in turn. Puff 4, for example, sits 6.8 along and 0
      // across.
      for (int k = 0; k < 6; ++k) {
        Point p{muzzle.x + sx * (2 + k * 1.2) + px * ((k % 3) - 1) * 1.2, muzzle.y + sy * (2 + k * 1.2) + py * ((k % 3) - 1) * 1.2};
        c.Disc(p.x, p.y, 0.8, inks.Grey(13));
      }
    } else {
      // The wide warm disc has to come before the small hot one on the same centre, or the core
      // would vanish.
      c.Disc(muzzle.x + sx * 1.5, muzzle.y + sy * 1.5, 1.6, warm);
      c.Disc(muzzle.x + sx * 1.5, muzzle.y + sy * 1.5, 0.8, hot);
    }
  }
}

namespace {

using anim::ToolPose;

struct ToolStance {
  Stance s;
  Held h;
};

// Legs, body and head come from the worker's base pose, for weapons and fixers' tools too; only
// the arms and the tool angle are replaced. A far arm with a negative `out` means "keep the base
// pose's arm", so the default argument leaves it alone. Angles are in radians, with 0 straight
// down and 1.57 level.
ToolStance Make(anim::Pose base, Limb nearArm, double angle, Limb farArm = {-1, -1, -1}) {
  ToolStance t;
  t.s = PoseStance(kCharWorker, base);
  t.s.nearArm = nearArm;
  if (farArm.out >= 0) t.s.farArm = farArm;
  t.h.angle = angle;
  return t;
}

// The hold and the two work poses are spelled out. Bare hands have their own wind-up, blow and
// after poses, while the other tools derive theirs by calling this function again with a
// spelled-out pose, so the recursion is one level deep.
ToolStance WorkerTool(int tool, ToolPose pose) {
  bool a = pose == anim::kToolWorkA;
  switch (pose) {
    case anim::kToolHold:
      if (tool == kToolJack) return Make(anim::kStand, {0.6, 1.2, 0}, 0.05, {0.6, 1.3, 0});
      if (tool == kToolDrill || tool == kToolRivet || tool == kToolSpray) return Make(anim::kStand, {0.3, 1.5, 0.05}, 1.5);
      return Make(anim::kStand, {0.15, 0.4, 0.1}, 0.35);
    case anim::kToolWorkA:
    case anim::kToolWorkB: {
      ToolStance t;
      switch (tool) {
        case kToolHands:
          t = Make(anim::kCrouch, a ? Limb{0.5, 0.2, 0.1} : Limb{0.8, 0.55, 0.1}, 0, a ? Limb{0.7, 0.5, 0.1} : Limb{0.45, 0.2, 0.1});
          break;
        case kToolDrill:
          t = Make(anim::kStand, a ? Limb{1.3, 1.55, 0} : Limb{1.35, 1.6, 0}, 1.57, {1.1, 1.6, 0});
          break;
        case kToolJack:
          t = Make(anim::kStand, {0.7, 1.0, 0}, 0.05, {0.7, 1.1, 0});
          t.s.lean = 0.15;
          // The body is up by 0.8 in the first work frame and down in the second, which also gets
          // the jolt.
          t.s.lift = a ? 0.8 : 0;
          break;
        case kToolHammer:
          // The hammer swings from 3.2, just past straight up, down to 0.5, and the arm goes with
          // it.
          t = Make(anim::kCrouch, a ? Limb{2.6, 3.0, 0.1} : Limb{1.1, 0.6, 0.1}, a ? 3.2 : 0.5);
          t.s.lean = 0.4;
          break;
        case kToolSpray:
          t = Make(anim::kStand, a ? Limb{1.4, 1.5, 0} : Limb{1.5, 1.7, 0}, a ? 1.57 : 1.75);
          t.h.flash = true;
          break;
        default:
          t = Make(anim::kStand, a ? Limb{1.7, 1.8, 0} : Limb{1.75, 1.85, 0}, 1.8, {1.4, 1.9, 0});
          break;
      }
      // The jolt marks the second work frame. Hammer and bare hands go without, since their arms
      // already move far between the two frames.
      t.h.jolt = !a && tool != kToolHammer && tool != kToolHands;
      return t;
    }
    default:
      break;
  }
  if (tool == kToolHands) {  // the punch
    if (pose == anim::kToolWindUp) return Make(anim::kRaise, {-0.9, 0.3, 0.1}, 0);
    if (pose == anim::kToolBlow) return Make(anim::kStrike, {1.5, 1.55, 0.05}, 1.6);
    return Make(anim::kStand, {0.8, 1.1, 0.1}, 1.0);
  }
  // The other tools draw back before a stroke of work, then work and hold again.
  if (pose == anim::kToolBlow) return WorkerTool(tool, anim::kToolWorkB);
  if (pose == anim::kToolAfter) return WorkerTool(tool, anim::kToolHold);
  // The wind-up is the first work frame drawn back. Arm and tool turn by the same 0.35, so the
  // tool keeps its place in the hand: the drill goes from 1.57 to 1.22 as the forearm goes from
  // 1.55 to 1.2. The flash is cleared because the spray can sets it in both work frames.
  ToolStance t = WorkerTool(tool, anim::kToolWorkA);
  t.h.jolt = false;
  t.h.flash = false;
  t.s.lean -= 0.15;
  t.s.nearArm.upper -= 0.35;
  t.s.nearArm.lower -= 0.35;
  t.h.angle -= 0.35;
  if (tool == kToolJack) t.s.lift = 1.5;
  return t;
}

// Whatever is not shotgun, uzi or knife gets the pistol's stance, the last return of a pose. The
// two work poses are the same for every weapon.
ToolStance Weapon(int tool, ToolPose pose) {
  bool longGun = tool == kToolGShotgun, uzi = tool == kToolGUzi, knife = tool == kToolGKnife;
  ToolStance t;
  switch (pose) {
    case anim::kToolHold:
      if (longGun) return Make(anim::kStand, {0.5, 1.3, 0}, 2.2, {0.6, 1.7, 0});
      if (uzi) return Make(anim::kStand, {0.4, 1.5, 0}, 1.5);
      return Make(anim::kStand, {0.15, 0.3, 0.1}, 0.3);
    case anim::kToolWorkA:
      return Make(anim::kStand, {0.9, 2.2, 0}, 2.0, {0.9, 2.0, 0});
    case anim::kToolWorkB:
      return Make(anim::kStandAlt, {1.0, 2.4, 0}, 2.5, {1.0, 2.3, 0});
    case anim::kToolWindUp:
      if (knife) return Make(anim::kRaise, {3.0, 3.6, 0.1}, 3.3);
      if (longGun) return Make(anim::kStand, {1.45, 1.6, 0}, 1.57, {1.2, 1.55, 0});
      if (uzi) return Make(anim::kStand, {1.2, 1.57, 0}, 1.57, {1.0, 1.6, 0});
      return Make(anim::kStand, {1.57, 1.57, 0}, 1.57);
    case anim::kToolBlow:
      if (knife) return Make(anim::kStrike, {1.6, 1.6, 0.05}, 1.6);
      // Shotgun and uzi keep their wind-up arms, so the shot shows through the lean and the flash
      // alone. The pistol passes a far arm of -1, which Make ignores. The knife has returned
      // before this and gets no flash.
      t = Make(anim::kStand, longGun ? Limb{1.45, 1.6, 0} : uzi ? Limb{1.2, 1.57, 0} : Limb{1.57, 1.6, 0}, 1.57,
               longGun ? Limb{1.2, 1.55, 0} : uzi ? Limb{1.0, 1.6, 0} : Limb{-1, -1, -1});
      t.s.lean = longGun ? -0.12 : -0.05;
      t.h.flash = true;
      return t;
    default:
      if (knife) return Make(anim::kStand, {0.9, 1.2, 0.1}, 1.2);
      if (longGun) return Make(anim::kStand, {1.0, 1.4, 0}, 1.4, {0.9, 1.5, 0});
      if (uzi) return Make(anim::kStand, {1.2, 1.4, 0}, 1.4);
      return Make(anim::kStand, {1.9, 2.2, 0}, 2.2);
  }
}

// One set of stances serves every tool that DrawToolFrame sends here; the default is the pose
// after the blow.
ToolStance FixerTool(ToolPose pose) {
  switch (pose) {
    case anim::kToolHold: return Make(anim::kStand, {0.15, 0.4, 0.1}, 0.4);
    case anim::kToolWorkA: return Make(anim::kCrouch, {0.8, 0.6, 0.1}, 0.8);
    case anim::kToolWorkB: return Make(anim::kCrouch, {1.0, 0.9, 0.1}, 1.6);
    case anim::kToolWindUp: return Make(anim::kRaise, {3.4, 3.9, 0.1}, 3.6);
    case anim::kToolBlow: return Make(anim::kStrike, {1.5, 1.4, 0.05}, 1.4);
    default: return Make(anim::kStand, {0.8, 0.7, 0.1}, 0.6);
  }
}

}  // namespace

// The choice rests on the order of the tool numbers: workers' tools up to kToolRivet, weapons up
// to kToolGUzi, everything later a fixer's. A new number must go into its own group or it gets
// another group's stances.
SpriteImage DrawToolFrame(int tool, ToolPose pose, bool back, const Inks& inks) {
  ToolStance t = tool <= kToolRivet ? WorkerTool(tool, pose) : tool <= kToolGUzi ? Weapon(tool, pose) : FixerTool(pose);
  // Bare hands become -1, for which DrawTool has no case, so the figure is drawn empty-handed.
  t.h.tool = tool == kToolHands ? -1 : tool;
  FigureCanvas f{Canvas(kFigureW, kFigureH), kFigureAx, kFigureAy};
  DrawHuman(f, inks, anim::ToolHolderType(tool), t.s, back, t.h);
  return f.canvas.Cropped(f.ax, f.ay);
}

}  // namespace tools
