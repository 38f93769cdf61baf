/*
 * Checks that a design can be read out of the program's windows as one DesignFields value and
 * written back into them. The round trip fills one program through user input, reads it, writes
 * the value into a second program and compares what that one reads back. The other test cuts a
 * write short, first by a step limit and then by a value its field refuses, and looks at which
 * fields were changed. FieldsWritten reports the steps done and whether a field refused.
 */
#include "ui/DesignData.h"
#include "support/ProgramFixture.h"
#include "support/UserInput.h"

namespace {

using plat::user::click;
using plat::user::pick;
using plat::user::replaceText;

class DesignData : public ProgramTest {
protected:
    // A project in which every span differs from the others, so that a value
    // copied between spans or written to the wrong span shows.
    void fillProject(Program& p, int profile, int count)
    {
        liittolev& m = p.mainWindow.get();
        mitoitus& s = p.spanWindow.get();
        m.liittolevy(profile).setValue(true);
        click(m.aukkoja(count - 1));
        pick(m.levypaksuus, 2);
        pick(m.betonilaatu, 3);
        pick(m.suhtkosteus, 1);
        replaceText(m.lisäteräs, "400");
        replaceText(m.Ikäkuormitettaessa, "90");
        click(m.maaritaviruma);
        replaceText(m.viruma, "2.40");
        replaceText(m.kutistuma, "0.35");
        replaceText(m.tukileveys, "40");
        replaceText(m.työtuki, "2.10");
        replaceText(m.tukitaipuma, "300");
        replaceText(m.palovarmuus, "1.10");
        // These boxes are clicked before the loop below, so that the rows can take a different
        // value in each span.
        for (int row = 1; row <= 7; ++row)
            click(s.samatChk(row));
        click(s.muuta);
        click(s.samatChk(mitoitus::BondLengthRow));
        pick(s.kenttäsijainti, 0);
        // Each value depends on k: the third span (k = 2) gets 3600 as its length, 4 as its load
        // and 600 for LCPM.
        for (int k = 0; k < count; ++k) {
            replaceText(s.jannemitta(k), std::to_string(3000 + 300 * k));
            pick(s.laatanpaksuus(k), k);
            replaceText(s.hyötykuorma(k), std::to_string(2 + k));
            replaceText(s.pitkäaikaisosuus(k), std::to_string(10 * k));
            pick(s.pintalaatanpaksuus(k), k);
            pick(s.sallittutaipuma(k), k);
            pick(s.palonkestoaika(k), k + 1);
            replaceText(s.palokuorma(k), std::to_string(k + 1));
            replaceText(s.LCPM(k), std::to_string(200 * (k + 1)));
            pick(s.kenttäteräs(k), k + 1);
            // There is one support bar fewer than spans. Its list position is one above that of
            // the span bar, so a mix-up of the two would show.
            if (k > 0)
                pick(s.tukiteräs(k - 1), k + 2);
        }
        // The deflection limits the same for all spans.
        click(s.samatChk(mitoitus::DeflectionRow));
    }
};

TEST_F(DesignData, AValueWrittenIntoAFreshProgramReadsBackTheSame)
{
    for (int profile = 0; profile < 2; ++profile) {
        for (int count = 1; count <= 4; ++count) {
            SCOPED_TRACE("profile " + std::to_string(profile) + ", " + std::to_string(count) + " spans");
            Program& from = start();
            fillProject(from, profile, count);
            const calc::DesignFields value = ReadDesignFields(from);
            ASSERT_EQ(value.spanCount, count);

            // Built by hand because start() would replace the program being copied from; both live
            // on the same services.
            auto to = std::make_unique<Program>(services);
            InstallWindows(*to);
            to->mainWindow.show();
            // The steps grow by 11 per span: 41 for one span and 74 for four.
            FieldsWritten written;
            WriteDesignFields(*to, value, written);
            EXPECT_FALSE(written.refused);
            // 19 general fields, the flags off, 8 per span, 9 flags, the bar
            // distance, 2n - 1 bars, muuta and the bond lengths.
            EXPECT_EQ(written.steps, 19 + 1 + 8 * count + 9 + 1 + 2 * count - 1 + 1 + count);
            EXPECT_EQ(ReadDesignFields(*to), value);
            // Equal values do not show whether the fields can be used, so the last span is checked
            // for that as well.
            EXPECT_TRUE(to->spanWindow->LCPM(count - 1).enabled());
            to.reset();
            program.reset();
        }
    }
}

TEST_F(DesignData, AWriteStopsAtItsCountOfStepsOrAtAValueTheFieldRefuses)
{
    Program& p = start();
    // Starting from the program's own values leaves the humidity position as the one value to be
    // refused.
    calc::DesignFields value = ReadDesignFields(p);
    value.general.sheetProfile = 1;
    value.general.lisäteräs = "400";
    value.general.lisäteräsvarmuus = "1.20";
    value.general.suhtkosteusPosition = 7;

    FieldsWritten written;
    WriteDesignFields(p, value, written, 5);
    EXPECT_EQ(written.steps, 5);
    EXPECT_FALSE(written.refused);
    EXPECT_EQ(main().lisäteräs.text(), "400");
    // Still the starting value: the limit of five steps was reached after the bar strength but
    // before its factor.
    EXPECT_EQ(main().lisäteräsvarmuus.text(), plat::formatFixed(1.15));

    // The same FieldsWritten is passed again, and the count comes out as 7, not 5 + 7 = 12.
    WriteDesignFields(p, value, written);
    EXPECT_EQ(written.steps, 7);   // the humidity position is not in its list
    EXPECT_TRUE(written.refused);
    // Fields written before the refusal keep their new values; nothing is rolled back.
    EXPECT_EQ(main().lisäteräsvarmuus.text(), "1.20");
    EXPECT_EQ(main().suhtkosteus.listIndex(), 0);
    EXPECT_EQ(p.sheetProfile, 1);
}

}  // namespace
