// Colours in the platform's packed form and the texts of menu shortcuts.
#include "platform/forms/Types.h"
#include "platform/qt/QtCommon.h"

#include <gtest/gtest.h>

namespace vmtest {
namespace {

using plat::Colour;
using plat::Key;
using plat::Shortcut;

TEST(Colour, PackedValuesHoldRedInTheLowByte)
{
    // Blue is the high byte, green the middle and red the low one, so 0xFF0000 is pure blue.
    // 0x800080 reads the same both ways and could not show the order by itself.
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
    // The letter's case is dropped when the shortcut is made or compared, so either spelling names
    // the same key.
    EXPECT_EQ(Shortcut::ctrl('x'), Shortcut::ctrl('X'));
}

TEST(Font, TheSymbolFontShowsItsLettersAsGreek)
{
    EXPECT_EQ(plat::qt::displayText("f", plat::Font{"Symbol", 9.75, true}), QString::fromUtf8("φ"));
    // The font's name is matched without case.
    EXPECT_EQ(plat::qt::displayText("wD", plat::Font{"symbol", 8}), QString::fromUtf8("ωΔ"));
    EXPECT_EQ(plat::qt::displayText("f", plat::Font{"MS Sans Serif", 8.25}), QString("f"));
    // 8.25 points at 96 dots an inch: 8.25 * 96 / 72 = 11 pixels.
    EXPECT_EQ(plat::qt::toQFont(plat::Font{"MS Sans Serif", 8.25, true}).pixelSize(), 11);
    EXPECT_EQ(plat::qt::toQFont(plat::Font{"Times New Roman", 12}).family(), QString("Liberation Serif"));
}

}  // namespace
}  // namespace vmtest
