// Geometry in twips as the program sets it, the frame metrics of a window and
// how both reach the widgets (15 twips a pixel).
#include "DemoWindow.h"

#include "platform/forms/Application.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/QtCommon.h"

#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vmtest {
namespace {

using plat::qt::widgetOf;

TEST(Geometry, ControlsReadBackExactlyWhatWasSetAndMeetInPixelsWhereTheyMeetInTwips)
{
    DemoWindow w;
    w.blueValue.move(4312.5, 3120.25, 735.5, 255);
    EXPECT_DOUBLE_EQ(w.blueValue.left(), 4312.5);
    EXPECT_DOUBLE_EQ(w.blueValue.top(), 3120.25);
    EXPECT_DOUBLE_EQ(w.blueValue.width(), 735.5);
    // Edges are rounded, not sizes. Left 4312.5 / 15 = 287.5 becomes 288 and right 5048 / 15 =
    // 336.5 becomes 337, so the width is 49. In the same way top 208 and bottom 225 give 17.
    EXPECT_EQ(widgetOf(w.blueValue)->geometry(), QRect(288, 208, 49, 17));

    // The blue bar ends where the green one starts.
    const QRect blue = widgetOf(w.blueBar)->geometry();
    const QRect green = widgetOf(w.greenBar)->geometry();
    // This holds because a shared edge is rounded to the same pixel for both neighbours.
    EXPECT_EQ(blue.x() + blue.width(), green.x());
    // 7 / 15 rounds to 0 and 15 / 15 is 1, so the rectangle is one pixel wide and high.
    EXPECT_EQ(plat::qt::pixelRect(7, 7, 8, 8), QRect(0, 0, 1, 1));
}

TEST(Geometry, WindowOuterSizeIsTheClientAreaPlusTheFrame)
{
    DemoWindow w;  // client area 7200 x 5400, with a menu bar
    // The border takes 45 twips on each side, which makes 90. The height adds 285 for the title
    // and 300 for one menu row: 90 + 285 + 300 = 675.
    EXPECT_DOUBLE_EQ(w.width(), 7200 + 90);
    EXPECT_DOUBLE_EQ(w.height(), 5400 + 675);
    w.move(300, 450, 8880, 7740);
    EXPECT_DOUBLE_EQ(w.clientWidth(), 8790);
    EXPECT_DOUBLE_EQ(w.clientHeight(), 7065);
    // The outer size was set last, so it stays, and the client area gains the 300 twips of the
    // menu row once both menus are hidden.
    w.designMenu.setVisible(false);
    w.fileMenu.setVisible(false);
    EXPECT_DOUBLE_EQ(w.clientHeight(), 7365);

    plat::qt::FormWindow* window = plat::qt::windowOf(w);
    // The widget's place excludes the frame: (300 + 45) / 15 = 23 and (450 + 45 + 285) / 15 = 52.
    // Its size is 8790 / 15 = 586 by 7365 / 15 = 491.
    EXPECT_EQ(window->geometry(), QRect(23, 52, 586, 491));
    EXPECT_EQ(window->client()->geometry(), QRect(0, 0, 586, 491));
    w.fileMenu.setVisible(true);
    // One visible menu is enough to bring the row back: 20 pixels, taken from the client's 491.
    EXPECT_EQ(window->menuBar()->geometry(), QRect(0, 0, 586, 20));
    EXPECT_EQ(window->client()->geometry(), QRect(0, 20, 586, 471));
}

TEST(Geometry, MenusTooWideForTheWindowTakeMoreRowsAboveTheClientArea)
{
    plat::Form w;
    w.setClientSize(3110, 5000);
    std::vector<std::unique_ptr<plat::Menu>> menus;
    for (const char* caption : {"&Arkiv", "&Dimensionering", "&Fönster", "&Hjälp"}) {
        menus.push_back(std::make_unique<plat::Menu>(w));
        menus.back()->setCaption(caption);
        menus.back()->add(0, "&Item");
    }
    plat::qt::FormWindow* window = plat::qt::windowOf(w);
    // Finds the row that holds a menu's header and checks on the way that the header lies fully
    // inside that row, not cut off. -1 means that no row holds it.
    const auto rowOf = [&](plat::Menu& menu) {
        QAction* header = plat::qt::headerOf(menu);
        const auto& bars = window->menuBars();
        for (size_t row = 0; row < bars.size(); ++row)
            if (bars[row]->actions().contains(header)) {
                EXPECT_TRUE(bars[row]->rect().contains(bars[row]->actionGeometry(header))) << menu.caption();
                return static_cast<int>(row);
            }
        return -1;
    };
    // 207 pixels hold three headers: the fourth starts a second row, and the
    // client area keeps its size below both.
    EXPECT_EQ(rowOf(*menus[0]), 0);
    EXPECT_EQ(rowOf(*menus[2]), 0);
    EXPECT_EQ(rowOf(*menus[3]), 1);
    EXPECT_EQ(window->menuBars()[1]->geometry(), QRect(0, 20, 207, 20));
    EXPECT_EQ(window->client()->geometry(), QRect(0, 40, 207, 333));
    // The widget grows by the second row, because the client area has to keep its 333 pixels (5000
    // / 15, rounded).
    EXPECT_EQ(window->height(), 40 + 333);
    // The program's own values know nothing of it.
    EXPECT_DOUBLE_EQ(w.clientHeight(), 5000);

    // A header that grows moves on; a wider window takes them all on one row.
    menus[0]->setCaption("&Arkiv och mera");
    // The longer first header leaves no room for the third, which moves to the second row.
    EXPECT_EQ(rowOf(*menus[2]), 1);
    w.setWidth(6000);
    for (auto& menu : menus)
        EXPECT_EQ(rowOf(*menu), 0);
    EXPECT_EQ(window->client()->geometry().top(), 20);
    EXPECT_EQ(window->height(), 20 + 333);
    // A menu that is hidden and shown again has to find its way back into the row.
    menus[3]->setVisible(false);
    menus[3]->setVisible(true);
    EXPECT_EQ(rowOf(*menus[3]), 0);
}

TEST(Geometry, AClientSizeStaysWhenMenusComeLaterUntilAnOuterSizeIsSet)
{
    plat::Form w;
    w.setClientSize(7335, 6225);
    EXPECT_DOUBLE_EQ(w.height(), 6225 + 375);
    // After setClientSize the client area is what stays fixed, so a new menu row makes the outer
    // height grow by 300.
    auto menu = std::make_unique<plat::Menu>(w);
    EXPECT_DOUBLE_EQ(w.clientHeight(), 6225);
    EXPECT_DOUBLE_EQ(w.height(), 6225 + 675);
    // Moving without a size must not fix the outer size: the next step still expects the height to
    // shrink with the menu.
    w.move(100, 100);  // a move keeps the size
    menu->setVisible(false);
    EXPECT_DOUBLE_EQ(w.height(), 6225 + 375);
    menu->setVisible(true);
    // From here the outer height is fixed, and hiding the menu enlarges the client area instead.
    w.setHeight(7740);
    menu->setVisible(false);
    EXPECT_DOUBLE_EQ(w.height(), 7740);
    EXPECT_DOUBLE_EQ(w.clientHeight(), 7740 - 375);
}

TEST(Geometry, AWindowMovedOrSizedByTheUserReportsItsNewPlace)
{
    DemoWindow w;
    w.move(100.5, 100, w.width(), w.height());
    w.show();
    EXPECT_DOUBLE_EQ(w.left(), 100.5);  // the program's own value, not the pixel
    QWidget* window = plat::qt::windowOf(w);
    // The geometry given to the widget leaves out the frame, so the form subtracts it: left is
    // 1500 - 45 = 1455 and top 3000 - 45 - 285 = 2670.
    window->setGeometry(QRect(QPoint(100, 200), window->size()));  // as a drag by the user does
    EXPECT_DOUBLE_EQ(w.left(), 100 * 15 - 45);
    EXPECT_DOUBLE_EQ(w.top(), 200 * 15 - 45 - 285);
    w.move(300, 300);
    EXPECT_DOUBLE_EQ(w.left(), 300);

    // A sizable window also takes the size the user gives it, and its state.
    w.setBorderStyle(plat::Form::BorderStyle::Sizable);
    // Of the 320 pixels the menu row takes 20, which leaves a client height of 300.
    window->resize(400, 320);
    EXPECT_DOUBLE_EQ(w.width(), 400 * 15 + 90);
    EXPECT_DOUBLE_EQ(w.clientHeight(), 300 * 15);
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(w.windowState(), plat::Form::WindowState::Minimised);
    w.setWindowState(plat::Form::WindowState::Normal);
    EXPECT_EQ(w.windowState(), plat::Form::WindowState::Normal);
}

TEST(Geometry, VisibleAndEnabledAreTheControlsOwnFlags)
{
    DemoWindow w;
    w.show();
    w.inputs.setVisible(false);
    w.inputs.setEnabled(false);
    EXPECT_TRUE(w.length.visible());
    EXPECT_TRUE(w.length.enabled());
    EXPECT_FALSE(w.length.effectivelyVisible());
    EXPECT_FALSE(w.length.effectivelyEnabled());
    // Hidden while its frame is hidden too. Showing the frame again must bring back share but not
    // this box, so a control's own flag has to be kept apart from its parent's.
    w.length.setVisible(false);
    w.inputs.setVisible(true);
    w.inputs.setEnabled(true);
    EXPECT_FALSE(w.length.visible());
    EXPECT_FALSE(widgetOf(w.length)->isVisible());
    EXPECT_TRUE(widgetOf(w.share)->isVisible());
}

TEST(Geometry, ALineKeepsItsEndPointsAndMovesByItsBox)
{
    DemoWindow w;
    plat::Line& line = w.supports[1];
    // The line starts upright at x 5400, from y 2880 to 3600. Both ends have to be moved before
    // its width is 0 again.
    line.setX1(8640);
    line.setX2(8640);
    EXPECT_DOUBLE_EQ(line.left(), 8640);
    EXPECT_DOUBLE_EQ(line.width(), 0);
    EXPECT_DOUBLE_EQ(line.height(), 720);
    // Moving the box shifts both ends together and leaves the heights alone.
    line.setLeft(4032);
    EXPECT_DOUBLE_EQ(line.x1(), 4032);
    EXPECT_DOUBLE_EQ(line.x2(), 4032);
    EXPECT_DOUBLE_EQ(line.y1(), 2880);
}

TEST(Geometry, ControlArraysKeepSparseIndices)
{
    DemoWindow w;
    plat::ControlArray<plat::Label> values(w);
    for (int s = 0; s < 2; ++s)
        for (int c : {0, 1, 3, 4})
            values.add(5 * s + c).setCaption(std::to_string(5 * s + c));
    EXPECT_EQ(values.count(), 8);
    EXPECT_EQ(values.lBound(), 0);
    EXPECT_EQ(values.uBound(), 9);
    EXPECT_FALSE(values.contains(2));
    EXPECT_EQ(values(8).caption(), "8");
    EXPECT_EQ(values(8).index(), 8);
    // Reading a gap throws and does not create the element; adding an index in use throws another
    // type.
    EXPECT_THROW(values(7), std::out_of_range);
    EXPECT_THROW(values.add(8), std::invalid_argument);
}

TEST(Geometry, ScreenSizeIsInTwips)
{
    EXPECT_GT(plat::screenWidth(), 0);
    // A whole number of pixels times 15 leaves no remainder.
    EXPECT_EQ(static_cast<long>(plat::screenWidth()) % 15, 0);
    EXPECT_EQ(static_cast<long>(plat::screenHeight()) % 15, 0);
}

}  // namespace
}  // namespace vmtest
