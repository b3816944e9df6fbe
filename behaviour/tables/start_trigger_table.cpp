// The start triggers of the levels, one row per trigger record in table order; the table's words
// are built from the rows at compile time.
#include <array>
#include <cstddef>
#include <iterator>

#include "behaviour/start_triggers.h"
#include "platform/balance.h"

namespace {

// Abode 0 marks an unused entry, which is what the default arguments of T rely on.
struct Quota {
  int32_t abode;  // house type kHouseHoods .. kHouseSabotr
  int32_t minimum;
  int32_t target;
};

struct Trigger {
  // Must not be negative: a negative level word ends the walk over the table.
  int32_t level;
  // The first word of a record, and so the one the walk compares with kTriggerMarker to see
  // whether a new level begins. A day equal to 0x12345 (74565) would be read as a marker.
  int32_t day;
  int32_t slot;
  int32_t workers, fixers, gangsters, wasters;
  int32_t mask;  // -1 every behaviour, 512 only NewFixer
  std::array<Quota, kTriggerQuotaTypes> quotas{};
  int32_t quotaCount = 0;
};

constexpr int32_t kAll = -1, kNewFixerOnly = 512;

constexpr Trigger T(int32_t level, int32_t day, int32_t slot, int32_t w, int32_t f, int32_t g,
                    int32_t wa, int32_t mask) {
  return {level, day, slot, w, f, g, wa, mask};
}
// The overload for rows with one to three quotas. Entries left at their default are dropped and
// the rest packed to the front, so quotaCount tells how many are real. The order of the quotas
// does not matter, as Build places each by its abode type.
constexpr Trigger T(int32_t level, int32_t day, int32_t slot, int32_t w, int32_t f, int32_t g,
                    int32_t wa, int32_t mask, Quota q1, Quota q2 = {}, Quota q3 = {}) {
  Trigger t{level, day, slot, w, f, g, wa, mask};
  for (const Quota& q : {q1, q2, q3})
    if (q.abode) t.quotas[static_cast<std::size_t>(t.quotaCount++)] = q;
  return t;
}
// The same start for each team slot: two Gangsters, two Wasters, every behaviour, and for all six
// abode types a minimum of 0 and a target of 1. It relies on the types being numbered
// consecutively from kHouseHoods.
constexpr Trigger Every(int32_t level, int32_t day, int32_t slot) {
  Trigger t{level, day, slot, 0, 0, 2, 2, kAll};
  for (int32_t i = 0; i < kTriggerQuotaTypes; ++i) t.quotas[static_cast<std::size_t>(i)] = {kHouseHoods + i, 0, 1};
  t.quotaCount = kTriggerQuotaTypes;
  return t;
}

// The arguments of these helpers are minimum, then target: Hoods(1, 3) asks for at least 1 and
// aims at 3.
constexpr Quota Hoods(int32_t m, int32_t t) { return {kHouseHoods, m, t}; }
constexpr Quota Priest(int32_t m, int32_t t) { return {kHousePriest, m, t}; }
constexpr Quota Ghost(int32_t m, int32_t t) { return {kHouseGhost, m, t}; }
constexpr Quota Hooker(int32_t m, int32_t t) { return {kHouseHooker, m, t}; }
constexpr Quota Nutter(int32_t m, int32_t t) { return {kHouseNutter, m, t}; }
constexpr Quota Sabotr(int32_t m, int32_t t) { return {kHouseSabotr, m, t}; }

// Rows of one level must stand together. A level that came back later would get a second marker,
// and FindLevelTriggers stops at the first, so the later rows would not be found. Within a level
// the days never fall, as in level 28: 1, 1, 360, 720, 1080, 1440.
constexpr Trigger kRows[] = {
    T(4, 10, 2, 2, 0, 0, 0, kAll),
    T(5, 1, 3, 6, 2, 1, 0, kAll, Hoods(1, 3), Nutter(1, 3)),
    T(6, 1, 0, 0, 0, 0, 2, kAll),
    T(7, 1, 3, 3, 0, 0, 0, kAll),
    T(9, 1, 3, 4, 1, 1, 0, kAll, Hoods(1, 3)),
    T(10, 1, 2, 0, 0, 0, 0, kAll),
    T(10, 1, 3, 0, 0, 0, 0, kNewFixerOnly),
    T(11, 1, 2, 0, 0, 0, 0, kAll),
    T(11, 1, 3, 0, 0, 0, 0, kNewFixerOnly),
    T(12, 1, 2, 0, 0, 0, 0, kAll),
    T(12, 1, 3, 0, 0, 0, 0, kNewFixerOnly),
    T(13, 1, 2, 0, 0, 0, 0, kAll, Hoods(1, 3)),
    T(13, 1, 3, 0, 0, 0, 0, kNewFixerOnly),
    T(14, 1, 2, 0, 0, 0, 0, kAll, Hoods(1, 3)),
    T(14, 1, 3, 0, 0, 0, 0, kAll, Sabotr(1, 1)),
    T(15, 1, 3, 0, 0, 0, 0, kAll, Sabotr(0, 3)),
    T(16, 1, 3, 0, 0, 0, 0, kAll, Hooker(1, 3), Sabotr(0, 3)),
    T(17, 1, 3, 0, 0, 0, 0, kAll, Hooker(1, 3), Sabotr(0, 3)),
    T(18, 1, 3, 0, 0, 0, 0, kAll, Hooker(1, 3), Sabotr(0, 3)),
    T(19, 1, 3, 0, 0, 0, 0, kAll, Hooker(1, 3), Sabotr(0, 3)),
    T(20, 1, 4, 0, 2, 2, 0, kAll, Priest(1, 3), Ghost(1, 3)),
    T(21, 1, 4, 0, 2, 2, 0, kAll, Priest(1, 3), Ghost(1, 3)),
    T(22, 1, 4, 0, 2, 2, 0, kAll, Priest(1, 3), Ghost(1, 3)),
    T(22, 360, 4, 0, 0, 1, 0, kAll),
    T(22, 720, 4, 0, 0, 1, 0, kAll),
    T(22, 1080, 4, 0, 0, 1, 0, kAll),
    T(22, 1440, 4, 0, 0, 1, 0, kAll),
    T(23, 1, 4, 0, 2, 2, 0, kAll, Priest(1, 3), Ghost(1, 3)),
    T(24, 1, 4, 0, 2, 2, 0, kAll, Priest(1, 3), Ghost(1, 3)),
    T(25, 1, 4, 0, 0, 0, 0, kAll, Hooker(3, 5), Nutter(1, 2), Sabotr(0, 2)),
    T(26, 1, 4, 0, 0, 0, 0, kAll, Hooker(3, 5), Nutter(1, 2), Sabotr(0, 2)),
    T(27, 1, 4, 0, 0, 0, 0, kAll, Hooker(3, 5), Nutter(1, 2), Sabotr(0, 2)),
    T(28, 1, 2, 0, 0, 3, 0, kAll),
    T(28, 1, 4, 0, 0, 0, 0, kAll, Hooker(3, 5), Nutter(1, 2), Sabotr(0, 2)),
    T(28, 360, 2, 0, 0, 1, 0, kAll),
    T(28, 720, 2, 0, 0, 1, 0, kAll),
    T(28, 1080, 2, 0, 0, 1, 0, kAll),
    T(28, 1440, 2, 0, 0, 1, 0, kAll),
    Every(31, 1, 1), Every(31, 5, 2), Every(31, 10, 3), Every(31, 15, 4),
    Every(32, 1, 1), Every(32, 5, 2), Every(32, 10, 3), Every(32, 15, 4),
    Every(33, 1, 1), Every(33, 5, 2), Every(33, 10, 3), Every(33, 15, 4),
    Every(34, 1, 1), Every(34, 5, 2), Every(34, 10, 3), Every(34, 15, 4),
    Every(35, 1, 1), Every(35, 5, 2), Every(35, 10, 3), Every(35, 15, 4),
};
constexpr std::size_t kRecords = std::size(kRows);
// Adding or removing a row means changing this count and the word total asserted below.
static_assert(kRecords == 58);

// Counts changes of level between neighbouring rows, the same test by which Build writes a marker;
// the two must agree or the array size is wrong.
constexpr std::size_t CountLevels() {
  std::size_t levels = 0;
  for (std::size_t i = 0; i < kRecords; ++i)
    if (i == 0 || kRows[i].level != kRows[i - 1].level) ++levels;
  return levels;
}
// Two words for each level and two for the end, plus the records: 2 * (29 + 1) + 58 * 23 = 60 +
// 1334 = 1394.
constexpr std::size_t kWords = 2 * (CountLevels() + 1) + kRecords * kTriggerWords;

// Traced from the start: words 0 and 1 are the marker and level 4, its single record fills 2 to
// 24, and the marker of level 5 follows at 25. That level's record begins at 27, so its Hoods(1,
// 3) lands at offset 9, in words 36 and 37.
constexpr std::array<int32_t, kWords> Build() {
  std::array<int32_t, kWords> w{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kRecords; ++i) {
    const Trigger& t = kRows[i];
    if (i == 0 || t.level != kRows[i - 1].level) {
      w[at++] = kTriggerMarker;
      w[at++] = t.level;
    }
    // Nine words in the order of TriggerWord; the third is the unused one and the last names no
    // function. With the seven pairs below they make the 23 words of kTriggerWords.
    const int32_t head[] = {t.day, t.slot, -1, t.workers, t.fixers, t.gangsters, t.wasters, t.mask, 0};
    for (int32_t v : head) w[at++] = v;
    // One turn more than there are abode types: it writes the closing pair that no record uses,
    // which stays -1 because the test below keeps quotas out of it.
    for (int32_t q = 0; q < kTriggerQuotaTypes + 1; ++q) {
      // Each pair starts as -1, which leaves that abode type alone, and is overwritten only if the
      // row has a quota for it.
      w[at] = w[at + 1] = -1;
      for (int32_t k = 0; k < t.quotaCount; ++k)
        if (q < kTriggerQuotaTypes && t.quotas[static_cast<std::size_t>(k)].abode == kHouseHoods + q) {
          w[at] = t.quotas[static_cast<std::size_t>(k)].minimum;
          w[at + 1] = t.quotas[static_cast<std::size_t>(k)].target;
        }
      at += 2;
    }
  }
  w[at++] = kTriggerMarker;
  w[at++] = -1;
  return w;
}

// Evaluated by the compiler, so a write past the end in Build would stop the build instead of
// corrupting memory.
constexpr std::array<int32_t, kWords> kTable = Build();
static_assert(kTable.size() == 1394);  // 29 levels, 58 records, the end

}  // namespace

// Points into a constant with static storage, so the table is ready before any start-up code runs
// and stays valid for the whole program.
const int32_t* const StartTriggerTable = kTable.data();
const int32_t StartTriggerTableWords = static_cast<int32_t>(kWords);
