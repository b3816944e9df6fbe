/*
 * Checks how sprite banks are registered, looked up, validated and loaded, and how the boxes of
 * composite pictures are computed. Most tests build a small bank in memory, hand a loaded copy to
 * RegisterSpriteBank and then read the shared slots, palette tables or memory total. Input that
 * must be refused runs inside Fatal, which returns the report and restores the palette tables, so
 * several cases can follow one another in a test. The last tests run LoadSprites on the generated
 * data set, which needs the containers that GameBanksTest opens first.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "tests/platform/sprite_fixture.h"
#include "tools/art_inks.h"
#include "tools/gen_palettes.h"

namespace {

using testsupport::Art;
using testsupport::LoadedCopy;

// Builds bank files as plain bytes without registering them, so a test can spoil the bytes or
// choose the registration arguments itself. Bank in the base fixture does both steps at once.
class SpriteBankTest : public testsupport::PrinterTest {
 protected:
  static tools::Bytes BankBytes(int32_t slot, const std::map<int32_t, tools::SpriteImage>& frames,
                                bool shadow = false, const tools::Palette* palette = nullptr) {
    tools::SpriteBankWriter writer(slot, shadow);
    for (const auto& [n, image] : frames) writer.Set(n, image);
    if (palette) writer.SetPalette(*palette);
    return writer.Build();
  }
  // Frame 1 is left out on purpose. The count is still 3, one more than the highest number, and
  // the gap gets offset 0 in the table.
  static const std::map<int32_t, tools::SpriteImage>& TwoFrames() {
    static const std::map<int32_t, tools::SpriteImage> frames = {
        {0, Art(-1, -2, {"12", "3."})}, {2, Art(0, 0, {"4"})}};
    return frames;
  }
};

TEST_F(SpriteBankTest, RegisteringOverAnOwnedBankFreesItButABorrowedBankIsLeftAlone) {
  tools::Bytes bytes = BankBytes(20, TwoFrames());
  uint8_t* first = LoadedCopy(bytes);
  // The total is taken with the first bank already allocated. The second has the same size, so the
  // total comes back to this value only if registering it frees the first.
  int32_t before = MemTotal;
  EXPECT_EQ(RegisterSpriteBank(first, SpriteId(20, 0), 0, 100, -1, -1), 20);
  uint8_t* second = LoadedCopy(bytes);
  // The print flag in the id must not change which slot is filled.
  RegisterSpriteBank(second, SpriteId(20, 0) | static_cast<int32_t>(kPrintMirror), 0, 100, -1, -1);
  EXPECT_EQ(MemTotal, before) << "the first bank was not freed";
  EXPECT_EQ(SpriteSlots[20].data, second);
  EXPECT_EQ(SpriteSlots[20].count, 3u);

  // A borrowed bank (negative id) is not freed by emptying its slot.
  uint8_t* borrowed = LoadedCopy(bytes);
  // The negative id marks the data as lent: the slot points at it with ownsData 0, and the test
  // has to free the block itself once the slot is emptied.
  EXPECT_EQ(RegisterSpriteBank(borrowed, -SpriteId(30, 0), 0, 100, -1, -1), 30);
  EXPECT_EQ(SpriteSlots[30].ownsData, 0u);
  int32_t lent = MemTotal;
  FreeSpriteBank(borrowed);
  EXPECT_EQ(MemTotal, lent);
  EXPECT_EQ(SpriteSlots[30].data, nullptr);
  EXPECT_EQ(std::memcmp(borrowed, bytes.data(), bytes.size()), 0);
  FreeFile(borrowed);

  // Freeing what no slot holds, or nothing, changes nothing.
  uint8_t* stray = LoadedCopy(bytes);
  int32_t total = MemTotal;
  FreeSpriteBank(stray);
  FreeSpriteBank(nullptr);
  EXPECT_EQ(MemTotal, total);
  EXPECT_EQ(SpriteSlots[20].data, second);
  FreeFile(stray);
}

TEST_F(SpriteBankTest, LookupIgnoresPrintFlagsAndFallsBackOnAFrameBeyondTheCount) {
  // The fall-back frame is looked up in slot 0, so that bank must be there too. Its palette 93
  // differs from the 100 of slot 20, which lets BankPalette show which bank a lookup ended in.
  Bank(0, {{0, Art(0, 0, {"9"})}}, false, 93);
  uint8_t* data = Bank(20, TwoFrames(), false, 100);
  const uint8_t* frame = GetSpriteFrame(SpriteId(20, 0));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(GetSpriteFrame(static_cast<int32_t>(SpriteId(20, 0) | kPrintMirror | kPrintNoDarken | kPrintFlatFalloff)),
            frame);
  // The lookup also leaves the palette of the bank it found in this global.
  EXPECT_EQ(BankPalette, 100);
  EXPECT_EQ(ReadFrameHeader(frame).dx, -1);
  // A gap below the count gives null, while a number beyond the count gives the fall-back frame.
  EXPECT_EQ(GetSpriteFrame(SpriteId(20, 1)), nullptr) << "a frame with offset 0";

  // Beyond the count: the fall-back frame, the detail recorded, no error raised.
  const uint8_t* fallback = GetSpriteFrame(SpriteId(20, 7));
  EXPECT_EQ(fallback, GetSpriteFrame(kFallbackFrame));
  EXPECT_EQ(BankPalette, 93);
  EXPECT_EQ(ErrorFlag.load(), 0);
  ASSERT_NE(ErrorText.load(), nullptr);
  EXPECT_STREQ(ErrorText.load(), "Attempt to print illegal sprite no.");
  ClearError();
  GetSpriteFrame(SpriteId(20, 7));
  EXPECT_EQ(ErrorValue.load(), 7);
  // Slot numbers of 128 and more name no bank: the same fall-back.
  EXPECT_EQ(GetSpriteFrame(0x3FFFFF), fallback);
  EXPECT_NE(data, nullptr);
}

TEST_F(SpriteBankTest, AFilePaletteFillsItsTableAndTheDarkAndGreyCopies) {
  tools::Palette palette{};
  palette[3 * 5 + 0] = 255;  // index 5 red
  palette[3 * 6 + 1] = 255;  // index 6 green
  palette[3 * 7 + 0] = 200, palette[3 * 7 + 1] = 200, palette[3 * 7 + 2] = 200;
  tools::Bytes bytes = BankBytes(65, TwoFrames(), false, &palette);
  uint8_t* data = LoadedCopy(bytes);
  // The last three arguments are the tables for the file's own colours, the dark copy and the grey
  // copy.
  RegisterSpriteBank(data, SpriteId(65, 0), 0, 167, 150, 168);
  EXPECT_EQ(PaletteTable(167)[5], 0xF800);
  EXPECT_EQ(PaletteTable(167)[6], 0x07E0);
  // The mask clears the lowest bit of each colour channel, so that the shift cannot push it into
  // the channel below: 0xF800 becomes 0xF000 and then 0x7800.
  EXPECT_EQ(PaletteTable(150)[5], (0xF800 & HalfMask) >> 1);
  // The grey copy: (255, 0, 0) becomes (127, 127, 127); (200, 200, 200) stays.
  uint8_t grey[768] = {127, 127, 127};
  uint16_t expected[256];
  // The expected grey goes through the same 16-bit conversion as the tables, so the test does not
  // depend on how 127 is rounded to fewer bits.
  BuildLookup16(grey, expected, 256);
  EXPECT_EQ(PaletteTable(168)[5], expected[0]);
  EXPECT_EQ(PaletteTable(168)[7], PaletteTable(167)[7]);
  // The file's own palette is not touched by the grey copy.
  EXPECT_EQ(std::memcmp(data, bytes.data(), bytes.size()), 0);
  // Without a palette the table is left as it was.
  uint16_t kept = PaletteTable(170)[5];
  Bank(67, TwoFrames(), false, 170);
  EXPECT_EQ(PaletteTable(170)[5], kept);
}

TEST_F(SpriteBankTest, IllegalSlotsAndHugeCountsAreFatal) {
  tools::Bytes bytes = BankBytes(20, TwoFrames());
  EXPECT_EQ(Fatal([&] { RegisterSpriteBank(LoadedCopy(bytes), SpriteId(128, 0), 0, 100, -1, -1); }),
            "Error = Illegal Sprite Slot to be loaded\n");
  tools::Bytes huge = bytes;
  // Only the count word changes and the file stays small. The report expected is the one about too
  // many sprites, so the limit on the count is tested before the count is compared with the file
  // size.
  uint32_t count = 8193;
  std::memcpy(huge.data(), &count, 4);
  EXPECT_EQ(Fatal([&] { RegisterSpriteBank(LoadedCopy(huge), SpriteId(20, 0), 0, 100, -1, -1); }),
            "Error = Too many sprites in database file\n");
}

// Damaged banks: every offset, row and run is checked before anything is drawn.
struct Damage {
  const char* name;
  // The slot also selects which form of image is checked: the cases use 87 for a pointer image and
  // kSlotFonts for glyphs, beside ordinary run-coded frames.
  int32_t slot;
  bool shadow;
  std::function<void(tools::Bytes&)> spoil;
};

// The offsets used below follow the file layout: the count at byte 0, then one offset per frame,
// so frame 0 is at 4, frame 1 at 8 and frame 2 at 12. With three frames the word at 16 is the
// palette's offset. A frame begins with an 8-byte header that has the width at byte 4. Copying
// with memcpy allows any alignment.
void Set32(tools::Bytes& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }
uint32_t Get32(const tools::Bytes& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST_F(SpriteBankTest, DamagedBanksEndInTheFatalReport) {
  // Frame 0 at its offset: header, then the run-coded rows "12" and "3.".
  const Damage cases[] = {
      {"count beyond the file", 20, false, [](tools::Bytes& b) { Set32(b, 0, 2000); }},
      {"file shorter than its table", 20, false, [](tools::Bytes& b) { b.resize(6); }},
      {"frame offset beyond the file", 20, false, [](tools::Bytes& b) { Set32(b, 4, static_cast<uint32_t>(b.size()) + 10); }},
      {"frame offset into the table", 20, false, [](tools::Bytes& b) { Set32(b, 4, 2); }},
      {"frame header cut short", 20, false, [](tools::Bytes& b) { b.resize(Get32(b, 12) + 4); }},
      {"negative width", 20, false, [](tools::Bytes& b) { b[Get32(b, 4) + 4] = 0xFF, b[Get32(b, 4) + 5] = 0xFF; }},
      {"run crossing its row", 20, false, [](tools::Bytes& b) {
         size_t rows = Get32(b, 4) + 8;  // "3." is 3, 0, 1 after "12"
         // The rows are stored as 1, 2, 3, 0, 1: a pixel stands for itself, and a 0 is followed by
         // the length of a transparent run. Byte 4 is that length, so 5 runs past a row with one
         // pixel left.
         b[rows + 4] = 5;
       }},
      {"rows cut short", 20, false, [](tools::Bytes& b) { b.resize(Get32(b, 4) + 10); Set32(b, 8, 0); Set32(b, 12, 0); }},
      {"palette beyond the file", 20, false, [](tools::Bytes& b) { Set32(b, 16, static_cast<uint32_t>(b.size()) - 100); }},
      {"shadow rows cut short", 21, true, [](tools::Bytes& b) { b.resize(Get32(b, 4) + 9); Set32(b, 8, 0); Set32(b, 12, 0); }},
      {"pointer image cut short", 87, false, [](tools::Bytes& b) { b.resize(Get32(b, 4) + 10); Set32(b, 8, 0); Set32(b, 12, 0); }},
      {"glyph wider than 32", kSlotFonts, false, [](tools::Bytes& b) { b[Get32(b, 4) + 4] = 40; }},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Every case starts from freshly built bytes, because spoil edits them in place.
    tools::Bytes bytes = BankBytes(d.slot, {{0, Art(0, 0, {"12", "3."})}, {2, Art(0, 0, {"4"})}}, d.shadow);
    d.spoil(bytes);
    std::string log = Fatal([&] {
      RegisterSpriteBank(LoadedCopy(bytes), SpriteId(d.slot, 0), d.shadow, 100, -1, -1);
    });
    // Finding the text at position 0 means the report starts with it; a file name or frame number
    // may follow.
    EXPECT_EQ(log.rfind("Error = Damaged sprite database file", 0), 0u) << log;
    EXPECT_EQ(SpriteSlots[d.slot].data, nullptr);
  }
}

TEST_F(SpriteBankTest, NamedLoadsNameTheDamagedFileAndFrame) {
  tools::Bytes bytes = BankBytes(2, {{0, Art(0, 0, {"12"})}, {1, Art(0, 0, {"34"})}});
  bytes[Get32(bytes, 8) + 8] = 0;  // frame 1's first run now swallows the row and more
  bytes[Get32(bytes, 8) + 9] = 9;
  WriteFile("data/HOUSES01.SPR", bytes);
  // The shadow file beside it is intact, so the file named in the report has to be the damaged
  // .SPR.
  WriteFile("data/HOUSES01.SHD", BankBytes(3, {{0, Art(0, 0, {"1"})}}, true));
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  EXPECT_EQ(Fatal([] { LoadNumberedSprites("HOUSES", 0x4000, 0x4000, 94); }),
            "Error = Damaged sprite database file HOUSES01.SPR (frame 1)\n");
}

using CompositeBoundsTest = testsupport::PrinterTest;

TEST_F(CompositeBoundsTest, BoxesCoverThePartsAndMirroredPartsExtendLeft) {
  // A 3 x 2 frame at (-1, -2) from its anchor, and a single pixel.
  Bank(20, {{0, Art(-1, -2, {"123", "456"})}, {1, Art(0, 0, {"7"})}, {3, Art(0, 0, {"7"})}}, false, 100);
  // Frame 2 is below the count of 4 but was never set, so a lookup of it finds nothing.
  const int32_t frame = SpriteId(20, 0), dot = SpriteId(20, 1), missing = SpriteId(20, 2);
  Composite(1, {{frame, 10, 20, 0}});
  Composite(2, {{static_cast<int32_t>(frame | kPrintMirror), 10, 20, 0}});
  // The frame covers x -1 to 2 and y -2 to 0, the dot x 30 to 31 and y -10 to -9. Together they
  // span 32 by 10 from (-1, -10), and the fourth field of the parts plays no role.
  Composite(3, {{frame, 0, 0, -4}, {dot, 30, -10, 2}});
  Composite(4, {{missing, 0, 0, 0}, {missing, 5, 5, 0}});  // parts whose frames are not there
  // An entry without a box has to be passed over; getting through the computation is the check for
  // it.
  CompositeSprites[5] = {CompositeSprites[1].parts, nullptr};
  Composite(6, {{frame, 0, 0, 0}});
  *CompositeSprites[6].box = {1, 2, 3, 4};  // a stored box is kept
  // Four times -1, as Composite sets it, marks a box still to be computed. Entry 4 keeps that
  // value because none of its parts has a frame, and entry 6 already holds real values.
  ComputeCompositeBounds();

  struct Case {
    int32_t n;
    CompositeBox box;
  } cases[] = {
      {1, {9, 18, 3, 2}},
      {2, {8, 18, 3, 2}},  // from part dx - frame dx - w = 10 + 1 - 3 to part dx - frame dx = 11
      {3, {-1, -10, 32, 10}},
      {4, {-1, -1, -1, -1}},  // no visible part
      {6, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const CompositeBox& b = *CompositeSprites[c.n].box;
    EXPECT_EQ(b.x, c.box.x);
    EXPECT_EQ(b.y, c.box.y);
    EXPECT_EQ(b.w, c.box.w);
    EXPECT_EQ(b.h, c.box.h);
  }
  EXPECT_EQ(CompositeCount, kCompositeCount);
}

// The generated data set, loaded the way start-up loads it.
using StartupSpritesTest = testsupport::GameBanksTest;

TEST_F(StartupSpritesTest, EveryBankLoadsWithItsFramesFontsPicturesAndCompositeBounds) {
  LoadSprites();
  auto loaded = [](const SpriteBankFile& f) {
    EXPECT_NE(SpriteSlots[f.slot].data, nullptr) << f.file;
    EXPECT_GT(SpriteSlots[f.slot].count, 0u) << f.file;
    EXPECT_EQ(SpriteSlots[f.slot].shadow, static_cast<uint32_t>(f.shadow)) << f.file;
  };
  for (const SpriteBankFile& f : kHouseBankFiles) loaded(f);
  for (const SpriteBankFile& f : kStartupBanks) loaded(f);
  loaded(kMiceBankFile);
  for (int32_t n = 1; n <= kHouseBankCount; ++n) {
    EXPECT_GT(SpriteSlots[HouseBankSlot(n)].count, 0u) << n;
    // House banks take slots in pairs, with the shadow bank right after the sprites it belongs to.
    EXPECT_EQ(SpriteSlots[HouseBankSlot(n) + 1].shadow, 1u) << n;
  }
  EXPECT_EQ(SpriteSlots[kSlotHeadquarters].palette, 148);
  EXPECT_EQ(SpriteSlots[HouseBankSlot(4)].palette, NumberedBankPalette(4));
  EXPECT_EQ(CompositeCount, kCompositeCount);
  // Picture ids start at kCompositeBase, so it is subtracted to index the table. A positive width
  // shows that the boxes were computed with the banks already in place.
  EXPECT_GT(CompositeSprites[HousePicture(kHouseDiner1) - kCompositeBase].box->w, 0);
  for (Font* font : Fonts) {
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->initialised, 1);
  }
  EXPECT_EQ(Fonts[1]->spacingBefore, -1);
  ASSERT_NE(StatusPicture, nullptr);
  ASSERT_NE(AnimWindowPicture, nullptr);
  EXPECT_EQ(FlcHalf(StatusPicture, kFlcMagicAt), kFlcMagic);
  // A house bank's own palette reached its table and its dark copy.
  EXPECT_EQ(PaletteTable(95)[RampIndex(tools::kHueRed, 8)],
            (PaletteTable(94)[RampIndex(tools::kHueRed, 8)] & HalfMask) >> 1);

  for (const auto& set : kMapObjectFiles) {
    // The map sets go into the same slots one after another, so each is freed and its slots are
    // found empty before the next is loaded.
    LoadMapSprites(set);
    for (const SpriteBankFile& f : kMapBankSlots) EXPECT_GT(SpriteSlots[f.slot].count, 0u) << set[0];
    FreeMapSprites();
    for (const SpriteBankFile& f : kMapBankSlots) EXPECT_EQ(SpriteSlots[f.slot].data, nullptr) << set[0];
  }
}

TEST_F(StartupSpritesTest, AMissingBankFileIsReportedByTheLoader) {
  FfsClose(DataFfs);
  // TearDown closes every container whose pointer is not null, so the one closed here must be
  // cleared or it would be closed twice.
  DataFfs = nullptr;
  std::filesystem::remove(Native("data/DATA.FIL"));
  std::string log = Fatal([] { LoadSprites(); });
  // The report has to name the bank that was wanted, not the container that is gone.
  EXPECT_NE(log.find("HOUSES.SPR"), std::string::npos) << log;
}

}  // namespace
