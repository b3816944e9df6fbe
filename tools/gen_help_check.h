// The check that every help and hint text fits its help box.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

bool CheckHelpTexts(std::string& why);
// The help texts are the text files' own; this check writes nothing.
void BuildNoFiles(DataSet& set);

}  // namespace tools
