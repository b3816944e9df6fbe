// The Var table, gathered from the owners' field tables: each row that names a place in it
// (Saved(n, row)) fills that place. Saved games store the values in this order.
#include "app/var_table.h"

#include "app/state_reset.h"

namespace {

std::array<VarEntry, kVarCount + 1> GatherVarRows() {
  std::array<VarEntry, kVarCount + 1> rows{};
  for (const StateOwner& owner : StateOwners())
    for (const StateField& field : *owner.fields)
      if (field.var >= 0 && field.var < kVarCount)
        rows[static_cast<size_t>(field.var)] = {field.address, field.isReference, field.name,
                                                field.get, field.set};
  return rows;
}

}  // namespace

const std::array<VarEntry, kVarCount + 1> Var = GatherVarRows();
