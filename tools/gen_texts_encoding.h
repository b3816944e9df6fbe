// How authored texts become text-file bytes and back: the file's character set, the lines of a
// text (variants, continuations), scrambling, and the decoding of what the game stored, so that
// the builder can compare what the game reads with what was written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bytes.h"

namespace tools {

// Converts authored UTF-8 to the file's single-byte characters; false with `why` for a character
// that has no glyph of its own in the game's fonts.
bool EncodeText(std::string_view utf8, std::string& bytes, std::string& why);

// The accented letter that a font code from 0x80 on stands for; 0 when no letter of the text
// files becomes that code.
char32_t FontCodeLetter(uint8_t code);

// The file lines of one encoded text: a count byte when it has 2 to 9 variants, and continuation
// lines ("&" at the end, the next line going on) for a text longer than `lineWidth`.
std::vector<std::string> TextFileLines(const std::string& encoded, size_t lineWidth = 96);

// A whole text file: the lines, each ended by CR LF, scrambled unless `plain` (a plain file starts
// with a comment line, which marks it as plain).
Bytes BuildTextFile(const std::vector<std::string>& lines, bool plain);

// The authored form of a stored text (its variants joined by ";", markup written as tags,
// spaces from [SPC] and [HDR] as spaces); `Normalised` brings an authored text to the same form.
std::string DecodeStored(const char* stored);
std::string Normalised(std::string_view authored);

}  // namespace tools
