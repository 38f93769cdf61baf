// The menus of the main and span data windows: their items, keys and states,
// and the commands they run.
#include "support/ProgramFixture.h"

#include "files/ShortFileTitle.h"
#include "program/FileMessages.h"
#include "support/UserInput.h"
#include "ui/Menus.h"
#include "ui/aboutFrm.h"
#include "ui/Shell.h"

#include <QApplication>
#include <QClipboard>

#include <cstdlib>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>

using namespace vm;

using plat::Key;
using plat::MsgAnswer;
using plat::Shortcut;

namespace {

// Drives the menus of a running program through plat::user. File dialogs and message boxes open
// inside the command that is chosen, so every answer has to be queued with expectOpen, expectSave
// or expect before the choose or pressKey that needs it.
class Menus : public StartedProgramTest {
protected:
    WindowMenus& of(MainWindowKind kind)
    {
        // Looked up on each call, because ReloadMainWindows replaces the windows together with
        // their menus. A reference fetched before a reload must not be used after it.
        WindowMenus* menus = MenusOf(*program, kind);
        // A throw, since ASSERT macros cannot be used in a function that returns a value.
        // GoogleTest turns the exception into a failure of the running test.
        if (!menus)
            throw std::runtime_error("the window has no menus");
        return *menus;
    }
    WindowMenus& mainMenus() { return of(MainWindowKind::Main); }
    WindowMenus& spanMenus() { return of(MainWindowKind::Span); }

    // "text" or "text\tkey" per item, "-" for a separator.
    static std::vector<std::string> items(plat::Menu& menu)
    {
        std::vector<std::string> out;
        // The index goes into the text as well, so one comparison pins order, number, caption and
        // key: item 1 with Ctrl+O becomes "1 &Open...\tCtrl+O". The commands are chosen by these
        // numbers, so a shifted item shows up here first.
        for (int index : menu.indices()) {
            const plat::MenuItem& item = menu.item(index);
            out.push_back(std::to_string(index) + " " + item.caption() +
                          (item.shortcut().isNone() ? "" : "\t" + item.shortcut().text()));
        }
        return out;
    }

    bool saveEnabled(MainWindowKind kind) { return of(kind).file(WindowMenus::saveItem).enabled(); }

    // Returns the name as typed, which need not be the name written: "slab3" is saved as
    // "slab3.vlm". Any message box the save raises has to be queued by the caller beforehand.
    std::string saveAs(WindowMenus& menus, const std::string& file)
    {
        services.files().expectSave(file);
        EXPECT_TRUE(plat::user::choose(menus.file(4)));
        return file;
    }
};

}  // namespace

TEST_F(Menus, MainAndSpanWindowsCarryTheirItemsAndKeys)
{
    for (WindowMenus* m : {&mainMenus(), &spanMenus()}) {
        EXPECT_EQ(m->file.caption(), "&File");
        EXPECT_EQ(m->design.caption(), "&Dimensioning");
        EXPECT_EQ(m->windows.caption(), "&Window");
        EXPECT_EQ(m->help.caption(), "&Help");
        // Compares addresses, so the window must carry these very four Menu objects, in this
        // order, and not merely menus with equal captions.
        EXPECT_EQ(m->window.menus(), (std::vector<plat::Menu*>{&m->file, &m->design, &m->windows, &m->help}));
        EXPECT_EQ(items(m->design),
                  (std::vector<std::string>{"0 &Calculate\tF7", "1 -", "2 &Technical information...", "3 -",
                                            "4 &Resistances...", "5 -", "6 &Admissible spans for casting..."}));
        EXPECT_EQ(items(m->help), (std::vector<std::string>{"0 &Contents\tF1", "1 &How to use help", "2 -",
                                                            "3 &About Valmora-programme..."}));
    }
    EXPECT_EQ(items(mainMenus().file),
              (std::vector<std::string>{"0 &New", "1 &Open...\tCtrl+O", "2 -", "3 &Save\tCtrl+T", "4 Save &As...",
                                        "5 -", "6 &Settings...", "7 -", "8 &Exit\tCtrl+X"}));
    // Without Settings and its separator, Exit is item 6 here but item 8 in the main window, where
    // 6 is Settings. A File item number beyond 5 is therefore only meaningful together with its
    // window.
    EXPECT_EQ(items(spanMenus().file),
              (std::vector<std::string>{"0 &New", "1 &Open...\tCtrl+O", "2 -", "3 &Save\tCtrl+S", "4 Save &As...",
                                        "5 -", "6 &Exit\tCtrl+X"}));
    EXPECT_EQ(items(mainMenus().windows),
              (std::vector<std::string>{"0 &Dimensioning information\tF5", "1 &Dimensioning of composite slab\tF6"}));
    EXPECT_EQ(items(spanMenus().windows),
              (std::vector<std::string>{"0 &Basic information\tF4", "1 &Dimensioning of composite slab\tF6"}));

    // A new project: no Save, no Resistances, no results window to go to.
    for (WindowMenus* m : {&mainMenus(), &spanMenus()}) {
        EXPECT_FALSE(m->file(WindowMenus::saveItem).enabled());
        EXPECT_FALSE(m->design(WindowMenus::resistancesItem).enabled());
        EXPECT_FALSE(m->windows(WindowMenus::resultsItem).enabled());
        // Calculate stays enabled although the span length is still empty. The design run itself
        // reports that, with message 1023.
        EXPECT_TRUE(m->design(0).enabled());
    }
}

TEST_F(Menus, OpenInTheSpanWindowTitlesBothWindowsAndEnablesSaveEverywhere)
{
    const std::string file = path("open.vlm");
    // Works on a copy in the test's folder, so that the project path the program takes up never
    // points at the fixture file.
    files::replaceFile(file, files::readWholeFile(fixture("two-spans.vlm")));
    services.files().expectOpen(file);
    ASSERT_TRUE(plat::user::choose(spanMenus().file(1)));

    // The dialog is examined after the command has returned; shown() keeps each request in the
    // order the dialogs appeared.
    const auto& dialog = services.files().shown().at(0).dialog;
    EXPECT_EQ(dialog.filter, "Valmora files (*.vlm)|*.vlm");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(program->projectPath, file);
    EXPECT_EQ(main().caption(), english(901) + ShortFileTitle(file));
    EXPECT_EQ(spans().caption(), english(902) + ShortFileTitle(file));
    EXPECT_TRUE(saveEnabled(MainWindowKind::Main));
    EXPECT_TRUE(saveEnabled(MainWindowKind::Span));
    // The length comes from the file, so the records have reached the fields of the window and not
    // only its caption.
    EXPECT_EQ(spans().jannemitta(0).text(), "4200");
}

TEST_F(Menus, AFailedOpenLeavesTheProjectUntitled)
{
    // A good project first, then a file that breaks off.
    const std::string good = path("good.vlm");
    files::replaceFile(good, files::readWholeFile(fixture("two-spans.vlm")));
    services.files().expectOpen(good);
    ASSERT_TRUE(plat::user::choose(mainMenus().file(1)));
    // Cuts the good project off after 30 records. The error text expected below ends in the same
    // number, 30.
    const std::string broken = firstRecords(good, 30, "broken.vlm");
    // Both contents are taken before the failing open, to be compared once the Save keys have been
    // tried.
    const std::string goodBytes = files::readWholeFile(good);
    const std::string brokenBytes = files::readWholeFile(broken);

    services.files().expectOpen(broken);
    boxes().expect(MsgAnswer::Ok, english(1058) + " 30");
    // True only says that the item could be chosen; the command ran, and its failure shows in the
    // message and the emptied path.
    ASSERT_TRUE(plat::user::choose(mainMenus().file(1)));
    EXPECT_EQ(program->projectPath, "");
    EXPECT_EQ(main().caption(), english(901) + "[New project]");
    EXPECT_EQ(spans().caption(), english(902) + "[New project]");
    // Save cannot write the half-read project over either file.
    EXPECT_FALSE(saveEnabled(MainWindowKind::Main));
    // Each window is tried with its own Save key, T in the main window and S in the span data
    // window. The unchanged bytes below are the proof, so the results of the key presses are not
    // looked at.
    plat::user::pressKey(main(), Key('T'), plat::CtrlModifier);
    plat::user::pressKey(spans(), Key('S'), plat::CtrlModifier);
    EXPECT_EQ(files::readWholeFile(broken), brokenBytes);
    EXPECT_EQ(files::readWholeFile(good), goodBytes);
}

TEST_F(Menus, OpeningAMissingFileAsksToCreateIt)
{
    services.files().expectOpen(path("none.vlm"));
    boxes().expect(MsgAnswer::Cancel, english(1004) + "\r\n");
    ASSERT_TRUE(plat::user::choose(mainMenus().file(1)));
    EXPECT_EQ(program->projectPath, "");

    // Agreeing to create it makes the file from the project in the windows.
    spans().jannemitta(0).setText("3900");
    // An answer serves one dialog only, so the same file name is queued a second time.
    services.files().expectOpen(path("none.vlm"));
    boxes().expect(MsgAnswer::Ok, english(1004) + "\r\n");
    ASSERT_TRUE(plat::user::choose(mainMenus().file(1)));
    EXPECT_EQ(program->projectPath, path("none.vlm"));
    EXPECT_TRUE(saveEnabled(MainWindowKind::Span));
    EXPECT_EQ(main().caption(), english(901) + ShortFileTitle(path("none.vlm")));
    const auto written = records(path("none.vlm"));
    // Text records keep their quotation marks in the file, so the length 3900 is looked for as
    // "3900" with the quotes around it.
    EXPECT_NE(std::find(written.begin(), written.end(), "\"3900\""), written.end());
}

TEST_F(Menus, SaveAsOverAnExistingFileAsksBothWays)
{
    const std::string file = path("old.vlm");
    files::replaceFile(file, "an older project");
    // Three texts, each closed by its own line break, the last one too. The box is matched against
    // the whole string.
    const std::string question = english(1001) + "\r\n" + english(1002) + "\r\n" + english(1003) + "\r\n";

    boxes().expect(MsgAnswer::Cancel, question);
    saveAs(mainMenus(), file);
    // Cancel has to stop before anything is written or renamed: the bytes stay, the project stays
    // untitled and Save stays disabled.
    EXPECT_EQ(files::readWholeFile(file), "an older project");
    EXPECT_EQ(program->projectPath, "");
    EXPECT_FALSE(saveEnabled(MainWindowKind::Main));

    boxes().expect(MsgAnswer::Ok, question);
    saveAs(mainMenus(), file);
    EXPECT_EQ(records(file).at(0), "\"ValmoraEUR\"");
    EXPECT_EQ(program->projectPath, file);
    EXPECT_TRUE(saveEnabled(MainWindowKind::Span));
    EXPECT_EQ(spans().caption(), english(902) + ShortFileTitle(file));

    // Each window's dialog keeps the last name it gave.
    services.files().expectSave(std::nullopt);
    // Two cancelled dialogs need two empty answers, one for the main window and one for the span
    // data window.
    services.files().expectSave(std::nullopt);
    ASSERT_TRUE(plat::user::choose(mainMenus().file(4)));
    ASSERT_TRUE(plat::user::choose(spanMenus().file(4)));
    const auto& shown = services.files().shown();
    EXPECT_EQ(shown.at(0).dialog.fileName, "");
    // Entries 0 and 1 are the two saves made above from the main window, so 2 is its third dialog
    // and 3 the first of the span data window. That last one has given no name yet and starts
    // empty, although the project is named by now.
    EXPECT_EQ(shown.at(2).dialog.fileName, file);
    EXPECT_EQ(shown.at(3).dialog.fileName, "");
}

TEST_F(Menus, AFailedSaveAsKeepsTheFormerName)
{
    saveAs(mainMenus(), path("first.vlm"));
    boxes().expect(MsgAnswer::Ok, english(1010));
    // The folder "missing" does not exist, so the write fails with message 1010. Path and caption
    // may change only after a successful write, or Save would later aim at a file that was never
    // made.
    saveAs(mainMenus(), path("missing/second.vlm"));
    EXPECT_EQ(program->projectPath, path("first.vlm"));
    EXPECT_EQ(main().caption(), english(901) + ShortFileTitle(path("first.vlm")));
}

// Needs no fixture, since the function only turns one string into another and touches neither
// program nor disk.
TEST(ProjectFileName, ANameWithoutAnExtensionOfItsOwnGetsTheProjectExtension)
{
    // Only a dot inside the last part of the path, with something before and after it, starts an
    // extension. So "slab.3" stays, "slab." loses its bare dot before .vlm is added, ".slab"
    // counts as a name without extension, and the dot of the folder "p.d" is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"/p/slab3", "/p/slab3.vlm"},   {"/p/slab3.vlm", "/p/slab3.vlm"}, {"/p/slab3.txt", "/p/slab3.txt"},
        {"/p/slab.3", "/p/slab.3"},     {"/p/slab.", "/p/slab.vlm"},      {"/p/.slab", "/p/.slab.vlm"},
        {"/p.d/slab", "/p.d/slab.vlm"},
    };
    for (const auto& [typed, written] : cases)
        EXPECT_EQ(ProjectFileName(typed), written) << typed;
}

TEST_F(Menus, SaveAsWritesANameTypedWithoutExtensionAsAProjectFile)
{
    saveAs(mainMenus(), path("slab3"));
    EXPECT_EQ(program->projectPath, path("slab3.vlm"));
    EXPECT_EQ(records(path("slab3.vlm")).at(0), "\"ValmoraEUR\"");
    EXPECT_FALSE(std::filesystem::exists(path("slab3")));
    EXPECT_EQ(main().caption(), english(901) + ShortFileTitle(path("slab3.vlm")));

    // An extension of its own stays.
    saveAs(mainMenus(), path("slab3.bak"));
    EXPECT_EQ(program->projectPath, path("slab3.bak"));

    // The question is about the file that would be written over.
    const std::string question = english(1001) + "\r\n" + english(1002) + "\r\n" + english(1003) + "\r\n";
    // "slab3" itself does not exist, but "slab3.vlm" does from the first save. The question can
    // only come if the extension is added before the check for an existing file.
    boxes().expect(MsgAnswer::Cancel, question);
    saveAs(mainMenus(), path("slab3"));
    EXPECT_EQ(program->projectPath, path("slab3.bak"));
    // The dialog keeps the name that was written.
    services.files().expectSave(std::nullopt);
    ASSERT_TRUE(plat::user::choose(mainMenus().file(4)));
    // The name is remembered with its extension, and even though the replacement was declined: the
    // project is still slab3.bak while the dialog offers slab3.vlm.
    EXPECT_EQ(services.files().shown().back().dialog.fileName, path("slab3.vlm"));
}

TEST_F(Menus, TheFileDialogsOpenInTheProjectsFolderElseTheLastOneElseTheHomeFolder)
{
    // Puts HOME back in its destructor, so that it is restored also when a failed ASSERT leaves
    // the test early. The environment belongs to the whole process and would otherwise carry over
    // into later tests. With an empty old value HOME is unset.
    struct Home {
        std::string old = std::getenv("HOME") ? std::getenv("HOME") : "";
        ~Home() { old.empty() ? ::unsetenv("HOME") : ::setenv("HOME", old.c_str(), 1); }
    } restore;
    ::setenv("HOME", path("home").c_str(), 1);
    // Opens the dialog of item 1 (Open) or 4 (Save As), cancels it and returns the folder it was
    // offered. Cancelling leaves the project as it was, so the calls can follow one another
    // without affecting the next result.
    const auto folderOfNext = [this](WindowMenus& menus, int item) {
        item == 1 ? services.files().expectOpen(std::nullopt) : services.files().expectSave(std::nullopt);
        EXPECT_TRUE(plat::user::choose(menus.file(item)));
        return services.files().shown().back().dialog.folder;
    };
    EXPECT_EQ(folderOfNext(mainMenus(), 1), path("home"));
    EXPECT_EQ(folderOfNext(spanMenus(), 4), path("home"));
    ::unsetenv("HOME");
    // Without HOME the folder comes from the user's entry in the password database.
    EXPECT_EQ(folderOfNext(mainMenus(), 1), std::string(::getpwuid(::getuid())->pw_dir));

    // Saved in a folder: the dialogs of every window open there, also after New.
    std::filesystem::create_directories(path("work"));
    saveAs(mainMenus(), path("work/slab.vlm"));
    // Asked from the span data window although the main window saved: the folder follows the
    // project and not the window.
    EXPECT_EQ(folderOfNext(spanMenus(), 1), path("work"));
    // New empties the project path, so from here on only the remembered last folder can give
    // "work".
    ASSERT_TRUE(plat::user::choose(mainMenus().file(0)));
    EXPECT_EQ(folderOfNext(mainMenus(), 4), path("work"));

    // Opened from another folder: there.
    std::filesystem::create_directories(path("other"));
    files::replaceFile(path("other/two.vlm"), files::readWholeFile(fixture("two-spans.vlm")));
    services.files().expectOpen(path("other/two.vlm"));
    ASSERT_TRUE(plat::user::choose(spanMenus().file(1)));
    EXPECT_EQ(folderOfNext(mainMenus(), 1), path("other"));
    ASSERT_TRUE(plat::user::choose(spanMenus().file(0)));
    EXPECT_EQ(folderOfNext(mainMenus(), 4), path("other"));
}

TEST_F(Menus, SaveAsOntoAPipeIsRefusedAndLeavesIt)
{
    // Through a link, as a name chosen in the dialog may be.
    const std::string pipe = path("pipe");
    // Opening a pipe for writing normally waits until something reads from it. The save therefore
    // has to recognise the pipe before it opens it, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink(pipe, path("slab.vlm"));
    boxes().expect(MsgAnswer::Ok, english(1012));
    saveAs(mainMenus(), path("slab.vlm"));
    EXPECT_EQ(program->projectPath, "");
    // Looks at the pipe itself and not at the link, to show that no ordinary file has taken its
    // place.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_FALSE(saveEnabled(MainWindowKind::Main));
}

TEST_F(Menus, ShortcutKeysReachTheCommands)
{
    // F7 in either window: one design run under the busy pointer each (a new
    // project stops at its empty span length).
    const int busy = services.desk().busyCount();
    boxes().expect(plat::MsgAnswer::Ok, english(1023));
    // One message for each of the two runs; both stop at the same empty field.
    boxes().expect(plat::MsgAnswer::Ok, english(1023));
    ASSERT_TRUE(plat::user::pressKey(main(), Key::F7));
    ASSERT_TRUE(plat::user::pressKey(spans(), Key::F7));
    EXPECT_EQ(services.desk().busyCount(), busy + 2);
    // The pointer has to return to normal also when a run stops at an error, not only after a full
    // calculation.
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);

    // Ctrl+O opens the dialog (cancelled here); F1 shows the help contents.
    services.files().expectOpen(std::nullopt);
    plat::user::pressKey(spans(), Key('O'), plat::CtrlModifier);
    EXPECT_EQ(services.files().pending(), 0u);
    plat::user::pressKey(main(), Key::F1);
    // An ASSERT, since the lines below read element 0 and must not run on an empty list.
    ASSERT_EQ(services.helpCalls().calls().size(), 1u);
    EXPECT_TRUE(services.helpCalls().calls()[0].contents);
    EXPECT_EQ(services.helpCalls().calls()[0].file, "VMENGEUR.HLP");

    // Save is Ctrl+T in the main window and Ctrl+S in the span data window.
    saveAs(mainMenus(), path("keys.vlm"));
    // With the file deleted, its return is the sign that a key saved. The project keeps its name,
    // so Save stays available.
    std::filesystem::remove(path("keys.vlm"));
    plat::user::pressKey(main(), Key('S'), plat::CtrlModifier);
    EXPECT_FALSE(std::filesystem::exists(path("keys.vlm")));
    plat::user::pressKey(main(), Key('T'), plat::CtrlModifier);
    EXPECT_TRUE(std::filesystem::exists(path("keys.vlm")));
    std::filesystem::remove(path("keys.vlm"));
    plat::user::pressKey(spans(), Key('S'), plat::CtrlModifier);
    EXPECT_TRUE(std::filesystem::exists(path("keys.vlm")));

    // Ctrl+X ends the program after writing the settings (the failed runs
    // left the focus in the span length, where it would cut: a list has it).
    ASSERT_TRUE(plat::user::focus(spans().sallittutaipuma(0)));
    plat::user::pressKey(spans(), Key('X'), plat::CtrlModifier);
    // Ending the program is only counted here; the test process and the windows go on.
    EXPECT_EQ(ends, 1);
    EXPECT_NE(config.rawValue("StartupX"), "<none>");
}

TEST_F(Menus, KeysDoNothingWhileTheWindowsAreDisabled)
{
    DisableMainWindows(*program);
    // Taken before the keys are pressed, so that a design run started by F7 in either window would
    // show as a higher count.
    const int busy = services.desk().busyCount();
    for (plat::Form* window : {static_cast<plat::Form*>(&main()), static_cast<plat::Form*>(&spans())}) {
        plat::user::pressKey(*window, Key::F7);
        plat::user::pressKey(*window, Key('O'), plat::CtrlModifier);
        plat::user::pressKey(*window, Key('X'), plat::CtrlModifier);
        plat::user::pressKey(*window, Key::F1);
        EXPECT_FALSE(plat::user::choose(of(window == &main() ? MainWindowKind::Main : MainWindowKind::Span).file(0)));
    }
    EXPECT_EQ(services.desk().busyCount(), busy);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(services.helpCalls().calls().empty());
    EXPECT_TRUE(services.files().shown().empty());

    // The counter-check: the same key works again once the windows are enabled, so the silence
    // above came from disabling them and not from keys that never arrived.
    EnableMainWindows(*program);
    boxes().expect(plat::MsgAnswer::Ok, english(1023));
    plat::user::pressKey(main(), Key::F7);
    EXPECT_EQ(services.desk().busyCount(), busy + 1);
}

TEST_F(Menus, ResistancesRemembersTheCallingWindowsCorner)
{
    spans().move(2345.6, 1234.4);
    // The item is disabled for a new project. Enabling it directly spares a full design run, which
    // this test does not need.
    SetResistancesMenuItems(*program, true);
    ASSERT_TRUE(plat::user::choose(spanMenus().design(4)));
    // The corner is rounded to the nearest whole number: 2345.6 becomes 2346 and 1234.4 becomes
    // 1234.
    EXPECT_EQ(program->resistancesLeft, 2346);
    EXPECT_EQ(program->resistancesTop, 1234);
    // Unloaded so that the second choice has to open the window afresh and place it by the new
    // corner.
    program->resistancesWindow.unload();

    // A window on a second screen, beyond 16 bits: the resistances window
    // opens at the nearest corner that 16 bits hold.
    main().move(37455.4, -40000);
    SetResistancesMenuItems(*program, true);
    ASSERT_TRUE(plat::user::choose(mainMenus().design(4)));
    ASSERT_TRUE(program->resistancesWindow.isLoaded());
    // Each coordinate is limited on its own: 37455.4 lies above 32767 and -40000 below -32768, so
    // both end at the limit instead of wrapping round to the other side.
    EXPECT_EQ(program->resistancesWindow.form().left(), 32767);
    EXPECT_EQ(program->resistancesWindow.form().top(), -32768);
}

TEST_F(Menus, NewStartsAnUntitledProject)
{
    saveAs(spanMenus(), path("named.vlm"));
    spans().jannemitta(0).setText("4800");
    // New has to clear both the name and the fields. A name left behind would let Save write the
    // empty project over named.vlm.
    ASSERT_TRUE(plat::user::choose(spanMenus().file(0)));
    EXPECT_EQ(program->projectPath, "");
    EXPECT_EQ(spans().jannemitta(0).text(), "");
    EXPECT_FALSE(saveEnabled(MainWindowKind::Main));
    EXPECT_EQ(main().caption(), english(901) + "[New project]");
}

TEST_F(Menus, TheResultsWindowGetsTheSameMenusWithPrint)
{
    // A plain form stands in for the results window. It is declared before the menus, so it is
    // destroyed after them.
    plat::Form results;
    const auto menus = BuildResultsWindowMenus(*program, results);
    // MenusOf has to find the set just built, since Save and Resistances are switched in every
    // window through that registration.
    EXPECT_EQ(MenusOf(*program, MainWindowKind::Results), menus.get());
    // Print takes item 6, so Exit is 8 as in the main window. Open carries no key here, unlike in
    // the other two windows.
    EXPECT_EQ(items(menus->file),
              (std::vector<std::string>{"0 &New", "1 &Open...", "2 -", "3 &Save\tCtrl+T", "4 Save &As...", "5 -",
                                        "6 &Print...\tCtrl+R", "7 -", "8 &Exit\tCtrl+X"}));
    EXPECT_EQ(items(menus->windows),
              (std::vector<std::string>{"0 &Basic information\tF4", "1 &Dimensioning information\tF5"}));
    EXPECT_FALSE(menus->file(WindowMenus::saveItem).enabled());
    // Its Save follows the other two, and its Resistances the design runs.
    saveAs(mainMenus(), path("results.vlm"));
    EXPECT_TRUE(menus->file(WindowMenus::saveItem).enabled());
    SetResistancesMenuItems(*program, true);
    EXPECT_TRUE(menus->design(WindowMenus::resistancesItem).enabled());
    DisableResistancesMenuItems(*program);
    // Disabling spares the results window: its own Resistances item stays enabled while that of
    // the main window goes off.
    EXPECT_TRUE(menus->design(WindowMenus::resistancesItem).enabled());
    EXPECT_FALSE(mainMenus().design(WindowMenus::resistancesItem).enabled());
}

TEST_F(Menus, HelpNamesTheHelpFileOfTheLanguage)
{
    ASSERT_TRUE(plat::user::choose(spanMenus().help(1)));
    program->languageBase = 1;
    // The language is switched without a reload, so the help file name must be worked out at the
    // time of the call and not when the menus are built.
    HelpMenu(*program, 0, 1);
    HelpMenu(*program, 2, 1);   // the separator's index: nothing
    const auto& calls = services.helpCalls().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].contents);
    EXPECT_EQ(calls[0].file, "VMENGEUR.HLP");
    EXPECT_TRUE(calls[1].contents);
    EXPECT_EQ(calls[1].file, "VMFINEUR.HLP");
}

TEST_F(Menus, AboutFromTheResultsWindowIsCentredOnTheResultsWindow)
{
    plat::Form* results = &program->resultsWindow.form();
    ASSERT_TRUE(results);
    results->move(5400, 2700);
    results->show();
    // Moves the main window well away, so that a box centred on it by mistake would miss the
    // centre compared below.
    main().move(300, 300);
    ASSERT_TRUE(plat::user::choose(of(MainWindowKind::Results).help(3)));
    aboutFrm* box = program->aboutBox.ifLoaded();
    ASSERT_TRUE(box && box->visible());
    // Compares centres, left plus half the width, so the check does not depend on the size of the
    // about box.
    EXPECT_EQ(box->left() + box->width() / 2, results->left() + results->width() / 2);
    EXPECT_EQ(box->top() + box->height() / 2, results->top() + results->height() / 2);
}

TEST_F(Menus, WindowKeysBringTheOtherWindowToTheFront)
{
    main().setFocus();
    // Activation reaches a window through the event loop. Without handling the events first,
    // isActive could still tell the state before the key.
    QApplication::processEvents();
    plat::user::pressKey(main(), Key::F5);
    QApplication::processEvents();
    EXPECT_TRUE(spans().isActive());
    plat::user::pressKey(spans(), Key::F4);
    QApplication::processEvents();
    EXPECT_TRUE(main().isActive());
    // The results window does not exist yet: F6 does nothing.
    plat::user::pressKey(main(), Key::F6);
    EXPECT_TRUE(main().isActive());
}

TEST_F(Menus, ALanguageChangeBuildsTheMenusAnewInTheNewLanguage)
{
    saveAs(mainMenus(), path("before.vlm"));
    {
        // As from the settings dialog's button: the old windows go only when
        // the button's handling has ended.
        plat::detail::Dispatch during;
        // The language has to be set before the reload, because the new windows take their texts
        // while they are built.
        program->languageBase = 1;
        ReloadMainWindows(*program);
        // Still inside the dispatch, while the old windows exist: the lookup must already lead to
        // the new ones.
        EXPECT_EQ(&mainMenus().window, static_cast<plat::Form*>(&main()));
        EXPECT_EQ(&spanMenus().window, static_cast<plat::Form*>(&spans()));
        // The project was saved as before.vlm, yet the rebuilt windows start untitled and so with
        // Save disabled.
        EXPECT_FALSE(saveEnabled(MainWindowKind::Main));
    }
    EXPECT_EQ(mainMenus().file.caption(), plat::text::lookup(1100));
    EXPECT_EQ(spanMenus().help(3).caption(), plat::text::lookup(1134));
    EXPECT_FALSE(saveEnabled(MainWindowKind::Span));
}

TEST_F(Menus, CtrlXCutsInATextFieldAndEndsTheProgramElsewhere)
{
    // A text box and an editable list: the selected text goes to the clipboard.
    struct Field {
        plat::Form& window;
        plat::Control& control;
        // The text is read through a function because a text box and a list are held here as plain
        // controls.
        std::function<std::string()> text;
    };
    const Field fields[] = {
        {spans(), spans().jannemitta(0), [this] { return spans().jannemitta(0).text(); }},
        {main(), main().työtuki, [this] { return main().työtuki.text(); }},
    };
    ASSERT_TRUE(plat::user::replaceText(spans().jannemitta(0), "4800"));
    for (const Field& field : fields) {
        const std::string before = field.text();
        ASSERT_TRUE(plat::user::focus(field.control));
        plat::user::pressKey(field.window, Key::End);
        // End and then Shift+Home select the whole line, whatever the cursor position was after
        // focusing.
        plat::user::pressKey(field.window, Key::Home, plat::ShiftModifier);
        plat::user::pressKey(field.window, Key('X'), plat::CtrlModifier);
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), before);
        // The same key is also the shortcut of Exit, so an emptied field is not enough: the key
        // must not have reached the menu as well.
        EXPECT_EQ(ends, 0);
    }
    EXPECT_EQ(config.rawValue("StartupX"), "<none>");

    // From the menu it is Exit wherever the focus is; in a fixed list too.
    ASSERT_TRUE(plat::user::choose(spanMenus().file(6)));
    EXPECT_EQ(ends, 1);
    EXPECT_NE(config.rawValue("StartupX"), "<none>");
    // A fixed list has no text to cut, so there the key goes on to Exit and the count rises from 1
    // to 2.
    ASSERT_TRUE(plat::user::focus(main().betonilaatu));
    plat::user::pressKey(main(), Key('X'), plat::CtrlModifier);
    EXPECT_EQ(ends, 2);
}

TEST_F(Menus, AMissingHelpFileIsReportedInTheProgramsLanguage)
{
    services.helpCalls().setMissing(true);
    boxes().expect(MsgAnswer::Ok, english(1007) + "\r\nVMENGEUR.HLP");
    plat::user::pressKey(main(), Key::F1);
    program->languageBase = 1;
    // The question of which text to show is settled at the time of the call too: after the switch
    // to language 1 both the message and the file name change.
    boxes().expect(MsgAnswer::Ok, plat::text::lookup(2007) + "\r\nVMFINEUR.HLP");
    HelpMenu(*program, 1, 1);
    ASSERT_EQ(boxes().shown().size(), 2u);
    EXPECT_EQ(boxes().shown()[1].request.icon, plat::MsgIcon::Exclamation);
    EXPECT_EQ(boxes().shown()[1].request.title, "Valmora");
}

TEST_F(Menus, EveryMenuStandsOnTheMenuBarInEveryLanguageAndSpanCount)
{
    for (const short language : {1, 5, 9, 13}) {
        {
            // The inner block ends the dispatch before the windows are used, so the replaced
            // windows are gone by the time the spans are clicked.
            plat::detail::Dispatch during;
            program->languageBase = language;
            ReloadMainWindows(*program);
        }
        // Counts down so that the loop ends with one span, the state the about box check after the
        // loops relies on. The buttons count from 0, so count 4 clicks aukkoja(3).
        for (int count = 4; count >= 1; --count) {
            ASSERT_TRUE(plat::user::click(main().aukkoja(count - 1)));
            for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span, MainWindowKind::Results}) {
                WindowMenus& m = of(kind);
                for (plat::Menu* menu : {&m.file, &m.design, &m.windows, &m.help})
                    EXPECT_TRUE(plat::user::canOpen(*menu))
                        << "language " << language << ", " << count << " spans, window "
                        << static_cast<int>(kind) << ": " << menu->caption();
            }
        }
    }
    // With one span, Help of the span data window opens the about box.
    ASSERT_TRUE(plat::user::choose(spanMenus().help(3)));
    EXPECT_TRUE(program->aboutBox.isLoaded());
}
