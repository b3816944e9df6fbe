// The two channels of the interpreter and the command set. A command is dispatched through one
// row of the handler table; before a handler runs, the channel's position already lies past the
// command's operands, so a handler that does not jump simply lets reading go on there.
#include <array>
#include <cstring>

#include "world/step_counters.h"
#include "platform/errors.h"
#include "platform/frame_map.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "world/sound_objects.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/fighting.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/seq_commands.h"

namespace {

// Records one pass of a channel may read. The built-in image has no loop that takes no time, but
// a position or mark restored from a damaged save could make one.
constexpr int kMaxReadsPerPass = 4096;

// The fields a channel works on.
struct Channel {
  // Members are pointers to OPPN fields, so one handler serves both channels: `rec->*ch.ptr` is
  // seq_ptr or mov_ptr depending on who runs it.
  SeqRef OPPN::*ptr;
  // The channel's only mark: MARK, JUMPMARK and GOSUB write it and BACK reads it, so a later write
  // replaces the earlier one.
  SeqRef OPPN::*start;
  // One counter per channel, so a loop set inside another loop of the same stream overwrites the
  // outer count.
  int32_t OPPN::*reploop;
  bool anim;
};
constexpr Channel kAnimChannel{&OPPN::seq_ptr, &OPPN::seq_start, &OPPN::seq_reploop, true};
constexpr Channel kMoveChannel{&OPPN::mov_ptr, &OPPN::mov_start, &OPPN::mov_reploop, false};

// The checks below rely on this not returning: they fall straight through to the access they
// guard.
[[noreturn]] void Illegal() { FatalErrorWith(kIllegalSeqCommand, ""); }

// Wrapping sums: timers and positions of damaged records must not overflow.
int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Mul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t Sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The words at a stream position; `words` of them must lie inside the image.
const uint16_t* WordsAt(SeqRef position, uint32_t words) {
  // Tags count bytes and the image counts words, hence the halving. A tag below CNV_SEQ_START
  // wraps to a huge offset here, which is harmless because the test below rejects it before a
  // pointer is formed.
  uint32_t offset = position.tag - CNV_SEQ_START;
  // Summed in 64 bits so that a large offset plus a large count cannot wrap back into range. Three
  // words at byte offset 4 give 2 + 3 = 5, so the image must hold at least 5 words.
  uint64_t end = offset / 2 + static_cast<uint64_t>(words);
  if (position.tag < CNV_SEQ_START || (offset & 1) != 0 ||
      end > static_cast<uint64_t>(EofSeq - SofSeq))
    Illegal();
  return SofSeq + offset / 2;
}

// Operand indexes count words from the command word, which is index 0; short operands are signed.
int32_t W(const uint16_t* w, int i) { return static_cast<int16_t>(w[i]); }
// Long operands take two words, low half first. In IFEQ the field offset is word 1, the mask words
// 2-3, the value words 4-5 and the target words 6-7.
uint32_t L(const uint16_t* w, int i) {
  return static_cast<uint32_t>(w[i]) | static_cast<uint32_t>(w[i + 1]) << 16;
}

uint8_t* FieldAt(OPPN* rec, int32_t offset, int32_t width) {
  // Offsets come from signed 16-bit operands, so they can be negative, but adding the width cannot
  // overflow.
  if (offset < 0 || offset + width > static_cast<int32_t>(sizeof(OPPN))) Illegal();
  return reinterpret_cast<uint8_t*>(rec) + offset;
}
uint32_t GetL(OPPN* rec, int32_t offset) {
  uint32_t v;
  // Copied bytewise because a script offset need not be aligned for a 32-bit access, nor name a
  // field of that type.
  std::memcpy(&v, FieldAt(rec, offset, 4), 4);
  return v;
}
void PutL(OPPN* rec, int32_t offset, uint32_t v) { std::memcpy(FieldAt(rec, offset, 4), &v, 4); }
uint8_t& ByteAt(OPPN* rec, int32_t offset) { return *FieldAt(rec, offset, 1); }
// The record a pointer field refers to, or null.
OPPN* Referenced(OPPN* rec, int32_t pointerOffset) {
  // The field holds a 32-bit reference that OppnRef resolves, not a machine address.
  return OppnRef{GetL(rec, pointerOffset)}.get();
}

const SeqGlobal& Global(uint32_t row) {
  if (row >= static_cast<uint32_t>(kSeqGlobals)) Illegal();
  return SeqGlobals[row];
}

const SeqCallback& Callback(uint32_t row) {
  if (row >= static_cast<uint32_t>(kSeqCallbacks)) Illegal();
  return SeqCallbacks[row];
}

bool SoundsSilenced(const OPPN* rec) {
  return rec->pRegion == 0 && (rec->flags & OF_QUIETUNSEEN) != 0;
}

// Adds (a, b) turned by the record's direction to its position.
void MoveTurned(OPPN* rec, int32_t a, int32_t b) {
  // `a` runs along the facing axis and changes sign with it, while `b` goes on the other axis and
  // is always added. From (10, 10) the step (4, 1) leads to (14, 11) for direction 0, (11, 14) for
  // 1, (6, 11) for 2 and (11, 6) for 3. Any other direction counts as 0.
  switch (rec->direction) {
    case 1:
      rec->xpos = Add(rec->xpos, b);
      rec->ypos = Add(rec->ypos, a);
      break;
    case 2:
      rec->xpos = Sub(rec->xpos, a);
      rec->ypos = Add(rec->ypos, b);
      break;
    case 3:
      rec->xpos = Add(rec->xpos, b);
      rec->ypos = Sub(rec->ypos, a);
      break;
    default:
      rec->xpos = Add(rec->xpos, a);
      rec->ypos = Add(rec->ypos, b);
      break;
  }
}

using Handler = void (*)(OPPN* rec, const Channel& ch, const uint16_t* w);

void JumpTo(OPPN* rec, const Channel& ch, uint32_t target) { rec->*ch.ptr = SeqRef{target}; }

// A zero position stops the channel. After an animation ends, frameno keeps its last value, so
// RunSeq goes on showing that frame.
void DoEnd(OPPN* rec, const Channel& ch, const uint16_t*) { rec->*ch.ptr = SeqRef{0}; }
// The position is already past MARK, so BACK resumes at the record after it and does not run MARK
// again.
void DoMark(OPPN* rec, const Channel& ch, const uint16_t*) { rec->*ch.start = rec->*ch.ptr; }
void DoBack(OPPN* rec, const Channel& ch, const uint16_t*) { rec->*ch.ptr = rec->*ch.start; }
void DoJumpMark(OPPN* rec, const Channel& ch, const uint16_t* w) {
  rec->*ch.start = SeqRef{L(w, 1)};
  JumpTo(rec, ch, L(w, 1));
}
void DoJump(OPPN* rec, const Channel& ch, const uint16_t* w) { JumpTo(rec, ch, L(w, 1)); }
void DoSound(OPPN* rec, const Channel&, const uint16_t* w) {
  if (!SoundsSilenced(rec)) PlaySfx(W(w, 1), rec->scalevolume);
}
void DoSoundSeq(OPPN* rec, const Channel&, const uint16_t* w) {
  if (!SoundsSilenced(rec)) SpawnSoundObject(SeqRef{L(w, 1)}, rec->scalevolume);
}
void DoRndSound(OPPN* rec, const Channel& ch, const uint16_t* w) {
  // The count is unsigned, unlike the other short operands, and it sizes the list that WordsAt
  // checks.
  uint32_t n = w[1];
  // The samples follow the count.
  const uint16_t* samples = WordsAt(rec->*ch.ptr, n);
  (rec->*ch.ptr).tag += n * 2;
  // The list has been skipped by now, so a silenced record still goes on at the next command. The
  // draw is local, so leaving it out does not shift the shared random sequence.
  if (n == 0 || SoundsSilenced(rec)) return;
  PlaySfx(static_cast<int16_t>(samples[LocalRandom(n)]), rec->scalevolume);
}
void DoSetLoop(OPPN* rec, const Channel& ch, const uint16_t* w) { rec->*ch.reploop = W(w, 1); }
void DoRndLoop(OPPN* rec, const Channel& ch, const uint16_t* w) {
  int32_t a = W(w, 1), b = W(w, 2);
  // The operands are the high bound, then the low one; the + 1 lets the high bound itself be
  // drawn. 5 and 2 give a count from 2 to 5.
  rec->*ch.reploop = Add(b, static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(a - b + 1))));
}
void DoLRndLoop(OPPN* rec, const Channel& ch, const uint16_t* w) {
  int32_t a = W(w, 1), b = W(w, 2);
  rec->*ch.reploop = Add(b, static_cast<int32_t>(LocalRandom(static_cast<uint32_t>(a - b + 1))));
}
void DoLoop(OPPN* rec, const Channel& ch, const uint16_t* w) {
  int32_t& counter = rec->*ch.reploop;
  // With LOOP at the end of a body, SETLOOP 3 runs it three times: 3 becomes 2 and jumps, 2
  // becomes 1 and jumps, 1 becomes 0 and reading goes on. A count already at 0 is left alone and
  // does not jump.
  if (counter != 0) counter = Add(counter, -1);
  if (counter != 0) JumpTo(rec, ch, L(w, 1));
}
void DoSetMov(OPPN* rec, const Channel&, const uint16_t* w) { SetMov(rec, SeqRef{L(w, 1)}); }
void DoInitSeq(OPPN* rec, const Channel&, const uint16_t* w) { InitSeq(rec, SeqRef{L(w, 1)}); }
void DoMove(OPPN* rec, const Channel&, const uint16_t* w) { MoveTurned(rec, W(w, 1), W(w, 2)); }
void DoSetPos(OPPN* rec, const Channel&, const uint16_t* w) {
  rec->xpos = W(w, 1);
  rec->ypos = W(w, 2);
}
void DoSetB(OPPN* rec, const Channel&, const uint16_t* w) { ByteAt(rec, W(w, 1)) = 1; }
void DoClrB(OPPN* rec, const Channel&, const uint16_t* w) { ByteAt(rec, W(w, 1)) = 0; }
// Flips the lowest bit only, so it is a true toggle just for bytes that hold 0 or 1.
void DoTogB(OPPN* rec, const Channel&, const uint16_t* w) { ByteAt(rec, W(w, 1)) ^= 1; }
void DoSetL(OPPN* rec, const Channel&, const uint16_t* w) { PutL(rec, W(w, 1), L(w, 2)); }
void DoXorL(OPPN* rec, const Channel&, const uint16_t* w) {
  PutL(rec, W(w, 1), GetL(rec, W(w, 1)) ^ L(w, 2));
}
void DoAndL(OPPN* rec, const Channel&, const uint16_t* w) {
  PutL(rec, W(w, 1), GetL(rec, W(w, 1)) & L(w, 2));
}
void DoOrL(OPPN* rec, const Channel&, const uint16_t* w) {
  PutL(rec, W(w, 1), GetL(rec, W(w, 1)) | L(w, 2));
}
void DoCopyL(OPPN* rec, const Channel&, const uint16_t* w) {
  // The source offset comes first, the destination second.
  PutL(rec, W(w, 2), GetL(rec, W(w, 1)));
}
void DoSetG(OPPN*, const Channel&, const uint16_t* w) {
  // The row number is a long operand, so the value starts at word 3, not 2.
  Global(L(w, 1)).set(static_cast<int32_t>(L(w, 3)));
}
void DoXorG(OPPN*, const Channel&, const uint16_t* w) {
  const SeqGlobal& g = Global(L(w, 1));
  g.set(g.get() ^ static_cast<int32_t>(L(w, 3)));
}
void DoIfEq(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if ((GetL(rec, W(w, 1)) & L(w, 2)) == L(w, 4)) JumpTo(rec, ch, L(w, 6));
}
void DoIfNe(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if ((GetL(rec, W(w, 1)) & L(w, 2)) != L(w, 4)) JumpTo(rec, ch, L(w, 6));
}
void DoIfEqG(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if ((static_cast<uint32_t>(Global(L(w, 1)).get()) & L(w, 3)) == L(w, 5)) JumpTo(rec, ch, L(w, 7));
}
void DoIfNeG(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if ((static_cast<uint32_t>(Global(L(w, 1)).get()) & L(w, 3)) != L(w, 5)) JumpTo(rec, ch, L(w, 7));
}
void DoIfB(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if (ByteAt(rec, W(w, 1)) != 0) JumpTo(rec, ch, L(w, 2));
}
void DoIfNB(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if (ByteAt(rec, W(w, 1)) == 0) JumpTo(rec, ch, L(w, 2));
}
void DoSetAction(OPPN* rec, const Channel&, const uint16_t* w) { SetAction(rec, W(w, 1)); }
void DoIfRnd(OPPN* rec, const Channel& ch, const uint16_t* w) {
  // Compared in 64 bits so that the unsigned draw and the signed threshold keep their values.
  // Operands 1 and 4 jump on one draw in four; a threshold of 0 or less never jumps, yet the
  // shared draw is still made.
  if (static_cast<int64_t>(SyncRandom(static_cast<uint32_t>(W(w, 2)))) < W(w, 1))
    JumpTo(rec, ch, L(w, 3));
}
void DoLIfRnd(OPPN* rec, const Channel& ch, const uint16_t* w) {
  if (static_cast<int64_t>(LocalRandom(static_cast<uint32_t>(W(w, 2)))) < W(w, 1))
    JumpTo(rec, ch, L(w, 3));
}
void DoHit(OPPN* rec, const Channel& ch, const uint16_t*) {
  // On the movement channel HIT is read and has no effect.
  if (ch.anim) HitDestOppn(rec);
}
void DoCall(OPPN* rec, const Channel&, const uint16_t* w) {
  const SeqCallback& cb = Callback(L(w, 1));
  if (!cb.action) Illegal();
  cb.action(rec);
}
void DoCallJ(OPPN* rec, const Channel& ch, const uint16_t* w) {
  const SeqCallback& cb = Callback(L(w, 1));
  if (!cb.test) Illegal();
  SeqRef to = cb.test(rec, SeqRef{L(w, 3)});
  // The test decides where reading goes on: its answer is used as it stands, and an empty one
  // falls through to the next command.
  if (to) rec->*ch.ptr = to;
}
void DoSpawn(OPPN* rec, const Channel& ch, const uint16_t* w) {
  uint32_t row = L(w, 1);
  if (row >= static_cast<uint32_t>(kSpawnRecs)) Illegal();
  OPPN* child = SpawnFromRec(rec, &SpawnRecTable[row]);
  // The child refers back to its spawner through destOppn, which gives the child's own scripts a
  // way to reach it by the commands that follow a reference.
  child->destOppn.set(rec);
  child->zadjust = rec->zadjust;
  if (ch.anim) child->direction = rec->direction;
}
void DoAddL(OPPN* rec, const Channel&, const uint16_t* w) {
  // Unsigned addition wraps, so a script subtracts by adding the two's complement: 0xFFFFFFFF
  // takes away 1.
  PutL(rec, W(w, 1), GetL(rec, W(w, 1)) + L(w, 2));
}
void DoDelay(OPPN* rec, const Channel&, const uint16_t* w) {
  // Adds to the time RunSeq is spending, so the pass ends after this command once the total covers
  // SeqStep.
  rec->seq_repeats = Add(rec->seq_repeats, W(w, 1));
}
void DoRndDelay(OPPN* rec, const Channel&, const uint16_t* w) {
  int32_t a = W(w, 1), b = W(w, 2);
  // There is no + 1 here, unlike in RNDLOOP, so the first operand is not reached: 10 and 4 give 4
  // to 9.
  int32_t ticks = Add(b, static_cast<int32_t>(LocalRandom(static_cast<uint32_t>(a - b))));
  rec->seq_repeats = Add(rec->seq_repeats, Mul(Mul(ticks, SeqStep), GameSpeed));
}
void DoFaceFront(OPPN* rec, const Channel&, const uint16_t*) {
  // Directions 1 and 2 are the mirrored ones in RunSeq, and 2 and 3 show the back view. Swapping 2
  // with 1 and 3 with 0 therefore changes front for back and keeps the side the figure faces.
  if (rec->direction == 2)
    rec->direction = 1;
  else if (rec->direction == 3)
    rec->direction = 0;
}
void DoFaceBack(OPPN* rec, const Channel&, const uint16_t*) {
  if (rec->direction == 0)
    rec->direction = 3;
  else if (rec->direction == 1)
    rec->direction = 2;
}
void DoPSetB(OPPN* rec, const Channel&, const uint16_t* w) {
  if (OPPN* other = Referenced(rec, W(w, 1))) ByteAt(other, W(w, 2)) = 1;
}
void DoPIfNB(OPPN* rec, const Channel& ch, const uint16_t* w) {
  OPPN* other = Referenced(rec, W(w, 1));
  // Without a referenced record neither this nor PIFB jumps, so the two are not opposites: a
  // script must allow for both falling through.
  if (other && ByteAt(other, W(w, 2)) == 0) JumpTo(rec, ch, L(w, 3));
}
void DoPIfB(OPPN* rec, const Channel& ch, const uint16_t* w) {
  OPPN* other = Referenced(rec, W(w, 1));
  if (other && ByteAt(other, W(w, 2)) != 0) JumpTo(rec, ch, L(w, 3));
}
void DoSFrame(OPPN* rec, const Channel&, const uint16_t* w) {
  // The duration is scaled by GameSpeed, whereas a plain frame's duration is added as it stands.
  rec->seq_repeats = Add(rec->seq_repeats, Mul(W(w, 1), GameSpeed));
  rec->frameno = L(w, 2);
}
void DoPIfEq(OPPN* rec, const Channel& ch, const uint16_t* w) {
  OPPN* other = Referenced(rec, W(w, 1));
  if (other && (GetL(other, W(w, 2)) & L(w, 3)) == L(w, 5)) JumpTo(rec, ch, L(w, 7));
}
void DoGosub(OPPN* rec, const Channel& ch, const uint16_t* w) {
  // The position is already past GOSUB, so it is the return address, and it must be saved before
  // the jump replaces it. There is a single level: a MARK or GOSUB inside the subroutine loses the
  // way back.
  rec->*ch.start = rec->*ch.ptr;
  JumpTo(rec, ch, L(w, 1));
}

struct HandlerRow {
  SeqOp op;
  Handler handler;
};

// Indexed by command code, so a new command needs its row at the same place as in SeqOp.
constexpr HandlerRow kHandlers[kSeqCommands] = {
    {SeqOp::END, DoEnd},
    {SeqOp::MARK, DoMark},
    {SeqOp::BACK, DoBack},
    {SeqOp::JUMPMARK, DoJumpMark},
    {SeqOp::JUMP, DoJump},
    {SeqOp::SOUND, DoSound},
    {SeqOp::SOUNDSEQ, DoSoundSeq},
    {SeqOp::RNDSOUND, DoRndSound},
    {SeqOp::SETLOOP, DoSetLoop},
    {SeqOp::RNDLOOP, DoRndLoop},
    {SeqOp::LRNDLOOP, DoLRndLoop},
    {SeqOp::LOOP, DoLoop},
    {SeqOp::SETMOV, DoSetMov},
    {SeqOp::INITSEQ, DoInitSeq},
    {SeqOp::MOVE, DoMove},
    {SeqOp::SETPOS, DoSetPos},
    {SeqOp::SETB, DoSetB},
    {SeqOp::CLRB, DoClrB},
    {SeqOp::TOGB, DoTogB},
    {SeqOp::SETL, DoSetL},
    {SeqOp::XORL, DoXorL},
    {SeqOp::ANDL, DoAndL},
    {SeqOp::ORL, DoOrL},
    {SeqOp::COPYL, DoCopyL},
    {SeqOp::SETG, DoSetG},
    {SeqOp::XORG, DoXorG},
    {SeqOp::IFEQ, DoIfEq},
    {SeqOp::IFNE, DoIfNe},
    {SeqOp::IFEQG, DoIfEqG},
    {SeqOp::IFNEG, DoIfNeG},
    {SeqOp::IFB, DoIfB},
    {SeqOp::IFNB, DoIfNB},
    {SeqOp::SETACTION, DoSetAction},
    {SeqOp::IFRND, DoIfRnd},
    {SeqOp::LIFRND, DoLIfRnd},
    {SeqOp::HIT, DoHit},
    {SeqOp::CALL, DoCall},
    {SeqOp::CALLJ, DoCallJ},
    {SeqOp::SPAWN, DoSpawn},
    {SeqOp::ADDL, DoAddL},
    {SeqOp::DELAY, DoDelay},
    {SeqOp::RNDDELAY, DoRndDelay},
    {SeqOp::FACEFRONT, DoFaceFront},
    {SeqOp::FACEBACK, DoFaceBack},
    {SeqOp::PSETB, DoPSetB},
    {SeqOp::PIFNB, DoPIfNB},
    {SeqOp::PIFB, DoPIfB},
    {SeqOp::SFRAME, DoSFrame},
    {SeqOp::PIFEQ, DoPIfEq},
    {SeqOp::GOSUB, DoGosub},
};

// A row left out at the end is caught too: it would be zero-filled, and its op would not match its
// index.
constexpr bool HandlersInOrder() {
  for (int i = 0; i < kSeqCommands; ++i)
    if (static_cast<int>(kHandlers[i].op) != i) return false;
  return true;
}
static_assert(HandlersInOrder());

// Words of each command's fixed part, and whether the movement channel refuses it.
struct CommandShape {
  // Counts the command word itself as well as the operands.
  uint8_t words;
  bool noMove;
};
constexpr auto kShapes = [] {
  std::array<CommandShape, kSeqCommands> shapes{};
  for (int i = 0; i < kSeqCommands; ++i)
    shapes[i] = {static_cast<uint8_t>(SeqCommandWords(static_cast<SeqOp>(i))),
                 (kSeqCommandTable[i].flags & SCF_NOMOVE) != 0};
  return shapes;
}();

// Runs the command whose word `word` was read at the channel's position.
void Execute(OPPN* rec, const Channel& ch, uint16_t word) {
  // A word below the base wraps to a huge code, so the one comparison after this rejects both
  // ends.
  uint32_t code = static_cast<uint32_t>(word) - kSeqCommandBase;
  if (code >= static_cast<uint32_t>(kSeqCommands)) Illegal();
  const CommandShape& shape = kShapes[code];
  if (shape.noMove && !ch.anim) Illegal();
  // Checks the whole fixed part at once, so handlers read their operands unchecked. `w` points
  // into the image and stays valid when the handler moves the position.
  const uint16_t* w = WordsAt(rec->*ch.ptr, shape.words);
  (rec->*ch.ptr).tag += static_cast<uint32_t>(shape.words) * 2;
  kHandlers[code].handler(rec, ch, w);
}

// Words from 0x8000 up are negative when read as signed, and belong to frames in an animation
// stream and to steps or repeat prefixes in a movement stream.
bool IsCommandWord(uint16_t word) { return word >= kSeqCommandBase && word < 0x8000; }

}  // namespace

void RunSeq(OPPN* rec) {
  for (int reads = 0;; ++reads) {
    // The step is charged once per pass, since `left` is stored only on leaving. What remains
    // carries over: with SeqStep 2 and a frame of 5, passes leave 3, then 1; the third finds -1,
    // reads on and adds the next duration to the 1.
    int32_t left = Add(rec->seq_repeats, -SeqStep);
    if (left >= 0 || !rec->seq_ptr) {
      rec->seq_repeats = left;
      break;
    }
    // Tested after the time check, so a pass that ends after exactly the maximum number of reads
    // is still accepted.
    if (reads == kMaxReadsPerPass) Illegal();
    uint16_t word = *WordsAt(rec->seq_ptr, 1);
    if (IsCommandWord(word)) {
      Execute(rec, kAnimChannel, word);
      continue;
    }
    const uint16_t* frame = WordsAt(rec->seq_ptr, 3);
    rec->seq_repeats = Add(rec->seq_repeats, static_cast<int16_t>(word));
    rec->frameno = L(frame, 1);
    rec->seq_ptr.tag += 6;
  }

  // Facing is applied to a copy, and frameno keeps the plain id. A record that turns in the middle
  // of a frame thus shows the right view on the next pass, and the + 1 for the back view does not
  // pile up.
  uint32_t sprite = rec->frameno;
  if (sprite != 0 && !rec->sqf_noflip) {
    bool next = (sprite & kPrintNoBackView) == 0;
    switch (rec->direction) {
      case 1:
        sprite |= kPrintMirror;
        break;
      case 2:
        sprite = (next ? sprite + 1 : sprite) | kPrintMirror;
        break;
      case 3:
        sprite = next ? sprite + 1 : sprite;
        break;
      default:
        break;
    }
  }
  rec->gfx = sprite;
  rec->scrnx = Sub(rec->xpos, rec->ypos);
  // The shift rounds down for negative sums too: -3 becomes -2, where a division would give -1.
  rec->scrny = Add(rec->xpos, rec->ypos) >> 1;
}

void RunMov(OPPN* rec) {
  for (int reads = 0; rec->mov_ptr; ++reads) {
    if (reads == kMaxReadsPerPass) Illegal();
    const uint16_t* w = WordsAt(rec->mov_ptr, 1);
    int32_t word = static_cast<int16_t>(*w);
    // Counted down on every read, commands included, so a command placed between a prefix and its
    // step uses up one repeat.
    if (rec->mov_repeats != 0) rec->mov_repeats = Add(rec->mov_repeats, -1);
    if (word >= static_cast<int32_t>(kSeqCommandBase)) {
      Execute(rec, kMoveChannel, static_cast<uint16_t>(word));
      continue;
    }
    if (word <= -16384) {  // a repeat prefix: the count, then the step it governs
      // -16387 gives 3. The step's reads then count 2, 1, 0, and it is applied each time, three in
      // all. -16384 gives 0, which runs the step once, as with no prefix.
      rec->mov_repeats = -word - 16384;
      rec->mov_ptr.tag += 2;
      continue;
    }
    w = WordsAt(rec->mov_ptr, 3);
    MoveTurned(rec, word, static_cast<int16_t>(w[1]));
    rec->zadjust = Add(rec->zadjust, static_cast<int16_t>(w[2]));
    // While repeats remain the position stays on the step, so the next pass applies it again.
    if (rec->mov_repeats == 0) rec->mov_ptr.tag += 6;
    // A step ends the pass, so a record makes at most one step per call, while commands and
    // prefixes before it take no time.
    return;
  }
}
