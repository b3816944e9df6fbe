// The field table of the object record: one row per field (fields sharing an offset are one
// row, named by their first name). Per-machine rows: the main and creation-order links, which
// also thread local records, the last drawn rectangle and the selection flag.
#include "world/oppn_fields.h"

#include <array>

#include "world/oppn.h"

namespace {

// The third argument is true for a field each machine keeps for itself. Six rows have it: next,
// prev, orignext, origprev, pRegion and sqf_selected. The other list links, such as nextchar or
// nextteam, are false and so count as common to the machines. KV_FIELD is given no reference kind,
// yet each row carries one in ref, which the two functions below read.
constexpr FieldDesc kRows[] = {
    KV_FIELD(OPPN, next, true),
    KV_FIELD(OPPN, prev, true),
    KV_FIELD(OPPN, orignext, true),
    KV_FIELD(OPPN, origprev, true),
    KV_FIELD(OPPN, nextchar, false),
    KV_FIELD(OPPN, prevchar, false),
    KV_FIELD(OPPN, nextfixer, false),
    KV_FIELD(OPPN, prevfixer, false),
    KV_FIELD(OPPN, nextworker, false),
    KV_FIELD(OPPN, prevworker, false),
    KV_FIELD(OPPN, nextgangster, false),
    KV_FIELD(OPPN, prevgangster, false),
    KV_FIELD(OPPN, nextundes, false),
    KV_FIELD(OPPN, prevundes, false),
    KV_FIELD(OPPN, nextteam, false),
    KV_FIELD(OPPN, prevteam, false),
    KV_FIELD(OPPN, nextbrazier, false),
    KV_FIELD(OPPN, prevbrazier, false),
    KV_FIELD(OPPN, destOppn, false),
    KV_FIELD(OPPN, aggressor, false),
    KV_FIELD(OPPN, numaggressors, false),
    KV_FIELD(OPPN, destSite, false),
    KV_FIELD(OPPN, currSite, false),
    KV_FIELD(OPPN, owner, false),
    KV_FIELD(OPPN, targetSite, false),
    KV_FIELD(OPPN, targetOppn, false),
    KV_FIELD(OPPN, leader, false),
    KV_FIELD(OPPN, worker, false),
    KV_FIELD(OPPN, id, false),
    KV_FIELD(OPPN, flags, false),
    KV_FIELD(OPPN, flags2, false),
    KV_FIELD(OPPN, oppntype, false),
    KV_FIELD(OPPN, teamno, false),
    KV_FIELD(OPPN, oppnmesstoken, false),
    KV_FIELD(OPPN, tool, false),
    KV_FIELD(OPPN, experience, false),
    KV_FIELD(OPPN, birthdate, false),
    KV_FIELD(OPPN, task, false),
    KV_FIELD(OPPN, taskcount, false),
    KV_FIELD(OPPN, action, false),
    KV_FIELD(OPPN, subaction, false),
    KV_FIELD(OPPN, repSubaction, false),
    KV_FIELD(OPPN, subcount, false),
    KV_FIELD(OPPN, activity, false),
    KV_FIELD(OPPN, activitycount, false),
    KV_FIELD(OPPN, DestnX, false),
    KV_FIELD(OPPN, DestnY, false),
    KV_FIELD(OPPN, saDestX, false),
    KV_FIELD(OPPN, saDestY, false),
    KV_FIELD(OPPN, NextDestX, false),
    KV_FIELD(OPPN, NextDestY, false),
    KV_FIELD(OPPN, subactionList, false),
    KV_FIELD(OPPN, subactionLoop, false),
    KV_FIELD(OPPN, fetchNext, false),
    KV_FIELD(OPPN, newSubaction, false),
    KV_FIELD(OPPN, stopRange, false),
    KV_FIELD(OPPN, count, false),
    KV_FIELD(OPPN, movespeed, false),
    KV_FIELD(OPPN, slowmovespeed, false),
    KV_FIELD(OPPN, intellicount, false),
    KV_FIELD(OPPN, infostr, false),
    KV_FIELD(OPPN, blkxpos, false),
    KV_FIELD(OPPN, blkypos, false),
    KV_FIELD(OPPN, forename, false),
    KV_FIELD(OPPN, surname, false),
    KV_FIELD(OPPN, lasttime, false),
    KV_FIELD(OPPN, objcarried, false),
    KV_FIELD(OPPN, numcarried, false),
    KV_FIELD(OPPN, cadettype, false),
    KV_FIELD(OPPN, aivar, false),
    KV_FIELD(OPPN, savdestOppn, false),
    KV_FIELD(OPPN, savdestSite, false),
    KV_FIELD(OPPN, savtargetOppn, false),
    KV_FIELD(OPPN, savtargetSite, false),
    KV_FIELD(OPPN, savsubactionLoop, false),
    KV_FIELD(OPPN, savtask, false),
    KV_FIELD(OPPN, savtaskcount, false),
    KV_FIELD(OPPN, savDestnX, false),
    KV_FIELD(OPPN, savDestnY, false),
    KV_FIELD(OPPN, savstopRange, false),
    KV_FIELD(OPPN, savNextDestX, false),
    KV_FIELD(OPPN, savNextDestY, false),
    KV_FIELD(OPPN, main_prg, false),
    KV_FIELD(OPPN, destructor_prg, false),
    KV_FIELD(OPPN, xpos, false),
    KV_FIELD(OPPN, ypos, false),
    KV_FIELD(OPPN, xadjust, false),
    KV_FIELD(OPPN, yadjust, false),
    KV_FIELD(OPPN, zadjust, false),
    KV_FIELD(OPPN, htk, false),
    KV_FIELD(OPPN, scalevolume, false),
    KV_FIELD(OPPN, force, false),
    KV_FIELD(OPPN, gfx, false),
    KV_FIELD(OPPN, scrnx, false),
    KV_FIELD(OPPN, scrny, false),
    KV_FIELD(OPPN, frameno, false),
    KV_FIELD(OPPN, teamremap, false),
    KV_FIELD(OPPN, specialaction, false),
    KV_FIELD(OPPN, seq_ptr, false),
    KV_FIELD(OPPN, seq_start, false),
    KV_FIELD(OPPN, seq_repeats, false),
    KV_FIELD(OPPN, seq_reploop, false),
    KV_FIELD(OPPN, mov_ptr, false),
    KV_FIELD(OPPN, mov_start, false),
    KV_FIELD(OPPN, mov_repeats, false),
    KV_FIELD(OPPN, mov_reploop, false),
    KV_FIELD(OPPN, direction, false),
    KV_FIELD(OPPN, invisibility, false),
    KV_FIELD(OPPN, lastrecoiltime, false),
    KV_FIELD(OPPN, pRegion, true),
    KV_FIELD(OPPN, groups, false),
    KV_FIELD(OPPN, sqf_waiting, false),
    KV_FIELD(OPPN, sqf_interrupted, false),
    KV_FIELD(OPPN, sqf_noresponse, false),
    KV_FIELD(OPPN, sqf_noflip, false),
    KV_FIELD(OPPN, sqf_noint, false),
    KV_FIELD(OPPN, sqf_lives, false),
    KV_FIELD(OPPN, sqf_move, false),
    KV_FIELD(OPPN, sqf_update, false),
    KV_FIELD(OPPN, sqf_inhouse, false),
    KV_FIELD(OPPN, sqf_newcaps, false),
    KV_FIELD(OPPN, sqf_recoil, false),
    KV_FIELD(OPPN, sqf_hostile, false),
    KV_FIELD(OPPN, sqf_gp0, false),
    KV_FIELD(OPPN, sqf_selected, true),
    KV_FIELD(OPPN, sqf_trigger, false),
    KV_FIELD(OPPN, sqf_active, false),
    KV_FIELD(OPPN, sqf_destmoved, false),
    KV_FIELD(OPPN, recoildirn, false),
    KV_FIELD(OPPN, unused2, false),
    KV_FIELD(OPPN, unused3, false),
};
// Evaluated by the compiler against the size of the whole record, so a change to OPPN that the
// rows no longer match stops the build here.
static_assert(FieldsCover(kRows, sizeof(OPPN)));

// Builds the pointer-field list from the rows: the byte offset of each reference field, in row
// order, closed by -1. Reference rows at offsets 0, 4 and 12 with a plain field at 8 would give 0,
// 4, 12, -1. Because the list is derived, a new reference field needs a row and a matching
// kOppnRefFields, but no second list to edit.
constexpr std::array<int32_t, kOppnRefFields + 1> PtrOffsets() {
  // One slot more than there are references, for the end mark. The braces zero the array, so no
  // slot is left without a value.
  std::array<int32_t, kOppnRefFields + 1> out{};
  int n = 0;
  // Plain fields are skipped, and n moves on only when an offset is stored, which keeps the list
  // free of gaps. More references than slots would index past the array, which the compiler
  // rejects when it evaluates this for a constant.
  for (const FieldDesc& f : kRows)
    if (f.ref != RefKind::None) out[n++] = f.offset;
  // The end mark is -1 because 0 is a valid offset, that of a record's first field. After the loop
  // n is the number of references, so the mark lands right behind the last one.
  out[n] = -1;
  return out;
}

// Counts the rows that PtrOffsets would store; both use the same test on ref and have to keep
// doing so.
constexpr int CountRefs() {
  int n = 0;
  // The comparison gives a bool, which adds 1 for a reference and 0 for a plain field.
  for (const FieldDesc& f : kRows) n += f.ref != RefKind::None;
  return n;
}
// Ties the constant that sizes the list to the table. With too large a constant, -1 would be
// followed by unused zero slots; with too small a one, the offsets and the end mark would not fit.
static_assert(CountRefs() == kOppnRefFields);

}  // namespace

// Exposes the rows as a view without copying them.
const std::span<const FieldDesc> OppnFields{kRows};

// The initialiser is a constant expression, so the list is complete before any run-time
// initialiser can read it. The extern gives the const array external linkage, which a const at
// namespace scope does not have by default.
extern const std::array<int32_t, kOppnRefFields + 1> OppnPtrFields = PtrOffsets();
