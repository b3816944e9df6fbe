// The script assembler: emits frame records, step records, repeat prefixes and commands as
// 16-bit words, resolves labels to tagged image positions and closes the image with END.
//
// Everything is constexpr, so the built-in image is assembled by the compiler; tests use the same
// builder at run time for small images of their own. A mistake in a source (a label used and never
// placed, an operand out of range) throws; during constant evaluation that stops the build at the
// offending call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "world/oppn.h"
#include "world/refs.h"
#include "world/seq_commands.h"

namespace seqasm {

// A position to be: made by NewLabel, bound by Place. The default label is no position.
struct Label {
  int id = -1;
  constexpr bool IsSet() const { return id >= 0; }
};

// A record field addressed by offset, with its width.
struct Field {
  int16_t offset;
  uint8_t width;
};

// SEQ_FIELD(flags): the field of OPPN as a script operand.
#define SEQ_FIELD(name) \
  ::seqasm::Field { static_cast<int16_t>(offsetof(OPPN, name)), sizeof(OPPN::name) }

// Not constexpr, so that a bad source stops constant evaluation here.
[[noreturn]] inline void BuildFailed(const char* why) { throw std::logic_error(why); }

class ImageBuilder {
 public:
  // Position 0 is the empty stream: the image starts with two END words.
  constexpr ImageBuilder() {
    words_.push_back(SeqWord(SeqOp::END));
    words_.push_back(SeqWord(SeqOp::END));
  }

  // Labels.
  constexpr Label NewLabel() {
    labels_.push_back(-1);
    return Label{static_cast<int>(labels_.size()) - 1};
  }
  constexpr void Place(Label label) {
    if (!label.IsSet() || label.id >= static_cast<int>(labels_.size()))
      BuildFailed("Place of a label that NewLabel did not make");
    if (labels_[label.id] >= 0) BuildFailed("label placed twice");
    Open();
    labels_[label.id] = static_cast<int32_t>(Pos());
  }
  // A new label at the current position.
  constexpr Label Here() {
    Label label = NewLabel();
    Place(label);
    return label;
  }
  // The byte offset of the next word.
  constexpr uint32_t Pos() const { return static_cast<uint32_t>(words_.size() * 2); }

  // Records.
  constexpr void Frame(int duration, uint32_t sprite) {
    if (duration < -32768 || duration >= kSeqCommandBase)
      BuildFailed("frame duration out of range");
    Word(duration);
    Long(sprite);
  }
  constexpr void Step(int dx, int dy, int dz) {
    if (dx < -16383 || dx > 16383) BuildFailed("step dx out of range");
    Word(dx);
    Word(dy);
    Word(dz);
  }
  // A repeat prefix: the step that follows is applied on `count` passes (0 and 1: one pass).
  constexpr void Repeat(int count) {
    if (count < 0 || count > 16384) BuildFailed("repeat count out of range");
    Word(-count - 16384);
  }

  // Commands, in code order.
  constexpr void End() { Op(SeqOp::END); }
  constexpr void Mark() { Op(SeqOp::MARK); }
  constexpr void Back() { Op(SeqOp::BACK); }
  constexpr void JumpMark(Label to) {
    Op(SeqOp::JUMPMARK);
    Target(to);
  }
  constexpr void Jump(Label to) {
    Op(SeqOp::JUMP);
    Target(to);
  }
  constexpr void Sound(int sample) {
    Op(SeqOp::SOUND);
    Word(sample);
  }
  constexpr void SoundSeq(Label stream) {
    Op(SeqOp::SOUNDSEQ);
    Target(stream);
  }
  constexpr void RndSound(std::initializer_list<int> samples) {
    if (samples.size() == 0) BuildFailed("RNDSOUND without samples");
    Op(SeqOp::RNDSOUND);
    Word(static_cast<int>(samples.size()));
    for (int sample : samples) Word(sample);
  }
  template <size_t N>
  constexpr void RndSound(const int (&samples)[N]) {
    static_assert(N > 0);
    Op(SeqOp::RNDSOUND);
    Word(static_cast<int>(N));
    for (int sample : samples) Word(sample);
  }
  constexpr void SetLoop(int n) {
    Op(SeqOp::SETLOOP);
    Word(n);
  }
  constexpr void RndLoop(int a, int b) {
    Op(SeqOp::RNDLOOP);
    Word(a);
    Word(b);
  }
  constexpr void LRndLoop(int a, int b) {
    Op(SeqOp::LRNDLOOP);
    Word(a);
    Word(b);
  }
  constexpr void Loop(Label to) {
    Op(SeqOp::LOOP);
    Target(to);
  }
  constexpr void SetMov(Label stream) {
    Op(SeqOp::SETMOV);
    Target(stream);
  }
  constexpr void InitSeq(Label stream) {
    Op(SeqOp::INITSEQ);
    Target(stream);
  }
  constexpr void Move(int a, int b) {
    Op(SeqOp::MOVE);
    Word(a);
    Word(b);
  }
  constexpr void SetPos(int x, int y) {
    Op(SeqOp::SETPOS);
    Word(x);
    Word(y);
  }
  constexpr void SetB(Field f) {
    Op(SeqOp::SETB);
    Byte(f);
  }
  constexpr void ClrB(Field f) {
    Op(SeqOp::CLRB);
    Byte(f);
  }
  constexpr void TogB(Field f) {
    Op(SeqOp::TOGB);
    Byte(f);
  }
  constexpr void SetL(Field f, uint32_t v) {
    Op(SeqOp::SETL);
    Wide(f);
    Long(v);
  }
  // SETL of a stream position (a return point written into seq_start, say).
  constexpr void SetL(Field f, Label position) {
    Op(SeqOp::SETL);
    Wide(f);
    Target(position);
  }
  constexpr void XorL(Field f, uint32_t v) {
    Op(SeqOp::XORL);
    Wide(f);
    Long(v);
  }
  constexpr void AndL(Field f, uint32_t v) {
    Op(SeqOp::ANDL);
    Wide(f);
    Long(v);
  }
  constexpr void OrL(Field f, uint32_t v) {
    Op(SeqOp::ORL);
    Wide(f);
    Long(v);
  }
  constexpr void CopyL(Field src, Field dst) {
    Op(SeqOp::COPYL);
    Wide(src);
    Wide(dst);
  }
  constexpr void SetG(int global, uint32_t v) {
    Op(SeqOp::SETG);
    Long(global);
    Long(v);
  }
  constexpr void XorG(int global, uint32_t v) {
    Op(SeqOp::XORG);
    Long(global);
    Long(v);
  }
  constexpr void IfEq(Field f, uint32_t mask, uint32_t v, Label to) {
    Op(SeqOp::IFEQ);
    Wide(f);
    Long(mask);
    Long(v);
    Target(to);
  }
  constexpr void IfNe(Field f, uint32_t mask, uint32_t v, Label to) {
    Op(SeqOp::IFNE);
    Wide(f);
    Long(mask);
    Long(v);
    Target(to);
  }
  constexpr void IfEqG(int global, uint32_t mask, uint32_t v, Label to) {
    Op(SeqOp::IFEQG);
    Long(global);
    Long(mask);
    Long(v);
    Target(to);
  }
  constexpr void IfNeG(int global, uint32_t mask, uint32_t v, Label to) {
    Op(SeqOp::IFNEG);
    Long(global);
    Long(mask);
    Long(v);
    Target(to);
  }
  constexpr void IfB(Field f, Label to) {
    Op(SeqOp::IFB);
    Byte(f);
    Target(to);
  }
  constexpr void IfNB(Field f, Label to) {
    Op(SeqOp::IFNB);
    Byte(f);
    Target(to);
  }
  constexpr void SetAction(int action) {
    Op(SeqOp::SETACTION);
    Word(action);
  }
  constexpr void IfRnd(int n, int m, Label to) {
    Op(SeqOp::IFRND);
    Word(n);
    Word(m);
    Target(to);
  }
  constexpr void LIfRnd(int n, int m, Label to) {
    Op(SeqOp::LIFRND);
    Word(n);
    Word(m);
    Target(to);
  }
  constexpr void Hit() { Op(SeqOp::HIT); }
  constexpr void Call(int callback) {
    Op(SeqOp::CALL);
    Long(callback);
  }
  constexpr void CallJ(int callback, Label to) {
    Op(SeqOp::CALLJ);
    Long(callback);
    Target(to);
  }
  constexpr void Spawn(int row) {
    Op(SeqOp::SPAWN);
    Long(row);
  }
  constexpr void AddL(Field f, uint32_t v) {
    Op(SeqOp::ADDL);
    Wide(f);
    Long(v);
  }
  constexpr void Delay(int n) {
    Op(SeqOp::DELAY);
    Word(n);
  }
  constexpr void RndDelay(int a, int b) {
    Op(SeqOp::RNDDELAY);
    Word(a);
    Word(b);
  }
  constexpr void FaceFront() { Op(SeqOp::FACEFRONT); }
  constexpr void FaceBack() { Op(SeqOp::FACEBACK); }
  constexpr void PSetB(Field pointer, Field f) {
    Op(SeqOp::PSETB);
    Pointer(pointer);
    Byte(f);
  }
  constexpr void PIfNB(Field pointer, Field f, Label to) {
    Op(SeqOp::PIFNB);
    Pointer(pointer);
    Byte(f);
    Target(to);
  }
  constexpr void PIfB(Field pointer, Field f, Label to) {
    Op(SeqOp::PIFB);
    Pointer(pointer);
    Byte(f);
    Target(to);
  }
  constexpr void SFrame(int n, uint32_t sprite) {
    Op(SeqOp::SFRAME);
    Word(n);
    Long(sprite);
  }
  constexpr void PIfEq(Field pointer, Field f, uint32_t mask, uint32_t v, Label to) {
    Op(SeqOp::PIFEQ);
    Pointer(pointer);
    Wide(f);
    Long(mask);
    Long(v);
    Target(to);
  }
  constexpr void Gosub(Label to) {
    Op(SeqOp::GOSUB);
    Target(to);
  }

  // Raw words, for tests that need a stream no command method writes.
  constexpr void Raw(uint16_t word) {
    Open();
    words_.push_back(word);
  }

  // Closes the image with END and writes every label's position into its operands.
  constexpr void Finish() {
    Open();
    words_.push_back(SeqWord(SeqOp::END));
    for (const Fixup& fixup : fixups_) {
      int32_t pos = labels_[fixup.label];
      if (pos < 0) BuildFailed("label used and never placed");
      uint32_t tag = CNV_SEQ_START + static_cast<uint32_t>(pos);
      words_[fixup.word] = static_cast<uint16_t>(tag & 0xFFFF);
      words_[fixup.word + 1] = static_cast<uint16_t>(tag >> 16);
    }
    if (words_.size() * 2 > kSeqImageMaxBytes) BuildFailed("script image over its size limit");
    finished_ = true;
  }

  // After Finish: the stream reference of a label; none for the default label.
  constexpr SeqRef Ref(Label label) const {
    if (!label.IsSet()) return SeqRef{0};
    if (!finished_) BuildFailed("Ref before Finish");
    if (label.id >= static_cast<int>(labels_.size()) || labels_[label.id] < 0)
      BuildFailed("Ref of a label never placed");
    return SeqRef::At(static_cast<uint32_t>(labels_[label.id]));
  }
  constexpr bool Finished() const { return finished_; }
  constexpr const std::vector<uint16_t>& Words() const { return words_; }
  constexpr size_t Size() const { return words_.size(); }

 private:
  struct Fixup {
    size_t word;
    int label;
  };

  constexpr void Open() const {
    if (finished_) BuildFailed("image already finished");
  }
  constexpr void Op(SeqOp op) {
    Open();
    words_.push_back(SeqWord(op));
  }
  constexpr void Word(int v) {
    if (v < -32768 || v > 65535) BuildFailed("word operand out of range");
    words_.push_back(static_cast<uint16_t>(v));
  }
  constexpr void Long(uint32_t v) {
    words_.push_back(static_cast<uint16_t>(v & 0xFFFF));
    words_.push_back(static_cast<uint16_t>(v >> 16));
  }
  constexpr void Target(Label to) {
    if (!to.IsSet() || to.id >= static_cast<int>(labels_.size()))
      BuildFailed("jump to a label that NewLabel did not make");
    fixups_.push_back(Fixup{words_.size(), to.id});
    Long(0);
  }
  constexpr void Checked(Field f, int width) {
    if (f.offset < 0 || f.offset + f.width > static_cast<int>(sizeof(OPPN)))
      BuildFailed("field outside the record");
    if (f.width != width) BuildFailed("field of the wrong width for the command");
    Word(f.offset);
  }
  constexpr void Byte(Field f) { Checked(f, 1); }
  constexpr void Wide(Field f) { Checked(f, 4); }
  constexpr void Pointer(Field f) { Checked(f, 4); }

  std::vector<uint16_t> words_;
  std::vector<int32_t> labels_;
  std::vector<Fixup> fixups_;
  bool finished_ = false;
};

}  // namespace seqasm
