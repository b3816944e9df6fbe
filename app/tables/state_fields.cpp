// Every mutable global of app/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "app/state_fields.h"


namespace app_state {

// No global of its own yet.
const std::span<const StateField> kFields{};

void Reset() { ResetStateRows(kFields); }

}  // namespace app_state
