// Picking and finding the names of characters and tenant families.
#include "city/names.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/errors.h"
#include "platform/random.h"

int32_t NameGroupStart[2][kNameGroupEntries];

namespace {

constexpr size_t kMaxPairLength = 16;  // the two names together stay below it
constexpr int32_t kMaxPairDraws = 1000;

// Bundles a name table with its group starts and error prefix, so the functions below serve
// forenames and surnames alike.
struct NameList {
  const char* const* names;
  int32_t size;
  int32_t groups;
  const int32_t* starts;
  const char* insufficient;
};

NameList Forenames() {
  return {ForenameTable, ForenameTableSize, kForenameGroups, NameGroupStart[0], "Insuff fnames = "};
}
NameList Surnames() {
  return {SurnameTable, SurnameTableSize, kSurnameGroups, NameGroupStart[1], "Insuff snames = "};
}

[[noreturn]] void GroupFatal(const char* prefix, int32_t group) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(group));
  FatalErrorWith(prefix, number);
}

// A random name of the group, fatal when it has none.
int32_t PickFrom(const NameList& list, int32_t group) {
  // Both the list's own group count and the size of the starts array bound the group. Group 13 is
  // therefore good for surnames but fatal for forenames, which have 13 groups.
  if (group < 0 || group >= list.groups || group >= kNameGroupEntries)
    GroupFatal(list.insufficient, group);
  // The group runs from here to the next null entry or the end of the table. The result is a
  // position in the whole list, not within the group.
  const int32_t start = list.starts[group];
  int32_t n = 0;
  while (start + n < list.size && list.names[start + n]) ++n;
  if (n == 0) GroupFatal(list.insufficient, group);
  return start + static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(n)));
}

// A name that is not wanted has a null index and counts as length 0.
size_t Length(const NameList& list, const int32_t* index) {
  return index ? std::strlen(list.names[*index]) : 0;
}

const char* TextOf(const NameList& list, int32_t index) {
  if (index < 0 || index >= list.size || !list.names[index]) return "";
  return list.names[index];
}

// The first match in the list wins, so a name that stands in several groups gives the index of the
// earliest. Without a match the index is left untouched.
bool Find(const NameList& list, const char* text, int32_t* index) {
  for (int32_t i = 0; i < list.size; ++i)
    if (list.names[i] && strcasecmp(list.names[i], text) == 0) {
      *index = i;
      return true;
    }
  return false;
}

[[noreturn]] void NotFound(const char* format, const char* f, const char* s) {
  char text[160];
  // A skipped name may be null here, and the format needs a string for both.
  std::snprintf(text, sizeof text, format, f ? f : "", s ? s : "");
  FatalErrorWith("", text);
}

}  // namespace

// The list A, B, null, C, null with 2 groups and 3 entries gives the starts 0, 3, 5.
void BuildNameGroups(const char* const* list, int32_t groups, int32_t* starts, int32_t entries) {
  int32_t position = 0;
  for (int32_t g = 0; g < entries; ++g) {
    starts[g] = position;
    // The last entry asked for is not scanned, and entries beyond the groups repeat the position
    // after the final null, so the list is not read past its groups.
    if (g < groups && g + 1 < entries) {
      while (list[position]) ++position;
      ++position;
    }
  }
}

void PickCharName(int32_t group, int32_t* forename, int32_t* surname) {
  const NameList fl = Forenames(), sl = Surnames();
  // Both names are drawn afresh each time, and every draw takes new numbers from SyncRandom.
  // Lengths 7 and 8 are accepted, 8 and 8 are drawn again; the limit stops a group with no short
  // pair from looping forever.
  for (int32_t draw = 0; draw < kMaxPairDraws; ++draw) {
    if (forename) *forename = PickFrom(fl, group);
    if (surname) *surname = PickFrom(sl, group);
    if (Length(fl, forename) + Length(sl, surname) < kMaxPairLength) return;
  }
  GroupFatal("No name pair under 16 characters in group ", group);
}

void FindCharName(const char* ftext, const char* stext, int32_t* forename, int32_t* surname) {
  if (ftext && forename && !Find(Forenames(), ftext, forename))
    NotFound("Unable to find forename of '%s %s'", ftext, stext);
  if (stext && surname && !Find(Surnames(), stext, surname))
    NotFound("Unable to find surname of '%s %s'", ftext, stext);
}

const char* ForenameText(int32_t forename) { return TextOf(Forenames(), forename); }
const char* SurnameText(int32_t surname) { return TextOf(Surnames(), surname); }
