// Shows the demonstration window of the platform's tests on the screen for a
// while, to look at it. VALMORA_DEMO_BLOCK: painted by refresh only, with no
// event loop, as while a long command runs.
#include "demos/Demo.h"
#include "platform/forms/DemoWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vmtest {
namespace {

TEST(DemoOnScreen, ShowsTheDemonstrationWindow)
{
    DemoWindow window;
    window.move(600, 300, window.width(), window.height());
    window.show();
    window.length.setFocus();
    if (std::getenv("VALMORA_DEMO_BLOCK")) {
        // As a long command does: painted only by refresh, no event loop.
        window.refresh();
        std::this_thread::sleep_for(std::chrono::seconds(vmdemo::seconds()));
        return;
    }
    vmdemo::showForAWhile();
}

}  // namespace
}  // namespace vmtest
