// Placeholders for the parts of this folder not built yet: the object programs, the map cursor
// and the destructors. Each is replaced by its own file.
#include "world/objects.h"
#include "world/programs.h"

void DESTR_Kill_Council(OPPN*, int32_t) {}
void DESTR_Kill_Character(OPPN*, int32_t) {}
void DESTR_Kill_Police(OPPN*, int32_t) {}
void DESTR_Kill_Tenant(OPPN*, int32_t) {}
void DESTR_Kill_Delivery(OPPN*, int32_t) {}
void DESTR_Kill_Undes(OPPN*, int32_t) {}
void DESTR_Kill_Child(OPPN*, int32_t) {}
void DESTR_Kill_House(OPPN*, int32_t) {}
void DESTR_Earthquake(OPPN*, int32_t) {}
void DESTR_Kill_Zeppelin(OPPN*, int32_t) {}
void DESTR_Kill_Cockroach(OPPN*, int32_t) {}
void DESTR_Kill_Dog(OPPN*, int32_t) {}

int32_t AnimHseObj_prg(OPPN*) { return 0; }
int32_t Bomb_prg(OPPN*) { return 0; }
int32_t Cage_prg(OPPN*) { return 0; }
int32_t Cursor_prg(OPPN*) { return 0; }
int32_t Fireball_prg(OPPN*) { return 0; }
int32_t Flames_prg(OPPN*) { return 0; }
int32_t Gunk_prg(OPPN*) { return 0; }
int32_t Object_prg(OPPN*) { return 0; }
int32_t Projectile_prg(OPPN*) { return 0; }
int32_t Shrapnel_prg(OPPN*) { return 0; }
int32_t SimpleIcon_prg(OPPN*) { return 0; }
int32_t Spirit_prg(OPPN*) { return 0; }
int32_t Winch_prg(OPPN*) { return 0; }
int32_t Zeppelin_prg(OPPN*) { return 0; }
