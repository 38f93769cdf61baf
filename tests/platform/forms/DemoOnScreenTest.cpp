// Shows the demonstration window on the real screen for a while, to look at
// it (under Xvfb: QT_QPA_PLATFORM=xcb VALMORA_DEMO_SECONDS=5, then a
// screenshot of the root window). Skipped otherwise.
#include "DemoWindow.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vmtest {
namespace {

TEST(DemoOnScreen, ShowsTheDemonstrationWindow)
{
    const char* seconds = std::getenv("VALMORA_DEMO_SECONDS");
    if (!seconds)
        GTEST_SKIP() << "set VALMORA_DEMO_SECONDS to show the window";
    DemoWindow window;
    window.move(600, 300, window.width(), window.height());
    window.show();
    window.length.setFocus();
    QEventLoop loop;
    QTimer::singleShot(std::atoi(seconds) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace
}  // namespace vmtest
