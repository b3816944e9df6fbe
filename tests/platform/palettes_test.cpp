/*
 * Checks how 8-bit colour triples become the 256-entry tables of 16-bit pixels, and the tables
 * derived from them: darkened, grey and recoloured for the teams. gcDetectPixelFormat sets a
 * global layout that the conversion and HalfMask follow, so a test must choose 5-6-5 or 5-5-5
 * before it builds or loads tables, and load again after a change. Expected values come from the
 * palette files themselves, converted by the same BuildLookup16 that the first test pins down with
 * fixed numbers. The rest covers text contrast, fatal file errors and the teams' index lists.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/balance.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/palettes.h"
#include "screens/popups_internal.h"
#include "tests/platform/display_fixture.h"
#include "tools/bytes.h"
#include "tools/gen_palettes.h"

namespace {

// The red and green masks are enough to name the layout. It outlives the test that sets it, so
// none may rely on what another left.
void Use565() { gcDetectPixelFormat(0xF800, 0x07E0); }
void Use555() { gcDetectPixelFormat(0x7C00, 0x03E0); }

// Puts one triple through the conversion as entry 0; the other 255 stay black. A scale of 256
// leaves the brightness as it is.
uint16_t Convert(uint8_t r, uint8_t g, uint8_t b, uint32_t scale = 256) {
  uint8_t rgb[768] = {r, g, b};
  uint16_t out[256];
  return BuildLookup16(rgb, out, scale)[0];
}

TEST(PaletteConversionTest, TriplesBecomePixelsOfTheLayout) {
  struct Case {
    uint8_t r, g, b;
    uint16_t p565, p555;
  } cases[] = {
      {255, 255, 255, 0xFFFF, 0x7FFF}, {255, 0, 0, 0xF800, 0x7C00}, {0, 255, 0, 0x07E0, 0x03E0},
      {0, 0, 255, 0x001F, 0x001F},     {0, 0, 0, 0, 0},             {8, 4, 8, 0x0821, 0x0401},
      {7, 3, 7, 0, 0},                 {0, 8, 0, 0x0040, 0x0020},
  };
  for (const Case& c : cases) {
    Use565();
    EXPECT_EQ(Convert(c.r, c.g, c.b), c.p565) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    Use555();
    EXPECT_EQ(Convert(c.r, c.g, c.b), c.p555) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  Use565();
  // 200 x 512 = 102400 does not fit 16 bits. Wrapped it would be 36864, a red of 18 instead of the
  // full 31.
  EXPECT_EQ(Convert(200, 0, 0, 512), 0xF800);  // the scaled value stops at 65535

  gcDetectPixelFormat(0xFF0000, 0xFF00);
  uint8_t rgb[768] = {255, 255, 255};
  uint16_t out[256];
  out[0] = 0xABCD;
  BuildLookup16(rgb, out, 256);
  EXPECT_EQ(out[0], 0xABCD);  // another layout leaves the table as it was
}

class PaletteBankTest : public testsupport::DisplayTest {
 protected:
  // The layout is set after the fixture's own set-up, so that it is the one in force when the test
  // starts.
  void SetUp() override {
    DisplayTest::SetUp();
    Use565();
  }
  // Reads a palette from the generated game folder, past its 8 bytes of header. A file of the
  // wrong size leaves the triples at zero. EXPECT is used because ASSERT cannot stand in a
  // function that returns a value.
  static std::array<uint8_t, 768> FileTriples(const char* name) {
    tools::Palette p{};
    tools::Bytes data;
    EXPECT_TRUE(tools::ReadWholeFile(std::string(KV_GAME_DIR) + "/palettes/" + name, data));
    if (data.size() == kPaletteFileSize) std::memcpy(p.data(), data.data() + 8, 768);
    return p;
  }
  // A copy, so it still holds its values after the table is rebuilt or freed.
  static std::vector<uint16_t> Table(int32_t n) {
    return std::vector<uint16_t>(PaletteTable(n), PaletteTable(n) + 256);
  }
  static std::vector<uint16_t> Converted(std::array<uint8_t, 768> rgb) {
    std::vector<uint16_t> out(256);
    BuildLookup16(rgb.data(), out.data(), 256);
    return out;
  }
  static std::vector<uint16_t> Darkened(const std::vector<uint16_t>& t) {
    std::vector<uint16_t> out;
    // HalfMask clears the lowest bit of each channel first; without it the shift would push that
    // bit into the top of the channel below.
    for (uint16_t p : t) out.push_back(static_cast<uint16_t>((p & HalfMask) >> 1));
    return out;
  }
};

// A team's pop-up frame takes the team's colour value as an entry of the system palette: the
// team's own colour (its darker shade) stands there.
TEST_F(PaletteBankTest, TheSystemPaletteHoldsEachTeamsColourAtItsEntry) {
  LoadPalettes();
  for (int32_t team = 0; team < kTeamCount; ++team) {
    SCOPED_TRACE(team);
    std::array<uint8_t, 768> rgb{};
    std::array<uint8_t, 3> c = tools::TeamColour(team, 2);
    std::memcpy(rgb.data(), c.data(), 3);
    // The team's colour is an index into the system table, not a pixel value.
    EXPECT_EQ(Table(kSystemTable)[static_cast<size_t>(TEAMS[static_cast<size_t>(team)].colour)],
              Converted(rgb)[0]);
  }
}

// The text of a pop-up drawn on its frame colour reads without its shadow: the face of the text
// colour stands out from the fill by a contrast ratio of at least 3 (styles that tile their own
// picture are not filled).
TEST_F(PaletteBankTest, PopUpTextReadsOnItsFrameColourForEveryTeam) {
  LoadPalettes();
  // Relative luminance from 0 for black to 1 for white. The shifts and the divisors 31, 63 and 31
  // fit 5-6-5 only, the layout SetUp chose.
  auto luminance = [](uint16_t p) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel((p >> 11) / 31.0) + 0.7152 * channel(((p >> 5) & 63) / 63.0) +
           0.0722 * channel((p & 31) / 31.0);
  };
  for (int32_t style = 0; style < kPopupStyleCount; ++style) {
    const PopupStyle& s = kPopupStyles[style];
    if (s.boxSprite) continue;
    const bool runs = kFontBanks[s.font].glyphKind == 1;
    // For fonts of glyph kind 1 textColour is the start of a ramp, and the face lies kTextRampFace
    // entries further on.
    const uint16_t text =
        PaletteTable(kFontBanks[s.font].palette)[s.textColour + (runs ? kTextRampFace : 0)];
    for (int32_t team = 0; team < kTeamCount; ++team) {
      int32_t frame = s.frameColour == kTeamFrameColour
                          ? (team > 0 ? TEAMS[static_cast<size_t>(team)].colour : 0x17)
                          : s.frameColour;
      double a = luminance(text), b = luminance(PaletteTable(kSystemTable)[frame]);
      // Lighter over darker, whichever of the two is the text; white on black would give 1.05 /
      // 0.05 = 21.
      EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0)
          << "style " << style << " team " << team;
    }
  }
}

TEST_F(PaletteBankTest, DarkeningHalvesEveryChannel) {
  LoadPalettes();
  PaletteTable(100)[0] = 0xFFFF;
  DarkenPalette(100, 101);
  // 31 halves to 15 and the six-bit green 63 to 31. In 5-5-5 below, green is 31 as well and so
  // becomes 15.
  EXPECT_EQ(PaletteTable(101)[0], (15 << 11) | (31 << 5) | 15);
  Use555();
  PaletteTable(100)[0] = 0x7FFF;
  DarkenPalette(100, 101);
  EXPECT_EQ(PaletteTable(101)[0], (15 << 10) | (15 << 5) | 15);
}

TEST_F(PaletteBankTest, GreyIsTheLightnessOfEachTriple) {
  LoadPalettes();
  std::array<uint8_t, 768> rgb{};
  const uint8_t in[][3] = {{255, 0, 0}, {200, 200, 200}, {0, 0, 0}, {255, 255, 255}, {10, 20, 250}};
  // Lightness is the mean of the largest and the smallest channel, cut to a whole number: (255 +
  // 0) / 2 = 127 and (250 + 10) / 2 = 130. The middle channel does not count.
  const uint8_t grey[] = {127, 200, 0, 255, 130};
  for (int i = 0; i < 5; ++i) std::memcpy(&rgb[3 * i], in[i], 3);
  // Overwrites the triples with their greys and also fills table 100 from them; both results are
  // checked.
  MakeGreyPalette(rgb.data(), 100);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rgb[3 * i], grey[i]) << i;
    EXPECT_EQ(rgb[3 * i + 1], grey[i]) << i;
    EXPECT_EQ(rgb[3 * i + 2], grey[i]) << i;
    EXPECT_EQ(PaletteTable(100)[i], Convert(grey[i], grey[i], grey[i])) << i;
  }
  float h, l, s;
  RgbToHsl(255, 0, 0, h, l, s);
  EXPECT_FLOAT_EQ(h, 0);
  EXPECT_FLOAT_EQ(s, 1);
  RgbToHsl(0, 0, 255, h, l, s);
  EXPECT_FLOAT_EQ(h, 240);
  RgbToHsl(9, 9, 9, h, l, s);
  // A grey has no hue: -400, outside the circle of 0 to 360, marks that.
  EXPECT_FLOAT_EQ(h, -400);
  EXPECT_FLOAT_EQ(s, 0);
  uint8_t r, g, b;
  // The arguments run hue, lightness, saturation, so 0.5 is the lightness of a pure blue.
  HslToRgb(240, 0.5f, 1, r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0, 0, 255}));
}

TEST_F(PaletteBankTest, LoadingFillsTheFixedTablesWithTeamColours) {
  for (bool five65 : {true, false}) {
    five65 ? Use565() : Use555();
    // The tables hold finished pixels, so they have to be loaded anew for each layout.
    LoadPalettes();
    std::vector<uint16_t> sprite = Converted(FileTriples("SPRITE1.COL"));
    EXPECT_EQ(Table(kSystemTable), Converted(FileTriples("SYSTEM.COL")));
    EXPECT_EQ(Table(53), Converted(FileTriples("MICE.COL")));
    EXPECT_EQ(Table(50), Converted(FileTriples("STATUS02.COL")));
    EXPECT_EQ(Table(89), Table(50));
    EXPECT_EQ(Table(90), Converted(FileTriples("ALLTEXT.COL")));
    EXPECT_EQ(Table(91), Converted(FileTriples("SUPBOL22.COL")));
    EXPECT_EQ(Table(92), Converted(FileTriples("CHICCOLR.COL")));
    EXPECT_EQ(Table(56), sprite);  // Green's own
    EXPECT_EQ(Table(66), sprite);
    EXPECT_EQ(Table(68), sprite);
    std::array<uint8_t, 768> grey = FileTriples("SPRITE1.COL");
    // Table 100 serves as scratch space here, to compare with the grey that loading left in 64.
    MakeGreyPalette(grey.data(), 100);
    EXPECT_EQ(Table(64), Table(100));

    // Each team's table differs from Green's exactly at Green's five places, which hold the
    // team's own colours.
    for (int team = 0; team < 5; ++team) {
      // A team has a pair of tables, its colours at 54 + 2 x team and the darkened ones right
      // after: Green, team 1, has 56 and 57, team 4 has 62 and 63.
      std::vector<uint16_t> t = Table(54 + 2 * team);
      std::set<int> differ;
      for (int i = 0; i < 256; ++i)
        if (t[i] != sprite[i]) differ.insert(i);
      std::set<int> greens(kTeamColourIndexes[1], kTeamColourIndexes[1] + 5);
      if (team == 1) EXPECT_TRUE(differ.empty());
      else EXPECT_EQ(differ, greens) << team;
      for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t[kTeamColourIndexes[1][c]], sprite[kTeamColourIndexes[team][c]]) << team;
      EXPECT_EQ(Table(55 + 2 * team), Darkened(t)) << team;
    }
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(Table(70 + 2 * k), Converted(FileTriples(kMenPaletteFiles[k]))) << k;
      EXPECT_EQ(Table(71 + 2 * k), Darkened(Table(70 + 2 * k))) << k;
    }
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Table(148 + 2 * k), Converted(FileTriples(kHqPaletteFiles[k]))) << k;
      EXPECT_EQ(Table(149 + 2 * k), Darkened(Table(148 + 2 * k))) << k;
    }
    // The first two of these files hold the same colours.
    EXPECT_EQ(Table(148), Table(150));
    FreePalettes();
    EXPECT_EQ(PaletteTables, nullptr);
  }
}

TEST_F(PaletteBankTest, MissingOrShortPaletteFilesAreFatalAndNamed) {
  // Removes the test's own copy; FileTriples reads from the source folder and is not affected.
  std::filesystem::remove(Native("palettes/MICE.COL"));
  EXPECT_EQ(testsupport::ExpectFatal([] { LoadPalettes(); }),
            "Error = Error opening file 'c:\\palettes\\MICE.COL' = No such file or directory "
            "(MICE.COL)\n");
  FreePalettes();
  // Nine bytes: the file opens this time, so the load has to fail on its length.
  WriteText("palettes/MICE.COL", "too short");
  EXPECT_EQ(testsupport::ExpectFatal([] { LoadPalettes(); }),
            "Error = Palette file c:\\palettes\\MICE.COL is too short\n");
}

TEST(TeamColourIndexTest, EveryTeamHasFiveOwnPlaces) {
  std::set<int> all;
  for (const auto& team : kTeamColourIndexes)
    for (uint8_t i : team) all.insert(i);
  // 5 teams x 5 places. The set merges duplicates, so an index shared by two teams, or repeated
  // within one, would bring the size below 25.
  EXPECT_EQ(all.size(), 25u);
}

}  // namespace
