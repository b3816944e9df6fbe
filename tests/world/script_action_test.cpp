// SetAction: which stream each action code starts, the recoil, and records in houses.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/world/script_fixture.h"

namespace {

using worldtest::ImageBuilder;
using worldtest::Label;
using worldtest::ScriptTest;

// Distinct stand-in streams for every table cell; SetAction only picks them.
SeqRef RowCell(int type, int action) {
  // Each cell gets its own two-byte position, so comparing seq_ptr with a cell tells exactly which
  // row and column SetAction picked.
  return SeqRef::At(0x100 + 2 * (type * kActionCodes + action));
}
// Tool cells start at 0x2000, apart from the row cells at 0x100, so a pick from the wrong table
// shows as a wrong position.
SeqRef ToolCell(int tool, int column) {
  return SeqRef::At(0x2000 + 2 * (tool * kToolStreams + column));
}

class SetActionTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    ImageBuilder b;
    Use(b);
    for (int t = 0; t < kAnimTypes; ++t)
      for (int a = 0; a < kActionCodes; ++a) actionAnim_[t][a] = RowCell(t, a);
    for (int tool = 0; tool < kAnimTools; ++tool)
      for (int c = 0; c < kToolStreams; ++c) toolAnim_[tool][c] = ToolCell(tool, c);
  }
};

struct ChoiceCase {
  int32_t type;
  int32_t tool;
  int32_t action;
  bool fromTool;   // ToolAnimTable[tool] rather than the type's row
  int first;       // first column of the choice
  uint32_t among;  // columns chosen among with SyncRandom, 0 for no draw
};

TEST_F(SetActionTest, ChoosesTheStreamOfEachActionCode) {
  // A row such as {5, 0, 3, false, 3, 4} means that action 3 draws among columns 3 to 6 of type 5.
  // For action 16, tool 7 draws among columns 2 to 5 of its own table, while tool 13 falls back to
  // columns 16 and 17 of the type's row.
  const ChoiceCase cases[] = {
      {0, 0, 0, false, 0, 0},    {4, 0, 1, false, 1, 0},     {5, 0, 3, false, 3, 4},
      {5, 0, 5, false, 5, 0},    {9, 0, 12, false, 12, 2},   {9, 0, 13, false, 13, 0},
      {6, 0, 14, false, 14, 2},  {0, 7, 16, true, 2, 4},     {2, 9, 16, true, 2, 4},
      {1, 10, 16, true, 2, 4},   {3, 13, 16, false, 16, 2},  {16, 22, 17, false, 17, 0},
      {0, 3, 19, true, 0, 2},    {1, 11, 19, true, 0, 2},    {2, 6, 19, false, 2, 0},
      {24, 26, 19, false, 2, 0}, {20, 12, 22, false, 22, 0},
  };
  for (const ChoiceCase& c : cases) {
    // Several seeds are tried because a single draw could land on the right column by chance.
    for (uint32_t seed : {1u, 77u, 0xDEADBEEFu, 123456u, 9u, 31337u}) {
      OPPN* rec = Add(0, 0);
      rec->oppntype = c.type;
      rec->tool = c.tool;
      rec->sqf_noflip = 1;
      // The mark starts at a position that no cell uses, so the check below proves that it was
      // rewritten.
      rec->seq_start = SeqRef::At(0x40);
      RndSeed = seed;
      uint32_t expectSeed = seed;
      // The same draw is made on a copy of the seed, which predicts both the column and the seed
      // SetAction must leave behind. Where no choice is made the seed must stay as it was; one
      // draw too many would shift the shared random sequence.
      int column = c.first + static_cast<int>(c.among ? DrawRandom(expectSeed, c.among) : 0);
      SetAction(rec, c.action);
      SeqRef expected = c.fromTool ? ToolCell(c.tool, column) : RowCell(c.type, column);
      EXPECT_EQ(rec->seq_ptr, expected) << "type " << c.type << " action " << c.action;
      EXPECT_EQ(RndSeed, expectSeed) << "type " << c.type << " action " << c.action;
      EXPECT_EQ(rec->seq_start, expected);  // started from scratch
      EXPECT_EQ(rec->action, c.action);
      EXPECT_EQ(rec->sqf_noflip, 0);
    }
  }
}

// A recoil interrupts a stream instead of starting a new action. Action 8 draws among columns 8 to
// 11, moves seq_ptr there, raises sqf_recoil and clears the repeats and sqf_noflip. The old
// action, mark, loop count, frame and trigger stay, so that the interrupted stream can be resumed.
TEST_F(SetActionTest, RecoilReplacesOnlyThePosition) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    OPPN* rec = Add(0, 0);
    rec->oppntype = 4;
    rec->action = 16;
    rec->seq_start = SeqRef::At(0x40);
    rec->seq_reploop = 3;
    rec->frameno = 0x9E000;
    rec->seq_repeats = 7;
    rec->sqf_noflip = 1;
    rec->sqf_trigger = 1;
    RndSeed = seed;
    uint32_t expectSeed = seed;
    int column = 8 + static_cast<int>(DrawRandom(expectSeed, 4));
    SetAction(rec, 8);
    EXPECT_EQ(rec->seq_ptr, RowCell(4, column));
    EXPECT_EQ(RndSeed, expectSeed);
    EXPECT_EQ(rec->seq_repeats, 0);
    EXPECT_EQ(rec->sqf_recoil, 1);
    EXPECT_EQ(rec->action, 16);
    EXPECT_EQ(rec->sqf_noflip, 0);
    // BACK returns to this mark, so overwriting it would lose the way back to the interrupted
    // stream.
    EXPECT_EQ(rec->seq_start, SeqRef::At(0x40));
    EXPECT_EQ(rec->seq_reploop, 3);
    EXPECT_EQ(rec->frameno, 0x9E000u);
    EXPECT_EQ(rec->sqf_trigger, 1);
  }
}

// The recoil sound draws from the local generator only for a record drawn in the last frame.
TEST_F(SetActionTest, RecoilSoundOnlyForDrawnRecords) {
  OPPN* rec = Add(0, 0);
  rec->oppntype = 18;
  uint32_t local = RndSeed2;
  // The new record has not been drawn, so this recoil leaves the local generator alone; after
  // pRegion is set, the same call must draw from it.
  SetAction(rec, 8);
  EXPECT_EQ(RndSeed2, local);
  rec->pRegion = 1;
  SetAction(rec, 8);
  EXPECT_NE(RndSeed2, local);
}

// The actions include ones that would otherwise draw a stream (3 and 16) and the recoil (8). In a
// house neither generator may move and no stream may start.
TEST_F(SetActionTest, InAHouseOnlyTheActionChanges) {
  for (int32_t action : {0, 3, 8, 16}) {
    OPPN* rec = Add(0, 0);
    rec->oppntype = 0;
    rec->sqf_inhouse = 1;
    rec->sqf_noflip = 1;
    rec->seq_ptr = SeqRef::At(0x40);
    // The copy is patched with the two expected changes and then compared byte by byte, so a write
    // to another field of the record shows up without being listed here.
    OPPN before = *rec;
    uint32_t sync = RndSeed, local = RndSeed2;
    SetAction(rec, action);
    EXPECT_EQ(rec->action, action);
    EXPECT_EQ(rec->sqf_noflip, 0);
    before.action = action;
    before.sqf_noflip = 0;
    EXPECT_EQ(std::memcmp(&before, rec, sizeof(OPPN)), 0) << "action " << action;
    EXPECT_EQ(RndSeed, sync);
    EXPECT_EQ(RndSeed2, local);
  }
}

TEST_F(SetActionTest, AnActionWithoutAStreamStopsAndBlanks) {
  // An empty cell stands for an action that has no stream in this type's row.
  actionAnim_[12][20] = SeqRef{0};
  OPPN* rec = Add(0, 0);
  rec->oppntype = 12;
  rec->seq_ptr = SeqRef::At(0x40);
  rec->frameno = rec->gfx = 0x9E000;
  SetAction(rec, 20);
  EXPECT_EQ(rec->seq_ptr.tag, 0u);
  // SetAction clears only the position; the picture goes blank when the channel next runs without
  // a stream.
  RunSeq(rec);
  EXPECT_EQ(rec->gfx, 0u);
}

// The recoil stream returns with BACK to the mark of the stream it interrupted: an attack
// resumes from its own mark.
TEST_F(ScriptTest, RecoilResumesTheInterruptedStreamAtItsMark) {
  constexpr uint32_t A = 0x9E000, B = 0x9E002, R = 0x9E010;
  ImageBuilder b;
  Label recoil = b.Here();
  b.Frame(3, R);
  // The recoil stream itself lowers the flag that SetAction raised, before BACK leaves it.
  b.ClrB(SEQ_FIELD(sqf_recoil));
  b.Back();
  Label attack = b.Here();
  b.Frame(3, A);
  // The mark lies after the frame of A, so returning to it shows B, not A.
  b.Mark();
  b.Frame(3, B);
  b.Frame(30, A + 2);
  b.End();
  Use(b);
  // A recoil draws one of columns 8 to 11; with the same stream in each, the result does not
  // depend on the seed.
  for (int a = 8; a <= 11; ++a) actionAnim_[0][a] = b.Ref(recoil);
  OPPN* rec = Running(b.Ref(attack));
  rec->oppntype = 0;
  rec->action = 16;
  // The attack is now inside its long frame, well past the mark, when the recoil interrupts it.
  EXPECT_EQ(Shown(rec, 3), (std::vector<uint32_t>{A, B, A + 2}));
  SetAction(rec, 8);
  // One pass shows R, then the flag is cleared and BACK goes to the mark, so the next pass shows
  // B.
  EXPECT_EQ(Shown(rec, 2), (std::vector<uint32_t>{R, B}));
  EXPECT_EQ(rec->sqf_recoil, 0);
  EXPECT_EQ(rec->action, 16);
}

}  // namespace
