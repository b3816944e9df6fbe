// The bank of palette lookup tables: table n turns each 8-bit palette index into a ready 16-bit
// pixel of the display's layout. Team colours, darkening and greying are other tables.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kPaletteTableCount = 188;
constexpr int32_t kPaletteEntries = 256;
constexpr size_t kPaletteTablesSize = size_t{kPaletteTableCount} * kPaletteEntries * 2;
static_assert(kPaletteTablesSize == 96256);

// A palette file: an 8-byte header that is not read, then 256 RGB triples.
constexpr size_t kPaletteFileHeader = 8;
constexpr size_t kPaletteFileSize = kPaletteFileHeader + 3 * kPaletteEntries;

// The 188 tables of 256 pixels, one block "RGB palettes".
extern uint16_t* PaletteTables;
inline uint16_t* PaletteTable(int32_t n) { return PaletteTables + n * kPaletteEntries; }

// Tables filled at start.
constexpr int32_t kSystemTable = 0;      // "SYSTEM.COL": the fills and boxes
constexpr int32_t kStatusTable = 50;     // "STATUS02.COL", also in 89
constexpr int32_t kMiceTable = 53;       // "MICE.COL": the pointer
constexpr int32_t kSpriteTable = 54;     // "SPRITE1.COL" for team k at 54 + 2k, darkened at + 1
constexpr int32_t kSpriteGreyTable = 64;
constexpr int32_t kMenTable = 70;        // character palettes by colour k at 70 + 2k
constexpr int32_t kAllTextTable = 90;
constexpr int32_t kSupbolTable = 91;
constexpr int32_t kChicTable = 92;
constexpr int32_t kHqTable = 148;        // headquarters palettes by team at 148 + 2k

// The places in the sprite palette that carry each team's colours, by team (0 the Council, then
// Green, Red, Blue, Yellow). Sprites are drawn with Green's; the team tables move each team's own
// colours there. The palette builder writes the team colours at these places.
constexpr int32_t kTeamColourCount = 5;
constexpr uint8_t kTeamColourIndexes[5][kTeamColourCount] = {
    {74, 76, 137, 75, 136},
    {62, 203, 207, 202, 204},
    {66, 212, 210, 213, 211},
    {122, 64, 171, 168, 56},
    {8, 9, 61, 39, 219},
};
constexpr int32_t kGreenTeam = 1;

// The palette files loaded at start, by the tables they fill.
inline constexpr const char* kSystemPaletteFile = "SYSTEM.COL";
inline constexpr const char* kStatusPaletteFile = "STATUS02.COL";
inline constexpr const char* kMicePaletteFile = "MICE.COL";
inline constexpr const char* kSpritePaletteFile = "SPRITE1.COL";
inline constexpr const char* kAllTextPaletteFile = "ALLTEXT.COL";
inline constexpr const char* kSupbolPaletteFile = "SUPBOL22.COL";
inline constexpr const char* kChicPaletteFile = "CHICCOLR.COL";
inline constexpr const char* kMenPaletteFiles[6] = {"MEN_PUR.COL", "MEN_GRN.COL", "MEN_RED.COL",
                                                    "MEN_BLU.COL", "MEN_YEL.COL", "MEN_GRY.COL"};
inline constexpr const char* kHqPaletteFiles[5] = {"HQ_GRN.COL", "HQ_GRN.COL", "HQ_RED.COL",
                                                   "HQ_BLU.COL", "HQ_YEL.COL"};

// Converts 256 RGB triples into pixels of the current layout, each channel first multiplied by
// `scale` (at most 65535); another layout leaves the destination as it is. Returns `dest`.
uint16_t* BuildLookup16(const uint8_t* rgb, uint16_t* dest, uint32_t scale);
uint16_t* PaletteToLookup(const uint8_t* rgb, int32_t table);
// destination = source at half brightness.
void DarkenPalette(int32_t source, int32_t destination);
// Turns the triples grey in place (each channel the triple's lightness) and converts them.
uint16_t* MakeGreyPalette(uint8_t* rgb, int32_t table);

// Colour models of the greying: hue in degrees (-400 when there is none), lightness and
// saturation from 0 to 1.
void RgbToHsl(uint8_t r, uint8_t g, uint8_t b, float& hue, float& lightness, float& saturation);
void HslToRgb(float hue, float lightness, float saturation, uint8_t& r, uint8_t& g, uint8_t& b);
float HueToRgb(float m1, float m2, float hue);

// Allocates the bank and fills the fixed tables from the palette files. Failures are fatal.
void LoadPalettes();
// Exit handler: frees the bank.
void FreePalettes();
