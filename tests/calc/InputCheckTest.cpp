/*
 * Alters one or two fields of a valid project, runs CheckDesignInputs and compares the first
 * failure it reports: the message offset, the field and the zero-based span, or span -1 for a
 * project-wide field. Most cases sit in one table that pins both sides of the limits and the order
 * of the checks. Two separate tests cover what a result alone does not show: that the check writes
 * into the fields it is given, and that it reads numbers by the current locale.
 */
#include "Fixtures.h"
#include "calc/InputCheck.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

#include <functional>

using namespace calc;
using namespace calctest;

namespace {

struct CheckCase {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and made
    // of letters and digits.
    const char* name;
    // Runs after the span count has been set to 2, so changes to spans 0 and 1 are within the
    // checked range.
    std::function<void(DesignFields&)> change;
    int offset;          // 0: every check passes
    // The field and span are compared only when a failure is expected; with offset 0 their values
    // have no effect.
    Field field;
    int span;
};

class InputCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InputCheckTable, FirstFailureWithItsMessageAndField)
{
    const CheckCase& c = GetParam();
    DesignFields f = workedProject();
    // The fixture has one span but fills the fields of the others too, so raising the count gives
    // a second valid span. That allows failures in span index 1 and the order between two spans to
    // be tested.
    f.spanCount = 2;
    c.change(f);
    const InputCheckResult r = CheckDesignInputs(f);
    if (c.offset == 0) {
        // The streamed offset is evaluated only if the expectation fails, which means a failure is
        // present, so the dereference never meets an empty optional.
        EXPECT_FALSE(r.failure.has_value()) << r.failure->messageOffset;
    } else {
        // Has to be an ASSERT: it leaves the test before the next line would dereference an empty
        // optional.
        ASSERT_TRUE(r.failure.has_value());
        EXPECT_EQ(*r.failure, (InputFailure{c.offset, c.field, c.span}));
    }
}


// The cases come in pairs around a limit: a propping factor of 1 fails and 1.01 passes, 5 passes
// and 5.01 fails. A span text of two characters gives 1023 even though it is a number, while "abc"
// gives 1024. Cases with two bad fields fix the order: span 0 is reported before span 1, and a bad
// thickness in span 1 before a bad propping factor.
INSTANTIATE_TEST_SUITE_P(
    Checks, InputCheckTable,
    ::testing::Values(
        CheckCase{"valid", [](DesignFields&) {}, 0, Field::jannemitta, 0},
        CheckCase{"span999", [](DesignFields& f) { f.spans[0].jannemitta = "999"; }, 1024, Field::jannemitta, 0},
        CheckCase{"spanTwoCharacters", [](DesignFields& f) { f.spans[0].jannemitta = "50"; }, 1023, Field::jannemitta, 0},
        CheckCase{"spanWord", [](DesignFields& f) { f.spans[0].jannemitta = "abc"; }, 1024, Field::jannemitta, 0},
        CheckCase{"span15000", [](DesignFields& f) { f.spans[0].jannemitta = "15000"; }, 0, Field::jannemitta, 0},
        CheckCase{"span15001", [](DesignFields& f) { f.spans[1].jannemitta = "15000.5"; }, 1024, Field::jannemitta, 1},
        CheckCase{"spanOneBeforeTwo", [](DesignFields& f) { f.spans[0].jannemitta = "12"; f.spans[1].hyötykuorma = "x"; },
                  1023, Field::jannemitta, 0},
        CheckCase{"thicknessSpan2BeforeGeneral",
                  [](DesignFields& f) { f.spans[1].laatanpaksuus = "0"; f.general.työtuki = "1"; }, 1025,
                  Field::laatanpaksuus, 1},
        CheckCase{"liveLoadNegative", [](DesignFields& f) { f.spans[1].hyötykuorma = "-0.1"; }, 1026, Field::hyötykuorma, 1},
        CheckCase{"shareNegative", [](DesignFields& f) { f.spans[0].pitkäaikaisosuus = "-5"; }, 1027,
                  Field::pitkäaikaisosuus, 0},
        CheckCase{"screedWord", [](DesignFields& f) { f.spans[0].pintalaatanpaksuus = "none"; }, 1028,
                  Field::pintalaatanpaksuus, 0},
        CheckCase{"fireLoadEmptyWithoutFire", [](DesignFields& f) { f.spans[0].palokuorma = ""; }, 0, Field::palokuorma, 0},
        CheckCase{"fireLoadEmptyWithFire",
                  [](DesignFields& f) { f.spans[1].palonkestoaika = 1; f.spans[1].palokuorma = ""; }, 1029,
                  Field::palokuorma, 1},
        CheckCase{"bondLength150Unticked", [](DesignFields& f) { f.spans[0].LCPM = "150"; }, 0, Field::LCPM, 0},
        CheckCase{"bondLength150Ticked", [](DesignFields& f) { f.muuta = 1; f.spans[0].LCPM = "150"; f.spans[1].LCPM = "200"; },
                  1057, Field::LCPM, 0},
        CheckCase{"propFactor1", [](DesignFields& f) { f.general.työtuki = "1"; }, 1030, Field::työtuki, -1},
        CheckCase{"propFactor101", [](DesignFields& f) { f.general.työtuki = "1.01"; }, 0, Field::työtuki, -1},
        CheckCase{"propFactor5", [](DesignFields& f) { f.general.työtuki = "5"; }, 0, Field::työtuki, -1},
        CheckCase{"propFactor501", [](DesignFields& f) { f.general.työtuki = "5.01"; }, 1030, Field::työtuki, -1},
        CheckCase{"propDeflection99", [](DesignFields& f) { f.general.tukitaipuma = "99"; }, 1054, Field::tukitaipuma, -1},
        CheckCase{"rail1001", [](DesignFields& f) { f.general.tukileveys = "1001"; }, 1031, Field::tukileveys, -1},
        CheckCase{"ageBlanks", [](DesignFields& f) { f.general.Ikäkuormitettaessa = "   "; }, 1032,
                  Field::Ikäkuormitettaessa, -1},
        CheckCase{"age6", [](DesignFields& f) { f.general.Ikäkuormitettaessa = "6"; }, 1032, Field::Ikäkuormitettaessa, -1},
        CheckCase{"age7", [](DesignFields& f) { f.general.Ikäkuormitettaessa = "7"; }, 0, Field::Ikäkuormitettaessa, -1},
        CheckCase{"yield0", [](DesignFields& f) { f.general.teräslaatu = "0"; }, 1033, Field::teräslaatu, -1},
        CheckCase{"bars199", [](DesignFields& f) { f.general.lisäteräs = "199"; }, 1034, Field::lisäteräs, -1},
        CheckCase{"liveFactorWord", [](DesignFields& f) { f.general.hyötyvarmuus = "one"; }, 1035, Field::hyötyvarmuus, -1},
        CheckCase{"deadFactorWord", [](DesignFields& f) { f.general.omapainovarmuus = "one"; }, 1036,
                  Field::omapainovarmuus, -1},
        CheckCase{"fireFactorWord", [](DesignFields& f) { f.general.palovarmuus = "one"; }, 1037, Field::palovarmuus, -1},
        CheckCase{"barFactorWord", [](DesignFields& f) { f.general.lisäteräsvarmuus = "one"; }, 1059,
                  Field::lisäteräsvarmuus, -1},
        CheckCase{"concreteFactorWord", [](DesignFields& f) { f.general.betoninvarmuus = "one"; }, 1060,
                  Field::betoninvarmuus, -1},
        CheckCase{"bondFactorWord", [](DesignFields& f) { f.general.Tartuntavarmuus = "one"; }, 1062,
                  Field::Tartuntavarmuus, -1},
        CheckCase{"bondFactor12", [](DesignFields& f) { f.general.Tartuntavarmuus = "1.2"; }, 1062,
                  Field::Tartuntavarmuus, -1},
        CheckCase{"bondFactor125", [](DesignFields& f) { f.general.Tartuntavarmuus = "1.25"; }, 0,
                  Field::Tartuntavarmuus, -1},
        CheckCase{"liveFactor1", [](DesignFields& f) { f.general.hyötyvarmuus = "1"; }, 0, Field::hyötyvarmuus, -1},
        // Spans beyond the span count are not checked.
        CheckCase{"unusedSpan", [](DesignFields& f) { f.spans[2].jannemitta = ""; }, 0, Field::jannemitta, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty share is not an error: the check writes "0" into the caller's fields and lists the span
// in shareSetToZero. The corrections made before a failure remain, together with the failure
// itself.
TEST(InputCheck, EmptyLongTermShareBecomesZeroAndPasses)
{
    DesignFields f = workedProject();
    // Brings span index 2 into the checked range; span 1 keeps its valid values and so separates
    // the corrected span from the failing one.
    f.spanCount = 3;
    f.spans[0].pitkäaikaisosuus = "";
    f.spans[2].pitkäaikaisosuus = "";
    f.spans[2].hyötykuorma = "";   // fails after its share was corrected
    const InputCheckResult r = CheckDesignInputs(f);
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->messageOffset, 1026);
    // The run ends at the empty live load of span 2 with 1026, so that span's share is neither
    // replaced nor listed, and index 0 stands alone.
    EXPECT_EQ(r.shareSetToZero, (std::vector<int>{0}));
    EXPECT_EQ(f.spans[0].pitkäaikaisosuus, "0");
    EXPECT_EQ(f.spans[2].pitkäaikaisosuus, "");
}

TEST(InputCheck, NumbersAreReadByTheLocale)
{
    // The locale is shared by the whole test program, so it is saved here and put back before the
    // test can end early.
    const plat::LocaleInfo saved = plat::currentLocale();
    plat::setCurrentLocale(plat::commaLocale());
    DesignFields f = workedProject();
    // These texts need a comma to pass in this locale. The fixture's levypaksuus, viruma and
    // kutistuma keep their points, and the check is still expected to pass with them.
    f.general.työtuki = "1,90";
    f.general.hyötyvarmuus = "1,50";
    f.general.omapainovarmuus = "1,35";
    f.general.palovarmuus = "1,00";
    f.general.lisäteräsvarmuus = "1,15";
    f.general.betoninvarmuus = "1,50";
    f.general.Tartuntavarmuus = "1,25";
    // Span 0 is enough because the fixture's span count is 1; the later spans keep "2.50"
    // unchecked.
    f.spans[0].hyötykuorma = "2,50";
    EXPECT_FALSE(CheckDesignInputs(f).failure.has_value());
    // The same text passes in the table above; here the point alone makes it fail.
    f.general.Tartuntavarmuus = "1.25";
    const auto r = CheckDesignInputs(f);
    // Must come before the ASSERT below, which returns from the test on failure and would leave
    // the comma locale set for the tests that follow.
    plat::setCurrentLocale(saved);
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->messageOffset, 1062);
}

}  // namespace
