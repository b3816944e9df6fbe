// Held characters: a person carried by another (a brazier, a bomb, a waster, a beacon, a bribe),
// picked up, following its holder and put down again; and the offset that centres a graphic.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// Second flag word: the holder holds somebody; the held one is held (both bits), and is
// settling once put down.
constexpr uint32_t kHeldFlags2 = 0x80 | 0x200;
constexpr uint32_t kHoldsFlag2 = 0x100;
constexpr uint32_t kPutDownFlag2 = 0x2000;

// The holder takes `held` up: raised above it, centred, carried, deselected.
void PickUpCharacter(OPPN* holder, OPPN* held);
// Puts the held person down where it is; `into` the house its holder is going into, none for
// the place itself (inside the person's currSite when it is indoors).
void FreeHeldCharacter(OPPN* held, HOUSE* into = nullptr);
// Every person the holder holds is put down (the holder's own flag stays as it is).
void ReleaseHeld(OPPN* holder);
// The negated centre of a sprite or composite (x negated for a mirrored id); a null pointer
// is skipped, id 0 gives 0.
void GraphicCentre(int32_t id, int32_t* x, int32_t* y);
