// The project file's line records and their 8-bit text.
#include "files/ProjectRecords.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

using files::RecordError;
using files::RecordReader;
using files::RecordWriter;

TEST(Records, WritesEachFormAsItsLine)
{
    // The comma locale is the hard case: a position separates its two numbers by a comma, so
    // -45.5,0.25 written with decimal commas would read -45,5,0,25 and could not be split again.
    plat::setCurrentLocale(plat::commaLocale());
    RecordWriter w;
    w.text("ValmoraEUR");
    w.text("");
    w.integer(0);
    w.integer(-3);
    w.position(1200, 1500);
    w.position(-45.5, 0.25);
    w.truth(true);
    w.truth(false);
    // Each "ä" is two bytes in this UTF-8 source and the single byte E4 in the record.
    w.text("Ikä, päivää");
    // One record for each call, the empty text included.
    EXPECT_EQ(w.count(), 9);
    // The positions keep their decimal point whatever the locale.
    EXPECT_EQ(w.bytes(), "\"ValmoraEUR\"\r\n\"\"\r\n0\r\n-3\r\n1200,1500\r\n-45.5,0.25\r\n#TRUE#\r\n#FALSE#\r\n"
                         "\"Ik\xE4, p\xE4iv\xE4\xE4\"\r\n");
    plat::setCurrentLocale(plat::pointLocale());
}

TEST(Records, ReadsBackWhatWasWritten)
{
    RecordWriter w;
    w.text("Ikä, päivää");
    // The smallest 16-bit value, which has to survive the way out and back.
    w.integer(-32768);
    // The writer keeps the fraction and the reader rounds it: 1234.5 goes into the record and 1234
    // comes out.
    w.position(1234.5, -300);
    w.truth(true);
    w.text(" 140");
    RecordReader r(w.bytes());
    EXPECT_EQ(r.text(), "Ikä, päivää");
    EXPECT_EQ(r.integer(), -32768);
    // Read as whole twips, halves to even.
    EXPECT_EQ(r.position(), std::make_pair(short(1234), short(-300)));
    EXPECT_TRUE(r.truth());
    EXPECT_EQ(r.text(), " 140");
    EXPECT_TRUE(r.atEnd());
    // Running out of records has its own kind, so a caller can tell a file that is too short from
    // one with a damaged line.
    try {
        r.text();
        FAIL() << "read past the end";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.kind(), RecordError::EndOfFile);
    }
}

TEST(Records, AcceptsLineFeedsAndALastLineWithoutEnd)
{
    // Three liberties in one text: a line ended by LF alone, blanks around a number, and a last
    // line without any end.
    RecordReader r("\"a\"\n 7 \r\n#FALSE#");
    EXPECT_EQ(r.text(), "a");
    EXPECT_EQ(r.integer(), 7);
    EXPECT_FALSE(r.truth());
    EXPECT_TRUE(r.atEnd());
}

TEST(Records, APositionBeyondSixteenBitsIsTheNearestSixteenBitValue)
{
    // The limit holds after rounding too: 32767.5 would round to 32768, one beyond the largest
    // value, and comes out as 32767.
    RecordReader r("37455,1170\r\n-40000.5,32767.5\r\n1e9,-1e9\r\n");
    EXPECT_EQ(r.position(), std::make_pair(short(32767), short(1170)));
    EXPECT_EQ(r.position(), std::make_pair(short(-32768), short(32767)));
    EXPECT_EQ(r.position(), std::make_pair(short(32767), short(-32768)));
}

TEST(Records, RefusesAnItemOfTheWrongForm)
{
    // The form picks the reading method for the line. Integers are stricter than positions here:
    // 40000 is refused as an integer, while a position beyond the range is brought to its limit.
    enum Form { Text, Integer, Position, Truth };
    const struct {
        const char* line;
        Form form;
    } cases[] = {
        {"ValmoraEUR", Text},          // no quotes
        {"\"ab\"c\"", Text},           // a quote inside the text
        {"\"open", Text},
        {"1.5", Integer},
        {"+1", Integer},
        {"", Integer},
        {"40000", Integer},            // beyond 16 bits
        {"\"1\"", Integer},
        {"1200", Position},
        {"1200,", Position},
        {"1200;1500", Position},
        {"1200,1e999", Position},
        {"1,5,1500", Position},
        {"#True#", Truth},
        {"1", Truth},
    };
    for (const auto& c : cases) {
        // A new reader for each line, so that a refused line cannot affect the next case.
        RecordReader r(c.line + std::string("\r\n"));
        try {
            switch (c.form) {
            case Text: r.text(); break;
            case Integer: r.integer(); break;
            case Position: r.position(); break;
            case Truth: r.truth(); break;
            }
            // Reached only when the reading method threw nothing.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const RecordError& e) {
            EXPECT_EQ(e.kind(), RecordError::BadForm) << c.line;
        }
    }
}
