// Page 1 of the report on a printer with fixed metrics (a character 10 s
// twips wide at s points, a line 24 s high, a page 11000 wide): every
// position follows from the line heights, print zones and table columns.
#include "report/ReportFixture.h"

#include <cmath>

using namespace vm;

namespace {

class PageOne : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        useRecorder();
    }
    // The text must match with its padding, as in " 3600" for a table cell.
    RecordingPrinter::Item at(const std::string& text) { return recorder.item(text); }
    // The right end of a printed item.
    double rightEnd(const RecordingPrinter::Item& i) { return i.x + 10 * i.size * RecordingPrinter::characters(i.text); }
};

TEST_F(PageOne, TitleContactBlockAndMaterialsOfATwoSpanProject)
{
    // The two blanks before the company name must not reach the page: the contact line is expected
    // to be padded from the trimmed text.
    config.write("[Titles]\nRname=Anna Virtanen\nFname=  Rakenne Oy\nAddress=Katu 1\nPostcode=00100\n"
                 "PostAddress=Helsinki\nTele=09 123 456\n");
    design({"3600", "4200"});
    report();
    ASSERT_EQ(recorder.ends, 1);
    EXPECT_EQ(recorder.forms, 1);

    const auto title = at("Valmora composite slabs");
    EXPECT_EQ(title.x, 300);
    EXPECT_EQ(title.y, 2 * 384);
    EXPECT_EQ(title.size, 16);
    ASSERT_GE(recorder.rules.size(), 2u);
    // The title has a double rule below it, at 1152 and 1228.8 twips, from the left margin at 300
    // to 10300.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(recorder.rules[r].x1, 300);
        EXPECT_EQ(recorder.rules[r].x2, 11000 - 700);
    }
    EXPECT_DOUBLE_EQ(recorder.rules[0].y1, 3 * 384);
    EXPECT_DOUBLE_EQ(recorder.rules[1].y1, 3.2 * 384);
    const auto page = at("1/2");
    EXPECT_EQ(page.x, 11000 - 1300);
    EXPECT_EQ(page.y, title.y);
    EXPECT_EQ(page.size, 10);
    // The date stands at W - 3000 on the title's top.
    EXPECT_EQ(recorder.items[1].x, 11000 - 3000);
    // The date is found by its place in the print order, because its text changes from day to day.
    EXPECT_EQ(recorder.items[1].y, title.y);

    // Five contact lines of 49 characters, single-spaced from 5 H12, each
    // ending at W - 1000.
    const std::string pad(49, ' ');
    // Six settings make five lines: postcode and town share one, and the phone number gets its
    // "Tel." in front.
    const std::vector<std::string> contacts{"Anna Virtanen", "Rakenne Oy", "Katu 1", "00100, Helsinki", "Tel. 09 123 456"};
    for (size_t k = 0; k < contacts.size(); ++k) {
        // Blanks on the left fill each text up to 49 characters. "Katu 1" has 6, so 43 blanks go
        // before it; the line is 4900 wide and starts at 5100.
        const auto line = at(pad.substr(contacts[k].size()) + contacts[k]);
        EXPECT_EQ(line.y, 5 * 288 + 240 * static_cast<double>(k)) << contacts[k];
        EXPECT_EQ(rightEnd(line), 10000) << contacts[k];
        EXPECT_EQ(line.size, 10);
    }

    const auto heading = at("Composite flooring profile:");
    EXPECT_EQ(heading.x, 300);
    // This is 1728, between the second and third contact lines at 1680 and 1920. The heading
    // stands to the left of the contact block, not below it.
    EXPECT_EQ(heading.y, 6 * 288);
    EXPECT_EQ(heading.size, 12);
    // Each line: label at 300, value and unit at the print zones (1400, 2800,
    // 4200 at 10 points), two line heights below the one before.
    // A 12-point heading line ends 288 down, a 10-point line 240; the step
    // before a line is H12 or H10 as the line's size says.
    struct Line {
        // All items at one height in print order, so an extra or a missing item fails the
        // comparison.
        std::vector<std::string> items;
        double pitch;   // from the line before
    };
    const std::vector<Line> lines{
        {{"Product:", "Valmora 45"}, 288 + 288},
        {{"Sheet thickness:", "0.70", "mm"}, 480},
        {{"Effective width:", "900", "mm"}, 480},
        {{"Yield strength:", "350", "N/mm^2"}, 480},
        {{"Concrete:"}, 480},
        {{"Cylinder strength:", " 20", "N/mm^2"}, 288 + 288},
        {{"Partial safety factor:", "1.50"}, 480},
        {{"Relative humidity:", "50", "%"}, 480},
        {{"Age at loading:", "28", "day(s)"}, 480},
        {{"Additional reinforcement:"}, 240 + 288},
        {{"Yield strength:", "500", "N/mm^2"}, 288 + 288},
        {{"Partial safety factor:", "1.15"}, 480},
    };
    // The height is a running sum, so one wrong pitch shifts every line after it. From the heading
    // at 1728 the product line comes to 2304 and the last safety factor to 7824.
    double y = heading.y;
    for (const Line& line : lines) {
        y += line.pitch;
        SCOPED_TRACE(line.items[0]);
        EXPECT_EQ(recorder.lineAt(y), line.items);
        // Two labels occur twice in the table, but both of their lines start at 300, so it does
        // not matter which one is found.
        EXPECT_EQ(at(line.items[0]).x, 300);
    }
    EXPECT_EQ(at("Partial safety factor:").size, 10);
    EXPECT_EQ(at("Additional reinforcement:").size, 12);
    // A value goes to the next print zone after the text before it. "Sheet thickness:" is 1600
    // wide and ends at 1900, past the zone at 1400, so the value stands at 2800; "Product:" ends
    // at 1100 and its value fits at 1400.
    EXPECT_EQ(at("0.70").x, 2800);
    EXPECT_EQ(at("Valmora 45").x, 1400);
    EXPECT_EQ(at("day(s)").x, 4200);
    // Span bars are chosen: the distance line follows after two steps.
    const auto distance = at("Distance of span reinforcement 40 mm");
    EXPECT_EQ(distance.y, at("1.15").y + 240 + 240 + 240);
}

TEST_F(PageOne, SpanTableAndPropping)
{
    design({"3600", "4200"});
    report();
    const auto distance = at("Distance of span reinforcement 40 mm");
    ASSERT_GE(recorder.rules.size(), 5u);
    // Half a line of 10 points is left below the distance line: 8544 + 240 + 120 = 8904. The two
    // rules under the title come first in the list, so this one has index 2.
    const double opening = distance.y + 240 + 120;
    EXPECT_EQ(recorder.rules[2].y1, opening);
    EXPECT_EQ(recorder.rules[2].x1, 300);
    EXPECT_EQ(recorder.rules[2].x2, 10300);
    const auto span1 = at("Span 1"), span2 = at("Span 2");
    EXPECT_EQ(span1.y, opening + 120);
    // Columns count from 1 at the page edge and are 100 twips wide at 10 points: (24 - 1) * 100 =
    // 2300.
    EXPECT_EQ(span1.x, 2300);   // column 24
    EXPECT_EQ(span2.x, 3300);   // column 34
    EXPECT_EQ(span2.y, span1.y);
    // An empty line, then the rule 10 twips down, with the first row on it.
    const double rule = span1.y + 240 + 240 + 10;
    EXPECT_EQ(recorder.rules[3].y1, rule);

    struct Row {
        std::vector<std::string> items;
        double step;   // from the row before
    };
    // The cells are compared with their blanks. Numbers are padded to five characters, but a zero
    // takes only four.
    const std::vector<Row> rows{
        {{"Span length", " 3600", " 4200", "mm"}, 0},
        {{"Slab thickness", "  140", "  140", "mm"}, 480},
        {{"Live load", " 1.50", " 1.50", "kN/m^2"}, 480},
        {{" -long-term share", "   30", "   30", "%"}, 240},
        {{"Screed thickness", "   0", "   0", "mm"}, 240},
        {{"Adm. deflection", "  250", "  250", "L/a"}, 480},
        {{"Fire res. time", "   30", "   30", "min"}, 480},
        {{"Live load (fire)", " 1.00", " 1.00", "kN/m^2"}, 240},
    };
    // The first row has step 0 because it stands at the height of the rule itself. The steps add
    // up to 2640, which puts the last row at 12154.
    double y = rule;
    for (const Row& row : rows) {
        y += row.step;
        SCOPED_TRACE(row.items[0]);
        EXPECT_EQ(recorder.lineAt(y), row.items);
    }
    const auto length = at(" 3600");
    EXPECT_EQ(length.x, 2300);
    EXPECT_EQ(at(" 4200").x, 3300);
    // The second cell ends at 3300 + 500 = 3800, so the next zone is 4200.
    EXPECT_EQ(at("mm").x, 4200);   // the print zone after the last cell
    EXPECT_EQ(at("kN/m^2").x, 4200);

    const double closing = y + 240 + 120;
    EXPECT_EQ(recorder.rules[4].y1, closing);
    const auto propping = at("Propping for casting:");
    EXPECT_EQ(propping.y, closing + 200);   // the width of "HH", not a height
    EXPECT_EQ(propping.size, 12);
    EXPECT_EQ(recorder.lineAt(propping.y + 288 + 288), (std::vector<std::string>{"Width of rail:", "50", "mm"}));
    EXPECT_EQ(recorder.lineAt(propping.y + 576 + 480), (std::vector<std::string>{"Safety factor:", "1.90"}));
    EXPECT_EQ(at("1.90").x, 2800);
    EXPECT_EQ(recorder.lineAt(propping.y + 576 + 960),
              (std::vector<std::string>{"Admissible deflection:", "300", "L/a"}));
}

// The two given values take the places of the two lines they replace, with the same pitches, so
// everything below them keeps its height.
TEST_F(PageOne, GivenCreepAndShrinkageReplaceHumidityAndAge)
{
    design({"4000"});
    ASSERT_TRUE(plat::user::click(main().maaritaviruma));
    main().viruma.setText("2.5");
    main().kutistuma.setText("0.575");
    report();
    const auto creep = at("Final creep:");
    EXPECT_EQ(creep.y, at("1.50").y + 480);
    EXPECT_EQ(recorder.lineAt(creep.y), (std::vector<std::string>{"Final creep:", "2.50"}));
    // Both values are printed with two decimals, and a half is rounded up. As a double 0.575 lies
    // just below the half, so plain printf rounding would give 0.57 here.
    EXPECT_EQ(recorder.lineAt(creep.y + 480), (std::vector<std::string>{"Final shrinkage:", "0.58", "permille"}));
    EXPECT_FALSE(recorder.printed("Relative humidity:"));
    EXPECT_FALSE(recorder.printed("Age at loading:"));
    EXPECT_EQ(at("Additional reinforcement:").y, creep.y + 480 + 240 + 288);
}

TEST_F(PageOne, FireRowsOnlyWhenASpanHasAFireTimeAndTheBondRowWhenLengthsAreGiven)
{
    design({"3600", "4200"});
    // List index 0 is a fire time of 0 minutes. Both spans need it, since one span with a fire
    // time is enough to print the rows.
    for (int k = 0; k < 2; ++k)
        spans().palonkestoaika(k).setListIndex(0);
    ASSERT_TRUE(plat::user::click(spans().muuta));
    // The row's check box is cleared before the two spans get different lengths.
    spans().samatChk(mitoitus::BondLengthRow).setValue(0);
    spans().LCPM(0).setText("300");
    spans().LCPM(1).setText("12");
    report();
    EXPECT_FALSE(recorder.printed("Fire res. time"));
    EXPECT_FALSE(recorder.printed("Live load (fire)"));
    const auto deflection = at("Adm. deflection");
    // The row comes 720 below the deflection, the height at which the fire load stands in a table
    // with fire rows.
    EXPECT_EQ(recorder.lineAt(deflection.y + 240 + 240 + 240),
              (std::vector<std::string>{"Bond length:", "  300", "   12", "mm"}));
}

TEST_F(PageOne, AFireLoadCellOnlyForASpanWithAFireTime)
{
    design({"3600", "4200"});
    spans().samatChk(mitoitus::FireTimeRow).setValue(0);
    spans().palonkestoaika(0).setListIndex(0);
    // Index 2 is 60 minutes, so only the second span has a fire time.
    spans().palonkestoaika(1).setListIndex(2);
    spans().palokuorma(1).setText("2.5");
    report();
    const auto fire = at("Fire res. time");
    EXPECT_EQ(recorder.lineAt(fire.y), (std::vector<std::string>{"Fire res. time", "   0", "   60", "min"}));
    // The first span's cell is printed as a single blank, not left out, so the row still has four
    // items and the load stays under its own span.
    EXPECT_EQ(recorder.lineAt(fire.y + 240), (std::vector<std::string>{"Live load (fire)", " ", " 2.50", "kN/m^2"}));
    EXPECT_EQ(recorder.lineAt(fire.y + 240)[1], " ");
}

TEST_F(PageOne, TheDistanceOfSpanBarsFollowsAnyOfTheFourSpanBarLists)
{
    design({"3600", "4200"});
    // Index 0 means that no bar is chosen.
    for (int k = 0; k < 2; ++k)
        spans().kenttänimi(k).setListIndex(0);
    report();
    EXPECT_FALSE(recorder.printed("Distance of span reinforcement 40 mm"));
    // One step after line 614 is taken all the same.
    EXPECT_EQ(recorder.rules.at(2).y1, at("1.15").y + 240 + 240 + 120);

    // A bar chosen only in the list of the fourth span, left from a layout of
    // four spans, which is not in use now.
    recorder.items.clear();
    // The index is one less than the number of spans: 3 selects four spans, where the fourth list
    // can be set, and 1 goes back to two.
    design({"3600", "4200"}, [this] {
        ASSERT_TRUE(plat::user::click(main().aukkoja(3)));
        spans().kenttänimi(3).setListIndex(2);
        ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    });
    // The lists of the two spans in use are emptied, so only the fourth can bring the distance
    // line back.
    for (int k = 0; k < 2; ++k)
        spans().kenttänimi(k).setListIndex(0);
    // The choice made through kenttänimi is read back through kenttäteräs. The test stops here if
    // the change of layout has lost it, as the check below would then prove nothing.
    ASSERT_EQ(spans().kenttäteräs(3).listIndex(), 2);
    report();
    EXPECT_TRUE(recorder.printed("Distance of span reinforcement 40 mm"));
}

TEST_F(PageOne, HeaderCellsOfOneAndFourSpans)
{
    design({"4000"});
    report();
    EXPECT_EQ(at("Span 1").x, 2300);
    EXPECT_FALSE(recorder.printed("Span 2"));
    EXPECT_EQ(recorder.lineAt(at("Span length").y), (std::vector<std::string>{"Span length", " 4000", "mm"}));

    // Items stay in the recorder from one report to the next, so those of the one-span report are
    // removed before texts are looked up again.
    recorder.items.clear();
    design({"3000", "3000", "3000", "3000"});
    report();
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(at("Span " + std::to_string(j + 1)).x, 2300 + 1000 * j);
    // The unit at the print zone after the fourth cell (5300 + 500).
    for (const auto& item : recorder.items) {
        // The unit is picked by its height as well, because "mm" is printed on other lines of the
        // page too. The last cell ends at 5800, past the zone at 5600, which leaves 7000.
        if (item.y == at("Span length").y && item.text == "mm") {
            EXPECT_EQ(item.x, 7000);
        }
    }
    // The label, four cells and the unit.
    EXPECT_EQ(recorder.lineAt(at("Span length").y).size(), 6u);
}

TEST_F(PageOne, InGermanTheSafetyFactorStandsOneZoneFurtherRight)
{
    config.write("[Lang]\nLanguage=13\n");
    design({"4000"});
    report();
    const std::string label = plat::text::lookup(13000 + 627);
    const auto line = recorder.lineAt(at(label).y);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[1], " ");
    // The width comes from characters, not bytes, as an umlaut takes two bytes in UTF-8.
    const double labelEnd = 300 + 100 * static_cast<double>(RecordingPrinter::characters(label));
    // The first zone beyond the label's end; a label that ends exactly on a zone moves on to the
    // next. The blank item takes this zone and pushes the value one further.
    const double zone = (std::floor(labelEnd / 1400) + 1) * 1400;
    EXPECT_EQ(at(line[2]).x, zone + 1400);
}

TEST_F(PageOne, ContactBlockEdgeCases)
{
    const std::string pad(49, ' ');
    // Longer than the 49 characters of the block. The name is neither cut nor moved past the right
    // edge: 5500 wide, it starts at 4500.
    const std::string longName(55, 'N');
    const struct {
        const char* name;
        std::string settings;
        // Without a postcode the whole town line is blank. Empty fields still print a line of 49
        // blanks, but a phone number that is empty or only blanks prints no fifth line.
        std::vector<std::string> lines;
    } cases[] = {
        {"empty postcode", "Rname=A\nFname=B\nAddress=C\nPostAddress=Helsinki\nTele=123\n",
         {pad.substr(1) + "A", pad.substr(1) + "B", pad.substr(1) + "C", pad, pad.substr(8) + "Tel. 123"}},
        {"phone of blanks", "Rname=A\nPostcode=00100\nPostAddress=Oulu\nTele=   \n",
         {pad.substr(1) + "A", pad, pad, pad.substr(11) + "00100, Oulu"}},
        {"nothing", "", {pad, pad, pad, pad}},
        {"long name", "Rname=" + longName + "\n", {longName, pad, pad, pad}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.write("[Titles]\n" + c.settings);
        recorder.items.clear();
        design({"4000"});
        report();
        // The block is gathered by place: 10-point items from 1440 to below 2640 and right of
        // 4000. The product line at 2304 falls within these heights too, but its items stand
        // further left, while the long name at 4500 is still included.
        std::vector<std::string> block;
        for (const auto& item : recorder.items)
            if (item.size == 10 && item.y >= 5 * 288 && item.y < 5 * 288 + 5 * 240 && item.x > 4000) {
                block.push_back(item.text);
                EXPECT_EQ(rightEnd(item), 10000) << item.text;
            }
        EXPECT_EQ(block, c.lines);
        EXPECT_FALSE(recorder.printed(pad.substr(8) + ", Helsinki"));
    }
}

}  // namespace
