#pragma once
// The menus of the three main windows (File, Design, Window, Help): their
// items, texts, shortcut keys and commands, and the item states that other
// parts of the program set. The windows build them when they load.
#include "platform/forms/Menu.h"
#include "platform/services/FileDialog.h"

#include <memory>

namespace vm {

class liittolev;
class mitoitus;
class Program;

enum class MainWindowKind { Main, Span, Results };

// The menus of one main window with the window's own file dialog, which
// remembers the name it last gave.
struct WindowMenus {
    WindowMenus(Program& program, plat::Form& window, MainWindowKind kind);
    ~WindowMenus();
    WindowMenus(const WindowMenus&) = delete;
    WindowMenus& operator=(const WindowMenus&) = delete;

    Program& program;
    plat::Form& window;
    const MainWindowKind kind;
    plat::Menu file;
    plat::Menu design;
    plat::Menu windows;
    plat::Menu help;
    plat::FileDialog dialog;

    // The item indexes that differ between the windows.
    static constexpr int saveItem = 3;
    static constexpr int resistancesItem = 4;
    static constexpr int resultsItem = 1;   // of the Window menu, main and span data windows
};

// The menus of a window of the program, or nullptr when it has none.
WindowMenus* MenusOf(Program& program, MainWindowKind kind);

// Creates the menus of the main window and sets their texts.
void BuildMainWindowMenus(liittolev& window);
// Creates the menus of the span data window and sets their texts.
void BuildSpanWindowMenus(mitoitus& window);
// Creates the menus of the results window, its Print item included; the
// window keeps what this gives for as long as it lives.
std::unique_ptr<WindowMenus> BuildResultsWindowMenus(Program& program, plat::Form& window);

// A new project: Save of the three main windows, Resistances of the main and
// span data windows and their results-window items of the Window menu disabled.
void DisableProjectMenuItems(Program& program);
// Resistances of the span data window and of the main window disabled.
void DisableResistancesMenuItems(Program& program);
// Resistances of all three windows, after a design run.
void SetResistancesMenuItems(Program& program, bool enabled);
// An opened project, by whether its results were shown: the results-window
// items of the main and span data windows' Window menus and their
// Resistances items.
void SetResultsMenuItems(Program& program, bool enabled);
// The results-window items of the Window menus of the main and span data
// windows (the results window enables them when it loads).
void SetResultsWindowItems(Program& program, bool enabled);
// Save of the three main windows.
void SetSaveMenuItems(Program& program, bool enabled);
// The captions of the main and span data windows, and of the results window
// when it is shown: the title text followed by the short file title of
// projectPath, or by the new-project text.
void RenewWindowCaptions(Program& program);

// Design > Calculate: the design run under the screen's busy pointer.
void CalculateCommand(Program& program);

// The Help menu of the three main windows: item 0 contents, 1 how to use
// help (a missing help file is reported with text 1007 and the file's name),
// 3 the about box centred on the calling window (caller 0 main, 1 span data,
// 2 results window).
void HelpMenu(Program& program, int item, int caller);

}  // namespace vm
