/*
 * Connects the program object to the window classes and to the two commands it starts but does not
 * implement. Each window slot gets a factory that builds its window for this program, and the
 * commands become plain calls into the results and report layers. This has to be done before a
 * window is first shown, which is why main calls it right after creating the program.
 */
#include "app/Windows.h"

#include "program/Program.h"
#include "report/ReportCommand.h"
#include "results/Kestavyydet.h"
#include "results/RunDesign.h"
#include "results/tekniset.h"
#include "results/tuenta.h"
#include "results/tulokset.h"
#include "ui/aboutFrm.h"
#include "ui/laitteisto.h"
#include "ui/liittolev.h"
#include "ui/manifold.h"
#include "ui/mitoitus.h"
#include "ui/osoite.h"
#include "ui/yhteys.h"

#include <memory>

namespace vm {

namespace {

template <class Window>
void install(Program& program, plat::FormSlot<Window>& slot)
{
    // The factory holds a reference to the program, so the program must outlive every call of it.
    slot.install([&program] { return std::make_unique<Window>(program); });
}

}  // namespace

void InstallWindows(Program& program)
{
    install(program, program.mainWindow);
    install(program, program.spanWindow);
    install(program, program.settingsDialog);
    install(program, program.aboutBox);
    install(program, program.requirementsDialog);
    install(program, program.addressCard);
    install(program, program.creditsDialog);
    install(program, program.proppingWindow);
    install(program, program.sheetDataWindow);
    install(program, program.resistancesWindow);
    install(program, program.resultsWindow);
    program.runDesignCommand = [](Program& p) { RunDesign(p); };
    program.printReportCommand = [](Program& p) { RunReportCommand(p); };
}

}  // namespace vm
