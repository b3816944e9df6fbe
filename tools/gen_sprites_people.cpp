// The people: every character type standing, walking, acting, fallen and carrying, each seen from
// the front (facing down-right) and from the back (facing up-right); mirrored prints give the other
// two facings. Team members wear the team colour of their palette. Also their shadows, the
// selection marks and the small things people make. Person frames are anchored at the feet.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/balance.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

enum class Body { kAdult, kChild, kBig, kGhost, kDog, kRoach, kBrazier, kBomb, kBeacon, kBribe };

struct Dress {
  Body body;
  int shirt, shirtShade;     // hue, or kTeam for the team colour, kGrey for greys
  int legs, legsShade;
  int hair, hairShade;
  int hat;                   // hue of a hat or cap, kNone for none
  bool skirt;
};

constexpr int kTeam = -2, kGrey = -1, kNone = -3;

const Dress kDress[kCharTypeCount] = {
    {Body::kAdult, kTeam, 3, kHueSky, 4, kHueOrange, 3, kNone, false},            // Worker
    {Body::kAdult, kTeam, 2, kGrey, 5, kHueOrange, 2, kHueGold, false},           // Fixer
    {Body::kAdult, kGrey, 2, kGrey, 2, kGrey, 1, kTeam, false},                   // Gangster
    {Body::kAdult, kTeam, 3, kHueOrange, 4, kHueGold, 10, kNone, false},          // Cousin
    {Body::kAdult, kHueSea, 7, kHueBlue, 4, kHueOrange, 4, kNone, false},         // TenantM
    {Body::kAdult, kHueRed, 9, kHueRed, 6, kHueGold, 11, kNone, true},            // TenantF
    {Body::kChild, kHueGold, 10, kHueBlue, 5, kHueOrange, 5, kNone, false},       // Child1
    {Body::kChild, kHueLime, 9, kHueIndigo, 5, kHueGold, 11, kNone, false},       // Child2
    {Body::kChild, kHueRed, 8, kHueSky, 5, kGrey, 2, kNone, true},                // Child3
    {Body::kBig, kGrey, 4, kGrey, 3, kNone, 0, kNone, false},                     // Bruto
    {Body::kAdult, kGrey, 1, kGrey, 1, kGrey, 10, kNone, false},                  // Priest
    {Body::kAdult, kGrey, 6, kGrey, 5, kGrey, 1, kGrey, false},                   // Sabot
    {Body::kGhost, kGrey, 14, kGrey, 14, kNone, 0, kNone, false},                 // Ghost
    {Body::kAdult, kHueIndigo, 4, kGrey, 4, kNone, 0, kHueIndigo, false},         // Hoods
    {Body::kAdult, kHueMagenta, 9, kHueMagenta, 7, kHueRed, 7, kNone, true},      // Hooker
    {Body::kAdult, kHueOrange, 4, kHueOrange, 3, kGrey, 6, kNone, false},         // Zombie
    {Body::kAdult, kHueBlue, 3, kHueBlue, 2, kGrey, 2, kHueBlue, false},          // Police
    {Body::kRoach, kHueOrange, 3, kHueOrange, 2, kNone, 0, kNone, false},         // Cockroach
    {Body::kDog, kHueOrange, 6, kHueOrange, 4, kNone, 0, kNone, false},           // Dog
    {Body::kAdult, kHueOrange, 5, kHueOrange, 3, kHueOrange, 3, kHueOrange, false},  // Delivery
    {Body::kAdult, kHueGold, 6, kGrey, 6, kGrey, 3, kNone, false},                // TenantM2
    {Body::kAdult, kHueCyan, 9, kHueCyan, 6, kHueOrange, 4, kNone, true},         // TenantF2
    {Body::kBrazier, kGrey, 4, kGrey, 4, kNone, 0, kNone, false},                 // Brazier
    {Body::kBomb, kGrey, 2, kGrey, 2, kNone, 0, kNone, false},                    // Bomb
    {Body::kAdult, kHueLeaf, 5, kHueOrange, 4, kHueGold, 8, kHueLeaf, false},     // Waster
    {Body::kBeacon, kHueGold, 12, kGrey, 6, kNone, 0, kNone, false},              // Beacon
    {Body::kBribe, kHueGreen, 8, kHueGreen, 6, kNone, 0, kNone, false},           // Bribe
    {Body::kAdult, kHueGold, 12, kHueGold, 10, kNone, 0, kNone, false},           // Dummy
};

constexpr int32_t kCanvasW = 32, kCanvasH = 40, kFootX = 16, kFootY = 37;

struct Painter {
  const Inks& inks;
  uint8_t Colour(int hue, int shade) const {
    if (hue == kTeam) return inks.Team(std::clamp(shade, 0, 4));
    if (hue == kGrey) return inks.Grey(shade);
    return inks.Ramp(hue, shade);
  }
};

// A standing or walking person: `step` 0 to 3 swings the legs and arms; `back` shows the back.
void Person(Canvas& c, const Dress& d, const Painter& p, int step, bool back, bool act, bool carry) {
  const bool child = d.body == Body::kChild, big = d.body == Body::kBig;
  const int32_t fx = kFootX, fy = kFootY;
  const int32_t legH = child ? 6 : 9, bodyH = child ? 7 : big ? 12 : 10, headR = child ? 3 : big ? 4 : 3;
  const int32_t halfW = child ? 3 : big ? 6 : 4;
  uint8_t skin = d.body == Body::kGhost ? p.inks.Grey(15)
               : (&d == &kDress[kCharZombie]) ? p.inks.Ramp(kHueLime, 8) : p.inks.Ramp(kHueOrange, 12);
  if (&d == &kDress[kCharDummy]) skin = p.inks.Ramp(kHueGold, 12);
  uint8_t shirt = p.Colour(d.shirt, d.shirtShade), shirtDark = p.Colour(d.shirt, d.shirt == kTeam ? d.shirtShade - 1 : d.shirtShade - 2);
  uint8_t legs = p.Colour(d.legs, d.legsShade), outline = p.inks.Grey(1);

  if (d.body == Body::kGhost) {
    int32_t top = fy - 24;
    c.Ellipse(fx, top + 5, 6, 6, skin);
    c.Fill(fx - 6, top + 5, 13, 16, skin);
    for (int32_t i = 0; i < 4; ++i) c.Fill(fx - 6 + 3 * i + (step % 2), fy - 3, 2, 2, skin);
    if (!back) {
      c.Fill(fx - 3, top + 4, 2, 2, outline);
      c.Fill(fx + 2, top + 4, 2, 2, outline);
    }
    c.OutlineOutside(p.inks.Grey(9));
    return;
  }

  int swing = step == 0 ? 2 : step == 2 ? -2 : 0;
  int32_t hip = fy - legH;
  // Legs, or a skirt over shorter legs.
  c.Line(fx - 1, hip, fx - 1 - swing, fy, legs);
  c.Line(fx - 2, hip, fx - 2 - swing, fy, legs);
  c.Line(fx + 1, hip, fx + 1 + swing, fy, legs);
  c.Line(fx + 2, hip, fx + 2 + swing, fy, legs);
  c.Fill(fx - 3 - swing, fy, 3, 1, outline);
  c.Fill(fx + 1 + swing, fy, 3, 1, outline);
  int32_t shoulder = hip - bodyH;
  if (d.skirt) c.Polygon({{fx - halfW + 0.0, shoulder + bodyH - 2.0}, {fx + halfW + 1.0, shoulder + bodyH - 2.0},
                          {fx + halfW + 3.0, hip + 4.0}, {fx - halfW - 2.0, hip + 4.0}}, shirtDark);
  // Body.
  c.Fill(fx - halfW, shoulder, 2 * halfW + 1, bodyH, shirt);
  c.Fill(back ? fx - halfW : fx + 1, shoulder, halfW, bodyH, shirtDark);
  if (&d == &kDress[kCharPriest] && !back) c.Fill(fx - 1, shoulder, 3, 1, p.inks.Grey(15));
  if (&d == &kDress[kCharGangster] && !back) c.Line(fx, shoulder + 1, fx, shoulder + 6, p.inks.Team(3));
  // Arms.
  int32_t armTop = shoulder + 1;
  if (carry) {
    c.Line(fx - halfW - 1, armTop, fx - halfW + 1, armTop - 7, shirt);
    c.Line(fx + halfW + 1, armTop, fx + halfW - 1, armTop - 7, shirt);
    c.Fill(fx - 5, armTop - 13, 11, 6, p.inks.Ramp(kHueOrange, 9));
    c.Frame(fx - 5, armTop - 13, 11, 6, outline);
  } else if (act) {
    c.Line(fx + halfW + 1, armTop, fx + halfW + 5, armTop - 6, shirt);
    c.Disc(fx + halfW + 5.5, armTop - 6.5, 1.6, skin);
    c.Line(fx - halfW - 1, armTop, fx - halfW - 2, armTop + 7, shirt);
  } else {
    c.Line(fx - halfW - 1, armTop, fx - halfW - 1 + swing / 2, armTop + bodyH - 2, shirt);
    c.Line(fx + halfW + 1, armTop, fx + halfW + 1 - swing / 2, armTop + bodyH - 2, shirt);
  }
  // Head, face or back of the head, hair and hat.
  double hx = fx + (back ? 0.0 : 0.5), hy = shoulder - headR;
  c.Disc(hx, hy, headR + 0.5, skin);
  if (d.hair != kNone) {
    uint8_t hair = p.Colour(d.hair, d.hairShade);
    if (back)
      c.Ellipse(hx, hy, headR + 0.5, headR + 0.5, hair);
    else
      c.Fill(static_cast<int32_t>(hx) - headR, static_cast<int32_t>(hy) - headR, 2 * headR + 1, 2, hair);
  }
  if (!back) {
    c.Put(static_cast<int32_t>(hx) + 1, static_cast<int32_t>(hy), outline);
    c.Put(static_cast<int32_t>(hx) + 3, static_cast<int32_t>(hy), outline);
  }
  if (d.hat != kNone) {
    uint8_t hat = p.Colour(d.hat, d.hat == kTeam ? 1 : 5);
    c.Fill(static_cast<int32_t>(hx) - headR - 1, static_cast<int32_t>(hy) - headR - 1, 2 * headR + 3, 2, hat);
    c.Fill(static_cast<int32_t>(hx) - headR + 1, static_cast<int32_t>(hy) - headR - 3, 2 * headR - 1, 2, hat);
  }
  c.OutlineOutside(outline);
}

void Creature(Canvas& c, const Dress& d, const Painter& p, int step, bool back) {
  const int32_t fx = kFootX, fy = kFootY;
  uint8_t body = p.Colour(d.shirt, d.shirtShade), dark = p.Colour(d.legs, d.legsShade), outline = p.inks.Grey(1);
  switch (d.body) {
    case Body::kDog:
      c.Fill(fx - 7, fy - 9, 13, 5, body);
      c.Disc(back ? fx - 7.0 : fx + 7.0, fy - 11, 3, body);
      for (int32_t i = 0; i < 4; ++i) c.Line(fx - 6 + 4 * i, fy - 4, fx - 6 + 4 * i + ((i + step) % 2 ? 1 : -1), fy, dark);
      c.Line(back ? fx + 6 : fx - 7, fy - 9, back ? fx + 9 : fx - 10, fy - 12, dark);
      break;
    case Body::kRoach:
      c.Ellipse(fx, fy - 2, 4, 2, body);
      for (int32_t i = -1; i <= 1; ++i) {
        c.Put(fx + 2 * i, fy, dark);
        c.Put(fx + 2 * i + (step % 2), fy - 4, dark);
      }
      break;
    case Body::kBrazier:
      c.Polygon({{fx - 6.0, fy - 10.0}, {fx + 7.0, fy - 10.0}, {fx + 4.0, fy - 2.0}, {fx - 3.0, fy - 2.0}}, p.inks.Grey(4));
      c.Line(fx - 3, fy - 2, fx - 5, fy, dark);
      c.Line(fx + 4, fy - 2, fx + 6, fy, dark);
      c.Polygon({{fx - 5.0, fy - 10.0}, {fx + 6.0, fy - 10.0}, {fx + 0.5 + (step % 2), fy - 22.0}}, p.inks.Ramp(kHueOrange, 9));
      c.Polygon({{fx - 2.0, fy - 10.0}, {fx + 3.0, fy - 10.0}, {fx + 0.5, fy - 16.0}}, p.inks.Ramp(kHueGold, 13));
      break;
    case Body::kBomb:
      c.Disc(fx, fy - 6, 6, p.inks.Grey(2));
      c.Disc(fx - 2, fy - 8, 1.5, p.inks.Grey(8));
      c.Line(fx + 3, fy - 11, fx + 6, fy - 15, p.inks.Ramp(kHueOrange, 6));
      c.Disc(fx + 6.5, fy - 15.5, 1.5 + (step % 2), p.inks.Ramp(kHueGold, 13));
      break;
    case Body::kBeacon:
      c.Fill(fx - 1, fy - 20, 3, 20, p.inks.Grey(8));
      c.Disc(fx + 0.5, fy - 22, 4, p.inks.Ramp(kHueGold, 12 - (step % 2) * 3));
      break;
    case Body::kBribe:
      c.Ellipse(fx, fy - 6, 6, 6, body);
      c.Fill(fx - 2, fy - 14, 5, 3, dark);
      c.Text(fx - 2, fy - 9, "$", p.inks.Grey(15));
      break;
    default:
      break;
  }
  c.OutlineOutside(outline);
}

SpriteImage Pose(int32_t type, const Inks& inks, int pose, bool back) {
  const Dress& d = kDress[type];
  Painter p{inks};
  Canvas c(kCanvasW, kCanvasH);
  bool creature = d.body != Body::kAdult && d.body != Body::kChild && d.body != Body::kBig && d.body != Body::kGhost;
  if (pose == kPoseFallen && !creature) {
    // Lying on the ground.
    uint8_t shirt = p.Colour(d.shirt, d.shirtShade), legs = p.Colour(d.legs, d.legsShade);
    c.Fill(kFootX - 10, kFootY - 5, 8, 4, legs);
    c.Fill(kFootX - 2, kFootY - 6, 9, 5, shirt);
    c.Disc(kFootX + 10, kFootY - 4, 3, d.body == Body::kGhost ? inks.Grey(15) : inks.Ramp(kHueOrange, 12));
    if (back) c.Fill(kFootX - 2, kFootY - 6, 9, 2, p.Colour(d.shirt, d.shirtShade - 1));
    c.OutlineOutside(inks.Grey(1));
  } else if (creature) {
    Creature(c, d, p, pose == kPoseWalk ? 1 : 0, back);
  } else {
    int step = pose >= kPoseWalk && pose < kPoseWalk + 2 * kWalkSteps ? (pose - kPoseWalk) / 2 : 1;
    Person(c, d, p, step, back, pose == kPoseAct, pose == kPoseCarry);
  }
  return c.Cropped(kFootX, kFootY);
}

SpriteImage ShadowEllipse(double rx, double ry) {
  Canvas c(64, 16);
  c.Ellipse(32 + rx / 2, 12, rx, ry, 1);
  return c.Cropped(32, 12);
}

}  // namespace

void DrawPeopleBanks(SpriteArt& art) {
  const SpriteBankFile* men = nullptr;
  const SpriteBankFile* men2 = nullptr;
  const SpriteBankFile* menShad = nullptr;
  const SpriteBankFile* menShadows = nullptr;
  for (const SpriteBankFile& f : kStartupBanks) {
    if (f.slot == kSlotMen) men = &f;
    if (f.slot == kSlotMen2) men2 = &f;
    if (f.slot == kSlotMenShad) menShad = &f;
    if (f.slot == kSlotMenShadows) menShadows = &f;
  }
  ArtBank& people = art.Bank(*men2);
  Inks inks(people.family);
  for (int32_t type = 0; type < kCharTypeCount; ++type)
    for (int32_t pose = 0; pose < kPersonFramesPerType; pose += 2)
      for (int32_t back = 0; back < 2; ++back)
        people.writer.Set(PersonFrame(type, pose + back) - SpriteId(kSlotMen2, 0), Pose(type, inks, pose, back != 0));

  ArtBank& shadows = art.Bank(*menShadows);
  shadows.writer.Set(0, ShadowEllipse(8, 3));
  shadows.writer.Set(1, ShadowEllipse(9, 3));
  shadows.writer.Set(2, ShadowEllipse(14, 4));

  ArtBank& marks = art.Bank(*menShad);
  Inks markInks(marks.family);
  Canvas ring(32, 16);
  ring.Ring(16, 8, 11, 5, 1.6, markInks.Team(4));
  marks.writer.Set(0, ring.Cropped(16, 8));
  for (int32_t i = 0; i < kDestinationMarkCount; ++i) {
    Canvas c(24, 16);
    double r = 9 - 2 * i;
    c.Line(12 - r, 8 - r / 2, 12 + r, 8 + r / 2, markInks.Team(4));
    c.Line(12 - r, 8 + r / 2, 12 + r, 8 - r / 2, markInks.Team(4));
    c.OutlineOutside(markInks.Grey(1));
    marks.writer.Set(1 + i, c.Cropped(12, 8));
  }

  ArtBank& things = art.Bank(*men);
  Inks thingInks(things.family);
  for (int32_t i = 0; i < 8; ++i) {
    Canvas c(24, 24);
    double r = 3 + i % 4 * 2;
    for (int32_t k = 0; k < 8; ++k) {
      double a = k * 3.14159 / 4 + (i >= 4 ? 0.4 : 0);
      c.Line(12, 12, 12 + r * std::cos(a), 12 + r * std::sin(a), thingInks.Ramp(kHueGold, 13 - k % 2 * 3));
    }
    things.writer.Set(i, c.Cropped(12, 12));
  }
  const int hues[4] = {-1, kHueRed, kHueSky, kHueOrange};
  for (int32_t i = 0; i < 4; ++i) {
    Canvas c(16, 12);
    uint8_t ink = hues[i] < 0 ? thingInks.Grey(12) : thingInks.Ramp(hues[i], 7);
    if (i == 2)
      c.Fill(0, 4, 16, 3, ink);
    else
      c.Fill(3, 2, 10, 8, ink);
    c.OutlineInside(thingInks.Grey(2));
    things.writer.Set(8 + i, c.Cropped(8, 10));
  }
}

}  // namespace tools
