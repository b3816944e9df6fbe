// The folders of the installation and its containers (empty until other generators add members).
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildTree(DataSet& set);
bool CheckTree(std::string& why);

}  // namespace tools
