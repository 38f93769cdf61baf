// Test entry point: the platform started as the program starts it (the
// toolkit with the program's application font, style and number locale), on
// the offscreen platform unless another is named, so window tests can create
// windows that measure and look as the program's do.
#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plat::Platform platform(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
