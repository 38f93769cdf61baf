#include "report/ReportCommand.h"

#include "platform/forms/FormSlot.h"
#include "report/DesignReport.h"
#include "report/ResultsPrintLayout.h"
#include "report/sivutus.h"
#include "results/tulokset.h"
#include "program/Program.h"
#include "program/MainWindows.h"

#include <memory>

namespace vm {

namespace {

sivutus* shownDialog = nullptr;

}  // namespace

sivutus* ShownProgressDialog() { return shownDialog; }

void RunReportCommand(Program& program)
{
    DisableMainWindows(program);
    // The dialog is made anew for every report: in the current language and
    // centred on the results window where it stands now.
    plat::FormSlot<sivutus> progress([&program] { return std::make_unique<sivutus>(program); });
    sivutus& dialog = progress.get();
    shownDialog = &dialog;
    dialog.show();
    dialog.ShowPage("1/2");

    const auto restore = [&] {
        SetResultsLayout(program, 1);
        dialog.hide();
        shownDialog = nullptr;
        progress.unload();
        EnableMainWindows(program);
        program.resultsWindow->setFocus();
    };
    try {
        SetResultsLayout(program, 0);
        PrintReport(program, dialog);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace vm
