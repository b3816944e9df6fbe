// What the game and the data-set builder agree on about texts: how many there are and where the
// built-in ones start, the languages, the scrambling of text files, the markup tags and the
// conversion of the file's characters to font codes, and the ids of the texts that code and tables
// name. Text ids are fixed: the text files are written against this header.
#pragma once

#include <array>
#include <cstdint>

#include "platform/balance.h"

// ---------------------------------------------------------------------------------------------
// Counts.

// Ids 0 to 1046 come from the language's text file, 1047 to 1064 from the built-in table.
inline constexpr int32_t kTextFileTexts = 1047;
// A text file holds at least one text more than it serves; that last one is never shown.
inline constexpr int32_t kTextFileMinimum = 1048;
inline constexpr int32_t kTextTableSize = 1049;
inline constexpr int32_t kFirstBuiltinText = 1047;
inline constexpr int32_t kBuiltinTextCount = 18;
inline constexpr int32_t kTextCount = kFirstBuiltinText + kBuiltinTextCount;  // 1065

// Text 1046 must read this, or the file is out of step with these ids.
inline constexpr int32_t kTextTheEnd = 1046;
inline constexpr char kTheEnd[] = "THE END";

// A text whose first byte is 1 to 9 holds that many variants, separated by NULs once stored.
inline constexpr int kMaxTextVariants = 9;

// ---------------------------------------------------------------------------------------------
// Languages, indexed by `Language`.

struct LanguageRecord {
  const char* textCode;    // "TEXT." + code is the language's text file
  const char* soundDir;    // the speech folder under sfx\ .
  unsigned char thousands; // font code between groups of three digits
  unsigned char currency;  // font code printed for "$"
};

inline constexpr int kLanguageCount = 5;
inline constexpr LanguageRecord LanguageTable[kLanguageCount] = {
    {"AME", "ENG", ',', '$'},
    {"FRE", "FRE", 0x9F, '$'},
    {"GER", "GER", '.', '$'},
    {"ITA", "ITA", '.', '$'},
    {"SPA", "SPA", '.', '$'},
};

// ---------------------------------------------------------------------------------------------
// Scrambled text files. A file whose first byte is ";" is plain; any other is unscrambled byte by
// byte: ((b + counter) ^ kTextScrambleXor) + kTextScrambleAdd - previous result, modulo 256, the
// counter starting at kTextScrambleStart and growing by one per byte, the previous result 0 at the
// start.

inline constexpr uint8_t kTextScrambleStart = 0x5B;
inline constexpr uint8_t kTextScrambleXor = 0xC5;
inline constexpr uint8_t kTextScrambleAdd = 0x2D;

inline uint8_t UnscrambleTextByte(uint8_t b, uint8_t counter, uint8_t previous) {
  return static_cast<uint8_t>((static_cast<uint8_t>(b + counter) ^ kTextScrambleXor) +
                              kTextScrambleAdd - previous);
}
inline uint8_t ScrambleTextByte(uint8_t plain, uint8_t counter, uint8_t previous) {
  return static_cast<uint8_t>(
      (static_cast<uint8_t>(plain + previous - kTextScrambleAdd) ^ kTextScrambleXor) - counter);
}

// ---------------------------------------------------------------------------------------------
// Control bytes inside stored texts, read by the printer and the measurers.

inline constexpr uint8_t kCtlNewLine = 0xC0;
inline constexpr uint8_t kCtlBackground = 0xC1;  // + colour of lookup table 0
inline constexpr uint8_t kCtlColour = 0xC2;      // + index into the font's palette
inline constexpr uint8_t kCtlTab = 0xC3;
inline constexpr uint8_t kCtlDefaultColours = 0xC4;
inline constexpr uint8_t kCtlColumn = 0xC5;      // + pixels from the left margin
// The control bytes that are followed by one operand byte.
constexpr bool CtlHasOperand(uint8_t c) {
  return c == kCtlBackground || c == kCtlColour || c == kCtlColumn;
}
inline constexpr uint8_t kCtlCentre = 0xC6;
inline constexpr uint8_t kCtlFlash = 0xC7;
inline constexpr uint8_t kInvisibleGlyph = 0x1F;

inline constexpr uint8_t kColourWhite = 0x90;
inline constexpr uint8_t kColourRed = 0x50;

// The markup tags of text files and the bytes each becomes.
struct TextTag {
  const char* name;
  uint8_t length;
  uint8_t bytes[2];
};
inline constexpr TextTag kTextTags[] = {
    {"[REDBG]", 2, {kCtlBackground, 0x03}},
    {"[SPC]", 1, {' ', 0}},
    {"[TAB]", 1, {kCtlTab, 0}},
    {"[CR]", 1, {kCtlNewLine, 0}},
    {"[WHTFG]", 2, {kCtlColour, kColourWhite}},
    {"[REDFG]", 2, {kCtlColour, kColourRed}},
    {"[COLR]", 1, {kCtlDefaultColours, 0}},
    {"[CEN]", 1, {kCtlCentre, 0}},
    {"[FLASH]", 1, {kCtlFlash, 0}},
    {"[HDR]", 1, {' ', 0}},
};
inline constexpr int kTextTagCount = sizeof kTextTags / sizeof kTextTags[0];
static_assert(kTextTagCount == 10);

// ---------------------------------------------------------------------------------------------
// Bytes 0x80 to 0xFF of a text file become font codes; a byte not listed becomes "?".

struct CharConversion {
  uint8_t input;
  uint8_t font;
};
inline constexpr CharConversion kCharConversions[] = {
    {0x80, 0xAB}, {0x81, 0x93}, {0x82, 0x84}, {0x83, 0x82}, {0x84, 0x83}, {0x85, 0x81},
    {0x86, 0x61}, {0x87, 0x99}, {0x88, 0x86}, {0x89, 0x87}, {0x8A, 0x85}, {0x8B, 0x8B},
    {0x8C, 0x8A}, {0x8D, 0x89}, {0x8E, 0xA6}, {0x8F, 0x41}, {0x90, 0x95}, {0x92, 0x41},
    {0x93, 0x8E}, {0x94, 0x8F}, {0x95, 0x8D}, {0x96, 0x92}, {0x97, 0x91}, {0x98, 0x79},
    {0x99, 0xA9}, {0x9A, 0xAA}, {0x9B, 0x24}, {0x9C, 0x60}, {0xA0, 0x80}, {0xA1, 0x88},
    {0xA2, 0x8C}, {0xA3, 0x90}, {0xA4, 0x9B}, {0xA5, 0x9C}, {0xA6, 0x61}, {0xA7, 0x6F},
    {0xA8, 0x9E}, {0xAD, 0x9D}, {0xB5, 0x94}, {0xB6, 0xA6}, {0xB7, 0xA1}, {0xD3, 0xA7},
    {0xD4, 0xA2}, {0xD6, 0x96}, {0xD8, 0xA8}, {0xDE, 0xA3}, {0xE0, 0x97}, {0xE1, 0x9A},
    {0xE3, 0xA4}, {0xE9, 0x98}, {0xEB, 0xA5}, {0xF0, 0x9F}, {0xF8, 0x6F},
};

constexpr std::array<uint8_t, 128> MakeCharConversionTable() {
  std::array<uint8_t, 128> table{};
  for (auto& entry : table) entry = '?';
  for (const CharConversion& c : kCharConversions) table[c.input - 0x80] = c.font;
  return table;
}
// Indexed by input byte - 0x80.
inline constexpr std::array<uint8_t, 128> CharConversionTable = MakeCharConversionTable();

inline uint8_t ConvertTextChar(uint8_t b) {
  return b < 0x80 ? b : CharConversionTable[b - 0x80];
}

// ---------------------------------------------------------------------------------------------
// Text ids named by code.

// Fragments that ExpandText and the time formatters put together.
inline constexpr int32_t kTextMaterialNames = 55;      // 55 to 57: cement, brick, steel in {R}
inline constexpr int32_t kTextHouseCardEstate = 127;   // after the estate's name in {H}
inline constexpr int32_t kTextHouseCardLine1 = 302;    // {H}
inline constexpr int32_t kTextHouseCardLine2 = 303;    // {H}
inline constexpr int32_t kTextComplaintDays1 = 304;    // {T}: before the days left
inline constexpr int32_t kTextComplaintDays2 = 305;    // {T}: after the days left
inline constexpr int32_t kTextComplaintDays3 = 306;    // {T}: before the tenants' names
inline constexpr int32_t kTextSiteValue = 327;         // {R}: before the site value
inline constexpr int32_t kTextCostBullet = 328;        // {R}: starts each cost line
inline constexpr int32_t kTextMissionFooter = 482;     // {MZ}
inline constexpr int32_t kTextTimeNone = 645;
inline constexpr int32_t kTextYears = 646;
inline constexpr int32_t kTextYear = 647;
inline constexpr int32_t kTextDay = 648;
inline constexpr int32_t kTextDays = 649;
inline constexpr int32_t kTextFacings = 839;           // 839 to 842: the house's facing in {H}
inline constexpr int32_t kTextTimeJoin = 983;          // between years and days

// The player teams' translated names, copied into TeamInfo rows 1 to 4 at load.
inline constexpr int32_t kTextPlayerTeamNames = 979;

// Texts quoted by the out-of-step report, from four places of the file.
inline constexpr int32_t kTextCancelled = 287;
inline constexpr int32_t kTextTired = 370;
inline constexpr int32_t kTextDead = 700;
inline constexpr int32_t kTextFirstLevelName = 870;

// ---------------------------------------------------------------------------------------------
// Text ids of the built-in tables' rows that the tables take from here (the others name their
// text ids in their own rows).

// UNDESACTIONS: the announcement of an action to its victim (the next id is the sender's);
// DeliverGoods and RandomAppear (20, 21) have none.
constexpr int32_t UndesActionAnnounceText(int action) { return action < 20 ? 417 + 2 * action : 0; }

// Orders given to a selected undesirable.
inline constexpr int32_t kTextUndesOrder = 457;
inline constexpr int32_t kTextHookerOrder = 458;
inline constexpr int32_t kTextHoodsOrder = 459;

// HOUSES rows 0 to 48.
// Description in the estate agent's list (0 for the headquarters, the town hall and the building).
constexpr int32_t HouseTypeDescriptionText(int type) { return type <= 43 ? 561 + type : 0; }
// What an upgrade of the type still needs (0 for a type that cannot be upgraded).
inline constexpr int32_t kHouseTypeUpgradeText[kHouseTypeCount] = {
    0,   0,   0,                 // yards
    845, 846, 0, 847, 848, 0,    // Diner1, Diner2, Diner3, Booze1, Booze2, Booze3
    849, 850, 0, 851, 852, 0,    // Knock, Quack
    853, 854, 0, 855, 856, 0,    // Under, Hotel
    857, 858, 0, 859, 860, 0,    // Films, Paper
    861, 862, 0, 863, 864, 0,    // Speak, Horse
    0,   0,   0,   0,   0,       // Gadget, Hospital, Cemetery, Police, Prison
    0,   0,   0,   0,   0,   0,  // abodes
    865, 866, 0,                 // Homebase1 to Homebase3
    0,   0,                      // TownHall, Building
};

// Complaint kinds 1 to 12 (0: none) and the text every kind shows once it has run its course.
inline constexpr int32_t kComplaintText[13] = {0,   337, 338, 339, 340, 341, 342,
                                               343, 344, 345, 346, 1012, 1013};
inline constexpr int32_t kTextComplaintRunOut = 335;

// A tenant's last event on the house record.
inline constexpr int32_t kTextLeaseEnded = 359;
inline constexpr int32_t kTextTenantLeftStressed = 361;

// Levels 0 to 33: name and briefing.
inline constexpr int kLevelCount = 34;
inline constexpr int32_t kLevelNameText[kLevelCount] = {
    870, 871, 872, 873, 874, 875, 876, 877, 878, 879, 880, 881, 882, 883, 884, 885, 886,
    887, 888, 889, 890, 891, 892, 893, 894, 895, 896, 897, 898, 899, 900, 870, 880, 885};
inline constexpr int32_t kLevelBriefingText[kLevelCount] = {
    487, 488, 489, 490, 491, 492, 494, 495, 496, 497, 500, 501, 502, 503, 504, 508, 509,
    510, 511, 512, 516, 517, 518, 519, 520, 523, 524, 525, 526, 527, 528, 487, 500, 508};

// Maps 0 to 4: the name of house block 1 (block n is this + n - 1), the introduction and the end
// text, and how many house blocks are named.
inline constexpr int kMapCount = 5;
inline constexpr int32_t kMapFirstEstateText[kMapCount] = {901, 944, 914, 959, 931};
inline constexpr int32_t kMapEstateNames[kMapCount] = {13, 15, 17, 20, 13};
inline constexpr int32_t kMapIntroText[kMapCount] = {486, 515, 499, 522, 507};
inline constexpr int32_t kMapEndText[kMapCount] = {498, 521, 505, 529, 513};

// ---------------------------------------------------------------------------------------------
// The built-in texts 1047 to 1064 of each language, in font codes (platform/tables).
extern const char* const BuiltinTexts[kLanguageCount][kBuiltinTextCount];
