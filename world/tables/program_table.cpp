// The program table, in binding row order.
#include "world/programs.h"

#include <array>

#define KV_DESTR(fn) {.row = PRG_##fn, .program = nullptr, .destructor = fn, .name = #fn}
#define KV_PRG(fn) {.row = PRG_##fn, .program = fn, .destructor = nullptr, .name = #fn}
// A program of a folder above world (the person program and the gunk, helicopter and bomb of
// behaviour/, the introduction's letters of screens/), installed by app/.
#define KV_INSTALLED_PRG(fn) {.row = PRG_##fn, .program = nullptr, .destructor = nullptr, .name = #fn}
// A destructor of a folder above world (the characters' of behaviour/), installed by app/.
#define KV_INSTALLED_DESTR(fn) {.row = PRG_##fn, .program = nullptr, .destructor = nullptr, .name = #fn}

namespace {

constexpr std::array<ProgramEntry, kProgramRows + 1> kBuiltIn = {{
    KV_INSTALLED_DESTR(DESTR_Kill_Council),
    KV_INSTALLED_DESTR(DESTR_Kill_Character),
    KV_INSTALLED_DESTR(DESTR_Kill_Police),
    KV_INSTALLED_DESTR(DESTR_Kill_Tenant),
    KV_INSTALLED_DESTR(DESTR_Kill_Delivery),
    KV_INSTALLED_DESTR(DESTR_Kill_Undes),
    KV_INSTALLED_DESTR(DESTR_Kill_Child),
    KV_DESTR(DESTR_Kill_House),
    KV_INSTALLED_DESTR(DESTR_Earthquake),
    KV_DESTR(DESTR_Kill_Zeppelin),
    KV_INSTALLED_DESTR(DESTR_Kill_Cockroach),
    KV_INSTALLED_DESTR(DESTR_Kill_Dog),
    KV_PRG(Animate_prg),
    KV_PRG(AnimHouse_prg),
    KV_PRG(AnimHseObj_prg),
    KV_INSTALLED_PRG(Bomb_prg),
    KV_PRG(Cage_prg),
    KV_PRG(Cursor_prg),
    KV_PRG(Dummy_prg),
    KV_PRG(Fireball_prg),
    KV_PRG(Flames_prg),
    KV_INSTALLED_PRG(Gunk_prg),
    KV_PRG(Highlight_prg),
    KV_INSTALLED_PRG(Intelligence_prg),
    KV_PRG(KillBuffer_prg),
    KV_PRG(Object_prg),
    KV_PRG(Pointer_prg),
    KV_PRG(Projectile_prg),
    KV_PRG(Shrapnel_prg),
    KV_PRG(SimpleIcon_prg),
    KV_PRG(Spirit_prg),
    KV_PRG(SoundSeq_prg),
    KV_INSTALLED_PRG(Text_prg),
    KV_PRG(Winch_prg),
    KV_INSTALLED_PRG(Zeppelin_prg),
    {.row = PRG_Rows, .program = nullptr, .destructor = nullptr, .name = nullptr},
}};

constexpr bool RowsInOrder() {
  for (uint32_t i = 0; i < kBuiltIn.size(); ++i)
    if (kBuiltIn[i].row != i) return false;
  return true;
}
static_assert(RowsInOrder());

}  // namespace

std::array<ProgramEntry, kProgramRows + 1> ProgramTable = kBuiltIn;

const std::array<ProgramEntry, kProgramRows + 1>& BuiltInPrograms() { return kBuiltIn; }

#undef KV_DESTR
#undef KV_PRG
#undef KV_INSTALLED_PRG
#undef KV_INSTALLED_DESTR
