// The settings dialog as the user drives it: the contact details, the
// language list and the language change with its save question.
#include "ui/DialogFixture.h"
#include "files/FileAccess.h"
#include "ui/yhteys.h"

#include <fstream>

using namespace vm;

namespace {

// Compared word for word with what the program shows. The question comes before the language
// changes, so it is in English also when Finnish or Swedish was picked.
const std::string questionPrompt =
    "Changes in the language settings require a restart of that the program. Save your work to the file?";

}  // namespace

// The program is not started by SetUp: each test calls start() itself, so that it can write the
// settings file first. Tests that loop start a new program in each round and clear away what the
// last one left behind.
class SettingsDialogTest : public DialogTest {
protected:
    // File > Settings of the main window.
    yhteys& open()
    {
        EXPECT_TRUE(plat::user::choose(menus(MainWindowKind::Main).file.item(6)));
        yhteys* dialog = program->settingsDialog.ifLoaded();
        EXPECT_NE(dialog, nullptr);
        // The dialog belongs to program->settingsDialog. The reference is good only until OK or
        // Cancel closes it; after that ask isOpen() and do not touch the dialog.
        return *dialog;
    }
    bool isOpen() const { return program->settingsDialog.isLoaded(); }
    // The boxes are on the contact tab, so the caller has to select tab 0 first.
    void fillContactDetails(yhteys& d)
    {
        plat::user::replaceText(d.nim, "Maija Meikäläinen");
        plat::user::replaceText(d.firma, "Rakenne Oy");
        plat::user::replaceText(d.os, "Kuja 2");
        plat::user::replaceText(d.posti, "00200");
        plat::user::replaceText(d.postipaikka, "Espoo");
        plat::user::replaceText(d.puh, "09 123");
    }
    // Reads the settings file and not the program's memory. The two differ while a language
    // question has been cancelled.
    void expectContactDetailsStored()
    {
        EXPECT_EQ(config.rawValue("Rname"), "Maija Meikäläinen");
        EXPECT_EQ(config.rawValue("Fname"), "Rakenne Oy");
        EXPECT_EQ(config.rawValue("Address"), "Kuja 2");
        EXPECT_EQ(config.rawValue("PostCode"), "00200");
        EXPECT_EQ(config.rawValue("PostAddress"), "Espoo");
        EXPECT_EQ(config.rawValue("Tele"), "09 123");
    }
    // Picks a language on the language tab, then shows the tab of the OK
    // button to press.
    void pickLanguage(yhteys& d, int entry, int tabOfOk)
    {
        // These ASSERTs leave only this helper; the calling test goes on after a failure. The
        // entries stand for the language bases 1, 5 and 9, so entry 2 is Swedish with base 9.
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 1));
        ASSERT_TRUE(plat::user::pick(d.Combo1, entry));
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, tabOfOk));
    }
    // Each tab has an OK button of its own: Command1 with the contact details, Command3 with the
    // language.
    plat::CommandButton& ok(yhteys& d, int tab) { return tab == 0 ? d.Command1 : d.Command3; }
    void expectQuestion(plat::MsgAnswer answer) { boxes().expect(answer, questionPrompt); }
    void expectQuestionShownAsAsked()
    {
        ASSERT_FALSE(boxes().shown().empty());
        // The first box since the last clear(). A loop that asks the question in every round has
        // to clear the boxes in between, or it would examine the old one again.
        const plat::MessageRequest& r = boxes().shown().front().request;
        EXPECT_EQ(r.buttons, plat::MsgButtons::YesNoCancel);
        EXPECT_EQ(r.icon, plat::MsgIcon::Question);
        EXPECT_EQ(r.title, "Language settings");
    }
};

TEST_F(SettingsDialogTest, OpensOnTheLanguageTabAtTheMainWindowWithItsTextsAndPlaces)
{
    start();
    main().move(1200, 900);
    yhteys& d = open();
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.caption(), "Settings");
    EXPECT_EQ(d.left(), 1200);
    EXPECT_EQ(d.top(), 900);
    EXPECT_EQ(d.clientWidth(), 5595);
    EXPECT_EQ(d.clientHeight(), 2985);
    EXPECT_EQ(d.SSTab1.tabs(), 2);
    EXPECT_EQ(d.SSTab1.currentTab(), 1);
    EXPECT_EQ(d.SSTab1.tabCaption(0), "Contact information");
    EXPECT_EQ(d.SSTab1.tabCaption(1), "Language");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"Finnish", "English", "Swedish"}));
    EXPECT_EQ(d.Combo1.listIndex(), 1);
    EXPECT_EQ(d.Combo1.style(), plat::ComboBox::Style::List);
    EXPECT_EQ(d.Label1.caption(), "Language:");

    // One row for each contact box, from top to bottom. The order matters, as each box must stand
    // lower than the one before it. A maxLength of 0 means no limit.
    struct Row {
        plat::Label& label;
        const char* text;
        plat::TextBox& box;
        double width;
        int maxLength;
    } rows[] = {{d.Label2, "Designer:", d.nim, 2655, 80},
                {d.Label3, "Organization:", d.firma, 2655, 80},
                {d.Label7, "Street address:", d.os, 2655, 80},
                {d.Label8, "Postcode:", d.posti, 1215, 20},
                {d.Label9, "City:", d.postipaikka, 2655, 80},
                {d.Label10, "Tel.", d.puh, 2655, 0}};
    double previousTop = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(r.label.caption(), r.text);
        EXPECT_EQ(r.label.left(), 120) << r.text;
        EXPECT_EQ(r.box.left(), 1800) << r.text;
        EXPECT_EQ(r.box.width(), r.width) << r.text;
        EXPECT_EQ(r.box.maxLength(), r.maxLength) << r.text;
        EXPECT_GT(r.box.top(), previousTop) << r.text;
        previousTop = r.box.top();
        EXPECT_EQ(&r.box.container(), &d.SSTab1.page(0)) << r.text;
    }
    for (plat::CommandButton* b : {&d.Command1, &d.Command3})
        EXPECT_EQ(b->caption(), "Ok");
    for (plat::CommandButton* b : {&d.Command2, &d.Command4})
        EXPECT_EQ(b->caption(), "Cancel");
    // The button stands to the right of the text boxes and not below them.
    EXPECT_GT(d.Command1.left(), d.nim.left() + d.nim.width());
    EXPECT_EQ(&d.Combo1.container(), &d.SSTab1.page(1));
    EXPECT_EQ(&d.Command3.container(), &d.SSTab1.page(1));

    // Modeless and not pseudo-modal: the main windows stay usable.
    EXPECT_TRUE(main().enabled());
    EXPECT_TRUE(spans().enabled());
    // Changes the project while the dialog is open, which would be impossible if it blocked the
    // main windows.
    EXPECT_TRUE(plat::user::click(main().aukkoja(1)));
    EXPECT_EQ(program->spanCount, 2);
    EXPECT_TRUE(d.visible());
}

TEST_F(SettingsDialogTest, ShowsTheStoredContactDetailsTrimmedAndTheCurrentLanguage)
{
    config.write("[Lang]\nLanguage=9\n[Titles]\nRname=  Matti Virtanen  \nFname=Firma\nAddress=Tie 1\n"
                 "Postcode=01234\nPostAddress=Vantaa\nTele=040 1\n");
    Program& p = start();
    yhteys& d = open();
    EXPECT_EQ(d.caption(), "Inställningar");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"Finska", "Engelska", "Svenska"}));
    EXPECT_EQ(d.Combo1.listIndex(), 2);
    // The spaces around the stored name are dropped, in the box as well as in the program's own
    // copy of the details.
    EXPECT_EQ(d.nim.text(), "Matti Virtanen");
    EXPECT_EQ(p.designer.name, "Matti Virtanen");
    EXPECT_EQ(d.firma.text(), "Firma");
    EXPECT_EQ(d.os.text(), "Tie 1");
    EXPECT_EQ(d.posti.text(), "01234");
    EXPECT_EQ(d.postipaikka.text(), "Vantaa");
    EXPECT_EQ(d.puh.text(), "040 1");
}

TEST_F(SettingsDialogTest, OkWithTheLanguageUnchangedStoresTheDetailsWithoutAQuestionOnEitherTab)
{
    for (int tab : {0, 1}) {
        Program& p = start();
        yhteys& d = open();
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 0));
        fillContactDetails(d);
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, tab));
        ASSERT_TRUE(plat::user::click(ok(d, tab)));
        EXPECT_FALSE(isOpen()) << tab;
        EXPECT_TRUE(boxes().shown().empty()) << tab;
        expectContactDetailsStored();
        EXPECT_EQ(p.designer.town, "Espoo");
        EXPECT_EQ(p.languageBase, 5);
        // The file had no language entry, and OK with the language unchanged adds none: English
        // here comes from the default and is not stored.
        EXPECT_EQ(config.rawValue("Language"), "<none>");
        // The program goes first and the file after it, so that nothing can write the file again
        // and the second round starts without stored settings.
        program.reset();
        std::filesystem::remove(config.path());
    }
}

TEST_F(SettingsDialogTest, CancelOnEitherTabStoresNothing)
{
    // Pointers to members, because the dialog whose button is meant is opened anew in each round.
    for (plat::CommandButton yhteys::*cancel : {&yhteys::Command2, &yhteys::Command4}) {
        Program& p = start();
        yhteys& d = open();
        // A different language is picked as well, so that Cancel has both kinds of change to throw
        // away. The dialog opens on the language tab, which is why this comes before selecting tab
        // 0.
        ASSERT_TRUE(plat::user::pick(d.Combo1, 0));
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 0));
        fillContactDetails(d);
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, cancel == &yhteys::Command2 ? 0 : 1));
        ASSERT_TRUE(plat::user::click(d.*cancel));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(p.designer.name, "");
        EXPECT_EQ(p.languageBase, 5);
        // Nothing was stored before, so the settings file must not even come into being.
        EXPECT_FALSE(std::filesystem::exists(config.path()));
        EXPECT_TRUE(boxes().shown().empty());
        program.reset();
    }
}

TEST_F(SettingsDialogTest, TheBoxesKeepTheirMostCharactersAndTheTelephoneBoxAny)
{
    start();
    yhteys& d = open();
    ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 0));
    const std::string longText(90, 'a');
    plat::user::type(d.nim, longText);
    plat::user::type(d.posti, longText);
    plat::user::type(d.puh, std::string(40, '7'));
    // Of the 90 characters typed, 80 stay in the name box and 20 in the postcode box.
    EXPECT_EQ(d.nim.text(), std::string(80, 'a'));
    EXPECT_EQ(d.posti.text(), std::string(20, 'a'));
    EXPECT_EQ(d.puh.text(), std::string(40, '7'));
    ASSERT_TRUE(plat::user::click(d.Command1));
    EXPECT_EQ(config.rawValue("Tele"), std::string(40, '7'));
    // The settings file gives back what it keeps.
    yhteys& again = open();
    // The reopened dialog is filled from the file, and reading gives back at most 29 characters:
    // 40 digits were written, 29 come back.
    EXPECT_EQ(again.puh.text(), std::string(29, '7'));
}

TEST_F(SettingsDialogTest, NoRebuildsTheWindowsInTheNewLanguageWithoutSavingTheWork)
{
    // Both OK buttons change the language.
    for (int tab : {0, 1}) {
        Program& p = start();
        // Unsaved work, which the answer No gives up.
        plat::user::type(spans().jannemitta(0), "6000");
        yhteys& d = open();
        ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 0));
        fillContactDetails(d);
        pickLanguage(d, 0, tab);
        expectQuestion(plat::MsgAnswer::No);
        ASSERT_TRUE(plat::user::click(ok(d, tab)));
        expectQuestionShownAsAsked();
        EXPECT_EQ(p.languageBase, 1);
        // The number is stored with a leading blank, so the comparison has to include it.
        EXPECT_EQ(config.rawValue("Language"), " 1");
        // Asked for after the change, so Text(901) gives the new language's title. The program
        // object is the same as before; only its windows were replaced, and main() and spans()
        // lead to the new ones.
        EXPECT_EQ(main().caption(), p.Text(901) + "[Uusi tehtävä]");
        EXPECT_EQ(spans().jannemitta(0).text(), "");
        EXPECT_TRUE(main().visible());
        EXPECT_TRUE(spans().visible());
        EXPECT_EQ(p.spanCount, 1);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(isOpen());
        expectContactDetailsStored();
        EXPECT_TRUE(services.files().shown().empty());
        program.reset();
        boxes().clear();
        std::filesystem::remove(config.path());
    }
}

TEST_F(SettingsDialogTest, CancelInTheQuestionKeepsTheDialogOpenAndTheLanguage)
{
    Program& p = start();
    yhteys& d = open();
    ASSERT_TRUE(plat::user::selectTab(d.SSTab1, 0));
    fillContactDetails(d);
    pickLanguage(d, 2, 0);
    expectQuestion(plat::MsgAnswer::Cancel);
    ASSERT_TRUE(plat::user::click(d.Command1));
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(p.languageBase, 5);
    EXPECT_EQ(main().caption(), "Valmora 45 composite slab[New project]");
    // The details are taken before the question; the file keeps the old ones.
    EXPECT_EQ(p.designer.name, "Maija Meikäläinen");
    EXPECT_FALSE(std::filesystem::exists(config.path()));

    // The user can choose again, then leave.
    pickLanguage(d, 1, 0);
    ASSERT_TRUE(plat::user::click(d.Command1));
    EXPECT_FALSE(isOpen());
    expectContactDetailsStored();
}

TEST_F(SettingsDialogTest, YesSavesAProjectWithANameBeforeTheRebuild)
{
    Program& p = start();
    plat::user::type(spans().jannemitta(0), "6000");
    // Set directly and without a file behind it: a name is enough for Yes to save without showing
    // a file dialog.
    p.projectPath = path("work.vlm");
    yhteys& d = open();
    pickLanguage(d, 2, 1);
    expectQuestion(plat::MsgAnswer::Yes);
    ASSERT_TRUE(plat::user::click(d.Command3));
    EXPECT_TRUE(services.files().shown().empty());
    ASSERT_TRUE(std::filesystem::exists(path("work.vlm")));
    EXPECT_NE(files::readWholeFile(path("work.vlm")).find("6000"), std::string::npos);
    EXPECT_EQ(p.languageBase, 9);
    // The name is dropped after the save, because the rebuilt windows begin an untitled project.
    EXPECT_TRUE(p.projectPath.empty());
    EXPECT_EQ(main().caption(), p.Text(901) + "[Nytt projekt]");
    EXPECT_EQ(spans().jannemitta(0).text(), "");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(config.rawValue("Language"), " 9");
}

TEST_F(SettingsDialogTest, YesForAnUntitledProjectAsksForANameWithTheOldLanguagesFilter)
{
    Program& p = start();
    plat::user::type(spans().jannemitta(0), "7200");
    yhteys& d = open();
    pickLanguage(d, 0, 1);
    expectQuestion(plat::MsgAnswer::Yes);
    // Typed without extension, the project is saved with the project extension.
    services.files().expectSave(path("named"));
    ASSERT_TRUE(plat::user::click(d.Command3));
    ASSERT_EQ(services.files().shown().size(), 1u);
    EXPECT_EQ(services.files().shown()[0].kind, plat::ScriptedFileDialogs::Kind::Save);
    // The language is still the old one while the save dialog is shown; it changes only once the
    // file is written.
    EXPECT_EQ(services.files().shown()[0].dialog.filter, "Valmora files (*.vlm)|*.vlm");
    EXPECT_EQ(services.files().shown()[0].dialog.filterIndex, 1);
    ASSERT_TRUE(std::filesystem::exists(path("named.vlm")));
    EXPECT_NE(files::readWholeFile(path("named.vlm")).find("7200"), std::string::npos);
    EXPECT_EQ(p.languageBase, 1);
    EXPECT_TRUE(p.projectPath.empty());
    EXPECT_EQ(main().caption(), p.Text(901) + "[Uusi tehtävä]");
    EXPECT_FALSE(isOpen());
}

TEST_F(SettingsDialogTest, AStoppedSaveKeepsTheDialogOpenWithTheOldLanguage)
{
    // The three ways a save can stop short: no name given, an existing file not to be replaced,
    // and a file that cannot be written. Each must keep the work, the language and the dialog.
    enum class Stop { CancelledDialog, ReplaceDeclined, WriteFailed };
    for (Stop stop : {Stop::CancelledDialog, Stop::ReplaceDeclined, Stop::WriteFailed}) {
        Program& p = start();
        plat::user::type(spans().jannemitta(0), "5400");
        // Written anew in each round. It is the file whose replacement is declined, and it has to
        // survive the other two cases as well.
        std::ofstream(path("old.vlm")) << "kept";
        yhteys& d = open();
        pickLanguage(d, 0, 1);
        expectQuestion(plat::MsgAnswer::Yes);
        switch (stop) {
        case Stop::CancelledDialog:
            services.files().expectSave(std::nullopt);
            break;
        case Stop::ReplaceDeclined:
            services.files().expectSave(path("old.vlm"));
            boxes().expect(plat::MsgAnswer::No);
            break;
        case Stop::WriteFailed:
            services.files().expectSave(path("missing-folder/new.vlm"));
            // Answers whatever messages the failed write brings, without fixing their number or
            // wording here. The clear() at the end of the round removes the standing answer.
            boxes().answerAll(plat::MsgAnswer::Ok);
            break;
        }
        ASSERT_TRUE(plat::user::click(d.Command3));
        EXPECT_TRUE(isOpen()) << static_cast<int>(stop);
        EXPECT_EQ(p.languageBase, 5);
        EXPECT_TRUE(p.projectPath.empty());
        EXPECT_EQ(spans().jannemitta(0).text(), "5400");
        EXPECT_EQ(files::readWholeFile(path("old.vlm")), "kept");
        // The settings are not written either, although OK was pressed: a stopped save stops the
        // whole command.
        EXPECT_FALSE(std::filesystem::exists(config.path()));
        program.reset();
        boxes().clear();
    }
}

TEST_F(SettingsDialogTest, AProjectThatCannotBeWrittenIsNotThrownAwayByTheRebuild)
{
    Program& p = start();
    plat::user::type(spans().jannemitta(0), "6600");
    // The project has a name, so no dialog is shown, but its folder does not exist and the write
    // has to fail.
    p.projectPath = path("no-such-folder/work.vlm");
    yhteys& d = open();
    pickLanguage(d, 2, 1);
    expectQuestion(plat::MsgAnswer::Yes);
    boxes().answerAll(plat::MsgAnswer::Ok);
    ASSERT_TRUE(plat::user::click(d.Command3));
    // The save question and one message about the failed write.
    EXPECT_EQ(boxes().shown().size(), 2u);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(p.languageBase, 5);
    // The name stays too, so the user can save again under it once the folder is there.
    EXPECT_EQ(p.projectPath, path("no-such-folder/work.vlm"));
    EXPECT_EQ(spans().jannemitta(0).text(), "6600");
}

TEST_F(SettingsDialogTest, AStartInGermanOffersNoEntryAndOkKeepsGerman)
{
    config.write("[Lang]\nLanguage=13\n");
    Program& p = start();
    yhteys& d = open();
    EXPECT_EQ(d.caption(), "Einstellungen");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"Finnisch", "Englisch", "Schwedisch"}));
    // German has no entry in the list, so nothing is selected and the index is -1. OK has to take
    // that as an unchanged language; reading it as a choice would lose the German setting.
    EXPECT_EQ(d.Combo1.listIndex(), -1);
    ASSERT_TRUE(plat::user::click(d.Command3));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(p.languageBase, 13);
    EXPECT_TRUE(boxes().shown().empty());
}
