/*
 * Adds a square map, an empty house pool and a game of one node to the panel fixture, so that
 * tests can cause input and read the orders that follow. People and houses go into the game's own
 * linked lists, and the pointer is aimed by moving the view. The map arrays belong to the fixture
 * and the globals only point into them, so TearDown must clear those pointers.
 */
#include "tests/screens/events_fixture.h"

#include "game/command_streams.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/window.h"
#include "screens/map_click.h"
#include "screens/scrolling.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace testsupport {

namespace {
// Position in the merged stream up to which Sent has already read.
int32_t SentFrom = 0;
}  // namespace

void EventsTest::SetUp() {
  PanelTest::SetUp();
  if (!NetInBuffers[0]) AllocNetBuffers();
  ResetNetInfo();
  NumNodes = 1;
  LocalNode = 0;
  ServerNode = 0;
  SentFrom = 0;
  flags_.assign(kMapSize * kMapSize, kMapFree | kMapBuildable);
  spfx_.assign(kMapSize * kMapSize, 0);
  tiles_.assign(kMapSize * kMapSize, 0);
  MapWidth = MapHeight = kMapSize;
  MapFlags = flags_.data();
  SpfxMap = spfx_.data();
  EmptyHousePool();
  StartHouseList();
  Xorigin = Yorigin = 0;
  LastKey = 0;
  CtrlHeld = 0;
}

void EventsTest::TearDown() {
  MapFlags = nullptr;
  SpfxMap = nullptr;
  MapWidth = MapHeight = 0;
  EmptyHousePool();
  Xorigin = Yorigin = 0;
  ScrollDeltaX = ScrollDeltaY = 0;
  PendingViewCentre = nullptr;
  PressNoOrders = 0;
  PressHouse = nullptr;
  LastKey = 0;
  CtrlHeld = 0;
  PanelTest::TearDown();
}

OPPN* EventsTest::Character(int32_t team, int32_t x, int32_t y) {
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, x, y);
  p->teamno = team;
  p->oppntype = 0;
  p->htk = 10;
  p->action = 0;
  p->flags |= 0x8000001u | 0x80u;
  // An id from the slot starts at 1, so 0 is not given out.
  p->id = p->id ? p->id : static_cast<int32_t>(OppnSlot(p)) + 1;
  OPPN* tail = OppnList;
  while (tail->nextchar.get()) tail = tail->nextchar.get();
  OPPN* before = tail->prevchar.get();
  p->nextchar.set(tail);
  // The person goes in just before the last entry, which stays last; the list must already have an
  // entry ahead of it.
  p->prevchar.set(before);
  before->nextchar.set(p);
  tail->prevchar.set(p);
  return p;
}

HOUSE* EventsTest::House(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         int32_t dx, int32_t dy) {
  HOUSE* h = AllocHouse();
  // Stops one short of the end, so the list's last entry stays last.
  HOUSE* last = pHouseList;
  while (last->next.get() && last->next.get()->next.get()) last = last->next.get();
  LinkAfter(last, h);
  static int32_t nextId = 100;
  h->id = ++nextId;
  h->owner = owner;
  h->type = type;
  h->state = kHouseComplete;
  h->flags = kHouseStanding;
  h->x = h->plotX = x1;
  h->y = h->plotY = y1;
  // Stored as a difference: tiles 5 to 8 give 3, though four are marked below.
  h->plotW1 = x1 - x0;
  h->plotD1 = y1 - y0;
  h->doorX = dx;
  h->doorY = dy;
  for (int32_t ty = y0; ty <= y1; ++ty)
    for (int32_t tx = x0; tx <= x1; ++tx) MapFlags[ty * MapWidth + tx] = kMapHouse;
  return h;
}

std::vector<uint16_t> EventsTest::Sent() {
  FlushOutbox();
  std::vector<uint16_t> out;
  for (int32_t i = SentFrom; i < NetInfo[kMergedStream].writePos; ++i) out.push_back(StreamWord(kMergedStream, i));
  SentFrom = NetInfo[kMergedStream].writePos;
  return out;
}

void EventsTest::PointerAtMap(int32_t mx, int32_t my) {
  // The first view origin that shows the point well inside the map view.
  for (int32_t xo = -40; xo < 80; ++xo)
    for (int32_t yo = 2; yo < 80; ++yo) {
      // Projects the point for each origin and takes the first that leaves 8 pixels to every edge;
      // if none does, view and pointer stay as they were.
      const int32_t a = mx - xo * 16, b = my - yo * 16;
      const int32_t sx = a - b, sy = (a + b) / 2 - 8;
      if (sx < 8 || sx >= ViewRect.width - 8 || sy < 8 || sy >= ViewRect.height - 8) continue;
      Xorigin = xo;
      Yorigin = yo;
      PointAt(ViewRect.x + sx, ViewRect.y + sy);
      return;
    }
}

void EventsTest::FillMapFlags(uint8_t f) {
  for (uint8_t& v : flags_) v = f;
}

uint8_t& EventsTest::TileFlags(int32_t tx, int32_t ty) { return MapFlags[ty * MapWidth + tx]; }

}  // namespace testsupport
