/*
 * Builds each object in its own null-checked block, from allocation through program to sequence,
 * and publishes the cursor in CursorOppn only once its setup is finished.
 */
#include "world/level_objects.h"

#include "world/cursor.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"

namespace {
constexpr int32_t kCursorStart = 0x100000;
}  // namespace

void CreateOPPNs1() {
  if (OPPN* marker = AllocLocalOppn()) {
    AddOppn(&ProtoOppn, marker, 0, 0);
    // Or-ed in, so flags already set on the object stay.
    marker->flags |= OF_LOCAL;
    marker->main_prg.set(PRG_Pointer_prg);
    SetMov(marker, SeqEntryRef(SE_movMarkerBob));
  }
  if (OPPN* cursor = AllocLocalOppn()) {
    AddOppn(&ProtoOppn, cursor, kCursorStart, kCursorStart);
    cursor->flags |= OF_LOCAL;
    cursor->main_prg.set(PRG_Cursor_prg);
    InitSeq(cursor, SeqEntryRef(SE_seqMapCursor));
    CursorOppn = cursor;
  }
}
