// The report on the PDF printer, read back with pdftotext: page 1 in the
// layout a reader sees, page 2 the results window's image.
#include "report/ReportFixture.h"
#include "support/CommandOutput.h"

#include <cstdio>
#include <ctime>
#include <sstream>

using namespace vm;

namespace {

using vmtest::commandOutput;

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return plat::formatShortDate(local);
}

// The line of a text that holds `key`, or an empty text.
std::string lineWith(const std::string& text, const std::string& key)
{
    std::istringstream in(text);
    std::string line;
    // The first match wins, so a key that fits several rows picks the uppermost. "Live load " also
    // occurs in the "Live load (fire)" row, and it finds the plain row only because that one comes
    // first.
    while (std::getline(in, line))
        if (line.find(key) != std::string::npos)
            return line;
    // A missing key becomes an empty word list in wordsOfLine, so the comparison in the test fails
    // and shows what was expected.
    return {};
}

// The words of the line that holds `key`, blanks collapsed.
std::vector<std::string> wordsOfLine(const std::string& text, const std::string& key)
{
    std::istringstream in(lineWith(text, key));
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

using Words = std::vector<std::string>;

// Keeps the printer that the fixture constructs, which writes to `pdf`. The helpers read that
// file, so they are called after report().
class PdfReport : public ReportTest {
protected:
    // The text of every page, read back in its layout.
    std::vector<std::string> pages()
    {
        const std::string all = commandOutput("pdftotext -layout '" + pdf + "' -");
        std::vector<std::string> texts;
        size_t start = 0;
        // pdftotext ends each page with a form feed, the last one too: "A\fB\f" gives {"A", "B"}.
        // What follows the last form feed is dropped, so the size is the page count, and empty
        // output gives no pages.
        for (size_t end = all.find('\f'); end != std::string::npos; end = all.find('\f', start)) {
            texts.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return texts;
    }
    // The right ends (points) of words of page 1, by their texts.
    std::vector<double> rightEnds(const std::vector<std::string>& words)
    {
        const std::string box = commandOutput("pdftotext -f 1 -l 1 -bbox '" + pdf + "' -");
        std::vector<double> ends;
        for (const std::string& word : words) {
            // An xMax of -1 marks a word that is not on the page. No expected right end comes near
            // it, so the caller's comparison fails instead of the word being passed over.
            double xMin = 0, yMin = 0, xMax = -1;
            // The brackets make it a whole-word match, at the first occurrence on the page. From
            // there rfind goes back to the word's opening tag, whose attributes hold the box.
            const auto at = box.find(">" + word + "<");
            if (at != std::string::npos)
                std::sscanf(box.c_str() + box.rfind("<word", at), "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\"", &xMin,
                            &yMin, &xMax);
            ends.push_back(xMax);
        }
        return ends;
    }
    void keep()
    {
        // Does nothing unless the variable is set. TearDown deletes `pdf`, so a copy is what
        // remains to look at; without overwrite_existing a second run to the same path would
        // throw.
        if (const char* path = std::getenv("VALMORA_KEEP_REPORT"))
            std::filesystem::copy_file(pdf, path, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(PdfReport, TwoSpanProjectInEnglish)
{
    config.write("[Titles]\nRname=Anna Virtanen\nFname=Rakenne Oy\nAddress=Katu 1\nPostcode=00100\n"
                 "PostAddress=Helsinki\nTele=09 123 456\n");
    design({"3600", "4200"});
    report();
    keep();
    const std::vector<std::string> texts = pages();
    ASSERT_EQ(texts.size(), 2u);
    const std::string& one = texts[0];
    EXPECT_EQ(wordsOfLine(one, "composite slabs"), (Words{"Valmora", "composite", "slabs", todayText(), "1/2"})) << one;
    // The product at the left and the telephone line at the right share one row of the page, so
    // the words of both come back together.
    EXPECT_EQ(wordsOfLine(one, "Product:"), (Words{"Product:", "Valmora", "45", "Tel.", "09", "123", "456"})) << one;
    EXPECT_EQ(wordsOfLine(one, "Sheet thickness:"), (Words{"Sheet", "thickness:", "0.70", "mm"}));
    EXPECT_EQ(wordsOfLine(one, "Cylinder"), (Words{"Cylinder", "strength:", "20", "N/mm^2"}));
    EXPECT_EQ(wordsOfLine(one, "Age at"), (Words{"Age", "at", "loading:", "28", "day(s)"}));
    EXPECT_EQ(wordsOfLine(one, "Distance"), (Words{"Distance", "of", "span", "reinforcement", "40", "mm"}));
    EXPECT_EQ(wordsOfLine(one, "Span 1"), (Words{"Span", "1", "Span", "2"}));
    EXPECT_EQ(wordsOfLine(one, "Span length"), (Words{"Span", "length", "3600", "4200", "mm"}));
    EXPECT_EQ(wordsOfLine(one, "Live load (fire)"), (Words{"Live", "load", "(fire)", "1.00", "1.00", "kN/m^2"}));
    EXPECT_EQ(wordsOfLine(one, "Admissible deflection"), (Words{"Admissible", "deflection:", "300", "L/a"}));
    // The cells of a column stand one above the other.
    EXPECT_EQ(lineWith(one, "Span length").find("3600") + 4, lineWith(one, "Slab thickness").find("140") + 3) << one;

    // Every contact line ends at W - 1000 twips from the printable area's left
    // edge (A4 less 6.35 mm margins: W = 197.3 mm).
    const double margin = 6.35 / 25.4 * 72;
    // In points, at 20 twips each: the margin is 18, W is about 11185.5 twips, and 18 + (11185.5 -
    // 1000) / 20 gives about 527.3.
    const double end = margin + (197.3 / 25.4 * 1440 - 1000) / 20;
    for (const double right : rightEnds({"Virtanen", "Oy", "Helsinki", "456"}))
        EXPECT_NEAR(right, end, 1.5);

    // Page 2 is the window's image: no text.
    const std::string& two = texts[1];
    EXPECT_EQ(two.find_first_not_of(" \n\f"), std::string::npos) << two;
}

TEST_F(PdfReport, CommaLocaleReadsFieldsByTheLocaleAndWritesNumberTextsWithAPoint)
{
    // Set before design(), which formats the fire load in the current locale: 1.0 becomes 1,00.
    plat::setCurrentLocale(plat::commaLocale());
    design({"3600", "4200"});
    // Changed after the design run, so the report has to read the field itself when it prints:
    // 3600,5 is parsed by the comma locale and printed as 3600.5, while the sheet thickness 0,70
    // keeps its comma.
    spans().jannemitta(0).setText("3600,5");
    report();
    const std::string one = pages().at(0);
    EXPECT_EQ(wordsOfLine(one, "composite slabs")[3], todayText()) << one;
    EXPECT_EQ(wordsOfLine(one, "Sheet thickness:"), (Words{"Sheet", "thickness:", "0,70", "mm"})) << one;
    EXPECT_EQ(wordsOfLine(one, "Span length"), (Words{"Span", "length", "3600.5", "4200", "mm"})) << one;
    EXPECT_EQ(wordsOfLine(one, "Live load "), (Words{"Live", "load", "1,50", "1,50", "kN/m^2"})) << one;
    EXPECT_EQ(wordsOfLine(one, "(fire)"), (Words{"Live", "load", "(fire)", "1,00", "1,00", "kN/m^2"})) << one;
}

}  // namespace

TEST_F(PdfReport, ADeviceThatCannotBeOpenedGivesTheMessageAndWritesWhy)
{
    design({"4000"});
    services.usePdfPrinter("/nonexistent-folder/report.pdf");
    services.messages().expect(plat::MsgAnswer::Ok, english(1016));
    // The reason is the printer's own words, after the program's.
    const std::vector<std::string> lines = reportWithErrorLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string start = "Valmora: printing failed: ";
    EXPECT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), start.size()) << lines[0];
}

TEST_F(PdfReport, AReportThatFailsPrintsNothingAndAWholeOneIsNamedAfterTheProject)
{
    design({"4000"});
    // Emptied after the design, which leaves the report button enabled: the report starts, and
    // then fails on this field.
    spans().jannemitta(0).setText("");
    services.messages().expect(plat::MsgAnswer::Ok, english(1016));
    report();
    EXPECT_FALSE(std::filesystem::exists(pdf));

    spans().jannemitta(0).setText("4000");
    report();
    EXPECT_NE(commandOutput("pdfinfo '" + pdf + "'").find("Valmora [New project]"), std::string::npos);
    // With no path the title says [New project]. The next report overwrites the same file, so the
    // title read afterwards is the new one.
    program->projectPath = "/p/slab.vlm";
    report();
    EXPECT_NE(commandOutput("pdfinfo '" + pdf + "'").find("Valmora [/p/slab.vlm]"), std::string::npos);
}
