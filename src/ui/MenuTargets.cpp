#include "ui/MenuTargets.h"

plat::Form* ResultsWindowForm(Program&) { return nullptr; }
void ShowSettingsDialog(Program&) {}
void ShowSheetDataWindow(Program&) {}
void ShowResistancesWindow(Program&) {}
void ShowProppingWindow(Program&) {}
plat::Form* ShowAboutBox(Program&) { return nullptr; }
void PrintDesignReport(Program&) {}
