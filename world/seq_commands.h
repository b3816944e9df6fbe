// The script command set: one row per command, in code order. A command word is 0x4000 + code,
// followed by its operands. The rows drive the assembler, the interpreter's operand lengths and
// the image checks.
#pragma once

#include <array>
#include <cstdint>

constexpr uint16_t kSeqCommandBase = 0x4000;
constexpr int kSeqCommands = 50;

enum class SeqOp : uint8_t {
  END,
  MARK,
  BACK,
  JUMPMARK,
  JUMP,
  SOUND,
  SOUNDSEQ,
  RNDSOUND,
  SETLOOP,
  RNDLOOP,
  LRNDLOOP,
  LOOP,
  SETMOV,
  INITSEQ,
  MOVE,
  SETPOS,
  SETB,
  CLRB,
  TOGB,
  SETL,
  XORL,
  ANDL,
  ORL,
  COPYL,
  SETG,
  XORG,
  IFEQ,
  IFNE,
  IFEQG,
  IFNEG,
  IFB,
  IFNB,
  SETACTION,
  IFRND,
  LIFRND,
  HIT,
  CALL,
  CALLJ,
  SPAWN,
  ADDL,
  DELAY,
  RNDDELAY,
  FACEFRONT,
  FACEBACK,
  PSETB,
  PIFNB,
  PIFB,
  SFRAME,
  PIFEQ,
  GOSUB,
};

constexpr uint16_t SeqWord(SeqOp op) { return kSeqCommandBase + static_cast<uint16_t>(op); }

// What an operand is. Word-sized: Word, Sample, Action, Offset (a byte offset into the record)
// and PtrOffset (the offset of a record's reference to another record). Long-sized: Long, Sprite,
// Target (a tagged image position), Callback (a callback-registry row), Global (a global-registry
// row) and Spawn (a spawn-table row). SampleList is a count n followed by n samples.
enum class SeqOperand : uint8_t {
  None,
  Word,
  Sample,
  Action,
  Offset,
  PtrOffset,
  Long,
  Sprite,
  Target,
  Callback,
  Global,
  Spawn,
  SampleList,
};

constexpr int SeqOperandWords(SeqOperand kind) {
  switch (kind) {
    case SeqOperand::None:
      return 0;
    case SeqOperand::Word:
    case SeqOperand::Sample:
    case SeqOperand::Action:
    case SeqOperand::Offset:
    case SeqOperand::PtrOffset:
    case SeqOperand::SampleList:  // the count; the samples follow
      return 1;
    case SeqOperand::Long:
    case SeqOperand::Sprite:
    case SeqOperand::Target:
    case SeqOperand::Callback:
    case SeqOperand::Global:
    case SeqOperand::Spawn:
      return 2;
  }
  return 0;
}

// Command properties.
constexpr uint8_t SCF_NOMOVE = 0x01;       // illegal in a movement stream
constexpr uint8_t SCF_SYNCRANDOM = 0x02;   // draws from the synchronised generator
constexpr uint8_t SCF_SPAWN = 0x04;        // creates a shared object
constexpr uint8_t SCF_HIT = 0x08;          // deals a blow
constexpr uint8_t SCF_CALLBACK = 0x10;     // calls into the game's code
constexpr uint8_t SCF_SHAREDWRITE = 0x20;  // writes another record or a global
constexpr uint8_t SCF_TIMED = 0x40;        // adds to the frame timer
// What a local object's stream must not do.
constexpr uint8_t SCF_NOTLOCAL =
    SCF_SYNCRANDOM | SCF_SPAWN | SCF_HIT | SCF_CALLBACK | SCF_SHAREDWRITE;

constexpr int kSeqMaxOperands = 5;

struct SeqCommandInfo {
  SeqOp op;
  const char* name;
  std::array<SeqOperand, kSeqMaxOperands> operands;
  uint8_t flags;
};

constexpr std::array<SeqCommandInfo, kSeqCommands> kSeqCommandTable = [] {
  using enum SeqOperand;
  return std::array<SeqCommandInfo, kSeqCommands>{{
      {.op = SeqOp::END, .name = "END", .operands = {}, .flags = 0},
      {.op = SeqOp::MARK, .name = "MARK", .operands = {}, .flags = 0},
      {.op = SeqOp::BACK, .name = "BACK", .operands = {}, .flags = 0},
      {.op = SeqOp::JUMPMARK, .name = "JUMPMARK", .operands = {Target}, .flags = 0},
      {.op = SeqOp::JUMP, .name = "JUMP", .operands = {Target}, .flags = 0},
      {.op = SeqOp::SOUND, .name = "SOUND", .operands = {Sample}, .flags = 0},
      {.op = SeqOp::SOUNDSEQ, .name = "SOUNDSEQ", .operands = {Target}, .flags = 0},
      {.op = SeqOp::RNDSOUND, .name = "RNDSOUND", .operands = {SampleList}, .flags = 0},
      {.op = SeqOp::SETLOOP, .name = "SETLOOP", .operands = {Word}, .flags = 0},
      {.op = SeqOp::RNDLOOP, .name = "RNDLOOP", .operands = {Word, Word}, .flags = SCF_SYNCRANDOM},
      {.op = SeqOp::LRNDLOOP, .name = "LRNDLOOP", .operands = {Word, Word}, .flags = 0},
      {.op = SeqOp::LOOP, .name = "LOOP", .operands = {Target}, .flags = 0},
      {.op = SeqOp::SETMOV, .name = "SETMOV", .operands = {Target}, .flags = 0},
      {.op = SeqOp::INITSEQ, .name = "INITSEQ", .operands = {Target}, .flags = 0},
      {.op = SeqOp::MOVE, .name = "MOVE", .operands = {Word, Word}, .flags = 0},
      {.op = SeqOp::SETPOS, .name = "SETPOS", .operands = {Word, Word}, .flags = 0},
      {.op = SeqOp::SETB, .name = "SETB", .operands = {Offset}, .flags = 0},
      {.op = SeqOp::CLRB, .name = "CLRB", .operands = {Offset}, .flags = 0},
      {.op = SeqOp::TOGB, .name = "TOGB", .operands = {Offset}, .flags = 0},
      {.op = SeqOp::SETL, .name = "SETL", .operands = {Offset, Long}, .flags = 0},
      {.op = SeqOp::XORL, .name = "XORL", .operands = {Offset, Long}, .flags = 0},
      {.op = SeqOp::ANDL, .name = "ANDL", .operands = {Offset, Long}, .flags = 0},
      {.op = SeqOp::ORL, .name = "ORL", .operands = {Offset, Long}, .flags = 0},
      {.op = SeqOp::COPYL, .name = "COPYL", .operands = {Offset, Offset}, .flags = 0},
      {.op = SeqOp::SETG, .name = "SETG", .operands = {Global, Long}, .flags = SCF_SHAREDWRITE},
      {.op = SeqOp::XORG, .name = "XORG", .operands = {Global, Long}, .flags = SCF_SHAREDWRITE},
      {.op = SeqOp::IFEQ, .name = "IFEQ", .operands = {Offset, Long, Long, Target}, .flags = 0},
      {.op = SeqOp::IFNE, .name = "IFNE", .operands = {Offset, Long, Long, Target}, .flags = 0},
      {.op = SeqOp::IFEQG, .name = "IFEQG", .operands = {Global, Long, Long, Target}, .flags = 0},
      {.op = SeqOp::IFNEG, .name = "IFNEG", .operands = {Global, Long, Long, Target}, .flags = 0},
      {.op = SeqOp::IFB, .name = "IFB", .operands = {Offset, Target}, .flags = 0},
      {.op = SeqOp::IFNB, .name = "IFNB", .operands = {Offset, Target}, .flags = 0},
      {.op = SeqOp::SETACTION, .name = "SETACTION", .operands = {Action}, .flags = SCF_SYNCRANDOM},
      {.op = SeqOp::IFRND,
       .name = "IFRND",
       .operands = {Word, Word, Target},
       .flags = SCF_SYNCRANDOM},
      {.op = SeqOp::LIFRND, .name = "LIFRND", .operands = {Word, Word, Target}, .flags = 0},
      {.op = SeqOp::HIT, .name = "HIT", .operands = {}, .flags = SCF_HIT},
      {.op = SeqOp::CALL, .name = "CALL", .operands = {Callback}, .flags = SCF_CALLBACK},
      {.op = SeqOp::CALLJ, .name = "CALLJ", .operands = {Callback, Target}, .flags = SCF_CALLBACK},
      {.op = SeqOp::SPAWN, .name = "SPAWN", .operands = {Spawn}, .flags = SCF_SPAWN},
      {.op = SeqOp::ADDL, .name = "ADDL", .operands = {Offset, Long}, .flags = 0},
      {.op = SeqOp::DELAY, .name = "DELAY", .operands = {Word}, .flags = SCF_NOMOVE | SCF_TIMED},
      {.op = SeqOp::RNDDELAY,
       .name = "RNDDELAY",
       .operands = {Word, Word},
       .flags = SCF_NOMOVE | SCF_TIMED},
      {.op = SeqOp::FACEFRONT, .name = "FACEFRONT", .operands = {}, .flags = SCF_NOMOVE},
      {.op = SeqOp::FACEBACK, .name = "FACEBACK", .operands = {}, .flags = SCF_NOMOVE},
      {.op = SeqOp::PSETB,
       .name = "PSETB",
       .operands = {PtrOffset, Offset},
       .flags = SCF_SHAREDWRITE},
      {.op = SeqOp::PIFNB, .name = "PIFNB", .operands = {PtrOffset, Offset, Target}, .flags = 0},
      {.op = SeqOp::PIFB, .name = "PIFB", .operands = {PtrOffset, Offset, Target}, .flags = 0},
      {.op = SeqOp::SFRAME,
       .name = "SFRAME",
       .operands = {Word, Sprite},
       .flags = SCF_NOMOVE | SCF_TIMED},
      {.op = SeqOp::PIFEQ,
       .name = "PIFEQ",
       .operands = {PtrOffset, Offset, Long, Long, Target},
       .flags = 0},
      {.op = SeqOp::GOSUB, .name = "GOSUB", .operands = {Target}, .flags = 0},
  }};
}();

constexpr bool SeqCommandRowsInOrder() {
  for (int i = 0; i < kSeqCommands; ++i)
    if (static_cast<int>(kSeqCommandTable[i].op) != i) return false;
  return true;
}
static_assert(SeqCommandRowsInOrder());

// Words taken by a command's fixed part (the command word and its operands; a SampleList's
// samples come on top).
constexpr int SeqCommandWords(SeqOp op) {
  int words = 1;
  for (SeqOperand kind : kSeqCommandTable[static_cast<int>(op)].operands)
    words += SeqOperandWords(kind);
  return words;
}
