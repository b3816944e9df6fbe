/*
 * Sets walking speeds from the character type table and keeps each team's doubly linked member
 * list. The links live in the records themselves and the head in TeamData, while OF2_TEAMLISTED in
 * flags2 tells whether a record is on a list, so that linking or unlinking twice does nothing. The
 * class lists are only described here, as pairs of link members.
 */
#include "world/characters.h"

#include <array>

#include "world/team_data.h"
#include "platform/balance.h"
#include "world/oppn.h"

namespace {

constexpr int32_t kTeamMemberTypes = 6;

// Gives null for a type outside the table, in which case the speed setters leave the speeds as
// they are.
const CharType* TypeOf(const OPPN* rec) {
  return rec->oppntype >= 0 && rec->oppntype < kCharTypeCount ? &CHARACTERS[rec->oppntype]
                                                              : nullptr;
}

bool OnTeamList(const OPPN* rec) {
  return rec->oppntype >= 0 && rec->oppntype < kTeamMemberTypes && rec->teamno >= 0 &&
         rec->teamno < kTeamRecords;
}

constexpr ClassList kUndesirables = {&OPPN::nextundes, &OPPN::prevundes};
// Filled in at compile time; a type without a row here keeps null links, which means that it joins
// no class list.
constexpr std::array<ClassList, kCharTypeCount> kClassLists = [] {
  std::array<ClassList, kCharTypeCount> rows{};
  rows[kCharWorker] = {&OPPN::nextworker, &OPPN::prevworker};
  rows[kCharFixer] = {&OPPN::nextfixer, &OPPN::prevfixer};
  rows[kCharGangster] = {&OPPN::nextgangster, &OPPN::prevgangster};
  for (int32_t t : {kCharBruto, kCharPriest, kCharSabot, kCharHoods, kCharHooker, kCharZombie})
    rows[static_cast<size_t>(t)] = kUndesirables;
  rows[kCharBrazier] = {&OPPN::nextbrazier, &OPPN::prevbrazier};
  return rows;
}();

}  // namespace

int32_t CountedType(int32_t type) {
  if (type == kCharCousin || type == kCharTenantF) return kCharTenantM;
  if (type == kCharChild2 || type == kCharChild3) return kCharChild1;
  return type;
}

ClassList ClassListOf(int32_t type) {
  return type >= 0 && type < kCharTypeCount ? kClassLists[static_cast<size_t>(type)] : ClassList{};
}

void SetMoveSpeed(OPPN* rec, int32_t speed, int32_t slowSpeed) {
  speed = speed < 1 ? 1 : speed;
  slowSpeed = slowSpeed < 1 ? 1 : slowSpeed;
  rec->movespeed = speed;
  rec->slowmovespeed = slowSpeed;
  // Speed 1 is counted as 2 here, giving a pause of 7 rather than 15; speed 4 gives 3. The clamp
  // above also rules out a division by zero.
  rec->intellicount = 16 / (speed == 1 ? 2 : speed) - 1;
}

void SetNormalSpeed(OPPN* rec) {
  if (const CharType* type = TypeOf(rec)) SetMoveSpeed(rec, type->normalSpeed, type->slowSpeed);
}

void SetFastSpeed(OPPN* rec) {
  if (const CharType* type = TypeOf(rec)) SetMoveSpeed(rec, type->fastSpeed, type->fastSpeed);
  rec->flags |= OF_FASTSPEED;
}

void LinkToTeam(OPPN* rec) {
  if (!OnTeamList(rec) || (rec->flags2 & OF2_TEAMLISTED)) return;
  TeamRecord& team = TeamData[rec->teamno];
  OPPN* first = team.members.get();
  rec->prevteam.set(nullptr);
  rec->nextteam.set(first);
  if (first) first->prevteam.set(rec);
  team.members.set(rec);
  rec->flags2 |= OF2_TEAMLISTED;
}

void UnlinkFromTeam(OPPN* rec) {
  // The list head is found through teamno, so a person must be unlinked before its team number
  // changes, and before its type leaves the member range.
  if (!OnTeamList(rec) || !(rec->flags2 & OF2_TEAMLISTED)) return;
  TeamRecord& team = TeamData[rec->teamno];
  OPPN* before = rec->prevteam.get();
  OPPN* after = rec->nextteam.get();
  if (before) before->nextteam.set(after);
  if (after) after->prevteam.set(before);
  // The head moves on only if this record was the first; the neighbours were joined above from
  // links read before they are cleared below.
  if (team.members == OppnRef{OppnNum + OppnSlot(rec)}) team.members.set(after);
  rec->nextteam.set(nullptr);
  rec->prevteam.set(nullptr);
  rec->flags2 &= ~OF2_TEAMLISTED;
}
