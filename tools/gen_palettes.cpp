/*
 * Makes the game's palettes, writes them as plain files and checks that the game turns them into
 * the right 16-bit colour tables. The makers here start from one base layout and replace a few
 * entries or a single ramp, so art drawn with the shared indexes works under each of them. One
 * table of names and makers drives both the writing and the first half of the check. The second
 * half loads the files through the game's globals, once per pixel layout, and so needs them
 * written beforehand.
 */
#include "tools/gen_palettes.h"

#include <cmath>
#include <cstdio>

#include "host/paths.h"
#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/palettes.h"

namespace tools {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Hue in degrees, saturation and lightness from 0 to 1.
Rgb FromHsl(double hue, double saturation, double lightness) {
  double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
  double h = std::fmod(hue, 360.0) / 60;
  double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  // Lifts all three channels alike to reach the lightness; with saturation 0 they are equal and
  // the result is a grey.
  double m = lightness - c / 2;
  auto byte = [m](double v) { return static_cast<uint8_t>(std::lround((v + m) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

// `index` counts colours, 0 to 255, and is not checked; colour 255 fills bytes 765 to 767.
void Set(Palette& p, int index, Rgb c) {
  p[3 * index] = c.r;
  p[3 * index + 1] = c.g;
  p[3 * index + 2] = c.b;
}

constexpr Rgb kUi[16] = {
    {0, 0, 0},       {32, 32, 40},    {48, 64, 112},   {248, 232, 160},
    {200, 40, 40},   {40, 160, 60},   {48, 96, 200},   {232, 200, 48},
    {128, 64, 160},  {96, 96, 104},   {160, 160, 168}, {200, 120, 40},
    {120, 80, 48},   {64, 176, 176},  {176, 48, 120},  {255, 255, 255},
};

// The teams' hues: the Council purple, then Green, Red, Blue, Yellow.
constexpr double kTeamHue[5] = {285, 120, 0, 215, 52};
// Lightness of a team's five colours, in the order of its colour indexes.
constexpr double kTeamShade[5] = {0.46, 0.34, 0.24, 0.60, 0.74};

// A ramp of one hue from dark to light; a negative hue gives greys.
void Ramp(Palette& p, int ramp, double hue, double saturation) {
  for (int s = 0; s < kRampShades; ++s) {
    // Runs from 0.08 to 0.92, so even the ends of a ramp stay short of pure black and white and
    // keep some of their hue.
    double lightness = 0.08 + 0.84 * s / (kRampShades - 1);
    Set(p, RampIndex(ramp, s), hue < 0 ? FromHsl(0, 0, lightness) : FromHsl(hue, saturation, lightness));
  }
}

// Replaces the last ramp alone, entries 240 to 255. Art that should take the team's colour must
// use that ramp, and other art should avoid it.
Palette WithTeamRamp(double hue) {
  Palette p = BasePalette();
  Ramp(p, kTeamRamp, hue, hue < 0 ? 0 : 0.7);
  return p;
}

Palette SpritePalette() {
  Palette p = BasePalette();
  for (int team = 0; team < 5; ++team)
    for (int i = 0; i < kTeamColourCount; ++i) {
      std::array<uint8_t, 3> c = TeamColour(team, i);
      // Each team's five colours go to that team's own indexes, over whatever the base layout had
      // there.
      Set(p, kTeamColourIndexes[team][i], {c[0], c[1], c[2]});
    }
  return p;
}

// The system palette: the pop-up frames and other marks in a team's colour take TEAMS' colour
// value as an entry of it, so each team's colour stands at its entry, in the shade on which the
// pop-ups' yellow text reads.
constexpr int kSystemTeamShade = 2;
Palette SystemPalette() {
  Palette p = BasePalette();
  for (int team = 0; team < 5; ++team) {
    std::array<uint8_t, 3> c = TeamColour(team, kSystemTeamShade);
    // CheckTables looks for the same shade at the same entry, so the two have to change together.
    Set(p, TEAMS[static_cast<size_t>(team)].colour, {c[0], c[1], c[2]});
  }
  return p;
}

Palette MicePalette() {
  Palette p = BasePalette();
  // These are the first two entries of the grey ramp: the first is black already, the second turns
  // from 17, 17, 17 to white.
  Set(p, 0x10, {0, 0, 0});  // the built-in pointer's outline
  Set(p, 0x11, {255, 255, 255});  // and its inside
  return p;
}

// `make` is a plain function pointer, so a lambda in the table can't capture anything; each row
// spells out its hue.
struct PaletteFileRow {
  const char* name;
  Palette (*make)();
};

const PaletteFileRow kFiles[] = {
    {kSystemPaletteFile, SystemPalette},
    {kStatusPaletteFile, BasePalette},
    {kAllTextPaletteFile, TextPalette},
    {kSupbolPaletteFile, TextPalette},
    {kChicPaletteFile, TextPalette},
    {kMicePaletteFile, MicePalette},
    {kSpritePaletteFile, SpritePalette},
    {kMenPaletteFiles[0], [] { return WithTeamRamp(kTeamHue[0]); }},
    {kMenPaletteFiles[1], [] { return WithTeamRamp(kTeamHue[1]); }},
    {kMenPaletteFiles[2], [] { return WithTeamRamp(kTeamHue[2]); }},
    {kMenPaletteFiles[3], [] { return WithTeamRamp(kTeamHue[3]); }},
    {kMenPaletteFiles[4], [] { return WithTeamRamp(kTeamHue[4]); }},
    {kMenPaletteFiles[5], [] { return WithTeamRamp(-1); }},
    // The Council's headquarters share Green's palette.
    {kHqPaletteFiles[1], [] { return WithTeamRamp(kTeamHue[1]); }},
    {kHqPaletteFiles[2], [] { return WithTeamRamp(kTeamHue[2]); }},
    {kHqPaletteFiles[3], [] { return WithTeamRamp(kTeamHue[3]); }},
    {kHqPaletteFiles[4], [] { return WithTeamRamp(kTeamHue[4]); }},
};

std::string PathOf(const char* name) { return std::string(kPaletteFolder) + "/" + name; }

// The game's pixel of a colour in the current layout.
uint16_t PixelOf(std::array<uint8_t, 3> c) {
  uint8_t rgb[768] = {c[0], c[1], c[2]};
  uint16_t out[256];
  return BuildLookup16(rgb, out, 256)[0];
}

// Expects the palettes to be loaded. The sprite file keeps each team's colours at that team's
// indexes, but in a team's loaded table they must stand at Green's, so that sprites drawn in
// Green's colours can be shown for any team.
bool CheckTables(std::string& why) {
  for (int team = 0; team < 5; ++team)
    if (PaletteTable(kSystemTable)[TEAMS[static_cast<size_t>(team)].colour] !=
        PixelOf(TeamColour(team, kSystemTeamShade))) {
      why = "the system palette lacks team " + std::to_string(team) + "'s colour at its entry";
      return false;
    }
  const uint16_t* green = PaletteTable(kSpriteTable + 2 * kGreenTeam);
  for (int team = 0; team < 5; ++team) {
    // The teams' tables are two apart: team 3 uses kSpriteTable + 6.
    const uint16_t* table = PaletteTable(kSpriteTable + 2 * team);
    for (int i = 0; i < 256; ++i) {
      bool teamPlace = false;
      for (int c = 0; c < kTeamColourCount; ++c) {
        if (kTeamColourIndexes[kGreenTeam][c] != i) continue;
        teamPlace = true;
        if (table[i] != PixelOf(TeamColour(team, c))) {
          why = "team " + std::to_string(team) + " colour " + std::to_string(c) +
                " is not at Green's index " + std::to_string(i);
          return false;
        }
      }
      // Away from Green's team indexes all five tables must agree, or a sprite's other colours
      // would change with its owner.
      if (!teamPlace && table[i] != green[i]) {
        why = "team table " + std::to_string(team) + " differs at index " + std::to_string(i);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// Fills all 256 entries: 16 basic colours, 16 greys and 14 ramps of 16. Steps of 17 take the greys
// from 0 to exactly 255.
Palette BasePalette() {
  Palette p{};
  for (int i = 0; i < 16; ++i) Set(p, i, kUi[i]);
  for (int i = 0; i < 16; ++i) {
    uint8_t v = static_cast<uint8_t>(i * 17);
    Set(p, kGreyRampStart + i, {v, v, v});
  }
  // The hues are 360 / 14, about 25.7 degrees, apart, so ramp 7 falls on 180; 360.0 keeps the
  // fraction.
  for (int r = 0; r < kRampCount; ++r) Ramp(p, r, r * 360.0 / kRampCount, 0.6);
  return p;
}

// Takes a team and a shade from 0 to 4, unchecked. The makers and the check both call it, so a
// changed hue reaches both.
std::array<uint8_t, 3> TeamColour(int team, int shade) {
  Rgb c = FromHsl(kTeamHue[team], 0.75, kTeamShade[shade]);
  return {c.r, c.g, c.b};
}

Bytes PaletteFile(const Palette& palette) {
  Bytes b;
  b.reserve(kPaletteFileSize);
  PutText(b, "KPAL");
  // The header gives the length in bytes, 768, not the number of colours.
  Put32(b, static_cast<uint32_t>(palette.size()));
  for (uint8_t v : palette) b.push_back(v);
  return b;
}

void BuildPalettes(DataSet& set) {
  set.AddFolder(kPaletteFolder);
  for (const PaletteFileRow& f : kFiles) set.AddFile(PathOf(f.name), PaletteFile(f.make()));
}

bool CheckPalettes(std::string& why) {
  // Every file has to be present and of the right size before any is loaded, so a failure here
  // names the file.
  for (const PaletteFileRow& f : kFiles) {
    Bytes data;
    std::string native;
    if (!host::MapPath("c:\\" + PathOf(f.name), native) || !ReadWholeFile(native, data) ||
        data.size() != kPaletteFileSize) {
      why = std::string(f.name) + " is missing or not " + std::to_string(kPaletteFileSize) +
            " bytes";
      return false;
    }
  }
  // Load them as the game does, in both pixel layouts.
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\%s\\", kPaletteFolder);
  // The caller's load buffer is set aside during the loading and put back at the end, which is why
  // a failure below leaves by `break` and not by `return`.
  uint8_t* keptLoadBuffer = LoadBuffer;
  LoadBuffer = nullptr;
  bool ok = true;
  // The red masks of the 5-6-5 and 5-5-5 layouts. The layout must be set before the loading, as
  // the tables are built for it.
  for (uint32_t red : {0xF800u, 0x7C00u}) {
    gcDetectPixelFormat(red, red == 0xF800u ? 0x07E0u : 0x03E0u);
    LoadPalettes();
    ok = CheckTables(why);
    // Comes before the test of `ok`, so each load is matched by a free even when the tables are
    // wrong.
    FreePalettes();
    if (!ok) break;
  }
  LoadBuffer = keptLoadBuffer;
  return ok;
}

}  // namespace tools
