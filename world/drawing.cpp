// The layer walks of the world drawing and the update rectangles of the objects.
#include "world/drawing.h"

#include <algorithm>

#include "platform/errors.h"
#include "world/map_view.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/clip_window.h"
#include "world/objects.h"

namespace {

// The last drawn rectangle of every slot with the pRegion it was drawn under; valid while the
// record still holds that number. Kept here because the restore-list entry that pRegion numbers
// is emptied before the next frame's drawing and overwritten by the objects drawn before this
// one.
struct LastDrawing {
  REGN rect;
  uint32_t number;
};
LastDrawing drawnRegions[kOppnSlots];

// Two rectangles become one update when the new one's centre lies in the old one.
void QueueUpdates(const REGN* old, const REGN* now) {
  if (old && now) {
    int32_t cx = now->x + now->width / 2, cy = now->y + now->height / 2;
    if (old->x <= cx && cx < old->x + old->width && old->y <= cy && cy < old->y + old->height) {
      int32_t left = std::min(old->x, now->x), top = std::min(old->y, now->y);
      int32_t right = std::max(old->x + old->width, now->x + now->width);
      int32_t bottom = std::max(old->y + old->height, now->y + now->height);
      AddUpdateRegn(left, top, right - left, bottom - top);
      return;
    }
  }
  if (old) AddUpdateRegn(old->x, old->y, old->width, old->height);
  if (now) AddUpdateRegn(now->x, now->y, now->width, now->height);
}

void DrawOppn(OPPN* rec) {
  int32_t x = rec->scrnx - ScreenOriginX + rec->xadjust + ViewRect.x;
  int32_t y = rec->scrny - ScreenOriginY + rec->yadjust + rec->zadjust + ViewRect.y;
  // Height is left out of the depth: a raised object is hidden like the ground point under it.
  DrawDepth = rec->scrny - ScreenOriginY + rec->yadjust + 8;
  SpriteRemap = rec->teamremap;

  const REGN* region = nullptr;
  if (rec->gfx != 0) {
    region = PrintSprite(static_cast<int32_t>(rec->gfx), x, y);
    CheckError();
  }
  if (rec->specialaction != SA_NONE) region = DrawSpecialAction(rec, x, y, region);

  uint32_t slot = OppnSlot(rec);
  REGN old{};
  bool hadOld = false;
  if (const REGN* last = DrawnRegion(rec)) {
    old = *last;
    hadOld = true;
  }
  if (region) {
    uint32_t number = RestoreRegnNumber(region);
    rec->pRegion = number != 0 ? number : 1;  // the scratch entry while recording is off
    drawnRegions[slot] = {*region, rec->pRegion};
  } else {
    rec->pRegion = 0;
  }
  QueueUpdates(hadOld ? &old : nullptr, region ? &drawnRegions[slot].rect : nullptr);
}

}  // namespace

const REGN* DrawnRegion(const OPPN* rec) {
  if (rec->pRegion == 0) return nullptr;
  uint32_t slot = OppnSlot(rec);
  if (slot >= kOppnSlots) return nullptr;
  const auto& drawn = drawnRegions[slot];
  return drawn.number == rec->pRegion ? &drawn.rect : nullptr;
}

void DrawOppnLayer(uint32_t layer) {
  for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
    if ((rec->flags & kLayerMask) == layer) DrawOppn(rec);
}

void PrintNME() {
  NoDepthTest = 0;
  RestoreRecording = 1;
  CheckError();
  CurrentActivity = "In PrintNME";
  SpriteIdOffset = AltBuildingView ? 2 : 0;
  DrawOppnLayer(kGroundLayer);
  DrawOppnLayer(kNormalLayer);
  NoDepthTest = 1;
  RestoreRecording = 0;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  CurrentActivity = nullptr;
}
