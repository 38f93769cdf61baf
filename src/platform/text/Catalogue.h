#pragma once
// The string table: every visible text by its id (language base x 1000 + offset).
//
// Each language has one UTF-8 file under resources/text, named by its code, of
// lines "offset<TAB>text". Blank lines and lines beginning with '#' are skipped.
// In a text, \s is a blank (for blanks at either end), \n a line feed, \r a
// carriage return, \t a tab and \\ a backslash.
#include <stdexcept>
#include <string>
#include <vector>

namespace plat::text {

class MissingText : public std::runtime_error {
public:
    explicit MissingText(int id);
    int id() const { return id_; }

private:
    int id_;
};

// The text of an id; MissingText when the table has no entry for it.
const std::string& lookup(int id);
bool contains(int id);
// Every id in the table, ascending.
std::vector<int> allIds();
// The language base of a file's language code (fi 1, en 5, sv 9, de 13), or 0.
int languageBaseOf(const std::string& code);

// Parses one catalogue file into (offset, text) pairs; throws std::runtime_error
// with the line number on a malformed line.
std::vector<std::pair<int, std::string>> parseCatalogueFile(const std::string& data);

}  // namespace plat::text
