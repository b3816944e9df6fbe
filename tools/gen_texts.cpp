/*
 * Turns the wording table into one text file per language and checks both the table and the
 * finished container. BuildTexts takes the rows sorted by id, encodes them for a language, breaks
 * them into lines and adds the scrambled result to the data set. CheckTexts validates the table
 * first and then reads the files back from the container on disk, so the container must have been
 * written before it runs. The read-back uses a text's id as its index into the rows, which holds
 * once CheckTextTable has passed.
 */
#include "tools/gen_texts.h"

#include <algorithm>
#include <cstring>

#include "platform/ffs.h"
#include "platform/text_file.h"
#include "platform/text_ids.h"
#include "tools/ffs_writer.h"
#include "tools/gen_texts_encoding.h"

namespace tools {
namespace {

// The order is that of TextRow::words, where index 0, American, is the reference the other
// languages are compared with.
constexpr const char* kLanguageNames[kTextLanguages] = {"American", "French", "German", "Italian",
                                                        "Spanish"};
// The expansion buffer holds 1024 bytes; a stored text leaves room for what its placeholders add.
constexpr size_t kLongestText = 900;
// This limit and the two below count the stored bytes of a single variant, not of the whole text.
constexpr size_t kLongestHelp = 255;
constexpr size_t kLongestSaveName = 31;
constexpr size_t kLongestStatus = 64;

// The placeholders ExpandText fills.
bool KnownPlaceholder(const std::string& p) {
  // The braces are part of the names, so an unclosed placeholder matches none of them.
  static const char* const known[] = {"{A}", "{B}", "{C}", "{D}", "{E}", "{H}", "{I}",
                                      "{N}", "{P}", "{R}", "{T}", "{W}", "{MD}", "{ME}",
                                      "{MH}", "{MT}", "{MZ}"};
  for (const char* k : known)
    if (p == k) return true;
  // Also accepts P or S followed by one digit, such as {P0} or {S9}.
  if (p.size() == 4 && (p[1] == 'P' || p[1] == 'S') && p[2] >= '0' && p[2] <= '9' && p[3] == '}')
    return true;
  return false;
}

std::string Where(const TextRow& row, int language) {
  return "text " + std::to_string(row.id) + " (" + kLanguageNames[language] + ")";
}

// The placeholders of an authored text, sorted; false with `why` for a malformed one.
bool Placeholders(const std::string& text, std::vector<std::string>& found, std::string& why) {
  found.clear();
  for (size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
    size_t end = text.find('}', at);
    // Without a closing brace the whole rest of the text is taken, which then fails as unknown and
    // shows up in the message.
    std::string p = end == std::string::npos ? text.substr(at) : text.substr(at, end - at + 1);
    if (!KnownPlaceholder(p)) {
      why = "unknown placeholder " + p;
      return false;
    }
    // Repeats are kept: a text using {A} twice yields two entries, so a translation using it once
    // differs.
    found.push_back(p);
  }
  // Sorting lets translations put the placeholders in another order and still compare equal.
  std::sort(found.begin(), found.end());
  return true;
}

// An opening bracket must start a known tag, so a literal "[" cannot appear in a wording.
bool TagsValid(const std::string& text, std::string& why) {
  for (size_t at = 0; (at = text.find('[', at)) != std::string::npos; ++at) {
    bool ok = false;
    for (const TextTag& tag : kTextTags)
      if (text.compare(at, std::strlen(tag.name), tag.name) == 0) ok = true;
    if (!ok) {
      why = "unknown tag at " + text.substr(at, 8);
      return false;
    }
  }
  return true;
}

// The stored length of an authored text: tags count as the bytes they become.
size_t StoredLength(const std::string& encoded) {
  size_t length = encoded.size();
  for (const TextTag& tag : kTextTags) {
    size_t n = std::strlen(tag.name);
    // Takes off the difference between the written and the stored size: a tag of five characters
    // stored as two bytes shortens the text by three.
    for (size_t at = 0; (at = encoded.find(tag.name, at)) != std::string::npos; at += n)
      length -= n - tag.length;
  }
  return length;
}

// Uses without a case of their own get the general limit of 900.
size_t LongestFor(TextUse use) {
  switch (use) {
    case TextUse::kHelp:
    case TextUse::kFeedback:
    case TextUse::kHint: return kLongestHelp;
    case TextUse::kSaveName: return kLongestSaveName;
    case TextUse::kStatus: return kLongestStatus;
    default: return kLongestText;
  }
}

// Checks one wording in one language and leaves its sorted placeholders in `placeholders` for the
// caller to compare. The first problem found ends the check.
bool CheckWording(const TextRow& row, int language, std::vector<std::string>& placeholders,
                  std::string& why) {
  const char* words = row.words[language];
  std::string text = words ? words : "";
  std::string problem;
  auto fail = [&](const std::string& what) {
    why = Where(row, language) + ": " + what;
    return false;
  };
  // Missing and empty wordings both end here, so the tests below can look at the first and last
  // character.
  if (text.empty()) return fail("no wording");
  if (std::strchr("\t ;.|*#-", text[0])) return fail("starts with a character the file drops");
  // TextFileLines ends a line with "&" when the text goes on in the next one.
  if (text.back() == '&') return fail("ends in \"&\", which would continue it");
  if (text.find_first_of("\r\n\t") != std::string::npos) return fail("holds a line break");
  std::string encoded;
  if (!EncodeText(text, encoded, problem)) return fail(problem);
  if (!TagsValid(text, problem) || !Placeholders(text, placeholders, problem)) return fail(problem);
  // Semicolons separate variants, so "a;b;c" has two of them and counts as three.
  size_t variants = 1 + std::count(text.begin(), text.end(), ';');
  if (variants > static_cast<size_t>(kMaxTextVariants)) return fail("more than nine variants");
  // A leading semicolon was already refused above; this catches one at the end or two in a row.
  if (text.back() == ';' || text.find(";;") != std::string::npos) return fail("an empty variant");
  // Measures the variants one by one on the encoded bytes, where an accented letter takes one byte
  // instead of two. For "ab;cd" the pieces start at 0 and 3; the next start, 6, lies past the size
  // of 5 and ends the loop.
  for (size_t start = 0, end; start <= encoded.size(); start = end + 1) {
    end = encoded.find(';', start);
    if (end == std::string::npos) end = encoded.size();
    if (StoredLength(encoded.substr(start, end - start)) > LongestFor(row.use))
      return fail("too long for where it is shown");
  }
  return true;
}

// The result follows the order of `rows`, so an index equals a text id only for a sorted table
// without gaps.
std::vector<std::string> EncodedTexts(const std::vector<const TextRow*>& rows, int language) {
  std::vector<std::string> texts;
  std::string encoded, why;
  for (const TextRow* row : rows) {
    EncodeText(row->words[language], encoded, why);
    texts.push_back(encoded);
  }
  return texts;
}

// The text files of the open data container, read back through the game's parser.
bool CheckTextFiles(FFS* ffs, const std::string& path, const std::vector<const TextRow*>& rows,
                    std::string& why) {
  for (int language = 0; language < kLanguageCount; ++language) {
    std::string name = std::string("TEXT.") + LanguageTable[language].textCode;
    Bytes file;
    if (!ReadMember(ffs, name.c_str(), file)) {
      why = name + " does not read from " + path;
      return false;
    }
    // A leading ";" marks a plain file; BuildTextFile keeps scrambled output from starting with
    // one.
    if (!file.empty() && file[0] == ';') {
      why = name + " is not scrambled";
      return false;
    }
    // Unscrambles in place, so the parser below sees the plain bytes.
    UnscrambleTextFile(file.data(), file.size());
    std::vector<char> stored(file.size() + 1);
    std::vector<char*> table(kTextTableSize, nullptr);
    TextParse parse = ParseTextFile(file.data(), file.size(), stored.data(), table.data(),
                                    kTextFileMinimum + 1);
    if (parse.count != kTextFileMinimum) {
      why = name + " holds " + std::to_string(parse.count) + " texts, not " +
            std::to_string(kTextFileMinimum);
      return false;
    }
    for (int32_t id = 0; id < kTextFileTexts; ++id) {
      std::string read = DecodeStored(table[id]);
      // Tags stored as a space cannot be told apart after reading, so the authored side is
      // normalised before comparing.
      if (read != Normalised(rows[id]->words[language])) {
        why = name + ": text " + std::to_string(id) + " reads back as \"" + read + "\"";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// The declared placeholders are those a wording may use; leaving one out is allowed if the
// American text leaves it out too.
bool CheckTextRow(const TextRow& row, std::string& why) {
  std::vector<std::string> expected;
  std::vector<std::string> found;
  std::string declared = row.placeholders ? row.placeholders : "";
  if (!Placeholders(declared, expected, why)) {
    why = "text " + std::to_string(row.id) + ": " + why;
    return false;
  }
  for (int language = 0; language < kTextLanguages; ++language) {
    if (!CheckWording(row, language, found, why)) return false;
    std::vector<std::string> unique = found;
    // std::unique removes neighbouring repeats, which is enough because Placeholders sorts its
    // result.
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (const std::string& p : unique)
      if (std::find(expected.begin(), expected.end(), p) == expected.end()) {
        why = Where(row, language) + ": the game fills no " + p + " here";
        return false;
      }
    if (language > 0) {
      std::vector<std::string> american;
      // The American wording passed CheckWording in the first round, so this call cannot fail. The
      // comparison includes repeats.
      Placeholders(row.words[0], american, why);
      if (found != american) {
        why = Where(row, language) + ": not the placeholders of the American text";
        return false;
      }
    }
  }
  return true;
}

// The right row count together with id equal to index rules out gaps and duplicates. If id 5
// appears twice and 7 is missing, the count still fits, but row 6 holds text 5 and is reported.
bool CheckTextTable(const std::vector<const TextRow*>& rows, std::string& why) {
  if (rows.size() != static_cast<size_t>(kTextFileTexts)) {
    why = "the table has " + std::to_string(rows.size()) + " rows, not " +
          std::to_string(kTextFileTexts);
    return false;
  }
  for (size_t id = 0; id < rows.size(); ++id) {
    if (rows[id]->id != static_cast<int>(id)) {
      why = "row " + std::to_string(id) + " holds text " + std::to_string(rows[id]->id);
      return false;
    }
    if (!CheckTextRow(*rows[id], why)) return false;
  }
  // CheckTextRow has refused missing wordings by now, so strcmp gets a real string for each
  // language.
  for (int language = 0; language < kTextLanguages; ++language)
    if (std::strcmp(rows[kTextTheEnd]->words[language], kTheEnd) != 0) {
      why = Where(*rows[kTextTheEnd], language) + " must read THE END";
      return false;
    }
  return true;
}

// The pointers refer to the row blocks themselves, nothing is copied. Duplicate ids stay in, next
// to each other, for CheckTextTable to report.
std::vector<const TextRow*> AllTextRows() {
  std::vector<const TextRow*> rows;
  for (size_t b = 0; b < kTextRowBlockCount; ++b)
    for (size_t i = 0; i < kTextRowBlocks[b].count; ++i) rows.push_back(&kTextRowBlocks[b].rows[i]);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TextRow* a, const TextRow* b) { return a->id < b->id; });
  return rows;
}

Bytes TextFileFor(const std::vector<const TextRow*>& rows, int language, bool plain) {
  std::vector<std::string> lines;
  // This comment line also gives a plain file the leading ";" that marks it as plain.
  lines.push_back(std::string("; Kestrav texts, ") + kLanguageNames[language]);
  std::vector<std::string> texts = EncodedTexts(rows, language);
  for (size_t id = 0; id < texts.size(); ++id) {
    // A comment line with the id precedes texts 0, 50, 100 and so on, as a guide for people
    // reading a plain file.
    if (id % 50 == 0) lines.push_back("; " + std::to_string(id));
    for (std::string& line : TextFileLines(texts[id])) lines.push_back(std::move(line));
  }
  lines.push_back(kTextFileEnd);
  return BuildTextFile(lines, plain);
}

// One index selects both the LanguageTable entry and the wording, so the two must list the
// languages in the same order.
void BuildTexts(DataSet& set) {
  std::vector<const TextRow*> rows = AllTextRows();
  for (int language = 0; language < kLanguageCount; ++language)
    set.AddMember(kDataFolder, std::string("TEXT.") + LanguageTable[language].textCode,
                  TextFileFor(rows, language, false));
}

bool CheckTexts(std::string& why) {
  std::vector<const TextRow*> rows = AllTextRows();
  // Must come first, because CheckTextFiles looks rows up by id without checking the range.
  if (!CheckTextTable(rows, why)) return false;
  std::string path = std::string("C:\\") + kDataFolder + "\\" + kContainerName;
  FFS* ffs = FfsOpen(path.c_str(), 2, kFfsStreamAccess);
  if (!ffs) {
    why = "container " + path + " does not open";
    return false;
  }
  // The result is kept so that the container is closed on success and on failure alike.
  bool ok = CheckTextFiles(ffs, path, rows, why);
  FfsClose(ffs);
  return ok;
}

}  // namespace tools
