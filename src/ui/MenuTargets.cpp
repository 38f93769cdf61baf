#include "ui/MenuTargets.h"

#include "report/ReportCommand.h"
#include "results/tulokset.h"
#include "ui/Program.h"

plat::Form* ResultsWindowForm(Program& program) { return &program.resultsWindow.get(); }
void ShowSettingsDialog(Program&) {}
void ShowSheetDataWindow(Program&) {}
void ShowResistancesWindow(Program&) {}
void ShowProppingWindow(Program&) {}
plat::Form* ShowAboutBox(Program&) { return nullptr; }
void PrintDesignReport(Program& program) { RunReportCommand(program); }
