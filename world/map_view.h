// The map-view renderer: turns the part of the map under the game view into pixels of the map
// buffer (ground tiles tinted by territory, the estate markers of the estate agent's screen, then
// the fixed objects and the houses of the overlay layer), resets the priority map the world
// drawing tests depth against, and re-renders single tiles that change. Main thread only.
//
// Tiles lie on a grid of 32 x 16 pixels: tile (tx, ty) lies 16 (dx - dy) pixels right of and
// 8 (dx + dy) pixels below the view origin tile (Xorigin, Yorigin), dx and dy counted from it.
// The map buffer's column 16, row 8 lies under the game view's top-left pixel.
#pragma once

#include <cstdint>

// The view origin: the map tile drawn at the game view's top-left corner.
extern int32_t Xorigin;
extern int32_t Yorigin;
// Nonzero while the current mode is full screen: no tile of the map view is shown.
extern int32_t GameWindowMode;
// Whether the estate markers are drawn over buildable plots (the estate agent's screen). A hook
// that app/ installs; none draws no markers.
extern bool (*MapShowsEstateMarkers)();

// Nonzero when the view must be rendered again before the next frame.
extern int32_t MapDirty;
// The isometric pixel position of the view origin, which the world drawing subtracts from every
// object's position: 16 (Xorigin - Yorigin) and (16 (Xorigin + Yorigin) + 16) / 2.
extern int32_t ScreenOriginX;
extern int32_t ScreenOriginY;
// While set, buildings and objects are drawn with their alternative frames (a panel toggle).
extern int32_t AltBuildingView;

// Renders the map under the game view whose top-left screen corner is (x, y) into the map buffer
// and copies it into the work buffer; the caller passes ViewRect. Asks for a full update and
// clears MapDirty. Fatal during a data-file load: "Interrupts for Mouse during DrawScreen()".
void DrawScreen(int32_t x, int32_t y, int32_t width, int32_t height);
// Draws tile number `tile` at map position (tx, ty) into the work buffer and records its update
// rectangle; `keep` also puts it into the map buffer, `marker` asks for the estate marker. Does
// nothing while a full-screen mode is shown or when the tile lies outside the view.
void RedrawMapBlock(int32_t tile, int32_t tx, int32_t ty, int32_t keep, int32_t marker);
// Draws the tile of map block (tx, ty) again as RedrawMapBlock does (not kept in the map buffer,
// estate marker included) with sprite `mark` centred on it (0 none): the mark is gone when the
// block is next drawn. Does nothing off the map.
void MarkMapBlock(int32_t tx, int32_t ty, int32_t mark);
// Brings the view to the current origin from the view the buffers hold. When they hold the view
// of an earlier origin, of the same size and unchanged since, its pixels and depths move with
// the origin and only what the move uncovered is rendered, with the pictures that cannot simply
// move (those entering or leaving the cells drawn, and those whose depths are held at a limit);
// otherwise it renders the whole view as DrawScreen. Either way the map buffer, the priority map
// and the work buffer end as DrawScreen leaves them.
void ScrollScreen(int32_t x, int32_t y, int32_t width, int32_t height);
