// The map cursor: a local object whose program works out, once a game step, what the pointer is
// over on the map and what the cursor function would do there. It picks the pointer image, puts
// its marker over the person an order would apply to, notes the house under the pointer and fits
// the plot of a house or product being placed. Everything here is this machine's alone: nothing
// is hashed and no shared record is written.
#pragma once

#include <cstdint>

#include "world/houses.h"  // HousePlot

struct OPPN;
struct ProductType;

// The map view's button id: the pointer is over the map view while it is the button under it,
// or while the estate agent's or the factory's button that covers the map view is.
constexpr int32_t kMapViewButton = 0x210;
constexpr int32_t kEstateAgentMapButton = 655;
constexpr int32_t kFactoryMapButton = 663;

// What the screens tell the cursor.
// What the next right click on the map does: 1 move, 2 attack, 3 place a house, 4 place a
// product, 6 wreck, 7 undesirable order, 10 the front-end menus, 0 plain; negative values are
// worked out every frame from the selection: -1 none, -2 attack the person under the pointer,
// -6 and -7 an undesirable's own action, -8 an order against another team's house, -9 pick up.
extern int32_t CurrFunction;
// The product being placed (-1 none) and the facing (0 to 3) of the house being placed.
extern int32_t CurrObject;
extern int32_t CurrDirn;
// The record a pick-up order (-9) would take, or none.
extern OPPN* PointerTarget;
// The drag box: shown, its rectangle (x, y, width, height, pixels), and the size from which it
// counts as dragged.
extern int32_t DragBoxShown;
extern int32_t DragBoxRect[4];
extern int32_t DragMinSize;
// How the current mode's map view takes the cursor; copied from the mode table as a mode starts.
enum CursorViewKind : int32_t {
  kCursorViewPlain = 0,        // orders act as the plain function
  kCursorViewOrders = 1,       // the map and the all-men list: orders as chosen
  kCursorViewEstateAgent = 2,  // house plots are fitted to the pointer
  kCursorViewFactory = 3,      // product plots are tested under the pointer
};
extern int32_t CursorMapView;

// What the cursor works out.
// The map cursor object, or none.
extern OPPN* CursorOppn;
// The pointer image asked for in this frame (0 the default pointer).
extern int32_t PointerSprite;
// The pointer's map point in map units (clamped to the map), and the house under it or none.
extern int32_t PointerMapX;
extern int32_t PointerMapY;
extern HOUSE* PointerSite;
// The plot of the house or product being placed. The estate agent sets its type (-1 while the
// type may not be bought), its stage (0 to 2) and its anchor; the cursor fits the rest, and
// `onSite` is nonzero while the plot can be placed.
extern HousePlot CursorPlot;

// The blocks the cursor marked in the last step, drawn plainly again before it marks anew: the
// building's blocks and the far edges (x = ex1, y = ey1) of the plot from (ex0, ey0); none when
// `shown` is 0, no edges when ex0 > ex1.
struct CursorMarkRect {
  int32_t shown;
  int32_t x0, y0, x1, y1;
  int32_t ex0, ey0, ex1, ey1;
};
extern CursorMarkRect CursorMarks;

// Pointer images the map click handler reads back.
constexpr int32_t kPointerUndesGo = 0xAE03A;
constexpr int32_t kPointerUndesAct = 0xAE03B;

// The map point (map units, clamped to the map) under the pointer moved by (dx, dy) pixels; the
// id of the button under the pointer.
int32_t ScreenToMap(int32_t dx, int32_t dy, int32_t* x, int32_t* y);

// True for an overlay value whose object a wreck order may remove: an undelivered order's mark or
// a product's object.
bool RemovableObject(uint16_t overlay);
// Every block of the plot's rectangle is on the map, buildable and not built on.
bool PlotGroundFree(const HousePlot& plot);
// Every block of the product's footprint with corner (x, y), margins included, is on the map,
// passes the product's flag test and holds no overlay object.
bool ProductFootprintFits(const ProductType& product, int32_t x, int32_t y);

// The cursor's evaluation of one game step (Cursor_prg runs it on the step's last sub-step).
void EvaluateCursor(OPPN* cursor);
