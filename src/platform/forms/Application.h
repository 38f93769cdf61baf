#pragma once
// The program's run time: the screen, the event loop and the end of the program.
#include "platform/forms/Peer.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {

// The window system of the process: made once, before the first window, and
// kept for as long as windows exist. It also puts the process's number locale
// back to "C" after the toolkit set it from the environment: the program's own
// number texts come from platform/locale, which reads the user's locale itself.
class Platform {
public:
    Platform(int& argc, char** argv);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

// The toolkit's own texts (the standard buttons of message boxes, the file
// dialogs) in a language such as "de_DE" or "sv", or in the desktop's language
// when the name is empty; the Platform loads those of the desktop. Returns
// false when there are none for it: the texts are the toolkit's English ones.
bool loadToolkitTranslations(const std::string& language);

// The size of the screen in twips (15 twips a pixel).
double screenWidth();
double screenHeight();

// Runs program code as an event handler runs: a window unloaded meanwhile
// (even the one whose code is running) is destroyed when the outermost scope
// ends. Start-up code and tests that call a window's procedures directly use
// it; event handlers have it already.
class EventScope {
public:
    EventScope() : dispatch_(false) {}

private:
    detail::Dispatch dispatch_;
};

// Runs the event loop until the program ends; returns the exit code.
int runEventLoop();

// Ends the program at once, as the program's End statement: no further
// handler runs. The default leaves the event loop and exits the process; tests
// install a handler of their own to see that the program would end.
void endProgram();
void setEndProgramHandler(std::function<void()> handler);
// Restores the default handler.
void resetEndProgramHandler();

// Where an error that no handler of the program caught ends up (an event
// handler is the outermost frame of the program). The default writes it to
// the standard error; tests install a handler that fails the test.
void setUnhandledErrorHandler(std::function<void(const std::string& what)> handler);
void resetUnhandledErrorHandler();
void reportUnhandledError(const std::string& what);

}  // namespace plat
