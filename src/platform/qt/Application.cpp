#include "platform/forms/Application.h"

#include "platform/qt/QtCommon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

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

// The toolkit's texts in use, while the application stands.
std::unique_ptr<QTranslator>& toolkitTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeToolkitTranslations()
{
    std::unique_ptr<QTranslator>& current = toolkitTranslator();
    if (current && QCoreApplication::instance())
        QCoreApplication::removeTranslator(current.get());
    current.reset();
}

bool installToolkitTranslations(const QLocale& locale)
{
    removeToolkitTranslations();
    // "qt" holds the toolkit's own texts in each of the locale's languages,
    // through the catalogues of its modules.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    toolkitTranslator() = std::move(translator);
    return true;
}

}  // namespace

struct Platform::Toolkit {
    Toolkit(int& argc, char** argv) : app(argc, argv) {}
    ~Toolkit() { removeToolkitTranslations(); }
    QApplication app;
};

Platform::Platform(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>(argc, argv))
{
    std::setlocale(LC_NUMERIC, "C");
    loadToolkitTranslations({});
}

bool loadToolkitTranslations(const std::string& language)
{
    return installToolkitTranslations(language.empty() ? QLocale::system() : QLocale(qt::toQ(language)));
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
