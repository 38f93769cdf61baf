#include "platform/forms/Application.h"

#include "platform/qt/QtCommon.h"

#include <QApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

QRect screenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

struct Platform::Toolkit {
    Toolkit(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Platform::Platform(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>(argc, argv))
{
    std::setlocale(LC_NUMERIC, "C");
}

Platform::~Platform() = default;

double screenWidth()
{
    return screenGeometry().width() * twipsPerPixel;
}

double screenHeight()
{
    return screenGeometry().height() * twipsPerPixel;
}

int runEventLoop()
{
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

void endProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProgramHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

void resetEndProgramHandler()
{
    endHandler() = nullptr;
}

}  // namespace plat
