// Starts the platform, installs the windows into the program object, loads the
// main window (its load runs the start-up and ends with a new project) and runs
// the event loop.
#include "app/Windows.h"
#include "platform/forms/Application.h"
#include "platform/services/Services.h"
#include "program/Program.h"

using namespace vm;

int main(int argc, char** argv)
{
    plat::Platform platform(argc, argv);
    std::unique_ptr<plat::Services> services = plat::makeDesktopServices();
    Program program(*services);
    InstallWindows(program);
    {
        // Start-up runs outside any window event: a window it unloads is
        // destroyed when this scope ends, not while its code still runs.
        plat::EventScope startUp;
        program.mainWindow.showForm();
    }
    return plat::runEventLoop();
}
