// The captions and Edit menus of the three table windows in the language of
// the user interface, and the copies in that language.
#include "results/Kestavyydet.h"
#include "results/tekniset.h"
#include "results/tuenta.h"
#include "results/TableFixture.h"

using namespace vm;

using TableTextsTest = TableTest;

// Each row pairs a way to open a window with the shortcuts of its two Edit items. The lambdas
// capture nothing, so they convert to plain function pointers and one loop can check three
// unrelated form classes.
TEST_F(TableTextsTest, EditMenusOfTheThreeWindows)
{
    Program& p = startKnownProject(2);
    const struct {
        plat::Form* (*open)(Program&);
        plat::Shortcut values;
        plat::Shortcut table;
    } windows[] = {
        {[](Program& q) -> plat::Form* { return q.proppingWindow.show(); }, plat::Shortcut::ctrl('A'),
         plat::Shortcut::ctrl(plat::Key::Insert)},
        {[](Program& q) -> plat::Form* { return q.sheetDataWindow.show(); }, plat::Shortcut::ctrl('A'),
         plat::Shortcut::ctrl('V')},
        {[](Program& q) -> plat::Form* { return q.resistancesWindow.show(); }, plat::Shortcut::ctrl('C'),
         plat::Shortcut::ctrl('V')},
    };
    for (const auto& w : windows) {
        plat::Form* form = w.open(p);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->menus().size(), 1u);
        plat::Menu& edit = *form->menus()[0];
        EXPECT_EQ(edit.caption(), "&Edit");
        EXPECT_EQ(edit(0).caption(), "Copy &Values");
        EXPECT_EQ(edit(1).caption(), "&Copy");
        EXPECT_EQ(edit(0).shortcut(), w.values);
        EXPECT_EQ(edit(1).shortcut(), w.table);
        // Only the resistances window is expected to have a font that is not bold. Comparing form
        // pointers tells which row is running, so the table needs no extra column for it.
        EXPECT_EQ(form->font().bold, form != p.resistancesWindow.ifLoaded());
        EXPECT_TRUE(plat::user::closeBox(*form));
    }
    // The loop compares shortcuts as values, so the readable form of Ctrl+Insert, used by the
    // first row, is checked separately here.
    EXPECT_EQ(plat::Shortcut::ctrl(plat::Key::Insert).text(), "Ctrl+Ins");
}

TEST_F(TableTextsTest, GermanTextsAreShownAndCopied)
{
    // The settings have to be in place before the program starts. The assertion on languageBase
    // stops the test early if the language was not taken from them, since all later comparisons
    // depend on it.
    config.write("[Lang]\nLanguage=13\n");
    Program& p = startKnownProject(2);
    ASSERT_EQ(p.languageBase, 13);

    tuenta& propping = *p.proppingWindow.show();
    EXPECT_EQ(propping.caption(), p.Text(906));
    EXPECT_EQ(propping.mnuE.caption(), p.Text(140));
    EXPECT_EQ(propping.JP(1).caption(), p.Text(654) + " 2");
    ASSERT_TRUE(plat::user::choose(propping.mnuEdit(1)));
    const std::string head = clipboard().substr(0, clipboard().find('\t'));
    EXPECT_EQ(head, p.Text(651));
    // The heading line starts with two empty cells because the rows below carry two label cells
    // before their values. With two spans a row is label, label, 1779, 1779.
    EXPECT_NE(clipboard().find("\r\n\t\t" + p.Text(654) + " 1\t" + p.Text(654) + " 2\r\n"), std::string::npos);
    EXPECT_NE(clipboard().find("\r\n" + p.Text(660) + "\t" + p.Text(661) + "\t1779\t1779\r\n"), std::string::npos);
    ASSERT_TRUE(plat::user::click(propping.Command1));

    tekniset& sheet = *p.sheetDataWindow.show();
    EXPECT_EQ(sheet.caption(), p.Text(904));
    EXPECT_EQ(sheet.Panel3D4.caption(), p.Text(415));
    EXPECT_EQ(sheet.Command1.caption(), p.Text(416));
    ASSERT_TRUE(plat::user::choose(sheet.mnuEdit(1)));
    EXPECT_EQ(clipboard().substr(0, clipboard().find("\r\n")), p.Text(401) + "\t0.80\tmm");
    ASSERT_TRUE(plat::user::click(sheet.Command1));

    Kestävyydet& resistances = *p.resistancesWindow.show();
    EXPECT_EQ(resistances.caption(), p.Text(905));
    EXPECT_EQ(resistances.Command1.caption(), p.Text(502));
    ASSERT_TRUE(plat::user::choose(resistances.mnuE(1)));
    // The inner find locates the first line break, and the search resumes two characters later,
    // past its CR LF, to reach the second. For "ab\r\ncd\r\n" they are found at 2 and 6, so the
    // first six characters remain: two lines without the final break. The expected heading has an
    // empty cell at each end, above the row's label and its unit, with three value columns between
    // them.
    EXPECT_EQ(clipboard().substr(0, clipboard().find("\r\n", clipboard().find("\r\n") + 2)),
              "\t" + p.Text(500) + " 1\t" + p.Text(501) + " 1\t" + p.Text(500) + " 2\t\r\n" + p.Text(503) +
                  "\t0.00\t0.00\t0.00\tkNm/m");
}
