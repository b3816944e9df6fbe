// The 32-bit view of record-pointer globals in the field tables: a pointer is stored as its
// record reference. Every field table from world/ up includes this (through <folder>/state_fields.h),
// so all of them see the same codecs.
#pragma once

#include <cstdint>

#include "platform/state_table.h"
#include "world/houses.h"
#include "world/oppn.h"

template <>
struct StateCodec<OPPN*> {
  static constexpr bool kScalar = true;
  static constexpr bool kReference = true;
  static int32_t Load(OPPN* const& v) {
    OppnRef ref;
    ref.set(v);
    return static_cast<int32_t>(ref.tag);
  }
  static void Store(OPPN*& v, int32_t x) { v = OppnRef{static_cast<uint32_t>(x)}.get(); }
};

template <>
struct StateCodec<HOUSE*> {
  static constexpr bool kScalar = true;
  static constexpr bool kReference = true;
  static int32_t Load(HOUSE* const& v) {
    HouseRef ref;
    ref.set(v);
    return static_cast<int32_t>(ref.tag);
  }
  static void Store(HOUSE*& v, int32_t x) { v = HouseRef{static_cast<uint32_t>(x)}.get(); }
};
