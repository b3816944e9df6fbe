// Inside the people and effect art: the figure of a person (a jointed stick figure dressed by
// type and painted in a three-quarter view), the creatures and objects that are characters too,
// the tools in their hands and the effect runs. Figures face +x (down-right on the map in the
// front view, up-right in the back view); mirrored prints give the other two facings.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/spr_writer.h"
#include "world/anim_frames.h"

namespace tools {

// A colour of the art, resolved through the inks of the bank it is drawn into.
constexpr int kToneGrey = -1;  // shade 0 (black) to 15 (white)
constexpr int kToneTeam = -2;  // shade 0 (dark) to 4 (light)
constexpr int kToneNone = -3;
struct Tone {
  int hue = kToneNone;
  int shade = 0;
  bool none() const { return hue == kToneNone; }
};
uint8_t Ink(const Inks& inks, Tone t, int darker = 0);

// The three-quarter view of a figure facing +x: body coordinates (forward, towards the near side,
// up) in pixels to canvas pixels. The front view faces down-right on the map, the back view
// up-right; in both the figure's right side is the near one.
struct View {
  double ax, ay;  // the anchor on the canvas: the point on the ground under the figure
  bool back;
  Point At(double f, double l, double u) const {
    constexpr double kAcross = 0.894, kDown = 0.447;
    double x = ax + f * kAcross + l * (back ? kAcross : -kAcross);
    double y = ay + (back ? -f : f) * kDown + l * kDown - u;
    return {x, y};
  }
  // Larger is nearer the viewer.
  double Depth(double f, double l) const { return (back ? -f : f) + l; }
};

// Angles in radians from straight down, positive towards the facing (+x).
// `out` spreads an arm sideways, away from the body.
struct Limb {
  double upper = 0, lower = 0, out = 0;
};
struct Stance {
  double lean = 0;  // the torso, from upright
  Limb nearLeg, farLeg, nearArm, farArm;
  double lift = 0;     // lowest point above the ground
  double lying = 0;    // the whole figure turned about its hips (fallen: lying along the map)
  double headTurn = 0; // head towards the viewer (-) or the facing (+), in pixels
  bool mouthOpen = false;
};

// Things people carry that are no tools.
constexpr int kHeldParcel = 12, kHeldBottle = 13, kHeldBook = 14;

// What a tool in the near hand looks like: drawn from the hand in direction `angle`.
struct Held {
  int tool = -1;       // 0 to 11, a kHeld thing, -1 nothing
  double angle = 0;    // as the limb angles
  bool flash = false;  // a shot leaving the muzzle
  bool jolt = false;   // working: the tool shakes
};

// A figure drawn into a canvas with its feet on (ax, ay).
struct FigureCanvas {
  Canvas canvas;
  int32_t ax, ay;
};
constexpr int32_t kFigureW = 64, kFigureH = 64, kFigureAx = 32, kFigureAy = 56;

// A person of a human type (Worker to Dummy, not the animals and objects) in a stance.
void DrawHuman(FigureCanvas& f, const Inks& inks, int type, const Stance& s, bool back,
               const Held& held = {});
// The common stance of a pose for a type (its own acts in kSpecialA and kSpecialB).
Stance PoseStance(int type, anim::Pose pose);
// True for the types drawn as people.
bool IsHumanType(int type);
// Every character type in every pose, front (back false) or back view, anchored at the feet.
SpriteImage DrawCharacter(int type, anim::Pose pose, bool back, const Inks& inks);
// The animals and objects that are characters.
void DrawCreature(FigureCanvas& f, const Inks& inks, int type, anim::Pose pose, bool back);
// The holder of a tool in a tool pose.
SpriteImage DrawToolFrame(int tool, anim::ToolPose pose, bool back, const Inks& inks);
// A tool in a hand at (x, y), pointing along its angle in the front or back view.
void DrawTool(Canvas& c, const Inks& inks, const Held& held, double x, double y, bool back);
// The shadow of a figure: a patch on the ground under it, the same both ways round (shadows are
// never mirrored).
SpriteImage ShadowOf(const SpriteImage& figure, int type, anim::Pose pose);
// Frame i of an effect run (and its back view where the run has them).
SpriteImage DrawEffect(anim::Effect fx, uint32_t i, bool back, const Inks& inks);
// The effects drawn in gen_effects_marks.cpp: markers, status icons, house animations, spirits,
// the cage, the helicopters and the rope; false for any other effect.
bool DrawMarkEffect(Canvas& c, double ax, double ay, anim::Effect fx, uint32_t i, bool back, const Inks& inks);
// A number from 0 to 1 that depends only on its arguments, for scattering bits.
double Scatter(uint32_t a, uint32_t b, uint32_t c = 0);

// Thick strokes: discs of radius r stamped along the segment.
void Stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, uint8_t colour);

}  // namespace tools
