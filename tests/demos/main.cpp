// Entry point of the screen demonstrations: the platform started as the
// program starts it, on the display the program would use.
#include "platform/forms/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    plat::Platform platform(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
