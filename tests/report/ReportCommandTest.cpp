// The report command of the results window: what the windows, the progress
// dialog and the print layout look like while each page is produced, and the
// screen that comes back afterwards, also when printing fails.
#include "report/ReportCommand.h"
#include "report/ReportFixture.h"
#include "report/ResultsPrintLayout.h"

#include <QApplication>

using namespace vm;

namespace {

// Puts the recorder in place of the PDF printer. Its hooks run inside the print calls, so checks
// placed in them see the windows in the middle of a report, and checks after report() see the
// screen that came back.
class ReportCommand : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        useRecorder();
    }

    // The results window and the input windows as after a report.
    void expectScreenRestored(int spanCount)
    {
        tulokset& w = results();
        EXPECT_TRUE(w.visible());
        EXPECT_TRUE(w.enabled());
        // The window system activates the window when it gets to it.
        QApplication::processEvents();
        EXPECT_TRUE(w.isActive());
        // The print layout raises this height to 16000 and moves the picture from 7600 up to 6390;
        // both have to be undone, along with the hidden bars.
        EXPECT_EQ(w.height(), 7740);
        for (plat::Control* bar : std::vector<plat::Control*>{&w.Panel3D1, &w.Panel3D2, &w.Panel3D3, &w.Label13,
                                                              &w.mitoitustilanne, &w.raporttiCmd, &w.Label9})
            EXPECT_TRUE(bar->visible());
        // With two spans, panels 0 and 1 show and panels 2 and 3 stay hidden: restoring must not
        // bring up the panels of spans that the project lacks.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(w.stPnl(s).visible(), s < spanCount) << "status panel " << s;
        EXPECT_FALSE(w.laattakuva(0).visible());
        EXPECT_EQ(w.laattakuva(0).top(), 7600);
        EXPECT_TRUE(main().enabled());
        EXPECT_TRUE(spans().enabled());
        EXPECT_EQ(ShownProgressDialog(), nullptr);
        EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
    }
};

TEST_F(ReportCommand, EachPageIsProducedWithItsProgressAndTheImageInThePrintLayout)
{
    design({"3600", "4200"});
    // Taken before the report, because the window is 16000 high while page 2 is printed and the
    // dialog is centred by the earlier size.
    const double left = results().left(), top = results().top(), width = results().width(),
                 height = results().height();
    int texts = 0;
    // Called for each text printed, but only the first call checks anything, while page 1 is being
    // produced. The count shows afterwards that the hook ran.
    recorder.onText = [&](const std::string&) {
        if (texts++ > 0)
            return;
        sivutus* dialog = ShownProgressDialog();
        // Fatal for this hook only: the assertion returns from the lambda and the report goes on.
        // It keeps the lines below from using a null dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->visible());
        EXPECT_EQ(dialog->sivu.caption(), "1/2");
        EXPECT_EQ(dialog->caption(), "Printing");
        EXPECT_EQ(dialog->Label1.caption(), "Printing page");
        EXPECT_EQ(dialog->Command1.caption(), "Cancel");
        // Centred on the results window as it stood on the screen.
        EXPECT_DOUBLE_EQ(dialog->left(), left + width / 2 - dialog->width() / 2);
        EXPECT_DOUBLE_EQ(dialog->top(), top + height / 2 - dialog->height() / 2);
        EXPECT_FALSE(main().enabled());
        EXPECT_FALSE(spans().enabled());
        EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Busy);
    };
    // Called for page 2, when the window is already hidden and in its tall print layout and the
    // input windows are still disabled.
    recorder.onPrintForm = [&](plat::Form& form) {
        tulokset& w = results();
        EXPECT_EQ(&form, &w);
        EXPECT_EQ(ShownProgressDialog()->sivu.caption(), "2/2");
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(w.height(), 16000);
        for (plat::Control* bar : std::vector<plat::Control*>{&w.Panel3D1, &w.Panel3D2, &w.Panel3D3, &w.Label13,
                                                              &w.mitoitustilanne, &w.raporttiCmd, &w.Label9})
            EXPECT_FALSE(bar->visible());
        // The status panels go with their container; their own flags stay.
        EXPECT_TRUE(w.stPnl(1).visible());
        const plat::PictureBox& picture = w.laattakuva(0);
        EXPECT_TRUE(picture.visible());
        EXPECT_EQ(picture.top(), 6390);
        EXPECT_EQ(picture.picture().width(), 381);
        EXPECT_EQ(picture.picture().height(), 313);
        EXPECT_EQ(w.Tukiteräs.caption(), "Support reinforcement  ");
        EXPECT_EQ(w.Paloteräs.caption(), "Span reinforcement (fire)  ");
        EXPECT_EQ(w.KenttaTeras.caption(), "Span reinforcement  ");
        EXPECT_EQ(w.Huomatus.caption(), "Mark the reinforcement bars which you have used ");
        // The place for profile 45; with profile 93 the same caption stands at 1560, 3000.
        EXPECT_EQ(w.Paloteräs.left(), 1800);
        EXPECT_EQ(w.Paloteräs.top(), 1920);
        EXPECT_FALSE(main().enabled());
    };
    report();
    // Without these counts, a hook that was never called would let its checks be skipped
    // unnoticed.
    EXPECT_GT(texts, 0);
    EXPECT_EQ(recorder.forms, 1);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(services.messages().shown().size(), 0u);
    expectScreenRestored(2);
    // File > Print runs the same command.
    ASSERT_TRUE(plat::user::pressKey(results(), plat::letterKey('R'), plat::CtrlModifier));
    // Counts on from the first run. `texts` is past zero by now, so the dialog checks are not
    // repeated, but the page 2 checks run again.
    EXPECT_EQ(recorder.ends, 2);
    expectScreenRestored(2);
}

TEST_F(ReportCommand, AFieldThatIsNoNumberStopsTheReportWithItsMessage)
{
    design({"4000"});
    // Emptying the length after the design leaves the report button working, so the failure comes
    // in the middle of page 1, when the report reaches this field.
    spans().jannemitta(0).setText("");
    services.messages().expect(plat::MsgAnswer::Ok, english(1016));
    recorder.onPrintForm = [](plat::Form&) { ADD_FAILURE() << "page 2 printed after a failure"; };
    EXPECT_EQ(reportWithErrorLines(),
              std::vector<std::string>{"Valmora: printing failed: a field of the report holds no number"});
    const plat::MessageRequest& box = services.messages().shown().at(0).request;
    EXPECT_EQ(box.title, english(1017));
    EXPECT_EQ(box.buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(box.icon, plat::MsgIcon::None);
    // Nothing after the span length: the document is abandoned.
    EXPECT_FALSE(recorder.printed("Slab thickness"));
    EXPECT_EQ(recorder.ends, 0);
    EXPECT_EQ(recorder.kills, 1);
    expectScreenRestored(1);
}

TEST_F(ReportCommand, NoPrinterGivesTheMessageAtOnceAndTheScreenComesBack)
{
    design({"4000"});
    services.useFailingPrinter();
    services.messages().expect(plat::MsgAnswer::Ok, english(1016));
    // Why it failed is written on the standard error.
    EXPECT_EQ(reportWithErrorLines(), std::vector<std::string>{"Valmora: printing failed: no default printer"});
    expectScreenRestored(1);
    // A later report with a printer again prints in full.
    services.usePrinter(recorder);
    report();
    // One, not two: the failed report never ended a document on the recorder.
    EXPECT_EQ(recorder.ends, 1);
}

TEST_F(ReportCommand, Profile93HasItsOwnPictureAndFireCaptionPlace)
{
    // design() runs this after the spans are filled and before it presses F7, so the design run
    // itself already uses the second profile.
    design({"4000"}, [this] { main().liittolevy(1).setValue(true); });
    // Set in the hook, so that the test fails if page 2 is never printed.
    bool printed = false;
    recorder.onPrintForm = [&](plat::Form&) {
        printed = true;
        tulokset& w = results();
        EXPECT_EQ(w.Paloteräs.left(), 1560);
        EXPECT_EQ(w.Paloteräs.top(), 3000);
        bool named = false;
        for (const plat::Picture::Step& step : w.laattakuva(0).picture().steps())
            named = named || step.text == "Valmora 93";
        EXPECT_TRUE(named);
    };
    report();
    EXPECT_TRUE(printed);
    EXPECT_TRUE(recorder.printed("Valmora 93"));
    EXPECT_TRUE(recorder.printed("700"));
    expectScreenRestored(1);
}

TEST(CrossSectionPicture, TheRibOfProfile93IsTallerAndEachNamesItsSheet)
{
    auto ribTop = [](const plat::Picture& p) {
        // Y grows downwards, so the smallest y among the lines of pen width 3 is the top of the
        // rib, and a taller rib gives a smaller result. A picture without such a line gives its
        // full height, 313.
        double top = p.height();
        for (const plat::Picture::Step& step : p.steps())
            if (step.kind == plat::Picture::Step::Kind::Line && step.penWidth == 3)
                for (const plat::PointF& point : step.points)
                    top = std::min(top, point.y);
        return top;
    };
    const plat::Picture p45 = CrossSectionPicture(0), p93 = CrossSectionPicture(1);
    EXPECT_LT(ribTop(p93), ribTop(p45));
    // Pointers, so that the pictures are not copied into the list.
    for (const auto& [picture, name] : {std::pair{&p45, "Valmora 45"}, std::pair{&p93, "Valmora 93"}}) {
        EXPECT_EQ(picture->width(), 381);
        EXPECT_EQ(picture->height(), 313);
        EXPECT_EQ(picture->background(), plat::Colour::white());
        bool named = false;
        for (const plat::Picture::Step& step : picture->steps())
            named = named || step.text == name;
        EXPECT_TRUE(named) << name;
    }
}

}  // namespace
