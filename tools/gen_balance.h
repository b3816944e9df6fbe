// The balance file "RQ.INI" of the data container: every number that balances the game, designed
// here and checked on the way out (every row present, the right number of values, no divisor 0).
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

inline constexpr const char* kBalanceFileName = "RQ.INI";

// The plain text (CR LF lines, beginning with ";"). Throws std::runtime_error when the design
// misses a row or a value, or sets 0 where the game divides.
Bytes BalanceFileText();
// The scrambled form of a plain text; throws when its first byte would read as the plain mark.
Bytes ScrambleBalanceFile(Bytes plain);

void BuildBalance(DataSet& set);
bool CheckBalance(std::string& why);

}  // namespace tools
