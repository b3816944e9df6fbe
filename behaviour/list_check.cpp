/*
 * Checks action lists before they are run and reports the first fault with its word index.
 * CheckListArea cuts the area into lists by their start offsets; CheckList then steps through each
 * from code to code, using SubactionTable for the operand counts and kinds.
 */
#include "behaviour/list_check.h"

#include <algorithm>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/tables/subaction_table.h"

namespace {

bool IsCode(uint32_t word) { return word >= 1 && word < kSubactionCount; }

// Why operand `word` of kind `kind` is bad, or null.
const char* OperandFault(OperandKind kind, uint32_t word, std::span<const uint32_t> starts,
                         uint32_t seqBytes) {
  switch (kind) {
    case OperandKind::Number:
      // Numbers are stored with kNumberBase added, so the accepted values run from 0 to
      // kNumberBase - 1.
      return word >= kNumberBase && word < 2 * kNumberBase ? nullptr : "bad number operand";
    case OperandKind::List:
      return IsListStart(ActRef{word}, starts) ? nullptr : "list operand not on a list start";
    case OperandKind::Script:
      // The lower bound is tested first because the unsigned subtraction would wrap below it.
      return word >= CNV_SEQ_START && word - CNV_SEQ_START < seqBytes && word % 2 == 0
                 ? nullptr
                 : "script operand outside the image";
    case OperandKind::Function:
      return word >= kListFnBase && word - kListFnBase < kListFnCount ? nullptr
                                                                      : "no such callback";
    case OperandKind::Label:
      return IsCode(word) ? nullptr : "label is not a subaction";
    case OperandKind::Word:
      // The backward label scan compares raw words, so an operand that equals a code could be
      // taken for the label.
      return IsCode(word) ? "operand where a label scan looks" : nullptr;
  }
  return "unknown operand kind";
}

std::optional<ListFault> CheckList(std::span<const uint32_t> area, uint32_t begin, uint32_t end,
                                   std::span<const uint32_t> starts, uint32_t seqBytes) {
  // Marks the words that are codes, so a label match on an operand can be told apart.
  std::vector<bool> codeAt(end - begin, false);
  uint32_t at = begin;
  for (;;) {
    if (at >= end) return ListFault{at, "list has no end"};
    uint32_t code = area[at];
    if (code == satNone) {
      if (at + 1 != end) return ListFault{at, "words after the list's end"};
      return std::nullopt;
    }
    if (!IsCode(code)) return ListFault{at, "not a subaction code"};
    codeAt[at - begin] = true;
    const SubactionRow& row = SubactionTable[code];
    // With end at 13, a code at 10 may have operands at 11 and 12. The next word is then 13,
    // accepted only for the two subactions that leave the list.
    if (at + row.operandCount >= end) return ListFault{at, "operands run past the list's end"};
    for (int k = 0; k < row.operandCount; ++k) {
      uint32_t word = area[at + 1 + static_cast<uint32_t>(k)];
      if (const char* why = OperandFault(row.operands[k], word, starts, seqBytes))
        return ListFault{at + 1 + static_cast<uint32_t>(k), why};
      if (row.operands[k] != OperandKind::Label) continue;
      // The scan starts at the number operand of satRepeatTill, at the code word otherwise.
      uint32_t from = code == satRepeatTill ? at + 1 : at;
      uint32_t found = from;
      while (found > begin && area[found] != word) --found;
      // The scan stops at begin even without a match, hence the second comparison. A hit at the
      // code itself or later is refused too.
      if (area[found] != word || found >= at) return ListFault{at, "label not earlier in the list"};
      if (!codeAt[found - begin]) return ListFault{at, "label lands on an operand"};
    }
    uint32_t next = at + 1 + row.operandCount;
    if ((code == satNewActLst || code == satAfterKnockout) && next == end) return std::nullopt;
    at = next;
  }
}

}  // namespace

// The tag is tested before the subtraction so that it cannot wrap; starts holds byte offsets.
bool IsListStart(ActRef ref, std::span<const uint32_t> starts) {
  if (ref.tag < CNV_ACT_START) return false;
  return std::find(starts.begin(), starts.end(), ref.tag - CNV_ACT_START) != starts.end();
}

std::optional<ListFault> CheckListArea(std::span<const uint32_t> area,
                                       std::span<const uint32_t> starts, uint32_t seqBytes) {
  for (size_t i = 0; i < starts.size(); ++i) {
    uint32_t begin = starts[i] / 4;
    uint32_t end = i + 1 < starts.size() ? starts[i + 1] / 4 : static_cast<uint32_t>(area.size());
    // Starts must be multiples of four and rise. Starts 0 and 12 in an area of 8 words give the
    // lists 0 to 2 and 3 to 7.
    if (starts[i] % 4 != 0 || begin >= end || end > area.size())
      return ListFault{begin, "list start off the area"};
    if (auto fault = CheckList(area, begin, end, starts, seqBytes)) return fault;
  }
  return std::nullopt;
}
