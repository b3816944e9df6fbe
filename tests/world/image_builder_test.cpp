// The script assembler: what it emits and the source mistakes it refuses.
#include "world/script/image_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using seqasm::ImageBuilder;
using seqasm::Label;

// The jump is written before its label has a place, so its target is filled in later. Counting
// bytes: empty stream 4, frame 6, jump 6, repeat 2, step 6, together 24, where the label lands.
TEST(ImageBuilder, EmitsRecordsCommandsAndResolvedTargets) {
  ImageBuilder b;
  Label later = b.NewLabel();
  Label start = b.Here();
  // The 32-bit picture goes out low word first: 0xE002, then 0x0009.
  b.Frame(9, 0x9E002);
  b.Jump(later);
  b.Repeat(4);
  b.Step(-2, 1, -1);
  b.Place(later);
  b.RndSound({154, 155});
  b.Finish();
  const std::vector<uint16_t> expected = {
      0x4000, 0x4000,               // position 0: the empty stream
      9,      0xE002, 0x0009,       // frame
      0x4004, 24,     0x0001,       // JUMP to the label at byte 24, tagged
      0xBFFC,                       // repeat 4: -4 - 16384
      0xFFFE, 1,      0xFFFF,       // step
      0x4007, 2,      154,    155,  // RNDSOUND
      0x4000,                       // the closing END
  };
  EXPECT_EQ(b.Words(), expected);
  EXPECT_EQ(b.Ref(start), SeqRef::At(4));
  EXPECT_EQ(b.Ref(later), SeqRef::At(24));
  // Asking for the reference of a label never made gives the null reference, though jumping to it
  // is refused.
  EXPECT_FALSE(b.Ref(Label{}));
}

// Several rows sit just past a limit. Commands start at 0x4000, so a frame value or step of that
// size would read as one; a repeat of 16385 would need -32769, one below what 16 bits hold.
TEST(ImageBuilder, RefusesSourceMistakes) {
  const std::function<void(ImageBuilder&)> mistakes[] = {
      [](ImageBuilder& b) {
        b.Jump(b.NewLabel());
        b.Finish();
      },
      [](ImageBuilder& b) {
        Label l = b.Here();
        b.Place(l);
      },
      [](ImageBuilder& b) { b.Jump(Label{}); },
      [](ImageBuilder& b) { b.Frame(0x4000, 1); },
      [](ImageBuilder& b) { b.Step(16384, 0, 0); },
      [](ImageBuilder& b) { b.Repeat(16385); },
      [](ImageBuilder& b) { b.SetB(SEQ_FIELD(flags)); },
      [](ImageBuilder& b) { b.SetL(SEQ_FIELD(sqf_gp0), 1); },
      [](ImageBuilder& b) { b.RndSound({}); },
      [](ImageBuilder& b) { b.Ref(b.Here()); },
      [](ImageBuilder& b) {
        b.Finish();
        b.End();
      },
  };
  for (size_t i = 0; i < std::size(mistakes); ++i) {
    // Every mistake gets a new builder, so labels or a closed image from one row cannot cause the
    // next one's exception.
    ImageBuilder b;
    EXPECT_THROW(mistakes[i](b), std::logic_error) << "mistake " << i;
  }
}

}  // namespace
