// The image checks: the built-in image passes them, and each kind of fault in a small image of
// our own is found.
#include "world/script_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/frame_map.h"
#include "tests/world/script_fixture.h"

namespace {

using seqasm::ImageBuilder;
using seqasm::Label;

// Puts each error on its own line, so that a failed expectation prints the whole list.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(BuiltInImageCheck, PassesEveryCheck) {
  std::vector<std::string> errors = CheckSeqImage(BuiltInSeqImage());
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// A small image: the case emits its streams and names its roots.
struct Image {
  ImageBuilder b;
  // A label has no final position until the builder has finished, so the roots wait here beside
  // their labels and Check fills in their stream references.
  std::vector<std::pair<Label, SeqRoot>> roots;
  SeqRef actions[kAnimTypes][kActionCodes] = {};
  SpawnRec spawns[kSpawnRecs] = {};
  // The spawn table is handed to the check only when a case has filled it; otherwise its zero rows
  // stay out of the description.
  bool withSpawns = false;

  // The stream reference is left at 0 until Check resolves the label. A recoil root needs other
  // values than the ones fixed here, so it is pushed onto the list directly.
  void Root(Label at, SeqChan chan, bool local = false, const char* name = "root") {
    roots.push_back({at, SeqRoot{SeqRef{0}, chan, local, false, -1, name}});
  }
  // A raw command with a 32-bit operand that is a stream position of our choosing.
  void RawJump(uint32_t pos) {
    // The operand is a full reference, the image start plus the position, written low half first.
    // Going round the labels lets a case aim into the middle of a record or beyond the image.
    b.Raw(SeqWord(SeqOp::JUMP));
    b.Raw(static_cast<uint16_t>((CNV_SEQ_START + pos) & 0xFFFF));
    b.Raw(static_cast<uint16_t>((CNV_SEQ_START + pos) >> 16));
  }
  std::vector<std::string> Check() {
    // Cases that needed a reference while building have finished the image already, and it is
    // finished only once.
    if (!b.Finished()) b.Finish();
    SeqImageDesc d;
    d.words = b.Words();
    d.actionAnim = actions;
    if (withSpawns) d.spawnRecs = spawns;
    for (auto& [label, root] : roots) {
      // References can be taken only now that the image is finished.
      root.stream = b.Ref(label);
      d.roots.push_back(root);
    }
    return CheckSeqImage(d);
  }
};

constexpr uint32_t kSprite = 0x9E000;

struct FaultCase {
  const char* name;
  std::function<void(Image&)> build;
  const char* expected;  // a part of one error line
};

// GoogleTest finds this function through the type's namespace and prints the case name with it;
// without it the parameter would be shown as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ImageFaults : public ::testing::TestWithParam<FaultCase> {};

// One matching line is enough. Other errors may stand beside it, since one fault can lead to
// several messages.
TEST_P(ImageFaults, AreFound) {
  Image image;
  GetParam().build(image);
  std::vector<std::string> errors = image.Check();
  bool found = false;
  for (const std::string& e : errors) found |= e.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << "wanted \"" << GetParam().expected << "\", got:\n" << Joined(errors);
}

// Each case is kept as small as its fault allows: it emits a stream, names how the check reaches
// it, and gives a piece of the message expected.
const FaultCase kFaults[] = {
    {"CommandsLoopingBackToTheMark",
     [](Image& m) {
       // The frame lies before the mark, so its time does not count: BACK repeats only the sound
       // command and itself.
       Label s = m.b.Here();
       m.b.Frame(3, kSprite);
       m.b.Mark();
       m.b.Sound(8);
       m.b.Back();
       m.Root(s, SeqChan::Anim);
     },
     "a loop runs without time passing"},
    {"JumpOverFramesOfNoDuration",
     [](Image& m) {
       // A frame is present in the loop, but with duration 0 it lets no time pass, so the jump
       // back never waits.
       Label s = m.b.Here();
       m.b.Frame(0, kSprite);
       m.b.Jump(s);
       m.Root(s, SeqChan::Anim);
     },
     "a loop runs without time passing"},
    {"MovementLoopOfCommands",
     [](Image& m) {
       // The label lies before SETLOOP, so each round sets the count to 3 again. The loop never
       // runs out and the step behind it is never reached.
       Label s = m.b.Here();
       m.b.SetLoop(3);
       m.b.Loop(s);
       m.b.Step(1, 0, 0);
       m.b.End();
       m.Root(s, SeqChan::Move);
     },
     "a loop runs without time passing"},
    {"ActionStreamThatRestartsItself",
     [](Image& m) {
       // Column 0 of type 4 holds this very stream, so SETACTION 0 starts it again at once. No
       // root is named: the check must reach it through the action table.
       Label s = m.b.Here();
       m.b.SetAction(0);
       m.b.Finish();
       m.actions[4][0] = m.b.Ref(s);
     },
     "a loop runs without time passing"},
    {"LocalStreamDrawsSharedRandomness",
     [](Image& m) {
       // The root is marked local, and IFRND draws from the generator shared between machines.
       // Both branches are otherwise sound, so the command alone is at fault.
       Label s = m.b.Here();
       Label other = m.b.NewLabel();
       m.b.Frame(3, kSprite);
       m.b.IfRnd(1, 2, other);
       m.b.End();
       m.b.Place(other);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim, true);
     },
     "IFRND in a stream of local objects"},
    {"LocalStreamReachedThroughASoundObject",
     [](Image& m) {
       // The root is a shared stream; only the stream that SOUNDSEQ starts belongs to a local
       // object. The check must therefore carry over how a stream was reached, or RNDLOOP would
       // look acceptable here.
       Label sound = m.b.NewLabel();
       Label s = m.b.Here();
       m.b.SoundSeq(sound);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.b.Place(sound);
       m.b.RndLoop(3, 1);
       m.b.Frame(3, 0);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "RNDLOOP in a stream of local objects"},
    {"LocalMovementSpawns",
     [](Image& m) {
       // Local rules hold on the movement channel too, so the root combines a movement stream with
       // a local object.
       Label s = m.b.Here();
       m.b.Spawn(0);
       m.b.Step(1, 0, 0);
       m.b.End();
       m.Root(s, SeqChan::Move, true);
     },
     "SPAWN in a stream of local objects"},
    {"LocalStreamHits",
     [](Image& m) {
       Label s = m.b.Here();
       m.b.Hit();
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim, true);
     },
     "HIT in a stream of local objects"},
    {"LocalStreamCallsCode",
     [](Image& m) {
       Label s = m.b.Here();
       m.b.Call(CB_SeqClearSpfxUnderOppn);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim, true);
     },
     "CALL in a stream of local objects"},
    {"DelayInAMovementStream",
     [](Image& m) {
       // DELAY is a command of the animation channel; a movement stream passes time with its
       // steps.
       Label s = m.b.Here();
       m.b.Delay(3);
       m.b.End();
       m.Root(s, SeqChan::Move);
     },
     "DELAY in a movement stream"},
    {"FaceFrontInAMovementStreamStartedByTheAnimation",
     [](Image& m) {
       // No movement root is named. The check must follow SETMOV and read its target as a movement
       // stream to find the command there.
       Label mov = m.b.NewLabel();
       Label s = m.b.Here();
       m.b.SetMov(mov);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.b.Place(mov);
       m.b.FaceFront();
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "FACEFRONT in a movement stream"},
    {"IllegalCommand",
     [](Image& m) {
       Label s = m.b.Here();
       m.b.Raw(0x4032);
       m.Root(s, SeqChan::Anim);
     },
     "an illegal command"},
    {"JumpIntoTheMiddleOfAFrame",
     [](Image& m) {
       // The position is noted before the frame is emitted, so adding 2 aims at the second word of
       // that record rather than at its start.
       Label s = m.b.Here();
       uint32_t frame = m.b.Pos();
       m.b.Frame(3, kSprite);
       m.RawJump(frame + 2);
       m.Root(s, SeqChan::Anim);
     },
     "lies inside the record at"},
    {"JumpOutOfTheImage",
     [](Image& m) {
       Label s = m.b.Here();
       m.b.Frame(3, kSprite);
       // The image holds only a few words, so position 0x8000 lies far past its end.
       m.RawJump(0x8000);
       m.Root(s, SeqChan::Anim);
     },
     "a target lies outside the image"},
    {"OnePositionReadAsBothKinds",
     [](Image& m) {
       // The same label is a root on both channels, which read records differently, so one
       // position cannot serve both.
       Label s = m.b.Here();
       m.b.Step(1, 0, 0);
       m.b.End();
       m.Root(s, SeqChan::Anim);
       m.Root(s, SeqChan::Move);
     },
     "read as both an animation and a movement record"},
    {"PrefixWithoutAStep",
     [](Image& m) {
       // REPEAT applies to the step right after it, and here the stream ends instead.
       Label s = m.b.Here();
       m.b.Repeat(3);
       m.b.End();
       m.Root(s, SeqChan::Move);
     },
     "a repeat prefix not followed by a step"},
    {"ByteCommandOnAWideField",
     [](Image& m) {
       Label s = m.b.Here();
       // The words are written raw to put the offset of flags, which is wider than a byte, behind
       // a command that writes a single byte.
       m.b.Raw(SeqWord(SeqOp::SETB));
       m.b.Raw(static_cast<uint16_t>(offsetof(OPPN, flags)));
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "is no 1-byte field"},
    {"ArithmeticOnAReference",
     [](Image& m) {
       Label s = m.b.Here();
       // The field holds a tag, so adding 4 would make it name a record four slots further on.
       m.b.AddL(SEQ_FIELD(destOppn), 4);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "changes the reference field destOppn"},
    {"PointerOffsetOfAPlainField",
     [](Image& m) {
       Label s = m.b.Here();
       // The first operand must be a field that refers to an object record, through which the
       // second one is reached; flags is a plain number.
       m.b.PSetB(SEQ_FIELD(flags), SEQ_FIELD(sqf_gp0));
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "flags refers to no object record"},
    {"TestCalledWithCall",
     [](Image& m) {
       Label s = m.b.Here();
       // This callback is a test that answers with a stream for CALLJ, whereas CALL only runs an
       // action and takes no answer.
       m.b.Call(CB_SeqWhileSettling);
       m.b.Frame(3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "SeqWhileSettling is no action for CALL"},
    {"NegativeDuration",
     [](Image& m) {
       Label s = m.b.Here();
       // Time must not run backwards, so a duration below 0 is an error, unlike the 0 used in the
       // loop case above.
       m.b.Frame(-3, kSprite);
       m.b.End();
       m.Root(s, SeqChan::Anim);
     },
     "a frame of negative duration"},
    {"SpawnRowRunningADestructor",
     [](Image& m) {
       Label s = m.b.Here();
       m.b.Frame(3, kSprite);
       m.b.End();
       // The rows below need a reference to the stream, which exists only after finishing.
       m.b.Finish();
       // First the whole table gets valid rows, then row 2 is broken, so that the expected message
       // can come only from the destructor put there.
       for (SpawnRec& r : m.spawns)
         r = SpawnRec{m.b.Ref(s), SeqRef{0}, ProgramRef{CNV_PRG_START + PRG_Animate_prg}};
       m.spawns[2].program = ProgramRef{CNV_PRG_START + PRG_DESTR_Kill_Dog};
       m.withSpawns = true;
     },
     "the spawn row's program is no program"},
};

// The case names become parts of the test names, which GoogleTest limits to letters, digits and
// underscores and requires to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Loops that take time, a counted loop, a subroutine and a recoil that returns to another
// stream's mark are all sound.
TEST(ImageCheck, SoundStreamsPass) {
  // Each construct here resembles one of the faults above but lets time pass on its way round, so
  // the check must not report it.
  Image m;
  Label sub = m.b.NewLabel();
  Label s = m.b.Here();
  // SETLOOP stands before the loop label, so the count runs down, and the frame inside the body
  // takes time.
  m.b.SetLoop(3);
  Label body = m.b.Here();
  m.b.Frame(3, kSprite);
  m.b.Loop(body);
  m.b.Gosub(sub);
  m.b.Frame(3, kSprite);
  m.b.Back();  // to the return point of the GOSUB: a frame lies on the way
  m.b.Place(sub);
  // DELAY takes time in the animation channel, so waiting here for sqf_gp0 is no endless loop of
  // commands.
  Label wait = m.b.Here();
  m.b.Delay(3);
  m.b.IfNB(SEQ_FIELD(sqf_gp0), wait);
  m.b.Back();
  // This BACK does not return to a mark of its own stream but to that of whichever stream the
  // recoil interrupted.
  Label recoil = m.b.Here();
  m.b.Frame(3, kSprite);
  m.b.ClrB(SEQ_FIELD(sqf_recoil));
  m.b.Back();
  m.Root(s, SeqChan::Anim);
  // The root is written out because Root cannot set the values that make it a recoil.
  m.roots.push_back({recoil, SeqRoot{SeqRef{0}, SeqChan::Anim, false, true, 0, "recoil"}});
  std::vector<std::string> errors = m.Check();
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// The sprite check is handed a resolver; here a small one standing in for the generated banks.
TEST(ImageCheck, SpritesResolveWithTheirBackViews) {
  // The back view of a sprite is the next number: 0x9E001 belongs to 0x9E000, while 0x9E003 is
  // left out so that 0x9E002 lacks one.
  const std::set<uint32_t> known = {0x9E000, 0x9E001, 0x9E002, 0x9E004};
  Image m;
  Label s = m.b.Here();
  m.b.Frame(3, 0x9E000);                     // with its back view
  m.b.Frame(3, 0x9E002);                     // back view 0x9E003 missing
  m.b.Frame(3, 0x9E004 | kPrintNoBackView);  // needs none
  m.b.Frame(3, 0);                           // blank
  m.b.SFrame(3, 0x9E010);                    // missing
  m.b.Frame(3, 0x9E000 | kPrintMirror);      // print flags are the resolver's to ignore
  m.b.End();
  m.b.Finish();
  SeqImageDesc d;
  d.words = m.b.Words();
  d.roots.push_back(SeqRoot{m.b.Ref(s), SeqChan::Anim, false, false, -1, "frames"});
  std::vector<std::string> errors =
      CheckSeqSprites(d, [&](uint32_t id) { return known.count(id & kSpriteNumberMask) != 0; });
  // The count matters as much as the texts: the blank frame, the mirrored one and the one without
  // a back view must add nothing, and the missing 0x9E010 gives a single line. The errors come in
  // stream order.
  ASSERT_EQ(errors.size(), 2u) << Joined(errors);
  EXPECT_NE(errors[0].find("sprite 0x9E002 (its back view) not found"), std::string::npos);
  EXPECT_NE(errors[1].find("sprite 0x9E010 not found"), std::string::npos);
}

}  // namespace
