#pragma once
// The menus of the main windows (File, Design, Window, Help): their items,
// texts, shortcut keys and commands. The windows call these when they load;
// NewProject calls the two item-state procedures.
class liittolev;
class mitoitus;
class Program;

// Creates the menus of the main window and sets their texts.
void BuildMainWindowMenus(liittolev& window);
// Creates the menus of the span data window and sets their texts.
void BuildSpanWindowMenus(mitoitus& window);

// A new project: Save of the three main windows, Resistances of the main and
// span data windows and their results-window items of the Window menu disabled.
void DisableProjectMenuItems(Program& program);
// Resistances of the span data window and of the main window disabled.
void DisableResistancesMenuItems(Program& program);
