/*
 * Forwards each menu command to the matching window member of Program or to the report command,
 * and keeps no state of its own; the window headers are included here because these calls need the
 * complete window types.
 */
#include "ui/MenuTargets.h"

#include "report/ReportCommand.h"
#include "results/Kestävyydet.h"
#include "results/tekniset.h"
#include "results/tulokset.h"
#include "results/tuenta.h"
#include "ui/Program.h"
#include "ui/aboutFrm.h"
#include "ui/yhteys.h"

plat::Form* ResultsWindowForm(Program& program) { return &program.resultsWindow.get(); }
void ShowSettingsDialog(Program& program) { program.settingsDialog.show(); }
void ShowSheetDataWindow(Program& program) { program.sheetDataWindow.show(); }
void ShowResistancesWindow(Program& program) { program.resistancesWindow.show(); }
void ShowProppingWindow(Program& program) { program.proppingWindow.show(); }
plat::Form* ShowAboutBox(Program& program) { return program.aboutBox.show(); }
void PrintDesignReport(Program& program) { RunReportCommand(program); }
