// Shows the demonstration window on the real screen for a while, to look at
// it (under Xvfb: QT_QPA_PLATFORM=xcb VALMORA_DEMO_SECONDS=5, then a
// screenshot of the root window). Skipped otherwise.
#include "DemoWindow.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
    if (std::getenv("VALMORA_DEMO_BLOCK")) {
        // As a long command does: painted only by refresh, no event loop.
        window.refresh();
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(seconds)));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::atoi(seconds) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace
}  // namespace vmtest
