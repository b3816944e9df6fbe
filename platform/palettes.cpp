/*
 * Turns palette files into tables of 16-bit screen pixels, held in one block at PaletteTables.
 * LoadPalettes allocates the block, converts the files, and then derives the copied, grey,
 * darkened and team-coloured tables from the loaded ones. PixelFormat must be set before that,
 * since it decides how each pixel is packed.
 */
#include "platform/palettes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/printers.h"

uint16_t* PaletteTables = nullptr;

uint16_t* BuildLookup16(const uint8_t* rgb, uint16_t* dest, uint32_t scale) {
  // Other formats leave the table untouched. With scale 256, (255, 128, 0) becomes 31, 32, 0 in
  // format 2, packed as 0xFC00, and 31, 16, 0 in format 1, packed as 0x7E00. Products above 65535
  // saturate instead of wrapping.
  if (PixelFormat != 1 && PixelFormat != 2) return dest;
  for (int32_t i = 0; i < kPaletteEntries; ++i) {
    uint32_t v[3];
    for (int c = 0; c < 3; ++c) v[c] = std::min<uint32_t>(rgb[3 * i + c] * scale, 65535);
    uint32_t pixel;
    if (PixelFormat == 2)
      pixel = ((v[0] >> 11) & 31) << 11 | ((v[1] >> 10) & 63) << 5 | ((v[2] >> 11) & 31);
    else
      pixel = ((v[0] >> 11) & 31) << 10 | ((v[1] >> 11) & 31) << 5 | ((v[2] >> 11) & 31);
    dest[i] = static_cast<uint16_t>(pixel);
  }
  return dest;
}

uint16_t* PaletteToLookup(const uint8_t* rgb, int32_t table) {
  return BuildLookup16(rgb, PaletteTable(table), 256);
}

// Halves the three channels in one step. HalfMask has to clear each channel's lowest bit before
// the shift, or it would slide into the top of the next channel.
void DarkenPalette(int32_t source, int32_t destination) {
  const uint16_t* s = PaletteTable(source);
  uint16_t* d = PaletteTable(destination);
  for (int32_t i = 0; i < kPaletteEntries; ++i)
    d[i] = static_cast<uint16_t>((s[i] & HalfMask) >> 1);
}

void RgbToHsl(uint8_t r, uint8_t g, uint8_t b, float& hue, float& lightness, float& saturation) {
  const float unit = 1.0f / 255.0f;
  float red = r * unit, green = g * unit, blue = b * unit;
  float max = std::max({red, green, blue});
  float min = std::min({red, green, blue});
  lightness = (max + min) / 2;
  // Grey has no hue, and delta would be 0 in the divisions below. Hue -400 with saturation 0 is
  // the mark HslToRgb tests for.
  if (max == min) {
    hue = -400;
    saturation = 0;
    return;
  }
  float delta = max - min;
  saturation = lightness <= 0.5f ? delta / (max + min) : delta / (2 - max - min);
  if (red == max) hue = (green - blue) / delta;
  else if (green == max) hue = 2 + (blue - red) / delta;
  else hue = 4 + (red - green) / delta;
  hue *= 60;
  if (hue < 0) hue += 360;
}

// HslToRgb asks for hues 120 either side of its own, so one wrap is enough for hues from 0 to 360.
// For hue 240, blue asks at 120 and gets m2, while red at 360 and green at 240 get m1.
float HueToRgb(float m1, float m2, float hue) {
  if (hue > 360) hue -= 360;
  if (hue < 0) hue += 360;
  if (hue < 60) return m1 + (m2 - m1) * hue / 60;
  if (hue < 180) return m2;
  if (hue < 240) return m1 + (m2 - m1) * (240 - hue) / 60;
  return m1;
}

void HslToRgb(float hue, float lightness, float saturation, uint8_t& r, uint8_t& g, uint8_t& b) {
  if (saturation == 0 && hue == -400) {
    r = g = b = static_cast<uint8_t>(255.0f * lightness);
    return;
  }
  float m2 = lightness <= 0.5f ? lightness * (1 + saturation)
                               : lightness + saturation - lightness * saturation;
  float m1 = 2 * lightness - m2;
  r = static_cast<uint8_t>(255.0f * HueToRgb(m1, m2, hue + 120));
  g = static_cast<uint8_t>(255.0f * HueToRgb(m1, m2, hue));
  b = static_cast<uint8_t>(255.0f * HueToRgb(m1, m2, hue - 120));
}

// Overwrites the caller's triples. With saturation 0, m1 and m2 both equal the lightness, so the
// channels come out alike: (200, 100, 0) gives about 100 in each.
uint16_t* MakeGreyPalette(uint8_t* rgb, int32_t table) {
  for (int32_t i = 0; i < kPaletteEntries; ++i) {
    uint8_t* t = rgb + 3 * i;
    float hue, lightness, saturation;
    RgbToHsl(t[0], t[1], t[2], hue, lightness, saturation);
    HslToRgb(0, lightness, 0, t[0], t[1], t[2]);
  }
  return PaletteToLookup(rgb, table);
}

namespace {

using Triples = std::array<uint8_t, 3 * kPaletteEntries>;

// Loads a palette file (through the shared load buffer once it exists) and returns its triples.
Triples LoadTriples(const char* name) {
  void* data = LoadFile(PaletteDir, name, LoadBuffer, 0);
  bool shortFile = LoadedSize(data) < kPaletteFileSize;
  Triples rgb{};
  if (!shortFile)
    std::memcpy(rgb.data(), static_cast<uint8_t*>(data) + kPaletteFileHeader, rgb.size());
  // The triples were copied out, so the shared buffer can take the next file; a block loaded
  // without it is released here.
  if (!LoadBuffer) FreeFile(data);
  if (shortFile) {
    std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Palette file %s%s is too short", PaletteDir,
                  name);
    FatalError(ErrorBuffer, 0);
  }
  return rgb;
}

void Load(const char* name, int32_t table) { PaletteToLookup(LoadTriples(name).data(), table); }

void CopyTable(int32_t from, int32_t to) {
  std::memcpy(PaletteTable(to), PaletteTable(from), kPaletteEntries * 2);
}

}  // namespace

void LoadPalettes() {
  PaletteTables = MemAllocOrFail<uint16_t>(kPaletteTablesSize, "RGB palettes",
                                           "Not enough mem for RGB palettes");

  Load(kMicePaletteFile, kMiceTable);
  Load(kAllTextPaletteFile, kAllTextTable);
  Load(kSupbolPaletteFile, kSupbolTable);
  Load(kChicPaletteFile, kChicTable);
  Load(kSystemPaletteFile, kSystemTable);
  Load(kStatusPaletteFile, kStatusTable);
  CopyTable(kStatusTable, 89);
  Triples sprite = LoadTriples(kSpritePaletteFile);
  PaletteToLookup(sprite.data(), kSpriteTable);
  for (int32_t t = kSpriteTable + 2; t <= 68; t += 2) CopyTable(kSpriteTable, t);
  // Must follow the colour tables, because it turns the sprite triples grey.
  MakeGreyPalette(sprite.data(), kSpriteGreyTable);

  for (int32_t k = 0; k < 6; ++k) {
    Load(kMenPaletteFiles[k], kMenTable + 2 * k);
    DarkenPalette(kMenTable + 2 * k, kMenTable + 2 * k + 1);
  }
  for (int32_t k = 0; k < 5; ++k) {
    Load(kHqPaletteFiles[k], kHqTable + 2 * k);
    DarkenPalette(kHqTable + 2 * k, kHqTable + 2 * k + 1);
  }

  const uint16_t* green = PaletteTable(kSpriteTable + 2 * kGreenTeam);
  for (int32_t k = 0; k < 5; ++k) {
    uint16_t* team = PaletteTable(kSpriteTable + 2 * k);
    // Puts team k's colours, read from the green table, at green's indexes, so art drawn with
    // those indexes shows in team k's colours. For green itself this changes nothing.
    for (int32_t i = 0; i < kTeamColourCount; ++i)
      team[kTeamColourIndexes[kGreenTeam][i]] = green[kTeamColourIndexes[k][i]];
  }
  // Comes after the recolouring, so the dark tables carry the team colours too.
  for (int32_t k = 0; k < 5; ++k) DarkenPalette(kSpriteTable + 2 * k, kSpriteTable + 2 * k + 1);
}

void FreePalettes() {
  MemRelease(PaletteTables, kPaletteTablesSize);
  TilePalette = nullptr;  // it pointed into the tables
}
