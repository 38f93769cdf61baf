#pragma once
// What the screen demonstrations share: how long a window stays on the screen
// (VALMORA_DEMO_SECONDS, 5 when unset) and the event loop that shows it.
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>

namespace vmdemo {

inline int seconds()
{
    const char* value = std::getenv("VALMORA_DEMO_SECONDS");
    return value ? std::atoi(value) : 5;
}

// Runs the event loop for that long, so that what is shown is painted and
// answers the mouse and the keys.
inline void showForAWhile()
{
    QEventLoop loop;
    QTimer::singleShot(seconds() * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace vmdemo
