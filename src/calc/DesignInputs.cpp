/*
 * Turns the texts of a DesignFields record into the numbers the design formulas use.
 * ConvertDesignInputs reads its numeric texts through fieldNumber, so the first one that holds no
 * number ends the conversion with a ConversionError and no partly filled record comes back. Bar
 * diameters are taken out of the bar names by barDiameter, which gives 0 where it finds no number
 * instead of throwing.
 */
#include "calc/DesignInputs.h"

#include "platform/locale/Format.h"

namespace calc {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("not a number: \"" + text + "\"")
{
}

double fieldNumber(const std::string& text)
{
    const auto v = plat::parseNumber(text);
    if (!v)
        throw ConversionError(text);
    return *v;
}

namespace {

// The number formed by the leading characters of a text, 0 when they form none.
double leadingNumber(const std::string& text)
{
    return plat::parseNumber(text).value_or(0);
}

// Byte length of the first n characters of a UTF-8 text.
std::size_t prefixBytes(const std::string& text, int n)
{
    std::size_t pos = 0;
    // A byte of the form 10xxxxxx continues the character before it, so it is stepped over with
    // its lead byte and a cut never splits a letter such as ä. A text shorter than n characters
    // gives its full size, which substr still accepts.
    for (int k = 0; k < n && pos < text.size(); ++k) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

}  // namespace

double barDiameter(const std::string& name, const std::string& separator)
{
    // An empty separator would compare equal at position 0, so this case is settled first.
    if (separator.empty())
        return 0;
    // Positions 1 to 3: the first that holds the separator.
    for (int j = 0; j < 3; ++j) {
        const std::size_t at = prefixBytes(name, j);
        if (at >= name.size())
            break;
        // With the separator "c", "8c150" matches at j = 1 and gives 8, and "10c150" matches at j
        // = 2 and gives 10. A separator further back is not found, and the name gives 0.
        if (name.compare(at, separator.size(), separator) == 0)
            return leadingNumber(name.substr(0, at));
    }
    return 0;
}

DesignInputs ConvertDesignInputs(const DesignFields& fields)
{
    const GeneralFields& g = fields.general;
    DesignInputs in;
    in.spanCount = fields.spanCount;
    in.sheetProfile = g.sheetProfile;
    in.deadLoadFactor = fieldNumber(g.omapainovarmuus);
    in.liveLoadFactor = fieldNumber(g.hyötyvarmuus);
    in.bondFactor = fieldNumber(g.Tartuntavarmuus);
    in.fireLoadFactor = fieldNumber(g.palovarmuus);
    in.finalCreep = fieldNumber(g.viruma);
    in.finalShrinkage = fieldNumber(g.kutistuma);
    in.sheetYieldStrength = fieldNumber(g.teräslaatu);
    in.concreteStrength = fieldNumber(g.betonilaatu);
    in.concretePartialFactor = fieldNumber(g.betoninvarmuus);
    in.nominalSheetThickness = fieldNumber(g.levypaksuus);
    in.barYieldStrength = fieldNumber(g.lisäteräs);
    in.barPartialFactor = fieldNumber(g.lisäteräsvarmuus);
    in.bondLengthsGiven = fields.muuta > 0;
    // "40 mm" is cut to "40", because fieldNumber does not accept a text with the unit in it.
    in.barDistance = fieldNumber(fields.kenttäsijainti.substr(0, prefixBytes(fields.kenttäsijainti, 2)));
    in.stripWidth = fieldNumber(g.laattakaistanleveys);
    in.propRailWidth = fieldNumber(g.tukileveys);
    in.propSafetyFactor = fieldNumber(g.työtuki);
    in.propDeflectionRatio = fieldNumber(g.tukitaipuma);

    const int n = fields.spanCount;
    for (int i = 0; i < n && i < kMaxSpans; ++i) {
        const SpanFields& f = fields.spans[i];
        SpanInputs& s = in.spans[i];
        s.fireTimePosition = f.palonkestoaika;
        s.length = fieldNumber(f.jannemitta);
        // Read only while in use, so an unused bond length may be empty without stopping the run.
        if (in.bondLengthsGiven)
            s.bondLength = fieldNumber(f.LCPM);
        s.slabThickness = fieldNumber(f.laatanpaksuus);
        s.deflectionLimitRatio = fieldNumber(f.sallittutaipuma);
        s.liveLoad = fieldNumber(f.hyötykuorma);
        s.screedThickness = fieldNumber(f.pintalaatanpaksuus);
        s.longTermSharePercent = fieldNumber(f.pitkäaikaisosuus);
        s.spanBarArea = fieldNumber(f.kenttäteräs);
        s.spanBarDiameter = s.spanBarArea > 0 ? barDiameter(f.kenttänimi, fields.barSeparator) : 0;
        if (f.palonkestoaika > 0)
            s.fireLiveLoad = fieldNumber(f.palokuorma);
    }
    // n spans have n - 1 inner supports: three spans fill supports 0 and 1, a single span none.
    for (int k = 0; k + 1 < n && k < kMaxSpans - 1; ++k) {
        SupportInputs& s = in.supports[k];
        s.barArea = fieldNumber(fields.supports[k].tukiteräs);
        s.barDiameter = s.barArea > 0 ? barDiameter(fields.supports[k].tukinimi, fields.barSeparator) : 0;
    }
    return in;
}

}  // namespace calc
