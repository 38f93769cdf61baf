#include "platform/text/Catalogue.h"

#include "platform/text/CatalogueData.h"

#include <map>

namespace plat::text {

MissingText::MissingText(int id)
    : std::runtime_error("Resource with identifier " + std::to_string(id) + " not found"), id_(id)
{
}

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

const std::map<int, std::string>& table()
{
    static const std::map<int, std::string> entries = [] {
        std::map<int, std::string> t;
        for (const EmbeddedFile* f = embeddedCatalogueFiles(); f->language[0]; ++f) {
            int base = languageBaseOf(f->language);
            if (base == 0)
                continue;
            for (auto& [offset, text] : parseCatalogueFile(std::string(f->data)))
                t[base * 1000 + offset] = std::move(text);
        }
        return t;
    }();
    return entries;
}

}  // namespace

const std::string& lookup(int id)
{
    const auto& t = table();
    auto it = t.find(id);
    if (it == t.end())
        throw MissingText(id);
    return it->second;
}

bool contains(int id) { return table().count(id) != 0; }

std::vector<int> allIds()
{
    std::vector<int> ids;
    for (const auto& [id, text] : table())
        ids.push_back(id);
    return ids;
}

}  // namespace plat::text
