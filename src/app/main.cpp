// Starts the platform, loads the main window (its load runs the start-up and
// ends with a new project) and runs the event loop.
#include "platform/forms/Application.h"
#include "platform/services/Services.h"
#include "ui/Program.h"
#include "ui/liittolev.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt sets the process locale from the environment; the program's own number
    // texts come from platform/locale, which reads the user's locale itself.
    std::setlocale(LC_NUMERIC, "C");
    std::unique_ptr<plat::Services> services = plat::makeDesktopServices();
    Program program(*services);
    {
        // Start-up runs outside any window event: a window it unloads is
        // destroyed when this scope ends, not while its code still runs.
        plat::EventScope startUp;
        program.mainWindow.show();
    }
    return plat::runEventLoop();
}
