// The wording blocks by id range (tools/gen_texts_rows_*.cpp).
#pragma once

#include <cstddef>

#include "tools/gen_texts_table.h"

namespace tools {

using U = TextUse;

// The arrays have no known bound here, so sizeof cannot give their length outside the defining
// file, and each count is declared beside its array. A count needs a constant initialiser:
// kTextRowBlocks copies it during start-up, when the order of initialisation between source files
// is not fixed.
extern const TextRow kTextRows0000[];
extern const size_t kTextRows0000Count;
extern const TextRow kTextRows0130[];
extern const size_t kTextRows0130Count;
extern const TextRow kTextRows0260[];
extern const size_t kTextRows0260Count;
extern const TextRow kTextRows0375[];
extern const size_t kTextRows0375Count;
extern const TextRow kTextRows0457[];
extern const size_t kTextRows0457Count;
extern const TextRow kTextRows0530[];
extern const size_t kTextRows0530Count;
extern const TextRow kTextRows0605[];
extern const size_t kTextRows0605Count;
extern const TextRow kTextRows0705[];
extern const size_t kTextRows0705Count;
extern const TextRow kTextRows0808[];
extern const size_t kTextRows0808Count;
extern const TextRow kTextRows0901[];
extern const size_t kTextRows0901Count;

}  // namespace tools
