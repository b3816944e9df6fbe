// The shape of the built-in image: a label for every table cell and named entry, filled in by the
// image's source, and the same tables resolved to stream references once the image is finished.
#pragma once

#include <bit>
#include <cstdint>

#include "world/programs.h"
#include "world/script/image_builder.h"
#include "world/script_image.h"
#include "world/scripts.h"

namespace seqsrc {

using seqasm::ImageBuilder;
using seqasm::Label;

// Which action codes have a stream, per character type: bit a set = action a.
constexpr uint32_t Actions(int first, int last) {
  // Both ends are included: Actions(2, 4) sets bits 2, 3 and 4, which is 28. When first is greater
  // than last the loop does not run and the mask is 0. Action codes must stay below 32, because
  // the mask is a uint32_t and a wider shift is undefined.
  uint32_t mask = 0;
  for (int a = first; a <= last; ++a) mask |= 1u << a;
  return mask;
}
constexpr uint32_t Action(int a) { return 1u << a; }

struct CoverageRow {
  int32_t type;
  const char* name;
  uint32_t actions;
};

// ResolveTables indexes this table by type and holds the image's source to it in both directions,
// so a new action needs its bit here, a label in actionAnim and a new total in the assert below.
// Types 23 and 27 have an empty mask: a label set for either stops the build.
constexpr CoverageRow kActionCoverage[kAnimTypes] = {
    {0, "Worker", Actions(actWalk, actDance) | Action(actHeldUp) | Action(actHeavyStroke)},
    {1, "Fixer", Actions(actWalk, actDance) | Action(actHeldUp) | Action(actHeavyStroke)},
    {2, "Gangster", Actions(actWalk, actDance) | Action(actBeatOnDoor)},
    {3, "Cousin", Actions(actWalk, actDance) | Action(actPause)},
    {4, "TenantM", Actions(actWalk, actDance) | Action(actPause)},
    {5, "TenantF", Actions(actWalk, actDance) | Action(actPause)},
    {6, "Child1", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {7, "Child2", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {8, "Child3", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {9, "Bruto", Actions(actWalk, actDance) | Action(actHeldUp) | Action(actHeavyStroke)},
    {10, "Priest", Actions(actWalk, actDance) | Action(actBeatOnDoor)},
    {11, "Sabot", Actions(actWalk, actDance)},
    {12, "Ghost", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {13, "Hoods", Actions(actWalk, actDance)},
    {14, "Hooker", Actions(actWalk, actDance)},
    {15, "Zombie", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {16, "Police", Actions(actWalk, actDance) | Action(actBeatOnDoor) | Action(actHeldUp)},
    {17, "Cockroach", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {18, "Dog", Actions(actWalk, actDance)},
    {19, "Delivery", Actions(actWalk, actKnockedOut2) | Action(actDance)},
    {20, "TenantM2", Actions(actWalk, actDance) | Action(actHeldUp)},
    {21, "TenantF2", Actions(actWalk, actDance) | Action(actHeldUp)},
    {22, "Brazier", Actions(actDie, actDie2)},
    {23, "Bomb", 0},
    {24, "Waster", Actions(actWalk, actDance) | Action(actPause)},
    {25, "Beacon", Actions(actDie, actDie2)},
    {26, "Bribe", Actions(actDie, actDie2)},
    {27, "Dummy", 0},
};

// Counts mask bits, so an action named twice in one row, say by a range and again by Action,
// counts once.
constexpr int CoveredEntries() {
  int n = 0;
  for (const CoverageRow& row : kActionCoverage) n += std::popcount(row.actions);
  return n;
}
static_assert(CoveredEntries() == 445);

constexpr bool CoverageRowsInOrder() {
  // A row left out at the end is zero-filled, and its type 0 then differs from its index, so a
  // short table fails here just as a misplaced row does.
  for (int t = 0; t < kAnimTypes; ++t)
    if (kActionCoverage[t].type != t) return false;
  return true;
}
static_assert(CoverageRowsInOrder());

struct SpawnLabels {
  Label anim;
  Label mov;
  // PRG_Rows serves as the unset mark; ResolveTables rejects a row that still holds it.
  ProgramRow program = PRG_Rows;  // unset
};

// Filled in by the image's source.
struct ImageLabels {
  Label actionAnim[kAnimTypes][kActionCodes];
  Label toolAnim[kAnimTools][kToolStreams];
  SpawnLabels spawn[kSpawnRecs];
  // Also read while the image is being assembled: seqKidnapCarried and seqCurrentMarker take their
  // movement streams from here. The movement streams must therefore be emitted first, since a
  // default label fails as an operand.
  Label entries[SE_Count];
  Label houseBlow[kHouseBlowEffects];
  Label houseDestroy[kHouseDestroyEffects];
  Label whirl[kWhirlEffects];
  // Cells may share one label: rows 8 and 17 both hold the shotgun stream.
  Label knockBack[kToolRows];
  Label houseAnim[kHouseTypes];
};

// The same, as stream references into the finished image.
struct ImageTables {
  SeqRef actionAnim[kAnimTypes][kActionCodes];
  SeqRef toolAnim[kAnimTools][kToolStreams];
  SpawnRec spawn[kSpawnRecs];
  SeqRef entries[SE_Count];
  SeqRef houseBlow[kHouseBlowEffects];
  SeqRef houseDestroy[kHouseDestroyEffects];
  SeqRef whirl[kWhirlEffects];
  SeqRef knockBack[kToolRows];
  SeqRef houseAnim[kHouseTypes];
};

// Resolves every label and checks that the source filled what the tables must hold: exactly the
// covered action entries, every tool cell, every spawn row (a movement stream in row 4 only),
// every named entry, the effect tables and a knock-back stream for every tool.
constexpr ImageTables ResolveTables(const ImageBuilder& b, const ImageLabels& l) {
  // The builder must be finished first, because Ref of a set label throws before Finish.
  ImageTables t{};
  for (int type = 0; type < kAnimTypes; ++type)
    for (int a = 0; a < kActionCodes; ++a) {
      bool covered = (kActionCoverage[type].actions >> a) & 1u;
      // Compares both ways: a covered action without a label fails, and so does a label for an
      // action outside the mask.
      if (covered != l.actionAnim[type][a].IsSet())
        seqasm::BuildFailed("action table entry set where it must not be, or missing");
      // An uncovered cell holds the default label, which resolves to SeqRef{0}, no stream.
      t.actionAnim[type][a] = b.Ref(l.actionAnim[type][a]);
    }
  for (int tool = 0; tool < kAnimTools; ++tool)
    for (int c = 0; c < kToolStreams; ++c) {
      if (!l.toolAnim[tool][c].IsSet()) seqasm::BuildFailed("tool table entry missing");
      t.toolAnim[tool][c] = b.Ref(l.toolAnim[tool][c]);
    }
  for (int row = 0; row < kSpawnRecs; ++row) {
    const SpawnLabels& s = l.spawn[row];
    if (!s.anim.IsSet() || s.program == PRG_Rows) seqasm::BuildFailed("spawn row incomplete");
    if (s.mov.IsSet() != (row == 4)) seqasm::BuildFailed("movement stream in the wrong spawn row");
    // Outside row 4 the movement reference is SeqRef{0}. The program is stored as a tagged row
    // number: row 3 becomes CNV_PRG_START + 3.
    t.spawn[row] = SpawnRec{b.Ref(s.anim), b.Ref(s.mov),
                            ProgramRef{CNV_PRG_START + static_cast<uint32_t>(s.program)}};
  }
  for (int e = 0; e < SE_Count; ++e) {
    if (!l.entries[e].IsSet()) seqasm::BuildFailed("named entry missing");
    t.entries[e] = b.Ref(l.entries[e]);
  }
  for (int i = 0; i < kHouseBlowEffects; ++i) t.houseBlow[i] = b.Ref(l.houseBlow[i]);
  for (int i = 0; i < kHouseDestroyEffects; ++i) t.houseDestroy[i] = b.Ref(l.houseDestroy[i]);
  for (int i = 0; i < kWhirlEffects; ++i) t.whirl[i] = b.Ref(l.whirl[i]);
  // These tables are tested after resolving, as a label never set comes back from Ref without an
  // error. The bound on i keeps the whirl index inside its own table when that is the shorter one.
  for (int i = 0; i < kHouseBlowEffects; ++i)
    if (!t.houseBlow[i] || (i < kWhirlEffects && !t.whirl[i]))
      seqasm::BuildFailed("effect missing");
  for (int i = 0; i < kHouseDestroyEffects; ++i)
    if (!t.houseDestroy[i]) seqasm::BuildFailed("effect missing");
  for (int tool = 0; tool < kToolRows; ++tool) {
    if (!l.knockBack[tool].IsSet()) seqasm::BuildFailed("knock-back stream missing");
    t.knockBack[tool] = b.Ref(l.knockBack[tool]);
  }
  // Not checked: a house type without a label gets SeqRef{0} and does not stop the build.
  for (int h = 0; h < kHouseTypes; ++h) t.houseAnim[h] = b.Ref(l.houseAnim[h]);
  return t;
}

}  // namespace seqsrc
