// The action-list assembler: turns a readable source of tokens (a list start, a subaction, its
// operands, the end word) into the words of the area. Everything is constexpr, so the built-in
// area is assembled by the compiler; a bad source (operands that do not match the subaction
// table, lists out of order) throws, which stops the build at the offending token.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "behaviour/action_lists.h"
#include "behaviour/tables/subaction_table.h"
#include "world/script_image.h"

namespace actasm {

enum class TokKind : uint8_t { Begin, Code, Number, List, Script, Function, Label, End };

struct Tok {
  TokKind kind;
  int32_t value;
  constexpr Tok(SubactionCode code) : kind(TokKind::Code), value(code) {}
  constexpr Tok(TokKind k, int32_t v) : kind(k), value(v) {}
};

constexpr Tok L(ListId list) { return {TokKind::Begin, list}; }
constexpr Tok N(int32_t n) { return {TokKind::Number, n}; }
constexpr Tok Lst(ListId list) { return {TokKind::List, list}; }
constexpr Tok Seq(SeqEntry stream) { return {TokKind::Script, stream}; }
constexpr Tok Fn(ListFnId fn) { return {TokKind::Function, fn}; }
constexpr Tok Lbl(SubactionCode code) { return {TokKind::Label, code}; }
inline constexpr Tok End{TokKind::End, 0};

// Not constexpr, so that a bad source stops constant evaluation here.
[[noreturn]] inline void AsmFailed(const char* why) { throw std::logic_error(why); }

constexpr TokKind TokenFor(OperandKind kind) {
  switch (kind) {
    case OperandKind::Number:
      return TokKind::Number;
    case OperandKind::List:
      return TokKind::List;
    case OperandKind::Script:
      return TokKind::Script;
    case OperandKind::Function:
      return TokKind::Function;
    case OperandKind::Label:
      return TokKind::Label;
    case OperandKind::Word:
      break;
  }
  return TokKind::End;  // no source token writes a raw word
}

// The words a source makes: every token but the list starts.
constexpr size_t WordCount(std::span<const Tok> src) {
  size_t n = 0;
  for (const Tok& t : src) n += t.kind != TokKind::Begin;
  return n;
}

// The byte offset of every list; the lists must start in ListId order, each once, and every
// subaction must be followed by the operands its row names.
constexpr std::array<uint32_t, kListCount> ListOffsets(std::span<const Tok> src) {
  std::array<uint32_t, kListCount> at{};
  int32_t next = 0;
  uint32_t words = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    const Tok& t = src[i];
    if (t.kind == TokKind::Begin) {
      if (t.value != next) AsmFailed("lists out of table order");
      at[static_cast<size_t>(next++)] = words * 4;
      continue;
    }
    if (next == 0) AsmFailed("words before the first list");
    ++words;
    if (t.kind != TokKind::Code) {
      if (t.kind != TokKind::End) AsmFailed("an operand where a subaction belongs");
      continue;
    }
    if (t.value < 1 || t.value >= kSubactionCount) AsmFailed("no such subaction");
    const SubactionRow& row = SubactionTable[static_cast<size_t>(t.value)];
    for (int k = 0; k < row.operandCount; ++k) {
      if (i + 1 >= src.size() || src[i + 1].kind != TokenFor(row.operands[k]))
        AsmFailed("operands do not match the subaction table");
      ++i;
      ++words;
    }
  }
  if (next != kListCount) AsmFailed("lists missing");
  return at;
}

// The area's words. `streams` are the script image's named streams.
template <size_t kWords>
constexpr std::array<uint32_t, kWords> Assemble(std::span<const Tok> src,
                                                std::span<const SeqRef> streams) {
  const std::array<uint32_t, kListCount> offsets = ListOffsets(src);
  std::array<uint32_t, kWords> out{};
  size_t w = 0;
  for (const Tok& t : src) {
    uint32_t word = 0;
    switch (t.kind) {
      case TokKind::Begin:
        continue;
      case TokKind::Code:
        word = static_cast<uint32_t>(t.value);
        break;
      case TokKind::Number:
        if (t.value < 0 || t.value >= 0x10000) AsmFailed("number operand out of range");
        word = kNumberBase + static_cast<uint32_t>(t.value);
        break;
      case TokKind::List:
        word = ActRef::At(offsets[static_cast<size_t>(t.value)]).tag;
        break;
      case TokKind::Script:
        if (!streams[static_cast<size_t>(t.value)]) AsmFailed("script operand without a stream");
        word = streams[static_cast<size_t>(t.value)].tag;
        break;
      case TokKind::Function:
        word = kListFnBase + static_cast<uint32_t>(t.value);
        break;
      case TokKind::Label:
        if (t.value < 1 || t.value >= kSubactionCount) AsmFailed("label is not a subaction");
        word = static_cast<uint32_t>(t.value);
        break;
      case TokKind::End:
        word = 0;
        break;
    }
    if (w >= kWords) AsmFailed("area size mismatch");
    out[w++] = word;
  }
  if (w != kWords) AsmFailed("area size mismatch");
  return out;
}

}  // namespace actasm
