// The widgets behind a window: made when the window is first shown, from the
// state its controls have by then, standing and taking the focus in the same
// order as widgets made with their controls.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/QtCommon.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vmtest {
namespace {

using plat::qt::widgetOf;

TEST(Widgets, AHiddenWindowHasNoneAndShowsTheLatestStateWhenFirstShown)
{
    plat::Form w;
    w.setClientSize(4000, 3000);
    w.setCaption("first");
    plat::Menu menu(w);
    menu.setCaption("&File");
    menu.add(0, "&Open").setEnabled(false);
    plat::Label label(w);
    plat::ComboBox list(w);
    plat::TextBox box(w);
    label.move(120, 120, 1500, 255);
    label.setCaption("before");
    label.setCaption("after");
    list.addItem("a");
    list.addItem("b");
    list.setListIndex(1);
    box.setText("typed");
    box.setVisible(false);
    w.setCaption("second");
    EXPECT_EQ(w.peer(), nullptr);
    EXPECT_EQ(label.peer(), nullptr);

    w.show();
    ASSERT_NE(label.peer(), nullptr);
    plat::qt::FormWindow* window = plat::qt::windowOf(w);
    EXPECT_EQ(window->windowTitle(), "second");
    EXPECT_EQ(static_cast<QLabel*>(widgetOf(label))->text(), "after");
    EXPECT_EQ(widgetOf(label)->geometry(), QRect(8, 8, 100, 17));
    auto* combo = static_cast<QComboBox*>(widgetOf(list));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    // A hidden control has its widget too, hidden, and follows its control.
    ASSERT_NE(box.peer(), nullptr);
    EXPECT_FALSE(widgetOf(box)->isVisibleTo(window));
    box.setText("typed again");
    box.setVisible(true);
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(box))->text(), "typed again");
    EXPECT_TRUE(widgetOf(box)->isVisibleTo(window));
    box.setVisible(false);
    EXPECT_FALSE(widgetOf(box)->isVisibleTo(window));
    ASSERT_EQ(window->menuBar()->actions().size(), 1);
    QMenu* file = window->menuBar()->actions().at(0)->menu();
    ASSERT_EQ(file->actions().size(), 1);
    EXPECT_FALSE(file->actions().at(0)->isEnabled());
    // A control created now gets its widget at once.
    plat::Label late(w);
    EXPECT_NE(late.peer(), nullptr);
}

// Labels, shapes and lines stand behind the windowed controls in the order
// they were created, and bringToFront puts a control in front of all: the
// same whether the window had its widgets before the controls were made or
// made them afterwards.
TEST(Widgets, StandInTheOrderOfTheirContainerWhenEverTheyAreMade)
{
    for (const bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst ? "shown first" : "shown afterwards");
        plat::Form w;
        if (shownFirst)
            w.show();
        plat::Label a(w);
        plat::TextBox box(w);
        plat::Label b(w);
        plat::Shape s(w);
        plat::TextBox hidden(w);
        hidden.setVisible(false);
        a.bringToFront();
        w.show();
        plat::Label c(w);
        plat::CommandButton button(w);
        // Made last, it still stands where its control stands.
        hidden.setVisible(true);
        const std::vector<plat::Control*> expected{&b, &s, &c, &box, &hidden, &a, &button};
        EXPECT_EQ(w.stacking(), expected);
        std::vector<QObject*> widgets;
        for (plat::Control* control : expected)
            widgets.push_back(widgetOf(*control));
        const QObjectList children = plat::qt::windowOf(w)->client()->children();
        EXPECT_EQ(std::vector<QObject*>(children.begin(), children.end()), widgets);
    }
}

// Tab goes through the windowed controls in the order they were created, also
// where a container was created before controls that are not in it, and where
// a control or its container was hidden until after the window was shown.
TEST(Widgets, TakeTheFocusInTheOrderTheirControlsWereCreated)
{
    plat::Form w;
    plat::TextBox first(w);
    plat::Frame frame(w);
    plat::TextBox second(w);
    plat::TextBox inFrame(frame);
    plat::TextBox hidden(w);
    plat::Frame hiddenFrame(w);
    plat::ComboBox inHiddenFrame(hiddenFrame, plat::ComboBox::Style::Editable);
    plat::TextBox last(w);
    hidden.setVisible(false);
    hiddenFrame.setVisible(false);
    w.show();
    hiddenFrame.setVisible(true);
    hidden.setVisible(true);
    const std::vector<QWidget*> expected{widgetOf(first),  widgetOf(second),        widgetOf(inFrame),
                                         widgetOf(hidden), widgetOf(inHiddenFrame), widgetOf(last)};
    std::vector<QWidget*> order;
    QWidget* window = plat::qt::windowOf(w);
    for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain())
        if (std::find(expected.begin(), expected.end(), next) != expected.end())
            order.push_back(next);
    EXPECT_EQ(order, expected);
    // And the Tab key follows it, through the editable list.
    ASSERT_TRUE(plat::user::focus(second));
    const std::vector<plat::Control*> after{&inFrame, &hidden, &inHiddenFrame, &last};
    std::vector<plat::Control*> visited;
    for (size_t i = 0; i < after.size(); ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        for (plat::Control* c : after)
            if (c->hasFocus())
                visited.push_back(c);
    }
    EXPECT_EQ(visited, after);
}

// Tab passes over the controls a user cannot see: wholly outside the client
// area, in a frame parked beyond the window's edge, outside the area of their
// own frame, hidden or disabled; one partly in view keeps its stop. What is
// out of view is decided when Tab is pressed, whenever the widgets were made,
// and each widget keeps its own focus policy.
TEST(Widgets, TabPassesOverControlsOutOfView)
{
    plat::Form w;
    w.setClientSize(3000, 2000);
    plat::TextBox first(w);
    plat::TextBox outside(w);
    plat::TextBox partly(w);
    plat::Frame parked(w);
    plat::ComboBox inParked(parked, plat::ComboBox::Style::Editable);
    plat::Frame frame(w);
    plat::TextBox inFrame(frame);
    plat::CheckBox pastFrame(frame);
    plat::TextBox hidden(w);
    plat::TextBox disabled(w);
    plat::TextBox shownLate(w);
    plat::CheckBox movedIn(w);
    plat::TextBox last(w);
    first.move(60, 60, 900, 315);
    outside.move(3000, 60, 900, 315);
    partly.move(2700, 480, 900, 315);
    parked.move(11000, 900, 1200, 900);
    inParked.move(60, 240, 900, 315);
    frame.move(60, 900, 1200, 900);
    inFrame.move(60, 240, 900, 315);
    pastFrame.move(1200, 240, 900, 255);
    hidden.setVisible(false);
    disabled.setEnabled(false);
    shownLate.move(3300, 1500, 900, 315);
    shownLate.setVisible(false);
    movedIn.move(4000, 1500, 900, 255);
    last.move(1500, 1500, 900, 315);
    w.show();
    shownLate.setVisible(true);
    ASSERT_NE(shownLate.peer(), nullptr);
    const Qt::FocusPolicy comboPolicy = widgetOf(inParked)->focusPolicy();

    const auto tabs = [&](int count, int modifiers) {
        std::vector<plat::Control*> visited;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(plat::user::pressKey(w, plat::Key::Tab, modifiers));
            visited.push_back(w.activeControl());
        }
        return visited;
    };
    ASSERT_TRUE(plat::user::focus(first));
    EXPECT_EQ(tabs(4, plat::NoModifier), (std::vector<plat::Control*>{&partly, &inFrame, &last, &first}));
    EXPECT_EQ(tabs(3, plat::ShiftModifier), (std::vector<plat::Control*>{&last, &inFrame, &partly}));
    EXPECT_FALSE(outside.takesTabStop());
    EXPECT_TRUE(partly.takesTabStop());

    // Moved into view, a control takes its place in the order again.
    movedIn.setLeft(1500);
    movedIn.setTop(1200);
    ASSERT_TRUE(plat::user::focus(inFrame));
    EXPECT_EQ(tabs(2, plat::NoModifier), (std::vector<plat::Control*>{&movedIn, &last}));
    EXPECT_EQ(widgetOf(inParked)->focusPolicy(), comboPolicy);
    EXPECT_EQ(widgetOf(outside)->focusPolicy(), widgetOf(first)->focusPolicy());
}

// A line is drawn as wide as it is set, whether its width was set before or
// after its widget was made.
TEST(Widgets, ALineShowsItsWholeWidth)
{
    for (const bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst ? "shown first" : "shown afterwards");
        plat::Form w;
        w.setClientSize(3000, 1500);
        w.setBackColour(plat::Colour::white());
        if (shownFirst)
            w.show();
        plat::Line rule(w);
        rule.setPoints(0, 600, 3000, 600);
        rule.setBorderColour(plat::Colour::black());
        rule.setBorderWidth(4);
        w.show();
        const QImage image = plat::qt::windowOf(w)->client()->grab().toImage();
        int dark = 0;
        for (int y = 30; y < 50; ++y)
            dark += qGray(image.pixel(100, y)) < 128;
        EXPECT_EQ(dark, 4);
    }
}

// A shown list shows the control's items and selection after any change of
// them: filled an item at a time, an item put in or taken out in the middle,
// emptied and filled anew.
TEST(Widgets, AListShowsItsItemsAfterEveryChange)
{
    for (const auto style : {plat::ComboBox::Style::List, plat::ComboBox::Style::Editable}) {
        plat::Form w;
        plat::ComboBox list(w, style);
        w.show();
        auto* combo = static_cast<QComboBox*>(widgetOf(list));
        const auto shows = [&](const std::vector<std::string>& items) {
            std::vector<std::string> shown;
            for (int i = 0; i < combo->count(); ++i)
                shown.push_back(combo->itemText(i).toStdString());
            EXPECT_EQ(shown, items);
            EXPECT_EQ(combo->currentIndex(), list.listIndex());
            EXPECT_EQ(combo->currentText().toStdString(), list.text());
        };
        for (const char* item : {"0.70", "0.80", "0.90"})
            list.addItem(item);
        list.setListIndex(2);
        shows({"0.70", "0.80", "0.90"});
        list.addItem("0.75", 1);
        shows({"0.70", "0.75", "0.80", "0.90"});
        list.removeItem(2);
        shows({"0.70", "0.75", "0.90"});
        list.clear();
        shows({});
        list.addItem("1.00");
        list.addItem("0.90");
        list.setListIndex(0);
        shows({"1.00", "0.90"});
    }
}

// A panel's bevels are one-pixel edges inside it, light above and left of
// dark for a raised one; a frame's line is a grey one with a white one a pixel
// below and right of it, round the area under half the caption's height.
TEST(Widgets, PanelsAndFramesDrawTheirEdgesPixelForPixel)
{
    plat::Form w;
    w.setClientSize(3000, 1500);
    plat::Panel3D panel(w);
    panel.move(0, 0, 300, 150);  // 20 x 10 pixels
    panel.setBevelOuter(plat::Panel3D::Bevel::Raised);
    panel.setBevelInner(plat::Panel3D::Bevel::Inset);
    plat::Frame frame(w);
    frame.move(600, 0, 600, 600);  // 40 x 40 pixels
    w.show();
    const QImage image = widgetOf(panel)->grab().toImage();
    auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    const int face = grey(5, 4);
    // The outer edges round the panel less its last column and row, the dark
    // ones drawn last; then the inner edges a pixel in.
    for (int i = 0; i <= 18; ++i) {
        EXPECT_EQ(grey(i, 0), i < 18 ? 255 : 128) << i;
        EXPECT_EQ(grey(i, 8), 128) << i;
        EXPECT_EQ(grey(i, 9), face) << i;
    }
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(grey(0, i), i < 8 ? 255 : 128) << i;
        EXPECT_EQ(grey(18, i), 128) << i;
        EXPECT_EQ(grey(19, i), face) << i;
    }
    for (int i = 1; i <= 17; ++i) {
        EXPECT_EQ(grey(i, 1), i < 17 ? 128 : 255) << i;
        EXPECT_EQ(grey(i, 7), 255) << i;
    }
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(grey(1, i), i < 7 ? 128 : 255) << i;
        EXPECT_EQ(grey(17, i), 255) << i;
    }
    EXPECT_NE(face, 255);
    EXPECT_NE(face, 128);

    QWidget* frameWidget = widgetOf(frame);
    const int top = QFontMetrics(frameWidget->font()).height() / 2;
    const QImage f = frameWidget->grab().toImage();
    auto frameGrey = [&](int x, int y) { return qGray(f.pixel(x, y)); };
    // The grey line runs along x 0 and 38 and y top and 38; the white one is a
    // pixel right of and below it, drawn last.
    for (int y = top; y <= 39; ++y) {
        EXPECT_EQ(frameGrey(0, y), y <= 38 ? 160 : face) << y;
        EXPECT_EQ(frameGrey(1, y), y > top ? 255 : 160) << y;
        EXPECT_EQ(frameGrey(38, y), y == top + 1 ? 255 : y <= 38 ? 160 : 255) << y;
        EXPECT_EQ(frameGrey(39, y), y > top ? 255 : face) << y;
    }
    for (int x = 2; x <= 37; ++x) {
        EXPECT_EQ(frameGrey(x, top), 160) << x;
        EXPECT_EQ(frameGrey(x, top + 1), 255) << x;
        EXPECT_EQ(frameGrey(x, top + 2), face) << x;
        EXPECT_EQ(frameGrey(x, 38), 160) << x;
        EXPECT_EQ(frameGrey(x, 39), 255) << x;
    }
}

}  // namespace
}  // namespace vmtest
