/*
 * Decides whether a saved tag is valid for its kind, using fixed slot counts or the measured
 * script and action-list sizes, and ends the game on a bad tag or address.
 */
#include "world/refs.h"

#include <cinttypes>
#include <cstdio>

#include "world/action_area.h"
#include "platform/errors.h"
#include "world/programs.h"
#include "world/scripts.h"

void BadReference(uint32_t) { FatalErrorWith("Error Converting Ints to Ptrs", ""); }

void BadRecordAddress(const void* address) {
  // Eight hex digits and the terminator; only the address's low 32 bits are shown.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08" PRIX32,
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address)));
  FatalErrorWith("Error Converting Ptrs to Ints : ", hex);
}

namespace {

bool InRange(uint32_t tag, uint32_t base, uint64_t size) {
  // The first test stops the subtraction wrapping for tags below the base. With 544 object slots,
  // 0x421F passes and 0x4220 fails.
  return tag >= base && tag - base < size;
}

uint64_t SeqImageBytes() {
  uint64_t bytes = static_cast<uint64_t>(EofSeq - SofSeq) * sizeof(uint16_t);
  // The cap keeps script tags below CNV_ACT_START.
  return bytes < kSeqImageMaxBytes ? bytes : kSeqImageMaxBytes;
}

uint64_t ActAreaBytes() {
  uint64_t bytes = static_cast<uint64_t>(EofAct - SofAct) * sizeof(uint32_t);
  return bytes < kActAreaMaxBytes ? bytes : kActAreaMaxBytes;
}

}  // namespace

bool RefInRange(RefKind kind, uint32_t tag) {
  if (tag == 0) return true;
  switch (kind) {
    case RefKind::None:
      return true;
    case RefKind::Oppn:
      return InRange(tag, OppnNum, kOppnSlots);
    case RefKind::House:
      return InRange(tag, HseNum, kHouseSlots);
    case RefKind::Seq:
      return InRange(tag, CNV_SEQ_START, SeqImageBytes());
    case RefKind::Act:
      return InRange(tag, CNV_ACT_START, ActAreaBytes()) && (tag - CNV_ACT_START) % 4 == 0;
    case RefKind::Program:
      // The range test must come first, since it guards the table index.
      return InRange(tag, CNV_PRG_START, kProgramRows) &&
             ProgramTable[tag - CNV_PRG_START].program != nullptr;
    case RefKind::Destructor:
      return InRange(tag, CNV_PRG_START, kProgramRows) &&
             ProgramTable[tag - CNV_PRG_START].destructor != nullptr;
  }
  // Reached only by a kind outside the enum.
  return false;
}
