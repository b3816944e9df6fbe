// The stances of the poses, common to people and varied by type, what people hold in them, and
// the character frames and their shadows.
#include <algorithm>
#include <cmath>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"

namespace tools {
namespace {

using anim::Pose;

// Fills in the stance that all types share for a pose; PoseStance then overrides parts of it by
// type. Angles are absolute, not relative to the joint above: a crouching thigh at 1.35 with a
// shin at -0.25 bends the knee forward and brings the foot back under the body.
Stance Base(Pose pose) {
  Stance s;
  auto legs = [&s](Limb n, Limb f) { s.nearLeg = n, s.farLeg = f; };
  auto arms = [&s](Limb n, Limb f) { s.nearArm = n, s.farArm = f; };
  // Neutral limbs first, since a case sets only what differs: kArmsUp gives no legs and stands on
  // these, and a pose without a case gets them whole.
  legs({0.06, 0.02}, {-0.06, -0.02});
  arms({0.08, 0.12, 0.1}, {-0.1, -0.05, 0.1});
  switch (pose) {
    case anim::kStand:
      break;
    case anim::kStandAlt:
      s.lean = -0.05;
      legs({0.18, 0.06}, {-0.1, -0.04});
      arms({0.3, 0.6, 0.15}, {-0.2, -0.1, 0.15});
      s.headTurn = -1;
      break;
    // Each arm swings against the leg of its own side. kWalkC is this frame with near and far
    // exchanged, as kRunB is to kRunA, so change both of a pair together.
    case anim::kWalkA:
      legs({0.38, 0.2}, {-0.38, -0.6});
      arms({-0.4, -0.25, 0.1}, {0.4, 0.75, 0.1});
      break;
    case anim::kWalkB:
      legs({0.04, 0.0}, {0.35, -0.45});
      arms({0.05, 0.2, 0.1}, {-0.05, 0.1, 0.1});
      break;
    case anim::kWalkC:
      legs({-0.38, -0.6}, {0.38, 0.2});
      arms({0.4, 0.75, 0.1}, {-0.4, -0.25, 0.1});
      break;
    case anim::kRunA:
      s.lean = 0.28;
      s.lift = 1.0;
      legs({0.85, 0.15}, {-0.45, -1.5});
      arms({-0.7, 0.5, 0.1}, {0.8, 2.0, 0.1});
      break;
    case anim::kRunB:
      s.lean = 0.28;
      s.lift = 1.0;
      legs({-0.45, -1.5}, {0.85, 0.15});
      arms({0.8, 2.0, 0.1}, {-0.7, 0.5, 0.1});
      break;
    case anim::kRaise:
      s.lean = -0.12;
      legs({0.3, 0.15}, {-0.3, -0.3});
      // Pi is straight up, so 3.5 and 4.0 carry the near arm past the vertical and behind the
      // head, ready for the swing down in kStrike.
      arms({3.5, 4.0, 0.1}, {0.8, 1.3, 0.1});
      break;
    case anim::kStrike:
      s.lean = 0.3;
      legs({0.65, 0.3}, {-0.5, -0.4});
      arms({1.55, 1.6, 0.05}, {-0.6, -0.3, 0.1});
      break;
    case anim::kRecoil:
      s.lean = -0.45;
      legs({0.6, 0.4}, {-0.1, -0.1});
      arms({1.9, 2.3, 0.6}, {1.7, 2.1, 0.6});
      s.mouthOpen = true;
      break;
    case anim::kCrouch:
      s.lean = 0.75;
      legs({1.35, -0.25}, {1.05, -0.5});
      arms({0.55, 0.25, 0.1}, {0.45, 0.15, 0.1});
      break;
    case anim::kFallen:
      // 1.5 radians is about 86 degrees, just short of flat.
      s.lying = -1.5;
      legs({0.12, 0.05}, {-0.1, 0.0});
      arms({0.6, 0.9, 0.6}, {-0.2, 0.1, 0.5});
      break;
    case anim::kRising:
      s.lean = 0.15;
      legs({1.45, 0.05}, {0.05, -1.45});
      arms({0.9, 0.8, 0.1}, {0.25, 0.3, 0.1});
      break;
    case anim::kArmsUp:
      arms({3.0, 3.05, 0.4}, {2.95, 3.1, 0.4});
      s.mouthOpen = true;
      break;
    case anim::kSpecialA:
      s.lean = -0.05;
      legs({0.9, 0.4}, {-0.05, 0.0});
      arms({2.9, 3.3, 0.3}, {1.7, 2.2, 0.6});
      break;
    case anim::kSpecialB:
      s.lean = 0.05;
      legs({0.05, 0.0}, {0.8, 0.2});
      arms({1.5, 1.9, 0.6}, {3.0, 3.4, 0.3});
      break;
    default:
      break;
  }
  return s;
}

// Compares enum positions, so a pose added before kRunB also counts as upright and gets the
// carrying arms of the types below.
bool Upright(Pose pose) {
  return pose <= anim::kRunB;
}

}  // namespace

// Starts from the common stance and changes only some fields, so whatever a case leaves alone
// still comes from Base. A type without a case keeps the common stance in every pose.
Stance PoseStance(int type, Pose pose) {
  Stance s = Base(pose);
  auto arms = [&s](Limb n, Limb f) { s.nearArm = n, s.farArm = f; };
  auto legs = [&s](Limb n, Limb f) { s.nearLeg = n, s.farLeg = f; };
  switch (type) {
    case kCharZombie:  // arms out in front
      if (Upright(pose)) {
        arms({1.45, 1.5, 0.05}, {1.35, 1.45, 0.05});
        // Added to the lean of the pose rather than replacing it: a run goes from 0.28 to 0.38.
        // The legs are untouched, so the gait still animates.
        s.lean += 0.1;
      } else if (pose == anim::kSpecialA) {
        s.lean = 0.3;
        arms({1.8, 1.9, 0.05}, {1.7, 1.8, 0.05});
      } else if (pose == anim::kSpecialB) {
        s.lean = -0.15;
        arms({0.6, 0.9, 0.2}, {0.3, 0.6, 0.2});
        s.headTurn = -1;
      }
      break;
    // Both arms get nearly equal angles and no sideways spread, which brings the hands together.
    // HeldFor shows the parcel in just these poses, so the two conditions must stay in step.
    case kCharDelivery:  // the parcel in both hands
      if (Upright(pose)) arms({0.5, 1.7, 0.0}, {0.6, 1.8, 0.0});
      else if (pose == anim::kSpecialA) arms({2.8, 3.1, 0.0}, {2.9, 3.2, 0.0});
      else if (pose == anim::kSpecialB) arms({1.5, 1.6, 0.0}, {1.4, 1.5, 0.0});
      break;
    case kCharPriest:
      if (Upright(pose)) s.nearArm = {0.4, 1.6, 0.0};
      else if (pose == anim::kSpecialA) arms({1.7, 2.1, 0.6}, {1.7, 2.1, 0.6});
      else if (pose == anim::kSpecialB) arms({3.0, 3.1, 0.1}, {1.2, 1.6, 0.1});
      // The common special poses lift a leg (0.9 near in kSpecialA, 0.8 far in kSpecialB); this
      // puts both feet back under him.
      if (pose == anim::kSpecialA || pose == anim::kSpecialB) legs({0.05, 0.02}, {-0.05, -0.02});
      break;
    case kCharHooker:
      if (pose == anim::kSpecialA) {
        s.lean = -0.15;
        arms({-0.5, 0.9, 0.6}, {3.3, 4.2, 0.2});
        legs({0.05, 0.0}, {0.5, 0.1});
      } else if (pose == anim::kSpecialB) {
        s.lean = -0.1;
        legs({1.5, 1.2}, {-0.05, 0.0});
        arms({2.8, 3.2, 0.3}, {2.6, 3.0, 0.3});
      }
      break;
    // Both poses get the same limbs; the turn between the frames comes from DrawCharacter, which
    // flips the view for kSpecialB.
    case kCharBruto:  // the whirl, arms straight out
      if (pose == anim::kSpecialA || pose == anim::kSpecialB) {
        arms({1.57, 1.57, 1.3}, {1.57, 1.57, 1.3});
        legs({0.2, 0.1}, {-0.2, -0.1});
      }
      break;
    case kCharGhost:
      // Floats three pixels up, replacing the one pixel lift of the run poses too. ShadowOf keeps
      // the shadow small to match.
      if (pose != anim::kFallen && pose != anim::kRising && pose != anim::kCrouch) s.lift = 3;
      if (pose == anim::kRising) s.lean = 0.3, s.lift = 0;
      if (pose == anim::kSpecialA) {
        arms({2.4, 2.8, 0.6}, {2.3, 2.7, 0.6});
        s.mouthOpen = true;
      } else if (pose == anim::kSpecialB) {
        s.lean = 0.2;
        arms({1.6, 1.8, 0.1}, {1.5, 1.7, 0.1});
        s.mouthOpen = true;
      }
      break;
    case kCharSabot:
      if (pose == anim::kSpecialA || pose == anim::kSpecialB) {
        // Starts again from the crouch, dropping the lean and raised leg of the special pose. In
        // kSpecialB the far arm stays as the crouch has it.
        s = Base(anim::kCrouch);
        if (pose == anim::kSpecialA) arms({0.9, 0.6, 0.0}, {0.8, 0.5, 0.0});
        else s.nearArm = {2.2, 2.6, 0.1};
      }
      break;
    case kCharHoods:
      if (pose == anim::kSpecialA) {
        s.lean = -0.1;
        arms({-0.25, 0.3, 0.05}, {-0.2, 0.3, 0.05});
        s.headTurn = -1;
      } else if (pose == anim::kSpecialB) {
        s.nearArm = {2.9, 3.1, 0.1};
      }
      break;
    case kCharChild1:
    case kCharChild2:
    case kCharChild3:
      if (pose == anim::kSpecialA) {
        // Off the ground with thighs forward and shins back, so the knees are bent in mid-jump.
        s.lift = 3;
        legs({0.6, -0.4}, {0.4, -0.6});
        arms({2.9, 3.0, 0.4}, {2.8, 3.0, 0.4});
        s.mouthOpen = true;
      } else if (pose == anim::kSpecialB) {
        s.lift = 1;
        legs({1.3, 0.2}, {-0.1, -0.05});
        arms({-0.6, -0.3, 0.2}, {0.9, 1.4, 0.2});
      }
      break;
    case kCharPolice:
      if (pose == anim::kSpecialA) s.nearArm = {2.0, 2.5, 0.1};
      else if (pose == anim::kSpecialB) arms({1.6, 1.9, 0.05}, {-0.3, 0.6, 0.4});
      if (pose == anim::kSpecialA || pose == anim::kSpecialB) legs({0.06, 0.02}, {-0.06, -0.02});
      break;
    case kCharWaster:
      if (pose == anim::kSpecialA) {
        s = Base(anim::kStand);
        s.lean = -0.15;
        // The forearm also aims the bottle, through HeldFor: 3.6 is about 0.46 past straight up,
        // so it tilts back over the head.
        s.nearArm = {1.2, 3.6, 0.1};
      } else if (pose == anim::kSpecialB) {
        s = Base(anim::kStandAlt);
        s.lean = -0.2;
        s.farArm = {1.4, 1.9, 0.5};
      }
      break;
    default:
      break;
  }
  return s;
}

namespace {

// Takes the finished stance, because the object follows the near forearm. For types that carry
// nothing the tool stays -1.
Held HeldFor(int type, Pose pose, const Stance& s) {
  Held h;
  h.angle = s.nearArm.lower;
  if (type == kCharDelivery && (Upright(pose) || pose == anim::kSpecialA || pose == anim::kSpecialB))
    h.tool = kHeldParcel;
  // The bottle stays in hand even in poses such as kRecoil and kRaise; only lying and crouching
  // leave it out.
  if (type == kCharWaster && pose != anim::kFallen && pose != anim::kCrouch) h.tool = kHeldBottle;
  if (type == kCharPriest && (Upright(pose) || pose == anim::kSpecialA || pose == anim::kSpecialB))
    h.tool = kHeldBook;
  return h;
}

}  // namespace

SpriteImage DrawCharacter(int type, Pose pose, bool back, const Inks& inks) {
  // The feet stand at (32, 56) of 64 by 64, leaving eight rows below the anchor for parts that
  // reach towards the viewer.
  FigureCanvas f{Canvas(kFigureW, kFigureH), kFigureAx, kFigureAy};
  if (IsHumanType(type)) {
    Stance s = PoseStance(type, pose);
    // The brute's spin shows him from the other side in its second frame.
    bool view = type == kCharBruto && pose == anim::kSpecialB ? !back : back;
    DrawHuman(f, inks, type, s, view, HeldFor(type, pose, s));
  } else {
    DrawCreature(f, inks, type, pose, back);
  }
  // Cropping is given the anchor so that the sprite's offsets stay relative to the feet; ShadowOf
  // relies on this when it measures from figure.dx.
  return f.canvas.Cropped(f.ax, f.ay);
}

// Measures the drawn pixels instead of the stance, so it works for people and creatures alike. An
// empty figure still gets the smallest shadow.
SpriteImage ShadowOf(const SpriteImage& figure, int type, Pose pose) {
  // How far the figure reaches sideways near the ground.
  double reach = 3;
  // The bottom third, but at least four rows: a figure 45 high is scanned from row 30, and one 3
  // high from row 0.
  int32_t ground = std::max(0, figure.h - std::max(4, figure.h / 3));
  for (int32_t y = ground; y < figure.h; ++y)
    for (int32_t x = 0; x < figure.w; ++x)
      if (figure.At(x, y)) reach = std::max(reach, std::fabs(figure.dx + x + 0.5));
  // A reach of 10 gives radii 8 and 3.2. The upper limit of 15 by 6 keeps the ellipse inside the
  // 40 by 16 canvas around its centre.
  double rx = std::clamp(reach * 0.8, 3.0, 15.0);
  if (type == kCharGhost && pose != anim::kFallen) rx = std::min(rx, 5.0);
  double ry = std::max(1.5, rx * 0.4);
  Canvas c(40, 16);
  c.Ellipse(20, 8, rx, ry, 1);
  return c.Cropped(20, 8);
}

}  // namespace tools
