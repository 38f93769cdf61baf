// The Windows-1252 code page and UTF-8.
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, ConvertsBothWaysAndMarksWhatItCannotHold)
{
    // ä ö Å ‰ € ² and the degree sign are all in the code page.
    const std::string text = "Ikä ö Å ‰ € mm² 5°";
    const std::string bytes = plat::toCp1252(text);
    EXPECT_EQ(bytes, "Ik\xE4 \xF6 \xC5 \x89 \x80 mm\xB2 5\xB0");
    EXPECT_EQ(plat::fromCp1252(bytes), text);
    // Outside the code page, and broken UTF-8.
    EXPECT_EQ(plat::toCp1252("a\xE2\x88\x9A" "b"), "a?b");   // square root sign
    EXPECT_EQ(plat::toCp1252("a\xC3"), "a?");
    EXPECT_EQ(plat::toCp1252("\xC0\xAF"), "??");               // overlong form
    // An undefined byte reads as its control character and writes back the same.
    EXPECT_EQ(plat::toCp1252(plat::fromCp1252("\x81\x9D")), "\x81\x9D");
}

TEST(Cp1252, TellsUtf8FromOtherBytes)
{
    EXPECT_TRUE(plat::isUtf8(""));
    EXPECT_TRUE(plat::isUtf8("Ikä € ‰"));
    EXPECT_FALSE(plat::isUtf8("Ik\xE4"));           // ä in the code page
    EXPECT_FALSE(plat::isUtf8("\xC3"));              // cut short
    EXPECT_FALSE(plat::isUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(plat::isUtf8("\xED\xA0\x80"));      // a surrogate
}
