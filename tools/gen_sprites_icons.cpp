// The icon banks: 32 x 32 icons of products, tenants, characters, tools and cadets (their bank's
// grey copy shows what cannot be had), and a small picture of every house type. Each icon is a
// coloured tile with a pictogram or the initials of the row's name, so that it reads at a glance.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/balance.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// Up to three capitals of a row name: "PineTree1" gives "PT1", "Level1A" gives "L1A".
std::string Initials(const char* name) {
  // A null name gives "?", and an empty one gives an empty string, since the loop then has nothing
  // to read.
  std::string out;
  if (!name) return "?";
  for (size_t i = 0; name[i] && out.size() < 3; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // The first character counts whatever its case, so a name in small letters still gets an
    // initial.
    if (i == 0 || std::isupper(c) || std::isdigit(c)) out.push_back(static_cast<char>(std::toupper(c)));
  }
  // A lone initial is filled up with the name's second character: "Hammer" gives "HA", while a
  // one-letter name stays as it is.
  if (out.size() == 1 && name[1]) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(name[1]))));
  return out;
}

Canvas IconTile(const Inks& inks, int hue) {
  Canvas c(kIconSize, kIconSize);
  // The fills start at 1 because the frame takes the outermost pixel; the two lighter strips go
  // over the body and make the tile look raised.
  c.Fill(1, 1, kIconSize - 2, kIconSize - 2, inks.Ramp(hue, 5));
  c.Fill(1, 1, kIconSize - 2, 2, inks.Ramp(hue, 9));
  c.Fill(1, 1, 2, kIconSize - 2, inks.Ramp(hue, 8));
  c.Frame(0, 0, kIconSize, kIconSize, inks.Grey(2));
  return c;
}

// One or two letters are drawn at double size, three at single size, and y follows the scale. The
// dark copy goes first so that the light letters lie on top of their shadow.
void Label(Canvas& c, const std::string& text, const Inks& inks) {
  int32_t scale = text.size() <= 2 ? 2 : 1;
  int32_t w = Canvas::TextWidth(text, scale);
  int32_t x = (kIconSize - w) / 2, y = scale == 2 ? 9 : 12;
  c.Text(x + 1, y + 1, text, inks.Grey(1), scale);
  c.Text(x, y, text, inks.Grey(15), scale);
}

// Painted from back to front: shoulders, head, hair, eyes. With team set, the shoulders use the
// team ramp and shirt is ignored.
void Head(Canvas& c, const Inks& inks, int shirt, int hair, bool team) {
  c.Ellipse(16, 30, 11, 8, team ? inks.Ramp(tools::kTeamRamp, 8) : inks.Ramp(shirt, 7));
  c.Disc(16, 14, 7, inks.Ramp(kHueOrange, 12));
  c.Fill(9, 6, 15, 4, inks.Ramp(hair, 3));
  c.Fill(12, 13, 2, 2, inks.Grey(1));
  c.Fill(19, 13, 2, 2, inks.Grey(1));
}

// Since 5 and 13 share no factor, thirteen rows in a run get thirteen different hues: rows 0, 1, 2
// and 3 give 3, 8, 0 and 5.
int HueOf(size_t row) { return static_cast<int>((row * 5 + 3) % 13); }

}  // namespace

void DrawIconBanks(SpriteArt& art) {
  ArtBank& icons = art.Bank(StartupBank(kSlotIcons));
  Inks inks(icons.family);
  // Ids run across slots, while the writer counts frames within one bank, hence the remainder.
  auto set = [&](int32_t id, const Canvas& c) { icons.writer.Set(id % kFramesPerSlot, c.Whole(0, 0)); };
  for (size_t p = 0; p < PRODUCTS.size(); ++p) {
    Canvas c = IconTile(inks, HueOf(p));
    Label(c, Initials(PRODUCTS[p].name), inks);
    set(ProductIcon(static_cast<int32_t>(p)), c);
  }
  for (size_t t = 0; t < TENANTS.size(); ++t) {
    Canvas c = IconTile(inks, kHueSky);
    Head(c, inks, HueOf(t), t % 2 ? kHueGold : kHueOrange, false);
    c.Text(2, 2, Initials(TENANTS[t].name), inks.Grey(15));
    set(TenantIcon(static_cast<int32_t>(t)), c);
  }
  for (size_t k = 0; k < CHARACTERS.size(); ++k) {
    Canvas c = IconTile(inks, kHueIndigo);
    // The first six characters wear the team ramp, so for them HueOf has no effect.
    Head(c, inks, HueOf(k), k % 3 ? kHueOrange : kHueGold, k < 6);
    c.Text(2, 2, Initials(CHARACTERS[k].name), inks.Grey(15));
    set(CharacterIcon(static_cast<int32_t>(k)), c);
  }
  for (size_t t = 0; t < TOOLS.size(); ++t) {
    Canvas c = IconTile(inks, kHueGold);
    Label(c, Initials(TOOLS[t].name), inks);
    set(ToolIcon(static_cast<int32_t>(t)), c);
  }
  for (size_t k = 0; k < CADETS.size(); ++k) {
    Canvas c = IconTile(inks, kHueGreen);
    Label(c, Initials(CADETS[k].name), inks);
    set(CadetIcon(static_cast<int32_t>(k)), c);
  }

  ArtBank& houses = art.Bank(StartupBank(kSlotHouseIcons));
  Inks houseInks(houses.family);
  // Here the house type itself is the frame number, so the order of the types fixes the order of
  // the frames.
  for (int32_t type = 0; type < kHouseTypeCount; ++type) {
    HouseColours hc = HouseColoursOf(type, houseInks);
    Canvas c(48, 32);
    c.Fill(0, 0, 48, 32, houseInks.Ramp(kHueSky, 12));
    c.Fill(0, 26, 48, 6, houseInks.Ramp(kHueGreen, 7));
    c.Fill(8, 12, 32, 16, hc.wall);
    c.Fill(28, 12, 12, 16, hc.wallDark);
    if (hc.gable)
      c.Polygon({{5, 13}, {24, 2}, {43, 13}}, hc.roof);
    else
      c.Fill(6, 9, 36, 4, hc.roof);
    c.Fill(21, 19, 6, 9, houseInks.Ramp(kHueOrange, 3));
    for (int32_t x : {11, 31}) c.Fill(x, 15, 5, 4, houseInks.Ramp(kHueSky, 5));
    if (hc.lettering) {
      // The lettering is cut to seven characters before it is measured, so that the board behind
      // it, centred on column 24, fits the text actually drawn.
      std::string text = std::string(hc.lettering).substr(0, 7);
      int32_t w = Canvas::TextWidth(text);
      c.Fill(24 - w / 2 - 1, 12, w + 2, 9, houseInks.Grey(1));
      c.Text(24 - w / 2, 13, text, hc.sign);
    }
    c.Frame(0, 0, 48, 32, houseInks.Grey(2));
    houses.writer.Set(type, c.Whole(0, 0));
  }
}

}  // namespace tools
