// The event rules of the controls: a change raises its event whoever makes it,
// only when the value really changes, synchronously and in order.
#include "DemoWindow.h"

#include "platform/forms/Application.h"
#include "support/UserInput.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/QtCommon.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace vmtest {
namespace {

using plat::Key;
using Strings = std::vector<std::string>;

// Each test gets a new window, so it starts with an empty log and the constructor's values. The
// window is shown because simulated input refuses a control that is not visible, as the hidden tab
// case below proves.
class EventRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<DemoWindow>();
        w->show();
    }
    std::unique_ptr<DemoWindow> w;
};

// Code raises one event for the whole text, typing one for each character. Replacing "50001" by
// "72" therefore gives "length 7" and "length 72", with no event for an empty text in between.
TEST_F(EventRules, TextBoxChangesByCodeAndTypingRaiseChangeOnlyWhenTheTextDiffers)
{
    w->length.setText("6000");  // as it is
    w->length.setText("5000");
    // The character goes to the end of the text set by code: "5000" becomes "50001".
    ASSERT_TRUE(plat::user::type(w->length, "1"));
    ASSERT_TRUE(plat::user::replaceText(w->length, "72"));
    EXPECT_EQ(w->log, (Strings{"length 5000", "length 50001", "length 7", "length 72"}));
    EXPECT_EQ(w->length.text(), "72");
}

// The limit is the 6 set by the constructor. A typed seventh character is dropped, yet type still
// returns true, so its result tells that the input was delivered and not that the text changed.
TEST_F(EventRules, MaximumLengthLimitsTypingButNotCode)
{
    w->length.setText("123456");
    ASSERT_TRUE(plat::user::type(w->length, "7"));
    EXPECT_EQ(w->length.text(), "123456");
    // Nine characters set by code are kept whole. Typing afterwards is still blocked, and it does
    // not cut the text back to six.
    w->length.setText("123456789");
    EXPECT_EQ(w->length.text(), "123456789");
    ASSERT_TRUE(plat::user::type(w->length, "0"));
    EXPECT_EQ(w->length.text(), "123456789");
}

TEST_F(EventRules, KeyPressCanDiscardOrReplaceATypedCharacter)
{
    w->length.setText("");
    // The handler gets the character code by reference: 0 drops the character and another value
    // replaces it. Of "1x,5" the x is dropped and the comma becomes a point, which leaves "1.5".
    w->length.onKeyPress = [](int& c) {
        if (c == 'x')
            c = 0;
        else if (c == ',')
            c = '.';
    };
    ASSERT_TRUE(plat::user::type(w->length, "1x,5"));
    EXPECT_EQ(w->length.text(), "1.5");
}

TEST_F(EventRules, ListComboRaisesClickOnAChangedPositionOnly)
{
    w->profile.setListIndex(0);  // as it is
    w->profile.setListIndex(1);
    // pick succeeds although position 1 is current already, but it logs nothing.
    ASSERT_TRUE(plat::user::pick(w->profile, 1));  // the same item again
    ASSERT_TRUE(plat::user::pick(w->profile, 0));
    EXPECT_EQ(w->log, (Strings{"profile 1", "profile 0"}));
    EXPECT_EQ(w->profile.text(), "45");

    w->profile.setText("93");  // a list takes a text only as one of its items
    // An unknown text is ignored without an exception, so position 1 from "93" stays.
    w->profile.setText("120");
    EXPECT_EQ(w->profile.listIndex(), 1);
    // The two items have positions 0 and 1, so 2 is one past the end. -2 is below -1, the value
    // that stands for no selection.
    EXPECT_THROW(w->profile.setListIndex(2), std::out_of_range);
    EXPECT_THROW(w->profile.setListIndex(-2), std::out_of_range);
}

TEST_F(EventRules, ListPositionFollowsInsertionAndRemovalWithoutEvents)
{
    // The window attaches no handler to this box, so one is needed here for the empty log at the
    // end to prove anything.
    w->language.onClick = [this] { w->log.push_back("language"); };
    // Inserting above the selected item moves its position from 1 to 2 while the text stays
    // "English". Removing the selected item then leaves -1 and an empty text.
    w->language.addItem("Deutsch", 0);
    EXPECT_EQ(w->language.listIndex(), 2);
    EXPECT_EQ(w->language.text(), "English");
    w->language.removeItem(2);
    EXPECT_EQ(w->language.listIndex(), -1);
    EXPECT_EQ(w->language.text(), "");
    w->language.clear();
    EXPECT_EQ(w->language.listCount(), 0);
    EXPECT_TRUE(w->log.empty());
}

TEST_F(EventRules, EditableComboTypingRaisesChangeAndPickingRaisesClick)
{
    ASSERT_TRUE(plat::user::replaceText(w->factor, "1.8"));
    // "1.8" matches none of the items, so the box holds a text without a position.
    EXPECT_EQ(w->factor.listIndex(), -1);
    EXPECT_EQ(w->factor.text(), "1.8");
    // Picking changes the text to "2.10" but raises just the click. Setting the text by code does
    // the reverse: it selects item 0 and raises just the change.
    ASSERT_TRUE(plat::user::pick(w->factor, 3));
    EXPECT_EQ(w->factor.text(), "2.10");
    w->factor.setText("1.55");  // the text of an item selects it
    EXPECT_EQ(w->factor.listIndex(), 0);
    EXPECT_EQ(w->log, (Strings{"factor text 1", "factor text 1.", "factor text 1.8", "factor pick 3",
                               "factor text 1.55"}));
}

TEST_F(EventRules, CheckBoxClickRaisesOnChangeAndUserClickLeavesGrey)
{
    w->giveValues.setValue(0);  // as it is
    // 2 is the grey state. Code can set it, but a user's click goes from 2 to 1 and the next one
    // to 0, so clicking does not lead back to grey here.
    w->giveValues.setValue(2);
    ASSERT_TRUE(plat::user::click(w->giveValues));
    ASSERT_TRUE(plat::user::click(w->giveValues));
    EXPECT_EQ(w->log, (Strings{"give 2", "give 1", "give 0"}));
    EXPECT_THROW(w->giveValues.setValue(3), std::invalid_argument);
}

TEST_F(EventRules, OptionGroupKeepsOneSelectedAndClicksAlsoWhenSelectedAlready)
{
    // Unlike the other controls, an option raises its click even when it is selected already: two
    // calls and one user click give three "span 1" lines. Option 1 loses its selection to option 2
    // without an event.
    w->spans[1].setValue(true);
    w->spans[1].setValue(true);
    ASSERT_TRUE(plat::user::click(w->spans[1]));
    ASSERT_TRUE(plat::user::click(w->spans[2]));
    EXPECT_EQ(w->log, (Strings{"span 1", "span 1", "span 1", "span 2"}));
    EXPECT_FALSE(w->spans[0].value());
    EXPECT_FALSE(w->spans[1].value());
    EXPECT_TRUE(w->spans[2].value());

    // Options of another container form their own group.
    plat::OptionButton elsewhere(w->buttonStrip);
    elsewhere.setValue(true);
    EXPECT_TRUE(w->spans[2].value());
    w->spans[2].setValue(false);  // clearing raises nothing
    // Selecting the extra option added no line either, since it has no handler.
    EXPECT_EQ(w->log.size(), 4u);
}

TEST_F(EventRules, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Enter));
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Escape));
    w->ok.setEnabled(false);
    // The disabled default button swallows the Enter: the key counts as delivered, but nothing is
    // clicked.
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Enter));
    // Making another button the default takes the role away from ok. The second "cancel" in the
    // log thus comes from Enter, not from Escape.
    w->cancel.setDefault(true);  // one default button per window
    EXPECT_FALSE(w->ok.isDefault());
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Enter));
    EXPECT_EQ(w->log, (Strings{"ok", "cancel", "cancel"}));
}

TEST_F(EventRules, MenuShortcutsClickTheirItemsOnlyWhileTheWindowIsEnabled)
{
    // The shortcut is shown as part of the item's text, after a tab.
    EXPECT_EQ(plat::qt::actionOf(w->fileMenu(1))->text(), QString("&Open...\tCtrl+O"));
    EXPECT_TRUE(plat::qt::actionOf(w->fileMenu(2))->isSeparator());
    ASSERT_TRUE(plat::user::pressKey(*w, Key::F7));
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('o'), plat::CtrlModifier));
    ASSERT_TRUE(plat::user::choose(w->fileMenu(3)));
    w->fileMenu(1).setEnabled(false);
    // The shortcut of a disabled item still returns true and clicks nothing, whereas choose
    // reports false for a disabled item and for a separator.
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('o'), plat::CtrlModifier));
    EXPECT_FALSE(plat::user::choose(w->fileMenu(1)));
    EXPECT_FALSE(plat::user::choose(w->fileMenu(2)));  // a separator

    w->setEnabled(false);
    // The results of these two key presses are not checked; what counts is that the log gains no
    // line.
    plat::user::pressKey(*w, Key::F7);
    plat::user::pressKey(*w, Key::Enter);
    EXPECT_FALSE(plat::user::choose(w->designMenu(0)));
    EXPECT_FALSE(plat::user::click(w->ok));
    EXPECT_FALSE(plat::user::type(w->length, "1"));
    EXPECT_EQ(w->log, (Strings{"design 0", "file 1", "file 3"}));
}

TEST_F(EventRules, KeyPreviewSeesKeysFirstAndCanKeepThem)
{
    w->onKeyDown = [this](plat::KeyEvent& key) {
        w->log.push_back("key " + std::to_string(static_cast<int>(key.key)));
        // Keeping F7 stops the shortcut of the Calculate item, so no "design 0" follows. Escape is
        // passed on and reaches the cancel button. The logged numbers are the values of the keys:
        // 118 for F7 and 27 for Escape.
        key.consumed = key.key == Key::F7;
    };
    ASSERT_TRUE(plat::user::pressKey(*w, Key::F7));
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Escape));
    EXPECT_EQ(w->log, (Strings{"key 118", "key 27", "cancel"}));
}

TEST_F(EventRules, HandlersRunSynchronouslyInTheOrderOfTheChanges)
{
    // A change handler that writes into other controls, as the same-for-all
    // copying between spans does: their handlers run inside it, in order.
    plat::ControlArray<plat::TextBox> boxes(w->inputs);
    for (int i = 0; i < 3; ++i) {
        boxes.add(i).move(120, 2400 + i * 10, 600, 285);
        // i is captured by value, because the loop variable ends before the handler runs.
        boxes[i].onChange = [&, i] {
            w->log.push_back("box " + std::to_string(i) + " " + boxes[i].text());
            for (int j = 0; j < 3; ++j)
                boxes[j].setText(boxes[i].text());
        };
    }
    // Box 1 logs and writes to box 0, whose handler runs at once and writes to box 2 before box
    // 1's loop gets there. When the loops go on, the texts are equal already and raise nothing,
    // which is also what ends the recursion.
    ASSERT_TRUE(plat::user::type(boxes[1], "5"));
    EXPECT_EQ(w->log, (Strings{"box 1 5", "box 0 5", "box 2 5"}));
}

TEST_F(EventRules, UpDownTabsLabelsAndTextBoxClicks)
{
    w->note.onClick = [this] { w->log.push_back("note"); };
    w->share.onClick = [this] { w->log.push_back("share"); };
    ASSERT_TRUE(plat::user::clickUp(w->shareSpin));
    ASSERT_TRUE(plat::user::clickDown(w->shareSpin));
    ASSERT_TRUE(plat::user::click(w->note));
    ASSERT_TRUE(plat::user::click(w->share));
    ASSERT_TRUE(plat::user::click(w->pictureButton));
    // Logs "tab from 0". Going back by code logs "tab from 1", and setting tab 0 a second time
    // logs nothing.
    ASSERT_TRUE(plat::user::selectTab(w->tabs, 1));
    EXPECT_EQ(w->tabs.currentTab(), 1);
    EXPECT_FALSE(w->designer.effectivelyVisible());
    EXPECT_TRUE(w->language.effectivelyVisible());
    EXPECT_FALSE(plat::user::type(w->designer, "x"));  // on the hidden tab
    w->tabs.setCurrentTab(0);
    w->tabs.setCurrentTab(0);
    EXPECT_EQ(w->log, (Strings{"up", "down", "note", "share", "picture", "tab from 0", "tab from 1"}));
    w->note.setEnabled(false);
    EXPECT_FALSE(plat::user::click(w->note));
    // Nor does a click that reaches the widget of the disabled label.
    QWidget* widget = plat::qt::widgetOf(w->note);
    // The event is sent straight to the widget, past the check by which click returned false
    // above. The log has to stay at its seven lines.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    EXPECT_EQ(w->log.size(), 7u);
}

TEST_F(EventRules, FocusIsRecordedAndReportedAsTheControlsGainAndLoseIt)
{
    w->length.onGotFocus = [this] { w->log.push_back("length in"); };
    w->length.onLostFocus = [this] { w->log.push_back("length out"); };
    w->share.onGotFocus = [this] { w->log.push_back("share in"); };
    w->titleStrip.setFocus();  // cannot take the focus: no error, no change
    EXPECT_EQ(w->activeControl(), nullptr);
    ASSERT_TRUE(plat::user::focus(w->length));
    EXPECT_EQ(w->activeControl(), &w->length);
    ASSERT_TRUE(plat::user::focus(w->share));
    EXPECT_EQ(w->activeControl(), &w->share);
    // The control that loses the focus reports before the one that gains it.
    EXPECT_EQ(w->log, (Strings{"length in", "length out", "share in"}));
}

TEST_F(EventRules, AnErrorThatAHandlerLetsThroughStopsAtTheToolkitAndIsReported)
{
    std::vector<std::string> errors;
    // The handler writes to a local vector by reference, so it has to be reset before the test
    // ends.
    plat::setUnhandledErrorHandler([&](const std::string& what) { errors.push_back(what); });
    w->ok.onClick = [] { throw std::runtime_error("Division by zero"); };
    // The click still returns true although its handler threw. Enter reaches the same handler
    // because ok is the default button.
    EXPECT_TRUE(plat::user::click(w->ok));
    EXPECT_TRUE(plat::user::pressKey(*w, Key::Enter));
    plat::resetUnhandledErrorHandler();
    EXPECT_EQ(errors, (Strings{"Division by zero", "Division by zero"}));
    ASSERT_TRUE(plat::user::pressKey(*w, Key::Escape));  // the window still works
    EXPECT_EQ(w->log, (Strings{"cancel"}));
}

}  // namespace
}  // namespace vmtest
