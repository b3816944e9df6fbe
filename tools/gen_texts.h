// The text files TEXT.AME, TEXT.FRE, TEXT.GER, TEXT.ITA and TEXT.SPA in the data container, built
// from the wording table and checked by reading them back through the game's own parser.
#pragma once

#include <string>
#include <vector>

#include "tools/bytes.h"
#include "tools/dataset.h"
#include "tools/gen_texts_table.h"

namespace tools {

void BuildTexts(DataSet& set);
bool CheckTexts(std::string& why);

// Checks one row: every language worded, only characters the fonts have, valid tags, the
// placeholders the game fills and the same ones in every language, at most nine variants, and a
// length that fits where the text is shown. False with `why` naming the id and language.
bool CheckTextRow(const TextRow& row, std::string& why);

// Checks the whole table: every id from 0 to 1046 exactly once, each row as above, text 1046
// reading "THE END".
bool CheckTextTable(const std::vector<const TextRow*>& rows, std::string& why);

// The rows of the table in id order.
std::vector<const TextRow*> AllTextRows();

// The text file of a language (0 to 4) from the rows, scrambled unless `plain`.
Bytes TextFileFor(const std::vector<const TextRow*>& rows, int language, bool plain);

}  // namespace tools
