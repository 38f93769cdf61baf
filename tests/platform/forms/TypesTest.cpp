// Colours in the platform's packed form and the texts of menu shortcuts.
#include "platform/forms/Types.h"

#include <gtest/gtest.h>

namespace vmtest {
namespace {

using plat::Colour;
using plat::Key;
using plat::Shortcut;

TEST(Colour, PackedValuesHoldRedInTheLowByte)
{
    EXPECT_EQ(Colour::fromBgr(0xFF0000), Colour(0, 0, 255));
    EXPECT_EQ(Colour::fromBgr(0x800080), Colour(128, 0, 128));
    EXPECT_EQ(Colour::fromBgr(0x00C000), Colour(0, 192, 0));
    EXPECT_EQ(Colour(0, 64, 64).toBgr(), 0x404000u);
    EXPECT_NE(Colour::windowBackground(), Colour::white());  // a desktop colour is not a value
}

TEST(Shortcut, TextsAsTheMenusShowThem)
{
    EXPECT_EQ(Shortcut::plain(Key::F7).text(), "F7");
    EXPECT_EQ(Shortcut::ctrl('o').text(), "Ctrl+O");
    EXPECT_EQ(Shortcut::ctrl(Key::Insert).text(), "Ctrl+Ins");
    EXPECT_EQ(Shortcut{}.text(), "");
    EXPECT_EQ(Shortcut::ctrl('x'), Shortcut::ctrl('X'));
}

}  // namespace
}  // namespace vmtest
