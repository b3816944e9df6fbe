// The object banks: fences, site signs, placed products, markers and waste at their fixed places
// of the object bank, the scenery of the other shadowed object banks, the small banks of world
// effects, and each map's two banks of trees, plants, garden, street and park things.
#include <cstdio>
#include <string>

#include "platform/spfx_types.h"
#include "platform/balance.h"
#include "tools/art_iso.h"
#include "tools/art_things.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// A row of a scenery table. Its position in the table is its frame number; name picks the drawing
// in DrawThing, and w and d go along as its size.
struct Named {
  const char* name;
  int32_t w, d;
};

// Scenery of the shadowed object banks, in frame order.
const Named kObj02[kSceneryPerBank] = {
    {"red car", 2, 1}, {"blue car", 1, 2}, {"van", 3, 1}, {"skip", 2, 1}, {"digger", 3, 2}, {"roller", 1, 1},
    {"bus stop", 1, 1}, {"phone box", 1, 1}, {"post box", 1, 1}, {"litter bin", 1, 1}, {"street lamp", 1, 1},
    {"traffic light", 1, 1}, {"telegraph pole", 1, 1}, {"billboard", 2, 1}, {"road cones", 1, 1},
    {"barrier", 1, 1}, {"brick pile", 1, 1}, {"timber pile", 1, 1}, {"crates", 1, 1}, {"barrels", 1, 1},
    {"cable drum", 1, 1}, {"portaloo", 1, 1}, {"cement mixer", 1, 1}, {"workman's hut", 2, 2},
};
// A row inserted or moved here shifts the frame number of each row after it. Too many rows fail to
// compile, but too few leave null names at the end.
const Named kObj04[kSceneryPerBank] = {
    {"park bench", 1, 1}, {"picnic table", 2, 1}, {"fountain", 3, 3}, {"statue", 2, 2}, {"planter", 1, 1},
    {"bird bath", 1, 1}, {"sundial", 1, 1}, {"swing", 2, 1}, {"slide", 1, 2}, {"see-saw", 2, 1},
    {"climbing frame", 2, 2}, {"roundabout", 2, 2}, {"pergola", 2, 2}, {"topiary", 1, 1}, {"rose bush", 1, 1},
    {"round bush", 1, 1}, {"hedge", 1, 1}, {"pond", 2, 2}, {"greenhouse", 2, 3}, {"shed", 2, 2},
    {"beehive", 1, 1}, {"gnome", 1, 1}, {"deck chair", 1, 1}, {"barbecue", 1, 1},
};
const Named kObj09[kSceneryObj09] = {
    {"big oak", 2, 2}, {"big willow", 2, 2}, {"tree clump", 2, 2}, {"copse", 3, 3}, {"conifer", 1, 1},
    {"poplar", 1, 1}, {"palm", 1, 1}, {"maple", 1, 1}, {"cherry", 1, 1}, {"birch", 1, 1},
    {"war memorial", 2, 2}, {"bandstand", 4, 4}, {"duck pond", 4, 3}, {"crane", 6, 6}, {"bulldozer", 3, 2},
    {"steam roller", 3, 2}, {"portakabin", 3, 2}, {"spoil heap", 2, 2}, {"big rubble", 2, 2}, {"scarecrow", 1, 1},
};

// Image and shadow go to the same frame number of their two banks, so one number finds both.
void Put(ArtBank& bank, ArtBank& shadows, int32_t frame, const Thing& t) {
  bank.writer.Set(frame, t.image);
  shadows.writer.Set(frame, t.shadow);
}

// A fence along x (pieces 1 and 2) or y (3 and 4) of one tile, or its post.
Thing Fence(int32_t fence, int32_t piece, const Inks& inks) {
  // A row without a name becomes an empty string, which matches none of the tests below and so
  // comes out as an open fence 12 high in orange. The tests compare whole names and are
  // case-sensitive.
  std::string name = FENCES[static_cast<size_t>(fence)].name ? FENCES[static_cast<size_t>(fence)].name : "";
  auto is = [&](const char* n) { return name == n; };
  bool hedge = is("Hedgerow") || is("Privet") || is("BrkHed");
  bool wall = is("DryStone") || is("Brick") || is("Stone") || is("Monolith") || is("Abode") || is("Grey") || is("Arched");
  bool low = is("Kerb") || is("Broken") || is("Cordon");
  // The order decides: low beats hedge, and hedge beats wall. Kerb is 4 high and its post 7; an
  // open fence is 12 and its post 15.
  double height = low ? 4 : hedge ? 11 : wall ? 9 : 12;
  // Brick is tested before wall because it is also a wall, and would otherwise turn grey.
  uint8_t face = hedge ? inks.Ramp(kHueGreen, 6) : is("Brick") || is("BrkHed") ? inks.Ramp(kHueRed, 6)
               : wall ? inks.Grey(9) : is("Electric") ? inks.Ramp(kHueGold, 9) : is("Cordon") ? inks.Ramp(kHueRed, 8)
               : is("Railings") || is("Utility") ? inks.Grey(5) : inks.Ramp(kHueOrange, 9);
  uint8_t top = hedge ? inks.Ramp(kHueGreen, 9) : wall ? inks.Grey(12) : inks.Ramp(kHueOrange, 11);
  Canvas c(48, 48);
  // The tile corner lies at pixel (24, 40). Both Cropped calls below get the same point, which
  // keeps image and shadow aligned; change them together.
  Iso iso{{24, 40}};
  if (piece == 0) {
    IsoBox(c, iso, {-0.08, -0.08, 0.08, 0.08, 0, height + 3}, face, inks.Grey(4), top);
  } else {
    // Each piece runs from -1 to 0 along its axis, so it ends at the origin, where the post
    // stands.
    bool alongX = piece <= 2;
    Box3 b = alongX ? Box3{-1, -0.05, 0, 0.05, 0, height} : Box3{-0.05, -1, 0.05, 0, 0, height};
    bool open = !hedge && !wall && !low;
    if (open) {
      // Rails between uprights.
      for (double t = 0; t <= 1.0001; t += 0.25) {
        // Five uprights, at 0, 0.25, 0.5, 0.75 and 1 tile from the origin. Screen y grows
        // downwards, so the height is subtracted.
        Point a = alongX ? iso.At(-t, 0, 0) : iso.At(0, -t, 0);
        c.Line(a.x, a.y, a.x, a.y - height, face);
      }
      // Two rails, for a height of 12 at 4.8 and 11.
      for (double z : {height * 0.4, height - 1}) {
        Point a = alongX ? iso.At(-1, 0, z) : iso.At(0, -1, z), e = iso.At(0, 0, z);
        c.Line(a.x, a.y, e.x, e.y, face);
      }
      // Pieces 2 and 4 are the variants of 1 and 3, marked here by a knob halfway along. Among the
      // solid fences only Arched has a different variant; the others draw the same image twice.
      if (piece == 2 || piece == 4) {
        Point a = alongX ? iso.At(-0.5, 0, height) : iso.At(0, -0.5, height);
        c.Disc(a.x, a.y, 1.5, top);
      }
    } else {
      IsoBox(c, iso, b, face, inks.Grey(4), top);
      if (is("Arched") && (piece == 2 || piece == 4)) {
        Point a = alongX ? iso.At(-0.5, 0.05, 0) : iso.At(0.05, -0.5, 0);
        // Ink 0 is painted over the finished box, so this has to follow IsoBox.
        c.Ellipse(a.x, a.y - 3, 4, 4, 0);
      }
    }
  }
  c.OutlineOutside(inks.Grey(2));
  Thing t;
  t.image = c.Cropped(24, 40);
  Canvas s(48, 48);
  // The post's shadow is a single pixel just above the origin. A piece casts a strip whose depth
  // grows with its height: 12 / 20 gives 0.6 tile, so it reaches from -0.05 to -0.65.
  if (piece == 0)
    s.Put(24, 39, 1);
  else
    s.Polygon(piece <= 2 ? std::vector<Point>{iso.At(-1, -0.05), iso.At(0, -0.05), iso.At(0, -0.05 - height / 20), iso.At(-1, -0.05 - height / 20)}
                         : std::vector<Point>{iso.At(-0.05, -1), iso.At(-0.05, 0), iso.At(-0.05 - height / 20, 0), iso.At(-0.05 - height / 20, -1)},
              1);
  t.shadow = s.Cropped(24, 40);
  return t;
}

// A team's site sign, and its back.
Thing SiteSign(int32_t team, bool back, const Inks& inks) {
  Canvas c(40, 48);
  Iso iso{{20, 40}};
  Point foot = iso.At(0, 0);
  c.Fill(static_cast<int32_t>(foot.x) - 8, static_cast<int32_t>(foot.y) - 30, 2, 30, inks.Grey(6));
  c.Fill(static_cast<int32_t>(foot.x) + 7, static_cast<int32_t>(foot.y) - 30, 2, 30, inks.Grey(6));
  // Drawn after the posts, the board covers their top ten rows. The front has the same team ink
  // for each team, so the drawn fronts differ only in their letter, and the backs not at all.
  c.Fill(static_cast<int32_t>(foot.x) - 11, static_cast<int32_t>(foot.y) - 36, 23, 16, back ? inks.Grey(9) : inks.Team(2));
  if (!back) {
    // Indexed by team, so the order of the letters must follow the team numbers, and a further
    // team needs a letter of its own.
    const char* letters = "CGRBY";
    char text[2] = {letters[team], 0};
    c.Text(static_cast<int32_t>(foot.x) - 2, static_cast<int32_t>(foot.y) - 32, text, inks.Grey(15));
  }
  c.OutlineInside(inks.Grey(2));
  Thing t;
  t.image = c.Cropped(20, 40);
  Canvas s(40, 48);
  s.Ellipse(foot.x + 6, foot.y - 4, 10, 3, 1);
  t.shadow = s.Cropped(20, 40);
  return t;
}

// What a placed product looks like on the map.
Thing PlacedProduct(int32_t product, const Inks& inks) {
  std::string name = PRODUCTS[static_cast<size_t>(product)].name ? PRODUCTS[static_cast<size_t>(product)].name : "";
  // Matches names that begin with the word, whatever follows it. A product without a name falls
  // through to the crates at the end.
  if (name.find("PineTree") == 0) return DrawThing("fir", 1, 1, inks);
  // The kind of tree depends on whether the product's index is odd (chestnut) or even (cherry), so
  // moving a row in the table can change its picture.
  if (name.find("AppleTree") == 0) return DrawThing(product % 2 ? "chestnut" : "cherry", 1, 1, inks);
  if (name == "DogKennel") return DrawThing("shed", 1, 1, inks);
  if (name == "GhostGunk") return DrawThing("nettles", 1, 1, inks);
  if (name == "TubeSite") return DrawThing("bus stop", 1, 1, inks);
  if (name == "Generator") return DrawThing("generator", 1, 1, inks);
  if (name == "Telephone") return DrawThing("phone box", 1, 1, inks);
  return DrawThing("crates", 1, 1, inks);
}

// Words other than the three tested here, such as "site", give the round sign on a pole.
Thing Marker(const char* what, const Inks& inks) {
  Canvas c(48, 48);
  Iso iso{{24, 40}};
  std::string w = what;
  if (w == "delivery") {
    IsoFloor(c, iso, -0.9, -0.9, -0.1, -0.1, 0, inks.Ramp(kHueGold, 10));
    IsoFloor(c, iso, -0.7, -0.7, -0.3, -0.3, 0, inks.Ramp(kHueGold, 6));
  } else if (w == "foundation") {
    // Five dashes of a tenth of a tile along each of the two edges that meet at the origin: on x
    // from -1 to -0.9, then -0.8 to -0.7, and so on up to -0.2 to -0.1.
    for (double t = 0; t < 1; t += 0.2) {
      Point a = iso.At(-1 + t, 0), b = iso.At(-1 + t + 0.1, 0), e = iso.At(0, -t), f = iso.At(0, -t - 0.1);
      c.Line(a.x, a.y - 1, b.x, b.y - 1, inks.Grey(14));
      c.Line(e.x, e.y - 1, f.x, f.y - 1, inks.Grey(14));
    }
  } else if (w == "works") {
    // Returns at once with the shadow DrawThing made; the other markers go on to the outline and
    // the one-pixel shadow below.
    return DrawThing("barrier", 1, 1, inks);
  } else {
    Point p = iso.At(-0.5, -0.5);
    c.Fill(static_cast<int32_t>(p.x) - 1, static_cast<int32_t>(p.y) - 30, 3, 30, inks.Grey(6));
    c.Disc(p.x + 0.5, p.y - 34, 7, inks.Ramp(kHueRed, 7));
    c.Fill(static_cast<int32_t>(p.x) - 6, static_cast<int32_t>(p.y) - 36, 13, 4, inks.Ramp(kHueBlue, 6));
  }
  c.OutlineInside(inks.Grey(2));
  Thing t;
  t.image = c.Cropped(24, 40);
  Canvas s(48, 48);
  s.Put(24, 39, 1);
  t.shadow = s.Cropped(24, 40);
  return t;
}

void DrawObjectBank(SpriteArt& art) {
  // The first two start-up rows are taken by position, images then shadows. This reference stays
  // valid when the next call adds a bank, because a std::deque does not move its elements when it
  // grows at an end.
  ArtBank& bank = art.Bank(kStartupBanks[0]);
  ArtBank& shadows = art.Bank(kStartupBanks[1]);
  Inks inks(bank.family);
  for (int32_t f = 0; f < kFenceTypeCount; ++f) {
    // Posts are numbered from 0x100 by fence type, so type 3 has 0x103; the four pieces get their
    // frames from FencePieceFrame.
    Put(bank, shadows, 0x100 + f, Fence(f, 0, inks));
    for (int32_t piece = 1; piece <= 4; ++piece) Put(bank, shadows, FencePieceFrame(f, piece), Fence(f, piece, inks));
  }
  // The back of a sign is the frame right after its front.
  for (int32_t team = 0; team < kTeamCount; ++team)
    for (int32_t back = 0; back < 2; ++back) Put(bank, shadows, SiteSignFrame(team) + back, SiteSign(team, back, inks));
  for (int32_t p = 0; p < kProductTypeCount; ++p) Put(bank, shadows, PlacedProductFrame(p), PlacedProduct(p, inks));
  Put(bank, shadows, kDeliveryMarkerFrame, Marker("delivery", inks));
  const char* waste[4] = {"bin bags", "tyres", "mattress", "oil drum"};
  for (int32_t w = 0; w < 4; ++w) Put(bank, shadows, kWasteFrameFirst + w, DrawThing(waste[w], 1, 1, inks));
  Put(bank, shadows, kTubeMarkerFrameFirst, Marker("foundation", inks));
  Put(bank, shadows, kTubeMarkerFrameFirst + 1, Marker("works", inks));
  Put(bank, shadows, kTubeMarkerFrameFirst + 2, Marker("site", inks));
  Put(bank, shadows, kLandmarkFrame, DrawThing("war memorial", 2, 2, inks));
}

// N comes from the table itself, so tables of different lengths share this code and the loop ends
// with the last row.
template <size_t N>
void DrawScenery(SpriteArt& art, const SpriteBankFile& sprites, const SpriteBankFile& shadowFile, const Named (&things)[N]) {
  ArtBank& bank = art.Bank(sprites);
  ArtBank& shadows = art.Bank(shadowFile);
  Inks inks(bank.family);
  for (size_t i = 0; i < N; ++i) Put(bank, shadows, static_cast<int32_t>(i), DrawThing(things[i].name, things[i].w, things[i].d, inks));
}

// Small banks of effects in the world: fire and smoke (OBJ08), gunk and waste (OBJ11), flags
// (OBJ12) and the map's small marks (OBJ13).
void DrawEffectBanks(SpriteArt& art) {
  ArtBank& fire = art.Bank(StartupBank(kSlotObj08));
  Inks fi(fire.family);
  // Frames 0 to 5 are flames and 6 to 11 smoke; k counts 0 to 5 within each.
  for (int32_t i = 0; i < 12; ++i) {
    Canvas c(32, 48);
    bool smoke = i >= 6;
    int32_t k = i % 6;
    if (smoke) {
      // Three puffs, each 8 pixels above the last, larger and in a higher grey. The column climbs
      // 2 pixels a frame and sways by one on odd frames; at k = 5 the top puff is centred at y 14
      // with radius 7, still inside the canvas.
      for (int32_t j = 0; j < 3; ++j) c.Disc(16 + (j - 1) * 4 + k % 2, 40 - 8 * j - k * 2, 5 + j, fi.Grey(8 + j * 2));
    } else {
      // The tip sways over x 15, 16, 17 and sinks a pixel a frame: k = 4 puts it at (16, 18). The
      // .0 literals are needed because a braced list refuses to narrow a computed int to a double.
      c.Polygon({{6, 44}, {26, 44}, {16 + (k % 3) - 1.0, 14.0 + k}}, fi.Ramp(kHueOrange, 8));
      c.Polygon({{10, 44}, {22, 44}, {16, 24.0 + k}}, fi.Ramp(kHueGold, 12));
    }
    fire.writer.Set(i, c.Cropped(16, 44));
  }
  ArtBank& gunk = art.Bank(StartupBank(kSlotObj11));
  Inks gi(gunk.family);
  const char* heaps[8] = {"bin bags", "tyres", "mattress", "oil drum", "sofa", "old telly", "fridge", "nettles"};
  // Only the image is kept; this bank has no shadow bank beside it here.
  for (int32_t i = 0; i < 8; ++i) gunk.writer.Set(i, DrawThing(heaps[i], 1, 1, gi).image);
  ArtBank& flags = art.Bank(StartupBank(kSlotObj12));
  Inks la(flags.family);
  for (int32_t i = 0; i < 8; ++i) {
    Canvas c(24, 40);
    c.Fill(4, 4, 2, 34, la.Grey(6));
    // The cloth hangs one pixel lower on odd frames. The ramp number wraps at 14, so frame 7
    // returns to ramp 0 like frame 0, but sits lower.
    c.Fill(6, 4 + (i % 2), 14, 9, la.Ramp(i * 2 % 14, 8));
    c.OutlineInside(la.Grey(2));
    flags.writer.Set(i, c.Cropped(5, 38));
  }
  ArtBank& marks = art.Bank(StartupBank(kSlotObj13));
  Inks mi(marks.family);
  for (int32_t i = 0; i < 8; ++i) {
    Canvas c(9, 9);
    c.Disc(4.5, 4.5, 4, mi.Ramp(i * 2 % 14, 9));
    c.OutlineInside(mi.Grey(1));
    // Anchored at its middle, unlike the flags, which are anchored at the foot of the pole.
    marks.writer.Set(i, c.Cropped(4, 4));
  }
}

}  // namespace

void DrawObjectBanks(SpriteArt& art) {
  DrawObjectBank(art);
  DrawScenery(art, StartupBank(kSlotObj02), StartupBank(kSlotObj02Shadows), kObj02);
  DrawScenery(art, StartupBank(kSlotObj04), StartupBank(kSlotObj04Shadows), kObj04);
  DrawScenery(art, StartupBank(kSlotObj09), StartupBank(kSlotObj09Shadows), kObj09);
  DrawEffectBanks(art);
}

void DrawMapObjectBanks(SpriteArt& art) {
  // Indexed by map set, so this order has to match the rows of kMapObjectFiles.
  const Season seasons[kMapObjectSets] = {Season::kSummer, Season::kAutumn, Season::kSpring, Season::kGrey};
  for (int32_t set = 0; set < kMapObjectSets; ++set) {
    for (int32_t half = 0; half < 2; ++half) {
      // The slots come in pairs, images then shadows: half 0 uses entries 0 and 1, half 1 uses 2
      // and 3. The file name changes with the set, while slot and palette stay the same.
      const SpriteBankFile& slot = kMapBankSlots[2 * half];
      const SpriteBankFile& shadowSlot = kMapBankSlots[2 * half + 1];
      ArtBank& bank = art.Bank(kMapObjectFiles[set][2 * half], slot.slot, slot.palette, false);
      ArtBank& shadows = art.Bank(kMapObjectFiles[set][2 * half + 1], shadowSlot.slot, shadowSlot.palette, true);
      Inks inks(bank.family);
      // The map-object rows of this bank, each at the frame its row names.
      for (int32_t row = 0; row < kSpfxTableSize; ++row) {
        const SpfxType& type = SpfxTypes[row];
        // A sprite id holds the slot above its low 13 bits and the frame within them: 0x6005 is
        // slot 3, frame 5. Rows on another slot are skipped in this pass.
        if ((type.sprite >> 13) != slot.slot) continue;
        Put(bank, shadows, type.sprite & 0x1FFF,
            DrawThing(SpfxName(row), type.width, type.depth, inks, seasons[set]));
      }
    }
  }
}

}  // namespace tools
