// The introduction text of the main menu's idle sequence: its lines rise out of the bottom of the
// screen under the title clip, a letter object per character.
#pragma once

#include <cstdint>

struct OPPN;

// The introduction's letters; app/ installs it in its program-table row.
int32_t Text_prg(OPPN* rec);

// The position after the next line break (0xC0) of the text, or its end.
const char* SkipTextLine(const char* text);

// The band the lines are centred in, where they start, and how often a new one comes.
constexpr int32_t kIntroBandLeft = 32, kIntroBandWidth = 736, kIntroLineY = 565;
constexpr int32_t kIntroFramesPerLine = 27;
// Colours: a line that starts with "." and the others.
constexpr int32_t kIntroHighlight = 48, kIntroColour = 16;
