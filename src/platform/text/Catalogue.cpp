/*
 * Finds program texts by number in catalogue files embedded in the program, one block of numbers
 * for each language. A lookup picks the block whose range holds the id, parses its file if that
 * has not happened yet, and searches the resulting map. The blocks live in one static list shared
 * by the functions here, and parsed texts stay in memory. An id that is not found throws
 * MissingText, so contains() is the way to ask first.
 */
#include "platform/text/Catalogue.h"

#include "platform/text/CatalogueData.h"

#include <algorithm>
#include <map>

namespace plat::text {

MissingText::MissingText(int id)
    : std::runtime_error("Resource with identifier " + std::to_string(id) + " not found"), id_(id)
{
}

// The result times 1000 is the language's first id. 0 means an unknown code, and blocks() leaves
// such files out.
int languageBaseOf(const std::string& code)
{
    if (code == "fi")
        return 1;
    if (code == "en")
        return 5;
    if (code == "sv")
        return 9;
    if (code == "de")
        return 13;
    return 0;
}

// Each line is an offset in digits, a tab and the text; empty lines and lines starting with # are
// skipped but still counted, so that errors name the true line. A malformed line throws, and no
// entries are returned.
std::vector<std::pair<int, std::string>> parseCatalogueFile(const std::string& data)
{
    std::vector<std::pair<int, std::string>> entries;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        std::string line = data.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? data.size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            throw std::runtime_error("catalogue line " + std::to_string(lineNo) + ": no offset and tab");
        int offset = 0;
        for (size_t i = 0; i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9')
                throw std::runtime_error("catalogue line " + std::to_string(lineNo) + ": bad offset");
            offset = offset * 10 + (line[i] - '0');
        }
        std::string text;
        for (size_t i = tab + 1; i < line.size(); ++i) {
            char c = line[i];
            // A backslash at the very end of a line has nothing to escape and is kept as it is.
            if (c != '\\' || i + 1 == line.size()) {
                text += c;
                continue;
            }
            char e = line[++i];
            switch (e) {
            case 's': text += ' '; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case '\\': text += '\\'; break;
            default:
                throw std::runtime_error("catalogue line " + std::to_string(lineNo) + ": bad escape");
            }
        }
        entries.emplace_back(offset, std::move(text));
    }
    return entries;
}

namespace {

// The blocks of the languages, each parsed from its file when an id in it is
// first looked up: a program looks up the texts of one language only.
// Language bases lie four apart, so a block holds the ids from its base x 1000
// up to the next base's.
constexpr int blockSpan = 4000;

struct Block {
    int base = 0;
    const EmbeddedFile* file = nullptr;
    bool parsed = false;
    std::map<int, std::string> texts;
};

std::vector<Block>& blocks()
{
    static std::vector<Block> all = [] {
        std::vector<Block> b;
        // The list of files ends at an entry with an empty language.
        for (const EmbeddedFile* f = embeddedCatalogueFiles(); f->language[0]; ++f)
            if (int base = languageBaseOf(f->language); base != 0)
                b.push_back(Block{base, f, false, {}});
        return b;
    }();
    return all;
}

const std::map<int, std::string>& texts(Block& block)
{
    if (!block.parsed) {
        for (auto& [offset, text] : parseCatalogueFile(std::string(block.file->data)))
            block.texts[block.base * 1000 + offset] = std::move(text);
        // Set only after the whole file has been read, so a file that throws is parsed again at
        // the next lookup. If an offset occurs twice, the later line wins.
        block.parsed = true;
    }
    return block.texts;
}

// The texts of the block that holds the id, or null when no block does.
const std::map<int, std::string>* blockOf(int id)
{
    // Base 1 covers ids 1000 to 4999 and base 5 covers 5000 to 8999, so the ranges do not overlap.
    for (Block& block : blocks())
        if (id >= block.base * 1000 && id < block.base * 1000 + blockSpan)
            return &texts(block);
    return nullptr;
}

}  // namespace

// The reference points into a map that is not changed after parsing, so it stays valid after later
// lookups. Id 5007 is offset 7 of the block with base 5.
const std::string& lookup(int id)
{
    if (const auto* t = blockOf(id)) {
        if (auto it = t->find(id); it != t->end())
            return it->second;
    }
    throw MissingText(id);
}

bool contains(int id)
{
    const auto* t = blockOf(id);
    return t && t->count(id) != 0;
}

// Parses every block, unlike a lookup. The sort is needed because blocks come in the order of the
// embedded files.
std::vector<int> allIds()
{
    std::vector<int> ids;
    for (Block& block : blocks())
        for (const auto& [id, text] : texts(block))
            ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace plat::text
