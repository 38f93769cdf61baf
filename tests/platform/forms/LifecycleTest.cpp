// One instance per window class: created and loaded on first use, destroyed by
// unload, created afresh with its design-time contents on the next use.
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FormSlot.h"
#include "support/UserInput.h"

#include "support/ScriptedServicesTest.h"

#include <gtest/gtest.h>

namespace vmtest {
namespace {

// Kept outside the window so that the numbers survive an unload. cancelUnload and failLoad are set
// by a test to steer the handlers; the other members record what happened.
struct Counters {
    int created = 0;
    int loads = 0;
    int unloads = 0;
    bool cancelUnload = false;
    bool failLoad = false;
    std::vector<plat::Form::UnloadReason> reasons;
};

// Holds references to the counters and to the slot that owns it, so both have to outlive the
// window.
class SmallWindow : public plat::Form {
public:
    plat::TextBox name{*this};
    plat::CommandButton close{*this};
    // A procedure of the window that unloads it and goes on, as a dialog's
    // apply procedure does.
    std::function<void()> closeAndGo;

    SmallWindow(Counters& counters, plat::FormSlot<SmallWindow>& slot)
    {
        ++counters.created;
        setClientSize(3000, 1500);
        name.move(120, 120, 2000, 285);
        name.setText("design time");
        close.move(120, 600, 1215, 375);
        close.setCaption("Ok");
        // The button unloads its own window from its click, as OK buttons do.
        close.onClick = [this, &slot] {
            // The slot is empty as soon as this returns, while the window object lives on until
            // the event is over.
            slot.unload();
            name.setText("after unload");  // still safe: the window goes when the click ends
        };
        // Does the same outside a click, so the caller has to open an EventScope around it to keep
        // the window alive for the last line.
        closeAndGo = [this, &slot] {
            slot.unload();
            name.setText("after unload");
        };
        // With failLoad set, the window unloads itself in the middle of its own loading.
        onLoad = [&counters, &slot] {
            ++counters.loads;
            if (counters.failLoad)
                slot.unload();
        };
        // Runs before onUnload and can refuse, so a refused unload adds a reason but does not
        // count in unloads.
        onQueryUnload = [&counters](bool& cancel, UnloadReason reason) {
            counters.reasons.push_back(reason);
            cancel = counters.cancelUnload;
        };
        onUnload = [&counters](bool&) { ++counters.unloads; };
    }
};

class Lifecycle : public ScriptedServicesTest {
protected:
    // Declared before the slot so that it is destroyed after it: a window still loaded refers to
    // these counters.
    Counters counters;
    // The factory may name the slot inside its own initialiser because it runs on first use, when
    // the slot is complete.
    plat::FormSlot<SmallWindow> slot{[this] { return std::make_unique<SmallWindow>(counters, slot); }};
};

TEST_F(Lifecycle, FirstUseCreatesAndLoadsOnceAndUnloadGivesAFreshInstance)
{
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_FALSE(slot->visible());  // reading visibility creates the window
    EXPECT_TRUE(slot.isLoaded());
    slot->name.setText("edited");
    slot.get().show();
    EXPECT_EQ(counters.created, 1);
    EXPECT_EQ(counters.loads, 1);

    EXPECT_TRUE(slot.unload());
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(counters.unloads, 1);
    // The arrow creates and loads a second window here, so the "edited" text is gone.
    EXPECT_EQ(slot->name.text(), "design time");
    EXPECT_EQ(counters.created, 2);
    EXPECT_EQ(counters.loads, 2);
    EXPECT_TRUE(slot.unload());
    // An empty slot reports success without creating a window, and unloads stays at 2.
    EXPECT_TRUE(slot.unload());  // nothing to unload
    EXPECT_EQ(counters.unloads, 2);
}

TEST_F(Lifecycle, AQueryUnloadHandlerCanCancel)
{
    slot.show();
    counters.cancelUnload = true;
    EXPECT_FALSE(slot.unload());
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_TRUE(slot->visible());
    EXPECT_EQ(counters.unloads, 0);
}

TEST_F(Lifecycle, AButtonCanUnloadItsOwnWindow)
{
    slot.show();
    ASSERT_TRUE(plat::user::click(slot->close));
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(counters.unloads, 1);
}

TEST_F(Lifecycle, ProcedureRunInAnEventScopeCanUnloadItsOwnWindow)
{
    slot.show();
    {
        // Keeps the unloaded window alive until the block ends, since closeAndGo writes to its
        // text box after the unload.
        plat::EventScope scope;
        slot->closeAndGo();
        EXPECT_FALSE(slot.isLoaded());
    }
    EXPECT_EQ(counters.unloads, 1);
    // This reads a new instance; the text "after unload" went to the old one.
    EXPECT_EQ(slot->name.text(), "design time");
}

TEST_F(Lifecycle, TheCloseBoxAsksWithItsReasonAndAWindowWithoutOneIgnoresIt)
{
    slot.show();
    ASSERT_TRUE(plat::user::closeBox(slot.get()));
    EXPECT_FALSE(slot.isLoaded());
    ASSERT_EQ(counters.reasons.size(), 1u);
    EXPECT_EQ(counters.reasons[0], plat::Form::UnloadReason::CloseBox);

    slot.show();
    slot->setEnabled(false);  // a disabled window takes no input
    // True says that the window has a close box, even if the disabled window ignores the click.
    // Without a close box the result is false.
    EXPECT_TRUE(plat::user::closeBox(slot.get()));
    EXPECT_TRUE(slot.isLoaded());
    slot->setEnabled(true);
    slot->setCloseBox(false);
    EXPECT_FALSE(plat::user::closeBox(slot.get()));
    EXPECT_TRUE(slot.isLoaded());
}

TEST_F(Lifecycle, AWindowThatUnloadsItselfWhileLoadingLeavesNothingBehind)
{
    counters.failLoad = true;
    // show reports the failed load by a null pointer. get has no window to return a reference to
    // and throws. Each of the two calls creates a window that unloads itself, hence two unloads.
    EXPECT_EQ(slot.show(), nullptr);
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_THROW(slot.get(), plat::FormUnloaded);
    EXPECT_EQ(counters.unloads, 2);
    counters.failLoad = false;
    EXPECT_NE(slot.show(), nullptr);
}

TEST_F(Lifecycle, AnUnloadHandlerCanEndTheProgram)
{
    slot.show();
    // Replaces the counting handler of this instance. The end of the program is recorded and does
    // not stop the process, so the test can go on and read the count.
    slot->onUnload = [](bool&) { plat::endProgram(); };
    ASSERT_TRUE(plat::user::closeBox(slot.get()));
    EXPECT_EQ(programEnds(), 1);
}

}  // namespace
}  // namespace vmtest
