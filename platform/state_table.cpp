/*
 * Walks a field table from first row to last and calls the reset rules it finds, either all of
 * them or those picked by mark.
 */
#include "platform/state_table.h"

#include <algorithm>

// A step is passed over even when its mark is listed, because its address is null; an empty mark
// list resets nothing.
void ResetStateFields(std::span<const StateField> rows, std::initializer_list<StateMark> marks) {
  for (const StateField& row : rows)
    if (row.reset && row.address && std::find(marks.begin(), marks.end(), row.mark) != marks.end())
      row.reset();
}

void ResetStateRows(std::span<const StateField> rows) {
  for (const StateField& row : rows)
    if (row.reset) row.reset();
}
