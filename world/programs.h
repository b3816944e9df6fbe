// The program table: every program and destructor an object record can run, in binding row
// order (saved games store a row as CNV_PRG_START + row).
//
// A program takes the record and returns 0; only KillBuffer_prg returns nonzero, the record
// having been freed. A destructor takes the record and a set of parts (DP_SITE, DP_TEAM,
// DP_LISTS).
#pragma once

#include <array>
#include <cstdint>

#include "world/refs.h"

enum ProgramRow : uint32_t {
  PRG_DESTR_Kill_Council,
  PRG_DESTR_Kill_Character,
  PRG_DESTR_Kill_Police,
  PRG_DESTR_Kill_Tenant,
  PRG_DESTR_Kill_Delivery,
  PRG_DESTR_Kill_Undes,
  PRG_DESTR_Kill_Child,
  PRG_DESTR_Kill_House,
  PRG_DESTR_Earthquake,
  PRG_DESTR_Kill_Zeppelin,
  PRG_DESTR_Kill_Cockroach,
  PRG_DESTR_Kill_Dog,
  PRG_Animate_prg,
  PRG_AnimHouse_prg,
  PRG_AnimHseObj_prg,
  PRG_Bomb_prg,
  PRG_Cage_prg,
  PRG_Cursor_prg,
  PRG_Dummy_prg,
  PRG_Fireball_prg,
  PRG_Flames_prg,
  PRG_Gunk_prg,
  PRG_Highlight_prg,
  PRG_Intelligence_prg,
  PRG_KillBuffer_prg,
  PRG_Object_prg,
  PRG_Pointer_prg,
  PRG_Projectile_prg,
  PRG_Shrapnel_prg,
  PRG_SimpleIcon_prg,
  PRG_Spirit_prg,
  PRG_SoundSeq_prg,
  PRG_Text_prg,
  PRG_Winch_prg,
  PRG_Zeppelin_prg,
  PRG_Rows,
};
static_assert(PRG_Rows == kProgramRows);

using ProgramFn = int32_t (*)(OPPN* rec);
using DestructorFn = void (*)(OPPN* rec, int32_t parts);

// One row: exactly one of program and destructor is set; the table ends with a row of nulls.
struct ProgramEntry {
  ProgramRow row;
  ProgramFn program;
  DestructorFn destructor;
  const char* name;
};

// Not const: tests stand programs of their own in a row, and app/ installs the programs of the
// folders above world (the person program, the character destructors and the gunk, helicopter
// and bomb of behaviour/, the introduction's letters of screens/), whose rows are empty until
// then.
extern std::array<ProgramEntry, kProgramRows + 1> ProgramTable;
// The table as world/ alone fills it, before app/ installs the rows of the folders above.
const std::array<ProgramEntry, kProgramRows + 1>& BuiltInPrograms();

// Destructors of objects that are not persons; the characters' are behaviour/character_life.h.
void DESTR_Kill_House(OPPN* rec, int32_t parts);
void DESTR_Kill_Zeppelin(OPPN* rec, int32_t parts);

// Object programs.
int32_t Animate_prg(OPPN* rec);
int32_t AnimHouse_prg(OPPN* rec);
int32_t AnimHseObj_prg(OPPN* rec);
int32_t Cage_prg(OPPN* rec);
int32_t Cursor_prg(OPPN* rec);        // the map cursor
int32_t Dummy_prg(OPPN* rec);         // does nothing
int32_t Fireball_prg(OPPN* rec);
int32_t Flames_prg(OPPN* rec);
int32_t Highlight_prg(OPPN* rec);
int32_t KillBuffer_prg(OPPN* rec);    // frees a killed record
int32_t Object_prg(OPPN* rec);
int32_t Pointer_prg(OPPN* rec);
int32_t Projectile_prg(OPPN* rec);
int32_t Shrapnel_prg(OPPN* rec);
int32_t SimpleIcon_prg(OPPN* rec);
int32_t Spirit_prg(OPPN* rec);
int32_t SoundSeq_prg(OPPN* rec);
int32_t Winch_prg(OPPN* rec);
