/*
 * Checks the fields' texts span by span and then the general data, stopping at the first failure,
 * so the order of the tests decides which message the user sees. A failure carries the message
 * offset, the field and the span index from 0, or -1 for general data. A text that cannot be read
 * as a number fails its range test just as a number out of range does. The one correction, an
 * empty long-term share set to "0", is made in the caller's own record.
 */
#include "calc/InputCheck.h"

#include "calc/SheetProfile.h"
#include "platform/locale/Format.h"

#include <functional>

namespace calc {

std::size_t characterCount(const std::string& text)
{
    std::size_t n = 0;
    // In UTF-8 ä takes two bytes but counts as one character here, since its second byte has the
    // form 10xxxxxx and is skipped.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

namespace {

// True when the text is a number that satisfies `ok`.
bool valid(const std::string& text, const std::function<bool(double)>& ok)
{
    const auto v = plat::parseNumber(text);
    return v && ok(*v);
}

bool atLeast(const std::string& text, double low)
{
    return valid(text, [low](double v) { return v >= low; });
}

bool within(const std::string& text, double low, double high)
{
    return valid(text, [low, high](double v) { return v >= low && v <= high; });
}

std::optional<InputFailure> checkSpan(SpanFields& span, int i, double sheetHeight, bool bondLengthsGiven,
                                      std::vector<int>& shareSetToZero)
{
    auto fail = [i](int offset, Field f) { return InputFailure{offset, f, i}; };
    // "90" stops here with message 1023, while "900" has its three characters and fails the range
    // test below with 1024.
    if (characterCount(span.jannemitta) < 3)
        return fail(1023, Field::jannemitta);
    if (!within(span.jannemitta, 1000, 15000))
        return fail(1024, Field::jannemitta);
    // A thickness that is no number or is below 1 gets message 1025; one that can be read but does
    // not exceed the sheet height gets 1066.
    if (!atLeast(span.laatanpaksuus, 1))
        return fail(1025, Field::laatanpaksuus);
    // The concrete must reach above the sheet's ribs.
    if (!valid(span.laatanpaksuus, [sheetHeight](double v) { return v > sheetHeight; }))
        return fail(1066, Field::laatanpaksuus);
    if (!atLeast(span.hyötykuorma, 0))
        return fail(1026, Field::hyötykuorma);
    // Only a text without a single character is replaced; one of blanks goes on to the number test
    // and fails with 1027.
    if (span.pitkäaikaisosuus.empty()) {
        span.pitkäaikaisosuus.assign(1, '0');
        shareSetToZero.push_back(i);
    }
    if (!atLeast(span.pitkäaikaisosuus, 0))
        return fail(1027, Field::pitkäaikaisosuus);
    if (!atLeast(span.pintalaatanpaksuus, 0))
        return fail(1028, Field::pintalaatanpaksuus);
    // The fire load is tested under the same condition as ConvertDesignInputs reads it, so without
    // a fire requirement its text may be anything.
    if (span.palonkestoaika > 0 && !atLeast(span.palokuorma, 0))
        return fail(1029, Field::palokuorma);
    if (bondLengthsGiven && !atLeast(span.LCPM, 200))
        return fail(1057, Field::LCPM);
    return std::nullopt;
}

std::optional<InputFailure> checkGeneral(const GeneralFields& g)
{
    auto fail = [](int offset, Field f) { return InputFailure{offset, f, -1}; };
    // The lower limit is excluded, which within cannot express: 1 is refused, while 2 and 5 pass.
    if (!valid(g.työtuki, [](double v) { return v > 1 && v <= 5; }))
        return fail(1030, Field::työtuki);
    if (!within(g.tukitaipuma, 100, 1000))
        return fail(1054, Field::tukitaipuma);
    if (!within(g.tukileveys, 10, 1000))
        return fail(1031, Field::tukileveys);
    if (plat::trim(g.Ikäkuormitettaessa).empty() || !atLeast(g.Ikäkuormitettaessa, 7))
        return fail(1032, Field::Ikäkuormitettaessa);
    if (!atLeast(g.teräslaatu, 1))
        return fail(1033, Field::teräslaatu);
    if (!within(g.lisäteräs, 200, 1000))
        return fail(1034, Field::lisäteräs);
    if (!within(g.hyötyvarmuus, 1, 5))
        return fail(1035, Field::hyötyvarmuus);
    if (!within(g.omapainovarmuus, 1, 3))
        return fail(1036, Field::omapainovarmuus);
    if (!within(g.palovarmuus, 1, 3))
        return fail(1037, Field::palovarmuus);
    if (!within(g.lisäteräsvarmuus, 1, 3))
        return fail(1059, Field::lisäteräsvarmuus);
    if (!within(g.betoninvarmuus, 1, 3))
        return fail(1060, Field::betoninvarmuus);
    if (!within(g.Tartuntavarmuus, 1.25, 3))
        return fail(1062, Field::Tartuntavarmuus);
    return std::nullopt;
}

}  // namespace

InputCheckResult CheckDesignInputs(DesignFields& fields)
{
    InputCheckResult result;
    const bool bondLengthsGiven = fields.muuta == 1;
    const int n = fields.spanCount;
    const double sheetHeight = sheetProfileConstants(fields.general.sheetProfile).height;
    // Spans beyond the span count are not looked at, so texts left in them cannot stop a run.
    for (int i = 0; i < n && i < kMaxSpans; ++i) {
        result.failure = checkSpan(fields.spans[i], i, sheetHeight, bondLengthsGiven, result.shareSetToZero);
        if (result.failure)
            return result;
    }
    result.failure = checkGeneral(fields.general);
    return result;
}

}  // namespace calc
