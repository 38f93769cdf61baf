#include "platform/text/Catalogue.h"
#include "platform/text/CatalogueData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace plat::text;

namespace {

const int kBases[] = {1, 5, 9, 13};

int blockOf(int id) { return id / 1000 >= 13 ? 13 : id / 1000 >= 9 ? 9 : id / 1000 >= 5 ? 5 : 1; }

// The offsets the program looks up, by range. Offset 9 exists in the Finnish block only.
std::set<int> offsetsInUse()
{
    const std::pair<int, int> ranges[] = {
        {5, 5},       {9, 13},      {100, 107},   {110, 114},   {120, 123},   {130, 131},
        {133, 134},   {140, 142},   {401, 416},   {430, 432},   {480, 486},   {500, 506},
        {540, 542},   {599, 605},   {607, 632},   {650, 663},   {700, 723},   {725, 725},
        {800, 831},   {838, 838},   {841, 867},   {870, 871},   {876, 876},   {878, 879},
        {880, 898},   {901, 910},   {920, 930},   {972, 977},   {1000, 1037}, {1039, 1042},
        {1044, 1062}, {1400, 1403}, {1832, 1833},
    };
    std::set<int> offsets;
    for (auto [first, last] : ranges)
        for (int o = first; o <= last; ++o)
            offsets.insert(o);
    return offsets;
}

// Looked up by the about box and its address card, and by the design run's messages
// for a span that cannot be calculated, for a sheet that no prop spacing carries,
// for a run stopped by an unexpected error, for a slab not thicker than its sheet
// and for creep and shrinkage that cannot be computed.
const int kFurtherOffsets[] = {461, 875, 877, 1063, 1064, 1065, 1066, 1067};

std::set<int> expectedOffsets(int base)
{
    std::set<int> offsets = offsetsInUse();
    if (base != 1)
        offsets.erase(9);
    offsets.insert(std::begin(kFurtherOffsets), std::end(kFurtherOffsets));
    return offsets;
}

const std::string& text(int base, int offset) { return lookup(base * 1000 + offset); }

bool validUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
                return false;
        i += n;
    }
    return true;
}

}  // namespace

TEST(Catalogue, EveryBlockHoldsExactlyTheOffsetsInUse)
{
    std::set<int> inUse = offsetsInUse();
    EXPECT_EQ(inUse.size(), 316u);

    std::map<int, std::set<int>> blocks;
    for (int id : allIds())
        blocks[blockOf(id)].insert(id - blockOf(id) * 1000);
    ASSERT_EQ(blocks.size(), 4u);
    for (int base : kBases) {
        SCOPED_TRACE(base);
        EXPECT_EQ(blocks[base], expectedOffsets(base));
        EXPECT_EQ(blocks[base].size(), base == 1 ? 324u : 323u);  // 316 or 315 in use, plus eight
        for (int offset : expectedOffsets(base)) {
            SCOPED_TRACE(offset);
            EXPECT_NO_THROW(text(base, offset));
            EXPECT_TRUE(validUtf8(text(base, offset)));
        }
    }
}

TEST(Catalogue, FixedEntries)
{
    EXPECT_EQ(text(1, 5), "VMFINEUR.HLP");
    for (int base : {5, 9, 13})
        EXPECT_EQ(text(base, 5), "VMENGEUR.HLP");

    // The settings dialog reads the number of languages by its absolute id, whatever the language.
    EXPECT_EQ(lookup(1009), "3");
    for (int base : {5, 9, 13})
        EXPECT_FALSE(contains(base * 1000 + 9));

    EXPECT_EQ(text(5, 10), "Finnish");
    EXPECT_EQ(text(5, 11), "English");
    EXPECT_EQ(text(5, 12), "Swedish");
    EXPECT_EQ(text(5, 13), "German");

    const std::pair<int, const char*> spacingLetter[] = {{1, "k"}, {5, "c"}, {9, "c"}, {13, "t"}};
    for (auto [base, letter] : spacingLetter)
        EXPECT_EQ(text(base, 725), letter);

    const std::pair<int, const char*> newProject[] = {
        {1, "[Uusi tehtävä]"}, {5, "[New project]"}, {9, "[Nytt projekt]"}, {13, "[Neues Projekt]"}};
    for (auto [base, caption] : newProject)
        EXPECT_EQ(text(base, 909), caption);

    EXPECT_EQ(text(5, 629), "Final creep:");
    EXPECT_EQ(text(5, 630), "Final shrinkage:");
    EXPECT_EQ(text(9, 629), "Slutlig krypning:");
    EXPECT_EQ(text(9, 630), "Slutlig krympning:");

    for (int base : {5, 9, 13})
        EXPECT_EQ(text(base, 1030), "Safety factor of propping for casting is invalid or missing!");
}

// Texts the program joins with a number or another text, and texts whose odd
// wording or characters are the program's own.
TEST(Catalogue, EnglishTextsKeepTheirExactForm)
{
    const std::pair<int, const char*> cases[] = {
        {620, " -long-term share"},
        {849, "Share of long- term live load"},
        {870, "Ø cc's"},
        {887, "Propping/ Spacing"},
        {1004, "File does not exists. Would you like to create the file?"},
        {1039, "Omega is greater than 0.35! The slab does not have sufficiently ductility on support "},
        {1040, ". The slab can fracture by the support? Reduce the support reinforcement and/or "
               "increase the thickness of the slab and/or improve concrete strength!"},
        {1044, "The slab do not have sufficienly shear resistance!"},
        {1047, "Bond resistance."},
        {1058, "Bad format of Valmora file at line:"},
        {1061, "The relation of the bending resistances M\u00b4ud/Mud > 1!. On support "},
        {1063, "The span cannot be calculated with these values. Check the slab thickness, the loads "
               "and the reinforcement of span "},
        {1064, "The sheet cannot carry the wet concrete on props at any spacing in span "},
        {1400, "Support reinforcement "},
        {1401, "Span reinforcement (fire) "},
        {1402, "Span reinforcement "},
        {1403, "Mark the reinforcement bars which you have used"},
    };
    for (auto [offset, english] : cases)
        EXPECT_EQ(text(5, offset), english) << offset;
}

TEST(Catalogue, JoinedTextsStayJoinedInEveryLanguage)
{
    for (int offset : expectedOffsets(5)) {
        const std::string& en = text(5, offset);
        for (int base : {1, 9, 13}) {
            const std::string& t = text(base, offset);
            SCOPED_TRACE(std::to_string(base) + " " + std::to_string(offset) + " \"" + t + "\"");
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(en.front() == ' ', t.front() == ' ');
            EXPECT_EQ(en.back() == ' ', t.back() == ' ');
            EXPECT_EQ(en.rfind(". ", 0) == 0, t.rfind(". ", 0) == 0);
            EXPECT_EQ(en.find('\n') != std::string::npos, t.find('\n') != std::string::npos);
        }
    }
}

TEST(Catalogue, SwedishAndGermanKeepTheEnglishRunMessages)
{
    for (int offset = 1000; offset <= 1067; ++offset) {
        if (!contains(5000 + offset))
            continue;
        for (int base : {9, 13}) {
            SCOPED_TRACE(std::to_string(base) + " " + std::to_string(offset));
            if (offset == 1059 || offset >= 1063)
                EXPECT_NE(text(base, offset), text(5, offset));
            else
                EXPECT_EQ(text(base, offset), text(5, offset));
        }
    }
    for (int offset = 1063; offset <= 1067; ++offset)
        EXPECT_NE(text(1, offset), text(5, offset)) << offset;
}

// The calculation reads a bar's diameter as the digits before the block's spacing
// letter, so every block names the same bars with its own letter.
TEST(Catalogue, BarNamesUseTheSpacingLetterOfTheirBlock)
{
    for (int base : kBases) {
        const std::string letter = text(base, 725);
        ASSERT_EQ(letter.size(), 1u);
        for (int offset = 700; offset <= 723; ++offset) {
            std::string name = text(base, offset);
            SCOPED_TRACE(std::to_string(base) + " " + name);
            size_t at = name.find(letter);
            ASSERT_NE(at, std::string::npos);
            EXPECT_TRUE(at == 1 || at == 2);
            name[at] = 'c';
            EXPECT_EQ(name, text(5, offset));
        }
    }
}

TEST(Catalogue, MenuMnemonicsAreUniqueWithinEachMenu)
{
    // Items of one menu as one window shows them; the English texts are the program's
    // own and share a letter in two menus, so only the translations are held to this.
    const std::vector<std::vector<int>> menus = {
        {100, 110, 120, 130},            // menu bar of the three main windows
        {101, 102, 103, 104, 105, 106},  // File of the main window
        {101, 102, 103, 104, 106},       // File of the span data window
        {101, 102, 103, 104, 107, 106},  // File of the results window
        {111, 112, 113, 114},
        {121, 122},
        {123, 122},
        {123, 121},
        {131, 133, 134},
        {141, 142},
    };
    for (int base : kBases) {
        for (const auto& menu : menus) {
            std::set<std::string> keys;
            for (int offset : menu) {
                const std::string& t = text(base, offset);
                SCOPED_TRACE(std::to_string(base) + " " + t);
                size_t amp = t.find('&');
                ASSERT_NE(amp, std::string::npos);
                ASSERT_EQ(t.find('&', amp + 1), std::string::npos);
                ASSERT_LT(amp + 1, t.size());
                unsigned char c = static_cast<unsigned char>(t[amp + 1]);
                std::string key = c < 0x80 ? std::string(1, static_cast<char>(std::tolower(c)))
                                           : t.substr(amp + 1, 2);
                bool fresh = keys.insert(key).second;
                if (base != 5) {
                    EXPECT_TRUE(fresh);
                }
            }
        }
        EXPECT_NE(text(base, 140).find('&'), std::string::npos);
    }
}

TEST(Catalogue, LookupWithoutEntryThrows)
{
    // Offset 9 outside the Finnish block, gaps between offsets in use, a language base
    // without a block.
    const int ids[] = {5009, 9009, 13009, 5043, 1038, 14999, 3005, 0, 17005};
    for (int id : ids) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(contains(id));
        try {
            lookup(id);
            ADD_FAILURE() << "no error";
        } catch (const MissingText& e) {
            EXPECT_EQ(e.id(), id);
        }
    }
}

// The loader keeps the last of two lines with one offset, so the files are checked here.
TEST(Catalogue, EmbeddedFilesParseWithoutDuplicates)
{
    std::set<std::string> languages;
    for (const EmbeddedFile* f = embeddedCatalogueFiles(); f->language[0]; ++f) {
        SCOPED_TRACE(f->language);
        int base = languageBaseOf(f->language);
        ASSERT_NE(base, 0);
        languages.insert(f->language);
        std::vector<std::pair<int, std::string>> entries;
        ASSERT_NO_THROW(entries = parseCatalogueFile(std::string(f->data)));
        std::set<int> seen;
        for (const auto& [offset, t] : entries) {
            EXPECT_TRUE(seen.insert(offset).second) << "offset " << offset << " twice";
            EXPECT_EQ(lookup(base * 1000 + offset), t);
        }
        EXPECT_EQ(seen, expectedOffsets(base));
    }
    EXPECT_EQ(languages, (std::set<std::string>{"fi", "en", "sv", "de"}));
}

TEST(Catalogue, FileFormat)
{
    auto entries = parseCatalogueFile("# comment\n\n5\t\\sa\\\\b\\tc\\s\r\n700\t8c150\n12\tx\\ny\\r");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::pair<int, std::string>{5, " a\\b\tc "}));
    EXPECT_EQ(entries[1], (std::pair<int, std::string>{700, "8c150"}));
    EXPECT_EQ(entries[2], (std::pair<int, std::string>{12, "x\ny\r"}));

    for (const char* bad : {"5 text", "\ttext", "5a\ttext", "5\tbad \\q escape"})
        EXPECT_THROW(parseCatalogueFile(bad), std::runtime_error) << bad;
}
