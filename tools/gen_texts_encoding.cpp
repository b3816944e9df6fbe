/*
 * Converts wordings between UTF-8 and the single-byte form of the text files, and lays out and
 * scrambles those files. On the way out a text passes through EncodeText, then TextFileLines, and
 * BuildTextFile joins the lines. On the way back DecodeStored turns a parsed text into UTF-8
 * again, to be compared with the Normalised wording. Both directions rest on the one letter table,
 * so a letter added there is both written and recognised.
 */
#include "tools/gen_texts_encoding.h"

#include <cstring>

#include "platform/text_file.h"
#include "platform/text_ids.h"

namespace tools {
namespace {

// The accented letters the fonts have, with their byte in the text file. Letters the game would
// show as another letter (å, Â, ÿ and the like) are not among them.
struct FileChar {
  char32_t code;
  uint8_t byte;
};
constexpr FileChar kFileChars[] = {
    {U'Ç', 0x80}, {U'ü', 0x81}, {U'é', 0x82}, {U'â', 0x83}, {U'ä', 0x84}, {U'à', 0x85},
    {U'ç', 0x87}, {U'ê', 0x88}, {U'ë', 0x89}, {U'è', 0x8A}, {U'ï', 0x8B}, {U'î', 0x8C},
    {U'ì', 0x8D}, {U'Ä', 0x8E}, {U'É', 0x90}, {U'ô', 0x93}, {U'ö', 0x94}, {U'ò', 0x95},
    {U'û', 0x96}, {U'ù', 0x97}, {U'Ö', 0x99}, {U'Ü', 0x9A}, {U'á', 0xA0}, {U'í', 0xA1},
    {U'ó', 0xA2}, {U'ú', 0xA3}, {U'ñ', 0xA4}, {U'Ñ', 0xA5}, {U'¿', 0xA8}, {U'¡', 0xAD},
    {U'Á', 0xB5}, {U'À', 0xB7}, {U'Ë', 0xD3}, {U'È', 0xD4}, {U'Í', 0xD6}, {U'Ï', 0xD8},
    {U'Ì', 0xDE}, {U'Ó', 0xE0}, {U'ß', 0xE1}, {U'Ò', 0xE3}, {U'Ú', 0xE9}, {U'Ù', 0xEB},
};

// Writes at most three bytes, enough for codes below 0x10000; the table's letters and the 0xFFFD
// used by DecodeStored fit.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads one UTF-8 character at `i`; 0xFFFFFFFF for a malformed one.
char32_t NextUtf8(std::string_view s, size_t& i) {
  auto b = static_cast<uint8_t>(s[i++]);
  if (b < 0x80) return b;
  // The top bits of the first byte tell how many bytes follow; a stray continuation byte gives -1.
  int more = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (more < 0) return 0xFFFFFFFF;
  // Keeps the payload bits of the first byte: five, four or three for one, two or three following
  // bytes. For 0xC3 0xA9 that leaves 3, and the loop makes it 0xE9, the letter é.
  char32_t c = b & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFFFFFF;
    c = (c << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  return c;
}

std::string Hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Refuses a break that would leave the first line empty or begin the next with a character that
// has a meaning of its own there.
bool ContinuationBreakOk(const std::string& text, size_t space) {
  if (space == 0 || space + 1 >= text.size()) return false;
  char next = text[space + 1];
  return next != ' ' && next != '.' && next != '|' && next != '&' && next != ';';
}

}  // namespace

// On failure `bytes` holds what was converted before the offending character.
bool EncodeText(std::string_view utf8, std::string& bytes, std::string& why) {
  bytes.clear();
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = NextUtf8(utf8, i);
    // Control characters and 0x7F fall through to the table, are not found and make the text fail.
    if (c >= 0x20 && c < 0x7F) {
      bytes += static_cast<char>(c);
      continue;
    }
    const FileChar* found = nullptr;
    for (const FileChar& f : kFileChars)
      if (f.code == c) found = &f;
    if (!found) {
      why = c == 0xFFFFFFFF ? "malformed UTF-8" : "character " + Hex(c) + " has no glyph";
      return false;
    }
    bytes += static_cast<char>(found->byte);
  }
  return true;
}

// The table lists file bytes, so each is passed through ConvertTextChar before it is compared with
// the font code. Returns 0 for plain ASCII and for codes without a listed letter.
char32_t FontCodeLetter(uint8_t code) {
  if (code < 0x80) return 0;
  for (const FileChar& f : kFileChars)
    if (ConvertTextChar(f.byte) == code) return f.code;
  return 0;
}

std::vector<std::string> TextFileLines(const std::string& encoded, size_t lineWidth) {
  std::string text = encoded;
  size_t variants = 1;
  for (char c : text) variants += c == ';';
  // A text with several variants starts with a byte holding their number: "a;b" gets a byte of
  // value 2 in front.
  if (variants > 1) text.insert(text.begin(), static_cast<char>(variants));

  std::vector<std::string> lines;
  size_t start = 0;
  while (text.size() - start > lineWidth) {
    // Break at the last space that lets the next line start cleanly.
    size_t space = std::string::npos;
    // Starting at lineWidth allows a full line, with the "&" coming on top. At width 10, "hello
    // there you" becomes "hello&" and "there you".
    for (size_t i = start + lineWidth; i > start; --i)
      if (text[i] == ' ' && ContinuationBreakOk(text, i)) {
        space = i;
        break;
      }
    // With no usable space the rest stays on one line, longer than lineWidth.
    if (space == std::string::npos) break;
    lines.push_back(text.substr(start, space - start) + "&");
    start = space + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

Bytes BuildTextFile(const std::vector<std::string>& lines, bool plain) {
  Bytes file;
  for (const std::string& line : lines) PutLine(file, line);
  if (plain) {
    // The leading ";" marks the file as plain, so a comment line is put in front if there is none.
    if (file.empty() || file[0] != ';') file.insert(file.begin(), {';', '\r', '\n'});
    return file;
  }
  // A scrambled file must not begin with ";"; a leading empty line changes its first byte.
  for (;;) {
    Bytes out(file.size());
    // Both values start afresh on each pass, since an inserted line shifts the bytes to other
    // counter values. The counter is one byte wide and wraps from 255 to 0.
    uint8_t counter = kTextScrambleStart;
    uint8_t previous = 0;
    for (size_t i = 0; i < file.size(); ++i, ++counter) {
      out[i] = ScrambleTextByte(file[i], counter, previous);
      // The next byte depends on the plain byte, not the scrambled one.
      previous = file[i];
    }
    if (out.empty() || out[0] != ';') return out;
    file.insert(file.begin(), {'\r', '\n'});
  }
}

std::string DecodeStored(const char* stored) {
  std::string out;
  int count = TextVariantCount(stored);
  for (int r = 0; r < count; ++r) {
    if (r > 0) out += ';';
    for (const auto* p = reinterpret_cast<const uint8_t*>(TextVariant(stored, r)); *p; ++p) {
      uint8_t c = *p;
      const char* tag = nullptr;
      for (const TextTag& t : kTextTags) {
        // Tags stored as a space are skipped and come out as an ordinary space; Normalised does
        // the same to the authored text.
        if (t.bytes[0] != c || t.bytes[0] == ' ') continue;
        // Looking one byte ahead stays inside the string, since the current byte is not the
        // terminator.
        if (t.length == 2 && p[1] != t.bytes[1]) continue;
        tag = t.name;
        if (t.length == 2) ++p;
        break;
      }
      if (tag) {
        out += tag;
        continue;
      }
      if (c < 0x80) {
        out += static_cast<char>(c);
        continue;
      }
      char32_t letter = FontCodeLetter(c);
      // An unknown code becomes the replacement character, so the comparison with the wording
      // fails visibly.
      AppendUtf8(out, letter ? letter : 0xFFFD);
    }
  }
  return out;
}

std::string Normalised(std::string_view authored) {
  std::string out(authored);
  for (const char* space : {"[SPC]", "[HDR]"}) {
    // The 5 is the length of both tag names; a name of another length would need its own.
    // "A[SPC]B" becomes "A B".
    for (size_t at; (at = out.find(space)) != std::string::npos;) out.replace(at, 5, " ");
  }
  return out;
}

}  // namespace tools
