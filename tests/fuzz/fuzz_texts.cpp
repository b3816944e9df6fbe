// The text file of a language (the first byte picks it), plain or scrambled, loaded as the game
// loads it, then every text fetched and expanded. A file that loads gives every id a text.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/directories.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(texts) {
  if (size < 1) return;
  static bool copied = false;
  if (!copied) {
    // The language's sound container opens with its texts.
    fuzz::CopyFromGameFolder("sfx");
    copied = true;
  }
  std::snprintf(GFXPath, sizeof GFXPath, "c:\\");
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  DataFfs = nullptr;
  Language = data[0] % kLanguageCount;
  const LanguageRecord& language = LanguageTable[Language];
  fuzz::WriteFile(std::string("data/TEXT.") + language.textCode, data + 1, size - 1);
  bool loaded = false;
  fuzz::Guarded([&] {
    LoadText();
    loaded = true;
  });
  if (loaded) {
    fuzz::Check(ThousandsChar == language.thousands && CurrencyChar == language.currency,
          "not the language's number characters");
    fuzz::Check(std::strcmp(GetText(kTextTheEnd), kTheEnd) == 0, "the last text is not the end mark");
    for (int32_t id = 0; id < kTextCount; ++id) {
      const char* text = GetText(id);
      fuzz::Check(text != nullptr, "a text id without a text");
      const char* expanded = ExpandText(text, id % 3 ? 200 : 0, 1234567, id % 5);
      fuzz::Check(std::strlen(expanded) < kMessageBufferSize, "an expansion past its buffer");
    }
  }
  FreeText();
  Language = 0;
}
