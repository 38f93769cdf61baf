#pragma once
// The windows that the menu commands open or reach: the results window, the
// settings dialog, the sheet data, resistances and propping windows, the about
// box and the design report. The menus reach them only through these, so that
// the menu module does not depend on the windows' own headers.
namespace plat {
class Form;
}
class Program;

// The results window, created hidden on first use.
plat::Form* ResultsWindowForm(Program& program);
// File > Settings: the settings dialog, modeless.
void ShowSettingsDialog(Program& program);
// Design > Technical information: the sheet data window.
void ShowSheetDataWindow(Program& program);
// Design > Resistances: the resistances window, which places itself at
// resistancesLeft, resistancesTop.
void ShowResistancesWindow(Program& program);
// Design > Admissible spans for casting: the propping window.
void ShowProppingWindow(Program& program);
// Help > About: shows the about box and gives it for placing; nullptr when
// it closed itself while loading.
plat::Form* ShowAboutBox(Program& program);
// File > Print of the results window: the design report.
void PrintDesignReport(Program& program);
