/*
 * Builds the File, Design, Window and Help menus of the three main windows and carries out their
 * commands. Each window gets one WindowMenus object, which lists itself in a shared registry for
 * as long as it lives; a chosen item runs a small command function on that object, and File,
 * Design and Window commands run inside an error trap. The functions that enable or grey items
 * find their menus through the registry, so they pass over a window that has none. Opening and
 * saving meet in three steps: set the project path, renew the captions, set the Save items.
 */
#include "ui/Menus.h"

#include "ui/NewProject.h"
#include "program/FileMessages.h"
#include "ui/ProjectFile.h"
#include "platform/locale/Format.h"
#include "program/Program.h"
#include "ui/Shell.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace vm {

using plat::Key;
using plat::Shortcut;

namespace {

// Every window's menus while they exist.
std::vector<WindowMenus*>& registry()
{
    // The pointers are not owned: the constructor of WindowMenus adds its object and the
    // destructor takes it out, which keeps every entry valid. Newer menus stand later in the list,
    // and MenusOf relies on that order.
    static std::vector<WindowMenus*> all;
    return all;
}

// A command ends at the first error without a message; what it did before
// stays done.
void trapped(const std::function<void()>& command)
{
    try {
        // Errors derived from std::exception end here, so that they do not travel on into the code
        // that raised the menu event; another kind of exception would pass through.
        command();
    } catch (const std::exception&) {
    }
}

// Takes the menu as a pointer to member, so that one function serves File, Design and Window. Null
// menus and an index the menu does not hold are passed over, which lets callers set states without
// asking which windows are loaded.
void setItem(WindowMenus* menus, plat::Menu WindowMenus::*menu, int item, bool enabled)
{
    if (menus && (menus->*menu).contains(item))
        (menus->*menu).item(item).setEnabled(enabled);
}

// Brings a main window to the front with the focus. A hidden results window
// (after a change of the span count) stays hidden: its results are gone.
void bringToFront(Program& program, MainWindowKind kind)
{
    switch (kind) {
    case MainWindowKind::Main:
        program.mainWindow->show();
        program.mainWindow->setFocus();
        break;
    case MainWindowKind::Span:
        program.spanWindow->show();
        program.spanWindow->setFocus();
        break;
    case MainWindowKind::Results:
        if (program.ResultsVisible())
            if (plat::Form* results = &program.resultsWindow.form())
                results->setFocus();
        break;
    }
}

// Writes the project under a new name. A project that could not be written
// keeps the name it had.
void saveUnder(Program& p, const std::string& name)
{
    const std::string before = p.projectPath;
    // SaveProjectFile is given no name of its own, so the new path has to stand in the program
    // before the call; the old one is kept for putting back when it reports failure.
    p.projectPath = name;
    if (!SaveProjectFile(p)) {
        p.projectPath = before;
        return;
    }
    // Reached after a successful write, so a failed one leaves the folder, the captions and the
    // Save items as they were. The captions come after the path because their title is made from
    // it.
    RememberProjectFolder(p, name);
    RenewWindowCaptions(p);
    SetSaveMenuItems(p, true);
}

void newCommand(WindowMenus& m) { NewProject(m.program); }

void openCommand(WindowMenus& m)
{
    Program& p = m.program;
    m.dialog.fileName.clear();
    // Passed by reference: the dialog function can turn it into SaveAction, which is tested below.
    // It must therefore be set anew for each call.
    short action = files::OpenAction;
    const std::optional<std::string> chosen = ChooseProjectFile(m.program, m.dialog, &m.window, action);
    if (!chosen)
        return;
    // The user agreed to create the missing file: it is made from the project
    // in the windows.
    if (action == files::SaveAction) {
        saveUnder(p, *chosen);
        return;
    }
    // The path is set before reading, since OpenProjectFile receives the program alone. From here
    // on the former project's path is gone, also when reading fails.
    p.projectPath = *chosen;
    RememberProjectFolder(p, *chosen);
    // A file that could not be read whole leaves the project untitled, so that
    // Save cannot write the half-read fields over it.
    const bool read = OpenProjectFile(p);
    if (!read)
        p.projectPath.clear();
    RenewWindowCaptions(p);
    // Save follows the outcome of the reading: enabled with a path to write to, greyed when the
    // path was cleared above.
    SetSaveMenuItems(p, read);
}

void saveCommand(WindowMenus& m)
{
    Program& p = m.program;
    // Without a path the command ends silently; it does not turn to the Save As dialog.
    if (p.projectPath.empty())
        return;
    SaveProjectFile(p);
    RenewWindowCaptions(p);
}

void saveAsCommand(WindowMenus& m)
{
    short action = files::SaveAction;
    if (const std::optional<std::string> chosen = ChooseProjectFile(m.program, m.dialog, &m.window, action))
        saveUnder(m.program, *chosen);
}

void resistancesCommand(WindowMenus& m)
{
    Program& p = m.program;
    // A window beyond 32767 twips (a second screen) gives the nearest corner
    // that 16 bits hold.
    p.resistancesTop = plat::nearestInt16(m.window.top());
    // For example, a left edge at 40000 twips gives 32767. Both corners must be set before
    // showForm, because the window places itself by them.
    p.resistancesLeft = plat::nearestInt16(m.window.left());
    p.resistancesWindow.showForm();
}

// Gives the caller numbers that HelpMenu expects: 0 main, 1 span data, 2 results. The two
// functions must change together.
int callerNumber(MainWindowKind kind)
{
    return kind == MainWindowKind::Main ? 0 : kind == MainWindowKind::Span ? 1 : 2;
}

// Fills the four menus in place. The item indexes are fixed numbers, separators included, and
// saveItem, resistancesItem and resultsItem in the header refer to them, so an item put in between
// shifts what the Set functions reach.
void buildMenus(WindowMenus& m)
{
    Program& p = m.program;
    const MainWindowKind kind = m.kind;
    const auto command = [&m](void (*run)(WindowMenus&)) {
        // The handler keeps a reference to m and a copy of the function pointer. m must stay at
        // its address while its menus live; it is held through a pointer and cannot be copied, so
        // handing over its ownership does not move it.
        return [&m, run] { trapped([&] { run(m); }); };
    };
    const auto separator = [](plat::Menu& menu, int index) { menu.add(index, "-"); };

    // File.
    m.file.setCaption(p.Text(100));
    m.file.add(0, p.Text(101)).onClick = command(newCommand);
    m.file.add(1, p.Text(102), kind == MainWindowKind::Results ? Shortcut{} : Shortcut::ctrl('O')).onClick =
        command(openCommand);
    separator(m.file, 2);
    m.file.add(3, p.Text(103), Shortcut::ctrl(kind == MainWindowKind::Span ? 'S' : 'T')).onClick =
        command(saveCommand);
    m.file.add(4, p.Text(104)).onClick = command(saveAsCommand);
    separator(m.file, 5);
    // Exit comes last: index 6 in the span data window, but 8 in the other two, where item 6 is
    // Settings or Print and 7 a separator.
    int exitItem = 6;
    if (kind == MainWindowKind::Main) {
        m.file.add(6, p.Text(105)).onClick = command([](WindowMenus& w) { w.program.settingsDialog.showForm(); });
        separator(m.file, 7);
        exitItem = 8;
    } else if (kind == MainWindowKind::Results) {
        m.file.add(6, p.Text(107), Shortcut::ctrl('R')).onClick =
            command([](WindowMenus& w) { w.program.PrintDesignReport(); });
        separator(m.file, 7);
        exitItem = 8;
    }
    m.file.add(exitItem, p.Text(106), Shortcut::ctrl('X')).onClick =
        command([](WindowMenus& w) { ExitProgram(w.program); });

    // Design.
    m.design.setCaption(p.Text(110));
    m.design.add(0, p.Text(111), Shortcut::plain(Key::F7)).onClick =
        command([](WindowMenus& w) { CalculateCommand(w.program); });
    separator(m.design, 1);
    m.design.add(2, p.Text(112)).onClick = command([](WindowMenus& w) { w.program.sheetDataWindow.showForm(); });
    separator(m.design, 3);
    m.design.add(4, p.Text(113)).onClick = command(resistancesCommand);
    separator(m.design, 5);
    m.design.add(6, p.Text(114)).onClick = command([](WindowMenus& w) { w.program.proppingWindow.showForm(); });

    // Window: the two other main windows.
    struct Target {
        int text;
        Key key;
        MainWindowKind window;
    };
    const Target mainTarget{123, Key::F4, MainWindowKind::Main};
    const Target spanTarget{121, Key::F5, MainWindowKind::Span};
    const Target resultsTarget{122, Key::F6, MainWindowKind::Results};
    // Main gets span data and results (F5, F6), span data gets main and results (F4, F6), results
    // gets main and span data (F4, F5). Index 1 is thus the results window in the first two menus
    // but the span data window in the third, which is why SetResultsWindowItems leaves the results
    // window out.
    const Target targets[2] = {
        kind == MainWindowKind::Main ? spanTarget : mainTarget,
        kind == MainWindowKind::Results ? spanTarget : resultsTarget,
    };
    m.windows.setCaption(p.Text(120));
    for (int i = 0; i < 2; ++i) {
        // Copied out of the array because the handler runs long after targets has gone out of
        // scope.
        const MainWindowKind target = targets[i].window;
        m.windows.add(i, p.Text(targets[i].text), Shortcut::plain(targets[i].key)).onClick = [&m, target] {
            trapped([&] { bringToFront(m.program, target); });
        };
    }

    // Help.
    m.help.setCaption(p.Text(130));
    const int caller = callerNumber(kind);
    // The item number passed on is the item's index in the menu, so HelpMenu's cases have to match
    // the indexes used here; 2 is the separator.
    const auto helpItem = [&m, caller](int item) { return [&m, caller, item] { HelpMenu(m.program, item, caller); }; };
    m.help.add(0, p.Text(131), Shortcut::plain(Key::F1)).onClick = helpItem(0);
    m.help.add(1, p.Text(133)).onClick = helpItem(1);
    separator(m.help, 2);
    m.help.add(3, p.Text(134)).onClick = helpItem(3);
}

// The main and span data windows keep their menus with their controls: the
// menus go when the window's first panel goes, while the window itself still
// stands. The panel never takes the focus, so its handler never runs.
void keepWithWindow(plat::Panel3D& panel, std::unique_ptr<WindowMenus> menus)
{
    // Shared ownership makes the handler copyable, which a captured unique_ptr would prevent. The
    // menus are destroyed with the last copy of the handler, so assigning a new onGotFocus to this
    // panel without keeping the old one would remove them.
    std::shared_ptr<WindowMenus> kept(std::move(menus));
    panel.onGotFocus = [kept, before = std::move(panel.onGotFocus)] {
        if (before)
            before();
    };
}

}  // namespace

WindowMenus::WindowMenus(Program& program_, plat::Form& window_, MainWindowKind kind_)
    : program(program_), window(window_), kind(kind_), file(window_), design(window_), windows(window_), help(window_)
{
    registry().push_back(this);
}

WindowMenus::~WindowMenus()
{
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

WindowMenus* MenusOf(Program& program, MainWindowKind kind)
{
    // A window replaced by a language change may stand a moment longer than
    // its successor's menus: the newest menus of the window in use count.
    const plat::Form* inUse = nullptr;
    if (kind == MainWindowKind::Main)
        inUse = program.mainWindow.ifLoaded();
    else if (kind == MainWindowKind::Span)
        inUse = program.spanWindow.ifLoaded();
    const auto& all = registry();
    // Searched from the newest entry back. For the main and span data windows the entry must also
    // belong to the loaded window; when none is loaded inUse is null, nothing matches and the
    // result is nullptr. Results menus are matched by program and kind alone.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        WindowMenus* menus = *it;
        if (&menus->program == &program && menus->kind == kind &&
            (kind == MainWindowKind::Results || &menus->window == inUse))
            return menus;
    }
    return nullptr;
}

void BuildMainWindowMenus(liittolev& window)
{
    auto menus = std::make_unique<WindowMenus>(window.program(), window, MainWindowKind::Main);
    buildMenus(*menus);
    keepWithWindow(window.Panel3D2, std::move(menus));
    RefuseQuotesInProjectFields(window);
}

void BuildSpanWindowMenus(mitoitus& window)
{
    auto menus = std::make_unique<WindowMenus>(window.program(), window, MainWindowKind::Span);
    buildMenus(*menus);
    keepWithWindow(window.ylaPnl, std::move(menus));
    RefuseQuotesInProjectFields(window);
}

std::unique_ptr<WindowMenus> BuildResultsWindowMenus(Program& program, plat::Form& window)
{
    auto menus = std::make_unique<WindowMenus>(program, window, MainWindowKind::Results);
    buildMenus(*menus);
    // SetSaveMenuItems reaches just the menus that exist when it is called, so a results window
    // created later has to take its Save state from the path here.
    menus->file.item(WindowMenus::saveItem).setEnabled(!program.projectPath.empty());
    return menus;
}

void SetSaveMenuItems(Program& program, bool enabled)
{
    for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span, MainWindowKind::Results})
        setItem(MenusOf(program, kind), &WindowMenus::file, WindowMenus::saveItem, enabled);
}

void SetResultsWindowItems(Program& program, bool enabled)
{
    for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span})
        setItem(MenusOf(program, kind), &WindowMenus::windows, WindowMenus::resultsItem, enabled);
}

void SetResistancesMenuItems(Program& program, bool enabled)
{
    for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span, MainWindowKind::Results})
        setItem(MenusOf(program, kind), &WindowMenus::design, WindowMenus::resistancesItem, enabled);
}

void DisableResistancesMenuItems(Program& program)
{
    for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span})
        setItem(MenusOf(program, kind), &WindowMenus::design, WindowMenus::resistancesItem, false);
}

// Unlike SetResistancesMenuItems, this leaves the Resistances item of the results window as it is.
void SetResultsMenuItems(Program& program, bool enabled)
{
    SetResultsWindowItems(program, enabled);
    for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span})
        setItem(MenusOf(program, kind), &WindowMenus::design, WindowMenus::resistancesItem, enabled);
}

void DisableProjectMenuItems(Program& program)
{
    SetSaveMenuItems(program, false);
    SetResultsMenuItems(program, false);
}

// Call it after projectPath has changed, as the title is taken from the program's state at that
// moment.
void RenewWindowCaptions(Program& program)
{
    const std::string title = program.ProjectTitle();
    program.mainWindow->setCaption(program.Text(901) + title);
    program.spanWindow->setCaption(program.Text(902) + title);
    if (program.ResultsVisible())
        program.SetResultsCaption(program.Text(903) + title);
}

void CalculateCommand(Program& program)
{
    plat::DesktopService& desktop = program.services.desktop();
    desktop.setScreenPointer(plat::MousePointer::Busy);
    program.RunDesign();
    desktop.setScreenPointer(plat::MousePointer::Default);
}

void HelpMenu(Program& program, int item, int caller)
{
    const std::string helpFile = program.Text(5);
    // A missing help file is reported in the program's language.
    const auto found = [&program, &helpFile](bool shown) {
        if (!shown)
            program.services.msgBox(program.Text(1007) + "\r\n" + helpFile, plat::MsgButtons::Ok,
                                    plat::MsgIcon::Exclamation, plat::applicationName);
    };
    switch (item) {
    case 0:
        found(program.services.help().showContents(helpFile));
        break;
    case 1:
        found(program.services.help().showHelpOnHelp(helpFile));
        break;
    case 3: {
        // The casts give the branches one common type, which two unrelated form classes would lack
        // in a conditional expression.
        plat::Form* from = caller == 0   ? static_cast<plat::Form*>(&program.mainWindow.get())
                           : caller == 1 ? static_cast<plat::Form*>(&program.spanWindow.get())
                                         : &program.resultsWindow.form();
        plat::Form* box = program.aboutBox.showForm();
        // Centres by the middles of both windows: a caller at left 1000 with width 6000 and a box
        // 3000 wide give 1000 + 3000 - 1500 = 2500. A null box, from an about box that closed
        // while loading, is not moved.
        if (box && from)
            box->move(from->left() + from->width() / 2 - box->width() / 2,
                      from->top() + from->height() / 2 - box->height() / 2);
        break;
    }
    default:
        break;
    }
}

}  // namespace vm
