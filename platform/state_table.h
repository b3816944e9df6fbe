// Field tables of the game's mutable globals. Each owner folder (platform, world, behaviour, city,
// game, screens, app) lists every mutable global it owns in one table,
// <folder>/tables/state_fields.cpp, and has one Reset() that runs the table's reset rules in row
// order. The full reset, the headless set-up, the Var table and the world snapshot iterate them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

// Who holds a field alike, and so who resets, hashes and saves it.
enum class StateMark : uint8_t {
  kShared,      // lock-step world state, alike on every machine: reset by a new game, hashed, saved
  kPerMachine,  // only this machine writes it (selection, view, input, pop-ups, drawing): reset
                // by a new game, neither hashed nor saved
  kStartUp,     // read or installed by start-up (paths, settings, balance, observers): reset only
                // by the full reset
  kProcess,     // made or loaded once per process (window, buffers, banks, files, hooks): no reset
                // here, it has its own release
};

// One row: a global, or a step (a routine the reset runs at that place, with no field of its own).
struct StateField {
  const char* name;        // the global's name as callers write it; a step's call
  const void* address;     // null on a step
  uint32_t size;           // bytes
  StateMark mark;
  void (*reset)();         // the reset rule; null: the reset leaves it alone
  int32_t (*get)();        // a 32-bit scalar's value (a record pointer as its reference); else null
  void (*set)(int32_t);    // puts such a value back
  int32_t isReference;     // 1: a record pointer, its value the record's reference
  int32_t var = -1;        // the row's place in the Var table of saved games; -1 none
};

// The 32-bit view of a scalar: plain and atomic 32-bit integers. Record pointers add their own
// (world/state_refs.h).
template <typename T>
struct StateCodec {
  static constexpr bool kScalar = false;
  static constexpr bool kReference = false;
};
template <typename T>
  requires(std::is_integral_v<T> && sizeof(T) <= 4)
struct StateCodec<T> {
  static constexpr bool kScalar = true;
  static constexpr bool kReference = false;
  static int32_t Load(const T& v) { return static_cast<int32_t>(v); }
  static void Store(T& v, int32_t x) { v = static_cast<T>(x); }
};
template <typename T>
  requires(std::is_integral_v<T> && sizeof(T) <= 4)
struct StateCodec<std::atomic<T>> {
  static constexpr bool kScalar = true;
  static constexpr bool kReference = false;
  static int32_t Load(const std::atomic<T>& v) { return static_cast<int32_t>(v.load()); }
  static void Store(std::atomic<T>& v, int32_t x) { v.store(static_cast<T>(x)); }
};

namespace state_detail {

struct Zero {};

template <typename T, typename U>
void Assign(T& field, const U& value) {
  if constexpr (std::is_same_v<U, Zero>) {
    if constexpr (requires { field.store(typename T::value_type{}); })
      field.store(typename T::value_type{});
    else
      field = T{};
  } else {
    field = value;
  }
}
template <typename T, size_t N, typename U>
void Assign(T (&field)[N], const U& value) {
  for (T& element : field) Assign(element, value);
}

template <auto& V>
int32_t Get() {
  return StateCodec<std::remove_cvref_t<decltype(V)>>::Load(V);
}
template <auto& V>
void Set(int32_t x) {
  StateCodec<std::remove_cvref_t<decltype(V)>>::Store(V, x);
}
template <auto& V>
constexpr int32_t (*Getter())() {
  if constexpr (StateCodec<std::remove_cvref_t<decltype(V)>>::kScalar) return &Get<V>;
  return nullptr;
}
template <auto& V>
constexpr void (*Setter())(int32_t) {
  if constexpr (StateCodec<std::remove_cvref_t<decltype(V)>>::kScalar) return &Set<V>;
  return nullptr;
}

template <auto& V>
constexpr int32_t Reference() {
  return StateCodec<std::remove_cvref_t<decltype(V)>>::kReference ? 1 : 0;
}
// A list declared without its length (its rows are counted where it is defined) has size 0 here.
template <typename T>
constexpr uint32_t Size() {
  if constexpr (std::is_unbounded_array_v<T>)
    return 0;
  else
    return sizeof(T);
}

// A shared row is hashed and saved by value, so a pointer in it must be a record pointer, which
// both see as its reference (world/state_refs.h).
template <StateMark M, typename T>
constexpr StateMark Checked() {
  using V = std::remove_cvref_t<T>;
  static_assert(M != StateMark::kShared || !std::is_pointer_v<V> || StateCodec<V>::kReference,
                "a shared row must not be a native pointer");
  return M;
}

}  // namespace state_detail

// Every element zero (a record as value-initialised, a pointer null).
inline constexpr state_detail::Zero kZero{};

#define KV_STATE_ROW(v, mark, reset)                                                   \
  StateField {                                                                           \
    #v, &(v), state_detail::Size<decltype(v)>(),                                         \
        state_detail::Checked<StateMark::mark, decltype(v)>(), reset,                   \
        state_detail::Getter<v>(), state_detail::Setter<v>(), state_detail::Reference<v>() \
  }
// A global reset to `start` (every element of an array alike; kZero for all zero).
#define KV_STATE(v, mark, start) KV_STATE_ROW(v, mark, [] { state_detail::Assign(v, start); })
// A global reset by a call (written as a statement).
#define KV_STATE_BY(v, mark, call) KV_STATE_ROW(v, mark, [] { call; })
// A global no reset here touches: loaded, allocated or made once (kProcess), or reset by a step
// of the table (say which in a comment).
#define KV_STATE_KEEP(v, mark) KV_STATE_ROW(v, mark, nullptr)
// A step: a routine run at this place of the reset, resetting what it owns.
#define KV_STATE_STEP(mark, call) \
  StateField { #call, nullptr, 0, StateMark::mark, [] { call; }, nullptr, nullptr, 0 }

// The same row with its place in the Var table.
constexpr StateField Saved(int32_t var, StateField row) {
  row.var = var;
  return row;
}

// Runs every row's reset rule, in row order.
void ResetStateRows(std::span<const StateField> rows);
// The same for the globals' rows (not the steps) whose mark is one of `marks`.
void ResetStateFields(std::span<const StateField> rows, std::initializer_list<StateMark> marks);
