#include "ui/MenuTargets.h"

#include "results/tulokset.h"
#include "ui/Program.h"
#include "ui/aboutFrm.h"
#include "ui/yhteys.h"

plat::Form* ResultsWindowForm(Program& program) { return &program.resultsWindow.get(); }
void ShowSettingsDialog(Program& program) { program.settingsDialog.show(); }
void ShowSheetDataWindow(Program&) {}
void ShowResistancesWindow(Program&) {}
void ShowProppingWindow(Program&) {}
plat::Form* ShowAboutBox(Program& program) { return program.aboutBox.show(); }
void PrintDesignReport(Program&) {}
