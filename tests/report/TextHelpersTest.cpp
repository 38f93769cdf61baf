// The two text helpers of the report: table cells padded by their length and
// contact lines brought to 49 characters.
#include "report/DesignReport.h"

#include <gtest/gtest.h>

#include <string>

using namespace vm;

TEST(PadTableValue, PadsByLength)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"7", "   7"},
        {"12", "  12"},
        {" 30", "   30"},       // three characters get two blanks, as two do
        {" 140", "  140"},
        {"1.50", " 1.50"},
        {" 5000", " 5000"},     // five characters stay
        {"123456", "123456"},
        {"ä", "   ä"},          // characters, not bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadTableValue(c.in), c.out) << "'" << c.in << "'";
}

TEST(AlignContactLine, TrimsCutsAtNulAndPadsTo49Characters)
{
    const std::string fifty(50, 'x');
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", std::string(49, ' ')},
        {"   ", std::string(49, ' ')},
        {"  Rakenne Oy  ", std::string(39, ' ') + "Rakenne Oy"},
        {std::string("00100\0junk", 10), std::string(44, ' ') + "00100"},
        {std::string(49, 'y'), std::string(49, 'y')},
        {fifty, fifty},
        {"Jyväskylä", std::string(40, ' ') + "Jyväskylä"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        AlignContactLine(text);
        EXPECT_EQ(text, c.out) << "'" << c.in << "'";
    }
}
