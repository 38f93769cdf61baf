#include "platform/forms/Application.h"

#include "platform/qt/QtCommon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <thread>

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

// The font configuration of the system, read on a helper thread while the
// toolkit starts and connects to the display: the first text the windows lay
// out would otherwise read it then, on the way to the first window. The
// thread only initialises the font library and ends before any window exists.
// The process locale is taken from the environment first, as the toolkit
// does, and set to "C" for numbers only once the thread is done, so that the
// font library reads its files under one locale throughout.
class FontConfigurationReader {
public:
    FontConfigurationReader()
    {
        std::setlocale(LC_ALL, "");
        thread_ = std::thread([] { FcInit(); });
    }
    ~FontConfigurationReader() { finish(); }
    void finish()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

struct Platform::Toolkit {
    Toolkit(int& argc, char** argv) : app(argc, argv)
    {
        fonts.finish();
        // What shows no window's font (menus, message boxes, file dialogs, and
        // a new widget until it takes its window's) shows the windows' own
        // default, so that start-up loads only the fonts the windows use.
        QApplication::setFont(qt::toQFont(Font{}));
    }
    ~Toolkit() { removeToolkitTranslations(); }
    FontConfigurationReader fonts;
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
