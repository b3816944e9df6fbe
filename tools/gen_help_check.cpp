// The check of the help and hint texts: in every language each text that a help box shows fits
// the box's limits (255 characters, and the laid-out box within the help area).
#include <cstring>
#include <string>

#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/fonts.h"
#include "screens/help_boxes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "platform/text_print.h"
#include "screens/frame_tables.h"
#include "screens/hint_table.h"
#include "tools/gen_help_check.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

constexpr int32_t kLargestTrainingCost = 7;
constexpr int32_t kTenantZoneTexts[] = {1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061};

// A missing text passes. The length is tested first, so only a text within the limit is laid out;
// kHelpTextSize - 1 leaves room for the terminating zero.
bool Fits(const char* text, int32_t id, std::string& why) {
  if (!text) return true;
  if (std::strlen(text) > kHelpTextSize - 1)
    return Fail(why, "help text " + std::to_string(id) + " in language " + std::to_string(Language) +
                         " is longer than 255 characters");
  int32_t w = 0, h = 0;
  HelpBoxSize(0, text, kHelpBelow, &w, &h);
  // The product is taken in 64 bits because two large 32-bit sides could overflow before the
  // comparison.
  if (static_cast<int64_t>(w) * h > kHelpAreaPixels)
    return Fail(why, "help text " + std::to_string(id) + " in language " + std::to_string(Language) +
                         " makes a box too large for the help area");
  return true;
}

bool HelpTextsInOneLanguage(std::string& why) {
  bool ok = true;
  // The row with id 0 ends the table. Once a text fails, ok stops this loop and skips the later
  // checks, so why keeps the first failure.
  for (const ButtonHelp* row = ButtonHelpTable; ok && row->id; ++row) {
    if (!row->special) {
      ok = Fits(GetText(row->text), row->text, why);
    } else if (row->text) {
      // A special row is measured in its expanded form, with kLargestTrainingCost passed in; one
      // with text 0 is skipped.
      ok = Fits(ExpandText(GetText(row->text), 0, kLargestTrainingCost, 0), row->text, why);
    }
  }
  for (int32_t i = 0; ok && i < HintRowCount; ++i) ok = Fits(GetText(HintTable[i].text), HintTable[i].text, why);
  for (int32_t id : kTenantZoneTexts)
    if (ok) ok = Fits(GetText(id), id, why);
  for (const HouseType& type : HOUSES)
    if (ok) ok = Fits(GetText(type.nameText), type.nameText, why);
  return ok;
}

bool CheckLoadedHelpTexts(std::string& why) { return CheckInEveryLanguage(HelpTextsInOneLanguage, why); }

}  // namespace

bool CheckInEveryLanguage(bool (*check)(std::string& why), std::string& why) {
  static char expanded[kMessageBufferSize];
  char* const message = MessageBuffer;
  // The static buffer is lent only when none is set, and the saved pointer is put back at the end.
  if (!MessageBuffer) MessageBuffer = expanded;
  EmptySpriteSlots();
  LoadSprites();
  const int32_t language = Language;
  bool ok = true;
  // The global Language is itself the loop counter, so Fits names the language under test in its
  // messages. FreeText also runs after a failure.
  for (Language = 0; ok && Language < kLanguageCount; ++Language) {
    LoadText();
    ok = check(why);
    FreeText();
  }
  Language = language;
  MessageBuffer = message;
  return ok;
}

bool CheckHelpTexts(std::string& why) {
  GameDataSession session;
  return session.Run(CheckLoadedHelpTexts, why);
}

void BuildNoFiles(DataSet&) {}

}  // namespace tools
