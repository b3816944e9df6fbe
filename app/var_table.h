// The Var table: the seventy named game variables that saved games store, one 32-bit value each,
// by position. Three rows are record pointers; their value is the record's saved reference.
#pragma once

#include <array>
#include <cstdint>

struct VarEntry {
  const void* address;  // the variable itself
  int32_t isPointer;    // 1: a record pointer, stored as its reference
  const char* name;
  int32_t (*get)();         // the value as saved games store it
  void (*set)(int32_t value);  // puts a stored value back (a reference is resolved)
};

constexpr int32_t kVarCount = 70;
// The rows in their saved order, then a row that is all zero. Filled from the owners' field
// tables as the program starts; a place no row fills stays all zero.
extern const std::array<VarEntry, kVarCount + 1> Var;
