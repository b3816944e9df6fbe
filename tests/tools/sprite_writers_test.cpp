/*
 * Checks the sprite and FLC writers by encoding tiny pictures and comparing the bytes, or the
 * picture decoded from them, with values worked out by hand. Further tests hold the sprite inks to
 * their permitted palette places and the panel's button captions to their width. One test runs the
 * whole sprite check on a copy of the game data, first intact and then with a damaged pointer
 * bank, so its steps must stay in that order.
 */
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/flc.h"
#include "platform/frame_map.h"
#include "screens/frame_tables.h"
#include "screens/panel_lists.h"
#include "tools/art_canvas.h"
#include "tests/support/game_folder.h"
#include "tools/art_inks.h"
#include "tools/dataset.h"
#include "tools/ffs_writer.h"
#include "tools/flc_writer.h"
#include "tools/gen_sprites.h"
#include "tools/spr_writer.h"

namespace {

using tools::Bytes;
using tools::SpriteImage;

// Copies the bytes because the offset need not be aligned. The word is read in the host's byte
// order and the offset is not checked, so callers must stay inside the file.
uint32_t U32(const Bytes& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

SpriteImage Image(int32_t w, int32_t h, std::vector<uint8_t> pixels, int32_t dx = 0, int32_t dy = 0) {
  return SpriteImage{dx, dy, w, h, std::move(pixels)};
}

TEST(SpriteWriterTest, FramesRoundTripInEveryCoding) {
  std::vector<uint8_t> wide(300, 0);
  wide[299] = 7;  // a transparent run longer than 255 must be split
  // The bit-coded rows are 10 and 9 pixels wide, so a row needs more than one byte and does not
  // end on a byte boundary.
  const struct {
    FrameCoding coding;
    SpriteImage image;
  } cases[] = {
      {FrameCoding::kRuns, Image(4, 2, {1, 0, 0, 2, 0, 3, 4, 0}, -3, 5)},
      {FrameCoding::kRuns, Image(300, 1, wide)},
      {FrameCoding::kShadowBits, Image(10, 2, {1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1})},
      {FrameCoding::kGlyphBits, Image(9, 1, {1, 1, 0, 0, 0, 0, 0, 0, 1})},
      {FrameCoding::kPlain, Image(3, 1, {0, 5, 9})},
  };
  for (const auto& c : cases) {
    Bytes frame = tools::EncodeFrame(c.image, c.coding);
    SpriteImage back;
    ASSERT_TRUE(tools::DecodeFrame(frame.data(), frame.size(), c.coding, back));
    EXPECT_EQ(back.dx, c.image.dx);
    EXPECT_EQ(back.dy, c.image.dy);
    EXPECT_EQ(back.w, c.image.w);
    std::vector<uint8_t> expected = c.image.pixels;
    // These codings keep one bit per pixel, so any colour other than 0 comes back as 1.
    if (c.coding == FrameCoding::kShadowBits || c.coding == FrameCoding::kGlyphBits)
      for (uint8_t& p : expected) p = p ? 1 : 0;
    EXPECT_EQ(back.pixels, expected);
    EXPECT_FALSE(tools::DecodeFrame(frame.data(), frame.size() - 1, c.coding, back)) << "a cut frame";
  }
  // Bit orders: shadows put the leftmost pixel in bit 7, glyphs in bit 0.
  Bytes shadow = tools::EncodeFrame(Image(2, 1, {1, 0}), FrameCoding::kShadowBits);
  Bytes glyph = tools::EncodeFrame(Image(2, 1, {1, 0}), FrameCoding::kGlyphBits);
  // Byte 8 is the first after the frame's eight-byte header. The same row, set then clear, gives
  // 80 hex in one coding and 01 in the other.
  EXPECT_EQ(shadow[8], 0x80);
  EXPECT_EQ(glyph[8], 0x01);
  // A glyph row of 33 pixels must be refused outright, not cut short.
  EXPECT_THROW(tools::EncodeFrame(Image(33, 1, std::vector<uint8_t>(33, 1)), FrameCoding::kGlyphBits),
               std::invalid_argument);
}

TEST(SpriteWriterTest, BankFilesHoldCountOffsetsAndPalette) {
  tools::SpriteBankWriter writer(20, false);
  writer.Set(0, Image(1, 1, {5}));
  // Frame 1 is left out on purpose: the count is still the highest number plus one, 3, and the gap
  // gets offset 0.
  writer.Set(2, Image(1, 1, {6}));
  Bytes plain = writer.Build();
  EXPECT_EQ(U32(plain, 0), 3u);
  EXPECT_EQ(U32(plain, 4), 20u);  // after the count, three offsets and the palette word
  EXPECT_EQ(U32(plain, 8), 0u);
  // Frame 0 takes nine bytes, eight of header and one of pixel, and the gap takes none, so frame 2
  // starts at 29.
  EXPECT_EQ(U32(plain, 12), 20u + 9u);
  // A palette word of 0 means that the bank has no palette.
  EXPECT_EQ(U32(plain, 16), 0u);
  std::array<uint8_t, 768> palette{};
  palette[0] = 77;
  writer.SetPalette(palette);
  Bytes coloured = writer.Build();
  // The palette is 256 colours of three bytes and closes the file, so its offset is the size less
  // 768.
  EXPECT_EQ(U32(coloured, 16), coloured.size() - 768);
  EXPECT_EQ(coloured[U32(coloured, 16)], 77);
  // The pointer bank's frames are stored uncoded.
  tools::SpriteBankWriter pointers(kSlotMice, false);
  pointers.Set(0, Image(2, 1, {0, 3}));
  Bytes mice = pointers.Build();
  // The word at 4 is frame 0's offset and 8 skips its header, leaving the pixels themselves, with
  // the 0 as a plain byte.
  EXPECT_EQ(mice[U32(mice, 4) + 8], 0);
  EXPECT_EQ(mice[U32(mice, 4) + 9], 3);
}

TEST(FlcWriterTest, ChunksArePaddedAndTheHeaderNamesTheSecondFrame) {
  Bytes odd = tools::FlcChunk(15, {1, 2, 3});
  // Four bytes of size, two of type and three of data make 9, padded to 10; the stored size counts
  // the padding.
  EXPECT_EQ(odd.size(), 10u);
  EXPECT_EQ(U32(odd, 0), 10u);
  tools::FlcPicture a{3, 1, {1, 2, 3}}, b{3, 1, {1, 2, 4}};
  Bytes file = tools::BuildFlc({{a, std::array<uint8_t, 768>{}}, {b, std::nullopt}});
  EXPECT_EQ(FlcHalf(file.data(), kFlcMagicAt), kFlcMagic);
  EXPECT_EQ(FlcHalf(file.data(), kFlcFramesAt), 2);
  EXPECT_EQ(U32(file, 0), file.size());
  uint32_t first = U32(file, kFlcHeaderSize);
  // The first frame follows the header and begins with its own size, so header plus that size is
  // where the second frame starts.
  EXPECT_EQ(U32(file, kFlcLoopAt), kFlcHeaderSize + first);
  EXPECT_EQ(FlcHalf(file.data(), kFlcHeaderSize + 4), kFlcFrameChunk);
  // Nothing changed: no delta; a row of odd width changed at both ends: no delta either.
  EXPECT_TRUE(tools::FlcDeltaChunk(a, a)->empty());
  tools::FlcPicture ends{3, 1, {9, 2, 9}};
  // An empty optional says that no delta can be made, unlike the empty chunk above, which says
  // that none is needed.
  EXPECT_FALSE(tools::FlcDeltaChunk(a, ends).has_value());
  // The first frame must bring a palette; later ones may go without.
  EXPECT_THROW(tools::BuildFlc({{a, std::nullopt}}), std::invalid_argument);
}

TEST(SpriteArtTest, SpriteFamilyInksKeepOffOtherTeamsColourPlaces) {
  tools::Inks inks(tools::InkFamily::kSprite);
  for (int hue = 0; hue < 14; ++hue)
    for (int shade = 0; shade < 16; ++shade) EXPECT_FALSE(tools::ReservedSpriteIndex(inks.Ramp(hue, shade)));
  for (int shade = 0; shade < 5; ++shade) EXPECT_FALSE(tools::ReservedSpriteIndex(inks.Team(shade)));
  // Shows that the predicate can also say yes, without which the loops above would prove nothing.
  EXPECT_TRUE(tools::ReservedSpriteIndex(74));  // the Council's first colour
  EXPECT_THROW(tools::CheckSpriteInks(SpriteImage{0, 0, 1, 1, {74}}, "test"), std::logic_error);
}

// The builder's check loads the banks as the game does: a bank that lacks a named frame fails it.
class SpriteCheckTest : public testsupport::GameFolderTest {};

TEST_F(SpriteCheckTest, TheCheckFindsAMissingNamedFrame) {
  // The test overwrites a container further on, so it works on copies of the game's folders.
  for (const char* folder : {"data", "gfx", "flics", "palettes"})
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
  std::string why;
  // The intact copy must pass first, so that the later failure can only come from the changed
  // bank.
  ASSERT_TRUE(tools::CheckSprites(why)) << why;

  // Rebuild the data container with a pointer bank whose default pointer is missing.
  std::vector<tools::Member> members;
  ASSERT_TRUE(tools::ReadContainer("c:\\data\\DATA.FIL", members, why)) << why;
  for (tools::Member& m : members)
    if (m.name == "MICE.SPR") {
      // The new bank holds frame 0 alone, so any higher frame number is missing from it. The other
      // members go back as they were read.
      tools::SpriteBankWriter mice(kSlotMice, false);
      mice.Set(0, Image(1, 1, {1}));
      m.data = mice.Build();
    }
  ASSERT_TRUE(tools::WriteFileAtomically(Native("data/DATA.FIL"), tools::BuildContainer(members)));
  EXPECT_FALSE(tools::CheckSprites(why));
  // Failing is not enough: the message must give the missing frame as the reason.
  EXPECT_NE(why.find("no frame"), std::string::npos) << why;
}

// Every pictured button of the panel that shows, or has a help text of what it does, says so in
// a caption that fits it, never by its number.
TEST(ButtonCaptionsTest, EveryPicturedButtonHasAWordThatFits) {
  // The table ends at a row with id 0. A row without text does not end the search, since a later
  // row may have the same id.
  auto hasHelp = [](int32_t id) {
    for (const ButtonHelp* row = ButtonHelpTable; row->id; ++row)
      if (row->id == id && row->text) return true;
    return false;
  };
  // The outer list ends at a null pointer, each panel's buttons at a pointerSprite of 0.
  for (Button* const* list = AllPanelLists; *list; ++list)
    for (const Button* b = *list; b->pointerSprite != 0; ++b) {
      // Skips buttons that show something other than the picture for their own id, and hidden ones
      // without a help text.
      if (b->sprite != ButtonPicture(b->id) || (!b->visible && !hasHelp(b->id))) continue;
      const std::string label = tools::ButtonLabel(b->id);
      EXPECT_NE(label, std::to_string(b->id)) << "button " << b->id << " has no caption";
      // Only buttons at least 9 high are held to the width, less 2: one 20 wide may carry a
      // caption of up to 18.
      if (b->placeHeight >= 9)
        EXPECT_LE(tools::Canvas::TextWidth(label), b->placeWidth - 2) << "button " << b->id << ": " << label;
    }
  EXPECT_EQ(tools::ButtonLabel(544), "BRF");  // the briefing
  EXPECT_EQ(tools::ButtonLabel(527), "OPT");  // the options
}

}  // namespace
