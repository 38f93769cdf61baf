#pragma once
// The windows that the menu commands open or reach and that this program does
// not have yet: the results window, the settings dialog, the sheet data,
// resistances and propping windows, the about box and the design report. Each
// does nothing (or gives nullptr) until its window is written; then its body
// here opens that window.
namespace plat {
class Form;
}
class Program;

// The results window, created hidden on first use; nullptr while the program
// has none.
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
// Help > About: shows the about box and gives it for placing; nullptr while
// the program has none.
plat::Form* ShowAboutBox(Program& program);
// File > Print of the results window: the design report.
void PrintDesignReport(Program& program);
