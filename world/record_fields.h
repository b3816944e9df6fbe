// Field descriptors: each fixed-layout record is described once, by a table of its fields (name,
// offset, width, reference kind, whether the value is this machine's own). The table drives the
// reference checks of saving and loading, the comparison of two worlds and the layout tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "world/refs.h"

struct FieldDesc {
  const char* name;
  uint16_t offset;
  uint16_t width;
  RefKind ref;
  // The value may differ between machines running the same game: per-machine state, or a link
  // of a list that also threads local records.
  bool perMachine;
};

namespace fielddesc {
template <typename T>
constexpr RefKind KindOf() {
  if constexpr (std::is_class_v<T>)
    return T::kKind;
  else
    return RefKind::None;
}
}  // namespace fielddesc

// One row of a descriptor table: KV_FIELD(RecordType, field, perMachine).
#define KV_FIELD(Record, field, perMachine)                                               \
  FieldDesc {                                                                             \
    #field, static_cast<uint16_t>(offsetof(Record, field)),                               \
        static_cast<uint16_t>(sizeof(Record::field)),                                      \
        fielddesc::KindOf<std::remove_cvref_t<decltype(Record::field)>>(), perMachine     \
  }

// True when the rows follow each other without gap or overlap and cover `size` bytes exactly.
constexpr bool FieldsCover(std::span<const FieldDesc> fields, size_t size) {
  size_t at = 0;
  for (const FieldDesc& f : fields) {
    if (f.offset != at || f.width == 0) return false;
    at += f.width;
  }
  return at == size;
}

// The 32-bit value of a field of a record.
uint32_t FieldValue(const FieldDesc& field, const void* record);

// The first reference field whose tag lies outside its range, or null.
const FieldDesc* FindBadRef(std::span<const FieldDesc> fields, const void* record);

// The reference checks of a saved record. Before writing, a bad tag ends the game with
// "Error Converting Ptrs to Ints : " and the value as 8 hex digits; after reading, with
// "Error Converting Ints to Ptrs".
void CheckRefsForSave(std::span<const FieldDesc> fields, const void* record);
void CheckRefsForLoad(std::span<const FieldDesc> fields, const void* record);

// The first field in which two records differ, or null; per-machine fields are skipped unless
// `withPerMachine` is set.
const FieldDesc* FirstFieldDiff(std::span<const FieldDesc> fields, const void* a, const void* b,
                                bool withPerMachine);
