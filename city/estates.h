// Estates: buying a house block, painting it as a team's estate, booking its owner, paving its
// border ring with the tube site, closing unowned blocks, and pushing objects out of a rectangle.
#pragma once

#include <cstdint>

#include "world/tube_sites.h"  // NumTubeSites

// Buys an unowned block for `team`: the price is charged whatever the cash, the block painted
// live. An owned block, or a block or team out of range, changes nothing.
void ClaimEstate(int32_t team, int32_t block);
// Makes an unowned block `team`'s estate: ground, flags, the objects inside cleared, the border
// ring freed and the estate fence laid. `live` 1 during play (collapsing objects, dropping fence
// pieces, characters pushed out), 0 while a level is built.
void PaintEstate(int32_t block, int32_t team, int32_t live);
// Books the block for `team` in the estate counts of the old and the new owner.
void SetEstateOwner(int32_t block, int32_t team);
// Clears the flag byte of every interior tile of a block.
void DisableEstate(int32_t block);
// Paves the block's border ring and the open band beside it, once, and adds its tube site.
void MarkEstateBorder(int32_t block);
// One paved cell: a tube-site foundation becomes the site, an unknown map code its own tile on
// the easiest difficulty, then the tile is written and the cell marked built.
void ChangeBorderCell(int32_t x, int32_t y, int32_t tile);
// Moves every object, and every destination, out of a tile rectangle (inclusive).
void ClearRectOfOppns(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Moves the map point (*px, *py) out of the map-unit rectangle across its nearest side, to a
// whole tile beyond it.
void NearestRectEdge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* px, int32_t* py);
// The middle tile of a block's border rectangle.
void EstateCentre(int32_t block, int32_t* x, int32_t* y);
// Centres the map view on a block.
void CentreViewOnEstate(int32_t block);
// The plot area of the houses on the team's estates in percent of their interior area; 0 for a
// team without estate area.
int32_t EstateBuiltPercent(int32_t team);

// Small object effects shared by the estates and the house destruction: the dust of a wide or
// deep object at tile (x, y), one puff per tile beyond the first along each side.
void ThrowDust(int32_t x, int32_t y, int32_t width, int32_t depth);
// Nonzero for an overlay value that is a fence piece or post.
bool IsFenceValue(int32_t value);
// The overlay values of the estate fence of `team`: a piece and a post.
int32_t EstateFencePiece(int32_t team);
int32_t EstateFencePost(int32_t team);


// Estate status text shown when MyTeam claims a block.
constexpr int32_t kEstateClaimedText = 685;
