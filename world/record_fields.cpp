/*
 * Reads record fields through their descriptors as zero-extended 32-bit values, so one table
 * serves both the range checks and the comparison. Both searches go in table order and stop at the
 * first hit; the save and load checks turn a bad reference into a fatal error.
 */
#include "world/record_fields.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/errors.h"

uint32_t FieldValue(const FieldDesc& field, const void* record) {
  const auto* at = static_cast<const uint8_t*>(record) + field.offset;
  switch (field.width) {
    case 1:
      return *at;
    case 2: {
      uint16_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    // Any width but 1 or 2 reads four bytes; memcpy keeps the read valid at any alignment.
    default: {
      uint32_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
  }
}

const FieldDesc* FindBadRef(std::span<const FieldDesc> fields, const void* record) {
  for (const FieldDesc& f : fields)
    if (f.ref != RefKind::None && !RefInRange(f.ref, FieldValue(f, record))) return &f;
  return nullptr;
}

void CheckRefsForSave(std::span<const FieldDesc> fields, const void* record) {
  if (const FieldDesc* bad = FindBadRef(fields, record)) {
    // Room for eight digits and the terminating null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08" PRIX32, FieldValue(*bad, record));
    FatalErrorWith("Error Converting Ptrs to Ints : ", hex);
  }
}

void CheckRefsForLoad(std::span<const FieldDesc> fields, const void* record) {
  if (FindBadRef(fields, record)) FatalErrorWith("Error Converting Ints to Ptrs", "");
}

const FieldDesc* FirstFieldDiff(std::span<const FieldDesc> fields, const void* a, const void* b,
                                bool withPerMachine) {
  for (const FieldDesc& f : fields) {
    if (f.perMachine && !withPerMachine) continue;
    if (FieldValue(f, a) != FieldValue(f, b)) return &f;
  }
  return nullptr;
}
