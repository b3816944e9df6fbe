/*
 * Keeps the texts of the installed language in memory and hands them out by id. LoadText reads the
 * language's file, unscrambles it and has it parsed into textBuffer, with TextTable pointing at
 * the start of each text; GetText then serves the file's ids from there and the last 18 from
 * BuiltinTexts. A file is accepted only if text 1046 reads THE END, since one that is a line out
 * would give wrong texts for the ids in code.
 */
#include "platform/text.h"

#include <cstdio>
#include <cstring>

#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "platform/text_sources.h"

unsigned char ThousandsChar = ',';
unsigned char CurrencyChar = '$';
char** TextTable = nullptr;
char* MessageBuffer = nullptr;
int32_t ExpandedHeight = 0;

namespace {

char* textBuffer = nullptr;  // the stored texts
size_t textBufferSize = 0;
constexpr size_t kTableBytes = sizeof(char*) * kTextTableSize;
constexpr size_t kIllegalShown = 128;

[[noreturn]] void Fatal(const char* message) {
  FatalError(message, 0);
  FatalReport();
}

// A stored text as the out-of-step report quotes it: its first variant, "" when missing.
const char* Quoted(int32_t id) {
  if (!TextTable || !TextTable[id]) return "";
  return TextVariant(TextTable[id], 0);
}

[[noreturn]] void OutOfStep() {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer,
                "Text list is out of sync with ENUM:-\n%s\nCancel=%s\nTired=%s\nDead=%s\n"
                "Hick Town=%s\n",
                Quoted(kTextTheEnd), Quoted(kTextCancelled), Quoted(kTextTired),
                Quoted(kTextDead), Quoted(kTextFirstLevelName));
  Fatal(ErrorBuffer);
}

}  // namespace

void FreeText() {
  MemRelease(textBuffer, textBufferSize);
  MemRelease(TextTable, kTableBytes);
  textBufferSize = 0;
}

void LoadText() {
  FreeText();
  // Checked first because Language indexes LanguageTable right after.
  if (Language < 0 || Language >= kLanguageCount) Fatal("Error reading INSTALL.DAT for Language");
  const LanguageRecord& language = LanguageTable[Language];
  ThousandsChar = language.thousands;
  CurrencyChar = language.currency;
  OpenLfxFfs();

  char name[16];
  std::snprintf(name, sizeof name, "TEXT.%s", language.textCode);
  auto* file = static_cast<uint8_t*>(LoadFile(DataDir, name, nullptr, 0));
  size_t size = LoadedSize(file);
  UnscrambleTextFile(file, size);

  // Parsing never lengthens a text: its closing NUL takes the place of the CR, and the shortest
  // tag, [CR], shrinks from four bytes to one. The extra byte is for the NUL of a last line
  // without a CR.
  textBufferSize = size + 1;
  textBuffer = static_cast<char*>(MemAlloc(textBufferSize, "text"));
  TextTable = static_cast<char**>(MemAlloc(kTableBytes, "text"));
  if (!textBuffer || !TextTable) {
    FreeFile(file);
    Fatal("Not enough memory for the texts");
  }

  TextParse parse = ParseTextFile(file, size, textBuffer, TextTable, kTextFileMinimum);
  if (parse.result == TextParse::kIllegalTag) {
    size_t shown = size - parse.errorOffset < kIllegalShown ? size - parse.errorOffset : kIllegalShown;
    // Formatted before FreeFile, since the excerpt lies in the file's own memory.
    std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Illegal text string = %.*s",
                  static_cast<int>(shown), reinterpret_cast<const char*>(file + parse.errorOffset));
    FreeFile(file);
    Fatal(ErrorBuffer);
  }
  FreeFile(file);
  // The result is tested first: after too few texts, entry 1046 may not have been filled.
  if (parse.result != TextParse::kOk || std::strcmp(TextTable[kTextTheEnd], kTheEnd) != 0)
    OutOfStep();

  // Teams 1 to 4 take texts 979 to 982, through Quoted so that the first variant is used and no
  // random number is drawn.
  for (int32_t team = 1; team <= 4; ++team)
    StoreTextTeamName(team, Quoted(kTextPlayerTeamNames + team - 1));
}

const char* GetText(int32_t id) {
  if (id >= kFirstBuiltinText && id < kTextCount) {
    // The built-in texts need no loaded file, so an invalid language falls back to row 0 here.
    int language = Language >= 0 && Language < kLanguageCount ? Language : 0;
    return BuiltinTexts[language][id - kFirstBuiltinText];
  }
  if (id < 0 || id >= kFirstBuiltinText || !TextTable || !TextTable[id]) return "";
  const char* text = TextTable[id];
  uint8_t first = static_cast<uint8_t>(text[0]);
  if (first >= 1 && first <= kMaxTextVariants)
    return TextVariant(text, static_cast<int>(LocalRandom(first)));
  return text;
}

char* StrCopyEnd(char* destination, const char* source) {
  while (*source) *destination++ = *source++;
  return destination;
}
