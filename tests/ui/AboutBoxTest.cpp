// The about box and its three small dialogs: opened from the Help menus,
// pseudo-modal towards the main windows (the small dialogs towards the about
// box), closed by their OK buttons and Enter.
#include "ui/DialogFixture.h"
#include "ui/aboutFrm.h"
#include "ui/laitteisto.h"
#include "ui/manifold.h"
#include "ui/osoite.h"

#include "platform/qt/FormPeer.h"

#include <QApplication>

using namespace vm;

// Opens the about box from the Help menu of either main window and checks its place, its texts,
// its small dialogs and which windows take input meanwhile. Each test calls start() before it
// touches a window, then open(), which chooses the menu item as a user would and returns the box
// the program has loaded. While the box is loaded both main windows are expected to be disabled,
// and while a small dialog is up the box is too. Dialogs are therefore closed innermost first, and
// a reference to one is not used after its OK has unloaded it.
class AboutBoxTest : public DialogTest {
protected:
    // Help > About of a main window.
    aboutFrm& open(MainWindowKind from = MainWindowKind::Main)
    {
        // Item 3 is the about item in the Help menu of both windows. The choice goes through the
        // menu bar, so it fails while the calling window is disabled, for instance when a box is
        // still open from before.
        EXPECT_TRUE(plat::user::choose(menus(from).help.item(3)));
        aboutFrm* box = program->aboutBox.ifLoaded();
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // True only when both windows are enabled; one disabled window is enough to make it false.
    bool mainWindowsEnabled() { return main().enabled() && spans().enabled(); }
};

TEST_F(AboutBoxTest, OpensCentredOnTheCallingWindowWithItsTextsAndNoCloseBox)
{
    start();
    // The two windows are moved well apart, so a box centred on the wrong one cannot pass the
    // centre checks below.
    main().move(600, 450);
    spans().move(3000, 1500);
    for (plat::Form* caller : {static_cast<plat::Form*>(&main()), static_cast<plat::Form*>(&spans())}) {
        aboutFrm& box = open(caller == &main() ? MainWindowKind::Main : MainWindowKind::Span);
        EXPECT_TRUE(box.visible());
        EXPECT_EQ(box.left() + box.width() / 2, caller->left() + caller->width() / 2);
        EXPECT_EQ(box.top() + box.height() / 2, caller->top() + caller->height() / 2);
        EXPECT_EQ(box.clientWidth(), 4905);
        EXPECT_EQ(box.clientHeight(), 3180);
        EXPECT_FALSE(box.hasCloseBox());
        // The result is not checked, because the press is meant to have no effect: the box must
        // still be loaded on the next line.
        plat::user::closeBox(box);
        EXPECT_TRUE(program->aboutBox.isLoaded());
        EXPECT_EQ(box.caption(), "About Valmora...");
        EXPECT_EQ(box.Label1.caption(), "Valmora");
        EXPECT_EQ(box.Label1.font().size, 18);
        EXPECT_TRUE(box.Label1.font().bold);
        EXPECT_EQ(box.Label1.alignment(), plat::Alignment::Centre);
        EXPECT_EQ(box.Label2.caption(), program->Text(875));
        EXPECT_EQ(box.Label3.caption(), "Valmora - programme");
        EXPECT_EQ(box.Label4.caption(), program->Text(877));
        EXPECT_EQ(box.Label5.caption(), program->Text(878));
        EXPECT_EQ(box.Label6.caption(), program->Text(879));
        EXPECT_EQ(box.Command1.caption(), "Ok");
        EXPECT_TRUE(box.Command1.isDefault());
        // OK has to end each round. It unloads the box and frees the main windows, so the second
        // round can choose the menu of the other window and get a box placed anew.
        ASSERT_TRUE(plat::user::click(box.Command1));
        EXPECT_FALSE(program->aboutBox.isLoaded());
    }
}

TEST_F(AboutBoxTest, ControlsStandAtTheirPlaces)
{
    start();
    aboutFrm& box = open();
    // Expected places of the controls. The panels overlap by 15 where they meet: the first ends at
    // 0 + 855 = 855 and the second starts at 840, which ends at 840 + 1815 = 2655 where the third
    // starts at 2640. The column of buttons steps by 600 with a height of 615, the same overlap.
    struct Place {
        plat::Control& control;
        double left, top, width, height;
    } places[] = {
        {box.Panel3D1, 120, 0, 4695, 855},       {box.Panel3D2, 120, 840, 4695, 1815},
        {box.Panel3D3, 120, 2640, 4695, 495},    {box.Picture1, 80, 1320, 2535, 375},
        {box.Command3D1, 3960, 0, 680, 615},     {box.Command3D2, 3960, 600, 680, 615},
        {box.Command3D3, 3960, 1200, 680, 615},
    };
    for (const Place& p : places) {
        // The expected left and top are printed with a failure to tell which row it was; no two
        // rows share the same pair.
        EXPECT_EQ(p.control.left(), p.left) << p.left << "," << p.top;
        EXPECT_EQ(p.control.top(), p.top) << p.left << "," << p.top;
        EXPECT_EQ(p.control.width(), p.width) << p.left << "," << p.top;
        EXPECT_EQ(p.control.height(), p.height) << p.left << "," << p.top;
    }
    const double labelTops[4] = {120, 600, 840, 1080};
    plat::Label* labels[4] = {&box.Label3, &box.Label4, &box.Label5, &box.Label6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[i]->top(), labelTops[i]);
        // The tops above are measured within this panel, so the container is checked along with
        // them. The cast gives both pointers the same type for the comparison.
        EXPECT_EQ(&labels[i]->container(), static_cast<plat::Container*>(&box.Panel3D2));
    }
    for (plat::CommandButton* b : {&box.Command3D1, &box.Command3D2, &box.Command3D3})
        EXPECT_FALSE(b->picture().isEmpty());
    EXPECT_FALSE(box.Picture1.picture().isEmpty());
    ASSERT_TRUE(plat::user::click(box.Command1));
}

TEST_F(AboutBoxTest, TheMainWindowsTakeNoInputWhileItIsOpenAndEnterGivesThemBack)
{
    Program& p = start();
    aboutFrm& box = open(MainWindowKind::Span);
    EXPECT_FALSE(mainWindowsEnabled());
    // The keys reach the windows and do nothing there.
    plat::user::pressKey(main(), plat::Key::F1);
    plat::user::pressKey(spans(), plat::Key::F7);
    plat::user::pressKey(main(), plat::Key('X'), plat::CtrlModifier);
    plat::user::pressKey(main(), plat::Key::Escape);
    // Leaving the program by Ctrl+X would write the settings, so the absence of the settings file
    // shows that the key did not get that far.
    EXPECT_FALSE(std::filesystem::exists(config.path()));
    // The option for three spans must refuse the click; the span count is checked to be still 1
    // below.
    EXPECT_FALSE(plat::user::click(main().aukkoja(2)));
    EXPECT_FALSE(plat::user::choose(menus(MainWindowKind::Main).help.item(3)));
    EXPECT_TRUE(services.helpCalls().calls().empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(p.spanCount, 1);

    // Enter reaches the default button of the box, its OK.
    ASSERT_TRUE(plat::user::pressKey(box, plat::Key::Enter));
    EXPECT_FALSE(p.aboutBox.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());
    EXPECT_TRUE(plat::user::pressKey(main(), plat::Key::F1));
    // Exactly one call: the F1 pressed while the window was disabled was dropped and not kept for
    // later.
    EXPECT_EQ(services.helpCalls().calls().size(), 1u);
}

TEST_F(AboutBoxTest, EnterClosesTheBoxOnceTheWindowSystemHasActivatedIt)
{
    Program& p = start();
    aboutFrm& box = open();
    // The window system activates the new window and gives it its focus.
    plat::qt::windowOf(box)->activateWindow();
    // Activation and focus arrive as events, so they have to be processed before the focus is
    // checked and Enter is sent.
    QApplication::processEvents();
    EXPECT_TRUE(box.Command1.hasFocus());
    ASSERT_TRUE(plat::user::pressKey(box, plat::Key::Enter));
    EXPECT_FALSE(p.aboutBox.isLoaded());
    // Enter must press OK and not one of the picture buttons; Command3D1 would have opened this
    // dialog.
    EXPECT_FALSE(p.requirementsDialog.isLoaded());
}

TEST_F(AboutBoxTest, EachSmallDialogOpensOverTheAboutBoxAndDisablesItUntilItsOk)
{
    Program& p = start();
    // One row per small dialog: the button that opens it, a function that asks the program for it
    // anew at each call (null while it is not loaded), and its expected offset from the about box.
    // With the box at 2100, 1800 the address card stands at 2400, 2100 and the other two at the
    // corner of the box itself.
    struct Case {
        plat::CommandButton aboutFrm::*button;
        plat::Form* (*dialog)(Program&);
        double offset;
        double clientWidth, clientHeight;
        std::string caption;
    } cases[] = {
        {&aboutFrm::Command3D1, [](Program& q) -> plat::Form* { return q.requirementsDialog.ifLoaded(); }, 0, 4695,
         1545, "Technical requirements"},
        {&aboutFrm::Command3D2, [](Program& q) -> plat::Form* { return q.addressCard.ifLoaded(); }, 300, 3420, 1980,
         "Address"},
        {&aboutFrm::Command3D3, [](Program& q) -> plat::Form* { return q.creditsDialog.ifLoaded(); }, 0, 3975, 1530,
         ""},
    };
    aboutFrm& box = open();
    // Moved after it was opened, so the dialogs have to follow where the box stands now and not
    // where it first appeared.
    box.move(2100, 1800);
    for (const Case& c : cases) {
        ASSERT_TRUE(plat::user::click(box.*c.button));
        plat::Form* dialog = c.dialog(p);
        ASSERT_NE(dialog, nullptr) << c.caption;
        EXPECT_TRUE(dialog->visible());
        EXPECT_EQ(dialog->left(), 2100 + c.offset) << c.caption;
        EXPECT_EQ(dialog->top(), 1800 + c.offset) << c.caption;
        EXPECT_EQ(dialog->clientWidth(), c.clientWidth) << c.caption;
        EXPECT_EQ(dialog->clientHeight(), c.clientHeight) << c.caption;
        EXPECT_FALSE(dialog->hasCloseBox());
        if (!c.caption.empty()) {
            EXPECT_EQ(dialog->caption(), c.caption);
        }
        // Only one at a time: the about box takes no input meanwhile.
        EXPECT_FALSE(box.enabled());
        EXPECT_FALSE(plat::user::click(box.Command1));
        EXPECT_FALSE(mainWindowsEnabled());

        plat::CommandButton* ok = nullptr;
        // The form type gives no access to the OK button, so the concrete dialog type has to be
        // found first. A dialog of another type leaves the pointer null and stops the test below.
        if (auto* d = dynamic_cast<laitteisto*>(dialog))
            ok = &d->Command1;
        else if (auto* d = dynamic_cast<osoite*>(dialog))
            ok = &d->Command1;
        else if (auto* d = dynamic_cast<manifold*>(dialog))
            ok = &d->Command1;
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->caption(), "Ok");
        ASSERT_TRUE(plat::user::click(*ok));
        // Asked through the program again, since the earlier pointers must not be used once OK has
        // unloaded the dialog.
        EXPECT_EQ(c.dialog(p), nullptr) << c.caption;
        EXPECT_TRUE(box.enabled());
        // Closing the small dialog gives back only the about box; the main windows wait until that
        // box is closed as well.
        EXPECT_FALSE(mainWindowsEnabled());
    }
    ASSERT_TRUE(plat::user::click(box.Command1));
    EXPECT_TRUE(mainWindowsEnabled());
}

TEST_F(AboutBoxTest, TheRequirementsListTheirTextsInTheLanguageAndTheMemoryInEvery)
{
    // The language has to be in the settings before start(), so that the program comes up in it.
    config.write("[Lang]\nLanguage=1\n");
    Program& p = start();
    aboutFrm& box = open();
    ASSERT_TRUE(plat::user::click(box.Command3D1));
    laitteisto& d = *p.requirementsDialog.ifLoaded();
    EXPECT_EQ(d.caption(), "Laitevaatimukset");
    // One row per pair of labels. A valueText of 0 stands for the memory value, which has no text
    // number and is compared with a fixed string whatever the language.
    struct Row {
        plat::Label& name;
        plat::Label& value;
        double top;
        double valueTop;   // the operating system in the second line of its row
        int nameText;
        int valueText;
    } rows[] = {{d.Label1, d.Label2, 120, 120, 480, 481},
                {d.Label3, d.Label4, 480, 720, 482, 483},
                {d.Label5, d.Label6, 960, 960, 484, 0},
                {d.Label7, d.Label8, 1200, 1200, 485, 486}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.name.left(), 240);
        EXPECT_EQ(r.value.left(), 1320);
        EXPECT_EQ(r.name.top(), r.top);
        EXPECT_EQ(r.value.top(), r.valueTop);
        EXPECT_EQ(r.name.caption(), p.Text(r.nameText));
        EXPECT_EQ(r.value.caption(), r.valueText ? p.Text(r.valueText) : "256 MB (1GB with Vista)");
    }
    // Also compared with the literal word: the lookup above gives both sides the program's current
    // language and would not notice a wrong one.
    EXPECT_EQ(d.Label1.caption(), "Suoritin:");
    EXPECT_EQ(d.Command1.left(), 3720);
    EXPECT_EQ(d.Command1.top(), 120);
    // The small dialog goes first, because the about box refuses clicks while it is open.
    ASSERT_TRUE(plat::user::click(d.Command1));
    ASSERT_TRUE(plat::user::click(box.Command1));
}

TEST_F(AboutBoxTest, EnterClosesTheAddressCard)
{
    Program& p = start();
    aboutFrm& box = open();
    ASSERT_TRUE(plat::user::click(box.Command3D2));
    osoite& card = *p.addressCard.ifLoaded();
    EXPECT_TRUE(card.Command1.isDefault());
    EXPECT_EQ(card.caption(), "Address");
    // The key is sent to the card, so its own default button takes it; the about box behind must
    // stay open and be enabled again.
    ASSERT_TRUE(plat::user::pressKey(card, plat::Key::Enter));
    EXPECT_FALSE(p.addressCard.isLoaded());
    EXPECT_TRUE(box.enabled());
    ASSERT_TRUE(plat::user::click(box.Command1));
}
