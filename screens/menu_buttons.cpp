// MenuButton: the caption and the action of every menu button, found by id in the row table.
#include "screens/menu_buttons.h"

#include "platform/fonts.h"
#include "platform/text_print.h"
#include "screens/boxes.h"
#include "screens/menus.h"

int32_t MenuButton(int32_t idOrEvent, int32_t colour, int32_t drawBox, Font* font) {
  Button* b = FindButton(idOrEvent & kEventIdMask);
  if (!b) return 0;
  TextColour = colour;
  TextBackground = kTextNoBackground;
  CurrentFont = font ? font : TextFont;
  SetTextPos(b->x + 6, b->y + 5);
  if (drawBox && b->width && b->height && !(b->flags & kMenuNoBox))
    DrawShadedBevelBox(b->x, b->y, b->width, b->height);
  const int32_t id = b->id & kEventIdMask;
  const MenuButtonRow* row = nullptr;
  for (int32_t i = 0; i < MenuButtonRowCount; ++i)
    if (MenuButtonRows[i].id == id) row = &MenuButtonRows[i];
  if (!row) return 0;
  if ((idOrEvent & ~kEventIdMask) == 0) {
    if (row->caption) row->caption({b, b->x + b->width / 2});
    return 1;
  }
  // Releases do not count; only presses of either button act.
  if (idOrEvent & kEventRelease) return 0;
  return row->press ? row->press(b, idOrEvent) : 0;
}
