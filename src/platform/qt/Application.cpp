#include "platform/forms/Application.h"

#include "platform/qt/QtCommon.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// A standard icon of a style, read from its image files only when it is first
// drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return "DeferredStandardIcon"; }
    bool isNull() override { return icon().isNull(); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon()
    {
        if (!loaded_ && style_)
            icon_ = style_->standardIcon(which_);
        loaded_ = true;
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

// The toolkit's style, but for the icon of the menu bar's overflow button:
// every menu bar makes that button, and the program never shows it (headers
// that do not fit go on further rows), so its icon is read when it is drawn.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

struct Platform::Toolkit {
    // The start of the toolkit, in an order that matters; this is the one
    // place that sets the process locale.
    //  1. The locale comes from the environment, as the toolkit itself takes
    //     it when it starts, before the helper thread starts, so that the
    //     font library reads its files under one locale throughout.
    //  2. The helper thread reads the system's font configuration while the
    //     toolkit starts and connects to the display: the first text the
    //     windows lay out would otherwise read it then, on the way to the
    //     first window.
    //  3. The thread is joined before anything lays out text and before any
    //     window exists; only then do numbers go to the "C" locale (the
    //     program formats numbers by its own locale tables, platform/locale).
    Toolkit(int& argc, char** argv)
    {
        std::setlocale(LC_ALL, "");
        std::jthread fontConfiguration([] { FcInit(); });
        app.emplace(argc, argv);
        fontConfiguration.join();
        std::setlocale(LC_NUMERIC, "C");
        // What shows no window's font (menus, message boxes, file dialogs, and
        // a new widget until it takes its window's) shows the windows' own
        // default, so that start-up loads only the fonts the windows use.
        QApplication::setFont(qt::toQFont(Font{}));
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
    }
    ~Toolkit() { removeToolkitTranslations(); }
    std::optional<QApplication> app;
};

Platform::Platform(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>(argc, argv))
{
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
