// The text file of the language, plain or scrambled, and every text expanded.
#include <string>

#include "platform/directories.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(texts) {
  static bool copied = false;
  if (!copied) {
    // The language's sound container opens with its texts.
    fuzz::CopyFromGameFolder("sfx");
    copied = true;
  }
  std::snprintf(GFXPath, sizeof GFXPath, "c:\\");
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  Language = 0;
  static const std::string name = std::string("data/TEXT.") + LanguageTable[0].textCode;
  fuzz::WriteFile(name, data, size);
  fuzz::Guarded([] {
    LoadText();
    for (int32_t id = 0; id < kTextCount; id += 7) ExpandText(GetText(id), 200, 1234, 4);
  });
  FreeText();
}
