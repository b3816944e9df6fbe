// The check that every help and hint text fits its help box.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

bool CheckHelpTexts(std::string& why);
// Runs `check` once in each language with its texts, the sprite banks and a message buffer loaded;
// false at the first language it fails in.
bool CheckInEveryLanguage(bool (*check)(std::string& why), std::string& why);
// The help texts are the text files' own; this check writes nothing.
void BuildNoFiles(DataSet& set);

}  // namespace tools
