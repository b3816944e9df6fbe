// The 32-bit view of record-pointer globals in the field tables: a pointer is stored as its
// record reference. Every field table from world/ up includes this (through its
// <folder>/state_fields.h), so all of them see the same codecs.
#pragma once

#include <cstdint>

#include "platform/state_table.h"
#include "world/houses.h"
#include "world/oppn.h"

template <typename Record, typename Ref>
struct RecordPointerCodec {
  static constexpr bool kScalar = true;
  static constexpr bool kReference = true;
  static int32_t Load(Record* const& v) {
    Ref ref;
    ref.set(v);
    return static_cast<int32_t>(ref.tag);
  }
  static void Store(Record*& v, int32_t x) { v = Ref{static_cast<uint32_t>(x)}.get(); }
};

template <>
struct StateCodec<OPPN*> : RecordPointerCodec<OPPN, OppnRef> {};
template <>
struct StateCodec<HOUSE*> : RecordPointerCodec<HOUSE, HouseRef> {};
