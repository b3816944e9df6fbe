// The people: a jointed figure per character type, dressed by type, posed by a stance and
// painted part by part from the back to the front of the view, then outlined.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/balance.h"
#include "tools/gen_people_internal.h"

namespace tools {

// One step darker takes 1 off a team shade and 2 off a grey or ramp shade, and a negative step
// lightens; the clamps keep the result inside 0 to 4 or 0 to 15. Grey 5 one step darker is grey 3,
// while grey 1 stops at 0. The team and grey markers must be tested first, since they are no ramp
// numbers.
uint8_t Ink(const Inks& inks, Tone t, int darker) {
  if (t.hue == kToneTeam) return inks.Team(std::clamp(t.shade - darker, 0, 4));
  if (t.hue == kToneGrey) return inks.Grey(std::clamp(t.shade - 2 * darker, 0, 15));
  return inks.Ramp(std::max(t.hue, 0), std::clamp(t.shade - 2 * darker, 0, 15));
}

void Stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, uint8_t colour) {
  double len = std::hypot(x1 - x0, y1 - y0);
  // Two steps to a unit of length keep the discs overlapping: a length of 3.2 gives 7 steps and 8
  // discs. At least one step is needed, or a stroke of no length would divide by zero; it paints a
  // dot instead. The round ends reach r beyond both points.
  int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    c.Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
  }
}

namespace {

enum class Hair { kNone, kShort, kLong, kCurly, kBun, kSpiky, kWild, kBunches };
// kHood and kBalaclava are painted by Painter::Head, because they cover the face; the others go on
// last, in Painter::Hat.
enum class Hat { kNone, kHardHat, kCap, kFedora, kHelmet, kBeanie, kHood, kBalaclava, kFlatCap };
enum class Lower { kTrousers, kShorts, kSkirt, kLongSkirt, kRobe, kCoat, kSheet };
// Bits to be combined in Look::details. Most of these marks take their colour from Look::detail,
// so a character has one accent tone to share among them.
enum Detail : uint32_t {
  kTie = 1u << 0,        // a tie down the shirt front
  kCollar = 1u << 1,     // a white collar
  kBadge = 1u << 2,      // a badge on the chest
  kBib = 1u << 3,        // the straps of overalls
  kBelt = 1u << 4,
  kButtons = 1u << 5,
  kStole = 1u << 6,      // two bands hanging from the neck
  kStripes = 1u << 7,    // a striped jumper
  kHandbag = 1u << 8,
  kBoots = 1u << 9,
  kBareArms = 1u << 10,
  kShortSleeves = 1u << 11,
  kRags = 1u << 12,      // torn edges
  kShirtFront = 1u << 13,  // a pale shirt under an open jacket
};

// The measures of a body. shoulder and hip reach from the middle to one side, chest from the
// middle to the front or the back, and head, legR and armR are radii. Pose sets the figure on the
// ground by its lowest leg joint, so a child with legs of 2.3 + 2.3 stands as firmly as an adult
// with 4.7 + 4.7.
struct Build {
  double thigh, shin, torso, neck, head, shoulder, hip, chest, upperArm, foreArm, legR, armR;
};
constexpr Build kAdult = {4.7, 4.7, 7.6, 1.0, 3.1, 3.2, 2.5, 1.6, 4.2, 4.0, 1.25, 1.0};
constexpr Build kWoman = {4.7, 4.7, 7.3, 1.0, 3.0, 2.8, 2.7, 1.5, 4.0, 3.8, 1.1, 0.9};
constexpr Build kBig = {5.0, 5.0, 8.8, 0.4, 3.2, 5.3, 3.5, 2.6, 5.0, 4.8, 1.8, 1.65};
constexpr Build kChildSmall = {2.3, 2.3, 4.0, 0.4, 2.6, 2.1, 1.7, 1.1, 2.6, 2.4, 0.95, 0.8};
constexpr Build kChildMiddle = {2.7, 2.7, 4.5, 0.5, 2.7, 2.3, 1.8, 1.2, 2.9, 2.7, 1.0, 0.8};
constexpr Build kChildBig = {3.3, 3.3, 5.2, 0.6, 2.8, 2.5, 2.0, 1.3, 3.3, 3.1, 1.05, 0.85};

// How one character type is built and dressed. The table below fills it by position, so a field
// added or moved here means changing its rows. A null build marks a type that is not drawn as a
// person.
struct Look {
  const Build* build;
  Tone skin;
  Hair hair;
  Tone hairTone;
  Hat hat;
  Tone hatTone;
  Tone shirt;
  Lower lower;
  Tone legs;   // trousers, tights or bare legs
  // Shorts take this tone as well, and the ghost's fold and shaded side.
  Tone skirt;  // the skirt, robe or coat
  Tone shoes;
  uint32_t details;
  Tone detail;
};

constexpr Tone kSkin{kHueOrange, 11};
constexpr Tone T(int hue, int shade) { return Tone{hue, shade}; }
constexpr Tone Grey(int shade) { return Tone{kToneGrey, shade}; }
constexpr Tone Team(int shade) { return Tone{kToneTeam, shade}; }
// The blank tone: Painter asks none() before it paints shoes or a hat, and hair without a tone
// falls back to the skin's.
constexpr Tone kNo{};

// Indexed by character type, so the rows must stay in the order of the type numbers. The empty
// rows belong to the creatures and objects; their build is null, which is what IsHumanType tests.
const Look kLooks[kCharTypeCount] = {
    // Worker: team shirt, jeans, a hard hat.
    {&kAdult, kSkin, Hair::kShort, T(kHueOrange, 3), Hat::kHardHat, T(kHueGold, 10), Team(2),
     Lower::kTrousers, T(kHueBlue, 5), kNo, T(kHueOrange, 3), kBelt | kShortSleeves, T(kHueOrange, 4)},
    // Fixer: overalls in the team colour, a cap, a tool belt.
    {&kAdult, kSkin, Hair::kShort, Grey(3), Hat::kCap, Team(1), Team(3), Lower::kTrousers, Team(2),
     kNo, Grey(2), kBib | kBelt, T(kHueGold, 9)},
    // Gangster: a dark suit, the team's hat and tie.
    {&kAdult, kSkin, Hair::kShort, Grey(1), Hat::kFedora, Team(1), Grey(3), Lower::kTrousers,
     Grey(2), kNo, Grey(0), kTie | kShirtFront, Team(3)},
    // Cousin: a team jumper, cords, a flat cap.
    {&kAdult, kSkin, Hair::kCurly, T(kHueOrange, 5), Hat::kFlatCap, T(kHueOrange, 6), Team(3),
     Lower::kTrousers, T(kHueOrange, 4), kNo, Grey(3), 0, kNo},
    // TenantM.
    {&kAdult, kSkin, Hair::kShort, T(kHueGold, 5), Hat::kNone, kNo, T(kHueSea, 8), Lower::kTrousers,
     T(kHueBlue, 4), kNo, Grey(3), kShortSleeves, kNo},
    // TenantF: a red dress, long fair hair.
    {&kWoman, kSkin, Hair::kLong, T(kHueGold, 11), Hat::kNone, kNo, T(kHueRed, 8), Lower::kSkirt,
     kSkin, T(kHueRed, 7), T(kHueRed, 3), kShortSleeves, kNo},
    // Child1, Child2, Child3.
    {&kChildSmall, kSkin, Hair::kShort, T(kHueGold, 9), Hat::kNone, kNo, T(kHueRed, 8), Lower::kShorts,
     kSkin, T(kHueBlue, 6), Grey(3), kShortSleeves, kNo},
    {&kChildMiddle, kSkin, Hair::kSpiky, T(kHueOrange, 4), Hat::kNone, kNo, T(kHueLime, 9),
     Lower::kTrousers, T(kHueIndigo, 5), kNo, Grey(2), kShortSleeves, kNo},
    {&kChildBig, kSkin, Hair::kBunches, T(kHueOrange, 3), Hat::kNone, kNo, T(kHueSky, 10),
     Lower::kSkirt, kSkin, T(kHueMagenta, 8), T(kHueRed, 4), kShortSleeves, kNo},
    // Bruto: a huge bald brute in a team vest.
    {&kBig, T(kHueOrange, 10), Hair::kNone, kNo, Hat::kNone, kNo, Team(2), Lower::kTrousers, Grey(4),
     kNo, Grey(1), kBareArms | kBelt | kBoots, Grey(1)},
    // Priest: a black robe, white collar, the team's stole.
    {&kAdult, kSkin, Hair::kShort, Grey(11), Hat::kNone, kNo, Grey(2), Lower::kRobe, Grey(2), Grey(2),
     Grey(1), kCollar | kStole, Team(3)},
    // Sabot: a balaclava and a striped jumper in the team colour.
    {&kAdult, kSkin, Hair::kNone, kNo, Hat::kBalaclava, Grey(2), Grey(2), Lower::kTrousers, Grey(2), kNo,
     Grey(1), kStripes, Team(3)},
    // Ghost: a floating sheet.
    {&kAdult, Grey(15), Hair::kNone, kNo, Hat::kNone, kNo, Grey(14), Lower::kSheet, Grey(14),
     Grey(13), kNo, 0, kNo},
    // Hoods: a team hoodie with the hood up, trainers.
    {&kAdult, kSkin, Hair::kNone, kNo, Hat::kHood, Team(2), Team(2), Lower::kTrousers, Grey(3), kNo,
     Grey(14), 0, kNo},
    // Hooker: a short pink dress, red hair, boots and a handbag.
    {&kWoman, kSkin, Hair::kLong, T(kHueRed, 7), Hat::kNone, kNo, T(kHueMagenta, 10), Lower::kSkirt,
     kSkin, T(kHueMagenta, 8), Grey(1), kBoots | kHandbag | kBareArms, T(kHueMagenta, 5)},
    // Zombie: grey-green skin, rags.
    {&kAdult, T(kHueLime, 7), Hair::kWild, Grey(5), Hat::kNone, kNo, Team(2), Lower::kTrousers,
     T(kHueOrange, 3), kNo, Grey(2), kRags | kShortSleeves, kNo},
    // Police: a blue uniform and a tall helmet.
    {&kAdult, kSkin, Hair::kShort, Grey(3), Hat::kHelmet, T(kHueBlue, 2), T(kHueBlue, 3),
     Lower::kTrousers, T(kHueBlue, 2), kNo, Grey(0), kBadge | kButtons | kBelt, T(kHueGold, 13)},
    {},  // Cockroach
    {},  // Dog
    // Delivery: a brown uniform and cap.
    {&kAdult, kSkin, Hair::kShort, Grey(2), Hat::kCap, T(kHueOrange, 3), T(kHueOrange, 5),
     Lower::kTrousers, T(kHueOrange, 4), kNo, Grey(2), kBelt, T(kHueGold, 12)},
    // TenantM2: grey hair, a mustard cardigan.
    {&kAdult, kSkin, Hair::kShort, Grey(12), Hat::kNone, kNo, T(kHueGold, 7), Lower::kTrousers,
     Grey(6), kNo, T(kHueOrange, 2), kButtons, T(kHueOrange, 3)},
    // TenantF2: a bun, a long cyan skirt, a handbag.
    {&kWoman, kSkin, Hair::kBun, T(kHueOrange, 2), Hat::kNone, kNo, T(kHueCyan, 9), Lower::kLongSkirt,
     Grey(9), T(kHueCyan, 6), Grey(2), kHandbag, T(kHueOrange, 4)},
    {},  // Brazier
    {},  // Bomb
    // Waster: a long green coat and a beanie.
    {&kAdult, kSkin, Hair::kWild, T(kHueOrange, 3), Hat::kBeanie, T(kHueRed, 5), T(kHueLeaf, 5),
     Lower::kCoat, Grey(4), T(kHueLeaf, 4), Grey(2), 0, kNo},
    {},  // Beacon
    {},  // Bribe
    {},  // Dummy
};

// A point or direction of the body: forward, sideways with the near side positive, and up.
struct P3 {
  double f, l, u;
};
P3 operator+(P3 a, P3 b) { return {a.f + b.f, a.l + b.l, a.u + b.u}; }
P3 operator*(P3 a, double k) { return {a.f * k, a.l * k, a.u * k}; }

// A limb segment from `from`, `len` long at angle a (from straight down, + forward), spread
// sideways towards `side` by `out`.
P3 Along(P3 from, double a, double len, double out = 0, double side = 1) {
  // The direction has length 1 for any pair of angles, so a limb keeps its length however it is
  // posed. With a and out both 0 it points straight down; with a at a quarter turn it points
  // straight forward.
  P3 d{std::sin(a) * std::cos(out), side * std::sin(out), -std::cos(a) * std::cos(out)};
  return from + d * len;
}

// The posed skeleton that Painter hangs its parts on. The points are measured from the figure's
// anchor on the ground, whereas axis and forward are directions and must be turned but never
// moved.
struct Joints {
  P3 hip, chestTop, neck, head;
  P3 hipJ[2], knee[2], foot[2], toe[2];
  P3 shoulder[2], elbow[2], hand[2];
  P3 axis, forward;  // of the torso
};
enum { kNear = 0, kFar = 1 };

// Builds the skeleton outwards from a hip at the origin, each joint from the one before, then
// turns it if it lies, and at last shifts it as a whole onto the anchor. Positions mean nothing to
// a caller before that last shift.
Joints Pose(const Build& b, const Stance& s) {
  Joints j;
  j.hip = {0, 0, 0};
  j.axis = {std::sin(s.lean), 0, std::cos(s.lean)};
  // Forward is the axis turned by a right angle, so the chest stays square to the spine when the
  // figure leans.
  j.forward = {std::cos(s.lean), 0, -std::sin(s.lean)};
  j.chestTop = j.hip + j.axis * b.torso;
  j.neck = j.chestTop + j.axis * b.neck;
  // The head point is the middle of the skull, one head radius above the neck. Only a turn above
  // zero pushes it forward; a negative one shows in the face alone.
  j.head = j.neck + j.axis * b.head + P3{s.headTurn > 0 ? s.headTurn * 0.3 : 0, 0, 0};
  const Limb legs[2] = {s.nearLeg, s.farLeg}, arms[2] = {s.nearArm, s.farArm};
  for (int k = 0; k < 2; ++k) {
    double side = k == kNear ? 1 : -1;
    j.hipJ[k] = j.hip + P3{0, side * b.hip * 0.55, 0};
    j.knee[k] = Along(j.hipJ[k], legs[k].upper, b.thigh);
    // The lower angle is counted from straight down like the upper one, not from the thigh, so
    // bending the hip alone leaves the shin's direction as it was. The arms work the same way and
    // take no part in the torso's lean.
    j.foot[k] = Along(j.knee[k], legs[k].lower, b.shin);
    // The shoe shortens as the shin leaves the upright: 1.8 long under a vertical shin, about
    // nothing when the shin is level.
    j.toe[k] = j.foot[k] + P3{1.8 * std::cos(legs[k].lower), 0, 0};  // the shoe points forward
    j.shoulder[k] = j.chestTop + P3{0, side * b.shoulder, 0} + j.axis * -0.6;
    j.elbow[k] = Along(j.shoulder[k], arms[k].upper, b.upperArm, arms[k].out, side);
    j.hand[k] = Along(j.elbow[k], arms[k].lower, b.foreArm, arms[k].out, side);
  }
  // Pointers to the joints of j, so that one loop can turn or shift the whole body. A new joint
  // must be added here or it would be left behind.
  std::vector<P3*> all = {&j.hip, &j.chestTop, &j.neck, &j.head};
  for (int k = 0; k < 2; ++k)
    for (P3* p : {&j.hipJ[k], &j.knee[k], &j.foot[k], &j.toe[k], &j.shoulder[k], &j.elbow[k], &j.hand[k]})
      all.push_back(p);
  if (s.lying != 0) {
    double c = std::cos(s.lying), sn = std::sin(s.lying);
    // A positive angle tips the body forwards: at a quarter turn a point 1 up ends 1 ahead. The
    // braces build the new point in full before it is stored, so both sums read the old f and u.
    for (P3* p : all) *p = {p->f * c + p->u * sn, p->l, -p->f * sn + p->u * c};
    j.axis = {j.axis.f * c + j.axis.u * sn, 0, -j.axis.f * sn + j.axis.u * c};
    j.forward = {j.forward.f * c + j.forward.u * sn, 0, -j.forward.f * sn + j.forward.u * c};
    double lo = 1e9, fmin = 1e9, fmax = -1e9;
    for (P3* p : all) lo = std::min(lo, p->u), fmin = std::min(fmin, p->f), fmax = std::max(fmax, p->f);
    // The head is a ball around its joint, so its underside can be lower than any joint and must
    // count too.
    lo = std::min(lo, j.head.u - b.head);
    // Centres the body's length on the anchor and leaves its lowest point 1.2 up. This return
    // skips the standing rule below, so lift has no effect on a lying figure.
    double df = -(fmin + fmax) / 2, du = 1.2 - lo;
    for (P3* p : all) *p = *p + P3{df, 0, du};
    return j;
  }
  // Standing on the anchor: the lowest point on the ground, the feet either side of it.
  double lo = 1e9;
  // Knees count as well as feet, so a kneeling figure rests on its knee.
  for (int k = 0; k < 2; ++k) lo = std::min({lo, j.foot[k].u, j.knee[k].u});
  // The lowest joint ends legR + 0.9 up, 2.15 for an adult, which leaves room for the leg's
  // thickness below it; lift comes on top. Feet at f 3 and -1 are moved by -1 to stand at 2 and
  // -2.
  double du = s.lift + b.legR + 0.9 - lo, df = -(j.foot[kNear].f + j.foot[kFar].f) / 2;
  for (P3* p : all) *p = *p + P3{df, 0, du};
  return j;
}

// Convex hull of screen points (monotone chain).
std::vector<Point> Hull(std::vector<Point> p) {
  // Sorted from left to right, with y deciding ties, as the two passes below need. Four corners of
  // a square and its middle come back as the four corners alone; points in line with an edge are
  // dropped too.
  std::sort(p.begin(), p.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Point> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The way back along the other side. t stops this pass from removing points of the first one,
  // and i runs down to 1 with p[i - 1] read, since an unsigned index cannot go below zero.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The second pass ends on the point the first began with, so the last entry is a repeat and is
  // cut off.
  h.resize(k - 1);
  return h;
}

// Fills the part of an ellipse above the line y = cy + cut.
void Dome(Canvas& c, double cx, double cy, double rx, double ry, double cut, uint8_t colour) {
  // Tests the middle of each pixel, and y grows downwards, so a cut of 0 keeps the upper half. rx
  // and ry are divisors and must not be zero.
  for (int32_t y = static_cast<int32_t>(std::floor(cy - ry)); y + 0.5 < cy + cut; ++y)
    for (int32_t x = static_cast<int32_t>(std::floor(cx - rx)); x <= static_cast<int32_t>(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) c.Put(x, y, colour);
    }
}

// Paints one figure for one call. The stance, look and held tool are kept as references, so they
// must live until Paint returns.
class Painter {
 public:
  Painter(FigureCanvas& f, const Inks& inks, const Look& look, const Stance& s, bool back, const Held& held)
      : c_(f.canvas), inks_(inks), look_(look), b_(*look.build), s_(s), held_(held),
        view_{static_cast<double>(f.ax), static_cast<double>(f.ay), back}, j_(Pose(b_, s)) {}

  // Later paint covers earlier, so the order is the figure's depth: legs first, then arms, torso
  // and head sorted from the back, and the outline around the finished shape.
  void Paint() {
    struct Part {
      double depth;
      int what;
    };
    enum { kLegNear, kLegFar, kArmNear, kArmFar, kTorso, kHead };
    std::vector<Part> parts;
    auto depth = [&](std::initializer_list<P3> ps) {
      double d = 0;
      for (const P3& p : ps) d += view_.Depth(p.f, p.l);
      return d / ps.size();
    };
    if (look_.lower != Lower::kSheet) {
      // The leg with the smaller mean depth is further away; it goes first and one step darker, so
      // that the two stay apart when they cross.
      double dn = depth({j_.knee[kNear], j_.foot[kNear]}), df = depth({j_.knee[kFar], j_.foot[kFar]});
      if (dn < df) {
        Leg(kNear, true);
        Leg(kFar, false);
      } else {
        Leg(kFar, true);
        Leg(kNear, false);
      }
    }
    parts.push_back({depth({j_.elbow[kNear], j_.hand[kNear]}), kArmNear});
    parts.push_back({depth({j_.elbow[kFar], j_.hand[kFar]}), kArmFar});
    parts.push_back({0.0, kTorso});
    // The torso lies at depth 0 and the head just in front, so an arm below 0 goes behind both,
    // one between 0 and 0.05 covers the torso only, and one beyond that can cover the face.
    parts.push_back({0.05, kHead});
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.depth < b.depth; });
    for (const Part& p : parts) {
      switch (p.what) {
        case kArmNear: Arm(kNear, p.depth < 0); break;
        case kArmFar: Arm(kFar, p.depth < 0); break;
        // The skirt or coat goes on before the torso, which then covers its upper edge at the
        // waist.
        case kTorso: Lower(); Torso(); break;
        case kHead: Head(); break;
      }
    }
    c_.OutlineOutside(inks_.Grey(1));
  }

 private:
  Point At(P3 p) const { return view_.At(p.f, p.l, p.u); }
  uint8_t C(Tone t, int darker = 0) const { return Ink(inks_, t, darker); }
  void Seg(P3 a, P3 b, double r, uint8_t colour) {
    Point pa = At(a), pb = At(b);
    Stroke(c_, pa.x, pa.y, pb.x, pb.y, r, colour);
  }

  void Leg(int k, bool behind) {
    int dk = behind ? 1 : 0;
    uint8_t legs = C(look_.legs, dk);
    bool shorts = look_.lower == Lower::kShorts;
    // For shorts the thigh takes the skirt tone and the shin keeps the leg tone, so bare legs show
    // below them.
    Seg(j_.hipJ[k], j_.knee[k], b_.legR, shorts ? C(look_.skirt, dk) : legs);
    Seg(j_.knee[k], j_.foot[k], b_.legR * 0.92, legs);
    if (look_.details & kBoots) {
      // The boot starts 55 hundredths of the way from knee to foot and is drawn over the shin at
      // full leg width.
      P3 mid = j_.knee[k] * 0.45 + j_.foot[k] * 0.55;
      Seg(mid, j_.foot[k], b_.legR, C(look_.shoes, dk));
    }
    if (!look_.shoes.none()) Seg(j_.foot[k], j_.toe[k], b_.legR * 0.85, C(look_.shoes, dk));
  }

  void Arm(int k, bool behind) {
    int dk = behind ? 1 : 0;
    if (look_.lower == Lower::kSheet) {
      uint8_t sheet = C(look_.shirt, dk);
      Seg(j_.shoulder[k], j_.elbow[k], b_.armR * 1.5, sheet);
      Seg(j_.elbow[k], j_.hand[k], b_.armR * 1.3, sheet);
      return;
    }
    uint8_t sleeve = C(look_.shirt, dk), skin = C(look_.skin, dk);
    bool bare = look_.details & kBareArms, shortSleeves = look_.details & kShortSleeves;
    if (bare) {
      Seg(j_.shoulder[k], j_.elbow[k], b_.armR, skin);
    } else if (shortSleeves) {
      // The sleeve ends at 60 hundredths of the upper arm. The bare part is painted first and the
      // slightly wider sleeve over its top, which gives a clean cuff.
      P3 mid = j_.shoulder[k] * 0.4 + j_.elbow[k] * 0.6;
      Seg(mid, j_.elbow[k], b_.armR * 0.9, skin);
      Seg(j_.shoulder[k], mid, b_.armR * 1.05, sleeve);
    } else {
      Seg(j_.shoulder[k], j_.elbow[k], b_.armR, sleeve);
    }
    Seg(j_.elbow[k], j_.hand[k], b_.armR * 0.9, bare || shortSleeves ? skin : sleeve);
    Point h = At(j_.hand[k]);
    c_.Disc(h.x, h.y, b_.armR * 1.05, skin);
    // A tool index below zero means empty hands. The tool belongs to the near hand and is painted
    // with the arm, so a torso painted later can hide part of it.
    if (k == kNear && held_.tool >= 0) DrawTool(c_, inks_, held_, h.x, h.y, view_.back);
    // The bag hangs from the far hand, and is left out while a tool is held.
    if (k == kFar && (look_.details & kHandbag) && held_.tool < 0) {
      uint8_t bag = C(look_.detail, dk);
      c_.Fill(static_cast<int32_t>(h.x) - 1, static_cast<int32_t>(h.y) + 1, 3, 3, bag);
    }
  }

  // Skirts, robes and coats over the legs; the ghost's sheet.
  void Lower() {
    // Inside Painter the methods Lower and Hat have the names of enums. Lower::kTrousers still
    // finds the enum, because a name before :: is looked up among types and namespaces only.
    if (look_.lower == Lower::kTrousers || look_.lower == Lower::kShorts) return;
    if (look_.lower == Lower::kSheet) return Sheet();
    double hem = look_.lower == Lower::kSkirt ? 0.75 : look_.lower == Lower::kCoat ? 1.0
               : look_.lower == Lower::kLongSkirt ? 1.6 : 2.0;  // along the legs: 1 the knee, 2 the foot
    std::vector<Point> pts;
    double flare = look_.lower == Lower::kRobe ? 1.4 : 1.0;
    for (double f : {-b_.chest, b_.chest})
      for (double l : {-b_.hip - 0.5, b_.hip + 0.5}) pts.push_back(At(j_.hip + j_.forward * f + P3{0, l, 0} + j_.axis * 1.5));
    for (int k = 0; k < 2; ++k) {
      // Finds the hem on each leg: a skirt at 0.75 mixes a quarter of the hip with three quarters
      // of the knee, a long skirt at 1.6 four tenths of the knee with six of the foot. As the hem
      // follows both legs, the hull widens with the stride.
      P3 at = hem <= 1 ? j_.hipJ[k] * (1 - hem) + j_.knee[k] * hem : j_.knee[k] * (2 - hem) + j_.foot[k] * (hem - 1);
      for (double l : {-b_.hip - flare, b_.hip + flare}) pts.push_back(At(at + P3{0, l * 0.7, 0}));
    }
    std::vector<Point> hull = Hull(pts);
    uint8_t cloth = C(look_.skirt);
    c_.Polygon(hull, cloth);
    // Cloth this long covers the shoes that Leg has painted, so they are painted again on top.
    if (look_.lower == Lower::kRobe || look_.lower == Lower::kLongSkirt)
      for (int k = 0; k < 2; ++k)
        if (!look_.shoes.none()) Seg(j_.foot[k], j_.toe[k], b_.legR * 0.85, C(look_.shoes));
  }

  // The ghost: a sheet from the head to a ragged hem above the ground.
  void Sheet() {
    uint8_t sheet = C(look_.shirt), fold = C(look_.skirt);
    std::vector<Point> pts;
    for (double l : {-b_.shoulder - 0.5, b_.shoulder + 0.5}) {
      pts.push_back(At(j_.chestTop + P3{0, l * 0.8, 0}));
      pts.push_back(At(j_.hip + P3{0, l * 1.15, -5.0}));
    }
    pts.push_back(At(j_.hip + j_.forward * 2 + P3{0, 0, -5.5}));
    pts.push_back(At(j_.hip + j_.forward * -2 + P3{0, 0, -5.5}));
    c_.Polygon(Hull(pts), sheet);
    Point a = At(j_.hip + P3{0, -b_.shoulder * 1.15, -5.0}), z = At(j_.hip + P3{0, b_.shoulder * 1.15, -5.0});
    // The hem's tatters change places with the near foot's position: phase 0 fills places 1 and 3,
    // phase 1 places 0, 2 and 4. The & 1 gives 0 or 1 for a negative position too.
    int phase = static_cast<int>(std::lround(j_.foot[kNear].f * 2)) & 1;
    for (int i = 0; i <= 4; ++i) {
      double t = i / 4.0;
      if ((i + phase) % 2) c_.Disc(a.x + (z.x - a.x) * t, a.y + (z.y - a.y) * t + 0.5, 1.2, sheet);
    }
    Point m = At(j_.hip + j_.forward * (view_.back ? -1.0 : 1.0));
    c_.Line(m.x, m.y - 3, m.x + 1, m.y + 3, fold);
  }

  void Torso() {
    uint8_t shirt = C(look_.shirt), side = C(look_.shirt, 1);
    if (look_.lower == Lower::kSheet) side = C(look_.skirt);
    // A corner of the box that stands for the trunk: fs and ls are -1 or 1 for back or front and
    // far or near side, and the width is the shoulders' at the top and the hips' at the bottom.
    auto corner = [&](double fs, double ls, bool top) {
      P3 base = top ? j_.chestTop : j_.hip + j_.axis * -0.5;
      double w = top ? b_.shoulder : b_.hip;
      return base + j_.forward * (fs * b_.chest) + P3{0, ls * w, 0};
    };
    std::vector<Point> all;
    for (double fs : {-1.0, 1.0})
      for (double ls : {-1.0, 1.0})
        for (bool top : {false, true}) all.push_back(At(corner(fs, ls, top)));
    c_.Polygon(Hull(all), shirt);
    for (int k = 0; k < 2; ++k) {
      Point s = At(j_.shoulder[k]);
      c_.Disc(s.x, s.y, b_.armR + 0.2, shirt);
    }
    // The large face on view is the chest from the front and the back from behind; this sign moves
    // the marks placed by onFace to the right one.
    double face = view_.back ? -1.0 : 1.0;
    // The near side, in shade.
    c_.Polygon({At(corner(-1, 1, false)), At(corner(1, 1, false)), At(corner(1, 1, true)), At(corner(-1, 1, true))}, side);
    auto onFace = [&](double l, double t) {  // a point of the main face: l -1..1 across, t 0 hip..1 shoulder
      P3 p = j_.hip * (1 - t) + j_.chestTop * t;
      double w = b_.hip + (b_.shoulder - b_.hip) * t;
      return At(p + j_.forward * (face * b_.chest) + P3{0, l * w, 0});
    };
    auto onSide = [&](double f, double t) {
      P3 p = j_.hip * (1 - t) + j_.chestTop * t;
      double w = b_.hip + (b_.shoulder - b_.hip) * t;
      return At(p + j_.forward * (f * b_.chest) + P3{0, w, 0});
    };
    uint32_t d = look_.details;
    uint8_t detail = C(look_.detail);
    if (d & kStripes)
      for (double t = 0.12; t < 0.95; t += 0.3) {
        // z and s2 are the same point, the edge where face and side meet, so a stripe runs round
        // the corner unbroken, darker on the side. The loop gives three, at 0.12, 0.42 and 0.72.
        Point a = onFace(-1, t), z = onFace(1, t), s2 = onSide(face, t), s1 = onSide(-face, t);
        c_.Line(a.x, a.y, z.x, z.y, detail);
        c_.Line(s1.x, s1.y, s2.x, s2.y, C(look_.detail, 1));
      }
    if (d & kRags)
      for (double l : {-0.8, -0.1, 0.6}) {
        Point p = onFace(l, 0.02);
        c_.Put(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y) + 1, shirt);
      }
    // What is worn on the chest shows from the front only. The order counts: the tie must follow
    // the shirt front it lies on.
    if (!view_.back) {
      if (d & kShirtFront) {
        Point top = onFace(0.15, 1.0), bottom = onFace(0.15, 0.45);
        c_.Polygon({{top.x - 1.6, top.y}, {top.x + 1.6, top.y}, {bottom.x + 0.4, bottom.y}, {bottom.x - 0.4, bottom.y}}, inks_.Grey(14));
      }
      if (d & kTie) {
        Point top = onFace(0.15, 0.98), bottom = onFace(0.15, 0.4);
        Stroke(c_, top.x, top.y, bottom.x, bottom.y, 0.5, detail);
      }
      if (d & kBib)
        for (double l : {-0.55, 0.55}) {
          Point top = onFace(l, 1.0), bottom = onFace(l, 0.5);
          c_.Line(top.x, top.y, bottom.x, bottom.y, C(look_.legs, 1));
        }
      if (d & kButtons)
        for (double t : {0.3, 0.55, 0.8}) {
          Point p = onFace(0.1, t);
          // With a badge the accent tone is the badge's, so the buttons turn grey; the belt below
          // makes the same choice.
          c_.Put(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), d & kBadge ? inks_.Grey(12) : C(look_.detail));
        }
      if (d & kBadge) {
        Point p = onFace(0.55, 0.78);
        c_.Fill(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), 2, 2, detail);
      }
      if (d & kStole)
        for (double l : {-0.45, 0.55}) {
          Point top = onFace(l, 1.0), bottom = onFace(l, 0.1);
          Stroke(c_, top.x, top.y, bottom.x, bottom.y, 0.5, detail);
        }
      if (d & kCollar) {
        Point p = onFace(0.1, 1.0);
        c_.Fill(static_cast<int32_t>(p.x) - 1, static_cast<int32_t>(p.y), 3, 1, inks_.Grey(15));
      }
    } else if (d & kStole) {
      Point top = onFace(0, 1.0), bottom = onFace(0, 0.75);
      Stroke(c_, top.x, top.y, bottom.x, bottom.y, 0.6, detail);
    }
    if (d & kBelt) {
      Point a = onFace(-1, 0.08), z = onFace(1, 0.08), s = onSide(face, 0.08), s0 = onSide(-face, 0.08);
      uint8_t belt = d & kBadge ? inks_.Grey(1) : C(look_.detail, 1);
      c_.Line(a.x, a.y, z.x, z.y, belt);
      c_.Line(s0.x, s0.y, s.x, s.y, belt);
      if (!view_.back && (d & kBib)) {
        Point p = onFace(0.6, 0.08);
        c_.Put(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y) - 1, detail);
      }
    }
  }

  // Works from the neck outwards: skin, then hair, hood or balaclava, then the face, and the hat
  // last so that it covers the hair.
  void Head() {
    Point h = At(j_.head);
    double r = b_.head, cx = h.x, cy = h.y;
    bool back = view_.back;
    uint8_t skin = C(look_.skin), hair = look_.hairTone.none() ? skin : C(look_.hairTone);
    Point n = At(j_.neck);
    Stroke(c_, n.x, n.y + 0.5, cx, cy, std::min(1.2, r * 0.4), skin);
    // The ghost's head is part of its sheet, so it gets holes for eyes and returns before any
    // hair, face or hat.
    if (look_.lower == Lower::kSheet) {
      c_.Disc(cx, cy, r + 0.6, C(look_.shirt));
      if (!back) {
        uint8_t hole = inks_.Grey(1);
        double ex = cx + (s_.headTurn < 0 ? -1.0 : 0.4);
        c_.Fill(static_cast<int32_t>(std::floor(ex)), static_cast<int32_t>(std::floor(cy - 1)), 1, 2, hole);
        c_.Fill(static_cast<int32_t>(std::floor(ex + 2.2)), static_cast<int32_t>(std::floor(cy - 1)), 1, 2, hole);
        if (s_.mouthOpen) c_.Fill(static_cast<int32_t>(std::floor(ex + 1.1)), static_cast<int32_t>(std::floor(cy + 1.5)), 1, 2, hole);
      }
      return;
    }
    if (look_.hat == Hat::kHood) c_.Disc(cx - (back ? 0 : 0.4), cy, r * 1.3, C(look_.hatTone, 1));
    // From the front, long hair goes on before the skin so that it falls behind the face; from
    // behind, HairOn paints it over the head.
    if (look_.hair == Hair::kLong && !back) c_.Ellipse(cx - r * 0.55, cy + r * 0.75, r * 0.8, r * 1.35, hair);
    c_.Disc(cx, cy, r, skin);
    if (look_.hat == Hat::kHood) {
      uint8_t hood = C(look_.hatTone);
      for (int32_t y = static_cast<int32_t>(cy - r * 1.3) - 1; y <= cy + r * 1.3 + 1; ++y)
        for (int32_t x = static_cast<int32_t>(cx - r * 1.3) - 1; x <= cx + r * 1.3 + 1; ++x) {
          double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
          if (dx * dx + dy * dy > 1.69) continue;
          // An oval left open for the face, towards the right where the figure looks. A pixel 0.45
          // right and 0.15 below the middle, in head radii, is its centre and stays skin; one 0.3
          // left gives 1.34 and becomes hood.
          bool face = !back && (dx - 0.45) * (dx - 0.45) / 0.42 + (dy - 0.15) * (dy - 0.15) / 0.55 < 1;
          if (!face) c_.Put(x, y, hood);
        }
    } else if (look_.hat == Hat::kBalaclava) {
      c_.Disc(cx, cy, r + 0.2, C(look_.hatTone));
      if (!back) c_.Fill(static_cast<int32_t>(cx), static_cast<int32_t>(cy - 0.5), static_cast<int32_t>(r + 0.5), 1, skin);
    } else {
      HairOn(cx, cy, r, hair, back);
    }
    if (!back) Face(cx, cy, r);
    Hat(cx, cy, r, back);
  }

  void HairOn(double cx, double cy, double r, uint8_t hair, bool back) {
    // A bald head gets one lighter pixel as a shine, two shades up from the skin, and nothing
    // else.
    if (look_.hair == Hair::kNone) {
      c_.Put(static_cast<int32_t>(cx - r * 0.3), static_cast<int32_t>(cy - r * 0.6), C(look_.skin, -1));
      return;
    }
    for (int32_t y = static_cast<int32_t>(cy - r) - 1; y <= cy + r + 1; ++y)
      for (int32_t x = static_cast<int32_t>(cx - r) - 1; x <= cx + r + 1; ++x) {
        double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
        if (dx * dx + dy * dy > 1.0) continue;
        // From the front, hair covers the top of the skull and the left part behind the face, down
        // to 0.4 of a radius below the middle; from behind it leaves just the lower right part
        // bare.
        bool on = back ? (dy < 0.3 || dx < 0.25) : (dy < -0.3 || (dx < -0.3 && dy < 0.4));
        if (on) c_.Put(x, y, hair);
      }
    switch (look_.hair) {
      case Hair::kCurly:
        // Angles below zero are above the middle, as y grows downwards; the steps give five curls
        // from the back of the head over the top to the brow.
        for (double a = -2.6; a <= 0.3; a += 0.7) c_.Disc(cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95, 0.9, hair);
        break;
      case Hair::kLong:
        if (back) c_.Ellipse(cx + 0.2, cy + r * 0.5, r * 1.05, r * 1.35, hair);
        else c_.Disc(cx - r * 0.2, cy - r * 0.5, r * 0.75, hair);
        break;
      case Hair::kBun:
        c_.Disc(cx + (back ? 0.0 : -r * 0.85), cy - r * 0.75, 1.3, hair);
        break;
      case Hair::kSpiky:
        for (double dx : {-0.6, 0.0, 0.6}) c_.Line(cx + dx * r, cy - r * 0.8, cx + dx * r * 1.3, cy - r * 1.2, hair);
        break;
      case Hair::kWild:
        for (double a = -3.0; a <= 0.0; a += 0.6) c_.Line(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8,
                                                         cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.3, hair);
        break;
      case Hair::kBunches:
        for (double side : {-1.0, 1.0}) c_.Disc(cx + side * r * 1.05, cy + r * 0.1, 1.1, hair);
        break;
      default:
        break;
    }
  }

  void Face(double cx, double cy, double r) {
    uint8_t eye = inks_.Grey(1);
    double turn = s_.headTurn;
    // Eye places in head radii. Both lie to the right when the head looks ahead, and a negative
    // turn shifts them left; the mouth sits halfway between them, two rows down.
    double e1 = turn < 0 ? -0.55 : 0.05, e2 = turn < 0 ? 0.35 : 0.75;
    int32_t ey = static_cast<int32_t>(std::floor(cy - 0.1));
    // Puts the eyes on the row of the skin slit that Head has cut into the balaclava.
    if (look_.hat == Hat::kBalaclava) ey = static_cast<int32_t>(std::floor(cy - 0.5));
    c_.Put(static_cast<int32_t>(std::floor(cx + e1 * r)), ey, eye);
    c_.Put(static_cast<int32_t>(std::floor(cx + e2 * r)), ey, eye);
    if (s_.mouthOpen) c_.Put(static_cast<int32_t>(std::floor(cx + (e1 + e2) / 2 * r)), ey + 2, inks_.Grey(2));
  }

  void Hat(double cx, double cy, double r, bool back) {
    if (look_.hatTone.none()) return;
    uint8_t hat = C(look_.hatTone), dark = C(look_.hatTone, 1);
    // The brim's front end sits lower seen from the front and higher seen from behind, which tells
    // the two views apart.
    double drop = back ? -0.4 : 0.4;
    switch (look_.hat) {
      case Hat::kHardHat:
        Dome(c_, cx, cy - r * 0.2, r * 1.12, r * 1.0, 0.0, hat);
        Stroke(c_, cx - r * 1.2, cy - r * 0.2, cx + r * 1.45, cy - r * 0.2 + drop, 0.55, hat);
        c_.Put(static_cast<int32_t>(cx - r * 0.3), static_cast<int32_t>(cy - r * 0.9), C(look_.hatTone, -1));
        break;
      case Hat::kCap:
        Dome(c_, cx, cy - r * 0.25, r * 1.05, r * 0.95, 0.0, hat);
        Stroke(c_, cx + r * 0.5, cy - r * 0.3, cx + r * 1.6, cy - r * 0.2 + drop, 0.55, dark);
        break;
      case Hat::kFlatCap:
        Dome(c_, cx - 0.2, cy - r * 0.35, r * 1.1, r * 0.75, 0.0, hat);
        Stroke(c_, cx + r * 0.6, cy - r * 0.4, cx + r * 1.35, cy - r * 0.3 + drop, 0.5, dark);
        break;
      case Hat::kFedora:
        c_.Ellipse(cx + 0.3, cy - r * 0.5, r * 1.6, r * 0.42, hat);
        c_.Fill(static_cast<int32_t>(std::floor(cx - r * 0.8)), static_cast<int32_t>(std::floor(cy - r * 1.55)),
                static_cast<int32_t>(std::lround(r * 1.7)), static_cast<int32_t>(std::lround(r * 1.0)), hat);
        c_.Fill(static_cast<int32_t>(std::floor(cx - r * 0.8)), static_cast<int32_t>(std::floor(cy - r * 0.75)),
                static_cast<int32_t>(std::lround(r * 1.7)), 1, dark);
        break;
      case Hat::kHelmet:
        Dome(c_, cx, cy - r * 0.05, r * 1.08, r * 1.55, 0.0, hat);
        c_.Fill(static_cast<int32_t>(std::floor(cx - r * 1.1)), static_cast<int32_t>(std::floor(cy - r * 0.1)),
                static_cast<int32_t>(std::lround(r * 2.2)) + 1, 1, dark);
        c_.Put(static_cast<int32_t>(cx), static_cast<int32_t>(std::floor(cy - r * 1.7)), hat);
        if (!back) c_.Put(static_cast<int32_t>(std::floor(cx + r * 0.3)), static_cast<int32_t>(std::floor(cy - r * 0.9)), inks_.Ramp(kHueGold, 13));
        break;
      case Hat::kBeanie:
        Dome(c_, cx, cy - r * 0.1, r * 1.08, r * 1.05, 0.0, hat);
        c_.Fill(static_cast<int32_t>(std::floor(cx - r * 1.05)), static_cast<int32_t>(std::floor(cy - r * 0.25)),
                static_cast<int32_t>(std::lround(r * 2.1)) + 1, 1, dark);
        c_.Disc(cx, cy - r * 1.2, 0.9, C(look_.hatTone, -1));
        break;
      default:
        break;
    }
  }

  Canvas& c_;
  const Inks& inks_;
  const Look& look_;
  const Build& b_;
  const Stance& s_;
  const Held& held_;
  View view_;
  // Members are set up in the order declared here, and Pose reads b_ and s_ to fill this one, so
  // it has to stay below them.
  Joints j_;
};

}  // namespace

// Guards the table's range as well as its empty rows, so any number may be asked about.
bool IsHumanType(int type) { return type >= 0 && type < kCharTypeCount && kLooks[type].build != nullptr; }

// The type must have passed IsHumanType: the table is read without a range check, and Painter
// follows the build pointer at once, which is null for a creature.
void DrawHuman(FigureCanvas& f, const Inks& inks, int type, const Stance& s, bool back, const Held& held) {
  Painter(f, inks, kLooks[type], s, back, held).Paint();
}

}  // namespace tools
