// The animation channel's clock and the turning of frames and moves by direction.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/frame_map.h"
#include "tests/world/script_fixture.h"

namespace {

using testsupport::ExpectFatal;
using worldtest::ImageBuilder;
using worldtest::Label;
using worldtest::ScriptTest;

// The sprites are two apart because the turn test draws sprite + 1 as a second view: A + 1 is
// 0x9E001, which can't be mistaken for B.
constexpr uint32_t A = 0x9E000, B = 0x9E002, C = 0x9E004;

struct TimingCase {
  const char* name;
  int32_t seqStep;
  int32_t gameSpeed;
  std::function<void(ImageBuilder&)> stream;
  std::vector<uint32_t> shown;  // the frame on each pass
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of dumping
// the struct's bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class Timing : public ScriptTest, public ::testing::WithParamInterface<TimingCase> {};

// Pass n shows the frame whose span of stream time holds n * seqStep, and a span includes its end.
// With step 3 and durations 4, 4, 4 the spans end at 4, 8 and 12, so times 3, 6 and 9 show A, B
// and C.
TEST_P(Timing, FramesShowForTheirDuration) {
  const TimingCase& c = GetParam();
  ImageBuilder b;
  Label s = b.Here();
  c.stream(b);
  Use(b);
  SeqStep = c.seqStep;
  GameSpeed = c.gameSpeed;
  OPPN* rec = Running(b.Ref(s));
  // The length of the expected list sets how many passes run, so entries past the stream's end
  // check what stays on show.
  EXPECT_EQ(Shown(rec, static_cast<int>(c.shown.size())), c.shown);
}

const TimingCase kTiming[] = {
    {"NineThenThree",
     3,
     1,
     [](ImageBuilder& b) {
       b.Frame(9, A);
       b.Frame(3, B);
       b.Frame(9, C);
       b.End();
     },
     {A, A, A, B, C, C, C, C}},
    {"OneIsPassedOverButCounts",
     3,
     1,
     [](ImageBuilder& b) {
       // A's span ends at 1, before the first pass at time 3, so it is never seen. Its 1 still
       // counts: B ends at 1 + 8 = 9 and gets three passes.
       b.Frame(1, A);
       b.Frame(8, B);
       b.Frame(3, C);
       b.End();
     },
     {B, B, B, C, C}},
    {"RemaindersCarry",
     3,
     1,
     [](ImageBuilder& b) {
       b.Frame(4, A);
       b.Frame(4, B);
       b.Frame(4, C);
       b.End();
     },
     {A, B, C, C, C}},
    {"OtherStep",
     2,
     1,
     [](ImageBuilder& b) {
       b.Frame(5, A);
       b.Frame(2, B);
       b.Frame(2, C);
       b.End();
     },
     {A, A, B, C, C, C}},
    {"DelayLengthensTheFrame",
     3,
     4,
     [](ImageBuilder& b) {
       b.Frame(3, A);
       // The delay is added to the frame before it: 3 + 6 = 9 gives A three passes. The game speed
       // of 4 leaves the sum unchanged.
       b.Delay(6);
       b.Frame(3, B);
       b.End();
     },
     {A, A, A, B, B}},
    {"SpeedFrameScalesWithGameSpeed",
     3,
     2,
     [](ImageBuilder& b) {
       // The duration is multiplied by the game speed: 3 * 2 = 6, so two passes, while the plain
       // frame after it is not scaled.
       b.SFrame(3, A);
       b.Frame(3, B);
       b.End();
     },
     {A, A, B, B}},
    {"RandomDelayOfOneValue",
     3,
     2,
     [](ImageBuilder& b) {
       b.Frame(3, A);
       // Equal bounds leave one possible value, which makes the expected passes fixed in spite of
       // the random draw.
       b.RndDelay(1, 1);
       b.Frame(3, B);
       b.End();
     },
     {A, A, A, B, B}},
    {"LoopedStandingFrames",
     3,
     1,
     [](ImageBuilder& b) {
       b.Frame(6, A);
       b.Frame(3, B);
       b.Back();
     },
     {A, A, B, A, A, B}},
    {"EndKeepsTheLastFrame",
     3,
     1,
     [](ImageBuilder& b) {
       b.Frame(3, A);
       b.Frame(3, B);
       b.End();
     },
     {A, B, B, B, B}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Timing, ::testing::ValuesIn(kTiming),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, EmptyStreamAndNullStreamBlank) {
  ImageBuilder b;
  Label s = b.Here();
  b.Frame(3, A);
  b.End();
  Use(b);
  // Position 0 is END: the record stops at once and stays blank.
  OPPN* rec = Running(SeqRef::At(0));
  RunSeq(rec);
  EXPECT_EQ(rec->seq_ptr.tag, 0u);
  EXPECT_EQ(rec->gfx, 0u);

  // A real frame is shown first, so that the zeros after the null stream prove that it clears the
  // picture.
  InitSeq(rec, b.Ref(s));
  RunSeq(rec);
  EXPECT_EQ(rec->gfx, A);
  InitSeq(rec, SeqRef{0});
  RunSeq(rec);
  EXPECT_EQ(rec->gfx, 0u);
  EXPECT_EQ(rec->frameno, 0u);
}

TEST_F(ScriptTest, RunSeqSetsTheScreenPosition) {
  ImageBuilder b;
  Use(b);
  OPPN* rec = Running(SeqRef::At(0), 40, 10);
  rec->xpos = -7;
  rec->ypos = 30;
  RunSeq(rec);
  // The expected values are xpos - ypos = -7 - 30 = -37 and (xpos + ypos) >> 1 = 23 >> 1 = 11.
  EXPECT_EQ(rec->scrnx, -37);
  EXPECT_EQ(rec->scrny, 11);
  rec->ypos = 26;  // an odd sum shifts arithmetically
  RunSeq(rec);
  EXPECT_EQ(rec->scrny, 9);
}

// The loop holds no frame, so no stream time passes in it and RunSeq would never get to the end of
// a pass. The fatal error is what stops it.
TEST_F(ScriptTest, LoopOfCommandsAloneEndsTheGame) {
  ImageBuilder b;
  Label s = b.Here();
  b.Mark();
  b.SetLoop(1);
  b.Back();
  Use(b);
  OPPN* rec = Running(b.Ref(s));
  EXPECT_EQ(ExpectFatal([&] { RunSeq(rec); }), "Error = Attempt to execute illegal SEQ command.\n");
}

struct TurnCase {
  int32_t direction;
  uint8_t noflip;
  uint32_t sprite;
  uint32_t drawn;
};

// Direction 1 mirrors the front view, 3 takes the back view at sprite + 1, and 2 does both. The
// no-back-view bit keeps the front sprite but still allows the mirror; noflip turns off both
// changes. Directions outside 0 to 3 draw the sprite as given, and sprite 0 stays blank.
TEST_F(ScriptTest, FramesTurnByDirection) {
  constexpr uint32_t M = kPrintMirror, N = kPrintNoBackView;
  const TurnCase cases[] = {
      {0, 0, A, A},
      {1, 0, A, A | M},
      {2, 0, A, (A + 1) | M},
      {3, 0, A, A + 1},
      {2, 0, A | N, A | N | M},
      {3, 0, A | N, A | N},
      {3, 1, A, A},
      {1, 1, A, A},
      {5, 0, A, A},
      {-1, 0, A, A},
      {2, 0, 0, 0},
  };
  for (const TurnCase& c : cases) {
    ImageBuilder b;
    Label s = b.Here();
    b.Frame(3, c.sprite);
    b.End();
    Use(b);
    OPPN* rec = Running(b.Ref(s));
    rec->direction = c.direction;
    rec->sqf_noflip = c.noflip;
    RunSeq(rec);
    EXPECT_EQ(rec->gfx, c.drawn) << "direction " << c.direction << " noflip " << int(c.noflip)
                                 << " sprite " << std::hex << c.sprite;
    // frameno keeps the sprite as the stream gave it, before any turning.
    EXPECT_EQ(rec->frameno, c.sprite);
  }
}

struct MoveCase {
  int32_t direction;
  int32_t dx;
  int32_t dy;
};

// MOVE (a, b) = (3, -5) and a step of the same, turned.
TEST_F(ScriptTest, MovesTurnByDirection) {
  // For a move (a, b), direction 1 gives (b, a), 2 gives (-a, b) and 3 gives (b, -a). Direction 4
  // is out of range and behaves like 0.
  const MoveCase cases[] = {{0, 3, -5}, {1, -5, 3}, {2, -3, -5}, {3, -5, -3}, {4, 3, -5}};
  for (const MoveCase& c : cases) {
    ImageBuilder b;
    Label anim = b.Here();
    b.Move(3, -5);
    b.Frame(3, A);
    b.End();
    Label mov = b.Here();
    b.Step(3, -5, 2);
    b.End();
    Use(b);
    OPPN* rec = Running(b.Ref(anim));
    rec->direction = c.direction;
    RunSeq(rec);
    EXPECT_EQ(rec->xpos, 100 + c.dx) << "MOVE, direction " << c.direction;
    EXPECT_EQ(rec->ypos, 100 + c.dy) << "MOVE, direction " << c.direction;
    // The movement channel starts where MOVE left the record, so the offsets add up: direction 1
    // ends at 100 - 10 = 90 and 100 + 6 = 106. The height of 2 is not turned.
    SetMov(rec, b.Ref(mov));
    RunMov(rec);
    EXPECT_EQ(rec->xpos, 100 + 2 * c.dx) << "step, direction " << c.direction;
    EXPECT_EQ(rec->ypos, 100 + 2 * c.dy) << "step, direction " << c.direction;
    EXPECT_EQ(rec->zadjust, 2);
  }
}

}  // namespace
