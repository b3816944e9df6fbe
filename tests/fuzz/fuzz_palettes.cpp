// Palette files: the system palette replaced by the input, every table built from the files.
#include "platform/directories.h"
#include "platform/palettes.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(palettes) {
  static bool copied = false;
  if (!copied) {
    fuzz::CopyFromGameFolder("palettes");
    copied = true;
  }
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
  fuzz::WriteFile("palettes/SYSTEM.COL", data, size);
  fuzz::Guarded([] { LoadPalettes(); });
  FreePalettes();
}
