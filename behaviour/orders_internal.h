// What the orders to people share: their references, the person lists and the flags they test.
#pragma once

#include <cstdint>

#include "world/command_refs.h"
#include "world/command_words.h"
#include "world/houses.h"
#include "world/oppn.h"

constexpr uint32_t OF_FIGHTS = 0x2;
constexpr uint32_t OF_TAKESORDERS = 0x80;
constexpr uint32_t OF_ORDERCLASS = 0x8000;  // takes houses over and guards front gardens
constexpr uint32_t OF2_TARGETGIVEN = 0x8;   // an undesirable took its target
constexpr int32_t kHouseFromType = 0x2000000;

constexpr uint16_t kNoHouse = 0xFFFF;

// A person named by slot and id: a character, never a list's sentinel or an animation object;
// none when stale.
inline OPPN* CommandPerson(uint16_t slot, uint16_t id) {
  OPPN* p = CommandOppn(slot, id);
  return p && p->oppntype >= 0 && p->oppntype < kDummyType ? p : nullptr;
}
// A person given as index then id from word `at`.
inline OPPN* OrderPerson(const CommandWords& w, int32_t at) {
  return CommandPerson(w[at], w[at + 1]);
}
// The same, alive: a dead person takes no order.
inline OPPN* OrderLivePerson(const CommandWords& w, int32_t at) {
  OPPN* p = OrderPerson(w, at);
  return p && p->htk != 0 ? p : nullptr;
}
// The same, and taking orders.
inline OPPN* OrderTaker(const CommandWords& w, int32_t at) {
  OPPN* p = OrderLivePerson(w, at);
  return p && (p->flags & OF_TAKESORDERS) ? p : nullptr;
}
// A house given as index then id; none when stale.
inline HOUSE* OrderHouse(const CommandWords& w, int32_t at) {
  return CommandHouse(w[at], w[at + 1]);
}
// The same, not dying.
inline HOUSE* OrderStandingHouse(const CommandWords& w, int32_t at) {
  return CommandStandingHouse(w[at], w[at + 1]);
}

// Calls fn(person or none) for each (id, index) pair from word `at` up to the id of 0 or the
// end of the words.
template <typename Fn>
void ForEachListed(const CommandWords& w, int32_t at, Fn fn) {
  for (; at + 1 < w.count && w[at] != 0; at += 2) fn(CommandPerson(w[at + 1], w[at]));
}
