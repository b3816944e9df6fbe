// The movement channel: repeat prefixes, the commands it refuses or passes over, and the
// built-in knock-back and arc streams.
#include <gtest/gtest.h>

#include <vector>

#include "tests/world/script_fixture.h"

namespace {

using testsupport::ExpectFatal;
using worldtest::ImageBuilder;
using worldtest::Label;
using worldtest::ScriptTest;

struct PrefixCase {
  int count;
  int32_t direction;
  std::vector<int32_t> x;  // after each pass
  std::vector<int32_t> z;
};

// A prefixed step of (2, 0, -1), then a step of (10, 0, 0).
TEST_F(ScriptTest, RepeatPrefixesHoldTheirStep) {
  const PrefixCase cases[] = {
      {4, 0, {2, 4, 6, 8, 18, 18}, {-1, -2, -3, -4, -4, -4}},
      {4, 2, {-2, -4, -6, -8, -18, -18}, {-1, -2, -3, -4, -4, -4}},
      {1, 0, {2, 12, 12}, {-1, -1, -1}},
      {0, 0, {2, 12, 12}, {-1, -1, -1}},
      {2, 1, {0, 0, 0}, {-1, -2, -2}},
  };
  for (const PrefixCase& c : cases) {
    ImageBuilder b;
    Label s = b.Here();
    b.Repeat(c.count);
    b.Step(2, 0, -1);
    b.Step(10, 0, 0);
    b.End();
    Use(b);
    OPPN* rec = Add(0, 0);
    rec->direction = c.direction;
    SetMov(rec, b.Ref(s));
    for (size_t pass = 0; pass < c.x.size(); ++pass) {
      RunMov(rec);
      EXPECT_EQ(rec->xpos, c.x[pass]) << "count " << c.count << " pass " << pass;
      EXPECT_EQ(rec->zadjust, c.z[pass]) << "count " << c.count << " pass " << pass;
    }
  }
}

TEST_F(ScriptTest, MovementPassesOverHitAndCarriesOnAfterChannelCommands) {
  ImageBuilder b;
  Label anim = b.Here();
  b.Frame(3, 0x9E000);
  b.End();
  Label mov = b.Here();
  b.Hit();
  b.InitSeq(anim);  // restarts the animation; the movement carries on
  b.SetAction(0);   // in a house: only the action changes; the movement carries on
  b.Step(1, 0, 0);
  Label replaced = b.NewLabel();
  b.SetMov(replaced);
  b.Step(50, 0, 0);
  b.Place(replaced);
  b.Step(0, 7, 0);
  b.End();
  Use(b);
  OPPN* rec = Add(0, 0);
  rec->sqf_inhouse = 1;
  SetMov(rec, b.Ref(mov));
  RunMov(rec);
  EXPECT_EQ(rec->xpos, 1);
  EXPECT_EQ(rec->seq_ptr, b.Ref(anim));
  EXPECT_EQ(rec->action, 0);
  RunMov(rec);
  EXPECT_EQ(rec->xpos, 1);
  EXPECT_EQ(rec->ypos, 7);
  EXPECT_EQ(rec->mov_start, b.Ref(replaced));
}

TEST_F(ScriptTest, CommandsTheMovementChannelRefusesEndTheGame) {
  for (SeqOp op :
       {SeqOp::DELAY, SeqOp::RNDDELAY, SeqOp::FACEFRONT, SeqOp::FACEBACK, SeqOp::SFRAME}) {
    ImageBuilder b;
    Label s = b.Here();
    b.Raw(SeqWord(op));
    for (int i = 0; i < 4; ++i) b.Raw(1);
    Use(b);
    OPPN* rec = Add(0, 0);
    SetMov(rec, b.Ref(s));
    EXPECT_EQ(ExpectFatal([&] { RunMov(rec); }),
              "Error = Attempt to execute illegal SEQ command.\n")
        << kSeqCommandTable[static_cast<int>(op)].name;
  }
}

TEST_F(ScriptTest, CodesAbove49EndTheGameInBothChannels) {
  ImageBuilder b;
  Label s = b.Here();
  b.Raw(SeqWord(SeqOp::GOSUB) + 1);
  Use(b);
  OPPN* rec = Running(b.Ref(s));
  EXPECT_EQ(ExpectFatal([&] { RunSeq(rec); }), "Error = Attempt to execute illegal SEQ command.\n");
  SetMov(rec, b.Ref(s));
  EXPECT_EQ(ExpectFatal([&] { RunMov(rec); }), "Error = Attempt to execute illegal SEQ command.\n");
}

// A position restored from damaged data that reaches past the image ends the game instead of
// reading beyond it.
TEST_F(ScriptTest, PositionsOutsideTheImageEndTheGame) {
  ImageBuilder b;
  Label s = b.Here();
  b.Frame(3, 0x9E000);
  Use(b);
  uint32_t last = static_cast<uint32_t>(words_.size() * 2) - 2;
  for (uint32_t tag : {CNV_SEQ_START + last + 2, CNV_SEQ_START + 1, 0x100u}) {
    OPPN* rec = Add(0, 0);
    rec->seq_ptr = SeqRef{tag};
    EXPECT_EQ(ExpectFatal([&] { RunSeq(rec); }),
              "Error = Attempt to execute illegal SEQ command.\n")
        << std::hex << tag;
  }
  // A frame read at the sprite's high word: its own sprite words would lie past the end.
  OPPN* rec = Add(0, 0);
  rec->seq_ptr = SeqRef::At(last - 2);
  EXPECT_EQ(ExpectFatal([&] { RunSeq(rec); }), "Error = Attempt to execute illegal SEQ command.\n");
  (void)s;
}

struct KnockBackCase {
  int32_t tool;
  int32_t distance;
  int passes;
};

// Turned by the victim's direction, every knock-back stream slides it back one step per pass.
TEST_F(ScriptTest, KnockBackStreamsOfTheTools) {
  const KnockBackCase cases[] = {
      {0, 6, 4}, {4, 6, 4}, {7, 3, 2}, {8, 22, 6}, {9, 15, 6}, {17, 22, 6}, {22, 15, 6}, {26, 6, 4},
  };
  for (const KnockBackCase& c : cases) {
    for (int32_t direction : {0, 1, 2, 3}) {
      OPPN* rec = Add(500, 500);
      rec->direction = direction;
      SetMov(rec, KnockBackSeqOf(c.tool));
      int passes = 0;
      while (rec->mov_ptr && passes < 100) {
        RunMov(rec);
        ++passes;
      }
      // The END after the last step is read on one more pass.
      EXPECT_EQ(passes, c.passes + 1) << "tool " << c.tool;
      int32_t dx = rec->xpos - 500, dy = rec->ypos - 500;
      const int32_t expected[4][2] = {
          {-c.distance, 0}, {0, -c.distance}, {c.distance, 0}, {0, c.distance}};
      EXPECT_EQ(dx, expected[direction][0]) << "tool " << c.tool << " direction " << direction;
      EXPECT_EQ(dy, expected[direction][1]) << "tool " << c.tool << " direction " << direction;
      EXPECT_EQ(rec->zadjust, 0);
    }
  }
}

TEST_F(ScriptTest, ArcRisesFastThenSlowerAndLands) {
  OPPN* rec = Add(0, 0);
  SetMov(rec, SeqEntryRef(SE_movArc));
  std::vector<int32_t> z;
  while (rec->mov_ptr && z.size() < 200) {
    RunMov(rec);
    z.push_back(rec->zadjust);
  }
  ASSERT_GE(z.size(), 10u);
  // Prefixes 3, 3, 2, 2 on the first rises of 8, 6, 5, 4.
  const std::vector<int32_t> start = {-8, -16, -24, -30, -36, -42, -47, -52, -56, -60};
  EXPECT_EQ(std::vector<int32_t>(z.begin(), z.begin() + 10), start);
  EXPECT_EQ(z.back(), 0);
  EXPECT_EQ(rec->xpos, 2 * static_cast<int32_t>(z.size() - 1));
}

}  // namespace
