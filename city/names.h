// The names of characters and tenant families: the built-in lists, runs of name texts in which a
// null entry ends a group (the first entry of each list is the empty name), and picking and
// finding names in them.
#pragma once

#include <cstdint>

constexpr int32_t kForenameGroups = 13;
constexpr int32_t kSurnameGroups = 14;
extern const char* const ForenameTable[];
extern const char* const SurnameTable[];
extern const int32_t ForenameTableSize;  // entries, the group ends included
extern const int32_t SurnameTableSize;

// Per name list (0 forenames, 1 surnames) the position of the first name of each group; start-up
// fills it.
constexpr int32_t kNameGroupEntries = 14;
extern int32_t NameGroupStart[2][kNameGroupEntries];

// Writes the position of the first name of each group of `list` into `starts`: `groups` groups,
// each ended by a null entry, and one more entry just past the last group when `entries` asks
// for more than `groups`.
void BuildNameGroups(const char* const* list, int32_t groups, int32_t* starts, int32_t entries);

// Random names of `group` (SyncRandom), drawn again until both together have fewer than 16
// characters; a null pointer skips that name. An empty group is fatal ("Insuff fnames = " or
// "Insuff snames = " and the group).
void PickCharName(int32_t group, int32_t* forename, int32_t* surname);
// The indexes of the given names, looked up in the whole list without regard to case; a name not
// found is fatal. A null text or pointer skips that name.
void FindCharName(const char* ftext, const char* stext, int32_t* forename, int32_t* surname);
// The text of a name index; the empty name for an index outside the list or on a group's end.
const char* ForenameText(int32_t forename);
const char* SurnameText(int32_t surname);
