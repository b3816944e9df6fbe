#include "world/thrown_flight.h"

#include <algorithm>
#include <cstdint>

#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

namespace {

constexpr int32_t kMaxDrop = 20;
// A real flight lands long before its vertical speed falls this low or its passes reach this
// many; a damaged record is held here.
constexpr int32_t kMinSpeed = -1024;
constexpr int32_t kMaxPasses = 1 << 20;

int32_t Along(int32_t start, int32_t end, int32_t done, int32_t flight) {
  return static_cast<int32_t>(start + (int64_t{end} - start) * done / flight);
}

}  // namespace

void FlyThrown(OPPN* rec, SeqRef splash, void (*landed)(OPPN* rec)) {
  const int32_t flight = rec->subcount > 0 ? rec->subcount : 1;
  rec->count = std::clamp(rec->count, 0, kMaxPasses);
  rec->xpos = Along(rec->saDestX, rec->DestnX, rec->count, flight);
  rec->ypos = Along(rec->saDestY, rec->DestnY, rec->count, flight);
  rec->intellicount = std::max(rec->intellicount, kMinSpeed);
  if (rec->gfx != 0) {
    const int32_t z = std::clamp(rec->zadjust, INT32_MIN + kMaxDrop, INT32_MAX + kMinSpeed);
    rec->zadjust = z - std::min(rec->intellicount, kMaxDrop);
  }
  rec->intellicount -= 2;
  if (rec->zadjust > 0) {
    rec->zadjust = 0;
    rec->main_prg.set(PRG_Animate_prg);
    InitSeq(rec, splash);
    if (landed) landed(rec);
  }
  ++rec->count;
  RunSeq(rec);
}
