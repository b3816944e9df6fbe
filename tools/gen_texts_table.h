// The wording of every text of the text files: one row per text id with where the game shows it,
// the placeholders the game fills for it, and the text in the five languages (UTF-8, with the
// file's markup tags; ";" separates variants).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tools {

// Where a text is shown, which bounds its length.
enum class TextUse : uint8_t {
  kLabel,     // a label or heading on a screen
  kName,      // the name of a thing, team, estate or level
  kPart,      // a piece joined with other text or figures
  kStatus,    // the control panel's status line
  kHelp,      // a button's help box (at most 255 characters)
  kFeedback,  // the refusal shown in a help box at the pointer (at most 255 characters)
  kHint,      // a beginner hint (at most 255 characters)
  kPopup,     // a pop-up message
  kBriefing,  // a briefing, introduction or long description
  kSaveName,  // a saved game's name (at most 31 characters)
  kUnused,    // no use found: kept so that the ids stay in step
};

inline constexpr int kTextLanguages = 5;

struct TextRow {
  int16_t id;
  TextUse use;
  const char* placeholders;  // the placeholders the game fills, such as "{N}"; "" for none
  const char* purpose;       // where the game shows the text
  const char* words[kTextLanguages];  // American, French, German, Italian, Spanish
};

// The rows by id range, each array in id order.
struct TextRowBlock {
  const TextRow* rows;
  size_t count;
};
extern const TextRowBlock kTextRowBlocks[];
extern const size_t kTextRowBlockCount;

// The text that closes every file after id 1046; the game never shows it.
inline constexpr char kTextFileEnd[] = "END OF TEXTS";

}  // namespace tools
